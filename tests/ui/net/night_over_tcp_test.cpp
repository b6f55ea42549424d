// A whole night resolved on the host and followed on the client over a real TCP session on
// 127.0.0.1: every message the host sends arrives in order and is taken without a refusal, the
// client's map and message list follow the host's, and the client answers only the campaign's
// digests.
#include <gtest/gtest.h>

#include "rules/protocol/dispatcher.h"
#include "rules/week/night_opening.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/rules/night/pulse_fixture.h"
#include "tests/support/game_timer.h"
#include <QTest>
#include "ports/records/mission.h"
#include "tests/ui/net/loopback_session.h"
#include "ui/net/tcp_session.h"

namespace kav::testing {
namespace {


class NightOverTcp : public PulseFixture {
protected:
    NightOverTcp()
    {
        session::SessionKey key{};
        key.fill(3);
        EXPECT_TRUE(hostSession.Create("ALPHA", key, "Alpha", "Host", 4));
        clientSession = std::make_unique<ui::TcpSession>(LoopbackPorts(hostSession.SearchPort()));
        clientSession->Join({QHostAddress::LocalHost, {"ALPHA", 0, 1, 4, hostSession.TcpPort()}}, key, "Bravo", "Player");
        EXPECT_TRUE(UntilEvents([&] { return clientSession->State() == ui::TcpSession::JoinState::Joined; }));
        client = std::make_unique<PeerComputer>("client", GameTypeCode::NetworkClient, *clientSession);

        g->GameType = GameTypeCode::NetworkHost;
        g->PlayerSide = SideCode::German;
        g->ComputerSide = ComputerSideCode::None;
        g->services.network = &counting;
        AddRaid(31, 2, 40, 20);
        AddRaid(32, 3, 41, 12);
        // The client holds the same campaign, as after the game transfer.
        static_cast<GameState&>(*client->g) = static_cast<const GameState&>(*g);
        client->g->GameType = GameTypeCode::NetworkClient;
        client->g->PlayerSide = SideCode::British;
        // Each side is told of the join; the notices are put aside.
        bool hostTold = false, clientTold = false;
        EXPECT_TRUE(UntilEvents([&] {
            while (hostSession.Receive()) hostTold = true;
            while (clientSession->Receive()) clientTold = true;
            return hostTold && clientTold;
        }));
        counting.sent = 0;
    }

    // The client carries out everything the host has sent, each message as the receive loop
    // would.
    void ClientTakesAll()
    {
        EXPECT_TRUE(UntilEvents([&] {
            Take();
            return taken == counting.sent;
        })) << taken << " of " << counting.sent;
    }
    void Take()
    {
        while (std::optional<PeerDelivery> m = clientSession->Receive()) {
            if (m->kind != kLiveMessage && m->kind != kRecordedMessage) continue;
            ++taken;
            const std::string refusal = Process_Net_Message(*client->g, m->text);
            EXPECT_EQ(refusal, "") << m->text;
        }
    }

    ui::TcpSession hostSession{LoopbackPorts()};
    CountingNetwork counting{hostSession};
    std::unique_ptr<ui::TcpSession> clientSession;
    std::unique_ptr<PeerComputer> client;
    int taken = 0;
};

TEST_F(NightOverTcp, TheClientFollowsTheWholeNightAndAnswersNothing)
{
    const int week = g->Week;
    OpenNight(*g);
    int ticks = 0;
    int flying = 0;
    while (g->GameTimerRuns && ticks < 8 * 100) {
        kav::testing::FireGameTimer(*g);
        ++ticks;
        ClientTakesAll();
        const Mission& raid = g->Missions[31];
        if (raid.Activity > ActivityCode::Ordered && raid.Activity < ActivityCode::Landed) {
            ++flying;
            EXPECT_NEAR(client->g->Missions[31].X, raid.X, 0.5f) << "tick " << ticks;
            EXPECT_NEAR(client->g->Missions[31].Y, raid.Y, 0.5f) << "tick " << ticks;
        }
        // Only its answers to the host's campaign digests.
        while (std::optional<PeerDelivery> answer = hostSession.Receive())
            ASSERT_EQ(answer->text.rfind("170\xA6", 0), 0u) << "the client answered at tick " << ticks << ": " << answer->text;
    }
    ClientTakesAll();
    EXPECT_GT(ticks, 8 * 5);
    EXPECT_GT(taken, ticks);
    EXPECT_GT(flying, 8 * 5);
    EXPECT_EQ(client->g->GamePhase, g->GamePhase);
    // The night's end reached the client: its week rolled over with the host's.
    EXPECT_EQ(client->g->Week, g->Week);
    EXPECT_EQ(client->g->Week, week + 1);
    EXPECT_TRUE(std::filesystem::exists(client->SavedGames() / "AutoSave1.btl"));
}

}  // namespace
}  // namespace kav::testing
