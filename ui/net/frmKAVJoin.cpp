// The join window (see frmKAVJoin.h).
#include "ui/net/frmKAVJoin.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include "ports/controls/pictures.h"
#include "ports/controls/session_windows_controls.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/assets.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "ui/net/tcp_session.h"
#include "ui/platform.h"
#include "windows/dialogs/session_windows.h"

namespace kav::ui {
namespace {

// How often the window looks whether the join has been answered.
constexpr int kJoinPollMs = 50;

WindowControls Controls(CatalogueWindow& w) { return WindowControls(w); }

// A lost or failed connection outranks the host's reason: with state Failed the text speaks of the
// connection whatever the reason holds. Otherwise the reason picks the text, and None falls past
// the switch to the general refusal.
std::string RefusalText(session::RefuseReason reason, TcpSession::JoinState state)
{
    if (state == TcpSession::JoinState::Failed) return "The host did not answer or the connection was lost.";
    switch (reason) {
    case session::RefuseReason::SessionFull: return "No New Players";
    case session::RefuseReason::WrongPassword: return "The session password is not the host's.";
    case session::RefuseReason::WrongVersion: return "The host plays another version of the game.";
    case session::RefuseReason::None: break;
    }
    return "The host refused the join.";
}

}  // namespace

// The controls are all registered by name before JoinWindow_Load runs, because the core finds them
// through Controls(*this) by those names.
frmKAVJoin::frmKAVJoin(Game& g, TcpSession& session, session::SessionKey key, QWidget* parent)
    : CatalogueWindow(parent, "frmKAVJoin", QSize(kJoinWindowWidth, kJoinWindowHeight)),
      g_(g),
      session_(session),
      key_(key)
{
    setWindowTitle("Join a Game");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetBackgroundPicture(GamePictureFile("bitmaps/window.png"));

    AddTitle("Label7", "Label10", 8, "Join a Game");
    // The close mark is 11 px wide at x = width - 13, so its right edge sits 2 px inside the
    // window's right edge.
    auto* close = AddButton(this, "imgButton", 0, {kJoinWindowWidth - 13, 2, 11, 11}, Picture::CloseMark);
    close->onAct = [this] { CloseClicked(); };
    AddFrame();

    // Steps 1 and 2.
    auto* join1 = Register(new QWidget(this), "picJoin1", kNoIndex, {16, 16, 169, 209});
    AddLabel(join1, "Label4", kNoIndex, {0, 16, 169, 15}, "1.  Enter required information", kStepYellow);
    AddLabel(join1, "lblNickName", kNoIndex, {4, 40, 153, 15}, "Player's Name:", kFieldGreen);
    Register(new QLineEdit(join1), "txtNickName", kNoIndex, {4, 56, 153, 19});
    AddLabel(join1, "Label3", kNoIndex, {4, 80, 165, 15}, "Enter an IP address below or", kFieldGreen);
    AddLabel(join1, "lblIP", kNoIndex, {0, 96, 169, 15}, "   leave blank to search:", kFieldGreen);
    auto* ip = Register(new QLineEdit(join1), "txtIP", kNoIndex, {4, 112, 153, 19});
    // The window filters the address box's events, so a mouse press there reaches eventFilter and
    // clears the box through IPClick.
    ip->installEventFilter(this);
    AddLabel(join1, "Label5", kNoIndex, {0, 144, 169, 15}, "2.  Press \"Connect\"", kStepYellow);
    auto* connectButton = AddButton(join1, "imgButton", 1, {8, 168, 143, 28}, Picture::Connect);
    connectButton->onAct = [this] { Connect(); };

    // Steps 3 and 4.
    auto* picture1 = Register(new QWidget(this), "Picture1", kNoIndex, {16, 224, 169, 249});
    AddLabel(picture1, "Label2", kNoIndex, {0, 8, 169, 15}, "3. \"Click\" on desired session", kStepYellow);
    AddLabel(picture1, "lblSessions", kNoIndex, {4, 32, 153, 15}, "Current Sessions:", kFieldGreen);
    auto* sessions = Register(new QListWidget(picture1), "lstSessions", kNoIndex, {4, 48, 153, 41});
    connect(sessions, &QListWidget::itemClicked, this,
            [this, sessions](QListWidgetItem* item) { PickSession(sessions->row(item)); });
    auto* joinButton = AddButton(picture1, "imgButton", 2, {8, 120, 143, 28}, Picture::JoinGreyed);
    joinButton->onAct = [this] { Join(); };
    AddLabel(picture1, "Label1", kNoIndex, {4, 160, 153, 15}, "Active Player List:", kStepYellow);
    Register(new QListWidget(picture1), "lstPlayers", kNoIndex, {4, 176, 153, 28});
    AddLabel(picture1, "Label8", kNoIndex, {0, 216, 169, 15}, "4.  Press Finished when ready", kStepYellow);

    // Outside the visible area.
    AddLabel(this, "lblRealName", kNoIndex, {kOutside, 16, 150, 15}, "Real Name:", kFieldGreen);
    Register(new QLineEdit(this), "txtRealName", kNoIndex, {kOutside, 32, 150, 19});
    AddLabel(this, "lblPassword", kNoIndex, {kOutside, 56, 150, 15}, "Password:", kFieldGreen);
    auto* password = Register(new QLineEdit(this), "txtPassword", kNoIndex, {kOutside, 72, 150, 19});
    password->setEchoMode(QLineEdit::Password);
    password->setReadOnly(true);

    const QColor boxText = palette().color(QPalette::Window);
    for (const char* box : {"txtNickName", "txtIP", "txtRealName", "txtPassword", "lstSessions", "lstPlayers"})
        DarkBox(Control(box), boxText);

    QTimer* timer = AddTimer("Timer1", 1000);
    connect(timer, &QTimer::timeout, this, [this] { TimerTick(); });
    // This runs after every button has been added, so each "imgButton" plays the click on press; a
    // button added after this loop would stay silent.
    for (PictureButton* b : findChildren<PictureButton*>())
        if (b->objectName() == "imgButton") b->onPress = [this] { Play_Sound(g_, Sound::Click); };

    CallCore(this, "Opening the join window", [&] { JoinWindow_Load(g_, Controls(*this)); });
    // AddFrame ran before the panels were created, and later siblings stack above earlier ones, so
    // the four frame lines and the shape are raised back over the panels.
    for (int i = 0; i <= 3; ++i) Control("linWindow", i)->raise();
    Control("shpWindow")->raise();
}

QString frmKAVJoin::Text(const char* name) const
{
    // A name that is missing or not a line edit gives an empty text rather than a crash, since
    // qobject_cast of null or of another type is null.
    auto* e = qobject_cast<QLineEdit*>(Control(name));
    return e ? e->text() : QString();
}

void frmKAVJoin::Connect()
{
    Wait_Ms(g_, kAfterReleaseMs);
    CallCore(this, "Searching for sessions", [&] {
        // The nick is stored in the game before JoinConnectPressed, so the core sees the name the
        // player typed.
        g_.PlayerNick = ToGameText(Text("txtNickName"));
        JoinConnectPressed(g_, Controls(*this));
    });
    SearchSessions();
}

void frmKAVJoin::SearchSessions()
{
    // The address is read once and captured by value, so the second request goes to the same
    // address even if the box is cleared or edited meanwhile.
    const QString address = Text("txtIP");
    // The old pick and the old answers are dropped first, so a row index from the previous list
    // cannot point into the new one.
    picked_ = -1;
    session_.ClearFoundSessions();
    bool asked = false;
    CallCore(this, "Searching for sessions", [&] {
        asked = session_.Search(address);
        // When no request could be sent, the core is told the search ended with no sessions, and
        // no second request or listing is scheduled.
        if (!asked) JoinSessionsSearched(g_, Controls(*this), false, {});
    });
    if (!asked) return;
    // The second request a second later; its answers replace the first's.
    QPointer<frmKAVJoin> self(this);
    // For example, the second request goes out 1000 ms after the first and the list is shown 300
    // ms later, 1300 ms after Connect.
    SingleShot(kSecondRequestMs, this, [self, address] {
        self->session_.Search(address);
        SingleShot(kAnswersMs, self, [self] { self->ListSessions(); });
    });
}

void frmKAVJoin::ListSessions()
{
    std::vector<std::string> names;
    // Names go to the core in FoundSessions() order, and PickSession and Join take a list row as
    // an index into FoundSessions(), so the two orders must match.
    for (const FoundSession& f : session_.FoundSessions()) names.push_back(f.answer.name);
    CallCore(this, "Listing the sessions", [&] { JoinSessionsSearched(g_, Controls(*this), true, names); });
    // The first session found is picked as a click on it would.
    auto* list = qobject_cast<QListWidget*>(Control("lstSessions"));
    // On an empty list nothing is picked, and picked_ stays -1 from SearchSessions, so Join does
    // nothing.
    if (list != nullptr && list->count() > 0) {
        list->setCurrentRow(0);
        PickSession(0);
    }
}

void frmKAVJoin::PickSession(int row)
{
    // Rows outside the found sessions are ignored and the previous pick kept, e.g. row -1 or a row
    // clicked after the answers were cleared.
    if (row < 0 || row >= static_cast<int>(session_.FoundSessions().size())) return;
    picked_ = row;
    CallCore(this, "Picking a session", [&] { JoinSessionPicked(Controls(*this)); });
}

void frmKAVJoin::Join()
{
    Wait_Ms(g_, kAfterReleaseMs);
    // The range is checked again because the answers may have been cleared or replaced since the
    // pick; a copy is taken so the join does not depend on that list afterwards.
    if (picked_ < 0 || picked_ >= static_cast<int>(session_.FoundSessions().size())) return;
    const FoundSession found = session_.FoundSessions()[static_cast<std::size_t>(picked_)];
    bool go = false;
    CallCore(this, "Joining the session", [&] {
        JoinPressed(Controls(*this));
        g_.services.mainWindow->Load_Cursor(kHourglass);
        const std::string refusal = JoinFlagsRefusal(found.answer.flags);
        // A session whose flags refuse the join only shows the box and sends nothing.
        if (!refusal.empty()) {
            ShowSessionBox(g_, refusal);
            return;
        }
        // When the player's details fail the check, the hourglass goes back to the pointer and
        // nothing is sent.
        if (!Check_Join_Info(ToGameText(Text("txtRealName")), ToGameText(Text("txtNickName")))) {
            g_.services.mainWindow->Load_Cursor(kDefaultPointer);
            return;
        }
        g_.PlayerLongName = ToGameText(Text("txtRealName"));
        session_.Join(found, key_, g_.PlayerNick, g_.PlayerLongName);
        // go is set only after the join request was sent, so the watch starts only for a join that
        // actually went out.
        go = true;
    });
    if (go) WatchJoin();
}

// Looks on the event loop whether the host has answered: joined, refused or lost.
void frmKAVJoin::WatchJoin()
{
    auto* watch = new QTimer(this);
    watch->setInterval(kJoinPollMs);
    // The watch checks every 50 ms and keeps running while the state is Connecting; any other
    // state stops it once. deleteLater is used because the timer's own timeout is running.
    connect(watch, &QTimer::timeout, this, [this, watch] {
        const TcpSession::JoinState state = session_.State();
        if (state == TcpSession::JoinState::Connecting) return;
        watch->stop();
        watch->deleteLater();
        if (state == TcpSession::JoinState::Joined) {
            CallCore(this, "Joining the session", [&] {
                JoinJoined(g_, Controls(*this));
                // On a join the chat is shown with home set to true.
                g_.services.dialogs->ShowChat(true);
            });
        } else {
            // The session picked did not take the join: a new search lists what answers now.
            const std::string text = RefusalText(session_.RefusedFor(), state);
            CallCore(this, "Joining the session", [&] { JoinFailed(g_, Controls(*this), text); });
            SearchSessions();
        }
    });
    watch->start();
}

void frmKAVJoin::CloseClicked()
{
    Wait_Ms(g_, kAfterReleaseMs);
    // The answer is not used here: the close mark never closes the window itself.
    AskToLeave();
}

bool frmKAVJoin::AskToLeave()
{
    bool quit = false;
    // quit starts false, so the window counts as kept unless AskQuitSession answers true.
    CallCore(this, "Leaving the session", [&] { quit = AskQuitSession(g_, 0); });
    return quit;
}

void frmKAVJoin::CloseForGame()
{
    // The flag is set before close() so that closeEvent skips the question.
    closingForGame_ = true;
    close();
}

void frmKAVJoin::TimerTick()
{
    CallCore(this, "Listing the players", [&] { JoinTimer(g_, Controls(*this)); });
}

void frmKAVJoin::IPClick()
{
    if (auto* ip = qobject_cast<QLineEdit*>(Control("txtIP"))) ip->clear();
}

bool frmKAVJoin::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses on the address box are acted on; every event still goes to the base filter,
    // whose answer decides whether it is consumed.
    if (watched == Control("txtIP") && event->type() == QEvent::MouseButtonPress) IPClick();
    return CatalogueWindow::eventFilter(watched, event);
}

void frmKAVJoin::closeEvent(QCloseEvent* event)
{
    // Closed from the desktop (the window manager's close): the player is asked what the close
    // mark asks, and the window stays unless he quits the session.
    if (!closingForGame_ && !AskToLeave()) {
        event->ignore();
        return;
    }
    // The player-list timer is stopped first, so no tick reaches the core while the window closes.
    SetTimerEnabled("Timer1", false);
    // closeEvent can come more than once (a desktop close, then CloseForGame), and the end-of-game
    // check runs only the first time.
    if (!unloaded_) {
        unloaded_ = true;
        CallCore(this, "Closing the join window", [&] {
            // The game is ended only once Week has passed CampaignWeeks; a week equal to
            // CampaignWeeks does not end it.
            if (g_.Week > CampaignWeeks) g_.services.panels->EndofGame(g_);
        });
    }
    event->accept();
}

}  // namespace kav::ui
