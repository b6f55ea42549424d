// The command bar (see command_bar.h).
#include "windows/main/command_bar.h"

#include "ports/controls/answer_box.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/files/file_helpers.h"
#include "rules/night/clock.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/raid_selection.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/game_tick.h"
#include "rules/week/quit_game.h"
#include "windows/display/map_clicks.h"
#include "windows/display/mission_panels.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

using namespace frmKAV;

constexpr const char* kTitle = "  Kavrolund";

// RepeatAction of the held unit-stepping buttons.
constexpr int16_t kRepeatNone = 0;
// These values are stored in Windows(g).RepeatAction while a unit-stepping button is held.
// kRepeatNone (0) means no repeat, so MouseDown starts tmrButtonP only for values 1 and up.
constexpr int16_t kRepeatPreviousUnit = 1;
constexpr int16_t kRepeatNextUnit = 2;

// Save, Quit and Pause are refused while GamePhase is RaidPlanner. Outside it, the same three
// buttons also hide picBMission before acting.
bool IsRefusedInRaidPlanner(int index)
{
    return index == CommandButton::Save || index == CommandButton::Quit || index == CommandButton::Pause;
}

// Drops a pending map order: the cursor returns to the default and map clicks stop being read as
// an order. Each raid or unit step calls it, so an order begun for the old selection is not
// carried out on the new one.
void CancelMapOrder(Game& g)
{
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    Windows(g).MapClickMode = MapClickCode::None;
}

// The return order is sent only for a Gruppe with Activity above 0 and a valid base airfield;
// otherwise nothing is played or sent. The order goes out as a FighterReturn message, then the
// unit is redisplayed, and for a non-British player the selected raid too. The closing Morse sound
// is K for a German nightfighter mission and R for any other.
void ReturnToBase(Game& g, int u)
{
    Mission& m = g.Missions[u];
    const int base = g.Units[u].BaseAirfield;
    // A Gruppe that is not out, or has no airfield to go back to, is not ordered.
    if (m.Activity <= 0 || !g.Targets.IsValid(base)) return;
    Play_Sound(g, Sound::MorseRTB);
    Carry_Local_Change(g, Outgoing<MessageCode::FighterReturn>().Mission(u), kLiveMessage);
    g.services.display->Get_Unit(g, u, 0);
    if (g.PlayerSide != SideCode::British) g.services.display->Get_Raid(g, g.SelectedMission);
    Play_Sound(g, m.MissionType == TypeCode::GermanNightfighter ? Sound::MorseK : Sound::MorseR);
}

// An OrderedGruppe result of 0 means no Gruppe can be ordered, so the button does nothing.
// Intercept, patrol and city orders set a cursor and a MapClickMode, leaving the next map click to
// finish them; patrol also calls Give_Patrol_Order at once, and return is sent immediately.
void GermanOrder(Game& g, int index)
{
    const int gruppe = OrderedGruppe(g);
    if (gruppe == 0) return;
    MainWindowService& window = *g.services.mainWindow;
    switch (index) {
    case CommandButton::InterceptOrder:
        g.services.display->Get_Unit(g, gruppe, 0);
        window.Load_Cursor(kInterceptPointer);
        Windows(g).MapClickMode = MapClickCode::RaidToIntercept;
        break;
    case CommandButton::PatrolOrder:
        g.services.display->Get_Unit(g, gruppe, 0);
        window.Load_Cursor(kPatrolPointer);
        Windows(g).MapClickMode = MapClickCode::PatrolPoint;
        Give_Patrol_Order(g, gruppe);
        break;
    case CommandButton::ReturnOrder: ReturnToBase(g, gruppe); break;
    case CommandButton::CityOrder:
        Windows(g).MapClickMode = MapClickCode::WildeSauCity;
        window.Load_Cursor(kInterceptPointer);
        break;
    default: break;
    }
}

// Single-player and e-mail games ask the question; every other game type sets DialogAnswer to
// "Yes" itself and quits without asking. Either way, the answer is read from DialogAnswer, not
// from the box's return value.
void QuitThisGame(Game& g)
{
    if (g.GameType == GameTypeCode::SinglePlayer || g.GameType == GameTypeCode::PlayByEmail)
        ShowAnswerBox(g, kTitle, "Are you sure you want to quit this game?", "Yes/No", 1);
    else
        g.DialogAnswer = "Yes";
    if (g.DialogAnswer == "Yes") Quit_Game(g);
}

