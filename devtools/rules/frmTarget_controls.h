// The control catalogue of the target editor frmTarget (see ports/controls/frmKAV_controls.h for
// how a catalogue is written and used). `Caption` is the window's own title.
#pragma once

#include <type_traits>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"

// clang-format off
#define KAV_FRMTARGET_CONTROLS(X)                                                            \
    X(Label,      Caption,      -1, -1)                                                      \
    X(TextBox,    txtTName,     -1, -1)                                                      \
    X(ComboBox,   cboTtype,     -1, -1)                                                      \
    X(TextBox,    txtFlakS,     -1, -1)                                                      \
    X(TextBox,    txtFuel,      -1, -1)                                                      \
    X(PictureBox, fraAirfield,  -1, -1)                                                      \
    X(TextBox,    txtDamage,    -1, -1)                                                      \
    X(PictureBox, fraRadar,     -1, -1)                                                      \
    X(TextBox,    txtRadar,     -1, -1)                                                      \
    X(TextBox,    txtRange,     -1, -1)                                                      \
    X(PictureBox, fraIndustry,  -1, -1)                                                      \
    X(Label,      Label3,       -1, -1)                                                      \
    X(ComboBox,   cboIndustry,   1, 8)                                                       \
    X(TextBox,    txtIvalue,     1, 8)                                                       \
    X(TextBox,    txtCvalue,     1, 8)                                                       \
    X(TextBox,    txtAcres,     -1, -1)                                                      \
    X(TextBox,    txtAcresC,    -1, -1)                                                      \
    X(Button,     cmdLastT,     -1, -1)                                                      \
    X(Button,     cmdKillT,     -1, -1)                                                      \
    X(Button,     cmdClose,     -1, -1)                                                      \
    X(Button,     cmdNextT,     -1, -1)
// clang-format on

namespace kav::frmTarget {

// Each X entry becomes a constexpr ControlOf with the entry's kind and index bounds, named and
// holding its own name through #name. The single controls carry -1, -1, while cboIndustry,
// txtIvalue and txtCvalue carry 1 and 8.
#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
// Both the constants and kControls come from the one KAV_FRMTARGET_CONTROLS list, so adding or
// renaming a control there changes both together. Their order is the order of the list.
KAV_FRMTARGET_CONTROLS(KAV_DECLARE_CONTROL)
#undef KAV_DECLARE_CONTROL

#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},
inline constexpr CatalogueEntry kControls[] = {KAV_FRMTARGET_CONTROLS(KAV_CATALOGUE_ENTRY)};
#undef KAV_CATALOGUE_ENTRY

// Pairs the window's name with every catalogue entry, in list order, so a lookup by name finds the
// same string that names the constant.
inline kav::Catalogue AllControls() { return {"frmTarget", kControls}; }

}  // namespace kav::frmTarget
