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

// The phase is set to PulseResolving first, because NightRuns lets the German fighter orders act
// only in PulseResolving or BetweenPulses. The war diary is started and the night's seconds count
// from zero before the window is told that the host opened the night.
void NightStart(Game& g, const ReceivedFields&)
{
    g.GamePhase = GamePhaseCode::PulseResolving;
    g.services.notifications->PhaseChanged(g);
    StartWarDiary(g);
    g.services.notifications->WaitEnded(g);
    g.NightSeconds = 0;
    g.services.notifications->NightOpenedByHost(g);
}

void PauseState(Game& g, const Received<MessageCode::PauseState>& f)
{
    // Resume and Pause both play the teleprinter sound. Only Resume then waits 1000 ms.
    // StillPaused only notifies, and any other code is ignored.
    switch (f.Pause()) {
    case PauseCode::Resume:
        ResumeNight(g, false);
        Play_Sound(g, Sound::Teleprinter);
        Wait_Ms(g, 1000);
        break;
    case PauseCode::Pause:
        PauseNight(g, false);
        Play_Sound(g, Sound::Teleprinter);
        break;
    case PauseCode::StillPaused:
        g.services.notifications->NightPauseConfirmed(g);
        break;
    default:
        break;
    }
}

// Narrows to 16 bits with wrap-around since C++20, so a value out of range does not stay near its
// sign: 70000 becomes 4464.
int16_t Coordinate(int value) { return static_cast<int16_t>(value); }

// The four counts are widened to 64 bits before they are added, so their sum cannot overflow
// before CheckFighterLaunch compares it with INT16_MAX.
int64_t ReadyAircraft(const Unit& u) { return int64_t{u.Ready1} + u.Ready2 + u.Ready3 + u.Ready4; }

// An empty text lets the message through. A non-empty one names what is wrong, and this table
// gives it to the handler machinery paired with FighterLaunch.
std::string CheckFighterLaunch(const Game& g, const Received<MessageCode::FighterLaunch>& f)
{
    // Sortie slot n always belongs to Gruppe n.
    if (f.Mission() != f.Unit())
        return "FighterLaunch: mission " + std::to_string(f.Mission()) + " is not the slot of unit " +
               std::to_string(f.Unit());
    // A sortie holds its aircraft in 16 bits. For example, four slots of 10000 ready aircraft sum
    // to 40000 and are refused.
    if (ReadyAircraft(g.Units[f.Unit()]) > INT16_MAX)
        return "FighterLaunch: the aircraft of unit " + std::to_string(f.Unit()) + " overflow a sortie's count";
    return {};
}

// The kind of sortie an order launches or steers (field 7 of 50, 4 of 52); a peer that names
// none means a night fighter.
int16_t SortieKind(int kind) { return kind == TypeCode::WildeSau ? TypeCode::WildeSau : TypeCode::GermanNightfighter; }

// A German order that reaches the host after its night is over comes too late and does nothing;
// the night's end has already grounded the sorties on both computers.
bool NightRuns(const Game& g)
{
    // BetweenPulses counts as running too, so an order that arrives between two pulses still acts.
    return g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses;
}

// The launch point is narrowed like any other coordinate. A kind other than WildeSau, including
// none, launches a night fighter.
void FighterLaunch(Game& g, const Received<MessageCode::FighterLaunch>& f)
{
    if (!NightRuns(g)) return;
    Launch_Sortie(g, f.Unit(), Coordinate(f.X()), Coordinate(f.Y()), f.Raid(), f.Order(), SortieKind(f.Kind()));
}

void FighterIntercept(Game& g, const Received<MessageCode::FighterIntercept>& f)
{
    if (NightRuns(g)) Hunt_Raid(g, f.Mission(), f.Raid());
}

void FighterMove(Game& g, const Received<MessageCode::FighterMove>& f)
{
    if (!NightRuns(g)) return;
    Redirect_Sortie(g, f.Mission(), Coordinate(f.X()), Coordinate(f.Y()), SortieKind(f.Kind()));
}

std::string CheckFighterReturn(const Game& g, const Received<MessageCode::FighterReturn>& f)
{
    // A unit's sortie slot has the same number as the unit, so f.Mission() indexes Units here. A
    // base of 0 means no airfield, and it is refused just as an index that is no target is.
    const int base = g.Units[f.Mission()].BaseAirfield;
    if (!g.Targets.IsValid(base) || base == 0)
        return "FighterReturn: unit " + std::to_string(f.Mission()) + " has no airfield to return to";
    return {};
}

