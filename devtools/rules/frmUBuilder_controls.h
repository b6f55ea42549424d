// The control catalogue of the unit editor frmUBuilder (see ports/controls/frmKAV_controls.h for
// how a catalogue is written and used). `Caption` is the window's own title and `Icon` its icon.
#pragma once

#include <type_traits>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"

// clang-format off
#define KAV_FRMUBUILDER_CONTROLS(X)                                                          \
    X(Label,    Caption,        -1, -1)                                                      \
    X(Image,    Icon,           -1, -1)                                                      \
    X(TextBox,  txtUName,       -1, -1)                                                      \
    X(Button,   cmdLastU,       -1, -1)                                                      \
    X(Button,   cmdNextU,       -1, -1)                                                      \
    X(TextBox,  txtMorale,      -1, -1)                                                      \
    X(TextBox,  txtExperience,  -1, -1)                                                      \
    X(TextBox,  txtReadiness,   -1, -1)                                                      \
    X(TextBox,  txtArrivalT,    -1, -1)                                                      \
    X(TextBox,  txtDepartTurn,  -1, -1)                                                      \
    X(TextBox,  txtNAces,       -1, -1)                                                      \
    X(ComboBox, cboACType,       1, 4)                                                       \
    X(TextBox,  txtNumAC,        1, 4)                                                       \
    X(TextBox,  txtNumACd,       0, 5)                                                       \
    X(ComboBox, cboPType,       -1, -1)                                                      \
    X(ComboBox, cboAce,          1, 4)                                                       \
    X(Button,   cmNewUnit,      -1, -1)                                                      \
    X(Button,   cmdOK,          -1, -1)                                                      \
    X(Button,   cmdKill,        -1, -1)
// clang-format on

namespace kav::frmUBuilder {

// Each listed control becomes a constexpr ControlOf typed by its kind and its first and last
// index, with #name as its stored name. cboACType, txtNumAC and cboAce run 1 to 4, txtNumACd runs
// 0 to 5, and the rest carry -1, -1.
#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
// Expanding the single KAV_FRMUBUILDER_CONTROLS list keeps the constants and the kControls entries
// in step, since one line in that list yields both.
KAV_FRMUBUILDER_CONTROLS(KAV_DECLARE_CONTROL)
#undef KAV_DECLARE_CONTROL

#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},
inline constexpr CatalogueEntry kControls[] = {KAV_FRMUBUILDER_CONTROLS(KAV_CATALOGUE_ENTRY)};
#undef KAV_CATALOGUE_ENTRY

// The window name "frmUBuilder" together with kControls, listed in the macro's order.
inline kav::Catalogue AllControls() { return {"frmUBuilder", kControls}; }

}  // namespace kav::frmUBuilder
