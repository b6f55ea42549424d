// The developer tool bar's buttons (see developer_tool_bar.h).
#include "devtools/rules/developer_tool_bar.h"

#include "devtools/rules/developer_dumps.h"
#include "opponent/map_areas.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/weekly_war_diary.h"
#include "rules/files/file_helpers.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/new_game.h"
#include "rules/week/pulse.h"
#include "rules/week/test_series.h"
#include "rules/week/turn_replay.h"
#include "rules/week/weekly_turn.h"
#include "windows/display/developer_clicks.h"
#include "windows/display/map_clicks.h"
#include "windows/display/side_look.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

// The pulse timer's steps: 1000 ms, then 200, then the developers' own 100, then 1000 again.
struct PulseStep {
    // `from` is the interval the timer must have for this step to apply; `to` is the interval it
    // gets.
    int16_t from;
    int16_t to;
    const char* caption;
    bool blinking;  // the speed button blinks while the game runs faster than normal
};
// Each step's `to` is the next step's `from`, so repeated clicks cycle through the three steps.
// The caption and the blinking describe the interval being set.
constexpr PulseStep kPulseSteps[] = {
    {kDeveloperTickMs, kNormalTickMs, "1 sec", false},
    {kNormalTickMs, kFastTickMs, ".2 sec", true},
    {kFastTickMs, kDeveloperTickMs, ".1 sec", true},
};

// The button is enabled again however the pulse ends.
struct ReEnable {
    // Holds the game by reference. Its destructor runs when Command12_Click leaves, including by
    // an exception out of Run_Pulse or Turn_After_Night.
    Game& g;
    ~ReEnable() { MainWindow(g).SetEnabled(frmKAV::Command12, true); }
};

}  // namespace

// The target dump writes only in a logging run; the sound and the mode change happen regardless.
void Command3_Click(Game& g)
{
    Play_Sound(g, Sound::Teleprinter);
    Windows(g).MapClickMode = MapClickCode::TargetEditor;
    Target_Table_Dump(g);
}

void Command5_Click(Game& g)
{
    Windows(g).MapClickMode = MapClickCode::None;
    g.services.developerTools->ShowUnitEditor(g);
    Unit_Table_Dump(g);
}

void Command1_Click(Game& g) { Windows(g).MapClickMode = MapClickCode::MoveTarget; }

void Command18_Click(Game& g)
{
    Windows(g).MapClickMode = MapClickCode::Transfer;
    g.services.mainWindow->Load_Cursor(kTransferPointer);
}

// Any index other than 1 or 2 leaves the computer side unchanged.
void Command19_Click(Game& g, int index)
{
    if (index == 1) g.ComputerSide = ComputerSideCode::None;
    if (index == 2) g.ComputerSide = ComputerSideCode::Both;
}

void cmdPlay_Click(Game& g)
{
    Windows(g).MapClickMode = MapClickCode::None;
    Replay_Recorded_Turn(g);
}

void Command13_Click(Game& g, int index)
{
    // An invalid index does nothing at all, not even the report. The report runs before the side
    // changes.
    if (index != SideCode::British && index != SideCode::German) return;
    Airfield_Conflict_Report(g);
    g.PlayerSide = static_cast<int16_t>(index);
    Select_Side(g);
}

void Command21_Click(Game& g) { New_Turn(g); }

void Command16_Click(Game& g)
{
    g.services.display->Setup_GUI(g);
    Game_Analysis_Log(g, 0);
}

void Command12_Click(Game& g)
{
    // The button is disabled while the pulse runs, so a second click cannot start another pulse
    // inside this one.
    MainWindow(g).SetEnabled(frmKAV::Command12, false);
    ReEnable again{g};
    g.TickStep = 1;
    // The week's turn follows only when this pulse ends the night.
    if (Run_Pulse(g) == TickOutcome::NightOver) Turn_After_Night(g);
}

void Command2_Click(Game& g)
{
    WindowControls window = MainWindow(g);
    // Only the first step whose `from` equals the current interval is applied; the return stops a
    // second step from matching the new interval in the same click.
    for (const PulseStep& step : kPulseSteps) {
        if (g.TickInterval != step.from) continue;
        g.TickInterval = step.to;
        window.SetTimerInterval(frmKAV::tmrGame, g.TickInterval);
        window.SetCaption(frmKAV::Command2, step.caption);
        window.SetTimerEnabled(frmKAV::tmrGSpeed, step.blinking);
        // Only the step that stops blinking resets the speed picture, so the picture is not left
        // in a blink state.
        if (!step.blinking) window.SetPicture(frmKAV::imgMMenu[CommandButton::Speed], Picture::SpeedNormal);
        return;
    }
    // Any other interval (the computer against itself, or none) is left alone and only told.
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::GameSpeed>().Interval(g.TickInterval));
}

void Combo1_Click(Game& g, int position)
{
    // A position outside the list is ignored. Position 0 is a series of zero games, but it still
    // gives the computer both sides.
    if (position < 0 || position >= static_cast<int>(kTestGameChoices.size())) return;
    g.ComputerSide = ComputerSideCode::Both;
    g.TestGamesWanted = static_cast<int16_t>(position);
}

void Command4_Click(Game& g) { Windows(g).MapClickMode = MapClickCode::MoveMission; }

void Command10_Click(Game& g) { Open_Mail_Client(g); }

void tmrNewGame_Timer(Game& g)
{
    WindowControls window = MainWindow(g);
    // The timer turns itself off first so it fires once per game. The game's other timers and
    // sounds stop before the data is reset.
    window.SetTimerEnabled(frmKAV::tmrNewGame, false);
    for (auto timer : {frmKAV::tmrGame, frmKAV::tmrGSpeed, frmKAV::tmrTime}) window.SetTimerEnabled(timer, false);
    g.services.media->Stop_All_Sounds();
    g.warDiary->Close();
    // The data is reset before New_Game builds the campaign; map areas and the layout are set up
    // from the new campaign after it.
    Initialize_Game_Data(g);
    New_Game(g);
    g.GameType = GameTypeCode::SinglePlayer;
    g.ComputerSide = ComputerSideCode::Both;
    Init_Map_Areas(g);
    g.services.display->Setup_GUI(g);
    // tmrTest is armed last, after the new game is complete, so it starts the first night of a
    // ready game.
    window.SetTimerInterval(frmKAV::tmrTest, kTestNightDelayMs);
    window.SetTimerEnabled(frmKAV::tmrTest, true);
}

}  // namespace kav
