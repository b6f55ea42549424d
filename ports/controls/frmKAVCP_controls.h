// The control catalogue of the research window frmKAVCP (see frmKAV_controls.h for how a
// catalogue is written and used). The German panel holds the buttons 0..3 and the labels 1..3,
// 11..14 and 21..24; the British panel the buttons 4..7 and the labels 31..33, 41..44, 51..54.
#pragma once

#include <type_traits>

#include "ports/controls/frmKAV_controls.h"

// clang-format off
#define KAV_FRMKAVCP_CONTROLS(X)                                                             \
    X(Label, lblHeader,       -1, -1)                                                        \
    X(Image, imgExit,          0, 8)                                                         \
    X(Label, Label2,          -1, -1)                                                        \
    X(Label, lblResults,      -1, -1)                                                        \
    X(Shape, Shape1,          -1, -1)                                                        \
    X(PictureBox, picLuftwaffe, -1, -1)                                                      \
    X(PictureBox, picRAF,     -1, -1)                                                        \
    X(Image, imgButton,        0, 2)                                                         \
    X(Image, imgLess,          0, 7)                                                         \
    X(Image, imgMore,          0, 7)                                                         \
    X(Label, lblValue,         1, 54)                                                        \
    X(Shape, shpWindow,       -1, -1)                                                        \
    X(Line,  linWindow,        0, 3)
// clang-format on

namespace kav::frmKAVCP {

#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
KAV_FRMKAVCP_CONTROLS(KAV_DECLARE_CONTROL)
#undef KAV_DECLARE_CONTROL

#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAVCP_CONTROLS(KAV_CATALOGUE_ENTRY)};
#undef KAV_CATALOGUE_ENTRY

inline kav::Catalogue AllControls() { return {"frmKAVCP", kControls}; }

}  // namespace kav::frmKAVCP
