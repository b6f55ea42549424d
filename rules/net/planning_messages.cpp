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

std::string CheckFlakAdd(const Game& g, const Received<MessageCode::FlakAdd>& f)
{
    const Target& t = g.Targets[f.City()];
    if (!Fits16(int64_t{t.Flak} + 1) || !Fits16(int64_t{g.FlakReserve} - 1))
        return f.Described<FieldName::City>() + ": its flak points would overflow";
    return {};
}

// The city's most flak ever stays at the largest count a campaign holds: the point still goes in.
void FlakAdd(Game& g, const Received<MessageCode::FlakAdd>& f)
{
    Target& t = g.Targets[f.City()];
    t.Flak = static_cast<int16_t>(t.Flak + 1);
    t.FlakMax = Saturate16(int64_t{t.FlakMax} + 1);
    g.FlakReserve = static_cast<int16_t>(g.FlakReserve - 1);
}

std::string CheckFlakRemove(const Game& g, const Received<MessageCode::FlakRemove>& f)
{
    if (!Fits16(int64_t{g.Targets[f.City()].Flak} - 1) || !Fits16(int64_t{g.FlakInTransit} + 1))
        return f.Described<FieldName::City>() + ": its flak points would overflow";
    return {};
}

void FlakRemove(Game& g, const Received<MessageCode::FlakRemove>& f)
{
    Target& t = g.Targets[f.City()];
    t.Flak = static_cast<int16_t>(t.Flak - 1);
    g.FlakInTransit = static_cast<int16_t>(g.FlakInTransit + 1);
}

void UnitEffectiveness(Game& g, const Received<MessageCode::UnitEffectiveness>& f)
{
    Increase_Effectiveness(g, f.Unit());
}

// The raid a unit would leave, and whether its totals stay 16-bit values when it does.
std::string CheckRaidTotals(const Game& g, const char* code, int unit, int raid, int sign)
{
    if (raid < FirstRaidSlot || raid > LastRaidSlot) return {};
    const Mission& m = g.Missions[raid];
    if (!Fits16(int64_t{m.Aircraft} + sign * int64_t{g.Units[unit].Ready1}) || !Fits16(int64_t{m.Squadrons} + sign))
        return std::string(code) + ": the totals of raid " + std::to_string(raid) + " would overflow";
    return {};
}

std::string CheckUnitStatus(const Game& g, const Received<MessageCode::UnitStatus>& f)
{
    return CheckRaidTotals(g, "UnitStatus", f.Unit(), g.Units[f.Unit()].Mission, -1);
}

// The sender's status change takes the unit out of its raid whatever the new status and clears
// a raid left without squadrons, refunding its points; the receiver does the same, or the two
// computers would hold different raids. The unit's aircraft are counted afresh, as the computer
// opponent's review of its readiness counts them.
void UnitStatus(Game& g, const Received<MessageCode::UnitStatus>& f)
{
    Recount_Total_Aircraft(g.Units[f.Unit()]);
    g.Units[f.Unit()].Status = static_cast<int16_t>(f.Status());
    if (g.PlayerSide == SideCode::German) g.services.notifications->AirfieldsChanged(g);
    ReleaseFromRaid(g, f.Unit());
}

std::string CheckAirfieldAssign(const Game& g, const Received<MessageCode::AirfieldAssign>& f)
{
    const int base = g.Units[f.Unit()].BaseAirfield;
    const bool hasBase = g.Targets.IsValid(base);
    if (base != 0 && !hasBase)
        return "AirfieldAssign: unit " + std::to_string(f.Unit()) + " names airfield " + std::to_string(base) +
               ", which is no target";
    if (f.SubCode() == AirfieldAssignCode::BasedAt && f.Airfield() == 0)
        return "AirfieldAssign field 3: sub-code 1 needs an airfield";
    if (f.SubCode() == AirfieldAssignCode::BasedNowhere && !hasBase)
        return "AirfieldAssign: unit " + std::to_string(f.Unit()) + " has no airfield to leave";
    return {};
}

