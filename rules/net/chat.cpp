// The chat rules (see chat.h).
#include "rules/net/chat.h"

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {
namespace {

// The oldest kept line is never listed.
constexpr int kListedLines = kChatHistorySize - 1;

}  // namespace

void ChatPush(Game& g, const std::string& sender, const std::string& text)
{
    for (int k = kChatHistorySize; k >= 2; --k) g.ChatHistory[k] = g.ChatHistory[k - 1];
    g.ChatHistory[1] = ChatLine{1, sender, text};
}

std::vector<std::string> ChatRows(const Game& g)
{
    std::vector<std::string> rows;
    for (int k = 1; k <= kListedLines; ++k) {
        const ChatLine& line = g.ChatHistory[k];
        if (line.InUse > 0) rows.push_back(" From " + Trim(line.Sender) + ": " + Trim(line.Text));
    }
    return rows;
}

void SendChatLine(Game& g, const std::string& text)
{
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::ChatMessage>().Kind(Bare(1)).Line(text).Nick(Trim(g.PlayerNick)));
}

void Chat_Send(Game& g, std::string& input)
{
    g.services.notifications->ChatTypingEnded(g);
    g.ChatKeyCount = 0;
    if (g.IsNetworkGame()) SendChatLine(g, Trim(input));
    ChatPush(g, g.PlayerNick, input);
    g.services.notifications->ChatLinesChanged(g);
    input.clear();
}

void Chat_InputClicked(Game& g, std::string& input)
{
    g.services.notifications->ChatTypingBegan(g);
    g.ChatKeyCount = 0;
    input.clear();
}

bool Chat_KeyPress(Game& g, int key, std::string& input)
{
    if (key == ChatKey::Enter) Chat_Send(g, input);
    // "|" is refused, and so is the separator, which would end the line's field on the other
    // computer and push the rest of it into the sender's nick.
    if (key == ChatKey::Bar || key == ChatKey::BrokenBar) {
        g.ChatKeyCount = 0;
        input.clear();
        Play_Sound(g, Sound::Buzzer);
        return false;
    }
    // A backspace leaves the count as it was; every other key, Enter too, raises it by one.
    if (key == ChatKey::Backspace) --g.ChatKeyCount;
    ++g.ChatKeyCount;
    if (g.ChatKeyCount > kChatAutoSendKeys) Chat_Send(g, input);
    return key != ChatKey::Enter;
}

ChatBlink Chat_BlinkTick(Game& g)
{
    --g.ChatBlinkCount;
    switch (g.ChatBlinkCount) {
    case 5:
    case 3:
    case 1: return ChatBlink::WindowColour;
    case 4:
    case 2: return ChatBlink::MenuColour;
    case 0: return ChatBlink::MenuColourAndStop;
    default: return ChatBlink::Unchanged;
    }
}

void Chat_Received(Game& g, const std::string& sender, const std::string& text)
{
    ChatPush(g, sender, text);
    g.ChatBlinkCount = kChatBlinkTicks;
    g.services.notifications->ChatReceived(g);
    Play_Sound(g, Sound::Bell);
}

}  // namespace kav
