// The computer's stock-taking: where the Gruppen are based, the two force scores and the ordered
// city list that the British target choice walks.
#include "opponent/select_targets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav {
namespace {

class SelectTargets : public ::testing::Test {
protected:
    SelectTargets()
    {
        g->Week = 10;
        g->ComputerSide = SideCode::German;
    }

    Unit& Squadron(int u, int16_t ready, int16_t effectiveness, int16_t type = 4)
    {
        Unit& x = InPlay(u, SideCode::British);
        x.SlotType1 = type;
        x.Ready1 = ready;
        x.Effectiveness = effectiveness;
        return x;
    }

    Unit& Gruppe(int u, std::vector<int16_t> ready, int16_t effectiveness, int16_t base = 0)
    {
        Unit& x = InPlay(u, SideCode::German);
        for (int k = 1; k <= 4; ++k) x.Ready(k) = ready[static_cast<std::size_t>(k - 1)];
        x.Effectiveness = effectiveness;
        x.BaseAirfield = base;
        return x;
    }

    Target& City(int t, int16_t area, int16_t initial, int16_t current)
    {
        Target& x = g->Targets[t];
        x.Kind = KindCode::City;
        x.MapArea = area;
        x.InitialSize = initial;
        x.CurrentSize = current;
        return x;
    }

    std::vector<int> CityList() const
    {
        std::vector<int> list;
        for (int p = 1; p <= g->AiTargetListCount; ++p) list.push_back(g->TargetListMap.At(p));
        return list;
    }

