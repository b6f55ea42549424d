// The changes made while planning, each by its message's steps (see local_changes.h).
#include "engine/net/local_changes.h"

#include "engine/game.h"
#include "engine/net/dispatcher.h"
#include "engine/net/message_codec.h"

namespace kav {

void Spend_Command_Points(Game& g, int side, int amount)
{
    // A zero amount neither changes nor sends anything.
    if (amount == 0) return;
    Carry_Local_Change(g, NetMessage(MessageCode::CommandPointsSpent).Number(side).Number(amount), kLiveMessage);
}

// --- Airfields, transfers, flak, unit orders and readiness, research ---

namespace {

// Carry_Local_Change gives the empty text when the steps carried the change out, so true means it
// was made; by default it goes to the peer only, as kind 5.
bool Carried(Game& g, const NetMessage& message, int kind = kLiveMessage)
{
    return Carry_Local_Change(g, message, kind).empty();
}

}  // namespace

bool Repair_Airfield(Game& g, int airfield, int condition)
{
    // This change goes as kind 6, part of the recorded night. The German command point is spent
    // only after the repair was carried out, so a refused repair costs nothing.
    if (!Carried(g, NetMessage(MessageCode::AirfieldRepair).Number(airfield).Number(condition), kRecordedMessage))
        return false;
    Spend_Command_Points(g, SideCode::German, 1);
    return true;
}

bool Transfer_Gruppe(Game& g, int unit, int airfield, int cost)
{
    if (!Carried(g, NetMessage(MessageCode::AirfieldAssign).Number(1).Number(unit).Number(airfield))) return false;
    // The cost goes in a message of its own after the transfer; a cost of 0 sends none.
    Spend_Command_Points(g, SideCode::German, cost);
    return true;
}

bool Add_City_Flak(Game& g, int city) { return Carried(g, NetMessage(MessageCode::FlakAdd).Number(city)); }

bool Remove_City_Flak(Game& g, int city) { return Carried(g, NetMessage(MessageCode::FlakRemove).Number(city)); }

bool Raise_Effectiveness(Game& g, int unit)
{
    if (!Carried(g, NetMessage(MessageCode::UnitEffectiveness).Number(unit))) return false;
    // The points come from the side owning the unit; the unit index was range-checked by the
    // message's steps before they carried it out.
    Spend_Command_Points(g, g.Units[unit].Side, 1);
    return true;
}

bool Set_Unit_Status(Game& g, int unit, int status)
{
    return Carried(g, NetMessage(MessageCode::UnitStatus).Number(unit).Number(status));
}

bool Set_Research_Level(Game& g, int area, int level, int progress)
{
    // The area is written without Str's leading blank, unlike the other fields.
    return Carried(g, NetMessage(MessageCode::ResearchLevel).BareNumber(area).Number(level).Number(progress));
}

bool Set_Research_Spending(Game& g, int side, int weekPoints, int commandPoints)
{
    return Carried(g, NetMessage(MessageCode::ResearchSpending).Number(side).Number(weekPoints).Number(commandPoints));
}

// --- Raids, their squadrons and routes, replacements and re-equipment ---


}  // namespace kav
