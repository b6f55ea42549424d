// The chat between the two computers: the history, the input's keys, the send, the receipt and
// the blink, driven as the chat window drives them.
#include "rules/net/chat.h"

#include "ports/game.h"
#include "rules/protocol/message_codec.h"
#include "tests/rules/net/network_pair_fixture.h"

namespace kav::testing {
namespace {

// The call the fakes record when a key is refused.
constexpr const char* kRefusedKeySound = "Play_SoundBuffer 33 restart once";  // sound 101

// Expected wire text of a chat line: code 6, twelve number fields starting with 1, then the text
// and the sender's nick. Each field is ended by \xA6.
std::string ChatText(const std::string& text, const std::string& nick)
{
    return "6\xA6" "1\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" +
           text + "\xA6" + nick + "\xA6";
}

class Chatting : public NetworkPairFixture {
protected:
    Chatting()
    {
        host.g->PlayerNick = "Host";
        client.g->PlayerNick = "Player";
        // The chat's rules are checked by the game's history and what the windows are told; the
        // chat window's own test shows how the window lists and blinks.
        host.fakes.notifications.showOnWindows = false;
        client.fakes.notifications.showOnWindows = false;
    }

    // The lines a computer's chat window lists, after it was told that they changed.
    static std::vector<std::string> Listed(const PeerComputer& peer, const char* told = "ChatLinesChanged")
    {
        // The rows are read only after the window was told, since ChatRows builds them from the
        // game's history.
        EXPECT_TRUE(peer.fakes.notifications.calls.Contains(told));
        return ChatRows(*peer.g);
    }

    // Types `keys` into the host's input one at a time, as the window hands them on: a key that
    // goes in is added (a backspace deletes the last character).
    void Type(const std::string& keys)
    {
        // The key is widened through unsigned char so that \xA6 arrives as 166, not as a negative
        // number. Chat_KeyPress also gets the input and may empty it, as Enter and a refused bar
        // do. A key it refuses is not added here.
        for (char c : keys) {
            const int key = static_cast<unsigned char>(c);
            if (!Chat_KeyPress(*host.g, key, input)) continue;
            if (key == ChatKey::Backspace) {
                if (!input.empty()) input.pop_back();
            } else {
                input += c;
            }
        }
    }

    // Holds anything only when the host's network service is the fake, as set at 357.
    std::vector<std::string> HostSent() const
    {
        std::vector<std::string> texts;
        for (const fakes::SentMessage& m : host.fakes.network.sent) texts.push_back(m.text);
        return texts;
    }

