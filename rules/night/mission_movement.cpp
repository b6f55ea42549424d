// One pulse of movement of a formation, its arrival at route points and airfields, and the
// fuel rule that turns fighters back.
#include "rules/night/mission_movement.h"

#include <optional>
#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/geometry.h"
#include "rules/night/landing.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_report.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

// ---- After every move ----

constexpr int kFirstMapArea = 1;
constexpr int kLastMapArea = 7;

// Map areas 1..7 each tested; where areas overlap the last one holding the point wins.
void RecordMapArea(Game& g, int slot)
{
    const Mission& m = g.Missions[slot];
    const int x = Store32(m.X);
    const int y = Store32(m.Y);
    for (int area = kFirstMapArea; area <= kLastMapArea; ++area) {
        if (!g.services.opponent->PointInMapArea(area, x, y)) continue;
        if (m.Side == SideCode::British) g.Missions[slot].MapArea = static_cast<int16_t>(area);
        else g.Units[slot].MapArea = static_cast<int16_t>(area);
    }
}

// Message 110, recorded: where the formation is and what the German side knows of it.
void SendPosition(Game& g, int slot)
{
    const Mission& m = g.Missions[slot];
    SendToPeer(g, kRecordedMessage,
               Outgoing<MessageCode::MissionPosition>()
                   .Mission(slot).X(m.X).Y(m.Y).DestX(m.DestX).DestY(m.DestY)
                   .Activity(m.Activity).Detected(m.Detected).Side(m.Side).Identified(m.Identified)
                   .Contacts(m.ContactCount).MissionType(m.MissionType));
}

}  // namespace

void Update_Mission(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    Mission& m = g.Missions[slot];
    if (m.X > 0 && m.Y > 0 && m.Activity > 2 && m.Activity < ActivityCode::Landed) RecordMapArea(g, slot);
    if (g.GameType != GameTypeCode::NetworkClient) SendPosition(g, slot);
    if (m.Activity > 1 && m.Activity < ActivityCode::Landed) m.Heading = Store16(Get_Bearing(m.X, m.Y, m.DestX, m.DestY));
    g.services.notifications->MissionMoved(g, slot);
}

void Place_Mission(Game& g, int slot, float x, float y)
{
    if (!g.Missions.IsValid(slot)) return;
    g.Missions[slot].X = x;
    g.Missions[slot].Y = y;
    Update_Mission(g, slot);
}

namespace {

constexpr int kLastLeg = 8;  // the raid is back at the base point
constexpr int kTargetLeg = 3;

constexpr int kRaidLandingClip = 9;           // bombers and spoofs home
constexpr int kIntruderLandingClip = 10;      // intruders and night fighters home
constexpr int kGermanLandingClip = 31;

// The search box into which a hunter whose raid has gone is sent, a new point every pulse.
constexpr int kSearchLeft = 250;
constexpr int kSearchTop = 870;
constexpr int kSearchSize = 30;

// Moves the formation by `step` map units towards its destination, `distance` away (at least 1).
// The client follows the raid's leg as it follows its position.
void SendLeg(Game& g, int slot)
{
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::MissionLeg>().Raid(slot).Leg(g.Missions[slot].Leg));
}

void StepTowards(Mission& m, double step, int distance)
{
    const int16_t dx = Store16(static_cast<double>(m.DestX - m.X));
    const int16_t dy = Store16(static_cast<double>(m.DestY - m.Y));
    m.LastDx = Store16(step / distance * dx);
    m.LastDy = Store16(step / distance * dy);
    m.X += m.LastDx;
    m.Y += m.LastDy;
}

int DistanceToDestination(const Mission& m) { return Store16(Get_Distance(m.DestX, m.DestY, m.X, m.Y)); }

// The bombers' sound over the target: a d10 read against the raid's kind.
void OverTargetSound(Game& g, const Mission& m)
{
    const int roll = g.dice.Roll(10);
    if (m.MissionType == TypeCode::MainForce) {
        constexpr int kSounds[] = {Sound::MorseA,   Sound::MorseA,   Sound::MorseN, Sound::MorseN,
                                   Sound::MorseQRT, Sound::MorseQRT, Sound::MorseT, Sound::MorseT,
                                   Sound::MorseAR,  Sound::MorseAR};
        Play_Sound(g, kSounds[roll - 1]);
    } else if (m.MissionType == TypeCode::Spoof) {
        constexpr int kSounds[] = {Sound::MorseA,  Sound::MorseA,  Sound::MorseA,  Sound::MorseN,
                                   Sound::MorseN,  Sound::MorseN,  Sound::MorseAR, Sound::MorseAR,
                                   Sound::MorseAR, Sound::MorseAR};
        Play_Sound(g, kSounds[roll - 1]);
    } else if (m.MissionType == TypeCode::Intruder) {
        Play_Sound(g, Sound::MorseI);
        Wait_Ms(g, 2000);
    }
}

