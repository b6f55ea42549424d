// The host window (see frmKAVHost.h).
#include "ui/net/frmKAVHost.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "ports/controls/pictures.h"
#include "ports/controls/session_windows_controls.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/assets.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "ui/net/tcp_session.h"
#include "windows/dialogs/session_windows.h"

namespace kav::ui {
namespace {

// This is the pause handed to the core's quit question.
constexpr int kAfterQuestionMs = 500;

// The core sees this window only through the window-controls wrapper.
WindowControls Controls(CatalogueWindow& w) { return WindowControls(w); }

}  // namespace

frmKAVHost::frmKAVHost(Game& g, TcpSession& session, session::SessionKey key, QWidget* parent)
    : CatalogueWindow(parent, "frmKAVHost", QSize(kHostWindowWidth, kHostWindowHeight)),
      g_(g),
      session_(session),
      key_(key)
{
    setWindowTitle("Host a Game");
    // The window stays above the other windows.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    SetBackgroundPicture(GamePictureFile("bitmaps/window.png"));
    // Closing only hides the window and keeps the object. Because the window can close more than
    // once, the unload is guarded in closeEvent.
    setAttribute(Qt::WA_DeleteOnClose, false);

    AddTitle("Label9", "Label10", 7, "Host a Game");
    auto* close = AddButton(this, "imgButton", 0, {kHostWindowWidth - 13, 2, 11, 11}, Picture::CloseMark);
    close->onAct = [this] { CloseClicked(); };
    AddFrame();

    // Step 1.
    auto* host1 = Register(new QWidget(this), "PicHost1", kNoIndex, {10, 16, 175, 199});
    // The step caption wraps over the 40-pixel height because it runs to two lines.
    AddLabel(host1, "Label3", kNoIndex, {0, 8, 175, 40}, "1. Enter desired information and press \"Start a Session\"", kStepYellow)
        ->setWordWrap(true);
    AddLabel(host1, "lblHostNick", kNoIndex, {0, 48, 169, 15}, "Host Player's Name:", kFieldGreen);
    Register(new QLineEdit(host1), "txtHostNick", kNoIndex, {0, 64, 169, 19});
    AddLabel(host1, "Label1", kNoIndex, {0, 88, 169, 15}, "Active Player List:", kFieldGreen);
    Register(new QListWidget(host1), "lstPlayers", kNoIndex, {0, 104, 169, 41});
    auto* start = AddButton(host1, "imgButton", 1, {14, 104, 143, 28}, Picture::StartSession);
    start->onAct = [this] { StartSession(); };

    // Steps 2 and 3.
    auto* host2 = Register(new QWidget(this), "PicHost2", kNoIndex, {10, 176, 172, 143});
    AddLabel(host2, "Label4", kNoIndex, {0, 0, 172, 15}, "2. Select game type.", kStepYellow);
    // The two campaign buttons are elements 2 and 1 of "imgScenario", and each passes its own
    // number to CampaignClick.
    auto* saved = AddButton(host2, "imgScenario", 2, {22, 32, 51, 28}, Picture::SavedGameGreyed);
    auto* fresh = AddButton(host2, "imgScenario", 1, {94, 32, 51, 28}, Picture::NewCampaignGreyed);
    saved->onAct = [this] { CampaignClick(2); };
    fresh->onAct = [this] { CampaignClick(1); };
    auto* files = Register(new QListWidget(host2), "File1", kNoIndex, {0, 24, 169, 54});
    // The clicked row's text, a bare file name, is what reaches the core.
    connect(files, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { FileClick(item->text()); });
    AddLabel(host2, "lblAdvice", kNoIndex, {0, 88, 172, 15}, "3. Press \"Start Game\"", kStepYellow);
    // The button array has no element 2 of use; it stands hidden so the array is whole.
    AddButton(host2, "imgButton", 2, {14, 112, 143, 28}, Picture::StartGameGreyed)->hide();
    // The Start Game button is element 3 and has the same place as the hidden element 2.
    auto* startGame = AddButton(host2, "imgButton", 3, {14, 112, 143, 28}, Picture::StartGameGreyed);
    startGame->onAct = [this] { StartGame(); };

    // Outside the visible area: the session's details and the side step.
    int top = 16;
    // Each outside pair is a caption with its box 16 pixels below, and each pair takes 40 pixels.
    // Starting at 16, the pairs sit at 16, 56, 96, 136 and 176, which leaves `top` at 216 for the
    // side step.
    auto outside = [&](const char* label, const char* caption, const char* box) {
        AddLabel(this, label, kNoIndex, {kOutside, top, 160, 15}, caption, kFieldGreen);
        Register(new QLineEdit(this), box, kNoIndex, {kOutside, top + 16, 160, 19});
        top += 40;
    };
    outside("lblSessionName", "Session Name:", "txtSessionName");
    outside("lblPassword", "Session Password:", "txtPassword");
    outside("lblMaxPlayers", "Max People:", "txtMaxPlayers");
    outside("lblIP", "IP: (not required leave blank to search)", "txtIP");
    outside("lblHostName", "Host Name:", "txtHostName");
    // Max People takes at most two characters.
    qobject_cast<QLineEdit*>(Control("txtMaxPlayers"))->setMaxLength(2);
    qobject_cast<QLineEdit*>(Control("txtPassword"))->setEchoMode(QLineEdit::Password);
    // The password box shows dots and cannot be typed into.
    qobject_cast<QLineEdit*>(Control("txtPassword"))->setReadOnly(true);
    auto* pick = Register(new QWidget(this), "picPickSide", kNoIndex, {kOutside, top, 170, 140});
    AddLabel(pick, "Label8", kNoIndex, {0, 0, 170, 15}, "3. Assign players to a side.", kStepYellow);
    AddLabel(pick, "Label6", kNoIndex, {0, 20, 80, 15}, "Player Name:", kFieldGreen);
    AddLabel(pick, "Label5", kNoIndex, {90, 20, 80, 15}, "Player Side:", kFieldGreen);
    for (int i = 0; i <= 2; ++i) AddLabel(pick, "lblPlayer", i, {0, 40 + 20 * i, 80, 15}, "None", Qt::white);
    for (int i = 1; i <= 2; ++i) {
        // Side list 1 sits on the window outside the visible area, 150 pixels below the side step
        // (y 366). List 2 sits inside the side step at (90, 40).
        auto* side = Register(new QComboBox(i == 1 ? static_cast<QWidget*>(this) : pick), "cboPSide", i,
                              i == 1 ? QRect(kOutside, top + 150, 80, 21) : QRect(90, 40, 80, 21));
        side->addItems({"None", "British", "German"});
        connect(side, &QComboBox::activated, this, [this, side2 = i] {
            (void)side2;
            // Either list hands SideClick the current index of list 2, or 0 when there is no such
            // control.
            auto* list = qobject_cast<QComboBox*>(Control("cboPSide", 2));
            SideClick(list ? list->currentIndex() : 0);
        });
    }
    for (const char* box : {"txtHostNick", "txtSessionName", "txtMaxPlayers", "txtIP", "txtHostName", "txtPassword",
                            "lstPlayers", "File1"})
        DarkBox(Control(box), Qt::white);

    QTimer* timer = AddTimer("Timer1", 1000);
    connect(timer, &QTimer::timeout, this, [this] { TimerTick(); });
    // Every button named "imgButton" clicks on press. The "imgScenario" buttons get no sound. This
    // has to come after all the buttons are added.
    for (PictureButton* b : findChildren<PictureButton*>())
        if (b->objectName() == "imgButton") b->onPress = [this] { Play_Sound(g_, Sound::Click); };

    // The core sets the controls by name, so it loads only after every control is registered.
    CallCore(this, "Opening the host window", [&] { HostWindow_Load(g_, Controls(*this)); });
    // The frame is raised over the controls after the load so its lines are drawn on top. It is
    // transparent to the mouse, so this blocks no clicks.
    for (int i = 0; i <= 3; ++i) Control("linWindow", i)->raise();
    Control("shpWindow")->raise();
}

QString frmKAVHost::Text(const char* name) const
{
    // The result is empty when the control is missing or is not a line edit.
    auto* e = qobject_cast<QLineEdit*>(Control(name));
    return e ? e->text() : QString();
}

void frmKAVHost::StartSession()
{
    // Every button waits a short time after it is released before it acts.
    Wait_Ms(g_, kAfterReleaseMs);
    CallCore(this, "Starting a session", [&] {
        g_.services.mainWindow->Load_Cursor(kHourglass);
        g_.PlayerNick = ToGameText(Text("txtHostNick"));
        // The session name box is set to the player's name before the details are read, so the
        // details carry that name as the session name.
        SetCaption("txtSessionName", kNoIndex, g_.PlayerNick);
        const HostDetails details{ToGameText(Text("txtSessionName")), ToGameText(Text("txtMaxPlayers")),
                                  ToGameText(Text("txtHostName")), ToGameText(Text("txtHostNick"))};
        // When the details are refused, the pointer is set back and no session opens.
        if (!Check_Info(details)) {
            g_.services.mainWindow->Load_Cursor(kDefaultPointer);
            return;
        }
        // The maximum player count is parsed from the two-character box.
        if (!session_.Create(details.sessionName, key_, g_.PlayerNick, details.hostName, MaxPlayersOf(details.maxPlayers))) {
            ShowSessionBox(g_, "The session could not be opened: the network port is in use or unavailable.");
            return;
        }
        // Only an opened session reaches the core's update of the window.
        HostSessionOpened(g_, Controls(*this));
    });
}

void frmKAVHost::CampaignClick(int index)
{
    CallCore(this, "Choosing the campaign", [&] {
        // The saved-game list is filled, shown and raised only when the core accepts the choice.
        if (HostCampaignClick(g_, Controls(*this), index)) {
            FillFileList();
            SetVisible("File1", kNoIndex, true);
            BringToFront("File1", kNoIndex);
        }
    });
}

void frmKAVHost::FillFileList()
{
    ListClear("File1", kNoIndex);
    const QDir folder(QString::fromStdString(g_.services.platform->InstallationFolder() + "/Saved Games"));
    QStringList names;
    // Only files ending in .btl are listed, in any case: "A.BTL" is included.
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.endsWith(".btl", Qt::CaseInsensitive)) names << name;
    for (const QString& name : names) qobject_cast<QListWidget*>(Control("File1"))->addItem(name);
}

