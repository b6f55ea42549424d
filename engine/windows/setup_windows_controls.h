// The control catalogues of the three windows that start a game: the title window frmKAVTitle,
// the game-setup window frmPlayerSide and the scenario settings frmGLevel. Each lists the
// controls the window holds, by the name the window gives them, with the index range of a
// control array; the Qt windows create a widget for every entry and the Qt tests find them by
// object name. (The title window's video player has no widget of its own and is not listed.)
#pragma once

#include <type_traits>

#include "engine/windows/controls.h"
#include "engine/windows/frmKAV_controls.h"

// clang-format off
#define KAV_FRMKAVTITLE_CONTROLS(X)                                                          \
    X(Image,      imgTitle,    -1, -1)                                                       \
    X(Label,      lblVersion,  -1, -1)                                                       \
    X(PictureBox, picVideo,    -1, -1)                                                       \
    X(Timer,      tmrSplash,   -1, -1)

#define KAV_FRMPLAYERSIDE_CONTROLS(X)                                                        \
    /* The three panels: game type, side, new or saved campaign. */                          \
    X(PictureBox, picGtype,    -1, -1)                                                       \
    X(PictureBox, picSide,     -1, -1)                                                       \
    X(PictureBox, picNgame,    -1, -1)                                                       \
    X(Image,      imgPOption,   1, 6)                                                        \
    X(Label,      lblSide,     -1, -1)                                                       \
    X(Image,      imgside,      1, 2)                                                        \
    X(Label,      lblNgame,    -1, -1)                                                       \
    X(Image,      imgSymbol,   -1, -1)                                                       \
    X(Image,      imgNGame,     0, 1)                                                        \
    /* Options, help and About (15, 17, 21), and the end of the program. */                  \
    X(Image,      imgMMenu,    15, 21)                                                       \
    X(Image,      imgExit,     -1, -1)

#define KAV_FRMGLEVEL_CONTROLS(X)                                                            \
    X(Label,      lblTopic,    -1, -1)                                                       \
    X(Label,      Label2,       0, 5)                                                        \
    X(List,       cboHandicap,  0, 5)                                                        \
    X(Image,      imgButton,    0, 0)
// clang-format on

#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},

namespace kav {

namespace frmKAVTitle {
KAV_FRMKAVTITLE_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAVTITLE_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmKAVTitle", kControls}; }
}  // namespace frmKAVTitle

namespace frmPlayerSide {
KAV_FRMPLAYERSIDE_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMPLAYERSIDE_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmPlayerSide", kControls}; }
}  // namespace frmPlayerSide

namespace frmGLevel {
KAV_FRMGLEVEL_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMGLEVEL_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmGLevel", kControls}; }
}  // namespace frmGLevel

}  // namespace kav

#undef KAV_DECLARE_CONTROL
#undef KAV_CATALOGUE_ENTRY
