// A planning session on two computers over the in-memory session: the British player plans his
// raids on the client, the German player moves Gruppen and flak on the host, and both use the
// unit commands. After every change both computers hold the same units, raids and targets; every
// message is taken and none is answered.
#include <gtest/gtest.h>

#include <functional>

#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/airfield_assignment.h"
#include "rules/night/raid_planning.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/send.h"
#include "rules/week/unit_upgrades.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"

namespace kav::testing {
namespace {


NetMessage RaidUnit(MessageCode code, int raid, int unit)
{
    NetMessage m(code);
    m.Number(raid).BareNumber(0).BareNumber(0).Number(unit);
    return m;
}

NetMessage RaidKind(int raid, int type, const std::string& name)
{
    NetMessage m(MessageCode::RaidKind);
    m.Number(raid).Number(type);
    for (int f = 3; f <= 12; ++f) m.BareNumber(0);
    m.Text(name);
    return m;
}

class PlanningOverThePair : public ::testing::Test {
protected:
    PlanningOverThePair()
    {
        sample::FillCampaign(*host.g, 12, 0, 0);
        Game& g = *host.g;
        for (int n : g.Units.Indices()) {
            g.Units[n].Mission = 0;
            g.Units[n].BaseAirfield = 0;
            g.Units[n].Status = StatusCode::Alert;
        }
        for (int t : g.Targets.Indices()) g.Targets[t].StationedUnit = 0;
        for (int m : g.Missions.Indices()) Clear_Mission(g, m);
        g.Units[5].BaseAirfield = 12;
        g.Targets[12].StationedUnit = 5;
        g.FlakReserve = 10;
        g.FlakInTransit = 0;
        // The client holds the same campaign, as after the game transfer.
        static_cast<GameState&>(*client.g) = static_cast<const GameState&>(g);
        host.g->PlayerSide = SideCode::German;
        client.g->GameType = GameTypeCode::NetworkClient;
        client.g->PlayerSide = SideCode::British;
        client.g->GamePhase = GamePhaseCode::RaidPlanner;
        while (pair.client.Receive() || pair.host.Receive()) {
        }
    }

    PeerComputer& Other(PeerComputer& c) { return &c == &host ? client : host; }
    InMemoryNetwork& InboxOf(PeerComputer& c) { return &c == &host ? pair.host : pair.client; }

    // The player's change on his own computer: the same steps as the receiver's, then the message.
    void Plan(PeerComputer& from, const NetMessage& message, int kind = kLiveMessage)
    {
        Act(from, [&] {
            ASSERT_EQ(from.Receive(message.Finish()), "") << message.Finish();
            SendToPeer(*from.g, kind, message);
        });
    }

    // A change made by the game's own sender on `from`; the peer takes what it sent.
    void Act(PeerComputer& from, const std::function<void()>& change)
    {
        change();
        PeerComputer& to = Other(from);
        int taken = 0;
        while (std::optional<PeerDelivery> m = InboxOf(to).Receive()) {
            ++taken;
            EXPECT_EQ(Process_Net_Message(*to.g, m->text), "") << m->text;
        }
        EXPECT_GT(taken, 0);
        EXPECT_FALSE(InboxOf(from).Receive().has_value()) << "the peer answered";
        ++changes;
        EXPECT_EQ(host.g->Units, client.g->Units) << "after change " << changes;
        EXPECT_EQ(host.g->Missions, client.g->Missions) << "after change " << changes;
        EXPECT_EQ(host.g->Targets, client.g->Targets) << "after change " << changes;
    }

    void ChangeStatus(PeerComputer& from, int unit, int status)
    {
        Act(from, [&] {
            from.g->Units[unit].Status = static_cast<int16_t>(status);
            Change_Alert(*from.g, unit);
        });
    }

    InMemoryNetworkPair pair;
    PeerComputer host{"host", GameTypeCode::NetworkHost, pair.host};
    PeerComputer client{"client", GameTypeCode::NetworkClient, pair.client};
    int changes = 0;
};

TEST_F(PlanningOverThePair, BothComputersHoldTheSameCampaignAfterEveryChange)
{
    // The British player creates two raids, mans them, moves a route point and re-aims one.
    Plan(client, RaidKind(31, 1, "A"));
    Plan(client, NetMessage(MessageCode::RaidTarget).Number(31).Number(20));
    Plan(client, RaidKind(32, 2, "B"));
    Plan(client, NetMessage(MessageCode::RaidTarget).Number(32).Number(30));
    Plan(client, RaidUnit(MessageCode::RaidAddUnit, 31, 40));
    Plan(client, RaidUnit(MessageCode::RaidAddUnit, 31, 41));
    Plan(client, RaidUnit(MessageCode::RaidAddUnit, 32, 42));
    Act(client, [&] { Set_Waypoint(*client.g, 31, 14, 380.0f, 260.0f); });
    Plan(client, NetMessage(MessageCode::RaidTakeoff).Number(31).BareNumber(0).BareNumber(0).Number(6));
    Plan(client, NetMessage(MessageCode::RaidTarget).Number(31).Number(25));
    Plan(client, RaidUnit(MessageCode::RaidRemoveUnit, 31, 41));
    // A squadron sent to rest leaves its raid; the raid it leaves empty is cleared.
    ChangeStatus(client, 40, StatusCode::Rest);
    ChangeStatus(client, 42, StatusCode::Training);
    // An unmanned raid is cancelled.
    Plan(client, RaidKind(33, 1, "C"));
    Plan(client, NetMessage(MessageCode::RaidTarget).Number(33).Number(20));
    Plan(client, NetMessage(MessageCode::RaidCancel).Number(33));
    Plan(client, NetMessage(MessageCode::UnitEffectiveness).Number(41));
    Plan(client, NetMessage(MessageCode::UnitReplacement)
                     .Number(41).BareNumber(1).BareNumber(0).Number(FamilyCode::LancasterIII).Number(65).Number(70)
                     .BareNumber(0).Number(30));

    // The German player moves a Gruppe, rebuilds an airfield, moves flak and fills a Staffel.
    Act(host, [&] { Assign_Unit_To_Airfield(*host.g, 6); });
    Plan(host, NetMessage(MessageCode::AirfieldAssign).BareNumber(1).Number(5).Number(15));
    Plan(host, NetMessage(MessageCode::AirfieldRepair).Number(15).Number(90), kRecordedMessage);
    Plan(host, NetMessage(MessageCode::FlakAdd).Number(20));
    Plan(host, NetMessage(MessageCode::FlakRemove).Number(30));
    Plan(host, NetMessage(MessageCode::UnitReplacement)
                   .Number(5).Number(2).BareNumber(0).Number(FamilyCode::Bf110).Number(60).Number(75).BareNumber(0)
                   .Number(9));
    ChangeStatus(host, 5, StatusCode::Training);
    EXPECT_EQ(changes, 25);
}

}  // namespace
}  // namespace kav::testing
