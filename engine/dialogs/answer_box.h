// Shows the message and question box the way every part of the engine does: the dialog
// variables are set first, the box is shown modally and the player's answer is kept.
#pragma once

#include <string>

namespace kav {

struct Game;

// Sets DialogTitle, DialogText, DialogButtons and DialogStyle, shows the box and returns the
// answer, also left in DialogAnswer.
std::string ShowAnswerBox(Game& g, const std::string& title, const std::string& text, const std::string& buttons,
                          int style);

}  // namespace kav