// The one step that bases a Gruppe, on the computer that bases it (Station_Gruppe, Release_Gruppe)
// and on its peer: the airfield the Gruppe had is freed whenever it had one, as the game moves
// a Gruppe, so that both computers free the same airfield whatever it names.
void AirfieldAssign(Game& g, const Received<MessageCode::AirfieldAssign>& f)
{
    Unit& u = g.Units[f.Unit()];
    if (f.SubCode() == AirfieldAssignCode::BasedAt) {
        if (u.BaseAirfield > 0) g.Targets[u.BaseAirfield].StationedUnit = 0;
        u.BaseAirfield = static_cast<int16_t>(f.Airfield());
        g.Targets[f.Airfield()].StationedUnit = static_cast<int16_t>(f.Unit());
    } else {
        g.Targets[u.BaseAirfield].StationedUnit = 0;
        u.BaseAirfield = 0;
    }
    g.services.notifications->AirfieldsChanged(g);
}

std::string CheckUnitReplacement(const Game& g, const Received<MessageCode::UnitReplacement>& f)
{
    const Unit& u = g.Units[f.Unit()];
    const int64_t before = f.NewType() > 0 ? 0 : u.Ready(f.Slot());
    if (!Fits16(before + f.Added())) return f.Described<FieldName::Added>() + ": the slot's aircraft would overflow";
    return {};
}

void UnitReplacement(Game& g, const Received<MessageCode::UnitReplacement>& f)
{
    const int unit = f.Unit();
    const int slot = f.Slot();
    const int added = f.Added();
    Unit& u = g.Units[unit];
    if (f.NewType() > 0) {  // the slot is re-equipped: its old aircraft go back to their pool
        Return2_Pool(g, unit, slot, f.OldPool());
        u.SlotType(slot) = static_cast<int16_t>(f.NewType());
        u.Ready(slot) = 0;
        u.Repair(slot) = 0;
    }
    u.Ready(slot) = static_cast<int16_t>(u.Ready(slot) + added);
    u.Experience = static_cast<int16_t>(f.Experience());
    u.Morale = static_cast<int16_t>(f.Morale());
    ChangeReplacementPool(g, f.Pool(), -added);
    // The sender caps the unit at its strength and counts its aircraft; so must the receiver, or
    // an overfilled Staffel keeps its surplus here only.
    Check_Unit_Limits(g, unit);
    // A squadron already given to a raid brings it its new aircraft.
    if (IsRaidSlot(u.Mission)) Recount_Raid(g, u.Mission);
}

// The weekly withdrawal, on the computer that draws it and on its client, whose roll-over then
// lists the squadron it was told of.
void UnitDeparture(Game& g, const Received<MessageCode::UnitDeparture>& f)
{
    g.Units[f.Unit()].DepartureTurn = static_cast<int16_t>(f.Week());
    if (g.GameType == GameTypeCode::NetworkClient) g.weekDraw.withdrawn = static_cast<int16_t>(f.Unit());
}

// A raid made (kind 0) or given its kind: the slot is emptied and holds an ordered raid of that
// kind and name.
void RaidKind(Game& g, const Received<MessageCode::RaidKind>& f)
{
    const int raid = f.Raid();
    Clear_Mission(g, raid);
    Mission& m = g.Missions[raid];
    m.MissionType = static_cast<int16_t>(f.MissionType());
    m.Name = f.Text();
    m.Activity = ActivityCode::Ordered;
}

std::string CheckRaidTarget(const Game& g, const Received<MessageCode::RaidTarget>& f)
{
    if (!Fits16(Count_Raid(g, f.Raid()).aircraft))
        return f.Described<FieldName::Raid>() + ": the raid's aircraft would overflow";
    return {};
}

// A raid aimed at a target is put at the base with its default route and timed; squadrons it
// already had stay on it where they can fly the new route, and the raid counts them again. The
// computer opponent can leave a raid without a target (0): it is only put at the base.
void RaidTarget(Game& g, const Received<MessageCode::RaidTarget>& f)
{
    const int raid = f.Raid();
    New_Raid(g, raid);
    if (f.Target() == 0) return;
    Plot_Initial_Route(g, raid, f.Target());
    Calculate_Raid_Times(g, raid);
    Drop_Squadrons_Out_Of_Range(g, raid);
    Recount_Raid(g, raid);
}

