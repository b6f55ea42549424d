// The planning messages: every change a player makes while planning (flak, unit commands,
// transfers, replacements, raids, route points, research, the week's demand and morale) is
// repeated on the other computer, so that both hold the same campaign. The receiver repeats what
// the sender did without tests of its own, and sends nothing back: the procedures it shares with
// the senders are called in their forms that tell no peer.
#include <cstdint>
#include <string>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/research.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_route_display.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/message_handlers.h"
#include "rules/week/unit_commands.h"

namespace kav {
namespace {

enum AirfieldSubCode { kBaseAt = 1, kNoBase = 2 };

std::string Named(const char* code, const ReceivedFields& f, int field) { return FieldText(code, field, f(field)); }

std::string CheckFlakAdd(const Game& g, const ReceivedFields& f)
{
    const Target& t = g.Targets[f(1)];
    if (!Fits16(int64_t{t.Flak} + 1) || !Fits16(int64_t{g.FlakReserve} - 1))
        return Named("FlakAdd", f, 1) + ": its flak points would overflow";
    return {};
}

// The city's most flak ever stays at the largest count a campaign holds: the point still goes in.
void FlakAdd(Game& g, const ReceivedFields& f)
{
    Target& t = g.Targets[f(1)];
    t.Flak = static_cast<int16_t>(t.Flak + 1);
    t.FlakMax = Saturate16(int64_t{t.FlakMax} + 1);
    g.FlakReserve = static_cast<int16_t>(g.FlakReserve - 1);
}

std::string CheckFlakRemove(const Game& g, const ReceivedFields& f)
{
    if (!Fits16(int64_t{g.Targets[f(1)].Flak} - 1) || !Fits16(int64_t{g.FlakInTransit} + 1))
        return Named("FlakRemove", f, 1) + ": its flak points would overflow";
    return {};
}

void FlakRemove(Game& g, const ReceivedFields& f)
{
    Target& t = g.Targets[f(1)];
    t.Flak = static_cast<int16_t>(t.Flak - 1);
    g.FlakInTransit = static_cast<int16_t>(g.FlakInTransit + 1);
}

void UnitEffectiveness(Game& g, const ReceivedFields& f) { Increase_Effectiveness(g, f(1)); }

// The raid a unit would leave, and whether its totals stay 16-bit values when it does.
std::string CheckRaidTotals(const Game& g, const char* code, int unit, int raid, int sign)
{
    if (raid < FirstRaidSlot || raid > LastRaidSlot) return {};
    const Mission& m = g.Missions[raid];
    if (!Fits16(int64_t{m.Aircraft} + sign * int64_t{g.Units[unit].Ready1}) || !Fits16(int64_t{m.Squadrons} + sign))
        return std::string(code) + ": the totals of raid " + std::to_string(raid) + " would overflow";
    return {};
}

std::string CheckUnitStatus(const Game& g, const ReceivedFields& f)
{
    return CheckRaidTotals(g, "UnitStatus", f(1), g.Units[f(1)].Mission, -1);
}

// The sender's status change takes the unit out of its raid whatever the new status and clears
// a raid left without squadrons, refunding its points; the receiver does the same, or the two
// computers would hold different raids. The unit's aircraft are counted afresh, as the computer
// opponent's review of its readiness counts them.
void UnitStatus(Game& g, const ReceivedFields& f)
{
    Recount_Total_Aircraft(g.Units[f(1)]);
    g.Units[f(1)].Status = static_cast<int16_t>(f(2));
    if (g.PlayerSide == SideCode::German) g.services.notifications->AirfieldsChanged(g);
    ReleaseFromRaid(g, f(1));
}

std::string CheckAirfieldAssign(const Game& g, const ReceivedFields& f)
{
    const int base = g.Units[f(2)].BaseAirfield;
    const bool hasBase = g.Targets.IsValid(base);
    if (base != 0 && !hasBase)
        return "AirfieldAssign: unit " + std::to_string(f(2)) + " names airfield " + std::to_string(base) +
               ", which is no target";
    if (f(1) == kBaseAt && f(3) == 0) return "AirfieldAssign field 3: sub-code 1 needs an airfield";
    if (f(1) == kNoBase && !hasBase) return "AirfieldAssign: unit " + std::to_string(f(2)) + " has no airfield to leave";
    return {};
}

// The one step that bases a Gruppe, on the computer that bases it (Station_Gruppe, Release_Gruppe)
// and on its peer: the airfield the Gruppe had is freed whenever it had one, as the game moves
// a Gruppe, so that both computers free the same airfield whatever it names.
void AirfieldAssign(Game& g, const ReceivedFields& f)
{
    Unit& u = g.Units[f(2)];
    if (f(1) == kBaseAt) {
        if (u.BaseAirfield > 0) g.Targets[u.BaseAirfield].StationedUnit = 0;
        u.BaseAirfield = static_cast<int16_t>(f(3));
        g.Targets[f(3)].StationedUnit = static_cast<int16_t>(f(2));
    } else {
        g.Targets[u.BaseAirfield].StationedUnit = 0;
        u.BaseAirfield = 0;
    }
    g.services.notifications->AirfieldsChanged(g);
}

std::string CheckUnitReplacement(const Game& g, const ReceivedFields& f)
{
    const Unit& u = g.Units[f(1)];
    const int64_t before = f(3) > 0 ? 0 : u.Ready(f(2));
    if (!Fits16(before + f(8))) return Named("UnitReplacement", f, 8) + ": the slot's aircraft would overflow";
    return {};
}

void UnitReplacement(Game& g, const ReceivedFields& f)
{
    const int unit = f(1);
    const int slot = f(2);
    const int added = f(8);
    Unit& u = g.Units[unit];
    if (f(3) > 0) {  // the slot is re-equipped: its old aircraft go back to their pool
        Return2_Pool(g, unit, slot, f(7));
        u.SlotType(slot) = static_cast<int16_t>(f(3));
        u.Ready(slot) = 0;
        u.Repair(slot) = 0;
    }
    u.Ready(slot) = static_cast<int16_t>(u.Ready(slot) + added);
    u.Experience = static_cast<int16_t>(f(5));
    u.Morale = static_cast<int16_t>(f(6));
    ChangeReplacementPool(g, f(4), -added);
    // The sender caps the unit at its strength and counts its aircraft; so must the receiver, or
    // an overfilled Staffel keeps its surplus here only.
    Check_Unit_Limits(g, unit);
    // A squadron already given to a raid brings it its new aircraft.
    if (IsRaidSlot(u.Mission)) Recount_Raid(g, u.Mission);
}

// The weekly withdrawal, on the computer that draws it and on its client, whose roll-over then
// lists the squadron it was told of.
void UnitDeparture(Game& g, const ReceivedFields& f)
{
    g.Units[f(1)].DepartureTurn = static_cast<int16_t>(f(2));
    if (g.GameType == GameTypeCode::NetworkClient) g.weekDraw.withdrawn = static_cast<int16_t>(f(1));
}

// A raid made (kind 0) or given its kind: the slot is emptied and holds an ordered raid of that
// kind and name.
void RaidKind(Game& g, const ReceivedFields& f)
{
    const int raid = f(1);
    Clear_Mission(g, raid);
    Mission& m = g.Missions[raid];
    m.MissionType = static_cast<int16_t>(f(2));
    m.Name = f.Text();
    m.Activity = ActivityCode::Ordered;
}

std::string CheckRaidTarget(const Game& g, const ReceivedFields& f)
{
    if (!Fits16(Count_Raid(g, f(1)).aircraft)) return Named("RaidTarget", f, 1) + ": the raid's aircraft would overflow";
    return {};
}

// A raid aimed at a target is put at the base with its default route and timed; squadrons it
// already had stay on it where they can fly the new route, and the raid counts them again. The
// computer opponent can leave a raid without a target (0): it is only put at the base.
void RaidTarget(Game& g, const ReceivedFields& f)
{
    const int raid = f(1);
    g.TargetIndex = static_cast<int16_t>(f(2));
    New_Raid(g, raid);
    if (f(2) == 0) return;
    Plot_Initial_Route(g, raid, g.TargetIndex);
    Calculate_Raid_Times(g, raid);
    Drop_Squadrons_Out_Of_Range(g, raid);
    Recount_Raid(g, raid);
}

// A raid without a target has no route to time.
void RaidTakeoff(Game& g, const ReceivedFields& f)
{
    Mission& m = g.Missions[f(1)];
    m.TakeoffPulse = static_cast<int16_t>(f(4));
    if (g.Targets.IsValid(m.Target)) Calculate_Raid_Times(g, f(1));
}

std::string CheckRaidWaypoint(const Game& g, const ReceivedFields& f)
{
    if (!Raid_Route_Fits(g, f(4), f(1), static_cast<float>(f(2)), static_cast<float>(f(3))))
        return Named("RaidWaypoint", f, 4) + ": its route would grow too long to be timed";
    return {};
}

void RaidWaypoint(Game& g, const ReceivedFields& f)
{
    Place_Route_Point(g, f(4), f(1), static_cast<float>(f(2)), static_cast<float>(f(3)));
}

std::string CheckRaidAddUnit(const Game& g, const ReceivedFields& f)
{
    if (!Fits16(Count_Raid(g, f(1)).aircraft + g.Units[f(4)].Ready1))
        return Named("RaidAddUnit", f, 1) + ": the raid's aircraft would overflow";
    return {};
}

// The raid counts its squadrons again from the units, so that a count gone stale (aircraft
// replaced on a squadron already in the raid) is set right on both computers alike.
void RaidAddUnit(Game& g, const ReceivedFields& f)
{
    Unit& u = g.Units[f(4)];
    u.Mission = static_cast<int16_t>(f(1));
    u.Status = StatusCode::Committed;
    Recount_Raid(g, f(1));
    Calculate_Raid_Times(g, f(1));
}

void RaidRemoveUnit(Game& g, const ReceivedFields& f)
{
    Unit& u = g.Units[f(4)];
    u.Mission = 0;
    u.Status = StatusCode::Alert;
    Recount_Raid(g, f(1));
    Calculate_Raid_Times(g, f(1));
}

// A raid is cancelled only when the planner is left with it unmanned; there the sender puts its
// squadrons back on alert and gives the British side the raid's points back, and so does the
// receiver, or the two computers would hold different squadrons and points.
void RaidCancel(Game& g, const ReceivedFields& f)
{
    const int raid = f(1);
    for (int n : g.Units.Indices()) {
        Unit& u = g.Units[n];
        if (u.Mission == raid && u.Status == StatusCode::Committed) u.Status = StatusCode::Alert;
    }
    Clear_Mission(g, raid);
    Draw_Raid_Route(g, raid, kHideRoute);
    Adjust_Side_CommandPoints(g, SideCode::British, -RaidCommandPoints);
}

void CityDemand(Game& g, const ReceivedFields& f)
{
    g.DemandedTarget = static_cast<int16_t>(f(1));
    g.DemandedBombers = static_cast<int16_t>(f(2));
}

void ResearchEventDone(Game& g, const ReceivedFields&) { g.ResearchEventUsed = 1; }

void CommandPointsSpent(Game& g, const ReceivedFields& f) { Adjust_Side_CommandPoints(g, f(1), f(2)); }

// No computer of ours sends it any more: both count the week's points from the host's draw.
// Taken from an older peer, it sets the points on either computer alike.
void BritishCommandPoints(Game& g, const ReceivedFields& f) { g.BritishCP = static_cast<int16_t>(f(1)); }

void ResearchLevelChange(Game& g, const ReceivedFields& f)
{
    ResearchLevel(g, f(1)) = static_cast<int16_t>(f(2));
    g.ResearchProgress[f(1)] = static_cast<int16_t>(f(3));
    // The balances follow the levels, as on the sender.
    Update_Tech_Balance(g);
}

// The sender's research window or computer opponent worked both values out; they are set as they
// came, so that a side its research took below 0 stands there on both computers.
void ResearchSpending(Game& g, const ReceivedFields& f)
{
    const bool british = f(1) == SideCode::British;
    (british ? g.BritishResearchPoints : g.GermanResearchPoints) = static_cast<int16_t>(f(2));
    (british ? g.BritishCP : g.GermanCP) = static_cast<int16_t>(f(3));
}

void DaylightLosses(Game& g, const ReceivedFields& f) { Daylight_Commitment_Losses(g, f(1), f(2)); }

void AirfieldRepair(Game& g, const ReceivedFields& f) { g.Targets[f(1)].Condition = static_cast<int16_t>(f(2)); }

void MoraleCheck(Game& g, const ReceivedFields& f) { g.LowActivityState = static_cast<int16_t>(f(1)); }

void DemandStatus(Game& g, const ReceivedFields& f) { g.DemandFailed = static_cast<int16_t>(f(1)); }

// The client asks for the weather briefing; the host has nothing to do for it.
void WeatherRequest(Game&, const ReceivedFields&) {}

#define KAV_CODE(name) static_cast<int>(MessageCode::name)
constexpr MessageHandler kPlanningHandlers[] = {
    {KAV_CODE(FlakAdd), CheckFlakAdd, FlakAdd},
    {KAV_CODE(FlakRemove), CheckFlakRemove, FlakRemove},
    {KAV_CODE(UnitEffectiveness), nullptr, UnitEffectiveness},
    {KAV_CODE(UnitStatus), CheckUnitStatus, UnitStatus},
    {KAV_CODE(AirfieldAssign), CheckAirfieldAssign, AirfieldAssign},
    {KAV_CODE(UnitReplacement), CheckUnitReplacement, UnitReplacement},
    {KAV_CODE(UnitDeparture), nullptr, UnitDeparture},
    {KAV_CODE(RaidKind), nullptr, RaidKind},
    {KAV_CODE(RaidTarget), CheckRaidTarget, RaidTarget},
    {KAV_CODE(RaidTakeoff), nullptr, RaidTakeoff},
    {KAV_CODE(RaidWaypoint), CheckRaidWaypoint, RaidWaypoint},
    {KAV_CODE(RaidAddUnit), CheckRaidAddUnit, RaidAddUnit},
    {KAV_CODE(RaidRemoveUnit), nullptr, RaidRemoveUnit},
    {KAV_CODE(RaidCancel), nullptr, RaidCancel},
    {KAV_CODE(CityDemand), nullptr, CityDemand},
    {KAV_CODE(ResearchEventDone), nullptr, ResearchEventDone},
    {KAV_CODE(BritishCommandPoints), nullptr, BritishCommandPoints},
    {KAV_CODE(CommandPointsSpent), nullptr, CommandPointsSpent},
    {KAV_CODE(ResearchLevel), nullptr, ResearchLevelChange},
    {KAV_CODE(ResearchSpending), nullptr, ResearchSpending},
    {KAV_CODE(DaylightLosses), nullptr, DaylightLosses},
    {KAV_CODE(AirfieldRepair), nullptr, AirfieldRepair},
    {KAV_CODE(MoraleCheck), nullptr, MoraleCheck},
    {KAV_CODE(DemandStatus), nullptr, DemandStatus},
    {KAV_CODE(WeatherRequest), nullptr, WeatherRequest},
};
#undef KAV_CODE

}  // namespace

std::span<const MessageHandler> PlanningHandlers() { return kPlanningHandlers; }

}  // namespace kav
