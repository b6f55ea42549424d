// The game tick and the pause (see game_tick.h).
#include "rules/week/game_tick.h"

#include <array>

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/pulse.h"

namespace kav {

namespace {

constexpr int16_t kRunning = -1;
constexpr int16_t kPaused = 0;
constexpr int kTicksPerPulse = 8;
constexpr int kNormalTickMs = 1000;
constexpr int kFastTickMs = 200;

constexpr uint32_t kRed = 0x000000FF;
constexpr uint32_t kPaleYellow = 0x0080FFFF;

// The pause message's field: 1 pause, 0 resume, 2 still paused.
constexpr int kPauseField = 1;
constexpr int kResumeField = 0;
constexpr int kStillPausedField = 2;

struct HandEnd {
    int x2, y2;
};

// The outer end of the tick hand by TickStep 1..8, once round the 25 x 25 face per pulse.
constexpr int kFaceCentre = 12;
constexpr std::array<HandEnd, kTicksPerPulse> kTickHand = {
    {{12, 4}, {17, 7}, {20, 12}, {17, 17}, {12, 20}, {6, 17}, {4, 12}, {7, 7}}};

bool IsEmailPlayer(const Game& g, int side) { return g.GameType == GameTypeCode::PlayByEmail && g.PlayerSide == side; }

void SendPauseState(Game& g, int field)
{
    SendToPeer(g, kLiveMessage, NetMessage(MessageCode::PauseState).BareNumber(field));
}

void SendTick(Game& g)
{
    if (g.GameType == GameTypeCode::SinglePlayer || g.GameType == GameTypeCode::NetworkHost) {
        SendToPeer(g, kLiveMessage, NetMessage(MessageCode::ClockTick).Number(g.TickStep));
    } else if (IsEmailPlayer(g, SideCode::German)) {
        // Recorded, so that the British player's replay is paced by the night's own ticks.
        SendToPeer(g, kRecordedMessage, NetMessage(MessageCode::ClockTick).Number(g.TickStep));
    }
}

void MoveTickHand(Game& g)
{
    WindowControls window = MainWindow(g);
    const HandEnd end = kTickHand[static_cast<std::size_t>(g.TickStep - 1)];
    window.SetLine(frmKAV::linTimer2, kFaceCentre, kFaceCentre, end.x2, end.y2);
    window.BringToFront(frmKAV::linMinute2);
    window.BringToFront(frmKAV::linHour2);
}

}  // namespace

void ShowPausedStatus(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetCaption(frmKAV::lblMPStatus, "Game Paused");
    window.SetBackColour(frmKAV::lblMPStatus, kRed);
}

void PauseNight(Game& g, bool tellPeer)
{
    WindowControls window = MainWindow(g);
    g.Running = kPaused;
    if (g.SoundOn != 0) g.services.media->StopBuffer(kNightBackgroundBuffer);
    // A German player with the German pause feature may still study the maps and his units.
    if (!(g.PlayerSide == SideCode::German && g.GermanPause != 0)) Enable_Maps_And_Panels(g, false);
    if (tellPeer) SendPauseState(g, kPauseField);
    window.SetToolTip(frmKAV::imgMMenu[16], "Resume Game");
    window.SetPicture(frmKAV::imgMMenu[16], Picture::ResumeButton);
    if (g.TickInterval == kFastTickMs) {
        window.SetTimerEnabled(frmKAV::tmrGSpeed, false);
        window.SetPicture(frmKAV::imgMMenu[18], Picture::SpeedGreyed);
    }
    window.SetEnabled(frmKAV::imgMMenu[18], false);
    if (g.IsNetworkGame()) {
        window.SetCaption(frmKAV::lblMPStatus, "Pausing Game...");
        window.SetBackColour(frmKAV::lblMPStatus, kPaleYellow);
    } else {
        ShowPausedStatus(g);
    }
    window.Move(frmKAV::lblMPStatus, 800, 40);
    window.SetVisible(frmKAV::lblMPStatus, false);
    window.SetTimerEnabled(frmKAV::tmrMPStatus, true);
}

void ResumeNight(Game& g, bool tellPeer)
{
    WindowControls window = MainWindow(g);
    g.Running = kRunning;
    if (g.SoundOn != 0) g.services.media->Play_SoundBuffer(kNightBackgroundBuffer, true, true);
    Enable_Maps_And_Panels(g, true);
    if (tellPeer) SendPauseState(g, kResumeField);
    window.SetToolTip(frmKAV::imgMMenu[16], "Pause Game");
    window.SetPicture(frmKAV::imgMMenu[16], Picture::PauseButton);
    if (g.TickInterval == kFastTickMs) {
        window.SetTimerEnabled(frmKAV::tmrGSpeed, true);
        window.SetPicture(frmKAV::imgMMenu[18], Picture::SpeedFast);
    }
    window.SetEnabled(frmKAV::imgMMenu[18], true);
    window.SetTimerEnabled(frmKAV::tmrMPStatus, false);
    window.SetVisible(frmKAV::lblMPStatus, false);
}

TickOutcome tmrGame_Timer(Game& g)
{
    if (g.Running != kRunning) {
        ShowPausedStatus(g);
        SendPauseState(g, kStillPausedField);
        return TickOutcome::Nothing;
    }
    if (g.TickInterval == kNormalTickMs) ShowNormalSpeedButton(g);
    return Game_Tick(g);
}

TickOutcome Game_Tick(Game& g)
{
    // A TickStep from outside 1..8 starts the round again, as 8 does.
    g.TickStep = g.TickStep >= 1 && g.TickStep < kTicksPerPulse ? static_cast<int16_t>(g.TickStep + 1) : int16_t{1};
    SendTick(g);
    MoveTickHand(g);

    const bool resolves = g.GameType == GameTypeCode::SinglePlayer || g.GameType == GameTypeCode::NetworkHost ||
                          IsEmailPlayer(g, SideCode::German);
    if (resolves) {
        if (g.TickStep == 1) return Run_Pulse(g);
    } else if (IsEmailPlayer(g, SideCode::British)) {
        // A replayed night: every recorded tick costs one tick interval.
        Wait_Ms(g, g.TickInterval);
    }
    return TickOutcome::Nothing;
}

void Toggle_Pause(Game& g)
{
    if (g.Running == kRunning) {
        PauseNight(g, true);
    } else if (g.Running == kPaused) {
        ResumeNight(g, true);
    } else {
        return;
    }
    Play_Sound(g, Sound::Teleprinter);
    Wait_Ms(g, 1000);
}

}  // namespace kav
