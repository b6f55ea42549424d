// Every change the two computers mirror has one path: the computer that makes it runs the steps
// of its message code (Carry_Local_Change), the peer runs the same steps on the message. For every
// code of the planning, the night and the week, from the same campaign on both computers, both
// ways must carry it out alike (or refuse it alike) and leave the same campaign.
#include <gtest/gtest.h>


#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_handlers.h"
#include "rules/protocol/message_phases.h"
#include "rules/savegame/campaign_digest.h"
#include "tests/rules/net/hostile_rows.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"

namespace kav::testing {
namespace {

bool IsMirroredChange(const MessageLayout& layout)
{
    switch (layout.code) {
    // The client's own roll-over and the digest exchange are no change of one computer's; the
    // host's clock runs by its own timer, the clock messages move the client's.
    case MessageCode::EndOfNight:
    case MessageCode::CampaignDigest:
    case MessageCode::ClockTick:
    case MessageCode::ClockAdvance: return false;
    default: break;
    }
    const int code = static_cast<int>(layout.code);
    for (auto handlers : {PlanningHandlers(), NightHandlers(), WeekHandlers()})
        for (const MessageHandler& h : handlers)
            if (h.code == code) return true;
    return false;
}

// The message with every field at a value its range holds, texts "x".
NetMessage ValidMessage(const MessageLayout& layout)
{
    NetMessage m(layout.code);
    for (int field = 1; field <= layout.fields; ++field) {
        if ((layout.textFields & TextField(field)) != 0) m.Text("x");
        else m.Number(ValidValue(layout.ranges[static_cast<std::size_t>(field)]));
    }
    return m;
}

TEST(OnePath, EveryMirroredCodeLeavesTheSameCampaignOnBothComputers)
{
    int codes = 0;
    for (const MessageLayout& layout : kMessageTable) {
        if (!IsMirroredChange(layout)) continue;
        // From the side that sends it; a code either side sends is tried from both.
        for (const bool fromHost : {true, false}) {
            const uint8_t side = fromHost ? Sender::Host : Sender::Client;
            if ((layout.senders & side) == 0) continue;
            SCOPED_TRACE(std::string(layout.name) + (fromHost ? " from the host" : " from the client"));
            InMemoryNetworkPair pair;
            PeerComputer host{"host", GameTypeCode::NetworkHost, pair.host};
            PeerComputer client{"client", GameTypeCode::NetworkClient, pair.client};
            sample::FillCampaign(*host.g, 12, 3, 0);
            WholeLosses(*host.g);
            ShareHostsCampaign(host, client, SideCode::German);
            while (pair.client.Receive() || pair.host.Receive()) {
            }
            // Both computers in a phase in which the receiver takes the code: the night for the
            // codes of the night.
            const MessagePhases* phases = FindMessagePhases(static_cast<int>(layout.code), 0);
            ASSERT_NE(phases, nullptr);
            if (((fromHost ? phases->atClient : phases->atHost) & NetPhase::Planning) == 0)
                for (PeerComputer* c : {&host, &client}) c->g->GamePhase = GamePhaseCode::BetweenPulses;
            PeerComputer& sender = fromHost ? host : client;
            PeerComputer& receiver = fromHost ? client : host;
            InMemoryNetwork& inbox = fromHost ? pair.client : pair.host;

            const std::string local = Carry_Local_Change(*sender.g, ValidMessage(layout), kLiveMessage);
            std::string remote = "(nothing sent)";
            while (std::optional<PeerDelivery> m = inbox.Receive()) remote = receiver.Receive(m->text);
            if (local.empty()) {
                EXPECT_EQ(remote, "");
            } else {
                EXPECT_EQ(remote, "(nothing sent)") << "refused here: " << local;
            }
            EXPECT_EQ(Campaign_Digest(*sender.g), Campaign_Digest(*receiver.g));
            ++codes;
        }
    }
    EXPECT_GT(codes, 40);
}

}  // namespace
}  // namespace kav::testing
