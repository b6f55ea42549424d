// The new-aircraft notice: the aircraft types of the player's side that enter service this
// week, under a title strip in the side's colour.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/window_look.h"

class QListWidget;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmNAircraft : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 292;
    static constexpr int kHeight = 103;

    // Loads the notice for `playerSide` (1 British, 2 German) with the names in their order,
    // and plays the side's sound.
    frmNAircraft(Game& g, int playerSide, const std::vector<std::string>& names, QWidget* parent = nullptr);

    QLabel* Title() const { return lblTopic_; }
    QListWidget* List() const { return List1_; }
    PictureButton* CloseMark() const { return picExit_; }

private:
    Game& g_;
    QLabel* lblTopic_;
    QListWidget* List1_;
    PictureButton* picExit_;
};

}  // namespace kav::ui
