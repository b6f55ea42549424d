// The research window's rules, apart from its widgets: placing and taking back command points on
// the side's four research areas (at most two a week over all openings), rolling them on
// Complete, telling the peer every area's level and progress, and keeping either side from
// leading a pair by more than three levels. The window's controls are set through the catalogue
// of ports/controls/frmKAVCP_controls.h on the service the window hands in.
#pragma once

#include <array>
#include <cstdint>

#include "ports/controls/controls.h"

namespace kav {

struct Game;

// The window's layout, in pixels.
inline constexpr int kResearchWindowWidth = 346;
inline constexpr int kResearchWindowHeight = 258;
inline constexpr int kResearchWindowLeft = 420;
inline constexpr int kResearchWindowTop = 300;

class ResearchWindow {
public:
    // `window` is the research window's own controls.
    ResearchWindow(Game& g, MainWindowService& window) : g_(g), window_(window) {}

    // Opening: the balances, the side's colours and points, the buttons and the levels.
    void Form_Load();
    // Enables the Less and More buttons by the points placed this week and the locks.
    void Display_TechButtons();

    // The buttons' mouse events. The returned flag is true when the window is to close.
    void imgButton_MouseDown(int index);
    bool imgButton_MouseUp(int index);  // 0 Complete, 1 Cancel, 2 Exit
    void imgLess_MouseDown(int index);
    void imgLess_MouseUp(int index);
    void imgMore_MouseDown(int index);
    void imgMore_MouseUp(int index);
    void imgExit_MouseDown(int index);
    void imgExit_MouseUp(int index);
    bool imgExit_Click(int index);  // 0 the close box, 8 the help box

    // Completes the round with the points placed (Complete_Research_Round) and shows its outcome.
    void Get_Results();

    int16_t AreaPoints(int row) const { return areaPoints_[static_cast<size_t>(row)]; }
    bool ResearchCompleted() const { return completed_; }

private:
    bool British() const;
    int16_t SideCP();
    bool RowLocked(int row) const;
    void ShowPoints();
    void More(int row);
    void Less(int row);
    void Complete();
    void Cancel();

    Game& g_;
    WindowControls window_;
    std::array<int16_t, 5> areaPoints_{};  // rows 1..4
    bool completed_ = false;
};

}  // namespace kav
