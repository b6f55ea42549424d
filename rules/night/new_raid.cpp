// A new raid of the British planner (see new_raid.h).
#include "rules/night/new_raid.h"

#include <string>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/night/raid_planning.h"
#include "rules/protocol/local_changes.h"

namespace kav {
namespace {

constexpr int kLetters = 26;
constexpr int kLetterDraws = 10;

// The first slot no raid occupies; 0 when all fifteen do.
int FreeRaidSlot(const Game& g)
{
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot)
        if (g.Missions[slot].Activity == ActivityCode::None && g.Missions[slot].MissionType == TypeCode::None)
            return slot;
    return 0;
}

bool LetterTaken(const Game& g, int slot, const std::string& letter)
{
    for (int other = FirstRaidSlot; other <= LastRaidSlot; ++other)
        if (other != slot && Trim(g.Missions[other].Name) == letter) return true;
    return false;
}

// The raid's letter: one no other raid holds, or the last drawn after ten tries.
std::string DrawLetter(Game& g, int slot)
{
    std::string letter;
    for (int draw = 1; draw <= kLetterDraws; ++draw) {
        const int d = g.dice.Roll(kLetters);
        letter = std::string(1, static_cast<char>('A' + d - 1));
        if (!LetterTaken(g, slot, letter)) break;
    }
    return letter;
}

}  // namespace

int Make_New_Raid(Game& g)
{
    const int slot = FreeRaidSlot(g);
    if (slot == 0) return 0;
    g.PreviousMission = g.SelectedMission;
    g.SelectedMission = static_cast<int16_t>(slot);
    Set_Raid_Kind(g, slot, TypeCode::None, DrawLetter(g, slot));
    Spend_Command_Points(g, SideCode::British, RaidCommandPoints);
    return slot;
}

}  // namespace kav
