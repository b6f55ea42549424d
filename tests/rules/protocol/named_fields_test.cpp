// The receivers read a message's number fields by the names the code's row in kMessageTable
// gives them. A step that asks for a name its code's row lacks must not build: the checks below
// are compiled with the suite, so the build of the tests fails when the guard stops working.
#include <gtest/gtest.h>

#include <string>

#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_handlers.h"
#include "rules/protocol/message_parse.h"

namespace kav {
namespace {

template <MessageCode Code>
concept ReadsAirfield = requires(const Received<Code>& f) { f.Airfield(); };
template <MessageCode Code>
concept ReadsUnit = requires(const Received<Code>& f) { f.Unit(); };
template <MessageCode Code>
concept ReadsX = requires(const Received<Code>& f) { f.X(); };

// A code offers exactly the names its row gives: AirfieldAssign names its airfield, UnitStatus
// has none; a raid's waypoint has map coordinates and no unit; a code whose steps read no
// number has no named field at all.
static_assert(ReadsAirfield<MessageCode::AirfieldAssign>);
static_assert(ReadsAirfield<MessageCode::AirfieldRepair>);
static_assert(!ReadsAirfield<MessageCode::UnitStatus>);
static_assert(ReadsUnit<MessageCode::UnitStatus>);
static_assert(ReadsX<MessageCode::RaidWaypoint>);
static_assert(!ReadsUnit<MessageCode::RaidWaypoint>);
static_assert(!ReadsX<MessageCode::NightMessage>);
static_assert(!ReadsUnit<MessageCode::ClockTick>);

// The place of a name is the one its row gives, also past fields that are not read.
static_assert(FieldPosition(MessageCode::RaidAddUnit, FieldName::Raid) == 1);
static_assert(FieldPosition(MessageCode::RaidAddUnit, FieldName::Unit) == 4);
static_assert(FieldPosition(MessageCode::RaidAddUnit, FieldName::X) == 0);

ParsedNetMessage Parsed(const NetMessage& message)
{
    const NetParseResult parsed = ParseNetMessage(message.Finish());
    EXPECT_TRUE(parsed.message.has_value()) << parsed.error;
    return parsed.message.value_or(ParsedNetMessage{});
}

TEST(NamedFields, EachNameReadsTheFieldTheSenderWroteInItsPlace)
{
    // The senders write the fields in the row's order; each name must find its own value.
    const ParsedNetMessage waypoint =
        Parsed(NetMessage(MessageCode::RaidWaypoint).Number(12).Number(-150).Number(2300).Number(33));
    const Received<MessageCode::RaidWaypoint> w{ReceivedFields(waypoint)};
    EXPECT_EQ(w.Point(), 12);
    EXPECT_EQ(w.X(), -150);
    EXPECT_EQ(w.Y(), 2300);
    EXPECT_EQ(w.Raid(), 33);

    const ParsedNetMessage addUnit =
        Parsed(NetMessage(MessageCode::RaidAddUnit).Number(31).Number(0).Number(0).Number(117));
    const Received<MessageCode::RaidAddUnit> a{ReceivedFields(addUnit)};
    EXPECT_EQ(a.Raid(), 31);
    EXPECT_EQ(a.Unit(), 117);

    // The tallies that outgrow 16 bits are read whole.
    NetMessage results(MessageCode::WeekResults);
    results.Number(int64_t{100000}).Number(2).Number(3).Number(int64_t{70000}).Number(12).Number(6).Number(7)
        .Number(8).Number(9).Number(10).Number(41).Number(12).Text("T1").Text("T2").Number(int64_t{99999}).Number(16);
    const ParsedNetMessage week = Parsed(results);
    const Received<MessageCode::WeekResults> r{ReceivedFields(week)};
    EXPECT_EQ(r.BritishSorties(), 100000);
    EXPECT_EQ(r.GermanLosses(), 70000);
    EXPECT_EQ(r.Week(), 12);
    EXPECT_EQ(r.RafLossesToday(), 41);
    EXPECT_EQ(r.LostTonight(), 12);
    EXPECT_EQ(r.AcresKeyTargets(), 99999);
    EXPECT_EQ(r.PenaltyPoints(), 16);
}

TEST(NamedFields, ARefusalNamesTheFieldByItsPlaceOnTheWire)
{
    // The refusals a peer is told of keep naming the field's number, as they always have.
    const ParsedNetMessage m =
        Parsed(NetMessage(MessageCode::RaidWaypoint).Number(12).Number(-150).Number(2300).Number(33));
    const Received<MessageCode::RaidWaypoint> f{ReceivedFields(m)};
    EXPECT_EQ(f.Described<FieldName::Raid>(), "RaidWaypoint field 4 (33)");
    EXPECT_EQ(f.Described<FieldName::Y>(), "RaidWaypoint field 3 (2300)");
}

}  // namespace
}  // namespace kav
