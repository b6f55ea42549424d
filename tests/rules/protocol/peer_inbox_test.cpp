// The inbox of what the peer sent, on its own: its limits, which the session's notices never
// meet, and what goes when the peer has gone.
#include "rules/protocol/peer_inbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/protocol/message_codec.h"

namespace kav {
namespace {

PeerDelivery FromPeer(const std::string& text) { return {2, kLiveMessage, "Player", text}; }

std::vector<std::string> TakeAll(PeerInbox& inbox)
{
    std::vector<std::string> taken;
    while (auto m = inbox.Take()) taken.push_back(m->sender == 0 ? "notice " + std::to_string(m->kind) : m->text);
    return taken;
}

TEST(PeerInbox, APeerIsHeldToTheLimitsAndTheSessionsNoticesAlwaysFit)
{
    PeerInbox inbox(InboxLimits{2, 1000});
    EXPECT_TRUE(inbox.Arrive(FromPeer("a")));
    EXPECT_TRUE(inbox.Arrive(FromPeer("b")));
    EXPECT_FALSE(inbox.Arrive(FromPeer("c")));
    EXPECT_TRUE(inbox.Arrive({0, kPlayerJoinedNotice, {}, {}}));
    EXPECT_EQ(inbox.Size(), 3u);
    EXPECT_EQ(TakeAll(inbox), (std::vector<std::string>{"a", "b", "notice 3"}));
    EXPECT_EQ(inbox.Bytes(), 0u);

    PeerInbox small(InboxLimits{100, 20});
    EXPECT_TRUE(small.Arrive(FromPeer("0123456789")));  // with the sender's name, 16 bytes
    EXPECT_FALSE(small.Arrive(FromPeer("x")));
}

TEST(PeerInbox, WhatAPeerThatLeftSentGoesSaveItsFirstFarewell)
{
    const std::string quit = NetMessage(Outgoing<MessageCode::PlayerQuit>()).Finish();
    PeerInbox inbox;
    inbox.Arrive(FromPeer("one"));
    inbox.Arrive(FromPeer(quit));
    inbox.Arrive(FromPeer(quit));
    inbox.Arrive(FromPeer("two"));
    inbox.PeerLeft(false);
    EXPECT_EQ(TakeAll(inbox), (std::vector<std::string>{quit, "notice 5"}));

    // A peer dropped for passing a limit keeps nothing, not even its farewell.
    inbox.Arrive(FromPeer(quit));
    inbox.DropPeer();
    const std::optional<PeerDelivery> notice = inbox.Take();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, kPlayerLeftNotice);
    EXPECT_TRUE(notice->connectionLost);
    EXPECT_TRUE(inbox.Empty());
}

}  // namespace
}  // namespace kav
