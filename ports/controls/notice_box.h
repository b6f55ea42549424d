// Shows the notice box the way the weekly turn does: the dialog variables are set first and the
// box is centred on the main window at the size the caller gives.
#pragma once

#include <string>
#include <vector>

namespace kav {

struct Game;

// Sets DialogTitle, DialogText and DialogStyle and shows the notice, `width` x `height` twips,
// centred. A modal notice returns when the player has closed it. `listLines` fill the notice's
// list (style 0 only shows it).
void ShowNoticeBox(Game& g, const std::string& title, const std::string& text, int style, int width, int height,
                   bool modal, std::vector<std::string> listLines = {});

}  // namespace kav
