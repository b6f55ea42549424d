// Stepping the selected raid through the raid slots (see raid_selection.h).
#include "rules/night/raid_selection.h"

#include "ports/game.h"
#include "rules/night/raid_route.h"
#include "rules/night/raid_timing.h"

namespace kav {

namespace {

// The stepping gives up after this many slots (every mission slot and one more), even though
// only fifteen are raid slots: the ring is walked round three times at most.
constexpr int kStepTries = LastRaidSlot + 1;

// Moves the selection one raid slot in `direction`, wrapping round within 31..45, until it
// reaches a raid the player may see; after 46 tries it gives up where it stands.
void StepRaid(Game& g, int direction)
{
    g.PreviousMission = g.SelectedMission;
    int slot = g.SelectedMission;
    for (int tries = 0; tries < kStepTries; ++tries) {
        slot += direction;
        if (!IsRaidSlot(slot)) slot = direction > 0 ? FirstRaidSlot : LastRaidSlot;
        g.SelectedMission = static_cast<int16_t>(slot);
        const Mission& m = g.Missions[slot];
        if (m.Side <= SideCode::None) continue;
        if (g.PlayerSide == SideCode::British) {
            g.services.notifications->RaidChosen(g, slot);
            Show_Raid_Times(g, slot);
            g.services.notifications->RaidRouteChanged(g, slot);
            return;
        }
        if (m.Detected > 0) {
            g.services.notifications->RaidChosen(g, slot);
            return;
        }
    }
}

}  // namespace

void Next_Raid(Game& g) { StepRaid(g, +1); }

void Previous_Raid(Game& g) { StepRaid(g, -1); }

}  // namespace kav
