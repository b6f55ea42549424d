// The computer's fighter control: the target guess and threat, the modes of sending Gruppen at
// a raid, scrambles and redirections, and whole pulses of the controller with the engine's own
// order procedures and scripted dice.
#include "opponent/fighter_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/opponent/fighter_fixture.h"

namespace kav {
namespace {

using testing::D10;
using testing::D3;
using testing::D5;
using testing::D6;
using testing::FighterFixture;

constexpr int kRaid = 33;

// ---- The target guess ----

class Prediction : public FighterFixture {
protected:
    Prediction() { Raid(kRaid, 1000, 1000); }

    void Predict(int d10 = 10)
    {
        Script({D10(d10)});
        Predict_Raid_Target(*g, kRaid);
        ExpectAllDiceDrawn();
    }

    Mission& raid() { return g->Missions[kRaid]; }
};

TEST_F(Prediction, TheNearestIntactCityNearTheRaidsNextPoint)
{
    struct Case {
        const char* what;
        int16_t farStanding, nearStanding;  // acres of 1000 still standing
        int16_t nearDistance;
        int16_t guess, confidence, threat;
    } cases[] = {
        {"the nearer of two", 1000, 1000, 30, 11, 70, 1},
        {"the nearer one 80 % destroyed", 1000, 200, 30, 10, 40, 0},
        {"the nearer one 79 % destroyed", 1000, 210, 30, 11, 70, 1},
        {"confidence 50 is a threat", 1000, 1000, 50, 11, 50, 1},
        {"confidence 49 is none", 1000, 1000, 51, 11, 49, 0},
        {"both ruined", 200, 200, 30, 0, 0, 0},
        {"one exactly 100 away is not guessed", 1000, 1000, 100, 10, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        City(10, 1000, 1060, c.farStanding);
        City(11, 1000, 1000 + static_cast<float>(c.nearDistance), c.nearStanding);
        Predict();
        EXPECT_EQ(raid().PerceivedTarget, c.guess);
        EXPECT_EQ(raid().TargetConfidence, c.confidence);
        EXPECT_EQ(raid().Threat, c.threat);
    }
}

TEST_F(Prediction, ARaidNearItsOwnTargetCityGivesItAway)
{
    City(10, 1000, 1030);  // near the raid's next point
    City(12, 1110, 1000);  // 110 from the raid, beyond the guessing radius of its next point
    City(14, 1000, 1010);  // nearer still, but after the own target: never looked at
    raid().Target = 12;
    Predict();
    EXPECT_EQ(raid().PerceivedTarget, 12);
    EXPECT_EQ(raid().TargetConfidence, 100);
    EXPECT_EQ(raid().Threat, 1);

    // 120 away is not near enough: the search goes on to the nearest city.
    g->Targets[12].X = 1120;
    Predict();
    EXPECT_EQ(raid().PerceivedTarget, 14);
    EXPECT_EQ(raid().TargetConfidence, 90);
}

TEST_F(Prediction, ARaidOnAnAirfieldOrWithNoTargetIsNeverRecognised)
{
    City(10, 1000, 1030);
    Target& airfield = g->Targets[60];
    airfield.Kind = KindCode::Airfield;
    airfield.X = 1000;
    airfield.Y = 1000;
    for (int16_t target : {60, 0, 150, -3}) {
        raid().Target = target;
        Predict();
        EXPECT_EQ(raid().PerceivedTarget, 10) << target;
        EXPECT_EQ(raid().TargetConfidence, 70) << target;
    }
}

TEST_F(Prediction, ARaidNearItsTurnForHomeIsAThreatOnADTenOfOneToThree)
{
    // No city anywhere: only the d10 can make a threat, and only with fewer than 4 pulses left
    // to the first return point (the distance over 170, halves to the even number).
    struct Case { float toTurn; int d10; int16_t threat; } cases[] = {
        {594, 3, 1}, {594, 1, 1}, {594, 4, 0}, {595, 3, 0}, {0, 3, 1},
    };
    for (const Case& c : cases) {
        raid().Waypoints[4] = Waypoint{1000 + c.toTurn, 1000};
        Predict(c.d10);
        EXPECT_EQ(raid().PerceivedTarget, 0);
        EXPECT_EQ(raid().TargetConfidence, 0);
        EXPECT_EQ(raid().Threat, c.threat) << c.toTurn << " d10 " << c.d10;
    }
}

TEST_F(Prediction, ASlotOutsideTheControlledRaidsIsLeftAlone)
{
    City(10, 1000, 1030);
    Raid(41, 1000, 1000);
    Script({});
    Predict_Raid_Target(*g, 41);
    Predict_Raid_Target(*g, 30);
    EXPECT_EQ(g->Missions[41].PerceivedTarget, 0);
}

// ---- Sending Gruppen at a raid ----

class Assignment : public FighterFixture {
protected:
    Assignment() { Raid(kRaid, 1200, 900); }

    // Gruppen 2.. on the ground one pulse from the raid, all within reach.
    void GruppenInReach(int count)
    {
        for (int u = 2; u < 2 + count; ++u) Gruppe(u, 1200, 1000);
    }

    // A fresh night for the Gruppen: all on the ground again, on Alert, and the raid unhunted.
    void Reset()
    {
        for (int u = 1; u <= 30; ++u) {
            g->Missions[u] = Mission{};
            g->Units[u].Status = StatusCode::Alert;
        }
        g->Missions[kRaid].FightersAssigned = 0;
    }

    int AssignAndCount(int mode, int d10)
    {
        Script({D10(d10)});
        Assign_Fighters_To_Raid(*g, kRaid, mode);
        ExpectAllDiceDrawn();
        EXPECT_EQ(g->dice.DieRoll, d10);
        return static_cast<int>(HuntersOf(kRaid).size());
    }
};

TEST_F(Assignment, HowManyHuntersEachModeAllowsByTheDTen)
{
    GruppenInReach(12);
    struct Case { int mode, d10, hunters; } cases[] = {
        {1, 1, 1}, {1, 4, 1}, {1, 5, 2}, {1, 8, 2}, {1, 9, 3}, {1, 10, 3},
        {2, 1, 4}, {2, 4, 4}, {2, 5, 5}, {2, 8, 5}, {2, 9, 6}, {2, 10, 6},
        {3, 1, 8}, {3, 4, 8}, {3, 5, 9}, {3, 8, 9}, {3, 9, 7}, {3, 10, 7},
        {0, 10, 1}, {4, 10, 0}, {-1, 1, 0},
    };
    for (const Case& c : cases) {
        Reset();
        EXPECT_EQ(AssignAndCount(c.mode, c.d10), c.hunters) << "mode " << c.mode << " d10 " << c.d10;
        EXPECT_EQ(g->Missions[kRaid].FightersAssigned, c.hunters);
    }
}

TEST_F(Assignment, TheLimitCountsTheHuntersAlreadyAtTheRaid)
{
    GruppenInReach(6);
    g->Missions[kRaid].FightersAssigned = 3;
    EXPECT_EQ(AssignAndCount(2, 1), 1);
    EXPECT_EQ(g->Missions[kRaid].FightersAssigned, 4);
    EXPECT_EQ(HuntersOf(kRaid), std::vector<int>{2});  // nearest first: all equal, in unit order
}

TEST_F(Assignment, AGruppeMustReachTheRaidWellInsideHalfItsRange)
{
    // A Gruppe one pulse away: modes 0..2 need 1 < R/2 - 4, mode 3 needs 1 < R/2 - 2.
    struct Case { int16_t range; int mode; int hunters; } cases[] = {
        {10, 0, 0}, {10, 1, 0}, {10, 2, 0}, {10, 3, 1}, {11, 2, 1}, {11, 0, 1}, {6, 3, 0}, {7, 3, 1},
    };
    g->AircraftTypes.Writable()[21].RANGE = 0;
    Gruppe(2, 1200, 1000, 21);
    for (const Case& c : cases) {
        Reset();
        g->AircraftTypes.Writable()[21].RANGE = c.range;
        EXPECT_EQ(AssignAndCount(c.mode, 1), c.hunters) << "range " << c.range << " mode " << c.mode;
    }
}

TEST_F(Assignment, ModeZeroTriesOnlyTheNearestGruppeNotSkipped)
{
    g->AircraftTypes.Writable()[21].RANGE = 10;  // reach fails at one pulse
    Gruppe(2, 1200, 1000, 21);        // nearest, out of reach
    Gruppe(3, 1200, 1300);            // three pulses, in reach
    EXPECT_EQ(AssignAndCount(0, 5), 0);

    // A nearer Wilde Sau Gruppe and one that cannot intercept are passed over.
    Reset();
    g->Units[2].SlotType1 = kWildeSauType;
    Gruppe(4, 100, 100);  // 100 pulses: last in the list anyway
    EXPECT_EQ(AssignAndCount(0, 5), 1);
    EXPECT_EQ(HuntersOf(kRaid), std::vector<int>{3});

    // A raid that already has a hunter gets none in mode 0.
    Reset();
    g->Missions[kRaid].FightersAssigned = 1;
    EXPECT_EQ(AssignAndCount(0, 5), 0);
}

TEST_F(Assignment, FourAttemptsToFindTheRaidEndModesZeroAndOne)
{
    GruppenInReach(3);
    struct Case { int16_t attempts; int mode; int hunters; } cases[] = {
        {3, 0, 1}, {4, 0, 0}, {3, 1, 3}, {4, 1, 0}, {4, 2, 3}, {9, 3, 3},
    };
    for (const Case& c : cases) {
        Reset();
        g->Missions[kRaid].ContactAttempts = c.attempts;
        EXPECT_EQ(AssignAndCount(c.mode, 10), c.hunters) << "attempts " << c.attempts << " mode " << c.mode;
    }
}

TEST_F(Assignment, AMainForceOfFourHundredAndOneToThreeThousandIsAFullEffort)
{
    GruppenInReach(12);
    struct Case { int16_t perceived, aircraft; int modeAfter, hunters; } cases[] = {
        {1, 400, 0, 1}, {1, 401, 3, 8}, {1, 3000, 3, 8}, {1, 3001, 0, 1}, {0, 500, 0, 1}, {10, 500, 0, 1},
    };
    for (const Case& c : cases) {
        Reset();
        g->Missions[kRaid].PerceivedType = c.perceived;
        g->Missions[kRaid].Aircraft = c.aircraft;
        int mode = 0;
        Script({D10(1)});
        Assign_Fighters_To_Raid(*g, kRaid, mode);
        EXPECT_EQ(mode, c.modeAfter) << c.aircraft;
        EXPECT_EQ(HuntersOf(kRaid).size(), static_cast<std::size_t>(c.hunters)) << c.aircraft;
    }
}

TEST_F(Assignment, ARaidOutsideTheControlledSlotsRollsAndOrdersNothing)
{
    Raid(41, 1200, 900);
    GruppenInReach(3);
    Script({});
    int mode = 3;
    Assign_Fighters_To_Raid(*g, 41, mode);
    EXPECT_TRUE(HuntersOf(41).empty());
}

TEST_F(Assignment, AnInterceptScramblesRedirectsOrLeavesAReturningGruppe)
{
    Gruppe(2, 1200, 1000);  // on the ground
    Gruppe(3, 500, 500);
    Airborne(3, 700, 800, 35);  // hunting another raid
    Gruppe(4, 500, 500);
    Airborne(4, 600, 600, 0, OrderCode::Patrol, ActivityCode::Patrolling);
    Gruppe(5, 500, 500);
    Airborne(5, 600, 600, 0, OrderCode::Return, ActivityCode::Returning);
    g->Units[3].Status = g->Units[4].Status = StatusCode::Alert;

    for (int u : {2, 3, 4, 5}) Order_Intercept(*g, u, kRaid);
    Order_Intercept(*g, 31, kRaid);
    Order_Intercept(*g, 0, kRaid);
    Order_Intercept(*g, 2, 41);

    EXPECT_EQ(HuntersOf(kRaid), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(g->Missions[kRaid].FightersAssigned, 3);
    const Mission& scrambled = g->Missions[2];
    EXPECT_EQ(scrambled.Activity, ActivityCode::Ordered);
    EXPECT_EQ(scrambled.MissionType, TypeCode::GermanNightfighter);
    EXPECT_EQ(scrambled.X, 1200);
    EXPECT_EQ(scrambled.Y, 1000);
    for (int u : {3, 4}) {
        const Mission& m = g->Missions[u];
        EXPECT_EQ(m.Activity, ActivityCode::Flying) << u;
        EXPECT_EQ(m.Order, OrderCode::Hunt) << u;
        EXPECT_EQ(m.DestX, 1200) << u;
        EXPECT_EQ(m.DestY, 900) << u;
        EXPECT_EQ(g->Units[u].Status, StatusCode::Committed) << u;
    }
    EXPECT_EQ(g->Missions[5].Order, OrderCode::Return);
    EXPECT_EQ(g->Missions[5].Activity, ActivityCode::Returning);
}

// ---- Whole pulses of the controller ----

class Controller : public FighterFixture {
protected:
    void Pulse(std::vector<double> dice)
    {
        Script(std::move(dice));
        AI_Control_Fighters(*g);
        ExpectAllDiceDrawn();
    }

    // A British bomber squadron of `bombers` ready aircraft flying with the raid.
    void BomberSquadron(int unit, int raid, int16_t bombers)
    {
        Unit& u = g->Units[unit];
        u.Side = SideCode::British;
        u.Active = 1;
        u.SlotType1 = 4;
        u.Ready1 = bombers;
        u.Mission = static_cast<int16_t>(raid);
    }

    static constexpr double kNoDelay = 0.0;  // the standing patrol's delay draw
};

TEST_F(Controller, WithNoRaidSeenOnlyTheStandingPatrolActs)
{
    Gruppe(2, 850, 330).MapArea = 2;
    Gruppe(3, 1200, 1000);
    Mission& unseen = Raid(kRaid, 1200, 900);
    unseen.Detected = 0;
    unseen.Threat = 1;
    unseen.PerceivedTarget = 7;
    g->PatrolStartPulse = 5;

    Pulse({kNoDelay, D6(4), 0.0});

    EXPECT_EQ(SentTo(724, 370), std::vector<int>{2});
    EXPECT_EQ(g->Missions[3].Activity, 0);
    EXPECT_EQ(unseen.Threat, 1);
    EXPECT_EQ(unseen.PerceivedTarget, 7);
    EXPECT_EQ(unseen.FightersAssigned, 0);
}

TEST_F(Controller, ARaidThatMayBeTheMainForceGetsNoOrdersAndNoNewGuess)
{
    Gruppe(2, 500, 500);
    Airborne(2, 1200, 950, kRaid);
    Gruppe(3, 1200, 1000);
    City(10, 1200, 930);
    Mission& raid = Raid(kRaid, 1200, 900);
    raid.PerceivedType = 10;
    raid.PerceivedTarget = 7;
    raid.TargetConfidence = 40;
    raid.FightersAssigned = 5;

    Pulse({kNoDelay});

    EXPECT_EQ(g->Missions[3].Activity, 0);
    EXPECT_EQ(g->Missions[2].TargetRaid, kRaid);
    EXPECT_EQ(raid.PerceivedTarget, 7);
    EXPECT_EQ(raid.TargetConfidence, 40);
    EXPECT_EQ(raid.FightersAssigned, 1);  // recounted
}

TEST_F(Controller, RaidsInSlotsFortyOneToFortyFiveAreNeverJudged)
{
    Gruppe(2, 1200, 1000);
    City(10, 1200, 930);
    Mission& raid = Raid(41, 1200, 900);

    Pulse({kNoDelay});

    EXPECT_EQ(g->Missions[2].Activity, 0);
    EXPECT_EQ(raid.PerceivedTarget, 0);
}

TEST_F(Controller, AnIdentifiedRaidsKindIsRefreshedAndAMainForceSpoofTestedEveryPulse)
{
    // 150 aircraft: the estimate says class 2 on a d6 of 1..3, where 100 bombers of 150 make a
    // main force, and class 1, always a spoof, on 4..6.
    BomberSquadron(40, kRaid, 100);
    struct Case { int16_t missionType; int d6; int16_t perceived; } cases[] = {
        {TypeCode::MainForce, 1, 1}, {TypeCode::MainForce, 4, 2}, {TypeCode::MainForce, 3, 1},
        {TypeCode::Intruder, 0, 4}, {TypeCode::Spoof, 0, 3},
    };
    for (const Case& c : cases) {
        Mission& raid = Raid(kRaid, 1200, 900, 180, 150);
        raid.Identified = 1;
        raid.MissionType = c.missionType;
        raid.PerceivedType = 0;
        std::vector<double> dice{kNoDelay};
        if (c.d6 != 0) dice.push_back(D6(c.d6));
        // A main force is predicted and given Gruppen (there are none): two d10s.
        if (c.perceived == 1) dice.insert(dice.end(), {D10(10), D10(10)});
        Pulse(dice);
        EXPECT_EQ(raid.PerceivedType, c.perceived) << c.missionType << " d6 " << c.d6;
    }
}

TEST_F(Controller, HuntersOfARaidJudgedNoMainForceJoinTheFirstMainForceNearOrPatrol)
{
    Mission& spoof = Raid(kRaid, 1000, 1000, 180, 50);
    spoof.Identified = 1;  // a main force the estimate puts in class 1: judged a spoof
    Mission& farther = Raid(35, 1000, 1350);
    Mission& nearer = Raid(36, 1000, 1100);
    for (Mission* m : {&farther, &nearer}) {
        m->PerceivedType = 1;
        m->Detected = 0;  // not seen this pulse, so not judged again
    }
    Gruppe(2, 500, 500);
    Airborne(2, 1000, 1000, kRaid);
    Gruppe(3, 500, 500);
    Airborne(3, 300, 1400, kRaid, OrderCode::Hunt, ActivityCode::Attacking);
    Gruppe(4, 500, 500);
    Airborne(4, 500, 500, kRaid, OrderCode::Hunt, ActivityCode::Ordered);  // not yet in the air

    Pulse({kNoDelay, D6(1)});

    EXPECT_EQ(spoof.PerceivedType, 2);
    const Mission& joined = g->Missions[2];
    EXPECT_EQ(joined.TargetRaid, 35);  // the first in slot order within 400, not the nearest
    EXPECT_EQ(joined.DestX, 1000);
    EXPECT_EQ(joined.DestY, 1350);
    EXPECT_EQ(farther.FightersAssigned, 1);
    const Mission& patrol = g->Missions[3];
    EXPECT_EQ(patrol.TargetRaid, 0);
    EXPECT_EQ(patrol.Activity, ActivityCode::Patrolling);
    EXPECT_EQ(patrol.Order, OrderCode::Patrol);
    EXPECT_EQ(patrol.DestX, 300);
    EXPECT_EQ(patrol.DestY, 1400);
    EXPECT_EQ(g->Missions[4].TargetRaid, kRaid);
    EXPECT_EQ(spoof.FightersAssigned, 1);
}

TEST_F(Controller, UnidentifiedRaidsAreGivenGruppenBeforeMainForces)
{
    Mission& mainForce = Raid(31, 1200, 900, 180, 500);
    mainForce.Identified = 1;
    Raid(32, 1200, 920);
    Gruppe(2, 1200, 1000);  // the only Gruppe

    // Patrol delay; raid 31: spoof test (class 4 whatever the d6) and guess; raid 32: guess;
    // then raid 32's Gruppen, then raid 31's.
    Pulse({kNoDelay, D6(1), D10(10), D10(10), D10(10), D10(1)});

    EXPECT_EQ(mainForce.PerceivedType, 1);
    EXPECT_EQ(HuntersOf(32), std::vector<int>{2});
    EXPECT_TRUE(HuntersOf(31).empty());
}

TEST_F(Controller, AThreateningUnidentifiedRaidDrawsMoreGruppenAndWildeSauUnlessJudgedASpoof)
{
    // Three ordinary Gruppen a pulse away and a Wilde Sau Gruppe a pulse from the city the raid
    // is heading for (70 % sure: a threat). A full effort (mode 1, d10 of 9) sends all three and
    // the Wilde Sau; mode 0 sends one.
    struct Case { int16_t aircraft; int d6; double roll; int hunters; bool wildeSau; } cases[] = {
        {500, 1, D5(1), 3, true},  {500, 6, D5(4), 3, true}, {500, 1, D5(5), 1, false},
        {50, 1, D3(3), 3, true},   {50, 2, D3(2), 1, false}, {50, 3, D3(1), 1, false},
    };
    for (const Case& c : cases) {
        for (int u = 1; u <= 30; ++u) g->Missions[u] = Mission{};
        for (int u = 2; u <= 4; ++u) Gruppe(u, 1200, 1000);
        Gruppe(20, 1200, 1000, kWildeSauType);
        City(10, 1200, 930);
        Raid(kRaid, 1200, 900, 180, c.aircraft);

        Pulse({kNoDelay, D10(10), D6(c.d6), c.roll, D10(9)});

        SCOPED_TRACE(::testing::Message() << c.aircraft << " aircraft, d6 " << c.d6 << ", roll " << c.roll);
        EXPECT_EQ(g->Missions[kRaid].Threat, 1);
        EXPECT_EQ(HuntersOf(kRaid).size(), static_cast<std::size_t>(c.hunters));
        EXPECT_EQ(SentTo(1200, 930) == std::vector<int>{20}, c.wildeSau);
    }
}

TEST_F(Controller, AMainForceGetsModeTwoOrAFullEffortWhenItThreatens)
{
    // 300 aircraft with 200 bombers: class 3 to the estimate, a main force to the spoof test,
    // and too small for the full effort of the largest raids.
    BomberSquadron(40, kRaid, 200);
    struct Case { bool cityAhead; int hunters; } cases[] = {{false, 4}, {true, 8}};
    for (const Case& c : cases) {
        for (int u = 1; u <= 30; ++u) g->Missions[u] = Mission{};
        for (int u = 2; u <= 11; ++u) Gruppe(u, 1200, 1000);
        g->Targets[10] = Target{};
        if (c.cityAhead) City(10, 1200, 930);
        Mission& raid = Raid(kRaid, 1200, 900, 180, 300);
        raid.Identified = 1;

        Pulse({kNoDelay, D6(1), D10(10), D10(1)});

        EXPECT_EQ(raid.PerceivedType, 1);
        EXPECT_EQ(HuntersOf(kRaid).size(), static_cast<std::size_t>(c.hunters)) << c.cityAhead;
    }
}

TEST_F(Controller, AfterFourAttemptsAnUnidentifiedRaidMayBeTheMainForceAndKeepsOneHunter)
{
    Mission& raid = Raid(kRaid, 1200, 900);
    raid.ContactAttempts = 4;
    Gruppe(2, 500, 500);
    Airborne(2, 1200, 950, kRaid, OrderCode::Hunt, ActivityCode::Ordered);  // first: keeps it
    Gruppe(3, 500, 500);
    Airborne(3, 1250, 950, kRaid);
    Gruppe(4, 500, 500);
    Airborne(4, 1300, 950, kRaid, OrderCode::Hunt, ActivityCode::Attacking);
    Gruppe(5, 1200, 1000);  // free, but the raid has been looked for long enough

    Pulse({kNoDelay, D10(10), D10(1)});

    EXPECT_EQ(raid.PerceivedType, 10);
    EXPECT_EQ(HuntersOf(kRaid), std::vector<int>{2});
    EXPECT_EQ(g->Missions[3].Activity, ActivityCode::Patrolling);
    EXPECT_EQ(g->Missions[4].Activity, ActivityCode::Patrolling);
    EXPECT_EQ(g->Missions[5].Activity, 0);

    // From now on it is neither guessed at nor given Gruppen.
    Pulse({kNoDelay});
}

}  // namespace
}  // namespace kav
