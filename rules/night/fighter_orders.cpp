// The orders of the German Gruppen and the hunter's lead on a crossing raid.
#include "rules/night/fighter_orders.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/geometry.h"
#include "rules/night/raid_planning.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

// The activity an order to hunt a raid gives a sortie already in the air.
constexpr int16_t kHuntingActivity = 10;

bool IsGermanUnit(int unit) { return unit >= FirstGermanUnit && unit <= LastGermanUnit; }

int16_t ReadyAircraft(const Unit& u) { return Saturate16(int64_t{u.Ready1} + u.Ready2 + u.Ready3 + u.Ready4); }

// Message 50 (a Gruppe launched): the Gruppe and its slot, the point, the hunted raid (0 a
// patrol), the Gruppe again, the order (written bare, "1", "2") and the sortie's kind.
NetMessage LaunchMessage(int unit, float x, float y, int raid, int order, int16_t kind)
{
    return Outgoing<MessageCode::FighterLaunch>().Mission(unit).X(x).Y(y).Raid(raid).Unit(unit).Order(Bare(order)).Kind(kind);
}

// In a network game an order goes by its message's steps, at the whole map pixels the message
// carries, so that both computers launch and steer the same sortie; with no peer the same steps
// take the exact point.
bool ByMessage(Game& g, const NetMessage& message)
{
    if (!g.IsNetworkGame()) return false;
    Carry_Local_Change(g, message, kLiveMessage);
    return true;
}

// A hunter that was chasing the raid on show drops it, and the German player's raid panel
// stops listing it among the interceptors.
void DropSelectedRaid(Game& g, int unit)
{
    Mission& m = g.Missions[unit];
    if (m.TargetRaid != g.SelectedMission) return;
    m.TargetRaid = 0;
    g.services.notifications->RaidHunterLeft(g, g.SelectedMission);
}

// The fields every new sortie shares; the caller sets its kind, name, target and order.
Mission& LaunchSortie(Game& g, int unit, Waypoint airfield, float destX, float destY)
{
    Clear_Mission(g, unit);
    Unit& u = g.Units[unit];
    Mission& m = g.Missions[unit];
    m.Activity = ActivityCode::Ordered;
    m.X = airfield.X;
    m.Y = airfield.Y;
    m.Side = SideCode::German;
    m.TakeoffPulse = Saturate16(int64_t{g.Pulse} + 1);
    m.DestX = destX;
    m.DestY = destY;
    m.Speed = kFighterSpeed;
    m.Aircraft = ReadyAircraft(u);
    m.Unit = static_cast<int16_t>(unit);
    u.Mission = static_cast<int16_t>(unit);
    u.Status = StatusCode::Committed;
    u.TotalSorties = Saturate16(int64_t{u.TotalSorties} + m.Aircraft);
    return m;
}

int16_t WildeSauEndurance(const Game& g, int unit)
{
    const int type = g.Units[unit].SlotType1;
    return g.AircraftTypes.IsValid(type) ? g.AircraftTypes[type].RANGE : 0;
}

}  // namespace

bool IsInTheAir(const Mission& m) { return m.Activity >= 1 && m.Activity <= 16; }

std::optional<Waypoint> UnitAirfield(const Game& g, int unit)
{
    if (!IsGermanUnit(unit)) return std::nullopt;
    const int airfield = g.Units[unit].BaseAirfield;
    if (!g.Targets.IsValid(airfield)) return std::nullopt;
    return Waypoint{g.Targets[airfield].X, g.Targets[airfield].Y};
}

void Scramble_Fighters(Game& g, int unit, int raid)
{
    if (!IsGermanUnit(unit) || !IsRaidSlot(raid)) return;
    g.services.notifications->MapOrderEnded(g);
    g.services.notifications->WaitEnded(g);
    // A Gruppe that has no airfield has nowhere to take off from.
    const std::optional<Waypoint> airfield = UnitAirfield(g, unit);
    if (!airfield) return;

    const Mission& target = g.Missions[raid];
    const NetMessage launch = LaunchMessage(unit, target.X, target.Y, raid, OrderCode::Hunt, TypeCode::GermanNightfighter);
    if (!ByMessage(g, launch)) Launch_Sortie(g, unit, target.X, target.Y, raid, OrderCode::Hunt, TypeCode::GermanNightfighter);
}

void Launch_Sortie(Game& g, int unit, float x, float y, int raid, int order, int16_t kind)
{
    const std::optional<Waypoint> airfield = UnitAirfield(g, unit);
    if (!airfield) return;
    const bool wildeSau = kind == TypeCode::WildeSau;
    if (!wildeSau) DropSelectedRaid(g, unit);
    Mission& m = LaunchSortie(g, unit, *airfield, x, y);
    // A hunter carries its Gruppe's name trimmed, a patrol as stored, with its blanks.
    m.Name = order == OrderCode::Hunt ? g.Units[unit].Name.Trimmed() : g.Units[unit].Name.Text();
    m.MissionType = wildeSau ? TypeCode::WildeSau : TypeCode::GermanNightfighter;
    m.TargetRaid = static_cast<int16_t>(IsRaidSlot(raid) ? raid : 0);
    m.Order = static_cast<int16_t>(order);
    m.Endurance = wildeSau ? WildeSauEndurance(g, unit) : Unit_Range(g, unit);
    g.services.notifications->SortieLaunched(g, unit);
}