// A raid without a target has no route to time.
void RaidTakeoff(Game& g, const Received<MessageCode::RaidTakeoff>& f)
{
    Mission& m = g.Missions[f.Raid()];
    m.TakeoffPulse = static_cast<int16_t>(f.Pulse());
    if (g.Targets.IsValid(m.Target)) Calculate_Raid_Times(g, f.Raid());
}

std::string CheckRaidWaypoint(const Game& g, const Received<MessageCode::RaidWaypoint>& f)
{
    if (!Raid_Route_Fits(g, f.Raid(), f.Point(), static_cast<float>(f.X()), static_cast<float>(f.Y())))
        return f.Described<FieldName::Raid>() + ": its route would grow too long to be timed";
    return {};
}

void RaidWaypoint(Game& g, const Received<MessageCode::RaidWaypoint>& f)
{
    Place_Route_Point(g, f.Raid(), f.Point(), static_cast<float>(f.X()), static_cast<float>(f.Y()));
}

std::string CheckRaidAddUnit(const Game& g, const Received<MessageCode::RaidAddUnit>& f)
{
    if (!Fits16(Count_Raid(g, f.Raid()).aircraft + g.Units[f.Unit()].Ready1))
        return f.Described<FieldName::Raid>() + ": the raid's aircraft would overflow";
    return {};
}

// The raid counts its squadrons again from the units, so that a count gone stale (aircraft
// replaced on a squadron already in the raid) is set right on both computers alike.
void RaidAddUnit(Game& g, const Received<MessageCode::RaidAddUnit>& f)
{
    Unit& u = g.Units[f.Unit()];
    u.Mission = static_cast<int16_t>(f.Raid());
    u.Status = StatusCode::Committed;
    Recount_Raid(g, f.Raid());
    Calculate_Raid_Times(g, f.Raid());
}

void RaidRemoveUnit(Game& g, const Received<MessageCode::RaidRemoveUnit>& f)
{
    Unit& u = g.Units[f.Unit()];
    u.Mission = 0;
    u.Status = StatusCode::Alert;
    Recount_Raid(g, f.Raid());
    Calculate_Raid_Times(g, f.Raid());
}

// A raid is cancelled only when the planner is left with it unmanned; there the sender puts its
// squadrons back on alert and gives the British side the raid's points back, and so does the
// receiver, or the two computers would hold different squadrons and points.
void RaidCancel(Game& g, const Received<MessageCode::RaidCancel>& f)
{
    const int raid = f.Raid();
    for (int n : g.Units.Indices()) {
        Unit& u = g.Units[n];
        if (u.Mission == raid && u.Status == StatusCode::Committed) u.Status = StatusCode::Alert;
    }
    Clear_Mission(g, raid);
    Draw_Raid_Route(g, raid, kHideRoute);
    Adjust_Side_CommandPoints(g, SideCode::British, -RaidCommandPoints);
}

void CityDemand(Game& g, const Received<MessageCode::CityDemand>& f)
{
    g.DemandedTarget = static_cast<int16_t>(f.Target());
    g.DemandedBombers = static_cast<int16_t>(f.Bombers());
}

void ResearchEventDone(Game& g, const ReceivedFields&) { g.ResearchEventUsed = 1; }

void CommandPointsSpent(Game& g, const Received<MessageCode::CommandPointsSpent>& f)
{
    Adjust_Side_CommandPoints(g, f.Side(), f.Points());
}

// No computer of ours sends it any more: both count the week's points from the host's draw.
// Taken from an older peer, it sets the points on either computer alike.
void BritishCommandPoints(Game& g, const Received<MessageCode::BritishCommandPoints>& f)
{
    g.BritishCP = static_cast<int16_t>(f.Points());
    // An older client sends them as the week rolls over, while a British host player has the
    // week's card open: his points show as a spend shows them.
    if (g.PlayerSide == SideCode::British) g.services.notifications->CommandPointsChanged(g, g.BritishCP);
}

void ResearchLevelChange(Game& g, const Received<MessageCode::ResearchLevel>& f)
{
    ResearchLevel(g, f.Area()) = static_cast<int16_t>(f.Level());
    g.ResearchProgress[f.Area()] = static_cast<int16_t>(f.Progress());
    // The balances follow the levels, as on the sender.
    Update_Tech_Balance(g);
}

