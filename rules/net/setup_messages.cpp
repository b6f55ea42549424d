// The set-up and control messages of a network game: the host's start of the game, the ends of
// planning, the client's preparation of the night, the file transfer, chat, the campaign, the
// sides, the scenario settings, the video option and the quit notices.
#include <array>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/files/file_helpers.h"
#include "rules/net/chat.h"
#include "rules/night/clock.h"
#include "rules/night/raid_selection.h"
#include "rules/protocol/message_handlers.h"
#include "rules/protocol/message_phases.h"
#include "rules/protocol/send.h"
#include "rules/protocol/session_layer.h"
#include "rules/protocol/status_list.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/savegame/file_transfer.h"
#include "rules/savegame/game_file.h"
#include "rules/week/new_game.h"
#include "rules/week/quit_game.h"

namespace kav {

void SelectPlayerSide(Game& g) { g.services.notifications->PlayerSideAssigned(g); }

namespace {

// --- The control family ---

// The host starts a game once; each start opens the scenario settings again.
std::string CheckStartGame(const Game& g, const ReceivedFields&)
{
    if (g.peerAnswers.gameStartTaken) return "StartGame: the host has started this game already";
    return {};
}

void StartGame(Game& g, const ReceivedFields&)
{
    g.peerAnswers.gameStartTaken = true;
    g.services.notifications->NetworkGameStarted(g);
}

// The peer's end of planning: `handover` the client's or the host's.
void PlanningDone(Game& g, int16_t handover)
{
    g.PlanningHandover = handover;
    g.services.notifications->PeerPlanningDone(g);
    Play_Sound(g, Sound::Bell);
}

// Each computer ends its planning once in a week; the other's hand-over notes it.
std::string CheckClientPlanningDone(const Game& g, const ReceivedFields&)
{
    if (g.PlanningHandover == PlanningHandoverCode::ClientDone) return "ClientPlanningDone: the client's planning is over already";
    return {};
}
std::string CheckHostPlanningDone(const Game& g, const ReceivedFields&)
{
    if (g.PlanningHandover == PlanningHandoverCode::HostDone) return "HostPlanningDone: the host's planning is over already";
    return {};
}

void ClientPlanningDone(Game& g, const ReceivedFields&)
{
    // Both players ended their planning at the same moment: the host's end crossed the client's
    // on the way, so no "both planned" will come and each would wait for the other for ever. The
    // host, which waits already, starts the night.
    if (g.GameType == GameTypeCode::NetworkHost && g.PlanningHandover == PlanningHandoverCode::HostDone) {
        g.services.notifications->BothPlanningDone(g);
        return;
    }
    PlanningDone(g, PlanningHandoverCode::ClientDone);
}
void HostPlanningDone(Game& g, const ReceivedFields&) { PlanningDone(g, PlanningHandoverCode::HostDone); }
void BothPlanningDone(Game& g, const ReceivedFields&) { g.services.notifications->BothPlanningDone(g); }

// The client's preparation of the night: its record emptied and its own autosave.
void NightReset(Game& g, const ReceivedFields&)
{
    ResizeTurnTranscript(g, 0);
    ResizeMissionResults(g, 0);
    g.services.notifications->WaitBegan(g);
    SetGameFilePath(g, SavedGamePath(g, "AutoSave1.btl"));
    Game_File(g, GameFileMode::Save);
    g.services.notifications->WaitEnded(g);
    g.services.notifications->ClientNightPrepared(g);
}

// The client's switch to the night.
void NightEnter(Game& g, const ReceivedFields&)
{
    g.services.notifications->PlanningClosedForNight(g);
    g.PlanningHandover = PlanningHandoverCode::None;
    g.GamePhase = GamePhaseCode::PulseResolving;
    g.services.notifications->PhaseChanged(g);
    StartNightBackground(g);
    // The clock's text too, as the host's: the night's first report lines (the weather's) come
    // before the host's first advance of the clock and are stamped with it here.
    Set_Night_Start_Clock(g);
    // The selection starts before the first raid slot, so that stepping finds the first raid.
    constexpr int16_t kBeforeFirstRaid = 30;
    if (g.PlayerSide == SideCode::British) {
        g.SelectedMission = kBeforeFirstRaid;
        Next_Raid(g);
    } else if (g.PlayerSide == SideCode::German) {
        g.SelectedUnit = 31;
        g.services.notifications->UnitSelectionRewound(g);
        g.SelectedMission = kBeforeFirstRaid;
        Next_Raid(g);
    }
}

void NoSteps(Game&, const ReceivedFields&) {}

void QuitGame(Game& g, const ReceivedFields&) { Quit_Game(g); }

// The client confirms each game file the host sent, once.
std::string CheckGameDataReceived(const Game& g, const ReceivedFields&)
{
    if (g.peerAnswers.filesUnconfirmed <= 0) return "GameDataReceived: no game file sent waits for its receipt";
    return {};
}

void GameDataReceived(Game& g, const ReceivedFields&)
{
    --g.peerAnswers.filesUnconfirmed;
    g.services.notifications->PeerWaitOver(g);
}

// The client's settings close once for each start of the game: its answer is the fanfare and
// the chat line "Let's Play...".
std::string CheckClientSettingsDone(const Game& g, const ReceivedFields&)
{
    if (g.peerAnswers.settingsClosedTaken) return "ClientSettingsDone: the client has closed its settings for this game already";
    return {};
}

void ClientSettingsDone(Game& g, const ReceivedFields&)
{
    g.peerAnswers.settingsClosedTaken = true;
    g.services.notifications->PeerWaitOver(g);
    Play_Sound(g, Sound::GermanFanfare);
    SendChatLine(g, "Let's Play...");
}

void HideNotice(Game& g, const ReceivedFields&) { g.services.notifications->PeerNoticeWithdrawn(g); }

// --- The other set-up codes ---

void ChatMessage(Game& g, const ReceivedFields& f) { Chat_Received(g, f.Text2(), f.Text()); }

void NewCampaign(Game& g, const ReceivedFields&)
{
    Initialize_Game_Data(g);
    New_Game(g);
    g.services.notifications->WaitingOnHost(g);
}

void AssignSide(Game& g, const Received<MessageCode::AssignSide>& f)
{
    g.PlayerSide = static_cast<int16_t>(f.Side());
    SelectPlayerSide(g);
}

// The peer's file command that saves this computer's campaign: the only one ever sent.
constexpr int kSaveCommand = 2;

// A player saves his game now and then; a save asked for more than once in a phase of the week
// is no player's, and each would write a whole game file.
std::string CheckPeerFileCommand(const Game& g, const Received<MessageCode::PeerFileCommand>& f)
{
    if (f.Command() != kSaveCommand) return {};
    std::string refusal;
    if (ReceivedFileName(f.Text(), &refusal).empty()) return "PeerFileCommand: " + refusal;
    if (g.peerFiles.saveTaken == CurrentWeekPhase(g)) return "PeerFileCommand: a save was asked for already in this phase of the week";
    return {};
}

void PeerFileCommand(Game& g, const Received<MessageCode::PeerFileCommand>& f)
{
    // A load would put any saved game in place of the campaign in the middle of a session, so
    // it is ignored.
    if (f.Command() != kSaveCommand) return;
    g.peerFiles.saveTaken = CurrentWeekPhase(g);
    // Kept like a received file: never in place of a saved game of that name, nor through a link.
    const std::string asked = ReceivedFileName(f.Text(), nullptr);
    if (const std::string refusal = PeerFilesRefusal(g); !refusal.empty()) {
        AddStatusLine(g, "This game not saved as \"" + asked + "\": " + refusal);
        return;
    }
    g.services.notifications->WaitBegan(g);
    std::size_t bytes = 0;
    const std::string kept = SaveNewGameFile(g, SavedGamesFolder(g), asked, bytes);
    g.services.notifications->WaitEnded(g);
    if (kept.empty()) return;
    PeerFileWritten(g, bytes);
    TellKeptName(g, asked, kept, "This game saved");
}

void ScenarioSync(Game& g, const Received<MessageCode::ScenarioSync>& f)
{
    g.GermanDifficulty = static_cast<int16_t>(f.GermanDifficulty());
    g.BritishDifficulty = static_cast<int16_t>(f.BritishDifficulty());
    g.He219Availability = static_cast<int16_t>(f.He219());
    g.GermanSetup = static_cast<int16_t>(f.GermanSetup());
    g.BritishNFAvailability = static_cast<int16_t>(f.BritishNightFighters());
    g.GruppeComposition = static_cast<int16_t>(f.Composition());
    g.InterceptionHandicap = static_cast<int16_t>(f.InterceptionHandicap());
    g.BombingHandicap = static_cast<int16_t>(f.BombingHandicap());
    // The host's handicaps are already scaled by the difficulties: the client keeps them as
    // they came, also when its own scenario window applies the settings again.
    g.ScenarioFromHost = true;
    Apply_Scenario_Settings(g);
}

void VideoOption(Game& g, const Received<MessageCode::VideoOption>& f)
{
    if (f.Videos() == 0) g.VideosOn = 0;
    if (f.Videos() == 1) g.VideosOn = -1;
}

void PlayerQuit(Game& g, const ReceivedFields&) { ShowPeerQuitBox(g); }

constexpr MessageHandler kSessionControlHandlers[] = {
    {SessionControlCode::StartGame, CheckStartGame, StartGame},
    {SessionControlCode::ClientPlanningDone, CheckClientPlanningDone, ClientPlanningDone},
    {SessionControlCode::HostPlanningDone, CheckHostPlanningDone, HostPlanningDone},
    {SessionControlCode::BothPlanningDone, nullptr, BothPlanningDone},
    {SessionControlCode::NightReset, nullptr, NightReset},
    {SessionControlCode::NightEnter, nullptr, NightEnter},
    {SessionControlCode::NewGameReset, nullptr, NoSteps},  // nothing sends it: refused by its row
    {SessionControlCode::QuitGame, nullptr, QuitGame},
    {SessionControlCode::GameDataReceived, CheckGameDataReceived, GameDataReceived},
    {SessionControlCode::ClientSettingsDone, CheckClientSettingsDone, ClientSettingsDone},
    {SessionControlCode::HideNotice, nullptr, HideNotice},
};

constexpr MessageHandler kSetupHandlers[] = {
    StepsOf<MessageCode::FileBegin, CheckFileBegin, FileBegin>(),
    StepsOf<MessageCode::FileLine, CheckTransferOpen, FileLine>(),
    StepsOf<MessageCode::FileEnd, CheckTransferOpen, FileEnd>(),
    StepsOf<MessageCode::LoadReceivedFile, CheckLoadReceivedFile, LoadReceivedFile>(),
    StepsOf<MessageCode::ChatMessage, nullptr, ChatMessage>(),
    StepsOf<MessageCode::NewCampaign, nullptr, NewCampaign>(),
    StepsOf<MessageCode::AssignSide, nullptr, AssignSide>(),
    StepsOf<MessageCode::PeerFileCommand, CheckPeerFileCommand, PeerFileCommand>(),
    StepsOf<MessageCode::ScenarioSync, nullptr, ScenarioSync>(),
    StepsOf<MessageCode::VideoOption, nullptr, VideoOption>(),
    StepsOf<MessageCode::PlayerQuit, CheckPeerQuit, PlayerQuit>(),
};

}  // namespace

std::span<const MessageHandler> SessionControlHandlers() { return kSessionControlHandlers; }
std::span<const MessageHandler> SetupHandlers() { return kSetupHandlers; }

}  // namespace kav
