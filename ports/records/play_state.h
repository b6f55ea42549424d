// What this computer is doing with the campaign: the phase and kind of game, the sides, the
// night's tick and pulse, the selection, the pending map order, and the shared texts handed to
// the message list, the peer and the boxes. None of it is saved with the game.
#pragma once

#include <cstdint>
#include <string>

#include "ports/records/side.h"

namespace kav {

// GamePhase codes: what the game is doing now.
namespace GamePhaseCode {
inline constexpr int16_t None = 0;
inline constexpr int16_t Planning = 10;
inline constexpr int16_t RaidPlanner = 13;     // the raid planner is open, or the computer plans
inline constexpr int16_t LastPlanning = 15;    // the phases up to here belong to the week's planning
inline constexpr int16_t PulseResolving = 20;
inline constexpr int16_t Replay = 21;          // a recorded night is replayed
inline constexpr int16_t BetweenPulses = 30;
inline constexpr int16_t UnitEditor = 200;
}  // namespace GamePhaseCode

// GameType codes.
namespace GameTypeCode {
inline constexpr int16_t None = 0;  // no game chosen yet
inline constexpr int16_t SinglePlayer = 1;
inline constexpr int16_t NetworkHost = 2;
inline constexpr int16_t NetworkClient = 3;
inline constexpr int16_t PlayByEmail = 4;
// The game-setup window's quit choice: the game is being left and there is no peer to tell.
inline constexpr int16_t SetupQuit = 6;
}  // namespace GameTypeCode

// ComputerSide codes; PlayerSide holds a SideCode.
namespace ComputerSideCode {
inline constexpr int16_t None = 0;
inline constexpr int16_t British = SideCode::British;
inline constexpr int16_t German = SideCode::German;
inline constexpr int16_t Both = 3;
}  // namespace ComputerSideCode

// LogLevel values: below 1 the logs are written, at 0 the developers' tools exist too.
namespace LogLevelCode {
inline constexpr int16_t Developer = 0;
inline constexpr int16_t Play = 2;
}  // namespace LogLevelCode

struct PlayState {
    int16_t LogLevel = LogLevelCode::Play;  // set once at start-up, from the developer switch
    int16_t GamePhase = GamePhaseCode::None;
    int16_t GameType = GameTypeCode::None;
    int16_t PlayerSide = SideCode::None;  // British or German once chosen
    int16_t ComputerSide = ComputerSideCode::None;

    // The night's clock of ticks.
    int16_t Pulse = 0;
    int16_t TickStep = 0;      // 1..8; the pulse runs on tick 1
    int16_t TickInterval = 0;  // milliseconds per tick
    int16_t Running = 0;       // -1 the night runs, 0 paused
    // The game timer fires the night's ticks every TickInterval ms: set when a pulse closes with
    // the night going on, cleared while a pulse resolves, when the night ends and on a reset.
    bool GameTimerRuns = false;
    int16_t ReplayActive = 0;  // -1 while a recorded night is replayed

    // The selection and the pending map order.
    int16_t SelectedUnit = 0;
    int16_t PreviousUnit = 0;     // the unit selected before the last step through the units
    int16_t SelectedMission = 0;  // raid slot 31..45, 0 none
    int16_t PreviousMission = 0;  // the slot selected before the last step through the raids
    int16_t SelectedTarget = 0;   // the airfield or city selected in the information lists
    int16_t TargetIndex = 0;
    int16_t MapClickMode = 0;
    int16_t WaypointDrag = 0;  // the route point 1..6 being dragged in the raid planner, 0 none
    int16_t InfoListKind = 0;      // 0 weather, 1 airfields, 2 cities, 3 units, 5 special events
    int16_t RaidPlanComplete = 0;  // -1 once the raid being planned has a squadron
    int16_t PlaneFilter = 0;       // the raid planner's aircraft filter: 0 all, 1..5 one type, 6 Pathfinders
    int16_t PlanningHandover = 0;  // network game: 0 none, 1 the client, 2 the host has finished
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

    // The developers' computer-against-computer test series: the games wanted and those played.
    int16_t TestGamesWanted = 0;
    int16_t TestGamesPlayed = 0;

    // The file window's mode as its opener sets it (1 load, 2 save), and its request, as it
    // closes, to go back to the game set-up (-1) after a cancelled load, a wrong turn-file
    // password or a saved turn file.
    int16_t FileDialogMode = 0;
    int16_t ReturnToSetup = 0;
    // The file last chosen in the file window on this computer; empty: none yet, and a load
    // without a choice takes the start file. Never a path read from a game file.
    std::string FileWindowChoice;

    // The RAF base point where every raid route starts and ends, set at start-up.
    float RafBaseX = 0.0f;
    float RafBaseY = 0.0f;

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

    // Shared texts: for the message list and war diary, and for the peer.
    std::string MessageText;
    std::string NetOutText;

    bool IsNetworkGame() const
    {
        return GameType == GameTypeCode::NetworkHost || GameType == GameTypeCode::NetworkClient;
    }

    bool operator==(const PlayState&) const = default;
};

// What the message and question boxes show and what the player answered.
struct DialogState {
    std::string DialogTitle;
    std::string DialogText;
    std::string DialogButtons;  // "OK", "Yes/No" or "OK/Cancel"
    int16_t DialogStyle = 0;
    std::string DialogAnswer;   // "OK", "Cancel", "Yes" or "No"

    bool operator==(const DialogState&) const = default;
};

// The player's options, -1 on and 0 off. GermanUnitsVisible is never saved.
struct PreferenceFlags {
    int16_t SoundOn = 0;
    int16_t VideosOn = 0;
    int16_t OpeningVideoOn = 0;
    int16_t ShowRanges = 0;
    int16_t GermanPause = 0;
    int16_t PreferenceSpare = 0;
    int16_t GermanUnitsVisible = 0;

    bool operator==(const PreferenceFlags&) const = default;
};

}  // namespace kav
