// The main window as the program's start and end: the load handler that starts the game before
// the event loop, the title window it puts up, and the unload handler that ends the program.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "engine/campaign/new_game.h"
#include "engine/game.h"
#include "engine/night/clock.h"
#include "engine/night/messages.h"
#include "engine/windows/start_up.h"
#include "opponent/map_areas.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"

namespace kav::ui {

namespace {

constexpr int kSplashMs = 5000;
constexpr int kOpeningVideoMs = 27000;

// Placeholder until Title window, game set-up and scenario settings: starting a game lands: a
// top-most title window with the splash picture and the version, or the black panel the
// opening video will play in; its time or the Esc key closes it.
class TitlePlaceholder : public QWidget {
public:
    TitlePlaceholder(std::function<void()> onClose) : onClose_(std::move(onClose))
    {
        setObjectName("frmKAVTitle");
        setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(1024, 768);
        setStyleSheet("background: black; color: #e8dcb0;");
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) onClose_();
    }

private:
    std::function<void()> onClose_;
};

}  // namespace

void frmKAV::Form_Load()
{
    startUpRunning_ = true;
    Load_Cursor(2);  // the hourglass until the title window closes
    hide();
    CallCore(this, "Reading the preferences", [&] { StartUpPreferences(game_); });
    // Placeholder until Sound effects, event video clips and the display mode on Qt Multimedia
    // lands: Init_DirectDraw sets the screen mode here.
    CallCore(this, "Seeding the dice", [&] { SeedDiceAtStartUp(game_); });
    // Placeholder until Sound effects, event video clips and the display mode on Qt Multimedia
    // lands: Init_DirectSound loads the sound buffers here (a missing sound ends the program).
    ShowTitle();
    LayOut();
    CallCore(this, "Reading the reference files", [&] { StartUpReferenceData(game_); });
    imgMaxW_Click();
    CallCore(this, "Starting a new campaign", [&] {
        Initialize_Game_Data(game_);
        New_Game(game_);
        Init_Map_Areas(game_);
    });
    startUpRunning_ = false;
    // The title's time ran out under a box of the start-up: the set-up opens only now.
    if (titleClosePending_) QTimer::singleShot(0, this, &frmKAV::CloseTitle);
}

void frmKAV::ShowTitle()
{
    auto* title = new TitlePlaceholder([this] { CloseTitle(); });
    title_ = title;
    auto* imgTitle = new QLabel(title);
    imgTitle->setObjectName("imgTitle");
    auto* picVideo = new QLabel(title);
    picVideo->setObjectName("picVideo");
    auto* lblVersion = new QLabel(QString::fromUtf8(VersionText.data(), qsizetype(VersionText.size())), title);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setFont(DesignFont("MS Sans Serif", 8.25, true));
    lblVersion->adjustSize();
    const bool openingVideo = game_.OpeningVideoOn == -1;
    if (openingVideo) {
        // Placeholder until Sound effects, event video clips and the display mode on Qt
        // Multimedia lands: the opening video plays in this panel.
        imgTitle->hide();
        picVideo->setGeometry(0, 0, 1024, 768);
        lblVersion->hide();
    } else {
        // Placeholder until Sound effects, event video clips and the display mode on Qt
        // Multimedia lands: the title music plays here when SoundOn is set.
        picVideo->hide();
        imgTitle->setPixmap(GamePictureFile("bitmaps/splash.png"));
        imgTitle->adjustSize();
        const int left = (title->width() - imgTitle->width()) / 2;
        const int top = (title->height() - imgTitle->height()) / 2;
        imgTitle->move(left, top);
        lblVersion->move(left + 280, top + 500);
        lblVersion->show();
        lblVersion->raise();
    }
    auto* tmrSplash = new QTimer(title);
    tmrSplash->setObjectName("tmrSplash");
    tmrSplash->setSingleShot(true);
    connect(tmrSplash, &QTimer::timeout, this, &frmKAV::CloseTitle);
    tmrSplash->start(openingVideo ? kOpeningVideoMs : kSplashMs);
    title->move(0, 0);
    title->show();
}

void frmKAV::CloseTitle()
{
    if (startUpRunning_) {
        titleClosePending_ = true;
        return;
    }
    titleClosePending_ = false;
    if (!title_) return;
    title_->close();
    title_ = nullptr;
    TitleUnload();
}

// The title window's unload: the campaign of the start-up is replaced by a fresh one before
// anybody plays it, and the game set-up opens.
void frmKAV::TitleUnload()
{
    CallCore(this, "Starting a new campaign", [&] {
        Reset_Messages_And_Speed(game_);
        hide();
        Initialize_Game_Data(game_);
        New_Game(game_);
        Load_Cursor(1);
    });
    ShowSetUp();
}

// Placeholder until Title window, game set-up and scenario settings: starting a game lands: the
// set-up is taken as done at once. Its closing moves the command bar to its place and shows
// the main window.
void frmKAV::ShowSetUp()
{
    Move("picMainMenu", kNoIndex, 770, 5);
    show();
    raise();
    activateWindow();
}

void frmKAV::Form_Unload()
{
    if (unloaded_) return;
    unloaded_ = true;
    CallCore(this, "Ending the game", [&] { ShutDownGame(game_); });
    // Placeholder until Sound effects, event video clips and the display mode on Qt Multimedia
    // lands: Restore_DisplayMode and Release_DirectSound give back the screen and the sound
    // device here.
    // No timer of the window ticks again, and the title goes with it.
    for (QTimer* timer : findChildren<QTimer*>()) timer->stop();
    if (title_) title_->close();
    if (processEnd_) processEnd_();
    else QCoreApplication::exit(0);
}

void frmKAV::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

}  // namespace kav::ui