// Switches between the normal and fast tick intervals and runs tmrGSpeed only at fast speed. An
// interval equal to neither is left unchanged but is still sent to the peer, and the game timer is
// re-armed everywhere except on a network client.
void ToggleSpeed(Game& g)
{
    WindowControls window = MainWindow(g);
    if (g.TickInterval == kNormalTickMs) {
        g.TickInterval = kFastTickMs;
        window.SetTimerEnabled(tmrGSpeed, true);
    } else if (g.TickInterval == kFastTickMs) {
        g.TickInterval = kNormalTickMs;
        window.SetTimerEnabled(tmrGSpeed, false);
    }
    // A network client follows the host's ticks.
    if (g.GameType != GameTypeCode::NetworkClient) window.SetTimerInterval(tmrGame, g.TickInterval);
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::GameSpeed>().Interval(g.TickInterval));
}

// Pause is accepted only while the night runs: a pulse resolving, a replay, or the gap between
// pulses.
bool NightRuns(const Game& g)
{
    return g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::Replay ||
           g.GamePhase == GamePhaseCode::BetweenPulses;
}

}  // namespace

// The click sound plays before any refusal, so a refused Save, Quit or Pause still clicks.
void imgMMenu_Click(Game& g, int index)
{
    Play_Sound(g, Sound::Click);
    if (IsRefusedInRaidPlanner(index)) {
        if (g.GamePhase == GamePhaseCode::RaidPlanner) {
            ShowAnswerBox(g, kTitle, "Exit the Raid Planner before continuing further!", "OK", 1);
            return;
        }
        MainWindow(g).SetVisible(picBMission, false);
    }
    switch (index) {
    case CommandButton::Save: g.services.dialogs->ShowFileWindow(true); break;
    case CommandButton::Zoom: g.services.display->Switch_Maps(g); break;
    case CommandButton::Chat:
    case CommandButton::ChatToo:
        // Chat opens only in a network game; elsewhere both chat buttons do nothing beyond the
        // click.
        if (g.IsNetworkGame()) g.services.dialogs->ShowChat(false);
        break;
    case CommandButton::NextRaid:
        Next_Raid(g);
        CancelMapOrder(g);
        break;
    case CommandButton::PreviousRaid:
        Previous_Raid(g);
        CancelMapOrder(g);
        break;
    case CommandButton::NextUnit:
        Select_Next_Unit(g);
        CancelMapOrder(g);
        break;
    case CommandButton::PreviousUnit:
        Select_Previous_Unit(g);
        CancelMapOrder(g);
        break;
    case CommandButton::InterceptOrder:
    case CommandButton::PatrolOrder:
    case CommandButton::ReturnOrder:
    case CommandButton::CityOrder: GermanOrder(g, index); break;
    case CommandButton::Quit: QuitThisGame(g); break;
    case CommandButton::Options:
        g.services.dialogs->ShowOptions();
        break;
    case CommandButton::Pause:
        if (NightRuns(g)) Toggle_Pause(g);
        break;
    case CommandButton::Help:
    case CommandButton::HelpToo:
        CancelMapOrder(g);
        Load_Document(g, kHelpDocument);
        break;
    case CommandButton::Speed: ToggleSpeed(g); break;
    default: break;
    }
}

