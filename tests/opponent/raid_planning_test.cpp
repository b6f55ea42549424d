// The British computer's raid planning with scripted dice: the night's verdict, the number and
// kinds of raids, their targets and take-offs, the spoof's displaced route, the raid letters and
// the squadrons each kind of raid takes.
#include "opponent/raid_planning.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "opponent/raid_routes.h"
#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/opponent/die_faces.h"
#include "tests/rules/night/raid_fixture.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {
namespace {

constexpr int16_t Lancaster = 4;
constexpr int16_t Mosquito = 5;
constexpr int16_t Beaufighter = 6;  // a night fighter: its forward guns are above 0

constexpr int S = 6;  // the week's sunset pulse in these games

struct Left {
    int main, spoof, intruder, nightfighter;
    bool operator==(const Left&) const = default;
};

class RaidPlanning : public RaidTest {
protected:
    RaidPlanning() { Fresh(); }

    // A new case: a British computer in week 5, sunset at pulse 6, 70 pulses of darkness, clear
    // skies, a strong force and 8 raid points; cities 1..40 and airfields 41..60 each in a route
    // group of its own and 8 pulses from base; the targets the target choice would leave.
    void Fresh()
    {
        static_cast<GameState&>(g) = GameState{};
        g.RafBaseX = 100;
        g.RafBaseY = 300;
        g.PlayerSide = SideCode::German;
        g.ComputerSide = ComputerSideCode::British;
        g.GameType = GameTypeCode::SinglePlayer;
        g.GamePhase = GamePhaseCode::RaidPlanner;
        g.Week = 5;
        g.SunsetPulse = S;
        g.NightLength = 70;
        g.LowCloud = 1;
        g.BForces = 60;
        g.RaidPoints = 8;
        for (int t = 1; t <= 60; ++t) {
            Target& x = g.Targets[t];
            x.Kind = t <= 40 ? KindCode::City : KindCode::Airfield;
            x.X = static_cast<float>(400 + 15 * t);
            x.Y = static_cast<float>(150 + 8 * t);
            x.RouteGroup = static_cast<int16_t>(t);
            x.FlightPulses = 8;
        }
        g.PrimaryTarget = 12;
        g.SecondaryTarget = 13;
        g.SpoofTarget1 = 14;
        g.SpoofTarget2 = 15;
        g.SpoofTarget3 = 16;
        g.IntruderTarget1 = 41;
        g.IntruderTarget2 = 42;
        g.PrimaryFlightPulses = 10;
        g.AircraftTypes.Writable()[Beaufighter].GUN1 = 4;
        fakes.calls.Clear();
        fakes.network.sent.clear();
    }

    ScriptThenTail& Dice(std::vector<double> script, double tail) { return ScriptDiceThen(g, std::move(script), tail); }

    // Exactly these values; drawing one more throws.
    ScriptedSource& ExactDice(std::vector<double> script) { return *ScriptDice(g, std::move(script)); }

    Unit& Squadron(int u, int16_t type, int16_t ready, int16_t status = StatusCode::Alert)
    {
        Unit& s = g.Units[u];
        s.Active = 1;
        s.Side = SideCode::British;
        s.ArrivalTurn = 1;
        s.DepartureTurn = 44;
        s.SlotType1 = type;
        s.Ready1 = ready;
        s.Status = status;
        return s;
    }

    // The kinds of the raids made, slot 31 onwards.
    std::vector<int> KindsMade() const
    {
        std::vector<int> kinds;
        for (int s = FirstRaidSlot; s <= LastRaidSlot; ++s)
            if (g.Missions[s].MissionType != 0) kinds.push_back(g.Missions[s].MissionType);
        return kinds;
    }

    std::vector<int> TargetsMade() const
    {
        std::vector<int> targets;
        for (int s = FirstRaidSlot; s <= LastRaidSlot; ++s)
            if (g.Missions[s].MissionType != 0) targets.push_back(g.Missions[s].Target);
        return targets;
    }

    Left CountsLeft() const
    {
        return {g.MainRaidsLeft, g.SpoofRaidsLeft, g.IntruderRaidsLeft, g.NightfighterRaidsLeft};
    }

