// Controls of the main window that only its Qt side lays out and the game never sets, so the
// window's catalogue does not list them. Tests name them here, typed like the catalogue's, so a
// test looks them up the same way as every other control.
#pragma once

#include "ports/controls/controls.h"

namespace kav::test::frmKAVLayoutOnly {

// The small box at the top right that holds the window buttons.
inline constexpr Control<ControlKind::PictureBox> picMenu3{"picMenu3"};
inline constexpr Control<ControlKind::Image> imgMainMenu{"imgMainMenu"};
inline constexpr Control<ControlKind::Image> imgMaxW{"imgMaxW"};

}  // namespace kav::test::frmKAVLayoutOnly
