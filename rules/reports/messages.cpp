// The night's message list and the war-diary lines.
#include "rules/reports/messages.h"

#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/tick_lengths.h"
#include "ports/records/war_diary_file.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"

namespace kav {

namespace {

// Line 50 only receives the newest message for the moment before the list moves up.
constexpr int kOverflowLine = MessageLineList::High;

// The first free line of 1..49, or 50 when those are all taken.
int NextFreeLine(const MessageLineList& lines)
{
    for (int i = 1; i < kOverflowLine; ++i) {
        if (lines[i].InUse == 0) return i;
    }
    return kOverflowLine;
}

// The oldest line is dropped: every line moves up one place and line 50 is emptied.
void MoveListUp(MessageLineList& lines)
{
    for (int i = 2; i <= kOverflowLine; ++i) lines[i - 1] = lines[i];
    lines[kOverflowLine] = MessageLine{};
}

}  // namespace

void ClearMessageLines(Game& g)
{
    g.MessageLines.Fill(MessageLine{});
}

void Reset_Messages_And_Speed(Game& g)
{
    Reset_Message_Lines_And_Speed(g);
    Show_Messages_And_Speed_Reset(g);
}

void Reset_Message_Lines_And_Speed(Game& g)
{
    ClearMessageLines(g);
    g.TickInterval = kNormalTickMs;
}

void Show_Messages_And_Speed_Reset(Game& g)
{
    g.services.notifications->MessagesAndSpeedReset(g);
}

void Post_Message(Game& g, const std::string& text)
{
    // A client hears the night from the host, the setup's quit choice has no peer, and a replay
    // already carries its messages: none of them passes the message on.
    if (g.GameType != GameTypeCode::NetworkClient && g.GameType != GameTypeCode::SetupQuit && g.ReplayActive == 0) {
        SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::NightMessage>().Line(text));
    }
    g.warDiary->WriteLine(text);

    int line = NextFreeLine(g.MessageLines);
    g.LastMessageLine = static_cast<int16_t>(line);
    g.MessageLines[line] = MessageLine{1, Trim(g.ClockText) + ":  " + text};
    if (g.LastMessageLine == kOverflowLine) MoveListUp(g.MessageLines);
    g.services.notifications->MessagePosted(g);

    // The rhythm of the night's commentary at normal and accelerated speed; a replay's run-up
    // (any other interval) must not be slowed.
    if (g.TickInterval == kFastTickMs || g.TickInterval == kNormalTickMs) Wait_Ms(g, 300);
}

void War_Diary_Line(Game& g, const std::string& text)
{
    if (g.ReplayActive != 0) return;
    g.warDiary->WriteLine(text);
    // Unlike the message list, a client sends its diary lines too; the host refuses them (only
    // the computer that resolves the night sends diary lines), so a client's lines stay in its
    // own diary.
    SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::DiaryLine>().Side(Bare(SideCode::Both)).Line(text));
}

}  // namespace kav
