// Which of the game's windows stands in front. The game's windows open over one another (the
// set-up over the black screen, a box over the set-up or the main window, a question over a box),
// and the desktop must know which window each one belongs to: otherwise, when one closes, the
// desktop hands the keyboard to whatever it likes, and on a full screen that is the black window
// behind the game, which it then shows in front of everything.
//
// So every window that opens over another belongs to the window in front when it opens; while
// that window is hidden or deleted, to the window that one opened over, and so on, or to the black
// screen, or to nobody: never to a window that has closed. When the active window closes, the window it
// leaves in front is raised and made active again. The black screen takes no keyboard (the
// display mode sees to it), and a click on it gives the game's window in front back.
#pragma once

class QApplication;
class QWidget;

namespace kav::ui {

// Follows the application's windows from now on (SetUpApplication does this).
void FollowWindowStacking(QApplication& app);

// The full-screen black window behind the game while there is one (nullptr: none). It owns the
// windows that open with no game window shown, and never counts as a window in front.
void SetBackdrop(QWidget* backdrop);

// Raises the game's window in front and makes it the active window: of the windows shown now,
// the one that was shown or made active last (popups and tooltips never count).
void BringFrontWindowBack();

}  // namespace kav::ui
