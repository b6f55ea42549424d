// What this computer is doing with the campaign: the phase and kind of game, the sides, the
// night's tick and pulse, the selection the rules act on, and the shared texts handed to the
// message list, the peer and the boxes. None of it is saved with the game. What the player is
// doing with the windows (the pending map order, the lists, the map views) is the window layer's
// own: windows/display/window_state.h.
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

// PlanningHandover: whose planning of the week is over in a network game, as this computer
// knows it. Whichever computer ends its planning second starts the night.
namespace PlanningHandoverCode {
inline constexpr int16_t None = 0;
inline constexpr int16_t ClientDone = 1;  // the client has ended its planning
inline constexpr int16_t HostDone = 2;    // the host has ended its planning
}  // namespace PlanningHandoverCode

// The night's Running flag: the night runs, or it is paused.
inline constexpr int16_t kRunning = -1;
inline constexpr int16_t kPaused = 0;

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
    int16_t Running = kPaused;  // kRunning while the night runs
    // The game timer fires the night's ticks every TickInterval ms: set when a pulse closes with
    // the night going on, cleared while a pulse resolves, when the night ends and on a reset.
    bool GameTimerRuns = false;
    int16_t ReplayActive = 0;  // -1 while a recorded night is replayed

    // The selection.
    int16_t SelectedUnit = 0;
    int16_t PreviousUnit = 0;     // the unit selected before the last step through the units
    int16_t SelectedMission = 0;  // raid slot 31..45, 0 none
    int16_t PreviousMission = 0;  // the slot selected before the last step through the raids
    int16_t TargetIndex = 0;
    int16_t PlanningHandover = PlanningHandoverCode::None;

    // The developers' computer-against-computer test series: the games wanted and those played.
    int16_t TestGamesWanted = 0;
    int16_t TestGamesPlayed = 0;

    // The RAF base point where every raid route starts and ends, set at start-up.
    float RafBaseX = 0.0f;
    float RafBaseY = 0.0f;

    // Tonight's weather was given by hand (the headless night runner's script): the night's
    // opening keeps the clouds and the illumination as they stand instead of working them out
    // again. The opening clears it; the game itself never sets it.
    bool NightWeatherGiven = false;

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
