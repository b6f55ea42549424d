// The end of a night on two computers: the host resolves it and rolls the week over, the client
// takes the results and rolls its own week over on EndOfNight. With the same dice on both, the two
// saved games are the same file.
#include <gtest/gtest.h>


#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/protocol/dispatcher.h"
#include "rules/savegame/game_file.h"
#include "rules/week/weekly_turn.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {
namespace {

class NightEndOverThePair : public ::testing::Test {
protected:
    NightEndOverThePair()
    {
        sample::FillCampaign(*host.g, 12, 3, 0);
        // Tonight's raids and their results, and tallies grown beyond 16 bits in a long campaign.
        for (int r = 1; r <= 3; ++r) {
            Mission& m = host.g->Missions[host.g->MissionResults[static_cast<std::size_t>(r)].Mission];
            m.Activity = ActivityCode::Landed;
            m.Side = SideCode::British;
            m.ResultIndex = static_cast<int16_t>(r);
        }
        host.g->BritishSorties = 90000;
        host.g->AreaDestroyed = 140000;
        host.g->RafLossesToday = 52;
        // A week without arrivals: each computer stations its arriving Gruppen by its own draws.
        for (int n : host.g->Units.Indices()) {
            Unit& u = host.g->Units[n];
            if (u.ArrivalTurn == 13) u.ArrivalTurn = 12;
        }
        WholeLosses(*host.g);
        ShareHostsCampaign(host, client, SideCode::German);
        // The night's last pulse is over on both.
        for (PeerComputer* c : {&host, &client}) c->g->GamePhase = GamePhaseCode::BetweenPulses;
        for (PeerComputer* c : {&host, &client}) ScriptDiceThen(*c->g, {}, 0.5);
        while (pair.client.Receive() || pair.host.Receive()) {
        }
    }

    // The client carries out what the host sent; the number of messages.
    int ClientTakesAll()
    {
        int taken = 0;
        while (std::optional<PeerDelivery> m = pair.client.Receive()) {
            ++taken;
            EXPECT_EQ(Process_Net_Message(*client.g, m->text), "") << m->text;
        }
        return taken;
    }

    InMemoryNetworkPair pair;
    PeerComputer host{"host", GameTypeCode::NetworkHost, pair.host};
    PeerComputer client{"client", GameTypeCode::NetworkClient, pair.client};
};

TEST_F(NightEndOverThePair, TheClientRollsOverIntoTheHostsCampaign)
{
    New_Turn(*host.g);
    EXPECT_GT(ClientTakesAll(), 10);
    EXPECT_EQ(client.g->Week, 13);
    EXPECT_EQ(client.g->BritishSorties, host.g->BritishSorties);
    EXPECT_EQ(client.g->AreaDestroyed, 140000);
    EXPECT_EQ(client.g->GermanBonusPoints, host.g->GermanBonusPoints);
    EXPECT_EQ(client.g->WeekSummaries, host.g->WeekSummaries);
    EXPECT_EQ(client.g->Units, host.g->Units);
    for (int slot : client.g->Missions.Indices()) EXPECT_EQ(client.g->Missions[slot].Activity, 0) << slot;
    // Each computer keeps its own record of the night's messages.
    for (PeerComputer* c : {&host, &client}) ResizeTurnTranscript(*c->g, 0);
    const std::optional<std::string> hostFile = CampaignToGameFile(*host.g);
    const std::optional<std::string> clientFile = CampaignToGameFile(*client.g);
    ASSERT_TRUE(hostFile && clientFile);
    EXPECT_EQ(*clientFile, *hostFile);
}

}  // namespace
}  // namespace kav::testing
