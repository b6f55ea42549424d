// A joined peer floods the host with the messages that answer visibly: "settings closed" (a
// fanfare and the chat line "Let's Play..."), game files (a fanfare each) and chat lines. The
// host's player presses END PLANNING as the host takes the first message of the flood: his press
// is carried out while the flood still waits, and "settings closed", which comes once in a game,
// is answered once; and the clicks and keys he gives during a game file's fanfare count, each
// once. The host is the real main window with its receive pump, started through its
// host window; the peer a session of its own on 127.0.0.1. The game's waits run on the test's
// clock; the sockets bring what the peer sent as events, so this test waits for them (CTest label
// realtime).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>


#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/setup_windows_controls.h"
#include "ports/game.h"
#include "ports/services/do_nothing_services.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "tests/ui/catalogue_lookup.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/net/loopback_session.h"
#include "tests/ui/started_window.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVFile.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/net/frmKAVHost.h"
#include "ui/net/receive_pump.h"
#include "ui/net/tcp_session.h"
#include "windows/dialogs/game_setup.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace kav::testing {
namespace {

constexpr int kFloodWaitMs = 10000;
constexpr const char* kGermanFanfare = "\\sounds\\31.wav";
constexpr const char* kBritishFanfare = "\\sounds\\32.wav";
constexpr const char* kEndPlanningQuestion = "Are you sure you want to quit the planning phase?";

session::SessionKey Key()
{
    session::SessionKey key{};
    key.fill(5);
    return key;
}

std::string Control(int sub) { return NetMessage(MessageCode::SessionControl).BareNumber(sub).Finish(); }

std::string WithText(MessageCode code, const std::string& text, const std::string& text2 = {})
{
    NetMessage m(code);
    for (int field = 1; field <= 12; ++field) m.BareNumber(field == 1 && code == MessageCode::ChatMessage ? 1 : 0);
    m.Text(text);
    if (!text2.empty()) m.Text(text2);
    return m.Finish();
}

// A left click on a control as the player makes it: press and release over it.
void Click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString() << " is not shown";
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The host's sounds: each file played, counted.
class HostSounds : public DoNothingMedia {
public:
    void LoadSoundFile(int buffer, const std::string& file) override { files_[buffer] = file; }
    void Play_SoundBuffer(int buffer, bool, bool) override { ++played[files_[buffer]]; }
    std::map<std::string, int> played;

private:
    std::map<int, std::string> files_;
};

// The host's side of the session, which tells the test when the host takes a message of the
// peer's.
class TakenMessages : public NetworkService {
public:
    explicit TakenMessages(ui::TcpSession& session) : session_(session) {}
    void Send(int kind, const std::string& text) override { session_.Send(kind, text); }
    std::optional<PeerDelivery> Receive() override
    {
        std::optional<PeerDelivery> m = session_.Receive();
        if (m && m->sender != 0 && onTake) std::exchange(onTake, nullptr)();
        return m;
    }
    std::vector<std::string> PlayerNames() const override { return session_.PlayerNames(); }
    void Leave() override { session_.Leave(); }
    std::function<void()> onTake;  // once, when the next message of the peer's is taken

private:
    ui::TcpSession& session_;
};

// Answers the modal windows as they open: each by what it is, and any other closed and noted. A
// window is answered once each time it is shown.
class AnsweringWindows : public QObject {
public:
    AnsweringWindows()
    {
        watch_.setInterval(1);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->property(kAnswered).toBool()) return;
            modal->setProperty(kAnswered, true);
            modal->installEventFilter(this);
            if (auto* scenario = qobject_cast<ui::frmGLevel*>(modal)) {
                Click(test::FindChildControl<QWidget>(*scenario, frmGLevel::imgButton[0]));
            } else if (auto* file = qobject_cast<ui::frmKAVFile*>(modal); file && onFileWindow) {
                onFileWindow(file);
            } else if (auto* box = qobject_cast<ui::frmAnswer*>(modal);
                       box && box->Message()->text() == kEndPlanningQuestion && onEndPlanning) {
                onEndPlanning(box);
            } else {
                unexpected.push_back(modal->metaObject()->className());
                modal->close();
            }
        });
        watch_.start();
    }
    std::function<void(ui::frmKAVFile*)> onFileWindow;
    std::function<void(ui::frmAnswer*)> onEndPlanning;
    std::vector<std::string> unexpected;

protected:
    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) window->setProperty(kAnswered, false);
        return false;
    }

