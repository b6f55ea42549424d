// The scenario settings window: the six choices of a campaign's scenario, editable in its first
// week, and OK. What the lists show and what OK and the closing do is decided by the core
// (windows/dialogs/scenario_window.h).
#pragma once

#include <array>

#include "ui/controls/window_look.h"

class QComboBox;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmGLevel : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 390;
    static constexpr int kHeight = 252;

    // Loads the window: the lists filled and set as the core's load says, centred on the screen.
    frmGLevel(Game& g, QWidget* parent = nullptr);

    QComboBox* List(int i) const { return cboHandicap_[i]; }
    QLabel* Caption(int i) const { return Label2_[i]; }
    PictureButton* OkButton() const { return imgButton_; }
    QLabel* Title() const { return lblTopic_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Closes the window; its closing steps run once.
    void CloseWindow();

    Game& g_;
    bool unloaded_ = false;
    QLabel* lblTopic_;
    std::array<QLabel*, 6> Label2_{};
    std::array<QComboBox*, 6> cboHandicap_{};
    PictureButton* imgButton_;
};

}  // namespace kav::ui
