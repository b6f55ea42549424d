// The night's message list and the war-diary lines.
#include "engine/night/messages.h"

#include "engine/core/fixed_text.h"
#include "engine/game.h"
#include "engine/net/send.h"
#include "engine/night/clock.h"
#include "engine/services/main_window_service.h"

namespace kav {

namespace {

// Line 50 only receives the newest message for the moment before the list moves up.
constexpr int kOverflowLine = 50;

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

void ShowMessageList(Game& g)
{
    auto* window = g.services.mainWindow;
    window->ListClear("lstMessages", kNoIndex);
    int shown = 0;
    for (int i = 1; i <= kOverflowLine; ++i) {
        if (g.MessageLines[i].InUse == 0) continue;
        window->ListAddItem("lstMessages", kNoIndex, Trim(g.MessageLines[i].Text));
        ++shown;
    }
    if (shown > 0) window->ListSelect("lstMessages", kNoIndex, shown - 1);
}

}  // namespace

void ClearMessageLines(Game& g)
{
    g.MessageLines.Fill(MessageLine{});
}

void Reset_Messages_And_Speed(Game& g)
{
    ClearMessageLines(g);
    g.services.mainWindow->ListClear("lstMessages", kNoIndex);
    g.TickInterval = 1000;
    g.services.mainWindow->SetTimerInterval("tmrGame", g.TickInterval);
}

void Post_Message(Game& g)
{
    // A client hears the night from the host, the setup's quit choice has no peer, and a replay
    // already carries its messages: none of them passes the message on.
    if (g.GameType != 3 && g.GameType != 6 && g.ReplayActive == 0) {
        g.NetOutText = "250\xA6" "0\xA6" + g.MessageText + "\xA6";
        Send_Net_Message(g, 6, g.NetOutText);
    }
    g.warDiary.WriteLine(g.MessageText);

    g.MessageText = Trim(g.ClockText) + ":  " + g.MessageText;
    int line = NextFreeLine(g.MessageLines);
    g.LastMessageLine = static_cast<int16_t>(line);
    g.MessageLines[line] = MessageLine{1, g.MessageText};
    if (g.LastMessageLine == kOverflowLine) MoveListUp(g.MessageLines);
    ShowMessageList(g);

    // The rhythm of the night's commentary at normal and accelerated speed; a replay's run-up
    // (any other interval) must not be slowed.
    if (g.TickInterval == 200 || g.TickInterval == 1000) Wait_Ms(g, 300);
}

void Post_Message(Game& g, const std::string& text)
{
    g.MessageText = text;
    Post_Message(g);
}

void War_Diary_Line(Game& g, const std::string& text)
{
    if (g.ReplayActive != 0) return;
    g.warDiary.WriteLine(text);
    // Unlike the message list, a client sends its diary lines too.
    g.NetOutText = "260\xA6" "0\xA6" + text + "\xA6";
    Send_Net_Message(g, 6, g.NetOutText);
}

}  // namespace kav
