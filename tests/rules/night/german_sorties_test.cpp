// German sorties in the pulse: take-off from the unit's airfield, the first move a pulse later,
// the RAF night fighters watching the airfields, and the turn-round on the ground.
#include "rules/night/german_sorties.h"

#include "ports/numbers/random_sources.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/rules/night/movement_fixture.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {
namespace {

// Pulse 5 equals the sortie's TakeoffPulse, so the first FlyGermanSorties call launches it; it
// carries 12 pulses of endurance and patrols toward x 1000 on the airfield's own row.
class GermanSorties : public MovementFixture {
protected:
    GermanSorties()
    {
        g->Pulse = 5;
        Mission& m = g->Missions[kGruppe];
        m.MissionType = TypeCode::GermanNightfighter;
        m.Activity = ActivityCode::Ordered;
        m.TakeoffPulse = 5;
        m.Endurance = 12;
        m.Speed = 270;
        m.Order = OrderCode::Patrol;
        m.DestX = 1000;
        m.DestY = kAirfieldY;
        m.TargetRaid = 0;
        // Not yet at its airfield: take-off puts it there.
        m.X = 0;
        m.Y = 0;
    }

    Mission& Sortie() { return g->Missions[kGruppe]; }

    // An RAF night-fighter raid in `slot`, far from the German airfield.
    void NightfighterRaidIn(int slot)
    {
        Mission& nf = g->Missions[slot];
        nf.Side = SideCode::British;
        nf.MissionType = TypeCode::RafNightfighter;
        nf.Activity = ActivityCode::Patrolling;
        nf.X = 100;
        nf.Y = 100;
    }
};

// The take-off pulse sets Activity 2, moves the sortie to the airfield, spends one pulse of
// endurance (12 to 11), plays sound 7 and draws one d10; face 3 lies in 1..5 and shows clip 30.
// Movement waits for pulse 6, when the sortie is Flying, heads east since DestX lies beyond the
// airfield, and spends another pulse (to 10).
TEST_F(GermanSorties, ASortieTakesOffFromItsAirfieldAndMovesFromTheNextPulse)
{
    g->PlayerSide = SideCode::German;
    ScriptedSource* dice = ScriptDice(*g, {Face(3, 10)});  // the take-off clip: 30 on 1..5

    FlyGermanSorties(*g);

    Mission& m = Sortie();
    EXPECT_EQ(m.Activity, 2);
    EXPECT_EQ(m.X, kAirfieldX);
    EXPECT_EQ(m.Y, kAirfieldY);
    EXPECT_EQ(m.Endurance, 11);
    EXPECT_EQ(Sounds(), std::vector<int>{7});
    ASSERT_EQ(fakes.media.clipsShown.size(), 1u);
    EXPECT_EQ(fakes.media.clipsShown[0].first, 30);
    EXPECT_EQ(dice->Remaining(), 0u);

    g->Pulse = 6;
    FlyGermanSorties(*g);
    EXPECT_EQ(m.Activity, ActivityCode::Flying);
    EXPECT_GT(m.X, kAirfieldX);
    EXPECT_EQ(m.Endurance, 10);
}

// A Gruppe with BaseAirfield 0 cannot launch: the mission slot is wiped to no type and no
// activity, the unit drops its mission and returns from Committed to Alert, and no sound or die is
// used.
TEST_F(GermanSorties, AUnitWithoutAnAirfieldStaysOnTheGround)
{
    g->Units[kGruppe].BaseAirfield = 0;
    g->Units[kGruppe].Status = StatusCode::Committed;
    ScriptedSource* dice = ScriptDice(*g, {});

    FlyGermanSorties(*g);

    EXPECT_EQ(Sortie().Activity, ActivityCode::None);
    EXPECT_EQ(Sortie().MissionType, TypeCode::None);
    EXPECT_EQ(g->Units[kGruppe].Mission, 0);
    EXPECT_EQ(g->Units[kGruppe].Status, StatusCode::Alert);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(dice->Remaining(), 0u);
}

// A landing sortie advances Activity by one per call. A night-fighter raid in slot 41 draws
// nothing, while one in slot 40 draws one d100; at (100,100) it is too far from the airfield for
// that roll to matter.
TEST_F(GermanSorties, OnlyNightFighterRaidsInSlots31To40WatchAFormationLanding)
{
    Mission& m = Sortie();
    m.Activity = ActivityCode::Landing;
    m.Order = OrderCode::Return;
    m.TakeoffPulse = 1;
    m.X = kAirfieldX;
    m.Y = kAirfieldY;
    m.DestX = kAirfieldX;
    m.DestY = kAirfieldY;
    NightfighterRaidIn(41);
    ScriptedSource* dice = ScriptDice(*g, {});
    FlyGermanSorties(*g);
    EXPECT_EQ(m.Activity, ActivityCode::Landing + 1);
    EXPECT_EQ(dice->Remaining(), 0u);

    // A raid in slot 40 gets its d100 (and is too far away to strike).
    m.Activity = ActivityCode::Landing;
    NightfighterRaidIn(40);
    dice = ScriptDice(*g, {Face(1, 100)});
    FlyGermanSorties(*g);
    EXPECT_EQ(dice->Remaining(), 0u);
}

// Refuel turns a Landed sortie into Activity 21 with a countdown set by airfield condition and
// unit effectiveness: 95 and 90 give 6, 40 and 40 give 30. Each later call adds one to Activity;
// the slot frees after the countdown or when Activity would reach 45, so the 30 case frees after
// 24 pulses (21 + 23 = 44, then the next call). A lost airfield counts as intact.
TEST_F(GermanSorties, ALandedSortieRefuelsByItsAirfieldAndEffectiveness)
{
    struct Case {
        int16_t airfield;  // 0: the unit has lost its airfield
        int16_t condition;
        int16_t effectiveness;
        int countdown;
        int laterPulses;  // until the slot is free
    };
    const Case cases[] = {
        {kAirfield, 95, 90, 6, 6},
        {kAirfield, 40, 40, 30, 24},  // Activity reaches 45 first
        {0, 0, 90, 6, 6},             // no airfield counts as an intact one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("condition " + std::to_string(c.condition) + ", effectiveness " + std::to_string(c.effectiveness));
        Unit& u = g->Units[kGruppe];
        u.BaseAirfield = c.airfield;
        u.Effectiveness = c.effectiveness;
        u.Mission = kGruppe;
        g->Targets[kAirfield].Condition = c.condition;
        Mission& m = Sortie();
        m.Side = SideCode::German;
        m.MissionType = TypeCode::GermanNightfighter;
        m.Activity = ActivityCode::Landed;
        m.TargetRaid = kRaid;

        // The first call also drops the sortie's target raid and marks the unit as readying
        // aircraft.
        Refuel(*g, kGruppe);
        EXPECT_EQ(m.Activity, 21);
        EXPECT_EQ(m.RefuelCountdown, c.countdown);
        EXPECT_EQ(m.TargetRaid, 0);
        EXPECT_EQ(u.Status, StatusCode::ReadyingAircraft);

        for (int p = 1; p < c.laterPulses; ++p) Refuel(*g, kGruppe);
        EXPECT_EQ(m.Activity, 21 + c.laterPulses - 1);
        EXPECT_EQ(u.Status, StatusCode::ReadyingAircraft);

        // Freeing the slot clears the unit's mission and puts it back on Alert.
        Refuel(*g, kGruppe);
        EXPECT_EQ(m.Activity, ActivityCode::None);
        EXPECT_EQ(u.Mission, 0);
        EXPECT_EQ(u.Status, StatusCode::Alert);
    }
}

// Type 20 is marked single-engine (TYPE 1). Such a type in Staffel 1 or 2 makes the sortie Wilde
// Sau, while in Staffel 3 it leaves a night-fighter sortie. A British unit in a raid slot keeps
// the MainForce kind it started with.
TEST_F(GermanSorties, TheSortieKindFollowsTheGruppesFirstTwoStaffeln)
{
    constexpr int kBf109 = 20;
    g->AircraftTypes.Writable()[kBf109].TYPE = 1;  // a single-engine fighter
    struct Case { const char* what; int unit; int16_t side, slot1, slot2, slot3; int16_t kind; } cases[] = {
        {"twin-engine Staffeln", kGruppe, SideCode::German, kBf110, kBf110, kBf109, TypeCode::GermanNightfighter},
        {"single-engine in slot 1", kGruppe, SideCode::German, kBf109, kBf110, kBf110, TypeCode::WildeSau},
        {"single-engine in slot 2", kGruppe, SideCode::German, kBf110, kBf109, kBf110, TypeCode::WildeSau},
        {"a British squadron in a raid slot", kRaid, SideCode::British, kBf109, kBf109, kBf109, TypeCode::MainForce},
    };
    for (const auto& c : cases) {
        Unit& u = g->Units[c.unit];
        u.Side = c.side;
        u.SlotType1 = c.slot1;
        u.SlotType2 = c.slot2;
        u.SlotType3 = c.slot3;
        g->Missions[c.unit].MissionType = TypeCode::MainForce;
        Set_Sortie_Kind(*g, c.unit);
        EXPECT_EQ(g->Missions[c.unit].MissionType, c.kind) << c.what;
    }
    // A unit beyond the mission slots has no sortie to set.
    EXPECT_NO_THROW(Set_Sortie_Kind(*g, LastRaidSlot + 1));
}

}  // namespace
}  // namespace kav::testing
