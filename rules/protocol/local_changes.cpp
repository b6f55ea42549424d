// The changes made while planning, each by its message's steps (see local_changes.h).
#include "rules/protocol/local_changes.h"

#include <algorithm>
#include <string>

#include "ports/game.h"
#include "ports/records/unit.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"

namespace kav {

void Spend_Command_Points(Game& g, int side, int amount)
{
    // A zero amount produces no message at all, so Transfer_Gruppe passes a cost of 0 for a free
    // move without sending anything.
    if (amount == 0) return;
    // The refusal text is dropped here. The spend is carried out and sent as a live message, like
    // the other planning changes.
    Carry_Local_Change(g, Outgoing<MessageCode::CommandPointsSpent>().Side(side).Points(amount), kLiveMessage);
}

// --- Airfields, transfers, flak, unit orders and readiness, research ---

namespace {

// True only when Carry_Local_Change returned the empty text, meaning the change was carried out
// and, in a network game, sent.
bool Carried(Game& g, const NetMessage& message, int kind = kLiveMessage)
{
    return Carry_Local_Change(g, message, kind).empty();
}

}  // namespace

bool Repair_Airfield(Game& g, int airfield, int condition)
{
    // The repair goes out as kRecordedMessage, which Carry_Local_Change sends even outside a
    // network game. The point is spent only after the repair was carried out, so a refused repair
    // costs nothing.
    if (!Carried(g, Outgoing<MessageCode::AirfieldRepair>().Airfield(airfield).Condition(condition), kRecordedMessage))
        return false;
    Spend_Command_Points(g, SideCode::German, 1);
    return true;
}

bool Station_Gruppe(Game& g, int unit, int airfield)
{
    // The sub-code is written bare, then the unit and the airfield. Release_Gruppe writes only the
    // first two fields, which the row's minFields of 2 allows.
    return Carried(g, Outgoing<MessageCode::AirfieldAssign>()
                          .SubCode(Bare(AirfieldAssignCode::BasedAt))
                          .Unit(unit)
                          .Airfield(airfield));
}

bool Release_Gruppe(Game& g, int unit)
{
    return Carried(g, Outgoing<MessageCode::AirfieldAssign>()
                          .SubCode(Bare(AirfieldAssignCode::BasedNowhere))
                          .Unit(unit));
}

bool Transfer_Gruppe(Game& g, int unit, int airfield, int cost)
{
    // Two messages in this order: the stationing first, then the spend. A refused stationing
    // returns before any point is spent or anything more is sent.
    if (!Station_Gruppe(g, unit, airfield)) return false;
    Spend_Command_Points(g, SideCode::German, cost);
    return true;
}

bool Add_City_Flak(Game& g, int city) { return Carried(g, Outgoing<MessageCode::FlakAdd>().City(city)); }

bool Remove_City_Flak(Game& g, int city) { return Carried(g, Outgoing<MessageCode::FlakRemove>().City(city)); }

bool Raise_Effectiveness(Game& g, int unit)
{
    if (!Carried(g, Outgoing<MessageCode::UnitEffectiveness>().Unit(unit))) return false;
    // The point is taken from the unit's own side, so either player's unit is charged to the right
    // side.
    Spend_Command_Points(g, g.Units[unit].Side, 1);
    return true;
}

bool Set_Unit_Status(Game& g, int unit, int status)
{
    return Carried(g, Outgoing<MessageCode::UnitStatus>().Unit(unit).Status(status));
}

bool Set_Research_Level(Game& g, int area, int level, int progress)
{
    // The area is written bare, while the level and progress are written as Str writes them.
    return Carried(g, Outgoing<MessageCode::ResearchLevel>().Area(Bare(area)).Level(level).Progress(progress));
}

bool Set_Research_Spending(Game& g, int side, int weekPoints, int commandPoints)
{
    return Carried(g, Outgoing<MessageCode::ResearchSpending>().Side(side).ResearchPoints(weekPoints).CommandPoints(commandPoints));
}

// --- Raids, their squadrons and routes, replacements and re-equipment ---

bool Set_Raid_Kind(Game& g, int raid, int type, const std::string& name)
{
    return Carried(g, Outgoing<MessageCode::RaidKind>().Raid(raid).MissionType(type).Name(name));
}

bool Aim_Raid_At(Game& g, int raid, int target)
{
    return Carried(g, Outgoing<MessageCode::RaidTarget>().Raid(raid).Target(target));
}

bool Set_Raid_Takeoff(Game& g, int raid, int pulse)
{
    return Carried(g, Outgoing<MessageCode::RaidTakeoff>().Raid(raid).Pulse(pulse));
}

bool Add_Raid_Squadron(Game& g, int raid, int unit)
{
    return Carried(g, Outgoing<MessageCode::RaidAddUnit>().Raid(raid).Unit(unit));
}

bool Remove_Raid_Squadron(Game& g, int raid, int unit)
{
    return Carried(g, Outgoing<MessageCode::RaidRemoveUnit>().Raid(raid).Unit(unit));
}

bool Cancel_Raid(Game& g, int raid)
{
    return Carried(g, Outgoing<MessageCode::RaidCancel>().Raid(raid));
}

bool Replace_Aircraft(Game& g, const Replacement& r)
{
    // A British squadron's single slot goes out as the fixed "1", and a plain batch's new type
    // and old pool as the fixed "0", as every sender of ours has always written them.
    const bool british = g.Units.IsValid(r.unit) && g.Units[r.unit].Side == SideCode::British;
    // For example, a British unit's slot 1 goes out as "1" and slot 2 as " 2". A newType of 0
    // writes "0" and forces OldPool to a bare 0 whatever r.oldPool holds. An experience of 130
    // goes out as 100 and -5 as 0, so the row's Percent range never refuses these values.
    return Carried(g, Outgoing<MessageCode::UnitReplacement>()
                          .Unit(r.unit)
                          .Slot(WrittenNumber{r.slot, british && r.slot == 1})
                          .NewType(WrittenNumber{r.newType, r.newType == 0})
                          .Pool(r.pool)
                          .Experience(std::clamp(r.experience, 0, 100))
                          .Morale(std::clamp(r.morale, 0, 100))
                          .OldPool(r.newType == 0 ? Bare(0) : WrittenNumber{r.oldPool, false})
                          .Added(r.added));
}

}  // namespace kav
