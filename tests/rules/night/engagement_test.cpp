// The pulse's engagement steps: the computer's fighter control, a sortie's search and hunt,
// and flak and bombing over the target.
#include "rules/night/engagement.h"

#include <algorithm>

#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/rules/night/intercept_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;

// Check_Contact's draws for a contact: its d100, then the d15 of the sound and clip (15: none).
const std::vector<double> kContact{RndFor(10, 100), RndFor(15, 15)};

class Engagement : public InterceptFixture {
protected:
    Engagement()
    {
        g->GameType = 1;
        g->TickInterval = 200;  // accelerated play: no clips, only the rules' own dice
        Mission& flight = g->Missions[kGruppe];
        flight.MissionType = TypeCode::GermanNightfighter;
        flight.Unit = kGruppe;
        // The Gruppe has nothing ready: a combat it opens makes no runs, so the dice are the
        // engagement's own.
        g->Units[kGruppe].Ready1 = 0;
        g->Units[kGruppe].Ready2 = 0;
        // Raid F's slot is the only one with a mission type; the night-fighter raid sits apart.
        g->Missions[kRaid].MissionType = TypeCode::MainForce;
        g->Missions[kNightfighterRaid].Activity = 0;
    }

    Mission& Flight() { return g->Missions[kGruppe]; }
    Mission& Raid() { return g->Missions[kRaid]; }
};

TEST_F(Engagement, TheComputersFighterControlRunsUnderTheHourglassWhenItPlaysTheGermans)
{
    const struct {
        int16_t computerSide;
        bool runs;
    } cases[] = {{ComputerSideCode::None, false},
                 {ComputerSideCode::British, false},
                 {ComputerSideCode::German, true},
                 {ComputerSideCode::Both, true}};
    for (const auto& c : cases) {
        fakes.notifications.showOnWindows = false;
        fakes.calls.Clear();
        fakes.notifications.calls.Clear();
        g->ComputerSide = c.computerSide;
        ComputerFighterControl(*g);
        // The player waits (the hourglass) while the computer orders its fighters.
        EXPECT_EQ(fakes.calls.Entries(), c.runs ? Lines{"AI_Control_Fighters"} : Lines{}) << "computer side " << c.computerSide;
        EXPECT_EQ(fakes.notifications.calls.Entries(), c.runs ? (Lines{"WaitBegan", "WaitEnded"}) : Lines{})
            << "computer side " << c.computerSide;
    }
}

