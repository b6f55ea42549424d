// The control catalogues of the windows that start a game: the title window frmKAVTitle, the
// game-setup window frmPlayerSide and the scenario settings frmGLevel; and of the options window
// frmKAVOptions, the new-aircraft notice frmNAircraft and the file window frmKAVFile. Each lists the
// controls the window holds, by the name the window gives them, with the index range of a
// control array; the Qt windows create a widget for every entry and the Qt tests find them by
// object name. (The title window's video player has no widget of its own and is not listed.)
#pragma once

#include <type_traits>

#include "ports/controls/frmKAV_controls.h"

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

#define KAV_FRMKAVFILE_CONTROLS(X)                                                           \
    X(Label,      lblTopic,    -1, -1)                                                       \
    X(Label,      Label5,      -1, -1)                                                       \
    X(List,       Drive1,      -1, -1)                                                       \
    X(List,       Dir1,        -1, -1)                                                       \
    X(List,       File1,       -1, -1)                                                       \
    X(Label,      Label2,      -1, -1)                                                       \
    X(Label,      txtFileName, -1, -1)                                                       \
    X(Label,      lblFileX,    -1, -1)                                                       \
    X(Label,      Label3,      -1, -1)                                                       \
    X(Label,      txtPassW,    -1, -1)                                                       \
    X(Image,      imgAnswer,    0, 1)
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

namespace frmKAVFile {
KAV_FRMKAVFILE_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAVFILE_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmKAVFile", kControls}; }
}  // namespace frmKAVFile

}  // namespace kav

#undef KAV_DECLARE_CONTROL
#undef KAV_CATALOGUE_ENTRY
