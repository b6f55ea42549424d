// The raid-size estimate and the spoof test (see raid_estimate.h).
#include "opponent/raid_estimate.h"

#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"

namespace kav {
namespace {

constexpr int FirstNonBomberType = 5;  // British types 1..4 are the heavy and medium bombers
constexpr int FewestMainForceBombers = 100;

}  // namespace

std::optional<int> Estimate_Raid_Size(Game& g, int raid)
{
    const int roll = g.dice.Roll(6);
    const int aircraft = g.Missions[raid].Aircraft;
    const bool swapped = roll >= 4;
    if (aircraft < 1 || aircraft > 3000) return std::nullopt;
    if (aircraft <= 100) return swapped ? 2 : 1;
    if (aircraft <= 200) return swapped ? 1 : 2;
    if (aircraft <= 400) return 3;
    return 4;
}

bool Is_Fake_Raid(Game& g, int raid)
{
    const std::optional<int> size = Estimate_Raid_Size(g, raid);
    if (size == 1) return true;
    if (size == 4) return false;
    int bombers = 0;
    for (int n = decltype(g.Units)::Low; n <= decltype(g.Units)::High; ++n) {
        const Unit& u = g.Units[n];
        if (u.Mission == raid && u.SlotType1 < FirstNonBomberType) bombers += u.Ready1 + u.Repair1;
    }
    if (bombers < FewestMainForceBombers) return true;
    // A raid that counts no aircraft in the air has no share to judge and is no main force to
    // fear, whatever its squadrons hold: a spoof.
    const int aircraft = g.Missions[raid].Aircraft;
    if (aircraft < 1) return true;
    return static_cast<double>(bombers) / aircraft * 100 < 50;
}

}  // namespace kav
