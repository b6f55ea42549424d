// The pulse (see pulse.h), in its steps: entry, the night's set-up at pulse 0, the pulse count,
// the night's opening at pulse 1 or the test for its end, the clock, the British raids, the
// detection and engagement steps, and the closing steps.
#include "rules/week/pulse.h"

#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/clock.h"
#include "rules/night/detection_engagement.h"
#include "rules/night/landing.h"
#include "rules/night/mission_movement.h"
#include "rules/night/raid_report.h"
#include "rules/night/raid_selection.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/savegame/game_file.h"

namespace kav {

namespace {

constexpr int kRadarClip = 20;
constexpr int kMainForceTakeoffClip = 5;
constexpr int kIntruderTakeoffClip = 6;
constexpr int kMainForceFlyingClip = 11;
constexpr int kMainForceFlyingClip2 = 12;
constexpr int kIntruderFlyingClip = 13;

// The speed the replay of a recorded night passes the run-up's clock messages at.
constexpr int kRunUpTickMs = 2;
// Tonight's RAF night-fighter raids may patrol this many pulses.
constexpr int16_t kRafNightfighterPatrol = 12;

bool IsClient(const Game& g) { return g.GameType == GameTypeCode::NetworkClient; }
bool IsBritishRaidType(int type) { return type >= TypeCode::MainForce && type <= TypeCode::RafNightfighter; }
bool IsBusy(int activity) { return activity >= ActivityCode::Ordered && activity < ActivityCode::Landed; }
bool IsIntruderOrNightfighter(int type)
{
    return type == TypeCode::Intruder || type == TypeCode::RafNightfighter;
}
bool IsMainForceOrSpoof(int type) { return type == TypeCode::MainForce || type == TypeCode::Spoof; }

void SendPhase(Game& g, int16_t phase)
{
    if (!IsClient(g)) SendToPeer(g, kLiveMessage, Outgoing<MessageCode::PhaseChange>().Phase(phase));
}

void SendSpeed(Game& g, int interval)
{
    SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::GameSpeed>().Interval(interval));
}

// --- Step 1: entry ---

void EnterPulse(Game& g)
{
    // No tick may begin another pulse while this one resolves.
    g.GameTimerRuns = false;
    g.services.notifications->PulseBegan(g);
    Play_Sound(g, Sound::ClockTick);
    g.GamePhase = GamePhaseCode::PulseResolving;
    SendPhase(g, GamePhaseCode::PulseResolving);
}

// --- Step 2: the night's set-up. False when no raid flies tonight: the night is over ---

bool SetUpNight(Game& g)
{
    // Only the take-off pulse counts here: a slot with a take-off but no kind still sets the
    // night's timing, though it never flies.
    g.FirstTakeoffPulse = kNoTakeoffPulse;
    for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
        const int16_t takeoff = g.Missions[slot].TakeoffPulse;
        if (takeoff > 0 && takeoff < g.FirstTakeoffPulse) {
            g.FirstTakeoffPulse = takeoff;
            g.PatrolStartPulse = static_cast<int16_t>(takeoff + 6);
        }
    }
    g.GermanLossesToday = 0;
    g.RafLossesToday = 0;
    if (g.FirstTakeoffPulse != kNoTakeoffPulse) return true;

    Post_Message(g, "No raids took place last week.");
    return false;
}

// --- Step 3: the pulse count ---

void CountPulse(Game& g)
{
    g.Pulse = Saturate16(int64_t{g.Pulse} + 1);
    // Reached here only when the first take-off is on pulse 1; a later one is reached by the
    // run-up, which leaves the speed to its own messages.
    if (g.Pulse != g.FirstTakeoffPulse) return;
    g.TickInterval = kNormalTickMs;
    SendSpeed(g, g.TickInterval);
    g.services.notifications->TakeoffSpeedSet(g);
    g.services.notifications->WaitEnded(g);
}

// --- Step 4 at pulse 1: the night's opening ---

void OpenFirstPulse(Game& g)
{
    g.services.notifications->FirstPulseOpened(g);
    g.services.notifications->WaitEnded(g);

    Change_Weather(g);
    if (!IsClient(g)) {
        SendToPeer(g, kRecordedMessage,
                   Outgoing<MessageCode::Weather>()
                       .Illumination(g.Illumination).HighCloud(g.HighCloud).LowCloud(g.LowCloud).Moon(g.MoonPhase));
    }
    g.services.notifications->NightMessagesOpened(g);

    // The run-up: only the clock moves, up to the first take-off. A replay passes its clock
    // messages quickly between the two speed messages.
    if (g.FirstTakeoffPulse > 1) {
        SendSpeed(g, kRunUpTickMs);
        while (g.Pulse < g.FirstTakeoffPulse) {
            ++g.Pulse;
            Advance_Clock(g);
        }
        SendSpeed(g, kNormalTickMs);
    }

    ShowNormalSpeedButton(g);
    if (!IsClient(g)) SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::SpeedButton>());
}

