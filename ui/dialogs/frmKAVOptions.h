// The options window: five boxes for the preferences, each setting its flag at once, OK that
// keeps them in the preferences file, and the close box that leaves without writing. What a
// box does is decided by the core (windows/dialogs/options_window.h).
#pragma once

#include <array>

#include "ui/controls/window_look.h"

class QCheckBox;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAVOptions : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 253;
    static constexpr int kHeight = 184;

    // Loads the window centred on the screen with each box ticked whose flag is on.
    frmKAVOptions(Game& g, QWidget* parent = nullptr);

    // The box chkOptions(index), index 0..5 (1 is not used).
    QCheckBox* Box(int index) const { return boxes_[index]; }
    PictureButton* OkButton() const { return imgButton_; }
    PictureButton* CloseMark() const { return picExit_; }

private:
    Game& g_;
    std::array<QCheckBox*, 6> boxes_{};
    PictureButton* imgButton_;
    PictureButton* picExit_;
};

}  // namespace kav::ui
