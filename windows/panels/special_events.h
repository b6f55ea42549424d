// The week's special-events card: the information window turned into a small card with the
// player's command points and, when the event concerns his side, its text. Building the card also
// carries out the events that act on this computer: a German Gruppe's daylight losses and the
// British research gain.
#pragma once

namespace kav {

struct Game;

// Builds the card for the week's event (`CurrentEvent`) and carries out its effect on the side
// this computer plays. Called by the information window when it opens on the special events.
void CommandP(Game& g);

}  // namespace kav
