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
    if (amount == 0) return;
    Carry_Local_Change(g, NetMessage(MessageCode::CommandPointsSpent).Number(side).Number(amount), kLiveMessage);
}

// --- Airfields, transfers, flak, unit orders and readiness, research ---

namespace {

bool Carried(Game& g, const NetMessage& message, int kind = kLiveMessage)
{
    return Carry_Local_Change(g, message, kind).empty();
}

}  // namespace

bool Repair_Airfield(Game& g, int airfield, int condition)
{
    if (!Carried(g, NetMessage(MessageCode::AirfieldRepair).Number(airfield).Number(condition), kRecordedMessage))
        return false;
    Spend_Command_Points(g, SideCode::German, 1);
    return true;
}

namespace {

// The sub-codes of AirfieldAssign, written bare: "24¦1¦" a Gruppe based at an airfield, "24¦2¦"
// one based nowhere.
constexpr int kBasedAt = 1;
constexpr int kBasedNowhere = 2;

}  // namespace

bool Station_Gruppe(Game& g, int unit, int airfield)
{
    return Carried(g, NetMessage(MessageCode::AirfieldAssign).BareNumber(kBasedAt).Number(unit).Number(airfield));
}

bool Release_Gruppe(Game& g, int unit)
{
    return Carried(g, NetMessage(MessageCode::AirfieldAssign).BareNumber(kBasedNowhere).Number(unit));
}

bool Transfer_Gruppe(Game& g, int unit, int airfield, int cost)
{
    if (!Station_Gruppe(g, unit, airfield)) return false;
    Spend_Command_Points(g, SideCode::German, cost);
    return true;
}

bool Add_City_Flak(Game& g, int city) { return Carried(g, NetMessage(MessageCode::FlakAdd).Number(city)); }

bool Remove_City_Flak(Game& g, int city) { return Carried(g, NetMessage(MessageCode::FlakRemove).Number(city)); }

bool Raise_Effectiveness(Game& g, int unit)
{
    if (!Carried(g, NetMessage(MessageCode::UnitEffectiveness).Number(unit))) return false;
    Spend_Command_Points(g, g.Units[unit].Side, 1);
    return true;
}

bool Set_Unit_Status(Game& g, int unit, int status)
{
    return Carried(g, NetMessage(MessageCode::UnitStatus).Number(unit).Number(status));
}

bool Set_Research_Level(Game& g, int area, int level, int progress)
{
    return Carried(g, NetMessage(MessageCode::ResearchLevel).BareNumber(area).Number(level).Number(progress));
}

bool Set_Research_Spending(Game& g, int side, int weekPoints, int commandPoints)
{
    return Carried(g, NetMessage(MessageCode::ResearchSpending).Number(side).Number(weekPoints).Number(commandPoints));
}

// --- Raids, their squadrons and routes, replacements and re-equipment ---

namespace {

bool CarryRaidChange(Game& g, MessageCode code, int raid, int unitOrPulse)
{
    return Carried(g, NetMessage(code).Number(raid).Number(0).Number(0).Number(unitOrPulse));
}

}  // namespace

bool Set_Raid_Kind(Game& g, int raid, int type, const std::string& name)
{
    NetMessage kind(MessageCode::RaidKind);
    kind.Number(raid).Number(type);
    for (int field = 3; field <= 12; ++field) kind.BareNumber(0);
    return Carried(g, kind.Text(name));
}

bool Aim_Raid_At(Game& g, int raid, int target)
{
    return Carried(g, NetMessage(MessageCode::RaidTarget).Number(raid).Number(target));
}

bool Set_Raid_Takeoff(Game& g, int raid, int pulse)
{
    return CarryRaidChange(g, MessageCode::RaidTakeoff, raid, pulse);
}

bool Add_Raid_Squadron(Game& g, int raid, int unit)
{
    return CarryRaidChange(g, MessageCode::RaidAddUnit, raid, unit);
}

bool Remove_Raid_Squadron(Game& g, int raid, int unit)
{
    return CarryRaidChange(g, MessageCode::RaidRemoveUnit, raid, unit);
}

bool Cancel_Raid(Game& g, int raid)
{
    return Carried(g, NetMessage(MessageCode::RaidCancel).Number(raid));
}

bool Replace_Aircraft(Game& g, const Replacement& r)
{
    // A British squadron's single slot goes out as the fixed "1", and a plain batch's new type
    // and old pool as the fixed "0", as every sender of ours has always written them.
    const bool british = g.Units.IsValid(r.unit) && g.Units[r.unit].Side == SideCode::British;
    NetMessage message(MessageCode::UnitReplacement);
    message.Number(r.unit);
    if (british && r.slot == 1) message.BareNumber(1);
    else message.Number(r.slot);
    if (r.newType == 0) message.BareNumber(0);
    else message.Number(r.newType);
    message.Number(r.pool).Number(std::clamp(r.experience, 0, 100)).Number(std::clamp(r.morale, 0, 100));
    if (r.newType == 0) message.BareNumber(0);
    else message.Number(r.oldPool);
    message.Number(r.added);
    return Carried(g, message);
}

}  // namespace kav