void FighterReturn(Game& g, const Received<MessageCode::FighterReturn>& f)
{
    if (NightRuns(g)) Return_Sortie(g, f.Mission());
}

void PhaseChange(Game& g, const Received<MessageCode::PhaseChange>& f)
{
    // The host's phase is taken as it comes, with no test of its range. The notification follows,
    // so the window reads the new phase.
    g.GamePhase = static_cast<int16_t>(f.Phase());
    g.services.notifications->PhaseChangedByHost(g);
}

void MissionPosition(Game& g, const Received<MessageCode::MissionPosition>& f)
{
    // All ten fields are written before Update_Mission, so that it works from the host's whole
    // state of the slot and not from a mix of old and new values. The window is told last.
    const int slot = f.Mission();
    Mission& m = g.Missions[slot];
    m.X = Coordinate(f.X());
    m.Y = Coordinate(f.Y());
    m.DestX = Coordinate(f.DestX());
    m.DestY = Coordinate(f.DestY());
    m.Activity = static_cast<int16_t>(f.Activity());
    m.Detected = static_cast<int16_t>(f.Detected());
    m.Side = static_cast<int16_t>(f.Side());
    m.Identified = static_cast<int16_t>(f.Identified());
    m.ContactCount = static_cast<int16_t>(f.Contacts());
    m.MissionType = static_cast<int16_t>(f.MissionType());
    Update_Mission(g, slot);
    g.services.notifications->MissionMovedByHost(g, slot);
}

void MissionLeg(Game& g, const Received<MessageCode::MissionLeg>& f)
{
    // The message's Raid field is the slot whose route leg is set.
    g.Missions[f.Raid()].Leg = static_cast<int16_t>(f.Leg());
}

void SortiesGrounded(Game& g, const ReceivedFields&)
{
    // Every German slot from FirstGermanSlot to LastGermanSlot is cleared, whether or not a sortie
    // is flying in it.
    for (int slot = FirstGermanSlot; slot <= LastGermanSlot; ++slot) Clear_Mission(g, slot);
}

void MissionIcon(Game& g, const Received<MessageCode::MissionIcon>& f)
{
    Mission& m = g.Missions[f.Mission()];
    m.Side = static_cast<int16_t>(f.Side());
    m.ContactCount = static_cast<int16_t>(f.Contacts());
    m.Identified = static_cast<int16_t>(f.Identified());
    g.services.notifications->MissionIconChanged(g, f.Mission());
}

void MissionStrength(Game& g, const Received<MessageCode::MissionStrength>& f)
{
    g.Missions[f.Mission()].Aircraft = static_cast<int16_t>(f.Aircraft());
    if (f.Mission() == g.SelectedMission) g.services.notifications->SelectedRaidRefreshed(g);
}

void TargetDamage(Game& g, const Received<MessageCode::TargetDamage>& f)
{
    Target& t = g.Targets[f.Target()];
    // An airfield's message holds no size in its place (a bare 0): its size stays as it is.
    if (t.Kind != KindCode::Airfield) t.CurrentSize = static_cast<int16_t>(f.Acres());
    t.Condition = static_cast<int16_t>(f.Condition());
    // The raid that bombed is marked as having bombed and as identified, and its result is stored
    // beside the target's new condition.
    Mission& raid = g.Missions[f.Raid()];
    raid.BombResult = static_cast<int16_t>(f.Damage());
    raid.HasBombed = 1;
    raid.Identified = 1;
}

void Weather(Game& g, const Received<MessageCode::Weather>& f)
{
    // The four weather values are stored first, because Set_Weather_Effects and Show_Weather read
    // them from the game.
    g.Illumination = static_cast<int16_t>(f.Illumination());
    g.HighCloud = static_cast<int16_t>(f.HighCloud());
    g.LowCloud = static_cast<int16_t>(f.LowCloud());
    g.MoonPhase = static_cast<int16_t>(f.Moon());
    Set_Weather_Effects(g);
    Show_Weather(g);
}

// The peer's or the record's tick. The night is resolved elsewhere, so no pulse runs here; were
// one to end the night, the weekly turn would follow as after any tick.
void TakeTick(Game& g)
{
    // Turn_After_Night runs only on the tick whose outcome is NightOver. Every other outcome ends
    // here.
    if (Game_Tick(g) == TickOutcome::NightOver) Turn_After_Night(g);
}

void ClockTick(Game& g, const ReceivedFields&) { TakeTick(g); }

