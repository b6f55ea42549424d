// The German computer's ground work: airfield repairs worst first, the early transfers of
// Gruppen to their planned airfields, and the flak moved between cities. Dice are scripted
// exactly, so a die too many or too few fails the test.
#include "opponent/ground_management.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/opponent/die_faces.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

using testing::D6;
using testing::Face;
using testing::ScriptDice;

class Ground : public ::testing::Test {
protected:
    Ground()
    {
        g->Week = 1;
        g->ComputerSide = ComputerSideCode::German;
    }

    Target& Airfield(int t, int16_t condition = 100)
    {
        Target& x = g->Targets[t];
        x.Kind = KindCode::Airfield;
        x.Condition = condition;
        return x;
    }

    Unit& Gruppe(int u, int16_t base, int16_t planned)
    {
        Unit& x = g->Units[u];
        x.Active = 1;
        x.Side = SideCode::German;
        x.ArrivalTurn = 1;
        x.DepartureTurn = 44;
        x.BaseAirfield = base;
        x.AiAirfield = planned;
        if (base != 0) g->Targets[base].StationedUnit = static_cast<int16_t>(u);
        return x;
    }

    // A city of `initial` acres of which `current` still stand.
    Target& City(int t, int16_t initial, int16_t current, int16_t flak, int16_t flakMax = 0)
    {
        Target& x = g->Targets[t];
        x.Kind = KindCode::City;
        x.InitialSize = initial;
        x.CurrentSize = current;
        x.Flak = flak;
        x.FlakMax = flakMax;
        return x;
    }

    // The five priority cities intact and at full flak, so they neither gain nor roll.
    void FullPriorityCities()
    {
        for (int t : {5, 17, 25, 28, 29}) City(t, 1000, 1000, 10, 10);
    }

