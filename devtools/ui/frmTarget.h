// The target editor: a 480 x 319 window with a fixed border, in front of every other window,
// opened centred on the main window. Its rules are devtools/rules/target_editor.h; the window
// holds a widget for every control of the frmTarget catalogue and hands the typing, choices and
// clicks to the rules.
#pragma once

#include <memory>

#include "devtools/rules/target_editor.h"
#include "devtools/ui/editor_window.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class frmTarget : public EditorWindow {
public:
    // Builds the window with its design texts; Form_Load loads the target TargetIndex names.
    explicit frmTarget(Game& g, QWidget* parent = nullptr);
    ~frmTarget() override;

    void Form_Load();
    TargetEditor& Rules() { return *rules_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Connect();

    Game& g_;
    std::unique_ptr<TargetEditor> rules_;
};

}  // namespace kav::ui
