// What the game core needs of the front end, the computer opponent, the network and the media
// layer, as small pure interfaces. The Qt front end implements them; the headless runners have
// their own (tools/headless/), the tests recording fakes (tests/fakes/). Every pointer starts at
// a do-nothing implementation (ports/services/do_nothing_services.h), so the core can always
// call through.
//
// Adding a procedure to a service: declare it pure (`= 0`) in the interface, give it an empty
// body in the do-nothing class, record it in the fake. A window that forgets it then fails to
// compile instead of silently doing nothing. Services that act on the game (opponent, panels,
// display) take `Game&` as their first parameter and keep no pointer to a game.
#pragma once

#include "ports/services/developer_tools_service.h"
#include "ports/services/dialog_service.h"
#include "ports/services/main_window_service.h"
#include "ports/services/media_service.h"
#include "ports/services/network_service.h"
#include "ports/services/notification_service.h"
#include "ports/services/opponent_service.h"
#include "ports/services/panels_service.h"
#include "ports/services/platform_service.h"
#include "ports/services/situation_display_service.h"

namespace kav {

struct Services {
    // Every pointer at the shared do-nothing implementation of its service.
    Services();

    OpponentService* opponent;
    MainWindowService* mainWindow;
    SituationDisplayService* display;
    PanelsService* panels;
    DialogService* dialogs;
    NetworkService* network;
    MediaService* media;
    PlatformService* platform;
    DeveloperToolsService* developerTools;
    NotificationService* notifications;
};

}  // namespace kav
