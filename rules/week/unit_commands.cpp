// The unit commands' shared record steps (see unit_commands.h).
#include "rules/week/unit_commands.h"

#include <algorithm>
#include <limits>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "rules/night/raid_planning.h"

namespace kav {

namespace {

// Moves aircraft into or out of a family's pool, the count staying a 16-bit value.
void AddToPool(Game& g, int family, int amount)
{
    int16_t* pool = g.ReplacementPool(family);
    if (!pool) return;
    *pool = static_cast<int16_t>(std::clamp<int>(*pool + amount, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max()));
}

}  // namespace

int Return2_Pool(Game& g, int unit, int slot, int family)
{
    if (!g.Units.IsValid(unit) || unit < 1 || slot < 1 || slot > 4) return 0;
    const Unit& u = g.Units[unit];
    int n = 0;
    if (u.Side == SideCode::British) {
        n = static_cast<int>(RoundHalfEven(u.Repair1 / 2.0 + u.Ready1));
    } else if (u.Side == SideCode::German) {
        n = static_cast<int>(RoundHalfEven((u.Ready(slot) + u.Repair(slot)) / 2.0));
        if (u.Ready(slot) > 0 && n == 0) n = 1;
    } else {
        return 0;
    }
    if (!g.ReplacementPool(family)) return 0;
    AddToPool(g, family, n);
    return n;
}

int ChangeReplacementPool(Game& g, int family, int delta)
{
    int16_t* pool = g.ReplacementPool(family);
    if (!pool) return 0;
    const int64_t value = int64_t{*pool} + delta;
    *pool = value <= 0 ? int16_t{0} : Saturate16(value);
    return *pool;
}

void ReleaseFromRaid(Game& g, int unit)
{
    if (!g.Units.IsValid(unit) || unit < 1) return;
    Unit& u = g.Units[unit];
    const int raid = u.Mission;
    if (raid <= 0) return;
    u.Mission = 0;
    if (raid > LastRaidSlot) return;  // a slot no raid can have: nothing to leave
    Mission& m = g.Missions[raid];
    m.Aircraft = Store16(m.Aircraft - u.Ready1);
    m.Squadrons = Store16(m.Squadrons - 1);
    if (m.Squadrons <= 0) {
        Clear_Mission(g, raid);
        // Shown only to the British player: the German computer repeats the change quietly.
        Adjust_Side_CommandPoints(g, SideCode::British, -RaidCommandPoints);
    }
}

}  // namespace kav