    void Run(void (*step)(Game&), std::vector<double> dice)
    {
        const ScriptedSource* script = ScriptDice(*g, std::move(dice));
        step(*g);
        EXPECT_EQ(script->Remaining(), 0u) << "dice scripted but not drawn";
    }

    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(Ground, NoGermanPointsRepairAndMoveNothing)
{
    Airfield(10, 50);
    Airfield(20);
    Airfield(21);
    Gruppe(2, 20, 21);
    Run(AI_Repair_Airfields, {});
    Run(AI_Transfer_Gruppen, {});
    EXPECT_EQ(g->Targets[10].Condition, 50);
    EXPECT_EQ(g->Units[2].BaseAirfield, 20);
    EXPECT_EQ(g->GermanCP, 0);
}

TEST_F(Ground, AirfieldRepairByCondition)
{
    const struct {
        int16_t condition;
        std::vector<double> dice;
        int16_t after, cp;
    } cases[] = {
        {90, {}, 100, 4},           {94, {}, 100, 4},           {50, {}, 65, 4},
        {96, {Face(1, 3)}, 100, 4}, {96, {Face(2, 3)}, 96, 5},  {95, {Face(3, 3)}, 95, 5},
        {99, {Face(1, 3)}, 100, 4}, {100, {}, 100, 5},
    };
    for (const auto& c : cases) {
        g = std::make_unique<Game>();
        g->GermanCP = 5;
        Airfield(10, c.condition);
        Run(AI_Repair_Airfields, c.dice);
        EXPECT_EQ(g->Targets[10].Condition, c.after) << c.condition;
        EXPECT_EQ(g->GermanCP, c.cp) << c.condition;
    }
}

TEST_F(Ground, RepairsGoWorstFirstWhileThePointsLast)
{
    for (int t = 1; t <= 5; ++t) Airfield(t, 50);
    g->GermanCP = 3;
    Run(AI_Repair_Airfields, {});
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(g->Targets[t].Condition, t <= 3 ? 65 : 50) << t;
    EXPECT_EQ(g->GermanCP, 0);

    // The worst airfield comes first, wherever it stands; the list is refilled from position 1.
    Airfield(40, 20);
    g->GermanCP = 1;
    Run(AI_Repair_Airfields, {});
    EXPECT_EQ(g->Targets[40].Condition, 35);
    EXPECT_EQ(g->TargetListMap.At(1), 40);

    // Points below 0 still buy a repair, which leaves them at 0.
    g->GermanCP = -1;
    Run(AI_Repair_Airfields, {});
    EXPECT_EQ(g->Targets[40].Condition, 50);
    EXPECT_EQ(g->GermanCP, 0);
}

TEST_F(Ground, TransfersNeedTwoPointsAndAFreeAirfield)
{
    for (int t : {10, 11, 20, 21}) Airfield(t);
    Gruppe(2, 10, 20);
    Gruppe(3, 11, 21);
    g->GermanCP = 2;
    Run(AI_Transfer_Gruppen, {Face(1, 4)});
    EXPECT_EQ(g->Units[2].BaseAirfield, 20);
    EXPECT_EQ(g->Targets[20].StationedUnit, 2);
    EXPECT_EQ(g->Targets[10].StationedUnit, 0);
    EXPECT_EQ(g->Units[3].BaseAirfield, 11);
    EXPECT_EQ(g->GermanCP, 1);

    Run(AI_Transfer_Gruppen, {});  // 1 point: nothing moves, no die
    EXPECT_EQ(g->Units[3].BaseAirfield, 11);

    // An occupied planned airfield: the die is rolled, nothing moves, nothing is paid.
    g->GermanCP = 5;
    g->Units[3].AiAirfield = 20;
    Run(AI_Transfer_Gruppen, {Face(4, 4)});
    EXPECT_EQ(g->Units[3].BaseAirfield, 11);
    EXPECT_EQ(g->GermanCP, 5);

    // After week 3 the Gruppen stay where they are.
    g->Units[3].AiAirfield = 21;
    g->Week = 4;
    Run(AI_Transfer_Gruppen, {});
    EXPECT_EQ(g->Units[3].BaseAirfield, 11);
}

TEST_F(Ground, Units1And11DrawTheirPlannedAirfieldAtEveryAttempt)
{
    const struct {
        int unit, face;
        int16_t planned;
    } cases[] = {
        {1, 1, 44}, {1, 2, 46}, {1, 3, 82}, {1, 4, 46}, {11, 1, 81}, {11, 2, 81}, {11, 3, 57}, {11, 4, 57},
    };
    for (const auto& c : cases) {
        g = std::make_unique<Game>();
        g->Week = 2;
        g->GermanCP = 5;
        Airfield(10);
        for (int t : {44, 46, 82, 81, 57}) Airfield(t).StationedUnit = 30;  // all taken
        Gruppe(c.unit, 10, c.unit == 1 ? 82 : 57);
        Run(AI_Transfer_Gruppen, {Face(c.face, 4)});
        EXPECT_EQ(g->Units[c.unit].AiAirfield, c.planned) << c.unit << " on " << c.face;
        EXPECT_EQ(g->Units[c.unit].BaseAirfield, 10);
        EXPECT_EQ(g->GermanCP, 5);
    }
    // With the drawn airfield free, the move follows the draw.
    g->Targets[57].StationedUnit = 0;
    Run(AI_Transfer_Gruppen, {Face(4, 4)});
    EXPECT_EQ(g->Units[11].BaseAirfield, 57);
    EXPECT_EQ(g->Targets[57].StationedUnit, 11);
}

TEST_F(Ground, TransferWithoutABaseOrToANonAirfield)
{
    Airfield(20);
    Airfield(30);
    g->Targets[31].Kind = KindCode::City;
    g->GermanCP = 5;
    Gruppe(2, 0, 20);   // no base: takes its planned airfield, releases nothing
    Gruppe(3, 30, 31);  // planned "airfield" is a city
    Gruppe(4, 30, 150); // beyond the targets
    g->Targets[30].StationedUnit = 3;
    Run(AI_Transfer_Gruppen, {Face(1, 4), Face(1, 4), Face(1, 4)});
    EXPECT_EQ(g->Units[2].BaseAirfield, 20);
    EXPECT_EQ(g->Targets[20].StationedUnit, 2);
    EXPECT_EQ(g->Units[3].BaseAirfield, 30);
    EXPECT_EQ(g->Units[4].BaseAirfield, 30);
    EXPECT_EQ(g->Targets[31].StationedUnit, 0);
    EXPECT_EQ(g->Targets[30].StationedUnit, 3);
    EXPECT_EQ(g->GermanCP, 4);
}

TEST_F(Ground, RuinedCitiesGiveUpFlakWhileTheWeeksTransitAllows)
{
    const struct {
        int16_t flak, flakMax, transit, after, transitAfter;
    } cases[] = {
        {1, 0, 0, 1, 0},  {7, 12, 0, 6, 1}, {6, 12, 0, 6, 0}, {5, 10, 0, 5, 0},
        {5, 8, 0, 4, 1},  {7, 12, 5, 7, 5},
    };
    for (const auto& c : cases) {
        g = std::make_unique<Game>();
        FullPriorityCities();
        City(50, 1000, 50, c.flak, c.flakMax);  // 95 % destroyed
        g->FlakTransitLimit = 5;
        g->FlakInTransit = c.transit;
        g->FlakReserve = 0;
        Run(AI_Assign_Flak, {});
        EXPECT_EQ(g->Targets[50].Flak, c.after) << c.flak << "/" << c.flakMax;
        EXPECT_EQ(g->Targets[50].FlakMax, c.flakMax);
        EXPECT_EQ(g->FlakInTransit, c.transitAfter) << c.flak << "/" << c.flakMax;
    }
}

TEST_F(Ground, EmptyReserveAddsNoFlakButRuinedCitiesStillGive)
{
    City(5, 1000, 1000, 0);  // a priority city that would qualify
    City(17, 1000, 1000, 0);
    City(60, 5000, 5000, 0);  // a large city that would qualify for the second pass
    City(50, 1000, 50, 7, 12);
    g->FlakTransitLimit = 3;
    g->FlakReserve = 0;
    Run(AI_Assign_Flak, {});
    for (int t : {5, 17, 60}) EXPECT_EQ(g->Targets[t].Flak, 0) << t;
    EXPECT_EQ(g->Targets[50].Flak, 6);
    EXPECT_EQ(g->FlakInTransit, 1);
}

TEST_F(Ground, PriorityCitiesGainByTheirLimitsAndDice)
{
    const struct {
        int target;
        int16_t flak, current;
        std::vector<double> dice;
        int16_t after;
    } cases[] = {
        {5, 9, 1000, {D6(3)}, 10},
        {5, 9, 1000, {D6(4), Face(3, 10)}, 9},  // then the second pass rolls its d10 in vain
        {5, 10, 1000, {}, 10},
        {17, 9, 1000, {D6(3)}, 10},
        {17, 9, 240, {}, 9},  // 76 % destroyed: no die in either pass
        {25, 9, 1000, {D6(2), Face(3, 10)}, 9},
        {25, 9, 1000, {D6(1)}, 10},
        {28, 5, 200, {D6(1)}, 6},  // 80 % destroyed: still below 85
        {28, 6, 200, {}, 6},
        {28, 5, 150, {}, 5},  // 85 %
        {29, 9, 1000, {D6(2)}, 10},
        {29, 9, 1000, {D6(3), Face(3, 10)}, 9},
    };
    for (const auto& c : cases) {
        g = std::make_unique<Game>();
        FullPriorityCities();
        Target& city = City(c.target, 1000, c.current, c.flak, c.flak);
        g->FlakReserve = 1;
        Run(AI_Assign_Flak, c.dice);
        EXPECT_EQ(city.Flak, c.after) << "target " << c.target << " flak " << c.flak;
        EXPECT_EQ(city.FlakMax, c.after) << "target " << c.target << " flak " << c.flak;
        EXPECT_EQ(g->FlakReserve, 1 - (c.after - c.flak));
    }
}

TEST_F(Ground, SecondPassRollsBySizeBandLargestFirst)
{
    const struct {
        int16_t acres;
        int sides;
    } bands[] = {
        {100, 10}, {1000, 10}, {1001, 8}, {2000, 8}, {2001, 6}, {4000, 6}, {4001, 4}, {20000, 4},
    };
    for (const auto& b : bands) {
        g = std::make_unique<Game>();
        FullPriorityCities();
        City(60, b.acres, b.acres, 0);
        g->FlakReserve = 3;
        Run(AI_Assign_Flak, {Face(2, b.sides)});
        EXPECT_EQ(g->dice.DieRoll, 2) << b.acres;
        EXPECT_EQ(g->Targets[60].Flak, 1) << b.acres;
        EXPECT_EQ(g->FlakReserve, 2);
    }

    // Cities outside the bands never gain and draw no die; the list runs largest first.
    g = std::make_unique<Game>();
    FullPriorityCities();
    City(60, 50, 50, 0);
    City(61, 30000, 30000, 0);
    City(62, 3000, 3000, 0);
    City(63, 5000, 5000, 0);
    g->FlakReserve = 1;
    // 61 draws nothing, 63 misses its d4, 62 gains on its d6 and empties the pool.
    Run(AI_Assign_Flak, {Face(3, 4), Face(1, 6)});
    EXPECT_EQ(g->Targets[61].Flak, 0);
    EXPECT_EQ(g->Targets[63].Flak, 0);
    EXPECT_EQ(g->Targets[62].Flak, 1);
    EXPECT_EQ(g->Targets[60].Flak, 0);
    EXPECT_EQ(g->FlakReserve, 0);
    EXPECT_EQ(g->TargetListMap.At(1), 61);
    EXPECT_EQ(g->TargetListMap.At(2), 63);
    EXPECT_EQ(g->TargetListMap.At(9), 60);

    // A 50-acre city with a die of 1 left over from an earlier roll still gains nothing.
    g = std::make_unique<Game>();
    FullPriorityCities();
    City(60, 50, 50, 0);
    g->FlakReserve = 1;
    g->dice.DieRoll = 1;
    Run(AI_Assign_Flak, {});
    EXPECT_EQ(g->Targets[60].Flak, 0);
    EXPECT_EQ(g->FlakReserve, 1);
}

}  // namespace
}  // namespace kav
