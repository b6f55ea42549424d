// The window layer's own state: what the player is doing with the windows, kept between clicks
// and timer ticks. The map's click mode and the route point being dragged, the raid planner's
// filter, which information list is open and what is selected in it, the map views, the file
// window's mode and choice, the main window's timers. The game holds it through an opaque handle
// (ports/game.h) and only the window layer and the front end above it see its members, so no
// rule can read or write them. None of it is saved with the game; a load and a new campaign keep
// it, as the windows reset what they reset themselves.
#pragma once

#include <cstdint>
#include <string>

#include "windows/display/info_window_state.h"

namespace kav {

struct Game;

// The map click mode that stands while the player types in the chat input.
inline constexpr int16_t kChatTypingClickMode = 600;

struct WindowState : InfoWindowState {
    // The pending map order: what a click on the map does now.
    int16_t MapClickMode = 0;
    int16_t WaypointDrag = 0;  // the route point 1..6 being dragged in the raid planner, 0 none
    // The map's click mode when the player clicked into the chat input, given back when the line
    // is sent.
    int16_t ChatSavedClickMode = 0;
    int16_t SelectedTarget = 0;    // the airfield or city selected in the information lists
    // The target the developers' target editor and their "move target" mode work on: picked by
    // a click on its icon in either mode, made by a click on the open map, or stepped to in the
    // editor; 0 none. It is the tools' own: TargetIndex, which it used to be, is the counter of
    // every loop over the targets, the map areas' rebuild at each press on the large map among
    // them, and so never still names the target when the map is clicked.
    int16_t EditorTarget = 0;
    // The phase the unit editor was opened in: the window keeps that phase's layout beneath it
    // (GamePhase is the editor's own while it is open), and gets the phase back when it closes.
    int16_t PhaseUnderUnitEditor = 0;
    int16_t InfoListKind = 0;      // 0 weather, 1 airfields, 2 cities, 3 units, 5 special events
    int16_t RaidPlanComplete = 0;  // -1 once the raid being planned has a squadron
    int16_t PlaneFilter = 0;       // the raid planner's aircraft filter: 0 all, 1..5 one type, 6 Pathfinders
    int16_t ShownResult = 0;       // the night's result the status screen shows, 1..count

    // The map views: which one the switch last chose (1 the large map, 0 the overview), the
    // large map's scale against the world map, the view's centre on the world map and the
    // large map's scroll offset.
    int16_t MapShown = 0;
    float MapScale = 0.0f;
    float ViewCentreX = 0.0f;
    float ViewCentreY = 0.0f;
    float MapScrollX = 0.0f;
    float MapScrollY = 0.0f;
    float ZoomPointX = 0.0f;  // where the zoom key centres the large map: the overview's pointer, doubled
    float ZoomPointY = 0.0f;
    int32_t EdgeSampleX = 0;  // the pointer in the game's pixels at the edge scroll's last sample
    int32_t EdgeSampleY = 0;
    int16_t ClosingScreen = 0;  // -1 once the closing picture is shown and the program ends

    // The file window's mode as its opener sets it (1 load, 2 save), and its request, as it
    // closes, to go back to the game set-up (-1) after a cancelled load, a wrong turn-file
    // password or a saved turn file.
    int16_t FileDialogMode = 0;
    int16_t ReturnToSetup = 0;
    // The file last chosen in the file window on this computer; empty: none yet, and a load
    // without a choice takes the start file. Never a path read from a game file.
    std::string FileWindowChoice;

    // What the main window's timers keep between their ticks. RepeatAction is what the 300 ms
    // auto-repeat does while a button is held: 0 nothing (the timer stops), 1 the previous unit,
    // 2 the next unit, 3 and 4 the raid's take-off earlier and later, 5 one replacement aircraft.
    int16_t RepeatAction = 0;
    int16_t BombStep = 0;         // the bomb burst's step 1..36, 0 when none runs
    int16_t BombPicture = 0;      // its picture 1..9
    int16_t FlashCount = 0;       // the command points flash's count 1..6, 0 when none runs
    uint32_t FlashSavedBack = 0;  // the label's colours before the flash
    uint32_t FlashSavedFore = 0;
    int16_t SpeedBlinkCount = 0;   // ticks of the speed button's blinking
    int16_t StatusBlinkCount = 0;  // ticks of the status label's blinking

    bool operator==(const WindowState&) const = default;
};

// The game's window state, made on first use: each game has its own (the host's and the
// client's games of one process never share it) and it lives as long as the game.
WindowState& Windows(Game& g);
const WindowState& Windows(const Game& g);

}  // namespace kav
