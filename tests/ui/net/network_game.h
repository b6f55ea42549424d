// The two computers of one network game over a real session on 127.0.0.1: the client is the
// real main window with the game's own boxes and windows, joined through its join window and
// taking the host's messages through its receive pump as the program does; the host is the
// game's core on recording windows. The sockets bring the messages as events, so a test that
// uses it waits for them (CTest label realtime).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/session_windows_controls.h"
#include "ports/controls/setup_windows_controls.h"
#include "ports/game.h"
#include "rules/protocol/message_codec.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/ui/catalogue_lookup.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/net/loopback_session.h"
#include "tests/ui/started_window.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/net/frmKAVJoin.h"
#include "ui/net/receive_pump.h"
#include "ui/net/tcp_session.h"
#include "windows/dialogs/game_setup.h"
#include "windows/main/command_bar.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace kav::testing {

inline constexpr int kWaitMs = 10000;

inline session::SessionKey Key()
{
    session::SessionKey key{};
    key.fill(9);
    return key;
}

inline std::string Control(int sub) { return NetMessage(MessageCode::SessionControl).BareNumber(sub).Finish(); }

// A left click on a control as the player makes it: press and release over it.
inline void Click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is not shown";
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Chooses the first item of a drop-down box as the player does: the box opened with a click on
// its arrow, the item taken with the keys.
inline void PickFirst(QComboBox* box)
{
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Return);
}

// The two computers of one network game, the client's player in his planning of week 1; and of
// the next game in the same two programs once that one is over (NextGame).
class NetworkGame {
public:
    // `settingsDone`: the client's player has closed the scenario settings the game's start opened.
    explicit NetworkGame(bool settingsDone = true)
    {
        client_.services.display = &display_;
        client_.services.panels = &panels_;
        client_.services.dialogs = &dialogs_;
        window_.SetProcessEnd([] {});
        EXPECT_TRUE(hostSession_.Create("ALPHA", Key(), "Alpha", "Host", 4));
        // The client searches on the port the host's session answers on.
        searchPort_ = hostSession_.SearchPort();
        clientSession_ = std::make_unique<ui::TcpSession>(LoopbackPorts(searchPort_));
        client_.services.network = clientSession_.get();
        dialogs_.SetSession(clientSession_.get(), Key());

        host_.g->InSession = true;
        host_.g->PlayerSide = SideCode::German;

        window_.Form_Load();
        window_.CloseTitle();
        PlayerSide_GameType(client_, *dialogs_.OpenPlayerSide(), GameTypeCode::NetworkClient);
        clock_.Advance(10);  // the main window's one-shot timer opens the join window
        JoinTheHostsSession();
        StartTheGame(settingsDone);
    }
    ~NetworkGame()
    {
        test::ClearTheScreen();
    }
    NetworkGame(const NetworkGame&) = delete;
    NetworkGame& operator=(const NetworkGame&) = delete;

    Game& client() { return client_; }
    PeerComputer& host() { return host_; }
    ui::frmKAV& window() { return window_; }
    ui::GameDialogs& dialogs() { return dialogs_; }
    ui::TcpSession& clientSession() { return *clientSession_; }
    QWidget* Find(ControlId control) { return window_.FindWidget(control); }

    // Runs the event loop (the client's receive pump with it, and the host's receive loop)
    // until `done`; false when the time runs out first.
    bool Until(const std::function<bool()>& done, int ms = kWaitMs)
    {
        return UntilEvents([&] {
            host_.ReceiveAll();
            return done();
        }, ms);
    }

    // What the host's player does: quits through his command bar; the peer is told.
    void HostQuits() { imgMMenu_Click(*host_.g, CommandButton::Quit); }

