// The rules on a single unit: limits, effectiveness, range, availability, Wilde Sau and the
// losses of a daylight commitment.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"

using namespace kav;

namespace {

using Slots = std::array<int16_t, 4>;

// Helpers that write and read a unit's four ready and four repair slots as arrays.
struct UnitRulesTest : testing::Test {
    std::unique_ptr<Game> g = std::make_unique<Game>();
    Unit& U(int n) { return g->Units[n]; }

    void SetSlots(Unit& u, Slots ready, Slots repair)
    {
        for (int n = 1; n <= 4; ++n) {
            u.Ready(n) = ready[n - 1];
            u.Repair(n) = repair[n - 1];
        }
    }
    static Slots Ready(const Unit& u) { return {u.Ready1, u.Ready2, u.Ready3, u.Ready4}; }
    static Slots Repair(const Unit& u) { return {u.Repair1, u.Repair2, u.Repair3, u.Repair4}; }
};

}  // namespace

// British is side 1 and German is side 2. In the first case, ready 20 plus repair 10 exceeds 24,
// so repair drops to 4. In the German case, slot 3 holds 13 ready and 2 in repair, which becomes
// 12 and 0, and the total is 9+12+12+4+3+0+0+8 = 48.
TEST_F(UnitRulesTest, StrengthIsCappedPerSideWithRepairGivingWayFirst)
{
    struct Case {
        int16_t side;
        Slots ready, repair;
        Slots expectReady, expectRepair;
        int16_t total;
    };
    const Case cases[] = {
        // British squadrons: slot 1 at most 24; other slots are not capped.
        {1, {20, 0, 0, 0}, {10, 0, 0, 0}, {20, 0, 0, 0}, {4, 0, 0, 0}, 24},
        {1, {30, 0, 0, 0}, {0, 0, 0, 0}, {24, 0, 0, 0}, {0, 0, 0, 0}, 24},
        {1, {24, 20, 0, 0}, {0, 5, 0, 0}, {24, 20, 0, 0}, {0, 5, 0, 0}, 49},
        // German Gruppen: each slot at most 12, by itself.
        {2, {9, 12, 13, 4}, {7, 0, 2, 8}, {9, 12, 12, 4}, {3, 0, 0, 8}, 48},
        {2, {5, 5, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 5}, 40},
        // Neither side: no cap at all.
        {0, {40, 0, 0, 0}, {10, 0, 0, 0}, {40, 0, 0, 0}, {10, 0, 0, 0}, 50},
        // The cap comes before negatives are raised, so a negative ready count leaves repair high.
        {1, {-5, 0, 0, 0}, {40, 0, 0, 0}, {0, 0, 0, 0}, {29, 0, 0, 0}, 29},
        {2, {-1, 0, 0, 0}, {-2, -3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " ready " << c.ready[0] << " repair " << c.repair[0]);
        Unit& u = U(5);
        u = Unit{};
        u.Side = c.side;
        SetSlots(u, c.ready, c.repair);
        // A stale total, which shows that TotalAircraft is recomputed from the slots.
        u.TotalAircraft = 999;
        Check_Unit_Limits(*g, 5);
        EXPECT_EQ(Ready(u), c.expectReady);
        EXPECT_EQ(Repair(u), c.expectRepair);
        EXPECT_EQ(u.TotalAircraft, c.total);
    }
}

// Only ready and repair count towards the total. Damaged1 (3) is excluded and kept, Damaged2 (−2)
// is raised to 0, and the other values are clamped to 0 to 100.
TEST_F(UnitRulesTest, ValuesAreClampedAndDamagedAircraftAreNotCounted)
{
    Unit& u = U(40);
    u.Side = 1;
    u.Ready1 = 10;
    u.Damaged1 = 3;
    u.Damaged2 = -2;
    u.Morale = 130;
    u.Experience = -4;
    u.Effectiveness = 101;
    u.Aces = -1;
    Check_Unit_Limits(*g, 40);
    EXPECT_EQ(u.Morale, 100);
    EXPECT_EQ(u.Experience, 0);
    EXPECT_EQ(u.Effectiveness, 100) << "only clamped, not recomputed";
    EXPECT_EQ(u.Aces, 0);
    EXPECT_EQ(u.Damaged1, 3);
    EXPECT_EQ(u.Damaged2, 0);
    EXPECT_EQ(u.TotalAircraft, 10);
}

TEST_F(UnitRulesTest, IncreaseEffectivenessReturnsRepairedAircraftAndRaisesMoraleAndExperience)
{
    struct Case {
        int16_t side;
        int16_t morale, experience;
        int16_t expectMorale, expectExperience, expectEffectiveness;
        Slots expectReady, expectRepair;
    };
    // Side 1 returns repair from slot 1 only. Side 2 returns it from every slot: 2+2, 3+3 and 4+4.
    // Morale goes from 60 to 75 and experience from 50 to 60, giving effectiveness 75 × 60 / 100 =
    // 45. Side 0 gets only the morale clamp and effectiveness 100 × 50 / 100.
    const Case cases[] = {
        {1, 95, 95, 100, 100, 100, {24, 2, 3, 4}, {0, 2, 3, 4}},  // slot 1 only, then capped at 24
        {2, 60, 50, 75, 60, 45, {12, 4, 6, 8}, {0, 0, 0, 0}},    // every slot; 25 in slot 1 are cut to 12
        {0, 120, 50, 100, 50, 50, {20, 2, 3, 4}, {5, 2, 3, 4}},   // neither side: caps and effectiveness only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Unit& u = U(7);
        u = Unit{};
        u.Side = c.side;
        SetSlots(u, {20, 2, 3, 4}, {5, 2, 3, 4});
        u.Damaged1 = 6;
        u.Morale = c.morale;
        u.Experience = c.experience;
        Increase_Effectiveness(*g, 7);
        EXPECT_EQ(u.Morale, c.expectMorale);
        EXPECT_EQ(u.Experience, c.expectExperience);
        EXPECT_EQ(u.Effectiveness, c.expectEffectiveness);
        EXPECT_EQ(Ready(u), c.expectReady);
        EXPECT_EQ(Repair(u), c.expectRepair);
        EXPECT_EQ(u.Damaged1, 6);
    }
}

// Effectiveness is morale × experience / 100, rounded down: 4950 gives 49 and 9801 gives 98. For
// −150 the result is −2, so a negative product rounds towards minus infinity and not towards zero.
TEST_F(UnitRulesTest, EffectivenessIsTheTruncatedProduct)
{
    struct Case {
        int16_t morale, experience, effectiveness;
    };
    for (Case c : {Case{75, 66, 49}, Case{100, 100, 100}, Case{0, 100, 0}, Case{99, 99, 98}, Case{10, 9, 0},
                   Case{-50, 3, -2}}) {
        U(1).Morale = c.morale;
        U(1).Experience = c.experience;
        EXPECT_EQ(Unit_Effectiveness(*g, 1), c.effectiveness) << c.morale << " x " << c.experience;
    }
}

// Empty or non-positive ranges in slots 2 to 4 are skipped. Slot 1's value always takes part in
// the minimum, so an empty slot 1 gives 0 and a negative range of −5 there wins.
TEST_F(UnitRulesTest, RangeIsTheShortestPositiveRangeWithSlotOneAlwaysCounting)
{
    g->AircraftTypes.Writable()[11].RANGE = 30;
    g->AircraftTypes.Writable()[12].RANGE = 24;
    g->AircraftTypes.Writable()[13].RANGE = 28;
    g->AircraftTypes.Writable()[14].RANGE = 20;
    g->AircraftTypes.Writable()[15].RANGE = -5;
    struct Case {
        Slots types;
        int16_t range;
    };
    for (Case c : {Case{{11, 0, 12, 13}, 24}, Case{{0, 14, 0, 0}, 0}, Case{{11, 0, 0, 0}, 30},
                   Case{{12, 11, 13, 14}, 20}, Case{{11, 15, 0, 0}, 30}, Case{{15, 11, 0, 0}, -5}}) {
        Unit& u = U(3);
        for (int n = 1; n <= 4; ++n) u.SlotType(n) = c.types[n - 1];
        EXPECT_EQ(Unit_Range(*g, 3), c.range) << c.types[0] << " " << c.types[1] << " " << c.types[2] << " " << c.types[3];
    }
}

TEST_F(UnitRulesTest, AvailabilityCountsArrivalAndDepartureWeeks)
{
    struct Case {
        int16_t active, unitSide;
        int side;
        int16_t week;
        bool available;
    };
    // Asking for side 3 accepts a unit of either side. Both the arrival week and the departure
    // week count, and only Active 1 counts as active.
    const Case cases[] = {
        {1, 2, 3, 5, true},  {1, 1, 3, 5, true},   // either side, arrival week
        {1, 2, 3, 9, true},  {1, 2, 3, 10, false}, // departure week, and the week after
        {1, 2, 3, 4, false},                        // before arrival
        {1, 2, 2, 7, true},  {1, 2, 1, 7, false},  // the unit's own side only
        {0, 2, 2, 7, false}, {-1, 2, 3, 7, false}, // not active
    };
    for (const Case& c : cases) {
        Unit& u = U(20);
        u.Active = c.active;
        u.Side = c.unitSide;
        u.ArrivalTurn = 5;
        u.DepartureTurn = 9;
        g->Week = c.week;
        EXPECT_EQ(Unit_Is_Available(*g, 20, c.side), c.available)
            << "active " << c.active << " side " << c.unitSide << " asked " << c.side << " week " << c.week;
    }
}

TEST_F(UnitRulesTest, OnlyTheUnitsInPlayGetTheirEffectivenessAfresh)
{
    g->Week = 6;
    struct Case {
        const char* what;
        int unit;
        int16_t active, arrival;
        int16_t effectiveness;
    } cases[] = {
        {"in play", 2, 1, 5, 48},
        {"the last of the range", 4, 1, 6, 48},
        {"withdrawn", 3, 0, 5, 7},
        {"not yet arrived", 5, 1, 7, 7},
        {"outside the range", 1, 1, 5, 7},
    };
    for (const Case& c : cases) {
        Unit& u = U(c.unit);
        u.Side = 2;
        u.Active = c.active;
        u.ArrivalTurn = c.arrival;
        u.DepartureTurn = 44;
        u.Morale = 80;
        u.Experience = 60;
        u.Effectiveness = 7;
    }
    Refresh_Effectiveness(*g, 2, 5);
    for (const Case& c : cases) EXPECT_EQ(U(c.unit).Effectiveness, c.effectiveness) << c.what;
    // Bounds that select no unit must not throw.
    EXPECT_NO_THROW(Refresh_Effectiveness(*g, -1, 0));
}

TEST_F(UnitRulesTest, OnlyTheFirstTwoSlotsMakeAWildeSauGruppe)
{
    g->AircraftTypes.Writable()[40].TYPE = 1;  // single-engine fighter
    g->AircraftTypes.Writable()[41].TYPE = 2;  // twin-engine night fighter
    struct Case {
        Slots types;
        bool wildeSau;
    };
    // Type 40 counts when it is in slot 1 or slot 2; the same type in slot 3 or slot 4 is ignored.
    for (Case c : {Case{{40, 0, 0, 0}, true}, Case{{41, 40, 0, 0}, true}, Case{{41, 41, 40, 0}, false},
                   Case{{41, 0, 0, 40}, false}, Case{{0, 0, 40, 40}, false}, Case{{41, 41, 41, 41}, false}}) {
        Unit& u = U(2);
        for (int n = 1; n <= 4; ++n) u.SlotType(n) = c.types[n - 1];
        EXPECT_EQ(Has_Wilde_Sau_Aircraft(*g, 2), c.wildeSau) << c.types[0] << " " << c.types[1] << " " << c.types[2] << " " << c.types[3];
    }
}

TEST_F(UnitRulesTest, DaylightCommitmentUsesSinglePrecisionFactors)
{
    struct Case {
        int keep;
        Slots ready, repair;
        int16_t morale, experience;
        Slots expectReady, expectRepair;
        int16_t expectMorale, expectExperience, total;
    };
    // The repair factor is twice the lost share: 0.6 for 70, 0.4 for 80 and 1.0 for 50. Morale and
    // experience are scaled by the kept share: 85 × 0.7 gives 59, and 55 × 0.8 gives 44.
    const Case cases[] = {
        // 5 x 0.699999988 = 3.49999994 keeps 3; 3 x 0.6 = 1.8 sends 2 to repair.
        {70, {5, 0, 0, 0}, {0, 0, 0, 0}, 85, 50, {1, 0, 0, 0}, {2, 0, 0, 0}, 59, 35, 3},
        // 12 x 0.800000012 keeps 10; 10 x 0.39999998 sends 4 to repair.
        {80, {12, 0, 0, 0}, {2, 0, 0, 0}, 100, 40, {6, 0, 0, 0}, {6, 0, 0, 0}, 80, 32, 12},
        // Every slot; the repair cap of 12 per slot applies at the end.
        {80, {10, 3, 0, 12}, {0, 1, 4, 5}, 55, 45, {5, 1, 0, 6}, {3, 2, 4, 6}, 44, 36, 27},
        // An exact half goes to the even neighbour: 5 x 0.5 keeps 2, then 2 x 1.0 all go to repair.
        {50, {5, 0, 0, 0}, {0, 0, 0, 0}, 3, 1, {0, 0, 0, 0}, {2, 0, 0, 0}, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keep << "% of " << c.ready[0]);
        Unit& u = U(9);
        u = Unit{};
        u.Side = 2;
        u.Status = 0;
        SetSlots(u, c.ready, c.repair);
        u.Damaged1 = 2;
        u.Morale = c.morale;
        u.Experience = c.experience;
        Daylight_Commitment_Losses(*g, 9, c.keep);
        // The commitment sets Status to 4 and leaves Damaged1 as it was.
        EXPECT_EQ(u.Status, 4);
        EXPECT_EQ(Ready(u), c.expectReady);
        EXPECT_EQ(Repair(u), c.expectRepair);
        EXPECT_EQ(u.Morale, c.expectMorale);
        EXPECT_EQ(u.Experience, c.expectExperience);
        EXPECT_EQ(u.TotalAircraft, c.total);
        EXPECT_EQ(u.Damaged1, 2);
    }
}