// --- Step 4 at pulses 2..96: is anything still planned, flying or landing? ---

bool AnythingBusy(const Game& g)
{
    for (int slot : g.Missions.Indices()) {
        if (IsBusy(g.Missions[slot].Activity)) return true;
    }
    return false;
}

// The night has run its course: the after-action save, then the caller rolls the week over. A
// save that fails shows its own box and the night ends all the same.
void EndQuietNight(Game& g)
{
    if (g.Pulse == 2) {
        Post_Message(g, "No raids were planned for tonight!");
        Wait_Ms(g, 2000);
    } else {
        Post_Message(g, "All air units have landed!");
        Wait_Ms(g, 1000);
    }
    g.services.notifications->WaitBegan(g);
    SetGameFilePath(g, g.services.platform->InstallationFolder() + "/Saved Games/AAR.btl");
    Game_File(g, GameFileMode::Save);
    g.services.notifications->WaitEnded(g);
    Play_Sound(g, Sound::StopBomberStream);
}

// False when the night is over.
bool CheckNightGoesOn(Game& g)
{
    const bool busy = AnythingBusy(g);
    if (g.Pulse == 2 && busy) Post_Message(g, "RAF prepares for tonight's raids");
    if (busy) return true;
    EndQuietNight(g);
    return false;
}

// --- Step 4 from pulse 97: everything still in the air lands at once ---

void GainExperienceAndMorale(Game& g, int unit)
{
    Unit& u = g.Units[unit];
    u.Experience = Saturate16(int64_t{u.Experience} + 1);
    u.Morale = Saturate16(int64_t{u.Morale} + 1);
    Check_Unit_Limits(g, unit);
}

void ForceRaidDown(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    // The German player does not learn which raid it was.
    Post_Message(g, g.PlayerSide == SideCode::British ? "Raid " + Trim(m.Name) + " has landed!" : "Raid has landed!");
    Raid_Report(g, slot);
    m.Activity = ActivityCode::None;
    m.Order = OrderCode::None;
    m.MissionType = TypeCode::None;
    for (int unit = FirstBritishUnit; unit <= LastBritishUnit; ++unit) {
        if (g.Units[unit].Mission == slot) GainExperienceAndMorale(g, unit);
    }
}

void ForceSortieDown(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    m.Activity = ActivityCode::None;
    m.Order = OrderCode::None;
    // Only slots 1..30 belong to a Gruppe of the same number; a German formation in a raid slot
    // (a damaged file) is grounded without touching the squadron of that number.
    if (slot > LastGermanSlot) return;
    GainExperienceAndMorale(g, slot);
    War_Diary_Line(g, g.Units[slot].Name.Trimmed() + " has landed.");
}

void ForcedLanding(Game& g)
{
    for (int slot : g.Missions.Indices()) {
        if (!IsBusy(g.Missions[slot].Activity)) continue;
        Resolve_Landing(g, slot);
        if (g.Missions[slot].Side == SideCode::British) ForceRaidDown(g, slot);
        else if (g.Missions[slot].Side == SideCode::German) ForceSortieDown(g, slot);
        // The client follows the formation down, as it follows every landing.
        Update_Mission(g, slot);
    }
}

// --- Step 6: the British raids ---

void AssembleRaid(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    m.Activity = Saturate16(int64_t{m.Activity} + 1);
    m.X = g.RafBaseX;
    m.Y = g.RafBaseY;
    m.PulsesFlown = 0;
    m.DestX = m.Waypoints[RoutePoint::W1].X;
    m.DestY = m.Waypoints[RoutePoint::W1].Y;
    Update_Mission(g, slot);
    Play_Sound(g, Sound::EnginesRunUp);
}

void PatrolRaid(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    m.PulsesFlown = Saturate16(int64_t{m.PulsesFlown} + 1);
    m.PatrolLeft = Saturate16(int64_t{m.PatrolLeft} - 1);
    Fuel_Check(g, slot);
    Update_Mission(g, slot);
}

// One step along the route, and now and then a clip of the bomber stream for the British side.
void FlyRaid(Game& g, int slot)
{
    Move_Mission(g, slot);
    const int roll = g.dice.Roll(100);
    // The raid's kind after the move: a raid that has just landed shows nothing.
    const int type = g.Missions[slot].MissionType;
    int clip = 0;
    if (roll <= 30 && IsIntruderOrNightfighter(type)) clip = kIntruderFlyingClip;
    else if (roll <= 15 && IsMainForceOrSpoof(type)) clip = kMainForceFlyingClip;
    else if (roll <= 30 && IsMainForceOrSpoof(type)) clip = kMainForceFlyingClip2;
    if (clip != 0) Play_Video(g, clip, SideCode::British, 0, slot);
}

void MoveRaidByActivity(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    switch (m.Activity) {
    // Taking off (2) and assembling (3..5) over the RAF base.
    case 2:
    case 3:
    case 4:
    case 5: AssembleRaid(g, slot); break;
    case ActivityCode::Patrolling: PatrolRaid(g, slot); break;
    case ActivityCode::Flying:
    case ActivityCode::Bombing:
    case ActivityCode::Returning: FlyRaid(g, slot); break;
    default: g.services.notifications->MissionNotFlying(g, slot); break;
    }
}

