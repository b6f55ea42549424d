// The senders write a message's fields and the receivers read its number fields by the names the
// code's row in kMessageTable gives them. A sender that names a field its code's row lacks, gives
// one twice or leaves one out, and a step that asks for a name its code's row lacks, must not
// build: the checks below are compiled with the suite, so the build of the tests fails when a
// guard stops working.
#include <gtest/gtest.h>

#include <cstdint>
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
// A field the senders write and no receiver reads has a name for the senders only.
template <MessageCode Code>
concept ReadsTick = requires(const Received<Code>& f) { f.Tick(); };
static_assert(!ReadsTick<MessageCode::ClockTick>);

// What a sender may write, and when what it wrote may be sent.
template <MessageCode Code>
concept WritesUnitThenStatus = requires { NetMessage(Outgoing<Code>().Unit(1).Status(2)); };
template <MessageCode Code>
concept WritesStatusThenUnit = requires { Outgoing<Code>().Status(2).Unit(1); };
template <MessageCode Code>
concept WritesUnitTwice = requires { Outgoing<Code>().Unit(1).Unit(1); };
template <MessageCode Code>
concept SendsTheUnitAlone = requires { NetMessage(Outgoing<Code>().Unit(1)); };
template <MessageCode Code>
concept SendsNothing = requires { NetMessage(Outgoing<Code>()); };
template <MessageCode Code>
concept WritesANumberAsTheName = requires { Outgoing<Code>().Raid(31).MissionType(1).Name(5); };
template <MessageCode Code>
concept WritesATextAsTheRaid = requires { Outgoing<Code>().Raid("31"); };

static_assert(WritesUnitThenStatus<MessageCode::UnitStatus>);
// A name the row lacks: a waypoint has no unit.
static_assert(!WritesUnitThenStatus<MessageCode::RaidWaypoint>);
// Out of the row's order, and twice.
static_assert(!WritesStatusThenUnit<MessageCode::UnitStatus>);
static_assert(!WritesUnitTwice<MessageCode::UnitStatus>);
// Left out: the status is missing, or everything is.
static_assert(!SendsTheUnitAlone<MessageCode::UnitStatus>);
static_assert(!SendsNothing<MessageCode::UnitStatus>);
static_assert(SendsNothing<MessageCode::FileEnd>);
static_assert(SendsTheUnitAlone<MessageCode::UnitRecovered>);
// The shorter form of a row may stop after its fewest fields: an airfield assignment without
// the airfield leaves the Gruppe without one.
template <MessageCode Code>
concept SendsTheGruppeAlone = requires { NetMessage(Outgoing<Code>().SubCode(Bare(2)).Unit(1)); };
static_assert(SendsTheGruppeAlone<MessageCode::AirfieldAssign>);
// A text where the row wants a number, and a number where it wants a text.
static_assert(!WritesATextAsTheRaid<MessageCode::RaidCancel>);
static_assert(!WritesANumberAsTheName<MessageCode::RaidKind>);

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

// The names put every field at its place and fill the row's unnamed ones as the senders always
// wrote them: " 0" or a bare "0", the text "0" in the long form of a file line, and the bare
// forms a sender chooses.
TEST(NamedFields, TheSendersNamesWriteTheBytesOfTheWire)
{
    const std::string zeros12 = "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6"
                                "0\xA6" "0\xA6";
    const struct {
        const char* what;
        NetMessage built;
        std::string wire;
    } cases[] = {
        {"a take-off", Outgoing<MessageCode::RaidTakeoff>().Raid(33).Pulse(5), "42\xA6 33\xA6 0\xA6 0\xA6 5\xA6"},
        {"a waypoint", Outgoing<MessageCode::RaidWaypoint>().Point(12).X(205.5f).Y(-100).Raid(33),
         "43\xA6 12\xA6 205.5\xA6-100\xA6 33\xA6"},
        {"a raid's kind", Outgoing<MessageCode::RaidKind>().Raid(31).MissionType(2).Name("K"),
         "40\xA6 31\xA6 2\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6K\xA6"},
        {"a file's short line", Outgoing<MessageCode::FileLine>().Line("a,b"), "2\xA6" + zeros12 + "a,b\xA6"},
        {"a file's long line", Outgoing<MessageCode::FileLine>().Line("0").LongLine("x\xA6y"),
         "2\xA6" + zeros12 + "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6x\xA6y\xA6"},
        {"a chat line", Outgoing<MessageCode::ChatMessage>().Kind(Bare(1)).Line("hi").Nick("Jo"),
         "6\xA6" "1\xA6" + zeros12.substr(2) + "hi\xA6Jo\xA6"},
        {"a night message", Outgoing<MessageCode::NightMessage>().Line(" Raid "), "250\xA6" "0\xA6 Raid \xA6"},
        {"a diary line of one side", Outgoing<MessageCode::DiaryLine>().Side(WrittenNumber{2, false}).Line("L"),
         "260\xA6 2\xA6L\xA6"},
        {"a diary line of both sides", Outgoing<MessageCode::DiaryLine>().Side(WrittenNumber{0, true}).Line("L"),
         "260\xA6" "0\xA6L\xA6"},
        {"a launch without its kind", Outgoing<MessageCode::FighterLaunch>().Mission(4).X(1).Y(2).Raid(0).Unit(4).Order(Bare(1)),
         "50\xA6 4\xA6 1\xA6 2\xA6 0\xA6 4\xA6" "1\xA6"},
        {"a tally beyond 16 bits", Outgoing<MessageCode::CampaignDigest>().Point(1).Week(3).High(int64_t{1073741823}).Low(0),
         "170\xA6 1\xA6 3\xA6 1073741823\xA6 0\xA6"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built.Finish(), c.wire) << c.what;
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
