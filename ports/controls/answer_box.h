// Shows the message and question box the way the rules and the window procedures do: the dialog
// variables are set first, the box is shown modally and the player's answer is kept.
#pragma once

#include <string>

namespace kav {

struct Game;

// Sets DialogTitle, DialogText, DialogButtons and DialogStyle, shows the box and returns the
// answer, also left in DialogAnswer. The box takes the style as it opens and sets DialogStyle
// back to 0. Closing a "Yes/No" box with its close mark answers "No" (and an "OK/Cancel" box
// "Cancel"), so an earlier "Yes" never stands for this question; an "OK" box closed that way
// leaves DialogAnswer as it was.
// `topMode` places the box from the main window's top as Dialog_Top does (0 centred).
std::string ShowAnswerBox(Game& g, const std::string& title, const std::string& text, const std::string& buttons,
                          int style, int topMode = 0);

// The same for a caller with no style of its own: the box takes the DialogStyle in force, which
// is 0 after a question box and the notice's style after a notice box.
std::string ShowAnswerBox(Game& g, const std::string& title, const std::string& text, const std::string& buttons);

}  // namespace kav
