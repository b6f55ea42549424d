// The host and the join window of two games in one process over a real TCP session on
// 127.0.0.1: the search finds the host's session and picks it, the join lists both players on
// both sides within a second, the host's new campaign reaches the client, "Start Game" closes the
// client's join window and opens its scenario settings, and a quit on either side returns both
// games to the set-up. A session that no longer answers is not offered again, and the window
// manager's close of either window asks what the window's own close mark asks.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QWindow>

#include "ports/controls/session_windows_controls.h"
#include "ports/game.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/net/loopback_session.h"
#include "ui/net/frmKAVHost.h"
#include "ui/net/frmKAVJoin.h"
#include "ui/net/tcp_session.h"

namespace kav::testing {
namespace {

constexpr int kWaitMs = 3000;


session::SessionKey Key()
{
    session::SessionKey key{};
    key.fill(4);
    return key;
}

QStringList Items(QWidget* list)
{
    QStringList out;
    auto* l = qobject_cast<QListWidget*>(list);
    for (int i = 0; l != nullptr && i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

class SessionWindowsOverTcp : public ::testing::Test {
protected:
    SessionWindowsOverTcp()
    {
        hostGame.fakes.platform.computerName = "ALPHA";
        clientGame.fakes.platform.computerName = "BRAVO";
        OpenWindows();
    }

    void OpenWindows()
    {
        hostWindow = std::make_unique<ui::frmKAVHost>(*hostGame.g, hostSession, Key());
        hostWindow->show();
        hostWindow->StartSession();
        clientSession = std::make_unique<ui::TcpSession>(LoopbackPorts(hostSession.SearchPort()));
        clientGame.g->services.network = clientSession.get();
        joinWindow = std::make_unique<ui::frmKAVJoin>(*clientGame.g, *clientSession, Key());
        joinWindow->show();
    }

    // What the receive pump does: both games take what has arrived.
    void Pump()
    {
        QCoreApplication::processEvents();
        hostGame.ReceiveAll();
        clientGame.ReceiveAll();
    }
    bool Until(const std::function<bool()>& done, int ms = kWaitMs)
    {
        return UntilEvents([&] {
            Pump();
            return done();
        }, ms);
    }
    // After Connect: the host answers the first search request; the second goes out a second
    // later and the sessions are listed once its answers had their time (on the test's clock).
    void ListTheSessions()
    {
        ASSERT_TRUE(Until([&] { return !clientSession->FoundSessions().empty(); }));
        clock.Advance(ui::frmKAVJoin::kSecondRequestMs);
        clock.Advance(ui::frmKAVJoin::kAnswersMs);
        ASSERT_TRUE(Until([&] { return joinWindow->Control(frmKAVJoin::imgButton[2])->isEnabled(); }));
    }
    void JoinTheSession()
    {
        joinWindow->Connect();
        ListTheSessions();
        joinWindow->Join();
        ASSERT_TRUE(Until([&] { return clientSession->State() == ui::TcpSession::JoinState::Joined; }));
    }

    test::ManualClockInUse clock;  // the windows' and the session's one-off timers run on it
    ui::TcpSession hostSession{LoopbackPorts()};
    PeerComputer hostGame{"host", GameTypeCode::NetworkHost, hostSession};
    PeerComputer clientGame{"client", GameTypeCode::NetworkClient, hostSession};
    std::unique_ptr<ui::TcpSession> clientSession;
    std::unique_ptr<ui::frmKAVHost> hostWindow;
    std::unique_ptr<ui::frmKAVJoin> joinWindow;
};

// The core sets the windows' controls by name: every control of each catalogue is there.
TEST_F(SessionWindowsOverTcp, EachWindowHoldsEveryControlOfItsCatalogue)
{
    const std::pair<ui::CatalogueWindow*, Catalogue> windows[] = {{hostWindow.get(), frmKAVHost::AllControls()},
                                                                 {joinWindow.get(), frmKAVJoin::AllControls()}};
    for (const auto& [window, catalogue] : windows) {
        for (const CatalogueEntry& entry : catalogue.controls) {
            SCOPED_TRACE(std::string(catalogue.window) + "." + std::string(entry.name));
            if (entry.kind == ControlKind::Timer) {
                EXPECT_NE(window->Timer(entry.name), nullptr);
                continue;
            }
            for (int i = entry.IsArray() ? entry.first : kNoIndex; i <= (entry.IsArray() ? entry.last : kNoIndex); ++i)
                EXPECT_NE(window->Control(entry.name, i), nullptr) << i;
        }
    }
}

TEST_F(SessionWindowsOverTcp, TheSearchPicksTheHostsSessionAndTheJoinListsBothPlayersWithinASecond)
{
    ASSERT_TRUE(hostGame.g->InSession);
    EXPECT_FALSE(hostWindow->Control(frmKAVHost::imgButton[1])->isVisibleTo(hostWindow.get()));
    joinWindow->Connect();
    EXPECT_FALSE(joinWindow->Control(frmKAVJoin::imgButton[1])->isEnabled()) << "Connect is used once";
    ListTheSessions();
    EXPECT_EQ(Items(joinWindow->Control(frmKAVJoin::lstSessions)), QStringList{"ALPHA"});

    joinWindow->Join();
    const bool listed = Until([&] {
        hostWindow->TimerTick();
        joinWindow->TimerTick();
        return clientGame.g->InSession && Items(hostWindow->Control(frmKAVHost::lstPlayers)).size() == 2 &&
               Items(joinWindow->Control(frmKAVJoin::lstPlayers)).size() == 2;
    }, 1000);
    ASSERT_TRUE(listed);
    EXPECT_EQ(Items(hostWindow->Control(frmKAVHost::lstPlayers)), (QStringList{"ALPHA", "BRAVO"}));
    EXPECT_EQ(Items(joinWindow->Control(frmKAVJoin::lstPlayers)), (QStringList{"ALPHA", "BRAVO"}));
    EXPECT_EQ(qobject_cast<QLabel*>(joinWindow->Control(frmKAVJoin::Label8))->text(), "Waiting for host...");
    EXPECT_TRUE(hostWindow->ChatShown());
    EXPECT_TRUE(clientGame.g->InSession);
}

TEST_F(SessionWindowsOverTcp, ANewCampaignAndStartGameReachTheClient)
{
    JoinTheSession();
    ASSERT_TRUE(Until([&] { return hostGame.g->PlayerCount == 2; }));
    hostWindow->CampaignClick(1);
    EXPECT_TRUE(hostGame.fakes.dialogs.calls.Contains("ShowScenario"));
    ASSERT_TRUE(Until([&] { return !clientGame.g->peerStatusLines.empty() && clientGame.g->peerStatusLines.back() == "7\xA6"; }));

    hostWindow->StartGame();
    EXPECT_FALSE(hostWindow->isVisible());
    ASSERT_TRUE(Until([&] { return clientGame.fakes.dialogs.calls.Contains("CloseSessionWindows"); }));
    EXPECT_TRUE(clientGame.fakes.dialogs.calls.Contains("ShowScenarioWithoutWaiting"));
}

TEST_F(SessionWindowsOverTcp, AQuitOnEitherSideReturnsBothToTheSetUp)
{
    for (bool hostQuits : {true, false}) {
        SCOPED_TRACE(hostQuits ? "the host quits" : "the client quits");
        if (!hostQuits) OpenWindows();  // a new session for the second round
        JoinTheSession();
        for (PeerComputer* c : {&hostGame, &clientGame}) c->fakes.dialogs.calls.Clear();
        PeerComputer& quitter = hostQuits ? hostGame : clientGame;
        PeerComputer& other = hostQuits ? clientGame : hostGame;
        quitter.fakes.dialogs.answers = {"Yes"};
        if (hostQuits) hostWindow->CloseClicked();
        else joinWindow->CloseClicked();
        EXPECT_TRUE(quitter.fakes.dialogs.calls.Contains("ShowPlayerSide"));
        EXPECT_FALSE(quitter.g->InSession);
        ASSERT_TRUE(Until([&] { return other.fakes.dialogs.calls.Contains("ShowPlayerSide"); }));
        EXPECT_FALSE(other.g->InSession);
        EXPECT_TRUE(hostSession.PlayerNames().empty());
        // A quit through the game is no lost connection: no quit box on the other side.
        Pump();
        for (const AnswerBox& box : other.fakes.dialogs.answerBoxes) EXPECT_EQ(box.text.find("quit the game"), std::string::npos);
    }
}

// The host the join window had found leaves its session before the player's JOIN, and opens
// another where the client searches: the join fails, the session that no longer answers leaves
// the list, and the window lists what answers now and takes JOIN again, without being reopened.
TEST_F(SessionWindowsOverTcp, AJoinTheHostDidNotAnswerSearchesAgainAndJoinsWhatAnswersNow)
{
    joinWindow->Connect();
    ListTheSessions();
    ASSERT_EQ(Items(joinWindow->Control(frmKAVJoin::lstSessions)), QStringList{"ALPHA"});
    const quint16 searchPort = hostSession.SearchPort();
    hostSession.Leave();
    ui::TcpSession nextSession{LoopbackPorts(searchPort)};
    ASSERT_TRUE(nextSession.Create("CHARLIE", Key(), "CHARLIE", "Host", 4));
    hostGame.g->services.network = &nextSession;

    joinWindow->Join();
    ASSERT_TRUE(Until([&] { return !clientGame.fakes.dialogs.answerBoxes.empty(); }));
    EXPECT_EQ(clientGame.fakes.dialogs.answerBoxes.back().text, "The host did not answer or the connection was lost.");
    EXPECT_FALSE(Items(joinWindow->Control(frmKAVJoin::lstSessions)).contains("ALPHA"));
    ListTheSessions();
    EXPECT_EQ(Items(joinWindow->Control(frmKAVJoin::lstSessions)), QStringList{"CHARLIE"});
    joinWindow->Join();
    EXPECT_TRUE(Until([&] { return clientSession->State() == ui::TcpSession::JoinState::Joined; }));
}

// The window manager's close of the host or the join window (what its close on the desktop, or
// Alt+F4, sends the window) asks the question of the window's own close mark: "No" keeps the
// window and the session, "Yes" leaves the session for the set-up, as the close mark does.
TEST_F(SessionWindowsOverTcp, TheWindowManagersCloseAsksWhatTheCloseMarkAsks)
{
    for (bool host : {true, false}) {
        SCOPED_TRACE(host ? "the host window" : "the join window");
        if (!host) OpenWindows();  // a new session for the second round
        JoinTheSession();
        PeerComputer& game = host ? hostGame : clientGame;
        ui::CatalogueWindow* window = host ? static_cast<ui::CatalogueWindow*>(hostWindow.get()) : joinWindow.get();
        ASSERT_NE(window->windowHandle(), nullptr);
        ASSERT_TRUE(Until([&] { return game.g->InSession; }));
        for (const char* answer : {"No", "Yes"}) {
            SCOPED_TRACE(answer);
            game.fakes.dialogs.answerBoxes.clear();
            game.fakes.dialogs.calls.Clear();
            game.fakes.dialogs.answers = {answer};
            const bool closed = window->windowHandle()->close();
            ASSERT_FALSE(game.fakes.dialogs.answerBoxes.empty()) << "closed without the close mark's question";
            EXPECT_EQ(game.fakes.dialogs.answerBoxes[0].text, "Are you sure you want to quit the multiplayer session?");
            const bool quit = std::string(answer) == "Yes";
            EXPECT_EQ(closed, quit);
            EXPECT_EQ(window->isVisible(), !quit);
            EXPECT_EQ(game.g->InSession, !quit);
            EXPECT_EQ(game.fakes.dialogs.calls.Contains("ShowPlayerSide"), quit);
        }
        Pump();
    }
}

}  // namespace
}  // namespace kav::testing
