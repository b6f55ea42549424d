// The chat and status windows on the screen: their controls at their places, and the chat's
// rules driven through the real window's keys, clicks and timer.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "ports/controls/net_windows_controls.h"
#include "rules/net/chat.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/status_list.h"
#include "tests/ui/catalogue_lookup.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/net/frmKAVCommo.h"
#include "ui/net/frmKAVLobby.h"
#include "ui/net/net_windows.h"
#include "ui/platform.h"
#include "windows/display/window_state.h"

namespace kav::ui::testing {
namespace {

// Every control of a catalogue is a widget (or timer) of the window under its name and index.
void ExpectCatalogue(const QWidget& window, const Catalogue& catalogue)
{
    // Each control of the catalogue must be found as a child of the window; the streamed window,
    // name and index label any failed lookup.
    for (const CatalogueEntry& e : catalogue.controls) {
        // A plain entry is looked up once under kNoIndex; an array entry is looked up at every
        // index from first to last inclusive, so first 0 and last 3 make four lookups.
        for (int i = e.IsArray() ? e.first : kNoIndex; i <= (e.IsArray() ? e.last : kNoIndex); ++i)
            EXPECT_NE(kav::test::FindChildControl(window, ControlId{e.name, i}), nullptr)
                << catalogue.window << " " << e.name << "(" << i << ")";
    }
}

// Each test runs with the real boxes, as the network host, with the nick "Host" that the chat
// shows in its own echoed lines.
class NetWindowsTest : public DialogFixture {
protected:
    NetWindowsTest()
    {
        UseRealBoxes();
        g->GameType = GameTypeCode::NetworkHost;
        g->PlayerNick = "Host";
    }

    // Shows the chat and returns the window the dialogs' network windows now hold.
    frmKAVCommo& OpenChat()
    {
        dialogs.ShowChat(false);
        frmKAVCommo* chat = dialogs.Net().Chat();
        EXPECT_NE(chat, nullptr);
        return *chat;
    }

    // The texts the fake network recorded as live messages; their count tells how many chat lines
    // went out.
    std::vector<std::string> Sent() const { return fakes.network.Texts(kLiveMessage); }

