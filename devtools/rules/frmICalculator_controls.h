// The control catalogue of the interception calculator frmICalculator (see
// ports/controls/frmKAV_controls.h for how a catalogue is written and used). The window creates
// a widget for every entry, named as here; its Qt test finds them by these names. The boxes
// txt1 and the two buttons are listed as captioned controls.
#pragma once

#include <type_traits>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"

// clang-format off
#define KAV_FRMICALCULATOR_CONTROLS(X)                                                       \
    /* "Attacking Plane" and "Defending Plane", and their lists cboPlane(0) and (1). */      \
    X(Label,    lblPlane,       0, 1)                                                        \
    X(ComboBox, cboPlane,       0, 8)                                                        \
    /* The eleven numbered rows and their boxes. */                                          \
    X(Label,    lblModifier,    1, 11)                                                       \
    X(Label,    txt1,           0, 10)                                                       \
    /* The results: their captions, the interception and the kill/damage label. */          \
    X(Label,    lblResultName,  0, 1)                                                        \
    X(Label,    lblInterception, -1, -1)                                                     \
    X(Label,    lblKillDamage,  -1, -1)                                                      \
    X(Label,    cmdPrint,       -1, -1)                                                      \
    X(Label,    cmdCalculate,   -1, -1)
// clang-format on

namespace kav::frmICalculator {

#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
KAV_FRMICALCULATOR_CONTROLS(KAV_DECLARE_CONTROL)
#undef KAV_DECLARE_CONTROL

#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},
inline constexpr CatalogueEntry kControls[] = {KAV_FRMICALCULATOR_CONTROLS(KAV_CATALOGUE_ENTRY)};
#undef KAV_CATALOGUE_ENTRY

inline kav::Catalogue AllControls() { return {"frmICalculator", kControls}; }

}  // namespace kav::frmICalculator
