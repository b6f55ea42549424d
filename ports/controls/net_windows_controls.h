// The control catalogues of the network play's small windows: the chat window frmKAVCommo and
// the status window frmKAVLobby. Each lists the controls the window holds, by the name the window
// gives them; the Qt windows create a widget for every entry and the Qt tests find them by
// object name.
#pragma once

#include <type_traits>

#include "ports/controls/frmKAV_controls.h"

// clang-format off
#define KAV_FRMKAVCOMMO_CONTROLS(X)                                                          \
    X(Label,      Label9,      -1, -1)   /* the title, the handle that drags the window */   \
    X(Image,      imgButton,    0, 1)    /* 0 close, 1 send (beyond the right edge) */       \
    X(Label,      txtOMsg,     -1, -1)   /* the input */                                     \
    X(List,       lstIMsg,     -1, -1)   /* the incoming lines, newest first */              \
    X(Timer,      Timer1,      -1, -1)   /* the blink */

#define KAV_FRMKAVLOBBY_CONTROLS(X)                                                          \
    X(List,       lstPlayers,  -1, -1)                                                       \
    X(List,       List1,       -1, -1)   /* the status lines */                              \
    X(Label,      txtMsg,      -1, -1)
// clang-format on

#define KAV_DECLARE_CONTROL(kind, name, first, last) \
    inline constexpr ControlOf<ControlKind::kind, first, last> name{#name};
#define KAV_CATALOGUE_ENTRY(kind, name, first, last) CatalogueEntry{#name, ControlKind::kind, first, last},

namespace kav {

namespace frmKAVCommo {
KAV_FRMKAVCOMMO_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAVCOMMO_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmKAVCommo", kControls}; }
}  // namespace frmKAVCommo

namespace frmKAVLobby {
KAV_FRMKAVLOBBY_CONTROLS(KAV_DECLARE_CONTROL)
inline constexpr CatalogueEntry kControls[] = {KAV_FRMKAVLOBBY_CONTROLS(KAV_CATALOGUE_ENTRY)};
inline kav::Catalogue AllControls() { return {"frmKAVLobby", kControls}; }
}  // namespace frmKAVLobby

}  // namespace kav

#undef KAV_DECLARE_CONTROL
#undef KAV_CATALOGUE_ENTRY
