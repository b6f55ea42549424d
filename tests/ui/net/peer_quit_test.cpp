// The host quits its game while the client's player is somewhere in his: the host's quit comes
// over a real session on 127.0.0.1, the client's receive pump takes it as the program does, and
// the client's player is back at the game set-up with a fresh campaign, from whichever window
// he had open and whatever state his game was in, with nothing of the game left open for the
// next. A modal window keeps the quit waiting until the player closes it. The client is the real
// main window with the game's own boxes and windows, joined through its join window; the host is
// the game's core on recording windows. The session's sockets bring the messages as events, so
// this test waits for them (CTest label realtime).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/controls/frmKAVCP_controls.h"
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
#include "ui/dialogs/frmKAVFile.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/frmPopUp.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/net/frmKAVCommo.h"
#include "ui/net/frmKAVJoin.h"
#include "ui/net/net_windows.h"
#include "ui/net/receive_pump.h"
#include "ui/net/tcp_session.h"
#include "windows/dialogs/game_setup.h"
#include "windows/display/window_state.h"
#include "windows/main/command_bar.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace kav::testing {
namespace {

using namespace std::string_literals;

constexpr int kWaitMs = 10000;

session::SessionKey Key()
{
    session::SessionKey key{};
    key.fill(9);
    return key;
}

std::string Control(int sub) { return NetMessage(MessageCode::SessionControl).BareNumber(sub).Finish(); }

// A left click on a control as the player makes it: press and release over it.
void Click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is not shown";
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Chooses the first item of a drop-down box as the player does: the box opened with a click on
// its arrow, the item taken with the keys.
void PickFirst(QComboBox* box)
{
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Return);
}

// The two computers of one network game, the client's player in his planning of week 1.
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
        clientSession_ = std::make_unique<ui::TcpSession>(LoopbackPorts(hostSession_.SearchPort()));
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
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->hide();
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }
    NetworkGame(const NetworkGame&) = delete;
    NetworkGame& operator=(const NetworkGame&) = delete;

    Game& client() { return client_; }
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
    // A message of the host's game, as its rules send it.
    void HostSends(const std::string& text) { host_.g->services.network->Send(kLiveMessage, text); }

private:
    void JoinTheHostsSession()
    {
        ui::frmKAVJoin* join = dialogs_.JoinWindow();
        ASSERT_NE(join, nullptr);
        join->Connect();
        ASSERT_TRUE(Until([&] { return !clientSession_->FoundSessions().empty(); }));
        clock_.Advance(ui::frmKAVJoin::kSecondRequestMs);
        clock_.Advance(ui::frmKAVJoin::kAnswersMs);
        ASSERT_TRUE(Until([&] { return join->Control(frmKAVJoin::imgButton[2])->isEnabled(); }));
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
    std::unique_ptr<ui::TcpSession> clientSession_;
    Game client_;
    ui::frmKAV window_{client_};
    SituationDisplay display_;
    GamePanels panels_;
    ui::GameDialogs dialogs_{client_, &window_};
    ui::ReceivePump pump_{client_};
};

// Runs `act` on the modal window once it is open (its own event loop runs it), and keeps a look
// out for any other box: a box the quit would show instead of leaving is closed and kept.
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
    QWidget* handled_ = nullptr;
    std::function<void(QWidget*)> act_;
};

struct State {
    const char* name;
    // Puts the client's player there, through the windows; a box on the way is answered through
    // `modal`.
    std::function<void(NetworkGame&, ModalWindows& modal)> enter;
    // For a modal window: how the player closes it, once the quit waits behind it.
    std::function<void(QWidget*)> close;
    bool settingsDone = true;  // false: the scenario settings of the game's start are still open
};

void PlanningButton(NetworkGame& n, int button) { Click(n.Find(frmKAV::imgPButton[button])); }

