// The week's special-events card: the information window turned into a small card with the
// player's command points and, when the event concerns his side, its text. Opening the card is
// the step at which the week's event acts on the campaign (rules/campaign/special_event_effects.h).
#pragma once

namespace kav {

struct Game;

// Carries out the week's event (`CurrentEvent`) with Carry_Out_Special_Event and builds its card.
// Called by the information window when it opens on the special events.
void CommandP(Game& g);

}  // namespace kav