    std::unique_ptr<Game> g = std::make_unique<Game>();

private:
    Unit& InPlay(int u, int16_t side)
    {
        Unit& x = g->Units[u];
        x.Active = 1;
        x.Side = side;
        x.ArrivalTurn = 1;
        x.DepartureTurn = 44;
        return x;
    }
};

TEST_F(SelectTargets, ScoresAreTheServiceableShareTimesTheAverageEffectiveness)
{
    // Two squadrons: (30 / 48) x 84 = 52.5, stored half to even.
    Squadron(31, 18, 90);
    Squadron(32, 12, 78);
    // One Gruppe with 42 of 48 aircraft ready in its four Staffeln: 42 / 48 x 80 = 70.
    Gruppe(1, {12, 12, 10, 8}, 80);
    AI_Select_Targets(*g);
    EXPECT_EQ(g->BForces, 52);
    EXPECT_EQ(g->GForces, 70);
}

TEST_F(SelectTargets, BritishScoresRoundHalvesToEvenAndCountSlotOneOnly)
{
    const struct {
        std::vector<int16_t> ready, effectiveness;
        int16_t score;
    } cases[] = {
        {{24, 12, 0}, {80, 60, 40}, 30},  // 36 / 72 x 180 / 3
        {{12}, {61}, 30},                 // 30.5
        {{12}, {63}, 32},                 // 31.5
        {{0}, {90}, 0},
    };
    for (const auto& c : cases) {
        g = std::make_unique<Game>();
        g->Week = 10;
        for (std::size_t k = 0; k < c.ready.size(); ++k) {
            Unit& s = Squadron(31 + static_cast<int>(k), c.ready[k], c.effectiveness[k]);
            s.Ready2 = 24;  // a squadron's other slots do not count
        }
        AI_Select_Targets(*g);
        EXPECT_EQ(g->BForces, c.score) << c.ready.size() << " squadrons";
    }
}

TEST_F(SelectTargets, NightFighterSquadronsAreCountedAndScoredLikeAnyOther)
{
    Squadron(31, 24, 50, 7);
    Squadron(32, 24, 50, 6);
    Squadron(33, 24, 50, 8);
    Squadron(34, 0, 50, 5);  // the bomber Mosquito is no night fighter
    g->RafNightfighterSquadrons = 9;
    AI_Select_Targets(*g);
    EXPECT_EQ(g->RafNightfighterSquadrons, 3);
    EXPECT_EQ(g->BForces, 38);  // 72 / 96 x 50 = 37.5
}

TEST_F(SelectTargets, ASideWithoutAnAvailableUnitKeepsItsLastScore)
{
    g->BForces = 41;
    g->GForces = 66;
    Squadron(31, 24, 90).Active = 0;
    Squadron(32, 24, 90).ArrivalTurn = 11;
    Squadron(33, 24, 90).DepartureTurn = 9;
    Gruppe(1, {12, 12, 12, 12}, 90).Active = 0;
    AI_Select_Targets(*g);
    EXPECT_EQ(g->BForces, 41);
    EXPECT_EQ(g->GForces, 66);
    EXPECT_EQ(g->RafNightfighterSquadrons, 0);
}

TEST_F(SelectTargets, GruppenArePlacedInTheAreaOfTheirBaseAirfield)
{
    g->Targets[60].Kind = KindCode::Airfield;
    g->Targets[60].X = 1500;
    g->Targets[60].Y = 1200;
    g->Targets[61].Kind = KindCode::Airfield;
    g->Targets[61].X = 1870;  // in no area
    g->Targets[61].Y = 100;
    Gruppe(1, {12, 12, 12, 12}, 100, 60).MapArea = 2;
    Gruppe(2, {12, 12, 12, 12}, 100, 61).MapArea = 3;
    // Without a base airfield (or with a number that names none) a Gruppe keeps its area, and
    // its aircraft still count.
    Gruppe(3, {0, 0, 0, 0}, 100, 0).MapArea = 4;
    Gruppe(4, {0, 0, 0, 0}, 100, 150).MapArea = 5;
    Gruppe(5, {12, 12, 12, 12}, 100, 60).Active = 0;
    g->Units[5].MapArea = 7;

    AI_Select_Targets(*g);

    const int16_t areas[] = {6, 3, 4, 5, 7};
    for (int u = 1; u <= 5; ++u) EXPECT_EQ(g->Units[u].MapArea, areas[u - 1]) << "Gruppe " << u;
    EXPECT_EQ(g->GForces, 50);  // 96 of 4 x 48 aircraft at effectiveness 100
}

TEST_F(SelectTargets, CitiesAreListedHighestAreaFirstThenByTheExchangesOfTheSorts)
{
    // Least destroyed first gives 1, 2, 3 (0, 10 and 20 %). Sorting by area then exchanges 1
    // and 3 and leaves the two cities of area 6 as 2, 1: a stable sort would give 3, 1, 2.
    City(1, 6, 100, 100);
    City(2, 6, 100, 90);
    City(3, 7, 100, 80);
    g->Targets[4].Kind = KindCode::Airfield;
    g->TargetListMap.At(4) = 77;  // beyond the list: left as it was
    AI_Select_Targets(*g);
    EXPECT_EQ(CityList(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(g->AiTargetListCount, 3);
    EXPECT_EQ(g->TargetListMap.At(4), 77);
    EXPECT_EQ(g->TargetIndex, 3);
}

TEST_F(SelectTargets, AnAreaSevenCityComesBeforeAnAreaSixCityWhateverTheirDestruction)
{
    City(10, 6, 500, 500);  // untouched
    City(20, 7, 500, 0);    // destroyed
    City(30, 6, 0, 0);      // no size: counts as untouched
    City(40, 7, 500, 600);  // grown: less than untouched
    AI_Select_Targets(*g);
    const std::vector<int> list = CityList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], 40);
    EXPECT_EQ(list[1], 20);
    EXPECT_EQ(g->Targets[list[2]].MapArea, 6);
    EXPECT_EQ(g->Targets[list[3]].MapArea, 6);
}

TEST_F(SelectTargets, AMapWithoutCitiesGivesAnEmptyList)
{
    g->Targets[1].Kind = KindCode::Airfield;
    g->AiTargetListCount = 12;
    AI_Select_Targets(*g);
    EXPECT_EQ(g->AiTargetListCount, 0);
    EXPECT_EQ(g->TargetIndex, 1);
}

}  // namespace
}  // namespace kav
