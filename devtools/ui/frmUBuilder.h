// The unit editor: a 322 x 486 window with the menu "&Side", in front of every other window,
// centred on the screen when it first opens, shown without blocking the main window. Its rules
// are devtools/rules/unit_editor.h; the window holds a widget for every control of the
// frmUBuilder catalogue and hands the typing, choices and clicks to the rules.
#pragma once

#include <memory>

#include "devtools/rules/unit_editor.h"
#include "devtools/ui/editor_window.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class frmUBuilder : public EditorWindow {
public:
    explicit frmUBuilder(Game& g, QWidget* parent = nullptr);
    ~frmUBuilder() override;

    // The window's load: phase 200, the side's lists and its first unit.
    void Form_Load();
    UnitEditor& Rules() { return *rules_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build();
    void Connect();
    UnitEditor::TextBox BoxOf(QObject* box) const;

    Game& g_;
    std::unique_ptr<UnitEditor> rules_;
};

}  // namespace kav::ui
