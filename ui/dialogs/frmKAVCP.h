// The research window: a modal 346 x 258 window at (420, 300) with the player's side panel, its
// Less and More buttons and the points placed, Complete, Exit and Cancel. Its rules are the
// core's (windows/dialogs/research_window.h); the window holds a widget for every control of the
// frmKAVCP catalogue, which the rules set through the common setters, and hands the mouse
// events to the rules.
#pragma once

#include <memory>

#include "ports/controls/controls.h"
#include "ports/services/main_window_service.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/window_look.h"
#include "windows/dialogs/research_window.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAVCP : public GameWindow, public NamedControls {
public:
    // Builds the window and runs its opening.
    explicit frmKAVCP(Game& g, QWidget* parent = nullptr);
    ~frmKAVCP() override;

    ResearchWindow& Rules() { return *rules_; }

private:
    template <class W>
    W* Add(QWidget* parent, const char* name, int index, QRect geometry);
    void BuildPanel(QWidget* panel, bool british);

    Game& g_;
    std::unique_ptr<ResearchWindow> rules_;
};

// Shows the research window modally over `parent`, counted as open for the receive gate.
void ShowResearchWindow(Game& g, QWidget* parent);

}  // namespace kav::ui