    // The item texts in list order, so a whole list compares against one QStringList.
    static QStringList Rows(const QListWidget& list)
    {
        QStringList rows;
        for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
        return rows;
    }
};

TEST_F(NetWindowsTest, TheChatBarStandsAtTheBottomWithItsControlsAtTheirPlaces)
{
    frmKAVCommo& chat = OpenChat();
    EXPECT_TRUE(chat.isVisible());
    EXPECT_EQ(chat.geometry(), QRect(225, 693, 734, 72));
    EXPECT_TRUE(chat.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(chat.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(chat.Title()->geometry(), QRect(0, 0, 771, 15));
    EXPECT_EQ(chat.Title()->text(), "  Network Radio");
    EXPECT_EQ(chat.CloseButton()->geometry(), QRect(720, 2, 11, 11));
    EXPECT_EQ(chat.Input()->geometry(), QRect(2, 16, 729, 21));
    EXPECT_EQ(chat.Input()->text(), "Type Message Here, and then Press RETURN to Send");
    EXPECT_EQ(chat.Input()->palette().color(QPalette::Text), QColor(192, 0, 0));
    EXPECT_EQ(chat.Incoming()->geometry(), QRect(2, 40, 729, 30));
    EXPECT_EQ(Rows(*chat.Incoming()), QStringList{"Read Incoming Messages Here"});
    EXPECT_EQ(chat.Incoming()->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(chat.SendButton()->geometry(), QRect(744, 16, 60, 11)) << "beyond the right edge";
    // The blink timer stays stopped until a line is received.
    EXPECT_FALSE(TheManualClock()->Runs(chat.BlinkTimer()));
    EXPECT_EQ(chat.BlinkTimer()->interval(), 500);
    ExpectCatalogue(chat, kav::frmKAVCommo::AllControls());
}

TEST_F(NetWindowsTest, TypingClickingAndEnterFollowTheChatRules)
{
    frmKAVCommo& chat = OpenChat();
    // An arbitrary mode, so the test can see the click replace it with the typing mode and the
    // sent line put it back.
    Windows(*g).MapClickMode = 19;
    QTest::mouseClick(chat.Input(), Qt::LeftButton);
    EXPECT_EQ(chat.Input()->text(), "") << "the click empties the input";
    EXPECT_EQ(Windows(*g).MapClickMode, kChatTypingClickMode);

    QTest::keyClicks(chat.Input(), "Tally ho");
    QTest::keyClick(chat.Input(), Qt::Key_Return);
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(chat.Input()->text(), "");
    // The sent line is echoed into the incoming list under the sender's own nick.
    EXPECT_EQ(Rows(*chat.Incoming()), QStringList{" From Host: Tally ho"});
    EXPECT_EQ(Windows(*g).MapClickMode, 19);

    // A refused key clears the whole line, wherever it stands.
    for (const QString& refused : {QString("|"), QString(QChar(0xA6))}) {
        QTest::keyClicks(chat.Input(), "abc");
        QTest::keyClicks(chat.Input(), refused);
        EXPECT_EQ(chat.Input()->text(), "");
        QTest::keyClicks(chat.Input(), "de");
        EXPECT_EQ(chat.Input()->text(), "de");
        chat.Input()->clear();
    }
    // A refused key only clears the line; nothing was sent for it.
    EXPECT_EQ(Sent().size(), 1u);

    // Backspace deletes but does not lower the count: the automatic send comes on the 153rd key.
    g->ChatKeyCount = 0;
    QTest::keyClicks(chat.Input(), QString(100, 'a'));
    for (int i = 0; i < 50; ++i) QTest::keyClick(chat.Input(), Qt::Key_Backspace);
    QTest::keyClicks(chat.Input(), QString(52, 'c'));
    EXPECT_EQ(chat.Input()->text().size(), 102);
    EXPECT_EQ(Sent().size(), 1u);
    QTest::keyClicks(chat.Input(), "d");
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(chat.Input()->text(), "d") << "the key that sent starts the next line";
    // The second entry of the history holds the line sent automatically, without the 'd'.
    EXPECT_EQ(g->ChatHistory[1].Text, std::string(50, 'a') + std::string(52, 'c'));
}

TEST_F(NetWindowsTest, ALineReceivedWhileTheWindowIsClosedOpensItAtItsPlaceAndBlinks)
{
    frmKAVCommo& first = OpenChat();
    first.move(10, 10);
    QTest::mouseClick(first.CloseButton(), Qt::LeftButton);
    // The close uses deferred deletion, so pending events and then the posted deletions are run
    // before the chat is checked for absence.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(dialogs.Net().Chat(), nullptr) << "the close button unloads it";

    // The line reopens the chat at its standard place, not where the closed one was moved to.
    Chat_Received(*g, "Player", "Bombers over the coast");
    frmKAVCommo* chat = dialogs.Net().Chat();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->pos(), QPoint(225, 693));
    EXPECT_EQ(Rows(*chat->Incoming()), QStringList{" From Player: Bombers over the coast"});
    ManualClock& clock = *TheManualClock();
    ASSERT_TRUE(clock.Runs(chat->BlinkTimer()));

    // The blink's timer changes the colour every half second until it stops itself.
    std::vector<QColor> backgrounds;
    // The cap of ten toggles ends the loop should the timer never stop itself.
    while (clock.Runs(chat->BlinkTimer()) && backgrounds.size() < 10) {
        const QColor before = chat->Incoming()->palette().color(QPalette::Base);
        // Stepping to 499 ms and then 1 ms more shows the colour changes exactly at the 500 ms
        // interval.
        clock.Advance(499);
        EXPECT_EQ(chat->Incoming()->palette().color(QPalette::Base), before) << "before the half second";
        clock.Advance(1);
        backgrounds.push_back(chat->Incoming()->palette().color(QPalette::Base));
    }
    const QColor window(frmKAVCommo::kWindowColour), menu(frmKAVCommo::kMenuColour);
    // Six changes, starting with the window colour and alternating with the menu colour, then the
    // timer stops.
    EXPECT_EQ(backgrounds, (std::vector<QColor>{window, menu, window, menu, window, menu}));
}

TEST_F(NetWindowsTest, DraggingTheTitleMovesTheWindow)
{
    frmKAVCommo& chat = OpenChat();
    const QPoint start = chat.pos();
    // The press at (50, 7) and the move to (90, 2) inside the title make a drag of (40, -5).
    QTest::mousePress(chat.Title(), Qt::LeftButton, {}, QPoint(50, 7));
    // The move is built by hand so that it carries the left button as held, as a drag does.
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 2), chat.Title()->mapToGlobal(QPointF(90, 2)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(chat.Title(), &move);
    EXPECT_EQ(chat.pos(), start + QPoint(40, -5));
}

TEST_F(NetWindowsTest, TheStatusWindowLoadsHiddenAndTheDeveloperKeyShowsIt)
{
    // The line and the players are set before the status window is shown; it already exists,
    // hidden.
    AddStatusLine(*g, "Host>joined");
    SetStatusPlayers(*g, {"Host", "Player"});
    frmKAVLobby* status = dialogs.Net().Status();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->isVisible());
    ExpectCatalogue(*status, kav::frmKAVLobby::AllControls());

    dialogs.ShowStatus();
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->windowTitle(), "Multi-player Status");
    EXPECT_EQ(status->geometry(), QRect(333, 533, 572, 55));
    EXPECT_EQ(status->Players()->geometry(), QRect(0, 0, 193, 54));
    EXPECT_EQ(status->StatusLines()->geometry(), QRect(192, 0, 377, 56));
    EXPECT_EQ(kav::test::FindChildControl<QPlainTextEdit>(*status, kav::frmKAVLobby::txtMsg)->geometry(),
              QRect(200, 24, 369, 57));
    EXPECT_EQ(Rows(*status->Players()), (QStringList{"Host", "Player"}));
    EXPECT_EQ(Rows(*status->StatusLines()), QStringList{"Host>joined"});

    // Another line is appended, so the list holds two.
    AddStatusLine(*g, "6");
    EXPECT_EQ(status->StatusLines()->count(), 2);

    // Unloading the network windows releases the status window as well.
    dialogs.UnloadNetWindows();
    EXPECT_EQ(dialogs.Net().Status(), nullptr);
}

}  // namespace
}  // namespace kav::ui::testing
