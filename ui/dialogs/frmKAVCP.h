// The research window: a modal 346 x 258 window at (420, 300) with the player's side panel, its
// Less and More buttons and the points placed, Complete, Exit and Cancel. Its rules are the
// core's (windows/dialogs/research_window.h); the window holds a widget for every control of the
// frmKAVCP catalogue and hands the mouse events to the rules.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <utility>

#include "ports/controls/controls.h"
#include "ports/services/main_window_service.h"
#include "ui/dialogs/window_look.h"
#include "windows/dialogs/research_window.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAVCP : public GameWindow, public MainWindowService {

public:
    // Builds the window and runs its opening.
    explicit frmKAVCP(Game& g, QWidget* parent = nullptr);
    ~frmKAVCP() override;

    ResearchWindow& Rules() { return *rules_; }
    // The control of that name and index (kNoIndex outside an array); nullptr when none.
    QWidget* Control(std::string_view name, int index = kNoIndex) const;
    QWidget* Control(ControlId control) const { return Control(control.name, control.index); }

    // --- MainWindowService, for the window's own controls ---
    void Load_Cursor(int) override {}
    void Show_Cities(int) override {}
    void Draw_SUnits() override {}
    void imgMMenu_Click(int) override {}
    void imgExit_Click(int) override {}
    void lblAlert_Click(int) override {}
    void Draw_RangeRing(int) override {}
    void SetCaption(std::string_view control, int index, const std::string& text) override;
    void SetPicture(std::string_view control, int index, int pictureNumber) override;
    void LoadPicture(std::string_view, int, const std::string&) override {}
    void Move(std::string_view control, int index, int left, int top) override;
    void SetSize(std::string_view control, int index, int width, int height) override;
    void SetVisible(std::string_view control, int index, bool visible) override;
    void SetEnabled(std::string_view control, int index, bool enabled) override;
    void BringToFront(std::string_view control, int index) override;
    void SendToBack(std::string_view, int) override {}
    void SetToolTip(std::string_view control, int index, const std::string& text) override;
    void SetBackColour(std::string_view control, int index, uint32_t colour) override;
    void SetBorderColour(std::string_view control, int index, uint32_t colour) override;
    void SetForeColour(std::string_view control, int index, uint32_t colour) override;
    void SetAlignment(std::string_view, int, TextAlignment) override {}
    void Draw(std::string_view, int, const Figure&) override {}
    void ClearDrawing(std::string_view, int) override {}
    void SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2) override;
    void ListClear(std::string_view, int) override {}
    void ListAddItem(std::string_view, int, const std::string&) override {}
    void ListSelect(std::string_view, int, int) override {}
    void ListSetItem(std::string_view, int, int, const std::string&) override {}
    // The research rules set colours and never read them back.
    uint32_t BackColour(std::string_view, int) override { return 0; }
    uint32_t ForeColour(std::string_view, int) override { return 0; }
    void SetTimerEnabled(std::string_view, bool) override {}
    void SetTimerInterval(std::string_view, int) override {}
    int Width(std::string_view control, int index) override;
    int Height(std::string_view control, int index) override;

private:
    template <class W>
    W* Add(QWidget* parent, const char* name, int index, QRect geometry);
    void BuildPanel(QWidget* panel, bool british);

    Game& g_;
    std::map<std::pair<QString, int>, QWidget*> controls_;
    std::unique_ptr<ResearchWindow> rules_;
};

// Shows the research window modally over `parent`, counted as open for the receive gate.
void ShowResearchWindow(Game& g, QWidget* parent);

}  // namespace kav::ui
