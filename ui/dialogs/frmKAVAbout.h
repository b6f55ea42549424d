// The About box: the game's name, logo, version and credits, with OK and System.
#pragma once

#include "ui/controls/window_look.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAVAbout : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 390;
    static constexpr int kHeight = 235;

    explicit frmKAVAbout(Game& g, QWidget* parent = nullptr);

    // Starts the system-information tool, or tells the player it is unavailable. This platform
    // has none, so it always tells.
    void StartSysInfo();

    QLabel* Version() const { return lblVersion_; }
    PictureButton* OkButton() const { return okButton_; }
    PictureButton* SystemButton() const { return systemButton_; }
    PictureButton* CloseMark() const { return closeMark_; }

private:
    Game& g_;
    QLabel* lblVersion_;
    PictureButton* okButton_;
    PictureButton* systemButton_;
    PictureButton* closeMark_;
};

}  // namespace kav::ui