    // The squadrons committed to raid `slot`, in unit order.
    std::vector<int> Joined(int slot) const
    {
        std::vector<int> units;
        for (int u : g.Units.Indices())
            if (g.Units[u].Mission == slot && g.Units[u].Status == StatusCode::Committed) units.push_back(u);
        return units;
    }
};

TEST_F(RaidPlanning, TheWeatherAndTheForceDecideBetweenANormalAReducedAndNoNight)
{
    enum Night { Normal, Reduced, Cancelled };
    const struct {
        int16_t cloud;
        int d8;
        int16_t forces;
        Night night;
    } cases[] = {
        {1, 8, 60, Normal},    {2, 8, 60, Normal},    {3, 1, 60, Normal},
        {4, 1, 60, Normal},    {4, 7, 60, Normal},    {4, 8, 60, Reduced},
        {0, 1, 60, Cancelled}, {5, 1, 60, Cancelled}, {1, 1, 24, Cancelled},
        {1, 1, 25, Normal},    {4, 8, 24, Cancelled},
    };
    for (const auto& c : cases) {
        Fresh();
        g.LowCloud = c.cloud;
        g.BForces = c.forces;
        g.RaidPoints = 2;  // one raid: a main force on a normal night, a spoof on a reduced one
        Squadron(31, Lancaster, 20);
        Squadron(32, Mosquito, 10, StatusCode::Training);
        Squadron(33, Lancaster, 20).ArrivalTurn = 6;  // not yet in play: left alone
        g.Units[3] = g.Units[31];                     // a German Gruppe in play
        g.Units[3].Side = SideCode::German;
        g.IntruderRaidsLeft = 2;  // left by an earlier night's planning
        ScriptThenTail& dice = Dice({D8(c.d8), D10(1)}, 0.3);
        AI_Mission_Planning(g);
        const auto label = ::testing::Message() << "cloud " << c.cloud << " d8 " << c.d8 << " forces " << c.forces;
        if (c.night == Cancelled) {
            EXPECT_EQ(dice.Drawn(), 1) << label << ": only the weather die";
            EXPECT_TRUE(KindsMade().empty()) << label;
            for (int u : {3, 31, 32}) EXPECT_EQ(g.Units[u].Status, StatusCode::Rest) << label << " unit " << u;
            EXPECT_EQ(g.Units[33].Status, StatusCode::Alert) << label;
            EXPECT_EQ(CountsLeft(), (Left{0, 0, 0, 0})) << label;
        } else {
            EXPECT_EQ(KindsMade(), std::vector<int>{c.night == Normal ? TypeCode::MainForce : TypeCode::Spoof}) << label;
            EXPECT_EQ(g.Units[3].Status, StatusCode::Alert) << label;
        }
        EXPECT_EQ(g.GamePhase, GamePhaseCode::RaidPlanner) << label;
    }
}

TEST_F(RaidPlanning, TwoRaidPointsMakeARaidAndAnOddHalfGoesToTheEvenNumber)
{
    const struct {
        int16_t points;
        std::size_t raids;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 4}, {8, 4}};
    for (const auto& c : cases) {
        Fresh();
        g.RaidPoints = c.points;
        Squadron(31, Lancaster, 20);
        // Every die after the weather's and the split's shows the same: a d10 of 4 makes one
        // raid of each pass.
        Dice({D8(1), D10(4)}, 0.3);
        const auto unitsBefore = g.Units;
        AI_Mission_Planning(g);
        EXPECT_EQ(KindsMade().size(), c.raids) << c.points << " points";
        // Without a raid the planning changes no unit; it rests none.
        if (c.raids == 0) {
            EXPECT_EQ(g.Units, unitsBefore) << c.points << " points";
        }
    }
}

