// A whole night resolved on the host and followed on the client over the in-memory session:
// every message the host sends is one the client takes, and the client answers nothing.
#include <gtest/gtest.h>

#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/loss_assessment.h"
#include "rules/night/raid_selection.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/in_memory_network.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/week/night_opening.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/rules/night/pulse_fixture.h"
#include "tests/support/campaign_difference.h"
#include "tests/support/game_timer.h"

namespace kav::testing {
namespace {

class NightOverThePair : public PulseFixture {
protected:
    NightOverThePair()
    {
        g->GameType = GameTypeCode::NetworkHost;
        g->PlayerSide = SideCode::German;
        g->ComputerSide = ComputerSideCode::None;
        g->services.network = &pair.host;
        AddRaid(31, 2, 40, 20);
        // The second raid to the same target flies a longer way out: each raid's plan leaves its
        // own flight time on the target, and the later plan's stands.
        AddRaid(32, 3, 41, 12).Waypoints[2] = Waypoint{300, 120};
        Calculate_Raid_Times(*g, 31);
        Calculate_Raid_Times(*g, 32);
        // The client holds the same campaign, as after the game transfer.
        static_cast<GameState&>(*client.g) = static_cast<const GameState&>(*g);
        client.g->GameType = GameTypeCode::NetworkClient;
        client.g->PlayerSide = SideCode::British;
        while (pair.client.Receive() || pair.host.Receive()) {
        }
    }

    // The client carries out what has arrived, each message as the receive loop would.
    void ClientTakesAll()
    {
        while (std::optional<PeerDelivery> m = pair.client.Receive()) {
            if (m->kind != kLiveMessage && m->kind != kRecordedMessage) continue;
            ++taken;
            const std::string refusal = Process_Net_Message(*client.g, m->text);
            EXPECT_EQ(refusal, "") << m->text;
        }
    }

    // The numbers of a message text, the code first.
    static std::vector<int64_t> Fields(const std::string& text)
    {
        std::vector<int64_t> numbers;
        std::size_t from = 0;
        for (std::size_t bar; (bar = text.find('\xA6', from)) != std::string::npos; from = bar + 1)
            numbers.push_back(std::stoll(text.substr(from, bar - from)));
        return numbers;
    }

    InMemoryNetworkPair pair;
    PeerComputer client{"client", GameTypeCode::NetworkClient, pair.client};
    int taken = 0;
    int answers = 0;
};

TEST_F(NightOverThePair, TheClientFollowsTheWholeNightAndAnswersNothing)
{
    OpenNight(*g);
    ClientTakesAll();
    int ticks = 0;
    int flying = 0;
    const int16_t week = client.g->Week;
    while (g->GameTimerRuns && ticks < 8 * 100) {
        kav::testing::FireGameTimer(*g);
        ++ticks;
        ClientTakesAll();
        // The client sees the raid fly where the host flies it, in whole map pixels.
        const Mission& raid = g->Missions[31];
        if (raid.Activity > ActivityCode::Ordered && raid.Activity < ActivityCode::Landed) {
            ++flying;
            EXPECT_NEAR(client.g->Missions[31].X, raid.X, 0.5f) << "tick " << ticks;
            EXPECT_NEAR(client.g->Missions[31].Y, raid.Y, 0.5f) << "tick " << ticks;
        }
        // The British player looks at each raid in turn as it flies.
        if (ticks % 3 == 0 && client.g->Week == week) Next_Raid(*client.g);
        // Only its answers to the host's campaign digests, each the digest the host sent; what
        // the client's own roll-over after the night's end sends is the roll-over's.
        while (!pair.host.Inbox().Empty()) {
            const std::string text = pair.host.Inbox().Take()->text;
            if (text.rfind("170\xA6", 0) != 0) {
                EXPECT_NE(client.g->Week, week) << "the client answered at tick " << ticks << ": " << text;
                continue;
            }
            const std::vector<int64_t> f = Fields(text);
            ASSERT_EQ(f.size(), 5u) << text;
            const SentDigest& sent = g->sentDigests[static_cast<std::size_t>(f[1] - 1)];
            EXPECT_EQ(f[2], sent.week) << text;
            EXPECT_EQ((static_cast<uint64_t>(f[3]) << 30) | static_cast<uint64_t>(f[4]), sent.digest)
                << "point " << f[1] << " of week " << f[2] << " differs";
            ++answers;
        }
    }
    // The end of planning, of the night and the roll-over.
    EXPECT_EQ(answers, 3);
    EXPECT_GT(ticks, 8 * 5);
    EXPECT_GT(taken, ticks);
    EXPECT_GT(flying, 8 * 5);
    EXPECT_EQ(client.g->GamePhase, g->GamePhase);
    EXPECT_TRUE(std::filesystem::exists(client.SavedGames() / "AutoSave1.btl"));
    // The night and the roll-over leave the same campaign on both.
    EXPECT_EQ(client.g->Week, g->Week);
    EXPECT_EQ(Campaign_Digest(*g), Campaign_Digest(*client.g)) << CampaignDifference(*g, *client.g);
}

// A raid that loses its last aircraft: the client must hear that it has none, whether the raid
// is wound up (its squadron has nothing left) or flies on empty (its squadron still has an
// aircraft in repair and a damaged one). It once kept the last one, and the two campaigns
// differed from that night on.
TEST_F(NightOverThePair, TheClientHearsARaidLoseItsLastAircraft)
{
    struct Case {
        const char* what;
        int16_t repair;
        int16_t damaged;
        int16_t activityAfter;
    };
    const Case cases[] = {
        {"wound up", 0, 0, ActivityCode::Landed},
        {"flying on empty", 1, 1, ActivityCode::Flying},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Game* game : {g.get(), client.g.get()}) {
            game->Missions[31].Activity = ActivityCode::Flying;
            game->Missions[31].Aircraft = 1;
            Unit& squadron = game->Units[40];
            squadron.Mission = 31;
            squadron.Ready1 = 1;
            squadron.Repair1 = c.repair;
            squadron.Damaged1 = c.damaged;
            squadron.TotalAircraft = static_cast<int16_t>(1 + c.repair + c.damaged);
            game->GamePhase = GamePhaseCode::PulseResolving;
        }
        Assess_Loss(*g, 31, 40, 1, kCauseFlak, kPoolReadyDestroyed, 0, 0, 0, 0, 0, false);
        ClientTakesAll();
        ASSERT_EQ(g->Missions[31].Aircraft, 0);
        EXPECT_EQ(g->Missions[31].Activity, c.activityAfter);
        EXPECT_EQ(client.g->Missions[31].Aircraft, 0);
    }
}

// An airfield's damage message holds no size: the client keeps the airfield's size and takes its
// condition (it once took the bare 0 for the size).
TEST_F(NightOverThePair, AnAirfieldsDamageLeavesItsSize)
{
    Target& airfield = client.g->Targets[60];
    airfield.Kind = KindCode::Airfield;
    airfield.CurrentSize = 100;
    airfield.Condition = 50;
    client.g->GamePhase = GamePhaseCode::PulseResolving;
    EXPECT_EQ(client.Receive("130\xA6 60\xA6" "0\xA6 10\xA6 31\xA6 40\xA6"), "");
    EXPECT_EQ(airfield.CurrentSize, 100);
    EXPECT_EQ(airfield.Condition, 10);
}

}  // namespace
}  // namespace kav::testing