private:
    static constexpr const char* kAnswered = "answeredByTheTest";
    QTimer watch_;
};

// The host's player plans week 1 of a network game on the real main window, the game started
// through his host window; the peer has joined and closed its settings.
class FloodedHost {
public:
    FloodedHost()
    {
        host_.services.display = &display_;
        host_.services.panels = &panels_;
        host_.services.dialogs = &dialogs_;
        host_.services.media = &sounds_;
        host_.services.network = &taken_;
        window_.SetProcessEnd([] {});
        dialogs_.SetSession(&session_, Key());
        Start();
    }
    ~FloodedHost()
    {
        test::ClearTheScreen();
    }
    FloodedHost(const FloodedHost&) = delete;
    FloodedHost& operator=(const FloodedHost&) = delete;

private:
    void Start()
    {
        window_.Form_Load();
        window_.CloseTitle();
        PlayerSide_GameType(host_, *dialogs_.OpenPlayerSide(), GameTypeCode::NetworkHost);
        clock_.Advance(10);  // the main window's one-shot timer opens the host window
        ui::frmKAVHost* hostWindow = dialogs_.HostWindow();
        ASSERT_NE(hostWindow, nullptr);
        hostWindow->StartSession();
        peer_ = std::make_unique<ui::TcpSession>(LoopbackPorts(session_.SearchPort()));
        ASSERT_TRUE(peer_->Search({}));
        ASSERT_TRUE(Until([&] { return !peer_->FoundSessions().empty(); }));
        peer_->Join(peer_->FoundSessions().front(), Key(), "Bravo", "Player");
        ASSERT_TRUE(Until([&] { return host_.PlayerCount == 2; }));
        hostWindow->CampaignClick(1);  // a new campaign, its scenario settings closed with OK
        hostWindow->StartGame();
        // The peer's player closes his settings: the host answers.
        peer_->Send(kLiveMessage, Control(SessionControlCode::ClientSettingsDone));
        ASSERT_TRUE(Until([&] { return letsPlay == 1; }));
        ASSERT_EQ(host_.GamePhase, GamePhaseCode::Planning);
        ASSERT_EQ(host_.PlanningHandover, 0);
    }

public:
    // Runs the event loop, the host's receive pump with it, until `done`; the peer counts the
    // host's "Let's Play..." lines as they come.
    bool Until(const std::function<bool()>& done, int ms = kFloodWaitMs)
    {
        return UntilEvents([&] {
            while (std::optional<PeerDelivery> m = peer_->Receive())
                if (m->text.find("Let's Play...") != std::string::npos) ++letsPlay;
            return done();
        }, ms);
    }

    Game& host() { return host_; }
    ui::TcpSession& session() { return session_; }
    ui::TcpSession& peer() { return *peer_; }
    TakenMessages& taken() { return taken_; }
    HostSounds& sounds() { return sounds_; }
    QWidget* Find(ControlId control) { return window_.FindWidget(control); }

    int letsPlay = 0;

private:
    test::ManualClockInUse clock_;
    test::InstallationCopy folder_;
    ui::TcpSession session_{LoopbackPorts()};
    std::unique_ptr<ui::TcpSession> peer_;
    TakenMessages taken_{session_};
    HostSounds sounds_;
    Game host_;
    ui::frmKAV window_{host_};
    SituationDisplay display_;
    GamePanels panels_;
    ui::GameDialogs dialogs_{host_, &window_};
    ui::ReceivePump pump_{host_};
};

