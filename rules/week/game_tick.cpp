// The game tick and the pause (see game_tick.h).
#include "rules/week/game_tick.h"

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/pulse.h"

namespace kav {

namespace {

bool IsEmailPlayer(const Game& g, int side) { return g.GameType == GameTypeCode::PlayByEmail && g.PlayerSide == side; }

void SendPauseState(Game& g, int field)
{
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::PauseState>().Pause(Bare(field)));
}

void SendTick(Game& g)
{
    if (g.GameType == GameTypeCode::SinglePlayer || g.GameType == GameTypeCode::NetworkHost) {
        SendToPeer(g, kLiveMessage, Outgoing<MessageCode::ClockTick>().Tick(g.TickStep));
    } else if (IsEmailPlayer(g, SideCode::German)) {
        // Recorded, so that the British player's replay is paced by the night's own ticks.
        SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::ClockTick>().Tick(g.TickStep));
    }
}

}  // namespace


void PauseNight(Game& g, bool tellPeer)
{
    g.Running = kPaused;
    if (g.SoundOn != 0) g.services.media->StopBuffer(kNightBackgroundBuffer);
    if (tellPeer) SendPauseState(g, PauseCode::Pause);
    // A German player with the German pause feature may still study the maps and his units.
    g.services.notifications->NightPaused(g, g.PlayerSide == SideCode::German && g.GermanPause != 0);
}

void ResumeNight(Game& g, bool tellPeer)
{
    g.Running = kRunning;
    if (g.SoundOn != 0) g.services.media->Play_SoundBuffer(kNightBackgroundBuffer, true, true);
    if (tellPeer) SendPauseState(g, PauseCode::Resume);
    g.services.notifications->NightResumed(g);
}

TickOutcome tmrGame_Timer(Game& g)
{
    if (g.Running != kRunning) {
        g.services.notifications->NightPauseConfirmed(g);
        SendPauseState(g, PauseCode::StillPaused);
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
    g.services.notifications->ClockTicked(g);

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