TEST(PeerQuitOverTcp, TheHostsQuitBringsTheClientsPlayerToTheSetUpFromWherever)
{
    const State states[] = {
        {"the scenario settings at the game's start", [](NetworkGame&, ModalWindows&) {}, nullptr, false},
        {"the raid planner, a raid being planned",
         [](NetworkGame& n, ModalWindows&) {
             PlanningButton(n, 2);
             Click(n.Find(frmKAV::imgNewM));
             PickFirst(qobject_cast<QComboBox*>(n.Find(frmKAV::CboMissionT)));
             ASSERT_EQ(n.client().GamePhase, GamePhaseCode::RaidPlanner);
         },
         nullptr},
        {"the city list", [](NetworkGame& n, ModalWindows&) { PlanningButton(n, 1); }, nullptr},
        {"the unit list", [](NetworkGame& n, ModalWindows&) { PlanningButton(n, 5); }, nullptr},
        {"the week's special events card",
         [](NetworkGame& n, ModalWindows&) {
             n.client().services.notifications->WeekEventDrawn(n.client());
             ASSERT_TRUE(n.Find(frmKAV::picInfo)->isVisible());
         },
         nullptr},
        {"the chat, typing a line",
         [](NetworkGame& n, ModalWindows&) {
             Click(n.Find(frmKAV::imgMMenu[3]));
             ui::frmKAVCommo* chat = n.dialogs().Net().Chat();
             ASSERT_NE(chat, nullptr);
             Click(chat->Input());
             QTest::keyClicks(chat->Input(), "Hold on");
         },
         nullptr},
        {"waiting for the host after the planning",
         [](NetworkGame& n, ModalWindows& modal) {
             modal.WhenOpen([](QWidget* box) { Click(static_cast<ui::frmAnswer*>(box)->Button(2)); });
             PlanningButton(n, 6);
             ASSERT_EQ(n.client().PlanningHandover, 1);
         },
         nullptr},
        {"the night",
         [](NetworkGame& n, ModalWindows&) {
             n.HostSends(Control(SessionControlCode::NightReset));
             n.HostSends(Control(SessionControlCode::NightEnter));
             n.HostSends(NetMessage(MessageCode::NightStart).Finish());
             ASSERT_TRUE(n.Until([&] { return n.client().GamePhase == GamePhaseCode::PulseResolving; }));
         },
         nullptr},
        {"the night, paused",
         [](NetworkGame& n, ModalWindows&) {
             n.HostSends(Control(SessionControlCode::NightEnter));
             n.HostSends(NetMessage(MessageCode::PauseState).Number(1).Finish());
             ASSERT_TRUE(n.Until([&] { return n.client().Running == kPaused; }));
         },
         nullptr},
        {"the question box of the planning's end", [](NetworkGame& n, ModalWindows&) { PlanningButton(n, 6); },
         [](QWidget* box) { Click(static_cast<ui::frmAnswer*>(box)->Button(3)); }},
        {"the research window", [](NetworkGame& n, ModalWindows&) { PlanningButton(n, 7); },
         [](QWidget* research) { Click(test::FindChildControl<QWidget>(*research, frmKAVCP::imgExit[0])); }},
        {"the file window", [](NetworkGame& n, ModalWindows&) { Click(n.Find(frmKAV::imgMMenu[1])); },
         [](QWidget* file) { Click(static_cast<ui::frmKAVFile*>(file)->CancelButton()); }},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        ModalWindows modal;
        NetworkGame n(s.settingsDone);
        if (s.close) {
            // The quit comes while the window is open: it waits behind it, and the game with it.
            modal.WhenOpen([&](QWidget* open) {
                n.HostQuits();
                ASSERT_TRUE(n.Until([&] { return n.clientSession().MessagesWaiting() > 0; }));
                QTest::qWait(50);
                EXPECT_TRUE(n.client().InSession) << "the quit is taken only once the window is closed";
                EXPECT_TRUE(open->isVisible());
                s.close(open);
            });
        }
        s.enter(n, modal);
        if (!s.close) n.HostQuits();

        ASSERT_TRUE(n.Until([&] { return !n.client().InSession; })) << "the client stayed in the game";
        ASSERT_TRUE(n.Until([&] {
            const ui::frmPlayerSide* setUp = n.dialogs().OpenPlayerSide();
            return setUp != nullptr && setUp->isVisible();
        }));
        Game& g = n.client();
        EXPECT_FALSE(n.window().isVisible());
        EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning);
        EXPECT_EQ(g.Week, 1);
        EXPECT_EQ(g.Running, kRunning) << "no pause of the game left";
        EXPECT_EQ(modal.unexpected, std::vector<std::string>{}) << "a box stood in the quit's way";
        // Nothing of the game the player had open stays for the next one.
        for (ControlId panel : {ControlId(frmKAV::picBMission), ControlId(frmKAV::picInfo), ControlId(frmKAV::imgMenuOff)})
            EXPECT_FALSE(n.Find(panel)->isVisibleTo(&n.window())) << panel.name;
        EXPECT_TRUE(n.Find(frmKAV::picPlanning)->isEnabled());
        EXPECT_EQ(Windows(g).InfoListKind, 0);
        EXPECT_EQ(Windows(g).MapClickMode, 0);
        EXPECT_EQ(n.dialogs().Net().Chat(), nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<ui::frmGLevel*>(w) && w->isVisible()) << "the scenario settings stay open";
        EXPECT_TRUE(n.dialogs().OpenPlanningAssistant() == nullptr || !n.dialogs().OpenPlanningAssistant()->isVisible());
    }
}

}  // namespace
}  // namespace kav::testing