TEST(FloodOverTcp, TheHostsPlayerEndsHisPlanningWhileThePeerFloodsHim)
{
    struct Flood {
        const char* what;
        std::vector<std::string> messages;
    };
    std::vector<Flood> floods = {
        {"settings closed, again and again", std::vector<std::string>(300, Control(SessionControlCode::ClientSettingsDone))},
        {"game files", {}},
        {"chat lines", std::vector<std::string>(300, WithText(MessageCode::ChatMessage, "Over the coast", "Bravo"))},
    };
    for (int file = 1; file <= 20; ++file) {
        floods[1].messages.push_back(WithText(MessageCode::FileBegin, "Flood " + std::to_string(file)));
        floods[1].messages.push_back(WithText(MessageCode::FileLine, "a line"));
        floods[1].messages.push_back(NetMessage(MessageCode::FileEnd).Finish());
    }

    AnsweringWindows modal;
    FloodedHost n;
    QWidget* endPlanning = n.Find(frmKAV::imgPButton[6]);
    int asked = 0;
    std::size_t waitingWhenAsked = 0;
    modal.onEndPlanning = [&](ui::frmAnswer* question) {
        ++asked;
        waitingWhenAsked = n.session().MessagesWaiting();
        Click(question->Button(3));  // No: he plans on
    };
    for (const Flood& flood : floods) {
        SCOPED_TRACE(flood.what);
        // The flood comes while the player has the file window open; he closes it, and presses
        // END PLANNING as the host takes the first message of the flood.
        modal.onFileWindow = [&](ui::frmKAVFile* file) {
            for (const std::string& text : flood.messages) n.peer().Send(kLiveMessage, text);
            ASSERT_TRUE(n.Until([&] { return n.session().MessagesWaiting() >= flood.messages.size(); }));
            n.taken().onTake = [&] { QTimer::singleShot(0, [&] { Click(endPlanning); }); };
            Click(file->CancelButton());
        };
        const int askedBefore = asked;
        Click(n.Find(frmKAV::imgMMenu[1]));
        ASSERT_TRUE(n.Until([&] { return asked > askedBefore; })) << "END PLANNING was not carried out";
        EXPECT_GT(waitingWhenAsked, 0u) << "END PLANNING was carried out only after the whole flood";
        ASSERT_TRUE(n.Until([&] { return n.session().MessagesWaiting() == 0; }));
    }
    ASSERT_TRUE(n.Until([&] { return n.session().MessagesWaiting() == 0; }));
    EXPECT_EQ(n.sounds().played[kGermanFanfare], 1) << "the one answer to the game's start";
    EXPECT_EQ(n.letsPlay, 1);
    EXPECT_EQ(modal.unexpected, std::vector<std::string>{});
    EXPECT_EQ(n.peer().State(), ui::TcpSession::JoinState::Joined);
}

// The peer sends game file after game file, each greeted with a second's fanfare. As the host
// takes the first, his player clicks the zoom button two, three or four times and presses Right
// twice: once that fanfare is over the map shows as his clicks leave it, and the view has moved
// only where they left the large map.
TEST(FloodOverTcp, EveryClickAndKeyDuringAFanfareCountsOnce)
{
    AnsweringWindows modal;
    FloodedHost n;
    Game& g = n.host();
    QWidget* zoom = n.Find(frmKAV::imgMMenu[2]);
    QWidget* window = zoom->window();
    int files = 0;
    for (int zooms : {2, 3, 4}) {
        SCOPED_TRACE("the zoom button clicked " + std::to_string(zooms) + " times");
        if (Windows(g).MapShown == 1) Click(zoom);
        ASSERT_EQ(Windows(g).MapShown, 0);
        const float view = Windows(g).ViewCentreX;
        std::vector<std::string> flood;
        for (int k = 0; k < 5; ++k) {
            flood.push_back(WithText(MessageCode::FileBegin, "Fanfare " + std::to_string(++files)));
            flood.push_back(WithText(MessageCode::FileLine, "a line"));
            flood.push_back(NetMessage(MessageCode::FileEnd).Finish());
        }
        // The flood comes while the player has the file window open; he closes it, and gives his
        // clicks and keys as the host takes the first file.
        modal.onFileWindow = [&](ui::frmKAVFile* file) {
            for (const std::string& text : flood) n.peer().Send(kLiveMessage, text);
            ASSERT_TRUE(n.Until([&] { return n.session().MessagesWaiting() >= flood.size(); }));
            n.taken().onTake = [&] {
                QTimer::singleShot(0, [&] {
                    for (int k = 0; k < zooms; ++k) Click(zoom);
                    QTest::keyClick(window, Qt::Key_Right);
                    QTest::keyClick(window, Qt::Key_Right);
                });
            };
            Click(file->CancelButton());
        };
        const int fanfares = n.sounds().played[kBritishFanfare];
        Click(n.Find(frmKAV::imgMMenu[1]));
        ASSERT_TRUE(n.Until([&] { return n.session().MessagesWaiting() == 0 && !PeerMessagesWait(g); }));
        EXPECT_EQ(n.sounds().played[kBritishFanfare], fanfares + 5);
        const int map = zooms % 2;
        EXPECT_EQ(Windows(g).MapShown, map);
        EXPECT_EQ(Windows(g).ViewCentreX, map == 1 ? view + 10 : view);
    }
    EXPECT_EQ(modal.unexpected, std::vector<std::string>{});
}

}  // namespace
}  // namespace kav::testing
