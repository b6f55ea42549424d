// What this computer is doing with the campaign: the phase and kind of game, the sides, the
// night's tick and pulse, the selection, the pending map order, and the shared texts handed to
// the message list, the peer and the boxes. None of it is saved with the game.
#pragma once

#include <cstdint>
#include <string>

namespace kav {

struct PlayState {
    // 0 none, 10 planning, 13 raid planner open or computer planning, 20 pulse being resolved,
    // 21 replay of a recorded night, 30 night between pulses, 200 unit editor open.
    int16_t GamePhase = 0;
    int16_t GameType = 0;      // 1 single-player, 2 network host, 3 network client, 4 play by e-mail
    int16_t PlayerSide = 0;    // 1 British, 2 German
    int16_t ComputerSide = 0;  // 0 none, 1 British, 2 German, 3 both

    // The night's clock of ticks.
    int16_t Pulse = 0;
    int16_t TickStep = 0;      // 1..8; the pulse runs on tick 1
    int16_t TickInterval = 0;  // milliseconds per tick
    int16_t Running = 0;       // -1 the night runs, 0 paused
    int16_t ReplayActive = 0;  // -1 while a recorded night is replayed

    // The selection and the pending map order.
    int16_t SelectedUnit = 0;
    int16_t SelectedMission = 0;  // raid slot 31..45, 0 none
    int16_t PreviousMission = 0;  // the slot selected before the last step through the raids
    int16_t TargetIndex = 0;
    int16_t MapClickMode = 0;
    int16_t InfoListKind = 0;      // 0 weather, 1 airfields, 2 cities, 3 units, 5 special events
    int16_t PlanningHandover = 0;  // network game: 0 none, 1 the client, 2 the host has finished

    // The RAF base point where every raid route starts and ends, set at start-up.
    float RafBaseX = 0.0f;
    float RafBaseY = 0.0f;

    // Shared texts: for the message list and war diary, and for the peer.
    std::string MessageText;
    std::string NetOutText;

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