    std::string input;
};

TEST_F(Chatting, EnterOnAnEmptyInputSendsAnEmptyLineAndListsIt)
{
    // Sends are recorded by the fake network and do not reach the client.
    host.g->services.network = &host.fakes.network;  // see what is sent
    Type("\r");
    EXPECT_EQ(HostSent(), std::vector<std::string>{ChatText("", "Host")});
    EXPECT_EQ(host.fakes.network.sent.front().kind, kLiveMessage);
    EXPECT_EQ(Listed(host), std::vector<std::string>{" From Host: "});
    // After the send the count holds one key, the Enter itself.
    EXPECT_EQ(host.g->ChatKeyCount, 1) << "Enter counts as a key after its send";
    EXPECT_EQ(input, "");
}

TEST_F(Chatting, ALineTravelsTrimmedAndIsListedOnBothComputers)
{
    Type("  over the Ruhr  \r");
    ASSERT_EQ(client.ReceiveAll(), 1);
    EXPECT_EQ(client.g->peerStatusLines.back(), ChatText("over the Ruhr", "Host"));
    // The history keeps the line untrimmed; only the sent text and the listed row are trimmed.
    EXPECT_EQ(host.g->ChatHistory[1].Text, "  over the Ruhr  ") << "kept as typed";
    EXPECT_EQ(Listed(client, "ChatReceived"), std::vector<std::string>{" From Host: over the Ruhr"});
    EXPECT_EQ(Listed(host), Listed(client, "ChatReceived"));
}

TEST_F(Chatting, TheBarAndTheSeparatorClearTheWholeLineWithASound)
{
    for (const std::string bad : {"|", "\xA6"}) {
        for (const std::string& typed : {bad + "abc", "ab" + bad + "c", "abc" + bad}) {
            input.clear();
            host.fakes.calls.Clear();
            Type(typed);
            // What remains is the part after the refused key; for "ab|c" that is "c". The key
            // count equals its length, so the refused key also reset the count.
            const std::string after = typed.substr(typed.find(bad) + bad.size());
            EXPECT_EQ(input, after) << "only what follows the refused key is left";
            EXPECT_TRUE(host.fakes.calls.Contains(kRefusedKeySound));
            EXPECT_EQ(host.g->ChatKeyCount, static_cast<int16_t>(after.size()));
        }
    }
    EXPECT_EQ(client.ReceiveAll(), 0) << "nothing is sent";
}

TEST_F(Chatting, TheKeyPastTheCountSendsTheLineAndStartsTheNext)
{
    // 152 keys fill the count without a send. The 153rd key sends those 152, and its own character
    // starts the new input with the count at 0.
    Type(std::string(152, 'a'));
    EXPECT_EQ(client.ReceiveAll(), 0);
    Type("b");
    ASSERT_EQ(client.ReceiveAll(), 1);
    EXPECT_EQ(client.g->ChatHistory[1].Text, std::string(152, 'a'));
    EXPECT_EQ(input, "b");
    EXPECT_EQ(host.g->ChatKeyCount, 0);
}

TEST_F(Chatting, BackspaceDoesNotLowerTheCount)
{
    // 100 keys count 100. The 50 backspaces neither lower nor raise the count, so 52 more keys
    // reach 152 while the input holds 50 a's.
    Type(std::string(100, 'a'));
    Type(std::string(50, '\b'));
    Type(std::string(52, 'c'));
    EXPECT_EQ(client.ReceiveAll(), 0);
    Type("c");
    ASSERT_EQ(client.ReceiveAll(), 1) << "the 53rd key after the backspaces sends";
    EXPECT_EQ(client.g->ChatHistory[1].Text, std::string(50, 'a') + std::string(52, 'c'));
}

TEST_F(Chatting, TheWindowsAreToldWhereTypingBeginsAndEnds)
{
    // Collects and clears the ChatTyping notifications, so each check sees only those since the
    // last one.
    const auto typing = [this] {
        std::vector<std::string> told;
        for (const std::string& e : host.fakes.notifications.calls.Entries())
            if (e.starts_with("ChatTyping")) told.push_back(e);
        host.fakes.notifications.calls.Clear();
        return told;
    };
    Type("\r");
    EXPECT_EQ(typing(), std::vector<std::string>{"ChatTypingEnded"}) << "a line sent without a click into the input";

    // A click into the input empties any prompt text standing in it.
    input = "Type Message Here, and then Press RETURN to Send";
    Chat_InputClicked(*host.g, input);
    EXPECT_EQ(input, "");
    EXPECT_EQ(typing(), std::vector<std::string>{"ChatTypingBegan"});
    Type("x\r");
    EXPECT_EQ(typing(), std::vector<std::string>{"ChatTypingEnded"});
}

TEST_F(Chatting, OutsideANetworkGameTheLineIsListedButNotSent)
{
    // In a single-player game the line is listed on the host, and nothing reaches the client.
    host.g->GameType = GameTypeCode::SinglePlayer;
    Type("alone\r");
    EXPECT_EQ(client.ReceiveAll(), 0);
    EXPECT_EQ(Listed(host), std::vector<std::string>{" From Host: alone"});
}

TEST_F(Chatting, AReceivedLineOpensTheWindowAtItsPlaceAndBlinksThreeTimes)
{
    Type("hello\r");
    client.fakes.notifications.calls.Clear();
    ASSERT_EQ(client.ReceiveAll(), 1);
    EXPECT_EQ(client.fakes.notifications.calls.Entries(), (std::vector<std::string>{"StatusListsChanged", "ChatReceived"}));
    EXPECT_EQ(client.g->ChatHistory[1].Sender, "Host");
    EXPECT_EQ(client.g->ChatHistory[1].Text, "hello");
    // The blink counter starts at kChatBlinkTicks. The six expected ticks alternate window and
    // menu colours, and the last one also stops the blink.
    EXPECT_EQ(client.g->ChatBlinkCount, kChatBlinkTicks);

    std::vector<ChatBlink> ticks;
    for (int i = 0; i < kChatBlinkTicks; ++i) ticks.push_back(Chat_BlinkTick(*client.g));
    EXPECT_EQ(ticks, (std::vector<ChatBlink>{ChatBlink::WindowColour, ChatBlink::MenuColour, ChatBlink::WindowColour,
                                             ChatBlink::MenuColour, ChatBlink::WindowColour,
                                             ChatBlink::MenuColourAndStop}));
}

TEST_F(Chatting, TheHistoryKeepsThirtyLinesAndListsTheNewestTwentyNine)
{
    for (int n = 1; n <= 31; ++n) ChatPush(*host.g, "Host", "line " + std::to_string(n));
    EXPECT_EQ(host.g->ChatHistory[1].Text, "line 31");
    EXPECT_EQ(host.g->ChatHistory[30].Text, "line 2");
    const std::vector<std::string> rows = ChatRows(*host.g);
    ASSERT_EQ(rows.size(), 29u);
    EXPECT_EQ(rows.front(), " From Host: line 31");
    EXPECT_EQ(rows.back(), " From Host: line 3");
}

TEST_F(Chatting, TheHistoryOutlivesALoadedCampaign)
{
    Type("kept\r");
    // Only the GameState part of the Game is replaced, and the history survives the replacement.
    static_cast<GameState&>(*host.g) = GameState{};
    EXPECT_EQ(host.g->ChatHistory[1].Text, "kept");
}

}  // namespace
}  // namespace kav::testing