TEST_F(Engagement, ASearchingSortieTakesTheFirstRaidItFindsUnlessTheComputerDismissesIt)
{
    const struct {
        int16_t computerSide;
        int16_t perceivedType;
        bool directed;
    } cases[] = {
        {ComputerSideCode::None, 3, true},   {ComputerSideCode::German, 3, false}, {ComputerSideCode::Both, 5, false},
        {ComputerSideCode::German, 2, false}, {ComputerSideCode::German, 1, true}, {ComputerSideCode::German, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("computer side " + std::to_string(c.computerSide) + ", perceived type " +
                     std::to_string(c.perceivedType));
        Forget();
        g->ComputerSide = c.computerSide;
        Raid().PerceivedType = c.perceivedType;
        Flight().Activity = ActivityCode::Patrolling;
        Flight().Order = OrderCode::Patrol;
        Flight().TargetRaid = 0;
        ScriptedSource& dice = Dice(kContact);

        EngageFormations(*g);

        EXPECT_EQ(dice.Remaining(), 0u);
        if (c.directed) {
            EXPECT_EQ(Messages(), Lines{"Fighter controllers direct II./NJG 1 to Raid F"});
            EXPECT_EQ(Flight().TargetRaid, kRaid);
            EXPECT_EQ(Flight().Activity, 10);
            EXPECT_EQ(Flight().Order, OrderCode::Hunt);
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(Flight().TargetRaid, 0);
            EXPECT_EQ(Flight().Activity, ActivityCode::Patrolling);
        }
    }
}

TEST_F(Engagement, AHunterInContactMarksTheRaidAndFightsIt)
{
    g->GroundRadarBalance = 2;
    Raid().Identified = 0;
    Raid().Detected = 0;
    Raid().ContactCount = 1;
    Flight().Activity = 10;
    Flight().TargetRaid = kRaid;
    ScriptedSource& dice = Dice(kContact);

    EngageFormations(*g);

    EXPECT_EQ(dice.Remaining(), 0u);
    EXPECT_EQ(Flight().Detected, 1);
    EXPECT_EQ(Raid().Detected, 1);
    EXPECT_EQ(Raid().ContactCount, 2);
    EXPECT_EQ(Raid().Identified, 1);
    EXPECT_EQ(Messages(), Lines{"II./NJG 1 attacks Raid F"});
    EXPECT_EQ(fakes.notifications.calls.IndexOf("MissionIconChanged 31"), 0);
    EXPECT_EQ(Flight().Activity, 10);

    // A Wilde Sau sortie goes back to free hunting after its fight.
    Forget();
    Flight().MissionType = TypeCode::WildeSau;
    Dice(kContact);
    EngageFormations(*g);
    EXPECT_EQ(Flight().Activity, ActivityCode::Patrolling);
    EXPECT_EQ(Flight().Order, OrderCode::Patrol);
}

TEST_F(Engagement, AHunterLosesARaidThatIsNoLongerInTheAir)
{
    Flight().Activity = ActivityCode::Attacking;
    Flight().TargetRaid = kRaid;
    Raid().Activity = ActivityCode::Landed;
    ScriptedSource& dice = Dice();
    EngageFormations(*g);
    EXPECT_EQ(Messages(), Lines{"II./NJG 1 cannot make contact with Raid F"});

    // A TargetRaid that names no raid slot is no raid at all: nothing happens.
    Forget();
    Flight().TargetRaid = 7;
    EngageFormations(*g);
    Flight().TargetRaid = 300;
    EngageFormations(*g);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(dice.Remaining(), 0u);
}

class OverTheTarget : public Engagement {
protected:
    OverTheTarget()
    {
        g->AircraftTypes.Writable()[kMosquito].BOMB = 0;  // the intruders carry no bombs: the run ends at once
        Target& airfield = g->Targets[kGruppeAirfield];
        airfield.Name = "Venlo";
        airfield.Flak = 2;
        Raid().Activity = ActivityCode::Bombing;
        Raid().Aircraft = 1;
        g->Units[kSquadron].Ready1 = 1;
        Flight().Activity = 0;
    }
};

TEST_F(OverTheTarget, AnIntruderOverAnAirfieldWithFlakMeetsBothRoundsThenBombs)
{
    Raid().MissionType = TypeCode::Intruder;
    Raid().Target = kGruppeAirfield;
    g->Units[kSquadron].SlotType1 = kMosquito;
    // One roll per aircraft in each round, both misses.
    ScriptedSource& dice = Dice({RndFor(1000, 1000), RndFor(1000, 1000)});

    DaylightFlakAndBombing(*g);

    EXPECT_EQ(dice.Remaining(), 0u);
    const Lines messages = Messages();
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Raid F encounters flak over Venlo");
    EXPECT_EQ(messages[1], "Raid F encounters light flak over Venlo");
    EXPECT_EQ(messages[2], "Bombers attack Venlo!");
    EXPECT_EQ(Raid().Activity, ActivityCode::Flying);
}

TEST_F(OverTheTarget, ARaidDestroyedByTheFlakOverItsTargetNeitherBombsNorFliesOn)
{
    Target& city = g->Targets[20];
    city.Name = "Essen";
    city.Kind = KindCode::City;
    city.Flak = 1;
    Raid().Target = 20;
    // The hit, its pool (d10), the one-in-five and the clip's d100 of the loss.
    ScriptedSource& dice = Dice({RndFor(1, 1000), RndFor(5, 10), RndFor(5, 5), RndFor(100, 100)});

    DaylightFlakAndBombing(*g);

    EXPECT_EQ(dice.Remaining(), 0u);
    const Lines messages = Messages();
    EXPECT_EQ(messages.front(), "Raid F encounters flak over Essen");
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Raid F has been destroyed!"), messages.end());
    EXPECT_EQ(std::find(messages.begin(), messages.end(), "Bombers attack Essen!"), messages.end());
    EXPECT_EQ(Raid().HasBombed, 0);
    EXPECT_EQ(Raid().Activity, ActivityCode::Landed);
}

TEST_F(OverTheTarget, ARaidWithoutATargetMeetsNoFlakAndFliesOn)
{
    Raid().Target = 0;
    ScriptedSource& dice = Dice();
    DaylightFlakAndBombing(*g);
    EXPECT_EQ(dice.Remaining(), 0u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Raid().Activity, ActivityCode::Flying);
}

}  // namespace
}  // namespace kav::testing
