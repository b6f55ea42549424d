// The one object that holds a whole game in memory: the record arrays, the campaign's variables,
// what this computer is doing with them, the dice and the services. Every procedure of the core
// is a free function over it, and reads the state by its plain names: g.Units[n].Ready1, g.Week,
// g.GamePhase, g.ClockText, g.dice.Roll(6).
//
// This header only assembles: the state structs live in ports/records/ and the service
// interfaces in ports/services/. Include the header of a feature (night/, campaign/, files/)
// where it is used, never here, so that touching a feature rebuilds only its users. The same
// holds for the records: the arrays of units, targets, missions, aircraft types and events are
// RecordTables that need only the records' names here, so a file that reads a unit includes
// ports/records/unit.h itself.
#pragma once

#include <memory>

#include "ports/numbers/dice.h"
#include "ports/records/campaign_figures.h"
#include "ports/records/campaign_records.h"
#include "ports/records/campaign_state.h"
#include "ports/records/chat_state.h"
#include "ports/records/game_file_location.h"
#include "ports/records/media_state.h"
#include "ports/records/network_session.h"
#include "ports/records/night_messages.h"
#include "ports/records/night_tallies.h"
#include "ports/records/night_week.h"
#include "ports/records/opponent_state.h"
#include "ports/records/play_state.h"
#include "ports/records/received_file.h"
#include "ports/records/reference_data.h"
#include "ports/records/session_state.h"
#include "ports/records/work_lists.h"
#include "ports/services/services.h"

namespace kav {

class WarDiary;       // ports/records/war_diary_file.h
struct HandlerGate;  // ports/records/handler_gate.h
struct Game;
struct WindowState;  // windows/display/window_state.h

// The window layer's own state (the map's click mode, the route point being dragged, the lists'
// filters and sort order, which list is open, the file window's mode, the timers' counts), held
// for the window layer. It is defined above the rules, so a rule, which cannot include the
// window layer's headers, cannot name a member; only Windows(g) of windows/display/window_state.h
// reaches it, and makes it on first use. It stays out of GameState: never saved, never compared,
// never copied with the state, and a load or a new campaign leaves it as the windows left it.
class WindowStateHandle {
    friend WindowState& Windows(Game& g);
    friend const WindowState& Windows(const Game& g);
    // Empty until the window layer first asks; the window layer gives the deleter with the state.
    mutable std::unique_ptr<WindowState, void (*)(WindowState*)> state_{nullptr, nullptr};
};

// What the game file saves: the record arrays, the night's results, the week summaries and the
// transcript, and the campaign's variables (rules/savegame/game_file_sections.h writes exactly
// these). A few fields of the records themselves are not saved (a unit's MapArea, a flying
// mission's tallies); SameCampaign (rules/savegame/same_campaign.h) compares only what is.
struct Campaign : CampaignRecords, NightAndWeekRecords, CampaignState {
    bool operator==(const Campaign&) const = default;
};

// What lives for one run of the program or one network session and is never saved: what the
// program works out from the campaign, what this computer is doing with it (phase, selection,
// pending order, boxes, the player's options), where files go, the night's messages and tallies,
// media, the shared work lists, the computer opponent's planning and the network session. The
// windows' own state is not here: see WindowStateHandle.
struct RunState : CampaignFigures,
                  PlayState,
                  DialogState,
                  PreferenceFlags,
                  GameFileLocation,
                  NightMessages,
                  NightTallies,
                  MediaState,
                  WorkLists,
                  OpponentState,
                  SessionState,
                  NetworkSession {
    bool operator==(const RunState&) const = default;
};

// Everything a game holds that can be copied and compared: the campaign, the run's state and
// the reference data read from the installation (read-only to the rules, see ReadOnlyTable). A
// test takes a snapshot with `GameState before = g;` and compares the campaign with SameCampaign
// or the whole state with SameState.
struct GameState : Campaign, RunState, ReferenceData {
    bool operator==(const GameState&) const = default;
};

// ChatState stands outside GameState: the chat belongs to the run, and a load or a new game
// keeps it.
struct Game : GameState, ChatState {
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Dice dice;
    Services services;
    // The night's war diary file, open from night start to the weekly entry, and which front-end
    // handlers may run now (rules/protocol/wait.h). Each is held apart, never empty, so that this
    // header needs neither the file streams nor the handler lists.
    std::unique_ptr<WarDiary> warDiary;
    std::unique_ptr<HandlerGate> gate;
    // Game files saved so far; a caller that lets the player save can tell whether he did.
    int32_t gameFilesSaved = 0;
    std::vector<std::string> peerStatusLines;  // the status list of received texts
    std::vector<std::string> statusPlayers;    // the status window's player list
    // The game file the peer is sending, kept until its last line (rules/savegame/file_transfer.h).
    ReceivedFile receivedFile;
    WindowStateHandle windowState;
};

// True when the two games hold the same state, campaign, run state and reference data alike,
// leaving out the chat, the dice and the services: what a test means by "nothing changed".
inline bool SameState(const GameState& a, const GameState& b) { return a == b; }

}  // namespace kav