TEST_F(RaidPlanning, TheSplitTheDemandAndThePrimaryClassSetTheKindsAndOnlyAsManyAreMadeAsThereArePasses)
{
    constexpr int M = TypeCode::MainForce, Sp = TypeCode::Spoof, I = TypeCode::Intruder,
                  NF = TypeCode::RafNightfighter;
    const struct {
        const char* label;
        bool reduced;
        int16_t points;
        int d10;
        bool nightfighters;
        int16_t demanded;
        int16_t primaryClass;
        std::vector<int> made;
        Left left;
    } cases[] = {
        {"normal, one", false, 2, 10, false, 0, 0, {M}, {0, 0, 0, 0}},
        {"normal, two, d10 8", false, 4, 8, false, 0, 0, {M, Sp}, {0, 0, 0, 0}},
        {"normal, two, d10 9", false, 4, 9, false, 0, 0, {M, I}, {0, 0, 0, 0}},
        {"normal, two, d10 10", false, 4, 10, false, 0, 0, {M, M}, {0, 0, 0, 0}},
        {"normal, three, d10 6", false, 6, 6, false, 0, 0, {M, Sp, Sp}, {0, 0, 0, 0}},
        {"normal, three, d10 7", false, 6, 7, false, 0, 0, {M, Sp, I}, {0, 0, 0, 0}},
        {"normal, three, d10 9", false, 6, 9, false, 0, 0, {M, M, Sp}, {0, 0, 0, 0}},
        {"normal, four, d10 3", false, 8, 3, false, 0, 0, {M, Sp, Sp, I}, {0, 0, 0, 0}},
        {"normal, four, d10 4", false, 8, 4, false, 0, 0, {M, Sp, Sp, Sp}, {0, 0, 0, 0}},
        {"normal, four, d10 8", false, 8, 8, false, 0, 0, {M, M, Sp, Sp}, {0, 0, 0, 0}},
        {"normal, four, d10 9, night fighters", false, 8, 9, true, 0, 0, {M, M, I, NF}, {0, 0, 0, 0}},
        {"normal, four, d10 9, none", false, 8, 9, false, 0, 0, {M, M, I, I}, {0, 0, 0, 0}},
        {"normal, four, d10 10", false, 8, 10, false, 0, 0, {M, M, Sp, I}, {0, 0, 0, 0}},
        {"reduced, one", true, 2, 1, false, 0, 0, {Sp}, {0, 0, 0, 0}},
        {"reduced, two, d10 4", true, 4, 4, true, 0, 0, {Sp, I}, {0, 0, 0, 0}},
        {"reduced, two, d10 5, night fighters", true, 4, 5, true, 0, 0, {Sp, NF}, {0, 0, 0, 0}},
        {"reduced, two, d10 8, none", true, 4, 8, false, 0, 0, {Sp, I}, {0, 0, 0, 0}},
        {"reduced, two, d10 9", true, 4, 9, true, 0, 0, {I, I}, {0, 0, 0, 0}},
        {"reduced, three, d10 4", true, 6, 4, false, 0, 0, {Sp, Sp, I}, {0, 0, 0, 0}},
        {"reduced, three, d10 5, night fighters", true, 6, 5, true, 0, 0, {Sp, Sp, NF}, {0, 0, 0, 0}},
        {"reduced, three, d10 5, none", true, 6, 5, false, 0, 0, {Sp, Sp, I}, {0, 0, 0, 0}},
        {"reduced, three, d10 9", true, 6, 9, false, 0, 0, {Sp, I, I}, {0, 0, 0, 0}},
        {"reduced, four, d10 7", true, 8, 7, true, 0, 0, {Sp, Sp, I, I}, {0, 0, 0, 0}},
        {"reduced, four, d10 8, night fighters", true, 8, 8, true, 0, 0, {Sp, Sp, I, NF}, {0, 0, 0, 0}},
        {"reduced, four, d10 10, none: two passes make nothing", true, 8, 10, false, 0, 0, {Sp, Sp}, {0, 0, 0, 0}},
        // The demanded city keeps one main force; the other becomes a spoof, or an intruder
        // once there are two spoofs.
        {"demand, two main and one spoof", false, 8, 10, false, 20, 0, {M, Sp, Sp, I}, {0, 0, 0, 0}},
        {"demand, two main and two spoofs", false, 8, 8, false, 20, 0, {M, Sp, Sp, I}, {0, 0, 0, 0}},
        {"demand, one main only", false, 6, 1, false, 20, 0, {M, Sp, Sp}, {0, 0, 0, 0}},
        // An important primary gets one main force and another spoof: the surplus intruder is
        // never made.
        {"demand and class 1", false, 8, 10, false, 20, 1, {M, Sp, Sp, Sp}, {0, 0, 1, 0}},
        {"class 2 on a reduced night", true, 4, 9, false, 0, 2, {M, Sp}, {0, 0, 2, 0}},
        {"class 1 with three spoofs already", false, 8, 4, false, 0, 1, {M, Sp, Sp, Sp}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Fresh();
        g.RaidPoints = c.points;
        g.DemandedTarget = c.demanded;
        g.PrimaryTargetClass = c.primaryClass;
        if (c.reduced) g.LowCloud = 4;
        g.RafNightfighterSquadrons = c.nightfighters ? 1 : 0;
        if (c.nightfighters) Squadron(40, Beaufighter, 12);
        Dice({D8(c.reduced ? 8 : 1), D10(c.d10)}, 0.3);
        AI_Mission_Planning(g);
        EXPECT_EQ(KindsMade(), c.made) << c.label;
        EXPECT_EQ(CountsLeft(), c.left) << c.label;
    }
}

TEST_F(RaidPlanning, ThreeSpoofsTakeTheThirdSecondAndFirstSpoofTargetsAfterTheMainForce)
{
    g.TargetIndex = 101;  // where the target choice's last scan left it
    Dice({D8(1), D10(4)}, 0.3);
    AI_Mission_Planning(g);
    EXPECT_EQ(TargetsMade(), (std::vector<int>{12, 16, 15, 14}));
    // The planning leaves the last raid made selected; each target goes to its raid alone.
    EXPECT_EQ(g.SelectedMission, 34);
    EXPECT_EQ(g.TargetIndex, 101);
}

TEST_F(RaidPlanning, TheFirstMainForceLeavesFourToTwelvePulsesAfterSunsetAndSetsTheTimeOverTarget)
{
    const struct {
        double r;
        int takeoff;
    } cases[] = {
        {0.0, S + 4}, {0.0625, S + 4} /* 10.5 to the even 10 */, {0.1875, S + 6} /* 11.5 to 12 */,
        {0.5, S + 8}, {0.999, S + 12},
    };
    for (const auto& c : cases) {
        Fresh();
        g.RaidPoints = 2;
        Dice({D8(1), D10(1), D26(1), c.r}, 0.3);
        AI_Mission_Planning(g);
        EXPECT_EQ(g.Missions[31].MissionType, TypeCode::MainForce);
        EXPECT_EQ(g.Missions[31].Target, 12);
        EXPECT_EQ(g.Missions[31].TakeoffPulse, c.takeoff) << "r " << c.r;
        EXPECT_EQ(g.PrimaryTimeOverTarget, c.takeoff + 10) << "r " << c.r;
    }
}

TEST_F(RaidPlanning, TheSecondMainForceAimsJustBeforeTheFirstAndNeverLeavesWithIt)
{
    // Two main forces (d10 10). The first leaves at S + 8 (r 0.5) and is over the primary at
    // pulse 24; the coin of its squadrons is tossed though none is on Alert.
    const struct {
        const char* label;
        int16_t group;        // the secondary's route group; the primary's is 12
        int16_t flight;       // the secondary's flight pulses
        int16_t roundTrip;    // its last raid's flight pulses out and back
        std::vector<double> takeoffDice;
        int takeoff;
    } cases[] = {
        {"aimed, another route", 13, 8, 20, {0.0}, 14},
        {"aimed, one route, same pulse: 1 earlier", 12, 8, 20, {0.0, 0.0}, 13},
        {"aimed, one route, same pulse: 4 earlier", 12, 8, 20, {0.0, 0.999}, 10},
        {"aimed, one route, another pulse", 12, 8, 20, {0.5}, 16},
        {"aim before sunset: S + 5r", 13, 30, 20, {0.999}, S + 5},
        {"aim before sunset: rounded to even", 12, 30, 20, {0.5}, S + 2},
        {"still out at dawn: sunset", 12, 8, 58, {0.0, 0.0}, S},
        {"home just at dawn", 12, 8, 57, {0.0, 0.0}, 13},
    };
    for (const auto& c : cases) {
        Fresh();
        g.RaidPoints = 4;
        g.Targets[13].RouteGroup = c.group;
        g.Targets[13].FlightPulses = c.flight;
        g.Targets[13].PulsesToTarget = c.roundTrip;
        std::vector<double> dice = {D8(1), D10(10), D26(1), 0.5, D2(1), D26(2)};
        dice.insert(dice.end(), c.takeoffDice.begin(), c.takeoffDice.end());
        ScriptedSource& script = ExactDice(dice);
        AI_Mission_Planning(g);
        EXPECT_EQ(g.Missions[31].TakeoffPulse, S + 8) << c.label;
        EXPECT_EQ(g.Missions[32].MissionType, TypeCode::MainForce) << c.label;
        EXPECT_EQ(g.Missions[32].Target, 13) << c.label;
        EXPECT_EQ(g.Missions[32].TakeoffPulse, c.takeoff) << c.label;
        EXPECT_EQ(script.Remaining(), 0u) << c.label;
    }
}

TEST_F(RaidPlanning, WithoutAMainForceTheFirstSpoofFeintsAtThePrimaryAndTheLaterOnesAreTimedFromIt)
{
    // A reduced night of class 0, three raids, d10 1: two spoofs and an intruder. The second
    // spoof flies to SpoofTarget1; every die after the first spoof's take-off shows `tail`
    // (below one half the d2 is 1: over its target with the first; above, 0..3 pulses after
    // aiming 2 pulses early).
    const struct {
        double firstR;
        int16_t secondFlight;
        double tail;
        int first;
        int second;
    } cases[] = {
        {0.0, 8, 0.3, S, S + 10 - 8},
        {0.0, 8, 0.999, S, S + 10 - 8 - 2 + 3},
        {0.999, 8, 0.3, S + 5, S + 5 + 10 - 8},
        {0.999, 8, 0.999, S + 5, S + 5 + 10 - 8 - 2 + 3},
        {0.0, 20, 0.3, S, S},    // would leave before sunset
        {0.0, 20, 0.999, S, S},  // aims before sunset
    };
    for (const auto& c : cases) {
        Fresh();
        g.LowCloud = 4;
        g.RaidPoints = 6;
        g.Targets[14].FlightPulses = c.secondFlight;
        Dice({D8(8), D10(1), D26(1), c.firstR}, c.tail);
        AI_Mission_Planning(g);
        const auto label = ::testing::Message() << "r " << c.firstR << " flight " << c.secondFlight << " tail " << c.tail;
        EXPECT_EQ(KindsMade(), (std::vector<int>{TypeCode::Spoof, TypeCode::Spoof, TypeCode::Intruder})) << label;
        EXPECT_EQ(TargetsMade(), (std::vector<int>{12, 14, 41})) << label;
        EXPECT_EQ(g.Missions[31].TakeoffPulse, c.first) << label;
        EXPECT_EQ(g.PrimaryTimeOverTarget, c.first + 10) << label;
        EXPECT_EQ(g.Missions[32].TakeoffPulse, c.second) << label;
    }
}

TEST_F(RaidPlanning, NightFightersLeaveWithinFivePulsesOfSunsetForTheSecondIntruderAirfield)
{
    const struct {
        double r;
        int takeoff;
    } cases[] = {{0.0, S}, {0.5, S + 2} /* 8.5 to the even 8 */, {0.999, S + 5}};
    for (const auto& c : cases) {
        Fresh();
        g.LowCloud = 4;
        g.RaidPoints = 4;
        g.RafNightfighterSquadrons = 1;
        Squadron(40, Beaufighter, 12);
        Dice({D8(8), D10(5)}, c.r);  // a spoof and a night-fighter raid
        AI_Mission_Planning(g);
        const Mission& nf = g.Missions[32];
        EXPECT_EQ(nf.MissionType, TypeCode::RafNightfighter);
        EXPECT_EQ(nf.Target, 42);
        EXPECT_EQ(nf.TakeoffPulse, c.takeoff) << "r " << c.r;
        EXPECT_EQ(Joined(32), std::vector<int>{40});
        EXPECT_EQ(nf.Aircraft, 12);
    }
}

// Round midwinter the sun sets before the night's first pulse (the sunset pulse is 0). The night
// never flies pulse 0, so a raid given it would never leave the ground: every raid leaves at
// pulse 1 at the earliest.
TEST_F(RaidPlanning, InMidwinterNoRaidIsGivenThePulseBeforeTheNightsFirst)
{
    g.SunsetPulse = 0;
    g.LowCloud = 4;
    g.RaidPoints = 4;
    g.RafNightfighterSquadrons = 1;
    Squadron(40, Beaufighter, 12);
    Dice({D8(8), D10(5)}, 0.0);  // a spoof and a night-fighter raid, each as early as it can
    AI_Mission_Planning(g);
    ASSERT_EQ(KindsMade(), (std::vector<int>{TypeCode::Spoof, TypeCode::RafNightfighter}));
    EXPECT_EQ(g.Missions[31].TakeoffPulse, 1);
    EXPECT_EQ(g.Missions[32].TakeoffPulse, 1);
}

TEST_F(RaidPlanning, IntrudersWithoutAnAirfieldAreMadeOnEveryPassLeftAndFlyNowhere)
{
    g.LowCloud = 4;  // reduced, four raids, d10 1: two spoofs, two intruders
    g.IntruderTarget2 = 0;
    Squadron(31, Mosquito, 10);
    Squadron(32, Mosquito, 10);
    Dice({D8(8), D10(1)}, 0.0);  // every later d5 a 1: the first Mosquito met joins
    AI_Mission_Planning(g);
    EXPECT_EQ(KindsMade(), (std::vector<int>{TypeCode::Spoof, TypeCode::Spoof, TypeCode::Intruder, TypeCode::Intruder}));
    EXPECT_EQ(TargetsMade(), (std::vector<int>{12, 14, 0, 0})) << "the first intruder airfield is never used";
    for (int slot : {33, 34}) {
        const Mission& m = g.Missions[slot];
        EXPECT_EQ(m.Activity, ActivityCode::Ordered);
        EXPECT_GE(m.TakeoffPulse, S);
        EXPECT_LE(m.TakeoffPulse, S + 5);
        EXPECT_EQ(m.Endurance, 0) << "not timed";
        EXPECT_EQ(m.Aircraft, 0);
        EXPECT_EQ(m.Squadrons, 0);
        EXPECT_EQ(m.Waypoints[RoutePoint::W2], Waypoint{}) << "no route";
    }
    EXPECT_EQ(Joined(31), std::vector<int>{31});
    EXPECT_EQ(Joined(32), std::vector<int>{32});
    EXPECT_EQ(CountsLeft(), (Left{0, 0, 2, 0}));
}

TEST_F(RaidPlanning, SpoofsAndIntrudersFlyEmptyWithoutAMosquitoSquadronOnAlert)
{
    Squadron(31, Lancaster, 20);
    Squadron(32, Mosquito, 10, StatusCode::Rest);
    Squadron(33, Mosquito, 10, StatusCode::Training);
    Squadron(34, Lancaster, 18);
    Dice({D8(1), D10(1)}, 0.0);  // a main force, two spoofs and an intruder
    AI_Mission_Planning(g);
    EXPECT_EQ(KindsMade(), (std::vector<int>{TypeCode::MainForce, TypeCode::Spoof, TypeCode::Spoof, TypeCode::Intruder}));
    EXPECT_EQ(Joined(31), (std::vector<int>{31, 34}));
    EXPECT_EQ(g.Missions[31].Aircraft, 38);
    EXPECT_EQ(g.Missions[31].Squadrons, 2);
    for (int slot : {32, 33, 34}) {
        EXPECT_EQ(g.Missions[slot].Aircraft, 0) << slot;
        EXPECT_EQ(g.Missions[slot].Squadrons, 0) << slot;
        EXPECT_GT(g.Missions[slot].Endurance, 0) << slot << " is timed on its route all the same";
    }
}

TEST_F(RaidPlanning, AMainForceOnTarget31StopsTakingSquadronsAbove300Aircraft)
{
    for (int16_t primary : {31, 12}) {
        Fresh();
        g.PrimaryTarget = primary;
        g.RaidPoints = 2;
        for (int u = 41; u <= 60; ++u) Squadron(u, Lancaster, 24);
        Dice({D8(1), D10(1)}, 0.3);
        AI_Mission_Planning(g);
        const Mission& m = g.Missions[31];
        const int expected = primary == 31 ? 13 : 20;  // 13 x 24 = 312 is the first above 300
        EXPECT_EQ(m.Squadrons, expected) << "target " << primary;
        EXPECT_EQ(m.Aircraft, expected * 24) << "target " << primary;
        EXPECT_EQ(g.Units[41 + expected - 1].Status, StatusCode::Committed);
        if (expected < 20) {
            EXPECT_EQ(g.Units[41 + expected].Status, StatusCode::Alert);
        }
    }
}

TEST_F(RaidPlanning, TheSpoofIsDisplacedOneWayByFiftyToSeventyAndTimedAfterEachPoint)
{
    // A reduced night with one raid: a spoof on the primary. The ten coordinates move by 50 +
    // 20r for r 0.0, 0.1 .. 0.9; R3 stays so the raid still comes home the usual way.
    for (int d2 : {1, 2}) {
        Fresh();
        g.LowCloud = 4;
        g.RaidPoints = 2;
        g.GameType = GameTypeCode::NetworkHost;  // every point placed is told to the peer
        g.GamePhase = GamePhaseCode::Planning;   // the planning holds the raid planner's phase itself
        std::vector<double> dice = {D8(8), D10(1), D26(1), 0.4, D2(d2)};
        for (int k = 0; k < 10; ++k) dice.push_back(k / 10.0);
        ScriptedSource& script = ExactDice(dice);
        AI_Mission_Planning(g);
        EXPECT_EQ(script.Remaining(), 0u);

        const FixedRoute fixed = *FixedRouteOf(12, 1);
        const Mission& m = g.Missions[31];
        const double sign = d2 == 1 ? 1.0 : -1.0;
        using namespace RoutePoint;
        for (int w : {W1, W2, W3, R1, R2}) {
            const int x = 2 * (w - W1), y = x + 1;  // the coordinate's place among the ten
            EXPECT_FLOAT_EQ(m.Waypoints[w].X, static_cast<float>(fixed[w].X + sign * (50 + 2 * x))) << "d2 " << d2 << " point " << w;
            EXPECT_FLOAT_EQ(m.Waypoints[w].Y, static_cast<float>(fixed[w].Y + sign * (50 + 2 * y))) << "d2 " << d2 << " point " << w;
        }
        EXPECT_EQ(m.Waypoints[R3], fixed[R3]);

        // The last five points told to the peer are the displaced W1..R2, each placed and the
        // raid re-timed (its new time over target) before it is told.
        std::vector<std::string> placedAndTimed;
        for (const std::string& e : fakes.calls.Entries())
            if (e.rfind("Send ", 0) == 0 || e.rfind("SetCaption lblTOT ", 0) == 0) placedAndTimed.push_back(e);
        ASSERT_GE(placedAndTimed.size(), 10u);
        const std::vector<std::string> last(placedAndTimed.end() - 10, placedAndTimed.end());
        for (int p = 0; p < 5; ++p) {
            EXPECT_EQ(last[2 * p].rfind("SetCaption lblTOT ", 0), 0u) << last[2 * p];
            EXPECT_EQ(last[2 * p + 1].rfind("Send 5 \"43\xA6 " + std::to_string(10 + p) + "\xA6", 0), 0u) << last[2 * p + 1];
        }
        EXPECT_EQ(g.Targets[12].PulsesToTarget, m.Endurance);

        // What the planning leaves: its raid selected with its target, the direction's die, and
        // the caller's phase.
        EXPECT_EQ(g.SelectedMission, 31);
        EXPECT_EQ(m.Target, 12);
        EXPECT_EQ(g.dice.DieRoll, d2);
        EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning);
    }
}