// The sender's research window or computer opponent worked both values out; they are set as they
// came, so that a side its research took below 0 stands there on both computers.
void ResearchSpending(Game& g, const Received<MessageCode::ResearchSpending>& f)
{
    const bool british = f.Side() == SideCode::British;
    (british ? g.BritishResearchPoints : g.GermanResearchPoints) = static_cast<int16_t>(f.ResearchPoints());
    (british ? g.BritishCP : g.GermanCP) = static_cast<int16_t>(f.CommandPoints());
}

void DaylightLosses(Game& g, const Received<MessageCode::DaylightLosses>& f)
{
    Daylight_Commitment_Losses(g, f.Unit(), f.Kept());
}

void AirfieldRepair(Game& g, const Received<MessageCode::AirfieldRepair>& f)
{
    g.Targets[f.Airfield()].Condition = static_cast<int16_t>(f.Condition());
}

void MoraleCheck(Game& g, const Received<MessageCode::MoraleCheck>& f)
{
    g.LowActivityState = static_cast<int16_t>(f.LowActivity());
}

void DemandStatus(Game& g, const Received<MessageCode::DemandStatus>& f)
{
    g.DemandFailed = static_cast<int16_t>(f.Failed());
}

// The client asks for the weather briefing; the host has nothing to do for it.
void WeatherRequest(Game&, const ReceivedFields&) {}

constexpr MessageHandler kPlanningHandlers[] = {
    StepsOf<MessageCode::FlakAdd, CheckFlakAdd, FlakAdd>(),
    StepsOf<MessageCode::FlakRemove, CheckFlakRemove, FlakRemove>(),
    StepsOf<MessageCode::UnitEffectiveness, nullptr, UnitEffectiveness>(),
    StepsOf<MessageCode::UnitStatus, CheckUnitStatus, UnitStatus>(),
    StepsOf<MessageCode::AirfieldAssign, CheckAirfieldAssign, AirfieldAssign>(),
    StepsOf<MessageCode::UnitReplacement, CheckUnitReplacement, UnitReplacement>(),
    StepsOf<MessageCode::UnitDeparture, nullptr, UnitDeparture>(),
    StepsOf<MessageCode::RaidKind, nullptr, RaidKind>(),
    StepsOf<MessageCode::RaidTarget, CheckRaidTarget, RaidTarget>(),
    StepsOf<MessageCode::RaidTakeoff, nullptr, RaidTakeoff>(),
    StepsOf<MessageCode::RaidWaypoint, CheckRaidWaypoint, RaidWaypoint>(),
    StepsOf<MessageCode::RaidAddUnit, CheckRaidAddUnit, RaidAddUnit>(),
    StepsOf<MessageCode::RaidRemoveUnit, nullptr, RaidRemoveUnit>(),
    StepsOf<MessageCode::RaidCancel, nullptr, RaidCancel>(),
    StepsOf<MessageCode::CityDemand, nullptr, CityDemand>(),
    StepsOf<MessageCode::ResearchEventDone, nullptr, ResearchEventDone>(),
    StepsOf<MessageCode::BritishCommandPoints, nullptr, BritishCommandPoints>(),
    StepsOf<MessageCode::CommandPointsSpent, nullptr, CommandPointsSpent>(),
    StepsOf<MessageCode::ResearchLevel, nullptr, ResearchLevelChange>(),
    StepsOf<MessageCode::ResearchSpending, nullptr, ResearchSpending>(),
    StepsOf<MessageCode::DaylightLosses, nullptr, DaylightLosses>(),
    StepsOf<MessageCode::AirfieldRepair, nullptr, AirfieldRepair>(),
    StepsOf<MessageCode::MoraleCheck, nullptr, MoraleCheck>(),
    StepsOf<MessageCode::DemandStatus, nullptr, DemandStatus>(),
    StepsOf<MessageCode::WeatherRequest, nullptr, WeatherRequest>(),
};

}  // namespace

std::span<const MessageHandler> PlanningHandlers() { return kPlanningHandlers; }

}  // namespace kav