void Redirect_Sortie(Game& g, int unit, float x, float y, int16_t kind)
{
    if (!IsGermanUnit(unit)) return;
    Mission& m = g.Missions[unit];
    if (kind != TypeCode::WildeSau) {
        DropSelectedRaid(g, unit);
        // A hunter keeps its hunt order: with no raid it searches from this point on.
        m.Activity = ActivityCode::Flying;
    }
    // A Wilde Sau formation keeps what it is doing (a patrol stays a patrol).
    m.TargetRaid = 0;
    m.DestX = x;
    m.DestY = y;
    m.Speed = kFighterSpeed;
}

void Hunt_Raid(Game& g, int unit, int raid)
{
    if (!IsGermanUnit(unit) || !IsRaidSlot(raid)) return;
    Mission& m = g.Missions[unit];
    const Mission& target = g.Missions[raid];
    m.Activity = kHuntingActivity;
    m.TargetRaid = static_cast<int16_t>(raid);
    m.DestX = target.X;
    m.DestY = target.Y;
    m.Order = OrderCode::Hunt;
    g.Units[unit].Status = StatusCode::Committed;
}

void Give_Patrol_Order(Game& g, int unit)
{
    if (!IsGermanUnit(unit)) return;
    g.Missions[unit].Order = OrderCode::Patrol;
}

void Return_Sortie(Game& g, int unit)
{
    if (!IsGermanUnit(unit)) return;
    Mission& m = g.Missions[unit];
    const int base = g.Units[unit].BaseAirfield;
    if (!g.Targets.IsValid(base)) return;
    m.Activity = ActivityCode::Returning;
    m.DestX = g.Targets[base].X;
    m.DestY = g.Targets[base].Y;
    m.TargetRaid = 0;
    m.Order = OrderCode::Return;
    g.Units[unit].Status = StatusCode::ReturningToBase;
}

void Order_Air_Unit(Game& g, int unit, float x, float y, int mode)
{
    if (!IsGermanUnit(unit)) return;
    Mission& m = g.Missions[unit];
    const bool inTheAir = IsInTheAir(m);
    const bool launches = mode == SortieMode::Nightfighter || mode == SortieMode::WildeSauPatrol;
    const std::optional<Waypoint> airfield = UnitAirfield(g, unit);
    // A Gruppe that has no airfield has nowhere to take off from: no sortie, no word of it.
    if (launches && !inTheAir && !airfield) return;

    if (!launches) {
        // Any other mode only refreshes the panel and gives the sound below.
    } else {
        const int16_t kind = mode == SortieMode::WildeSauPatrol ? TypeCode::WildeSau : TypeCode::GermanNightfighter;
        if (inTheAir) {
            const NetMessage move = Outgoing<MessageCode::FighterMove>().Mission(unit).X(x).Y(y).Kind(kind);
            if (!ByMessage(g, move)) Redirect_Sortie(g, unit, x, y, kind);
        } else if (!ByMessage(g, LaunchMessage(unit, x, y, 0, OrderCode::Patrol, kind))) {
            Launch_Sortie(g, unit, x, y, 0, OrderCode::Patrol, kind);
        }
    }

    g.services.notifications->AirUnitOrdered(g, unit);
    if (g.ComputerSide != ComputerSideCode::German)
        Play_Sound(g, Has_Wilde_Sau_Aircraft(g, unit) ? Sound::MorseR : Sound::MorseK);
}

void Plot_Intercept_Course(Game& g, int fighter, int raid)
{
    if (!g.Missions.IsValid(fighter) || !g.Missions.IsValid(raid)) return;
    Mission& f = g.Missions[fighter];
    const Mission& r = g.Missions[raid];

    const int reach = Store16(FormationStep(f.Speed));
    const float raidStep = FormationStep(r.Speed);
    const float theta = static_cast<float>(r.Heading) / 180.0f * 3.14159f;
    const float h = raidStep * std::sin(theta);
    const float v = -raidStep * std::cos(theta);

    int distance = Store16(Get_Distance(f.X, f.Y, r.X, r.Y));
    int lead = 0;
    float leadX = r.X;
    float leadY = r.Y;
    if (distance > reach) {
        // The first point ahead on the raid's track that the fighter can reach in as many
        // pulses; the two-pulse point when neither can be reached.
        for (lead = 1; lead <= 2; ++lead) {
            leadX = r.X + static_cast<float>(lead) * h;
            leadY = r.Y + static_cast<float>(lead) * v;
            distance = Store16(Get_Distance(f.X, f.Y, leadX, leadY));
            if (distance <= lead * reach) break;
        }
        if (lead > 2) lead = 2;
    }

    if (distance <= reach + 50) {
        f.DestX = r.X;
        f.DestY = r.Y;
        return;
    }
    // An attacking fighter stays on the raid whatever the angle.
    const std::optional<int> aspect = f.Activity == ActivityCode::Attacking ? std::optional<int>(3) : Get_Aspect(r.Heading, f.Heading);
    if (!aspect) return;
    if (*aspect == 2) {
        f.DestX = r.X + static_cast<float>(lead) * h;
        f.DestY = r.Y + static_cast<float>(lead) * v;
    } else {
        f.DestX = r.X;
        f.DestY = r.Y;
    }
}

std::optional<int> Get_Aspect(int heading1, int heading2)
{
    const int d = std::abs(heading1 - heading2);
    if ((d >= 1 && d <= 30) || (d >= 331 && d <= 359)) return 1;
    if ((d >= 31 && d <= 150) || (d >= 216 && d <= 330)) return 2;
    if (d == 0 || (d >= 151 && d <= 215) || d == 360) return 3;
    return std::nullopt;
}

}  // namespace kav
