// What the game core needs of the front end, the computer opponent, the network and the media
// layer, as small interfaces. The Qt front end implements them; the tests use recording fakes.
// Every pointer starts at a do-nothing implementation, so the core can always call through.
#pragma once

#include "engine/services/dialog_service.h"
#include "engine/services/main_window_service.h"
#include "engine/services/media_service.h"
#include "engine/services/network_service.h"
#include "engine/services/opponent_service.h"
#include "engine/services/panels_service.h"
#include "engine/services/platform_service.h"
#include "engine/services/situation_display_service.h"

namespace kav {

// One shared do-nothing instance of a service. The interfaces' own bodies do nothing and keep
// no state, so every game in the process can share it.
template <class Service>
Service* DoNothing()
{
    static Service instance;
    return &instance;
}

struct Services {
    OpponentService* opponent = DoNothing<OpponentService>();
    MainWindowService* mainWindow = DoNothing<MainWindowService>();
    SituationDisplayService* display = DoNothing<SituationDisplayService>();
    PanelsService* panels = DoNothing<PanelsService>();
    DialogService* dialogs = DoNothing<DialogService>();
    NetworkService* network = DoNothing<NetworkService>();
    MediaService* media = DoNothing<MediaService>();
    PlatformService* platform = DoNothing<PlatformService>();
};

}  // namespace kav
