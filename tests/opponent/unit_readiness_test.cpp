// The computer side's units for the night: effectiveness bought for the most damaged first, the
// readiness rules by week and demand, and the stand-down of squadrons left without a raid.
#include "opponent/unit_readiness.h"

#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "ports/records/unit.h"

namespace kav {
namespace {

// Each test starts from a new Game in week 3 and sets ComputerSide itself; the review test
// replaces the whole Game for every row.
class Readiness : public ::testing::Test {
protected:
    Readiness() { g->Week = 3; }

    // A fit unit in play: experience 80, morale 80, effectiveness 64, on Alert.
    Unit& InPlay(int u, int16_t side, int16_t ready, int16_t repair)
    {
        // InPlay overwrites only these fields, so a Status or Mission already on the unit survives
        // unless the caller sets it afterwards.
        Unit& x = g->Units[u];
        x.Active = 1;
        x.Side = side;
        x.ArrivalTurn = 1;
        x.DepartureTurn = 44;
        x.Ready1 = ready;
        x.Repair1 = repair;
        x.Experience = 80;
        x.Morale = 80;
        x.Effectiveness = 64;
        return x;
    }

    std::unique_ptr<Game> g = std::make_unique<Game>();
};

// With 3 points and repairs of 6, 0, 4, 4 and 2, the three most repaired Gruppen (1, 3 and 4, the
// tie taken in unit order) each spend one point, have their repair cleared and rise from morale 80
// to 95. Unit 2, with nothing in repair, and unit 5, ranked fourth, keep morale 80.
TEST_F(Readiness, GermanPointsGoToTheGruppenWithMostAircraftInRepair)
{
    g->ComputerSide = ComputerSideCode::German;
    g->GermanCP = 3;
    const int16_t repairs[] = {6, 0, 4, 4, 2};
    for (int u = 1; u <= 5; ++u) InPlay(u, SideCode::German, 6, repairs[u - 1]);
    AI_Increase_Effectiveness(*g);
    EXPECT_EQ(g->GermanCP, 0);
    for (int u : {1, 3, 4}) {
        EXPECT_EQ(g->Units[u].Repair1, 0) << u;
        EXPECT_EQ(g->Units[u].Morale, 95) << u;
    }
    for (int u : {2, 5}) EXPECT_EQ(g->Units[u].Morale, 80) << u;
    EXPECT_EQ(g->Units[5].Repair1, 2);
    // The unit list map holds the ranked Gruppen in the order they were served.
    EXPECT_EQ(g->UnitListMap.At(1), 1);
    EXPECT_EQ(g->UnitListMap.At(2), 3);
    EXPECT_EQ(g->UnitListMap.At(3), 4);
}

// The first call spends nothing with zero points. In the second, unit 113 keeps its 20 in repair,
// so only unit 31 is served.
TEST_F(Readiness, NoPointsIncreaseNothingAndSquadronsAbove112AreNeverIncreased)
{
    g->ComputerSide = ComputerSideCode::British;
    g->BritishCP = 0;
    InPlay(31, SideCode::British, 10, 10);
    AI_Increase_Effectiveness(*g);
    EXPECT_EQ(g->Units[31].Repair1, 10);

    g->BritishCP = 5;
    InPlay(113, SideCode::British, 4, 20);
    AI_Increase_Effectiveness(*g);
    EXPECT_EQ(g->Units[113].Repair1, 20);
    // Unit 31 still has the 10 in repair left by the first call; clearing it costs one of the 5
    // points, leaving 4.
    EXPECT_EQ(g->Units[31].Repair1, 0);
    EXPECT_EQ(g->BritishCP, 4);

    // The review still covers 113: 20 of 24 in repair rests it.
    AI_Review_Readiness(*g);
    EXPECT_EQ(g->Units[113].Status, StatusCode::Rest);
    // The review fills TotalAircraft as ready plus repair: 4 + 20 = 24.
    EXPECT_EQ(g->Units[113].TotalAircraft, 24);
}

// The repair share that rests a unit depends on the week. In week 3, 10 of 24 (41.7 %) rests a
// unit while 8 of 20 (40 %) keeps it. In week 6, 6 of 24 (25 %) rests a squadron; in week 8 the
// same share keeps it, 19 of 24 (79 %) still keeps it, and 20 of 24 (83 %) rests it. A German
// Gruppe at 25 % in week 6 stays on Alert, but 9 of 20 (45 %) rests it in week 8 with a city
// demanded.
TEST_F(Readiness, ReviewAppliesTheRulesByWeekAndDemand)
{
    const struct {
        const char* what;
        int16_t side, week, demanded, experience, morale, effectiveness, ready, repair, before, after;
    } cases[] = {
        {"fit", SideCode::British, 3, 0, 80, 80, 64, 20, 0, 2, StatusCode::Alert},
        {"green", SideCode::British, 3, 0, 70, 90, 63, 20, 0, 0, StatusCode::Training},
        {"green and tired", SideCode::British, 3, 0, 70, 65, 63, 20, 0, 0, StatusCode::Rest},
        {"ineffective", SideCode::British, 3, 0, 80, 80, 54, 20, 0, 0, StatusCode::Rest},
        {"no aircraft", SideCode::British, 3, 0, 80, 80, 64, 0, 0, 0, StatusCode::Rest},
        {"no aircraft in recovery", SideCode::British, 3, 0, 80, 80, 64, 0, 0, 4, StatusCode::Recovery},
        {"unfit in recovery", SideCode::British, 3, 0, 60, 50, 30, 20, 0, 4, StatusCode::Recovery},
        {"41 % in week 3", SideCode::British, 3, 0, 80, 80, 64, 14, 10, 0, StatusCode::Rest},
        {"40 % in week 3", SideCode::British, 3, 0, 80, 80, 64, 12, 8, 0, StatusCode::Alert},
        {"25 % in week 6", SideCode::British, 6, 0, 80, 80, 64, 18, 6, 0, StatusCode::Rest},
        {"25 % in week 8", SideCode::British, 8, 0, 80, 80, 64, 18, 6, 0, StatusCode::Alert},
        {"79 % in week 8", SideCode::British, 8, 0, 80, 80, 64, 5, 19, 0, StatusCode::Alert},
        {"83 % in week 8", SideCode::British, 8, 0, 80, 80, 64, 4, 20, 0, StatusCode::Rest},
        {"demand overrides recovery", SideCode::British, 3, 5, 60, 50, 30, 1, 0, 4, StatusCode::Alert},
        {"demand needs ready aircraft", SideCode::British, 3, 5, 80, 80, 64, 0, 6, 0, StatusCode::Rest},
        {"gruppe 25 % in week 6", SideCode::German, 6, 0, 80, 80, 64, 18, 6, 0, StatusCode::Alert},
        {"gruppe 45 % with a city demanded", SideCode::German, 8, 5, 80, 80, 64, 11, 9, 0, StatusCode::Rest},
    };
    // A new Game for each row keeps units and statuses from earlier rows out of the result.
    for (const auto& c : cases) {
        g = std::make_unique<Game>();
        g->ComputerSide = c.side == SideCode::British ? ComputerSideCode::British : ComputerSideCode::German;
        g->Week = c.week;
        g->DemandedTarget = c.demanded;
        const int u = c.side == SideCode::British ? 40 : 7;
        Unit& x = InPlay(u, c.side, c.ready, c.repair);
        x.Experience = c.experience;
        x.Morale = c.morale;
        x.Effectiveness = c.effectiveness;
        // The status before the review matters: rows that begin in Recovery show whether it is
        // kept or overridden by demand.
        x.Status = c.before;
        AI_Review_Readiness(*g);
        EXPECT_EQ(g->Units[u].Status, c.after) << c.what;
    }
}

// A British squadron with no aircraft, which a British review would rest, stays on Alert when the
// computer plays the Germans.
TEST_F(Readiness, ReviewLeavesTheOtherSideAlone)
{
    g->ComputerSide = ComputerSideCode::German;
    InPlay(40, SideCode::British, 0, 0).Status = StatusCode::Alert;
    AI_Review_Readiness(*g);
    EXPECT_EQ(g->Units[40].Status, StatusCode::Alert);
}

// Only squadrons on Alert without a mission are stood down: experience 80 rests and 79 trains.
// Unit 33 has a mission and unit 34 is in Recovery, so both keep their status.
TEST_F(Readiness, SquadronsOnAlertWithoutARaidRestOrTrainByExperience)
{
    g->ComputerSide = ComputerSideCode::British;
    InPlay(31, SideCode::British, 20, 0).Experience = 80;
    InPlay(32, SideCode::British, 20, 0).Experience = 79;
    InPlay(33, SideCode::British, 20, 0).Mission = 35;
    InPlay(34, SideCode::British, 20, 0).Status = StatusCode::Recovery;
    AI_Rest_Unassigned(*g);
    EXPECT_EQ(g->Units[31].Status, StatusCode::Rest);
    EXPECT_EQ(g->Units[32].Status, StatusCode::Training);
    EXPECT_EQ(g->Units[33].Status, StatusCode::Alert);
    EXPECT_EQ(g->Units[34].Status, StatusCode::Recovery);

    // Unit 31 is put back on Alert; with the Germans as computer side the stand-down leaves it
    // there.
    g->ComputerSide = ComputerSideCode::German;
    g->Units[31].Status = StatusCode::Alert;
    AI_Rest_Unassigned(*g);
    EXPECT_EQ(g->Units[31].Status, StatusCode::Alert);
}

}  // namespace
}  // namespace kav