void frmKAVHost::FileClick(const QString& fileName)
{
    // The plain file name, not a path, goes to the core.
    CallCore(this, "Sending the saved game", [&] { HostSavedGameClick(g_, Controls(*this), fileName.toStdString()); });
}

void frmKAVHost::SideClick(int listIndex)
{
    CallCore(this, "Assigning the sides", [&] { HostSideClick(g_, Controls(*this), listIndex); });
}

void frmKAVHost::StartGame()
{
    Wait_Ms(g_, kAfterReleaseMs);
    CallCore(this, "Starting the game", [&] { HostStartGame(g_); });
    // The window closes after the core's start, and CloseForGame skips the quit question.
    CloseForGame();
}

void frmKAVHost::CloseClicked()
{
    Wait_Ms(g_, kAfterReleaseMs);
    // The question's answer is not used here.
    AskToLeave();
}

bool frmKAVHost::AskToLeave()
{
    // The answer is false unless the core reports that the player quits.
    bool quit = false;
    CallCore(this, "Leaving the session", [&] { quit = AskQuitSession(g_, kAfterQuestionMs); });
    return quit;
}

void frmKAVHost::CloseForGame()
{
    // The flag is set before close() so that closeEvent lets the window go without asking.
    closingForGame_ = true;
    close();
}

void frmKAVHost::TimerTick()
{
    CallCore(this, "Listing the players", [&] {
        // The current flag goes to the core, and the chat window opens the first time the core
        // says so; afterwards the flag stays true.
        if (HostTimer(g_, Controls(*this), chatShown_)) {
            chatShown_ = true;
            g_.services.dialogs->ShowChat(true);
        }
    });
}

void frmKAVHost::closeEvent(QCloseEvent* event)
{
    // Closed from the desktop (the window manager's close): the player is asked what the close
    // mark asks, and the window stays unless he quits the session.
    if (!closingForGame_ && !AskToLeave()) {
        event->ignore();
        return;
    }
    // The timer stops whenever the close goes ahead.
    SetTimerEnabled("Timer1", false);
    // The core's unload runs once, even if the window is closed again later.
    if (!unloaded_) {
        unloaded_ = true;
        CallCore(this, "Closing the host window", [&] {
            // The end of the game is shown only when the week is past the campaign's last week.
            if (g_.Week > CampaignWeeks) g_.services.panels->EndofGame(g_);
        });
    }
    event->accept();
}

}  // namespace kav::ui
