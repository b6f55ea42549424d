// The changes made while planning, each by its message's steps (see local_changes.h).
#include "engine/net/local_changes.h"

#include "engine/net/dispatcher.h"
#include "engine/net/message_codec.h"

namespace kav {

void Spend_Command_Points(Game& g, int side, int amount)
{
    if (amount == 0) return;
    Carry_Local_Change(g, NetMessage(MessageCode::CommandPointsSpent).Number(side).Number(amount), kLiveMessage);
}

// --- Airfields, transfers, flak, unit orders and readiness, research ---

// --- Raids, their squadrons and routes, replacements and re-equipment ---


}  // namespace kav
