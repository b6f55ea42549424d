// The one way the front end shows a window modally: the core counts it as open for as long as
// it is shown, so no peer message is carried out under it.
#pragma once

class QDialog;

namespace kav {
struct Game;
}

namespace kav::ui {

// Shows `window` modally and returns its result when it has closed.
int ShowModal(Game& g, QDialog& window);

}  // namespace kav::ui