TEST_F(RaidPlanning, ARaidTakesTheFirstFreeSlotAndALetterNoOtherRaidHolds)
{
    g.Missions[31].MissionType = TypeCode::MainForce;
    g.Missions[31].Name = "A";
    g.Missions[33].MissionType = TypeCode::Spoof;
    g.Missions[33].Name = " B ";
    g.Missions[32].Aircraft = 55;  // left over in the free slot: emptied
    Squadron(50, Lancaster, 10).Mission = 32;
    ScriptedSource& script = ExactDice({D26(1), D26(2), D26(1), D26(3)});
    ASSERT_TRUE(New_AI_Raid(g));
    EXPECT_EQ(g.SelectedMission, 32);
    EXPECT_EQ(g.Missions[32].Name, "C");
    EXPECT_EQ(g.Missions[32].Activity, ActivityCode::Ordered);
    EXPECT_EQ(g.Missions[32].Aircraft, 0);
    EXPECT_EQ(g.Units[50].Mission, 0);
    EXPECT_EQ(g.dice.DieRoll, 3);
    EXPECT_EQ(script.Remaining(), 0u);

    // Ten draws of taken letters: the tenth stands.
    g.Missions[32].MissionType = TypeCode::Spoof;
    ExactDice(std::vector<double>(10, D26(1)));
    ASSERT_TRUE(New_AI_Raid(g));
    EXPECT_EQ(g.SelectedMission, 34);
    EXPECT_EQ(g.Missions[34].Name, "A");
}

