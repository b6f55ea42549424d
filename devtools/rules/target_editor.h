// The target editor frmTarget's rules, apart from its widgets: it shows one target and writes
// every change straight into it (a name when its box loses the focus), keeps the main window's
// icons, labels and radar circles in step, deletes the target and steps to the previous or next
// target in use. The editor holds the index of the target it loaded, checked to 1..100, and
// edits and steps from that, whatever other code does with TargetIndex meanwhile. Its controls
// are set through the catalogue of devtools/rules/frmTarget_controls.h.
#pragma once

#include <string>

#include "devtools/rules/frmTarget_controls.h"

namespace kav {

struct Game;

inline constexpr int kTargetEditorWidth = 480;
inline constexpr int kTargetEditorHeight = 319;

class TargetEditor {
public:
    using TextBox = Control<ControlKind::TextBox>;

    TargetEditor(Game& g, MainWindowService& window) : g_(g), window_(window) {}

    // Opening: the type list filled, then the target TargetIndex names loaded.
    void Form_Load();
    // Fills every control from target `index` (1..100), which the editor edits and the "move
    // target" mode moves from now on; an index outside 1..100 loads nothing.
    void Get_Target(int index);
    // The target the editor edits, 0 before one is loaded.
    int Index() const { return index_; }

    // The text of a number box changed (typing, a paste, a double click emptying it).
    void Number_Change(TextBox box, const std::string& text);
    // A double click on a box: the five boxes of flak, condition and radar are emptied, which
    // stores 0; the others do nothing. True when the box is to be emptied.
    bool Number_DblClick(TextBox box);
    void txtTName_LostFocus(const std::string& text);
    void cboTtype_Click(int position);
    void cboIndustry_Click(int k, int position);
    // "Delete": the target is emptied; the window closes.
    void cmdKillT_Click();
    void cmdLastT_Click();
    void cmdNextT_Click();

private:
    int16_t* FieldOf(TextBox box);
    void ShowCityProperties(int kind);
    void ShowKindOnMaps(int t, int kind);

    Game& g_;
    WindowControls window_;
    int index_ = 0;
};

}  // namespace kav
