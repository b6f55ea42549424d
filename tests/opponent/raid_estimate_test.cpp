// The German side's judgement of a raid: its size class from one d6, and whether it is a spoof.
#include "opponent/raid_estimate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "tests/opponent/die_faces.h"

namespace kav {
namespace {

// Every case uses this mission slot, and squadrons meant for the raid set their Mission to it.
constexpr int Raid = 31;

using testing::D6;

// Across these cases the classes run 1..100, 101..200, 201..400 and 401..3000 aircraft, and any
// count outside 1..3000 gets no class. A d6 of 4 to 6 swaps classes 1 and 2, so 100 aircraft give
// class 2 and 101 give class 1, while classes 3 and 4 stay put.
TEST(EstimateRaidSize, ClassesTheAircraftCountAndSwapsTheTwoSmallestOnFourToSix)
{
    const struct {
        int16_t aircraft;
        int face;
        // Empty where the count has no class.
        std::optional<int> size;
    } cases[] = {
        {1, 1, 1},      {100, 3, 1},    {100, 4, 2},    {100, 6, 2},  {101, 1, 2},
        {101, 4, 1},    {200, 3, 2},    {200, 6, 1},    {201, 1, 3},  {400, 6, 3},
        {401, 1, 4},    {3000, 6, 4},   {3001, 1, std::nullopt},     {0, 1, std::nullopt},
        {-5, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        auto g = std::make_unique<Game>();
        g->Missions[Raid].Aircraft = c.aircraft;
        g->dice.Script({D6(c.face)});
        EXPECT_EQ(Estimate_Raid_Size(*g, Raid), c.size) << c.aircraft << " aircraft, d6 " << c.face;
        // The d6 is rolled even when no class comes out, as the 0 and -5 cases show.
        EXPECT_EQ(g->dice.DieRoll, c.face);
    }
}

// One British squadron: its slot-1 aircraft type, ready and repair counts, and the mission slot it
// is assigned to.
struct Squadron {
    int16_t type, ready, repair, raid;
};

struct FakeRaidCase {
    const char* what;
    int16_t aircraft;
    int face;
    std::vector<Squadron> squadrons;
    bool spoof;
};

// Class 1 is always judged a spoof, class 4 never, and a count with no class is a spoof. Bombers
// are types 1 to 4, counting ready plus repair. Class 2 is genuine from 100 bombers, so 99 is a
// spoof. Class 3 is genuine from half the aircraft: 150 of 300 passes, while 149, or 120 of 250,
// does not.
TEST(IsFakeRaid, JudgesBySizeClassThenByTheBomberSquadronsAssigned)
{
    const FakeRaidCase cases[] = {
        {"class 1 whatever it carries", 100, 1, {{4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}}, true},
        {"class 4 whatever it carries", 500, 1, {}, false},
        {"300 with 150 bombers", 300, 1, {{4, 24, 6, Raid}, {3, 24, 6, Raid}, {2, 24, 6, Raid}, {1, 24, 6, Raid}, {4, 24, 6, Raid}}, false},
        {"300 with 149 bombers", 300, 1, {{4, 24, 6, Raid}, {3, 24, 6, Raid}, {2, 24, 6, Raid}, {1, 24, 6, Raid}, {4, 24, 5, Raid}}, true},
        {"250 with 120 bombers: 48 %", 250, 1, {{4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}}, true},
        {"250 with 125 bombers: 50 %", 250, 1, {{4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 5, Raid}}, false},
        {"bombers holding 99", 150, 1, {{4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 3, Raid}}, true},
        {"class 2 on a d6 of 4 with 100 bombers", 100, 4, {{4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 4, Raid}}, false},
        {"only Mosquito, night-fighter and Fortress squadrons", 300, 1, {{5, 24, 0, Raid}, {7, 24, 0, Raid}, {9, 24, 0, Raid}, {6, 24, 0, Raid}, {8, 24, 0, Raid}}, true},
        {"the same estimated in class 4", 401, 1, {{5, 24, 0, Raid}, {7, 24, 0, Raid}}, false},
        {"bombers of another raid do not count", 300, 1, {{4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, 32}, {4, 24, 0, 32}, {4, 24, 0, 32}}, true},
        {"no aircraft, 130 in bomber squadrons", 0, 1, {{4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 24, 0, Raid}, {4, 10, 0, Raid}}, true},
        {"no aircraft, nothing assigned", 0, 1, {}, true},
    };
    for (const auto& c : cases) {
        auto g = std::make_unique<Game>();
        g->Missions[Raid].Aircraft = c.aircraft;
        int u = 31;
        // Squadrons fill consecutive units from 31, each made active and British so it can be
        // counted.
        for (const Squadron& s : c.squadrons) {
            Unit& x = g->Units[u++];
            x.Side = SideCode::British;
            x.Active = 1;
            x.SlotType1 = s.type;
            x.Ready1 = s.ready;
            x.Repair1 = s.repair;
            x.Mission = s.raid;
        }
        g->dice.Script({D6(c.face)});
        EXPECT_EQ(Is_Fake_Raid(*g, Raid), c.spoof) << c.what;
        EXPECT_EQ(g->dice.DieRoll, c.face) << c.what << ": one estimate, one die";
    }
}

}  // namespace
}  // namespace kav