TEST_F(RaidPlanning, WithEveryRaidSlotTakenNoRaidIsMadeAndThePlanningStops)
{
    for (int s = FirstRaidSlot; s <= LastRaidSlot; ++s) g.Missions[s].MissionType = TypeCode::Spoof;
    g.SelectedMission = 40;
    const auto before = g.Missions;
    ExactDice({});
    EXPECT_FALSE(New_AI_Raid(g));
    EXPECT_EQ(g.SelectedMission, 40);
    EXPECT_EQ(g.Missions, before);

    // One slot free and three raids to make: one is made, then the planning stops drawing.
    g.Missions[45].MissionType = TypeCode::None;
    g.RaidPoints = 6;
    ScriptedSource& script = ExactDice({D8(1), D10(1), D26(1), 0.5});
    AI_Mission_Planning(g);
    EXPECT_EQ(g.Missions[45].MissionType, TypeCode::MainForce);
    EXPECT_EQ(g.SelectedMission, 45);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(RaidPlanning, AMainForceTakesBomberSquadronsInPlayOnAlertAndNotTheNightFighterHeldBack)
{
    Squadron(31, Lancaster, 20);
    Squadron(32, Lancaster, 20).Active = 0;
    Squadron(33, Lancaster, 20).Side = SideCode::German;
    Squadron(34, Lancaster, 20).ArrivalTurn = 6;
    Squadron(35, Lancaster, 20).DepartureTurn = 4;
    Squadron(36, Mosquito, 20);
    Squadron(37, Lancaster, 20, StatusCode::Training);
    Squadron(38, Beaufighter, 12);  // the first night fighter: held back for a night-fighter raid
    Squadron(39, Beaufighter, 14);  // a second one flies with the bombers
    Squadron(120, Lancaster, 16);
    for (int16_t nightfighterRaids : {1, 0}) {
        for (int u = 31; u <= 120; ++u) {
            g.Units[u].Mission = 0;
            if (g.Units[u].Status == StatusCode::Committed) g.Units[u].Status = StatusCode::Alert;
        }
        g.Missions[31] = Mission{};
        g.Missions[31].MissionType = TypeCode::MainForce;
        g.Missions[31].Target = 12;
        g.MainRaidsLeft = 1;  // the only main force: no coin, no dice
        g.NightfighterRaidsLeft = nightfighterRaids;
        ExactDice({});
        Assign_Raid_Units(g, 31);
        if (nightfighterRaids > 0) {
            EXPECT_EQ(Joined(31), (std::vector<int>{31, 39, 120}));
            EXPECT_EQ(g.Missions[31].Aircraft, 50);
            EXPECT_EQ(g.RafNightfighterSquadrons, 1);
        } else {
            EXPECT_EQ(Joined(31), (std::vector<int>{31, 38, 39, 120}));
            EXPECT_EQ(g.Missions[31].Aircraft, 62);
            EXPECT_EQ(g.Missions[31].Squadrons, 4);
            EXPECT_EQ(g.RafNightfighterSquadrons, 0);
        }
    }
    // A night-fighter raid takes the squadron held back for it, and nothing when there is none.
    g.Missions[32].MissionType = TypeCode::RafNightfighter;
    g.NightfighterRaidsLeft = 1;
    g.Units[38].Status = StatusCode::Alert;
    Assign_Raid_Units(g, 32);
    EXPECT_EQ(Joined(32), std::vector<int>{38});
    g.Missions[33].MissionType = TypeCode::RafNightfighter;
    Assign_Raid_Units(g, 33);
    EXPECT_TRUE(Joined(33).empty());
    EXPECT_EQ(g.RafNightfighterSquadrons, 0);
}

TEST_F(RaidPlanning, TheFirstOfTwoMainForcesTakesEachSquadronOnOneOfTwoDiceAndTheSecondTheRest)
{
    // Fractions 0.45 and 0.55: a d4 shows 2 and 3, a d5 shows 3 and 3.
    const struct {
        int coin;
        std::vector<int> first;
    } cases[] = {{1, {32, 34}}, {2, {31, 32, 33, 34}}};
    for (const auto& c : cases) {
        Fresh();
        for (int u = 31; u <= 34; ++u) Squadron(u, Lancaster, 10);
        g.Missions[31].MissionType = TypeCode::MainForce;
        g.Missions[31].Target = 12;
        g.MainRaidsLeft = 2;
        ScriptedSource& script = ExactDice({D2(c.coin), 0.45, 0.55, 0.45, 0.55});
        Assign_Raid_Units(g, 31);
        EXPECT_EQ(Joined(31), c.first) << "coin " << c.coin;
        EXPECT_EQ(script.Remaining(), 0u);

        g.Missions[32].MissionType = TypeCode::MainForce;
        g.Missions[32].Target = 13;
        g.MainRaidsLeft = 1;
        ExactDice({});
        Assign_Raid_Units(g, 32);
        EXPECT_EQ(Joined(32).size(), 4 - c.first.size()) << "coin " << c.coin;
    }
}

TEST_F(RaidPlanning, ASpoofOrIntruderTakesTheFirstMosquitoToRollAOneWithinAHundredPasses)
{
    Squadron(31, Lancaster, 20);
    Squadron(32, Mosquito, 10);
    Squadron(33, Mosquito, 12);
    g.Missions[31].MissionType = TypeCode::Intruder;
    // Pass 1: 3 and 4; pass 2: 2 and 1.
    ScriptedSource& script = ExactDice({Face(3, 5), Face(4, 5), Face(2, 5), Face(1, 5)});
    Assign_Raid_Units(g, 31);
    EXPECT_EQ(Joined(31), std::vector<int>{33});
    EXPECT_EQ(g.Missions[31].Aircraft, 12);
    EXPECT_EQ(script.Remaining(), 0u);

    // A hundred passes without a 1: nothing, and no die more.
    g.Missions[32].MissionType = TypeCode::Spoof;
    ScriptedSource& hundred = ExactDice(std::vector<double>(100, Face(2, 5)));
    Assign_Raid_Units(g, 32);
    EXPECT_TRUE(Joined(32).empty());
    EXPECT_EQ(hundred.Remaining(), 0u);
}

}  // namespace
}  // namespace kav::testing