    // The next game, once the last one is over on both computers: the host opens a new session
    // where the client searches, and the client's player, back at the set-up, chooses the
    // network game again, joins it through his join window and plays the host's new campaign.
    // The client is the same program with the same session; the host's program keeps its game.
    void NextGame(bool settingsDone = true)
    {
        ASSERT_TRUE(Until([&] {
            const ui::frmPlayerSide* setUp = dialogs_.OpenPlayerSide();
            return !client_.InSession && !host_.g->InSession && setUp != nullptr && setUp->isVisible();
        }));
        nextHostSession_ = std::make_unique<ui::TcpSession>(LoopbackPorts(searchPort_));
        ASSERT_TRUE(nextHostSession_->Create("ALPHA", Key(), "Alpha", "Host", 4));
        host_.g->services.network = nextHostSession_.get();
        host_.g->InSession = true;
        host_.g->PlayerSide = SideCode::German;
        PlayerSide_GameType(client_, *dialogs_.OpenPlayerSide(), GameTypeCode::NetworkClient);
        clock_.Advance(10);
        JoinTheHostsSession();
        StartTheGame(settingsDone);
    }
    // A message of the host's game, as its rules send it.
    void HostSends(const std::string& text) { host_.g->services.network->Send(kLiveMessage, text); }

private:
    void JoinTheHostsSession()
    {
        ui::frmKAVJoin* join = dialogs_.JoinWindow();
        ASSERT_NE(join, nullptr);
        join->Connect();
        // The row of the host's present session, once it has answered.
        const quint16 hostPort = (nextHostSession_ ? *nextHostSession_ : hostSession_).TcpPort();
        int row = -1;
        ASSERT_TRUE(Until([&] {
            const std::vector<ui::FoundSession>& found = clientSession_->FoundSessions();
            for (std::size_t i = 0; i < found.size(); ++i)
                if (found[i].answer.tcpPort == hostPort) row = static_cast<int>(i);
            return row >= 0;
        }));
        clock_.Advance(ui::frmKAVJoin::kSecondRequestMs);
        clock_.Advance(ui::frmKAVJoin::kAnswersMs);
        ASSERT_TRUE(Until([&] { return join->Control(frmKAVJoin::imgButton[2])->isEnabled(); }));
        // The player picks it, should the window have picked another.
        if (row != 0) {
            auto* sessions = qobject_cast<QListWidget*>(join->Control(frmKAVJoin::lstSessions));
            ASSERT_NE(sessions, nullptr);
            ASSERT_LT(row, sessions->count());
            sessions->scrollToItem(sessions->item(row));
            QTest::mouseClick(sessions->viewport(), Qt::LeftButton, {}, sessions->visualItemRect(sessions->item(row)).center());
        }
        join->Join();
        ASSERT_TRUE(Until([&] { return client_.InSession && host_.g->PlayerCount == 2; }));
    }

    // The host's new campaign, the client's side, the host's start, and the client's scenario
    // settings closed with OK: the client's player plans.
    void StartTheGame(bool settingsDone)
    {
        HostSends(NetMessage(MessageCode::NewCampaign).Finish());
        HostSends(NetMessage(MessageCode::AssignSide).Number(SideCode::British).Finish());
        HostSends(Control(SessionControlCode::StartGame));
        ui::frmGLevel* scenario = nullptr;
        ASSERT_TRUE(Until([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<ui::frmGLevel*>(w); s && s->isVisible()) scenario = s;
            return scenario != nullptr;
        }));
        if (!settingsDone) return;
        Click(test::FindChildControl<QWidget>(*scenario, frmGLevel::imgButton[0]));
        ASSERT_TRUE(Until([&] { return !Find(frmKAV::imgMenuOff)->isVisible(); }));
        ASSERT_TRUE(window_.isVisible());
        ASSERT_EQ(client_.GameType, GameTypeCode::NetworkClient);
        ASSERT_EQ(client_.PlayerSide, SideCode::British);
        ASSERT_EQ(client_.GamePhase, GamePhaseCode::Planning);
    }

    test::ManualClockInUse clock_;
    test::InstallationCopy folder_;
    ui::TcpSession hostSession_{LoopbackPorts()};
    PeerComputer host_{"host", GameTypeCode::NetworkHost, hostSession_};
    quint16 searchPort_ = 0;
    std::unique_ptr<ui::TcpSession> nextHostSession_;
    std::unique_ptr<ui::TcpSession> clientSession_;
    Game client_;
    ui::frmKAV window_{client_};
    SituationDisplay display_;
    GamePanels panels_;
    ui::GameDialogs dialogs_{client_, &window_};
    ui::ReceivePump pump_{client_};
};

// Runs `act` on the modal window once it is open (its own event loop runs it), and keeps a look
// out for any other box: a box the test does not expect is closed and kept, so that it fails the
// test instead of holding it.
class ModalWindows {
public:
    ModalWindows()
    {
        watch_.setInterval(1);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == handled_) return;
            handled_ = modal;
            if (act_) {
                auto act = std::move(act_);
                act_ = nullptr;
                act(modal);
                return;
            }
            if (auto* box = qobject_cast<ui::frmAnswer*>(modal)) unexpected.push_back(box->Message()->text().toStdString());
            else unexpected.push_back(modal->metaObject()->className());
            modal->close();
        });
        watch_.start();
    }
    void WhenOpen(std::function<void(QWidget*)> act) { act_ = std::move(act); }
    std::vector<std::string> unexpected;

private:
    QTimer watch_;
    // Guarded: a box shown later may take the place in memory of one handled and gone.
    QPointer<QWidget> handled_;
    std::function<void(QWidget*)> act_;
};

}  // namespace kav::testing