// Puts the raid on the point it reached at the end of its current leg and aims it at the next.
void ReachRoutePoint(Game& g, Mission& m)
{
    using namespace RoutePoint;
    const Waypoint target{m.TargetX, m.TargetY};
    const Waypoint base{g.RafBaseX, g.RafBaseY};
    // Leg k ends at the point in row k; the raid then flies to the next.
    const Waypoint points[] = {m.Waypoints[W1], m.Waypoints[W2], m.Waypoints[W3], target,
                               m.Waypoints[R1], m.Waypoints[R2], m.Waypoints[R3], base};
    if (m.Leg < 0 || m.Leg >= 7) return;
    const Waypoint reached = points[m.Leg];
    const Waypoint next = points[m.Leg + 1];
    m.X = reached.X;
    m.Y = reached.Y;
    m.DestX = next.X;
    m.DestY = next.Y;
}

void RaidLands(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    if (m.MissionType == TypeCode::MainForce || m.MissionType == TypeCode::Spoof)
        Play_Video(g, kRaidLandingClip, SideCode::British, 0, slot);
    else if (m.MissionType == TypeCode::Intruder || m.MissionType == TypeCode::RafNightfighter)
        Play_Video(g, kIntruderLandingClip, SideCode::British, 0, slot);
    Resolve_Landing(g, slot);
    // The German player does not learn which raid it was.
    Post_Message(g, g.PlayerSide == SideCode::British ? "Raid " + Trim(m.Name) + " has landed!" : "Raid has landed!");
    Raid_Report(g, slot);
    m.Activity = ActivityCode::None;
    m.Order = OrderCode::None;
    m.MissionType = TypeCode::None;
    for (int n = FirstGermanUnit; n <= LastBritishUnit; ++n) {
        Unit& u = g.Units[n];
        if (u.Mission != slot) continue;
        u.Experience = Saturate16(int64_t{u.Experience} + 1);
        u.Morale = Saturate16(int64_t{u.Morale} + 1);
        Check_Unit_Limits(g, n);
    }
    Update_Mission(g, slot);
}

void MoveRaid(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    m.PulsesFlown = Saturate16(int64_t{m.PulsesFlown} + 1);
    const double step = FormationStep(m.Speed);
    const int distance = DistanceToDestination(m);
    if (step < distance) {
        StepTowards(m, step, distance);
        Update_Mission(g, slot);
        return;
    }

    ReachRoutePoint(g, m);
    if (m.Leg == kTargetLeg) {
        OverTargetSound(g, m);
        if (m.MissionType == TypeCode::RafNightfighter && m.Activity == ActivityCode::Flying) {
            // A night-fighter raid patrols over the airfield it was sent to; its leg stays 3.
            Post_Message(g, "Intruder patrols!....");
            m.DestX = m.X;
            m.DestY = m.Y;
            m.Order = OrderCode::Patrol;
            m.Activity = ActivityCode::Patrolling;
            Update_Mission(g, slot);
            return;
        }
        if (m.Activity == ActivityCode::Flying) m.Activity = ActivityCode::Bombing;
    }
    m.Leg = Saturate16(int64_t{m.Leg} + 1);
    SendLeg(g, slot);
    if (m.Leg == kLastLeg) {
        RaidLands(g, slot);
        return;
    }
    // Over the target the pulse's flak and bombing come first; they bring the icons up to date.
    if (m.Activity == ActivityCode::Bombing) return;

    // What is left of the step is flown once towards the next point, even past it: the raid
    // turns back to it on the next pulse.
    const double rest = step - distance;
    const int next = DistanceToDestination(m);
    if (next >= 1) StepTowards(m, rest, next);
    Update_Mission(g, slot);
}

// Where a Gruppe's sortie goes home to: its airfield, or where it is when it has none.
Waypoint HomeOf(const Game& g, int slot)
{
    const Mission& m = g.Missions[slot];
    return UnitAirfield(g, slot).value_or(Waypoint{m.X, m.Y});
}

void SendHome(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    const Waypoint home = HomeOf(g, slot);
    m.Activity = ActivityCode::Returning;
    m.DestX = home.X;
    m.DestY = home.Y;
    m.Order = OrderCode::Return;
    m.TargetRaid = 0;
    g.Units[slot].Status = StatusCode::ReturningToBase;
}

