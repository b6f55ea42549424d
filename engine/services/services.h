// What the game core needs of the front end, the computer opponent, the network and the media
// layer, as small interfaces. The Qt front end implements them; the tests use recording fakes.
// Every pointer starts at a do-nothing implementation, so the core can always call through.
#pragma once

namespace kav {

class OpponentService;         // the computer opponent's calls the engine makes
class MainWindowService;       // the main window's procedures and the controls the engine sets
class SituationDisplayService; // the drawing procedures of the situation display
class PanelsService;           // the planning and information panels
class DialogService;           // message boxes, notices and the setup windows
class NetworkService;          // sending a message to the peer
class MediaService;            // sound, video
class PlatformService;         // waiting, the clock, the computer's name, opening documents, folders

struct Services {
    OpponentService* opponent = nullptr;
    MainWindowService* mainWindow = nullptr;
    SituationDisplayService* display = nullptr;
    PanelsService* panels = nullptr;
    DialogService* dialogs = nullptr;
    NetworkService* network = nullptr;
    MediaService* media = nullptr;
    PlatformService* platform = nullptr;
};

}  // namespace kav
