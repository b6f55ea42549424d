// The unit editor frmUBuilder's rules, apart from its widgets: it edits Units(SelectedUnit) of
// the side played in place, steps through the side's units, creates and deletes units. Opening
// it puts the game in phase 200 (the unit stepping walks the side's units the editor's way),
// closing it back in the phase it was opened in. The window's controls are set through the
// catalogue of devtools/rules/frmUBuilder_controls.h on the service the window hands in; the
// window hands every text typed into a box to Typed, and a save reads the boxes from there.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "devtools/rules/frmUBuilder_controls.h"

namespace kav {

struct Game;

inline constexpr int kUnitEditorWidth = 322;
inline constexpr int kUnitEditorHeight = 486;

// The lists by side: the aircraft types of the four Staffel lists and the primary families.
extern const std::array<std::string_view, 10> kBritishTypeChoices;
extern const std::array<std::string_view, 42> kGermanTypeChoices;
extern const std::array<std::string_view, 8> kBritishFamilyChoices;
extern const std::array<std::string_view, 9> kGermanFamilyChoices;

class UnitEditor {
public:
    using TextBox = Control<ControlKind::TextBox>;

    UnitEditor(Game& g, MainWindowService& window) : g_(g), window_(window) {}

    // Opening: phase 200, the side's lists, and the side's first unit from slot 1 up shown.
    void Form_Load();
    // Closing: the phase it was opened in and no pending map click; nothing is saved.
    void Form_Unload();

    // The window's procedures.
    void Change_Sides();
    void Update_Data();
    void Update_Unit(int unit);
    void Clear_Form();

    // A text typed into a box (also a box emptied by a click on it).
    void Typed(TextBox box, const std::string& text);
    // A click in a box empties it for typing; the readiness box is not for typing.
    void Box_Click(TextBox box);
    // What a box holds now.
    std::string Text(TextBox box) const;

    void cmdLastU_Click();
    void cmdNextU_Click();
    void cmdOK_GotFocus();
    void cmNewUnit_Click();
    void cmdKill_Click();
    // The &Side menu: 1 "&British", 2 "&German"; the main window takes the side whole.
    void mnuSide_Click(int side);
    void cboACType_Click(int n, int position);
    void cboPType_Click(int position);
    void cboAce_Click(int k, int position);

private:
    void Show(TextBox box, const std::string& text);
    void Store(TextBox box, int16_t& field) const;
    void ShowUnitNumber(int unit);
    // The unit the editor edits: SelectedUnit, held to 1..200.
    int Current();

    Game& g_;
    WindowControls window_;
    std::map<std::pair<std::string_view, int>, std::string> texts_;
};

}  // namespace kav
