// The messages of the night: how a network client, and the replay of a recorded night, follow
// the night that another computer resolves. The procedures they call send nothing on a client
// and record nothing in a replay, so nothing is echoed back.
#include <cstdint>
#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/clock.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/mission_movement.h"
#include "rules/night/raid_planning.h"
#include "rules/protocol/message_handlers.h"
#include "rules/protocol/wait.h"
#include "rules/reports/event_clips.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/game_tick.h"
#include "rules/week/night_opening.h"
#include "rules/week/pulse.h"
#include "rules/week/weekly_turn.h"

namespace kav {
namespace {

void NightStart(Game& g, const ReceivedFields&)
{
    g.GamePhase = GamePhaseCode::PulseResolving;
    g.services.notifications->PhaseChanged(g);
    StartWarDiary(g);
    g.services.notifications->WaitEnded(g);
    g.NightSeconds = 0;
    g.services.notifications->NightOpenedByHost(g);
}

void PauseState(Game& g, const ReceivedFields& f)
{
    switch (f(1)) {
    case 0:  // resume
        ResumeNight(g, false);
        Play_Sound(g, Sound::Teleprinter);
        Wait_Ms(g, 1000);
        break;
    case 1:  // pause
        PauseNight(g, false);
        Play_Sound(g, Sound::Teleprinter);
        break;
    case 2:  // still paused
        ShowPausedStatus(g);
        break;
    default:
        break;
    }
}

int16_t Coordinate(const ReceivedFields& f, int field) { return static_cast<int16_t>(f(field)); }

int64_t ReadyAircraft(const Unit& u) { return int64_t{u.Ready1} + u.Ready2 + u.Ready3 + u.Ready4; }

std::string CheckFighterLaunch(const Game& g, const ReceivedFields& f)
{
    // Sortie slot n always belongs to Gruppe n.
    if (f(1) != f(5)) return "FighterLaunch: mission " + std::to_string(f(1)) + " is not the slot of unit " + std::to_string(f(5));
    if (ReadyAircraft(g.Units[f(5)]) > INT16_MAX)
        return "FighterLaunch: the aircraft of unit " + std::to_string(f(5)) + " overflow a sortie's count";
    return {};
}

// The kind of sortie an order launches or steers (field 7 of 50, 4 of 52); a peer that names
// none means a night fighter.
int16_t SortieKind(int kind) { return kind == TypeCode::WildeSau ? TypeCode::WildeSau : TypeCode::GermanNightfighter; }

// A German order that reaches the host after its night is over comes too late and does nothing;
// the night's end has already grounded the sorties on both computers.
bool NightRuns(const Game& g)
{
    return g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses;
}

void FighterLaunch(Game& g, const ReceivedFields& f)
{
    if (!NightRuns(g)) return;
    Launch_Sortie(g, f(5), Coordinate(f, 2), Coordinate(f, 3), f(4), f(6), SortieKind(f(7)));
}

void FighterIntercept(Game& g, const ReceivedFields& f)
{
    if (NightRuns(g)) Hunt_Raid(g, f(1), f(4));
}

void FighterMove(Game& g, const ReceivedFields& f)
{
    if (!NightRuns(g)) return;
    Redirect_Sortie(g, f(1), Coordinate(f, 2), Coordinate(f, 3), SortieKind(f(4)));
}

std::string CheckFighterReturn(const Game& g, const ReceivedFields& f)
{
    const int base = g.Units[f(1)].BaseAirfield;
    if (!g.Targets.IsValid(base) || base == 0)
        return "FighterReturn: unit " + std::to_string(f(1)) + " has no airfield to return to";
    return {};
}

void FighterReturn(Game& g, const ReceivedFields& f)
{
    if (NightRuns(g)) Return_Sortie(g, f(1));
}

void PhaseChange(Game& g, const ReceivedFields& f)
{
    g.GamePhase = static_cast<int16_t>(f(1));
    g.services.notifications->PhaseChangedByHost(g);
}

void MissionPosition(Game& g, const ReceivedFields& f)
{
    const int slot = f(1);
    Mission& m = g.Missions[slot];
    m.X = Coordinate(f, 2);
    m.Y = Coordinate(f, 3);
    m.DestX = Coordinate(f, 4);
    m.DestY = Coordinate(f, 5);
    m.Activity = static_cast<int16_t>(f(6));
    m.Detected = static_cast<int16_t>(f(7));
    m.Side = static_cast<int16_t>(f(8));
    m.Identified = static_cast<int16_t>(f(9));
    m.ContactCount = static_cast<int16_t>(f(10));
    m.MissionType = static_cast<int16_t>(f(11));
    Update_Mission(g, slot);
    g.services.notifications->MissionMovedByHost(g, slot);
}

void MissionLeg(Game& g, const ReceivedFields& f) { g.Missions[f(1)].Leg = static_cast<int16_t>(f(2)); }

void SortiesGrounded(Game& g, const ReceivedFields&)
{
    for (int slot = FirstGermanSlot; slot <= LastGermanSlot; ++slot) Clear_Mission(g, slot);
}

void MissionIcon(Game& g, const ReceivedFields& f)
{
    Mission& m = g.Missions[f(1)];
    m.Side = static_cast<int16_t>(f(2));
    m.ContactCount = static_cast<int16_t>(f(3));
    m.Identified = static_cast<int16_t>(f(4));
    g.services.notifications->MissionIconChanged(g, f(1));
}

void MissionStrength(Game& g, const ReceivedFields& f)
{
    g.Missions[f(1)].Aircraft = static_cast<int16_t>(f(2));
    if (f(1) == g.SelectedMission) g.services.notifications->SelectedRaidRefreshed(g);
}

void TargetDamage(Game& g, const ReceivedFields& f)
{
    Target& t = g.Targets[f(1)];
    // An airfield's message holds no size in its place (a bare 0): its size stays as it is.
    if (t.Kind != KindCode::Airfield) t.CurrentSize = static_cast<int16_t>(f(2));
    t.Condition = static_cast<int16_t>(f(3));
    Mission& raid = g.Missions[f(4)];
    raid.BombResult = static_cast<int16_t>(f(5));
    raid.HasBombed = 1;
    raid.Identified = 1;
}

void Weather(Game& g, const ReceivedFields& f)
{
    g.Illumination = static_cast<int16_t>(f(1));
    g.HighCloud = static_cast<int16_t>(f(2));
    g.LowCloud = static_cast<int16_t>(f(3));
    g.MoonPhase = static_cast<int16_t>(f(4));
    Set_Weather_Effects(g);
    Show_Weather(g);
}

// The peer's or the record's tick. The night is resolved elsewhere, so no pulse runs here; were
// one to end the night, the weekly turn would follow as after any tick.
void TakeTick(Game& g)
{
    if (Game_Tick(g) == TickOutcome::NightOver) Turn_After_Night(g);
}

void ClockTick(Game& g, const ReceivedFields&) { TakeTick(g); }

void ClockAdvance(Game& g, const ReceivedFields&)
{
    Advance_Clock(g);
    if (g.TickInterval > 0) Play_Sound(g, Sound::ClockTick);
    g.TickStep = 8;
    TakeTick(g);
}

void GameSpeed(Game& g, const ReceivedFields& f)
{
    const int interval = f(1);
    g.TickInterval = static_cast<int16_t>(interval);
    g.services.notifications->GameSpeedChanged(g);
}

void SoundEcho(Game& g, const ReceivedFields& f) { Play_Sound(g, f(1)); }

void BombBurst(Game& g, const ReceivedFields& f)
{
    const Target& t = g.Targets[f(1)];
    g.services.notifications->BombBurst(g, t.X, t.Y);
}

std::string CheckVideoClip(const Game&, const ReceivedFields& f)
{
    const auto records = ClipCaptionRecords(f(1));
    if (records && (f(4) < records->first || f(4) > records->second))
        return "VideoClip field 4: " + std::to_string(f(4)) + " is outside " + std::to_string(records->first) + ".." +
               std::to_string(records->second) + ", the records clip " + std::to_string(f(1)) + " names";
    return {};
}

void VideoClip(Game& g, const ReceivedFields& f) { Play_Video(g, f(1), f(2), f(3), f(4)); }

void NightMessage(Game& g, const ReceivedFields& f)
{
    g.MessageText = f.Text();
    Post_Message(g);
}

void DiaryLine(Game& g, const ReceivedFields& f)
{
    // Each computer keeps its own side's lines and the common ones.
    if (f(1) != 0 && f(1) != g.PlayerSide) return;
    g.MessageText = f.Text();
    g.warDiary->WriteLine(f.Text());
}

void SpeedButton(Game& g, const ReceivedFields&) { ShowNormalSpeedButton(g); }

#define KAV_CODE(name) static_cast<int>(MessageCode::name)
constexpr MessageHandler kNightHandlers[] = {
    {KAV_CODE(NightStart), nullptr, NightStart},
    {KAV_CODE(PauseState), nullptr, PauseState},
    {KAV_CODE(FighterLaunch), CheckFighterLaunch, FighterLaunch},
    {KAV_CODE(FighterIntercept), nullptr, FighterIntercept},
    {KAV_CODE(FighterMove), nullptr, FighterMove},
    {KAV_CODE(FighterReturn), CheckFighterReturn, FighterReturn},
    {KAV_CODE(PhaseChange), nullptr, PhaseChange},
    {KAV_CODE(MissionPosition), nullptr, MissionPosition},
    {KAV_CODE(MissionIcon), nullptr, MissionIcon},
    {KAV_CODE(MissionLeg), nullptr, MissionLeg},
    {KAV_CODE(SortiesGrounded), nullptr, SortiesGrounded},
    {KAV_CODE(MissionStrength), nullptr, MissionStrength},
    {KAV_CODE(TargetDamage), nullptr, TargetDamage},
    {KAV_CODE(Weather), nullptr, Weather},
    {KAV_CODE(ClockTick), nullptr, ClockTick},
    {KAV_CODE(ClockAdvance), nullptr, ClockAdvance},
    {KAV_CODE(GameSpeed), nullptr, GameSpeed},
    {KAV_CODE(SoundEcho), nullptr, SoundEcho},
    {KAV_CODE(BombBurst), nullptr, BombBurst},
    {KAV_CODE(VideoClip), CheckVideoClip, VideoClip},
    {KAV_CODE(NightMessage), nullptr, NightMessage},
    {KAV_CODE(DiaryLine), nullptr, DiaryLine},
    {KAV_CODE(SpeedButton), nullptr, SpeedButton},
};
#undef KAV_CODE

}  // namespace

std::span<const MessageHandler> NightHandlers() { return kNightHandlers; }

}  // namespace kav
