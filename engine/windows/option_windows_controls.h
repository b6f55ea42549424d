// The control catalogues of the options window frmKAVOptions and the new-aircraft notice
// frmNAircraft, by the names the windows give their controls; the Qt windows create a widget for
// each entry and the Qt tests find them by object name.
#pragma once

#include <type_traits>

#include "engine/windows/controls.h"
#include "engine/windows/frmKAV_controls.h"

// clang-format off
#define KAV_FRMKAVOPTIONS_CONTROLS(X)                                                        \
    X(Label,      lblTopic,    -1, -1)                                                       \
    X(Image,      picExit,     -1, -1)                                                       \
    X(Image,      chkOptions,   0, 5)                                                        \
    X(Label,      Label1,       0, 5)                                                        \
    X(Image,      imgButton,   -1, -1)

#define KAV_FRMNAIRCRAFT_CONTROLS(X)                                                         \
    X(Label,      lblTopic,    -1, -1)                                                       \
    X(Image,      picExit,     -1, -1)                                                       \
    X(Label,      lblMsg,      -1, -1)                                                       \
    X(List,       List1,       -1, -1)
// clang-format on

#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},

namespace kav {

namespace frmKAVOptions {
KAV_FRMKAVOPTIONS_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAVOPTIONS_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmKAVOptions", kControls}; }
}  // namespace frmKAVOptions

namespace frmNAircraft {
KAV_FRMNAIRCRAFT_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMNAIRCRAFT_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmNAircraft", kControls}; }
}  // namespace frmNAircraft

}  // namespace kav

#undef KAV_DECLARE_CONTROL
#undef KAV_CATALOGUE_ENTRY