void AppendMissionResult(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    const int index = g.MissionResultCount + 1;
    ResizeMissionResults(g, index);
    m.ResultIndex = static_cast<int16_t>(index);
    MissionResult& r = g.MissionResults[static_cast<std::size_t>(index)];
    r = MissionResult{};
    r.Mission = static_cast<int16_t>(slot);
    r.Dispatched = m.Aircraft;
    r.MissionType = m.MissionType;
    r.Target = m.Target;
    r.Week = g.Week;
}

void TakeOff(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    if (g.dice.Roll(10) <= 3) Play_Sound(g, Sound::EnginesStart);
    m.Activity = 2;
    m.Identified = 0;
    m.RadarQuality = 0;
    m.DetectionAnnounced = 0;
    m.ContactAttempts = 0;
    m.PulsesTracked = 0;
    if (m.MissionType == TypeCode::RafNightfighter) m.PatrolLeft = kRafNightfighterPatrol;

    // The crews: the serviceable aircraft of every squadron assigned to the raid.
    m.Aircraft = 0;
    for (int unit = FirstBritishUnit; unit <= LastBritishUnit; ++unit) {
        Unit& u = g.Units[unit];
        if (u.Mission != slot) continue;
        m.Aircraft = Saturate16(int64_t{m.Aircraft} + u.Ready1);
        u.TotalSorties = Saturate16(int64_t{u.TotalSorties} + u.Ready1);
        u.AttacksTonight = 0;
    }
    AppendMissionResult(g, slot);
    g.BritishSorties += m.Aircraft;

    if (IsMainForceOrSpoof(m.MissionType)) Play_Video(g, kMainForceTakeoffClip, SideCode::British, 0, slot);
    else if (IsIntruderOrNightfighter(m.MissionType)) Play_Video(g, kIntruderTakeoffClip, SideCode::British, 0, slot);
    Play_Sound(g, Sound::BomberStream);
    Play_Sound(g, Sound::EnginesRunUp);
}

void BritishRaids(Game& g)
{
    for (int slot : g.Missions.Indices()) {
        Mission& m = g.Missions[slot];
        if (!IsBritishRaidType(m.MissionType)) continue;
        if (m.Aircraft == 0) m.Activity = ActivityCode::Landed;
        if (m.Activity == 5) {
            m.Activity = ActivityCode::Flying;
            Play_Video(g, kRadarClip, SideCode::German, 0, 0);
        }
        MoveRaidByActivity(g, slot);
        if (m.TakeoffPulse == g.Pulse) TakeOff(g, slot);
    }
}

// --- Step 8: closing ---

}  // namespace

void RefreshSelection(Game& g)
{
    const bool german = g.PlayerSide == SideCode::German;
    if (g.SelectedUnit > 0 && german) g.services.notifications->SelectedUnitRefreshed(g);

    if (g.SelectedMission < FirstRaidSlot || g.SelectedMission > LastRaidSlot) {
        g.SelectedMission = LastRaidSlot;
        Next_Raid(g);
        return;
    }
    const Mission& m = g.Missions[g.SelectedMission];
    if (m.MissionType <= 0) return;
    if (!german) {
        g.services.notifications->SelectedRaidRefreshed(g);
        Show_Raid_Times(g, g.SelectedMission);
    } else if (m.Detected > 0) {
        g.services.notifications->SelectedRaidRefreshed(g);
    }
}

namespace {

void ClosePulse(Game& g)
{
    g.GamePhase = GamePhaseCode::BetweenPulses;
    SendPhase(g, GamePhaseCode::BetweenPulses);
    RefreshSelection(g);
    // The only place the night's game timer starts: no pulse can begin inside another.
    g.GameTimerRuns = true;
    g.services.notifications->PulseEnded(g);
}

}  // namespace

void ShowNormalSpeedButton(Game& g)
{
    // The host sets a network night's speed.
    const bool locked = g.PlayerSide == SideCode::British && g.IsNetworkGame();
    g.services.notifications->NightAtNormalSpeed(g, !locked);
}

TickOutcome Run_Pulse(Game& g)
{
    EnterPulse(g);
    if (g.Pulse == 0 && !SetUpNight(g)) return TickOutcome::NightOver;
    CountPulse(g);
    if (g.Pulse == 1) {
        OpenFirstPulse(g);
    } else if (g.Pulse >= kForcedLandingPulse) {
        ForcedLanding(g);
        return TickOutcome::NightOver;
    } else if (!CheckNightGoesOn(g)) {
        return TickOutcome::NightOver;
    }
    Advance_Clock(g);
    BritishRaids(g);
    Detection_And_Engagement(g);
    ClosePulse(g);
    return TickOutcome::PulseDone;
}

}  // namespace kav