// The side, map and pause state are read once, so each case picks the picture for the present
// state. For Zoom, with the large map shown (MapShown not 0) the released picture is ZoomIn,
// otherwise ZoomOut.
std::optional<int> CommandBarPicture(const Game& g, int index, bool pressed)
{
    const bool british = g.PlayerSide == SideCode::British;
    const bool largeMap = Windows(g).MapShown != 0;
    const bool running = g.Running == kRunning;
    switch (index) {
    case CommandButton::Save: return pressed ? Picture::SavePressed : Picture::SaveButton;
    case CommandButton::Zoom:
        return pressed ? (largeMap ? Picture::ZoomOutPressed : Picture::ZoomInPressed)
                       : (largeMap ? Picture::ZoomIn : Picture::ZoomOut);
    case CommandButton::Chat: return pressed ? Picture::ChatPressed : Picture::ChatButton;
    case CommandButton::NextRaid: return pressed ? Picture::NextRaidPressed : Picture::NextRaid;
    case CommandButton::PreviousRaid: return pressed ? Picture::PreviousRaidPressed : Picture::PreviousRaid;
    case CommandButton::NextUnit:
        return pressed ? (british ? Picture::NextSquadronPressed : Picture::NextGruppePressed)
                       : (british ? Picture::NextSquadron : Picture::NextGruppe);
    case CommandButton::PreviousUnit:
        return pressed ? (british ? Picture::PreviousSquadronPressed : Picture::PreviousGruppePressed)
                       : (british ? Picture::PreviousSquadron : Picture::PreviousGruppe);
    case CommandButton::InterceptOrder: return pressed ? Picture::InterceptOrderPressed : Picture::InterceptOrder;
    case CommandButton::PatrolOrder: return pressed ? Picture::PatrolOrderPressed : Picture::PatrolOrder;
    case CommandButton::ReturnOrder: return pressed ? Picture::ReturnOrderPressed : Picture::ReturnOrder;
    case CommandButton::CityOrder: return pressed ? Picture::CityOrderPressed : Picture::CityOrder;
    case CommandButton::Quit: return pressed ? Picture::BackToSetUpPressed : Picture::BackToSetUp;
    case CommandButton::Options: return pressed ? Picture::OptionsPressed : Picture::OptionsButton;
    case CommandButton::Pause:
        return pressed ? (running ? Picture::ResumePressed : Picture::PausePressed)
                       : (running ? Picture::ResumeButton : Picture::PauseButton);
    case CommandButton::Help:
    case CommandButton::HelpToo: return pressed ? Picture::HelpPressed : Picture::HelpButton;
    case CommandButton::Speed:
        // Pressed at normal speed the button shows SpeedNormalPressed, and at any other interval
        // SpeedFastPressed. Released, an interval that is neither normal nor fast gives nullopt,
        // so the button keeps its picture.
        if (pressed) return g.TickInterval == kNormalTickMs ? Picture::SpeedNormalPressed : Picture::SpeedFastPressed;
        if (g.TickInterval == kFastTickMs) return Picture::SpeedFast;
        if (g.TickInterval == kNormalTickMs) return Picture::SpeedNormal;
        return std::nullopt;
    default: return std::nullopt;
    }
}

// RepeatAction is set before the timer check below, so holding NextUnit or PreviousUnit starts
// tmrButtonP, while other buttons leave RepeatAction as it was. The picture changes only when
// CommandBarPicture returns one and the index lies in imgMMenu.
void imgMMenu_MouseDown(Game& g, int index)
{
    if (index == CommandButton::NextUnit) Windows(g).RepeatAction = kRepeatNextUnit;
    if (index == CommandButton::PreviousUnit) Windows(g).RepeatAction = kRepeatPreviousUnit;
    WindowControls window = MainWindow(g);
    if (const std::optional<int> picture = CommandBarPicture(g, index, true); picture && imgMMenu.IsValid(index))
        window.SetPicture(imgMMenu[index], *picture);
    if (Windows(g).RepeatAction >= 1) window.SetTimerEnabled(tmrButtonP, true);
}

// RepeatAction is cleared and tmrButtonP stopped before anything else, so no repeat step can fire
// during the 200 ms wait at the end.
void imgMMenu_MouseUp(Game& g, int index)
{
    Windows(g).RepeatAction = kRepeatNone;
    WindowControls window = MainWindow(g);
    window.SetTimerEnabled(tmrButtonP, false);
    if (const std::optional<int> picture = CommandBarPicture(g, index, false); picture && imgMMenu.IsValid(index))
        window.SetPicture(imgMMenu[index], *picture);
    Wait_Ms(g, 200);
}

// Pause takes precedence over speed: while paused, the tooltip names the pause whatever the
// interval. Otherwise, any interval other than normal offers the change back to normal.
std::string SpeedButtonToolTip(const Game& g)
{
    if (g.Running == kPaused) return "Game Paused";
    if (g.TickInterval == kNormalTickMs) return "Change to Accelerated Game Speed (Click or Press 'D')";
    return "Change to Normal Game Speed (Click or Press 'D')";
}

}  // namespace kav
