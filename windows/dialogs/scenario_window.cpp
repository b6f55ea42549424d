// The scenario settings window (see scenario_window.h).
#include "windows/dialogs/scenario_window.h"

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/session_windows_controls.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/dialogs/game_setup.h"
#include "windows/dialogs/title_window.h"

namespace kav {

namespace {

// The indexes of the two difficulty lists, as Setting and ScenarioChoices number them.
constexpr int kGermanDifficultyList = 0;
constexpr int kBritishDifficultyList = 1;

// The host window's "Start Game" comes into use, when the window is open.
void EnableStartGame(Game& g)
{
    // Nothing happens when the host window is not open.
    MainWindowService* host = g.services.dialogs->OpenHostWindow();
    if (host == nullptr) return;
    WindowControls window(*host);
    window.SetPicture(frmKAVHost::imgButton[3], Picture::StartGame);
    window.SetEnabled(frmKAVHost::imgButton[3], true);
}

// Maps a list index to its game setting; any index other than 0..4 reaches GruppeComposition, so
// callers check the range first.
int16_t& Setting(Game& g, int list)
{
    switch (list) {
    case 0: return g.GermanDifficulty;
    case 1: return g.BritishDifficulty;
    case 2: return g.He219Availability;
    case 3: return g.GermanSetup;
    case 4: return g.BritishNFAvailability;
    default: return g.GruppeComposition;
    }
}

// A stored value beyond the list's entries shows as -1, no entry: e.g. value 2 on the two-entry
// composition list.
int ListPosition(int list, int value)
{
    return value >= 0 && value < static_cast<int>(ScenarioChoices(list).size()) ? value : -1;
}

bool IsGermanEmailPlayer(const Game& g)
{
    return g.GameType == GameTypeCode::PlayByEmail && g.PlayerSide == SideCode::German;
}

void StopStatusLabel(Game& g)
{
    WindowControls main = MainWindow(g);
    main.SetTimerEnabled(frmKAV::tmrMPStatus, false);
    main.SetVisible(frmKAV::lblMPStatus, false);
}

}  // namespace

std::vector<std::string_view> ScenarioChoices(int list)
{
    switch (list) {
    // The German list spells its third entry with a blank after it, as it always has.
    case 0: return {"Historical", "Very Easy", "Easy ", "Hard", "Very Hard"};
    // The British list takes its entries from the shared DifficultyTexts.
    case 1: return std::vector<std::string_view>(DifficultyTexts.begin(), DifficultyTexts.end());
    case 2:
    case 4: return {"Historical", "Early", "None"};
    case 3: return {"Historical", "Random", "Player-Directed"};
    case 5: return {"Historical", "Pure"};
    default: return {};
    }
}

ScenarioView ScenarioSettings_Load(Game& g)
{
    const bool british = g.PlayerSide == SideCode::British;
    // These first-week defaults are written on every load, replacing an earlier choice in that
    // side's list.
    if (g.GameType == GameTypeCode::SinglePlayer && g.Week == 1) {
        if (british) g.BritishDifficulty = 2;  // "Easy"
        if (g.PlayerSide == SideCode::German) g.GruppeComposition = 1;  // "Pure"
    }
    // A client's status line is stopped as soon as its settings window loads.
    if (g.GameType == GameTypeCode::NetworkClient) StopStatusLabel(g);

    ScenarioView view;
    view.ownDifficultyList = british ? kBritishDifficultyList : kGermanDifficultyList;
    for (int list = 0; list < kScenarioLists; ++list) {
        view.position[list] = ListPosition(list, Setting(g, list));
        // Every list starts enabled except the opponent's difficulty.
        view.enabled[list] = list != (british ? kGermanDifficultyList : kBritishDifficultyList);
    }
    if (g.Week > 1 || IsGermanEmailPlayer(g)) {
        view.enabled.fill(false);
        // The difficulty as this side sees it: the opponent's hardest is the player's easiest.
        const int own = view.ownDifficultyList;
        const int opponent = Setting(g, 1 - own);
        // The opponent's 1..4 are reversed, e.g. an opponent at 1 "Very Easy" shows 4 "Very Hard"
        // and 3 shows 2; an opponent at 0 keeps the player's own setting; any other value shows no
        // entry.
        view.position[own] = opponent >= 1 && opponent <= 4 ? 5 - opponent
                             : opponent == 0               ? ListPosition(own, Setting(g, own))
                                                           : -1;
    }
    return view;
}

void ScenarioSettings_Choose(Game& g, int list, int position)
{
    Play_Sound(g, Sound::Click);
    // The click plays before the range check, so an out-of-range list still sounds.
    if (list < 0 || list >= kScenarioLists) return;
    Setting(g, list) = static_cast<int16_t>(position);
}

void ScenarioSettings_OK(Game& g, const std::function<void()>& close)
{
    // Records the early close so that close runs exactly once on every path.
    bool closed = false;
    if (g.GameType == GameTypeCode::NetworkClient || IsGermanEmailPlayer(g)) {
        if (g.GameType == GameTypeCode::NetworkClient) MainWindow(g).SetVisible(frmKAV::imgMenuOff, false);
        close();
        closed = true;
    }
    // A network client's settings are its host's: the host's message applied them as it came,
    // and applying them again here would undo what the host has already ordered since.
    if (g.GameType != GameTypeCode::NetworkClient) Apply_Scenario_Settings(g);
    if (g.GameType == GameTypeCode::NetworkHost) {
        // The two handicaps travel with the six lists, so the client gets every setting the host
        // applied.
        SendToPeer(g, kLiveMessage,
                   Outgoing<MessageCode::ScenarioSync>()
                       .GermanDifficulty(g.GermanDifficulty)
                       .BritishDifficulty(g.BritishDifficulty)
                       .He219(g.He219Availability)
                       .GermanSetup(g.GermanSetup)
                       .BritishNightFighters(g.BritishNFAvailability)
                       .Composition(g.GruppeComposition)
                       .InterceptionHandicap(g.InterceptionHandicap)
                       .BombingHandicap(g.BombingHandicap));
    }
    // A 200 ms wait comes before the late close.
    Wait_Ms(g, 200);
    if (!closed) close();
}

void ScenarioSettings_Unload(Game& g)
{
    StopTitleMusic(g);
    if (g.GameType == GameTypeCode::NetworkHost) {
        // The host always plays German; the side is set before MainWindowTakesSide so the main
        // window takes the German side, and Start Game comes into use only after the client has
        // been told its side.
        g.PlayerSide = SideCode::German;
        SendToPeer(g, kLiveMessage, Outgoing<MessageCode::AssignSide>().Side(Bare(SideCode::British)));
        MainWindowTakesSide(g);
        EnableStartGame(g);
    } else if (g.GameType == GameTypeCode::NetworkClient) {
        // The client first reports its settings done, then posts the ready line to chat under its
        // trimmed nick, then stops its status line and sounds the buzzer.
        SendToPeer(
            g, kLiveMessage,
            Outgoing<MessageCode::SessionControl>().SubCode(Bare(SessionControlCode::ClientSettingsDone)));
        SendToPeer(g, kLiveMessage,
                   Outgoing<MessageCode::ChatMessage>().Kind(Bare(1)).Line("Ready to Play...").Nick(Trim(g.PlayerNick)));
        StopStatusLabel(g);
        Play_Sound(g, Sound::Buzzer);
    }
}

}  // namespace kav