void ClockAdvance(Game& g, const ReceivedFields&)
{
    // The clock advances first. The tick sound plays only while the tick interval is above 0, and
    // TickStep is set to 8 before the tick is taken.
    Advance_Clock(g);
    if (g.TickInterval > 0) Play_Sound(g, Sound::ClockTick);
    g.TickStep = 8;
    TakeTick(g);
}

void GameSpeed(Game& g, const Received<MessageCode::GameSpeed>& f)
{
    // The host's interval is stored as a 16-bit value, and the window is told so that it shows the
    // new speed.
    const int interval = f.Interval();
    g.TickInterval = static_cast<int16_t>(interval);
    g.services.notifications->GameSpeedChanged(g);
}

void SoundEcho(Game& g, const Received<MessageCode::SoundEcho>& f) { Play_Sound(g, f.Sound()); }

void BombBurst(Game& g, const Received<MessageCode::BombBurst>& f)
{
    g.services.notifications->TargetBombed(g, f.Target());
}

std::string CheckVideoClip(const Game&, const Received<MessageCode::VideoClip>& f)
{
    // When the clip names a range of records, the record must lie inside it, bounds included: with
    // 3..7, a record of 8 is refused. A clip that names no range accepts any record.
    const auto records = ClipCaptionRecords(f.Clip());
    if (records && (f.Record() < records->first || f.Record() > records->second))
        return "VideoClip field 4: " + std::to_string(f.Record()) + " is outside " +
               std::to_string(records->first) + ".." + std::to_string(records->second) +
               ", the records clip " + std::to_string(f.Clip()) + " names";
    return {};
}

void VideoClip(Game& g, const Received<MessageCode::VideoClip>& f)
{
    Play_Video(g, f.Clip(), f.Side(), f.Unused(), f.Record());
}

void NightMessage(Game& g, const ReceivedFields& f)
{
    Post_Message(g, f.Text());
}

void DiaryLine(Game& g, const Received<MessageCode::DiaryLine>& f)
{
    // Each computer keeps its own side's lines and the common ones.
    if (f.Side() != 0 && f.Side() != g.PlayerSide) return;
    g.warDiary->WriteLine(f.Text());
}

void SpeedButton(Game& g, const ReceivedFields&) { ShowNormalSpeedButton(g); }

constexpr MessageHandler kNightHandlers[] = {
    StepsOf<MessageCode::NightStart, nullptr, NightStart>(),
    StepsOf<MessageCode::PauseState, nullptr, PauseState>(),
    StepsOf<MessageCode::FighterLaunch, CheckFighterLaunch, FighterLaunch>(),
    StepsOf<MessageCode::FighterIntercept, nullptr, FighterIntercept>(),
    StepsOf<MessageCode::FighterMove, nullptr, FighterMove>(),
    StepsOf<MessageCode::FighterReturn, CheckFighterReturn, FighterReturn>(),
    StepsOf<MessageCode::PhaseChange, nullptr, PhaseChange>(),
    StepsOf<MessageCode::MissionPosition, nullptr, MissionPosition>(),
    StepsOf<MessageCode::MissionIcon, nullptr, MissionIcon>(),
    StepsOf<MessageCode::MissionLeg, nullptr, MissionLeg>(),
    StepsOf<MessageCode::SortiesGrounded, nullptr, SortiesGrounded>(),
    StepsOf<MessageCode::MissionStrength, nullptr, MissionStrength>(),
    StepsOf<MessageCode::TargetDamage, nullptr, TargetDamage>(),
    StepsOf<MessageCode::Weather, nullptr, Weather>(),
    StepsOf<MessageCode::ClockTick, nullptr, ClockTick>(),
    StepsOf<MessageCode::ClockAdvance, nullptr, ClockAdvance>(),
    StepsOf<MessageCode::GameSpeed, nullptr, GameSpeed>(),
    StepsOf<MessageCode::SoundEcho, nullptr, SoundEcho>(),
    StepsOf<MessageCode::BombBurst, nullptr, BombBurst>(),
    StepsOf<MessageCode::VideoClip, CheckVideoClip, VideoClip>(),
    StepsOf<MessageCode::NightMessage, nullptr, NightMessage>(),
    StepsOf<MessageCode::DiaryLine, nullptr, DiaryLine>(),
    StepsOf<MessageCode::SpeedButton, nullptr, SpeedButton>(),
};

}  // namespace

// The span views a constexpr array at namespace scope, so it stays valid for the whole run of the
// program.
std::span<const MessageHandler> NightHandlers() { return kNightHandlers; }

}  // namespace kav