void Hunt(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    if (!IsRaidSlot(m.TargetRaid)) {
        // The hunted raid is gone: search a new point of the box; the hunt order stays.
        const int x = static_cast<int>(Int(g.dice.Rnd() * kSearchSize)) + kSearchLeft;
        const int y = static_cast<int>(Int(g.dice.Rnd() * kSearchSize)) + kSearchTop;
        Order_Air_Unit(g, slot, static_cast<float>(x), static_cast<float>(y), SortieMode::Nightfighter);
    } else if (g.Missions[m.TargetRaid].Detected > 0) {
        Plot_Intercept_Course(g, slot, m.TargetRaid);
    } else {
        Post_Message(g, g.Units[slot].Name.Trimmed() + " cannot locate Raid!");
    }
}

void GermanLands(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    Unit& u = g.Units[slot];
    Play_Video(g, kGermanLandingClip, SideCode::German, 0, slot);
    Resolve_Landing(g, slot);
    m.Activity = ActivityCode::Landed;
    m.Order = OrderCode::None;
    u.Experience = Saturate16(int64_t{u.Experience} + 1);
    u.Morale = Saturate16(int64_t{u.Morale} + 1);
    Check_Unit_Limits(g, slot);
    War_Diary_Line(g, u.Name.Trimmed() + " has landed.");
}

void MoveGerman(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    m.PulsesFlown = Saturate16(int64_t{m.PulsesFlown} + 1);
    if (m.Order == OrderCode::Hunt) Hunt(g, slot);

    const double step = FormationStep(m.Speed);
    const int distance = DistanceToDestination(m);
    if (step >= distance) {
        m.X = m.DestX;
        m.Y = m.DestY;
        if (m.Order == OrderCode::Patrol) m.Activity = ActivityCode::Patrolling;
        else if (m.Order == OrderCode::Return && m.Activity == ActivityCode::Returning) m.Activity = ActivityCode::Landing;
    } else {
        StepTowards(m, step, distance);
    }

    // Tested every pulse, whatever the formation is doing.
    if (Get_Distance(m.X, m.Y, kBritishAirspaceX, kBritishAirspaceY) < kBritishAirspaceRadius) {
        War_Diary_Line(g, g.Units[slot].Name.Trimmed() + " has reached British airspace and abandons raid.");
        SendHome(g, slot);
    }

    // Arrival makes 18 and this makes it 19 at once, so the formation is down on the next pulse.
    if (m.Activity == ActivityCode::Landing || m.Activity == ActivityCode::Landing + 1) {
        ++m.Activity;
        if (m.Activity == ActivityCode::Landed) GermanLands(g, slot);
    }
    Update_Mission(g, slot);
}

void RafFuelCheck(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    if (m.PatrolLeft >= 1) return;
    Post_Message(g, Trim(m.Name) + " is low on fuel and returns to base!");
    m.DestX = m.Waypoints[RoutePoint::R1].X;
    m.DestY = m.Waypoints[RoutePoint::R1].Y;
    m.Leg = 4;
    SendLeg(g, slot);
    m.Activity = ActivityCode::Flying;
    m.Order = OrderCode::Return;
}

void GermanFuelCheck(Game& g, int slot)
{
    Mission& m = g.Missions[slot];
    const Waypoint home = HomeOf(g, slot);
    const int distance = Store16(Get_Distance(m.X, m.Y, home.X, home.Y));
    if (m.Speed < 1) return;
    const int pulsesHome = Store16(static_cast<double>(Int(distance / FormationStep(m.Speed)) + 1));
    if (m.Endurance - 2 <= pulsesHome && m.Order != OrderCode::Return && m.Activity < ActivityCode::Returning) {
        if (g.dice.Roll(6) <= 2) Play_Sound(g, Sound::MorseSOS);
        const int hunted = m.TargetRaid;
        SendHome(g, slot);
        if (IsRaidSlot(hunted)) g.services.notifications->RaidHunterLeft(g, hunted);
        Post_Message(g, g.Units[slot].Name.Trimmed() + " is low on fuel and turns back to base!");
    }
    g.services.notifications->SortieFuelChanged(g, slot);
}

}  // namespace

void Move_Mission(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    const Mission& m = g.Missions[slot];
    if (m.Side == SideCode::British) MoveRaid(g, slot);
    else if (slot <= LastGermanSlot) MoveGerman(g, slot);
}

void Fuel_Check(Game& g, int slot)
{
    if (!g.Missions.IsValid(slot)) return;
    const Mission& m = g.Missions[slot];
    if (m.Side == SideCode::British) RafFuelCheck(g, slot);
    else if (m.Side == SideCode::German && slot <= LastGermanSlot) GermanFuelCheck(g, slot);
}

}  // namespace kav
