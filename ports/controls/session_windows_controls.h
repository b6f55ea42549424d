// The control catalogues of the network session's windows: the host window frmKAVHost and the
// join window frmKAVJoin. Each lists the controls the window holds, by the name the window gives
// them, with the index range of a control array; the Qt windows create a widget for every entry
// and the Qt tests find them by object name. Text boxes are listed as labels: the core sets their
// text, the window reads what the player typed.
#pragma once

#include <type_traits>

#include "ports/controls/frmKAV_controls.h"

// clang-format off
#define KAV_FRMKAVHOST_CONTROLS(X)                                                           \
    X(Label,      Label9,         -1, -1)                                                    \
    X(Label,      Label10,        -1, -1)                                                    \
    X(Image,      imgButton,       0, 3)                                                     \
    X(Shape,      shpWindow,      -1, -1)                                                    \
    X(Line,       linWindow,       0, 3)                                                     \
    /* Step 1: the player's name, the session's start and its players. */                    \
    X(PictureBox, PicHost1,       -1, -1)                                                    \
    X(Label,      Label3,         -1, -1)                                                    \
    X(Label,      lblHostNick,    -1, -1)                                                    \
    X(Label,      txtHostNick,    -1, -1)                                                    \
    X(Label,      Label1,         -1, -1)                                                    \
    X(List,       lstPlayers,     -1, -1)                                                    \
    /* Steps 2 and 3: the campaign and the start of the game. */                             \
    X(PictureBox, PicHost2,       -1, -1)                                                    \
    X(Label,      Label4,         -1, -1)                                                    \
    X(Image,      imgScenario,     1, 2)                                                     \
    X(List,       File1,          -1, -1)                                                    \
    X(Label,      lblAdvice,      -1, -1)                                                    \
    /* Outside the visible area: the session's details and the side step. */                 \
    X(Label,      lblSessionName, -1, -1)                                                    \
    X(Label,      txtSessionName, -1, -1)                                                    \
    X(Label,      lblPassword,    -1, -1)                                                    \
    X(Label,      txtPassword,    -1, -1)                                                    \
    X(Label,      lblMaxPlayers,  -1, -1)                                                    \
    X(Label,      txtMaxPlayers,  -1, -1)                                                    \
    X(Label,      lblIP,          -1, -1)                                                    \
    X(Label,      txtIP,          -1, -1)                                                    \
    X(Label,      lblHostName,    -1, -1)                                                    \
    X(Label,      txtHostName,    -1, -1)                                                    \
    X(ComboBox,   cboPSide,        1, 2)                                                     \
    X(PictureBox, picPickSide,    -1, -1)                                                    \
    X(Label,      Label8,         -1, -1)                                                    \
    X(Label,      Label6,         -1, -1)                                                    \
    X(Label,      Label5,         -1, -1)                                                    \
    X(Label,      lblPlayer,       0, 2)                                                     \
    X(Timer,      Timer1,         -1, -1)

#define KAV_FRMKAVJOIN_CONTROLS(X)                                                           \
    X(Label,      Label7,         -1, -1)                                                    \
    X(Label,      Label10,        -1, -1)                                                    \
    X(Image,      imgButton,       0, 2)                                                     \
    X(Shape,      shpWindow,      -1, -1)                                                    \
    X(Line,       linWindow,       0, 3)                                                     \
    /* Steps 1 and 2: the player's name, the address, Connect. */                            \
    X(PictureBox, picJoin1,       -1, -1)                                                    \
    X(Label,      Label4,         -1, -1)                                                    \
    X(Label,      lblNickName,    -1, -1)                                                    \
    X(Label,      txtNickName,    -1, -1)                                                    \
    X(Label,      Label3,         -1, -1)                                                    \
    X(Label,      lblIP,          -1, -1)                                                    \
    X(Label,      txtIP,          -1, -1)                                                    \
    X(Label,      Label5,         -1, -1)                                                    \
    /* Steps 3 and 4: the sessions found, Join, the players, the wait for the host. */       \
    X(PictureBox, Picture1,       -1, -1)                                                    \
    X(Label,      Label2,         -1, -1)                                                    \
    X(Label,      lblSessions,    -1, -1)                                                    \
    X(List,       lstSessions,    -1, -1)                                                    \
    X(Label,      Label1,         -1, -1)                                                    \
    X(List,       lstPlayers,     -1, -1)                                                    \
    X(Label,      Label8,         -1, -1)                                                    \
    /* Outside the visible area. */                                                          \
    X(Label,      lblRealName,    -1, -1)                                                    \
    X(Label,      txtRealName,    -1, -1)                                                    \
    X(Label,      lblPassword,    -1, -1)                                                    \
    X(Label,      txtPassword,    -1, -1)                                                    \
    X(Timer,      Timer1,         -1, -1)
// clang-format on

#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},

namespace kav {

namespace frmKAVHost {
KAV_FRMKAVHOST_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAVHOST_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmKAVHost", kControls}; }
}  // namespace frmKAVHost

namespace frmKAVJoin {
KAV_FRMKAVJOIN_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAVJOIN_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmKAVJoin", kControls}; }
}  // namespace frmKAVJoin

}  // namespace kav

#undef KAV_DECLARE_CONTROL
#undef KAV_CATALOGUE_ENTRY
