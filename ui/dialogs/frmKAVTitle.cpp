// The title window (see frmKAVTitle.h).
#include "ui/dialogs/frmKAVTitle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "rules/savegame/program_log.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/window_look.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "ui/media/clip_player.h"
#include "windows/dialogs/small_windows.h"
#include "windows/dialogs/title_window.h"
#include "windows/display/window_state.h"

namespace kav::ui {

// A frameless, always-on-top tool window with a black background that deletes itself when closed;
// Title_Load chooses whether it opens on the video, the splash picture or nothing yet.
frmKAVTitle::frmKAVTitle(Game& g, QWidget* mainWindow) : QWidget(mainWindow), g_(g), mainWindow_(mainWindow)
{
    setObjectName("frmKAVTitle");
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    imgTitle_ = new QLabel(this);
    imgTitle_->setObjectName("imgTitle");
    imgTitle_->setPixmap(GamePictureFile("bitmaps/splash.png"));
    // The splash label is always 640 x 480, whatever the picture's own size.
    imgTitle_->resize(640, 480);

    picVideo_ = new QWidget(this);
    picVideo_->setObjectName("picVideo");
    picVideo_->setAutoFillBackground(true);
    picVideo_->setPalette(palette);

    lblVersion_ = new QLabel(FromGameText(VersionText), this);
    lblVersion_->setObjectName("lblVersion");
    lblVersion_->setFont(DesignFont("MS Sans Serif", 8.25, true));
    lblVersion_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette red = lblVersion_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblVersion_->setPalette(red);
    lblVersion_->adjustSize();

    tmrSplash_ = new QTimer(this);
    tmrSplash_->setObjectName("tmrSplash");
    tmrSplash_->setSingleShot(true);
    // The single-shot timer closes the window, so its end goes through closeEvent like any other
    // close.
    connect(tmrSplash_, &QTimer::timeout, this, &QWidget::close);

    TitleLoad load;
    CallCore(this, "Showing the title", [&] { load = Title_Load(g_); });
    switch (load.screen) {
    // The closing screen starts no timer and no player; its picture is put in later by
    // ShowClosingPicture.
    case TitleScreen::Closing:
        picVideo_->hide();
        break;
    case TitleScreen::OpeningVideo: {
        imgTitle_->hide();
        lblVersion_->hide();
        picVideo_->setGeometry(0, 0, kWidth, kHeight);
        picVideo_->show();
        picVideo_->raise();
        // The player draws on picVideo_; the timer also runs, so the window closes after timeMs
        // even if the clip is still playing.
        player_ = new ClipPlayer(picVideo_, InstallationFolder(), this);
        connect(player_, &ClipPlayer::Finished, this, &frmKAVTitle::VideoDone);
        player_->Open(g_.VideoPath);
        player_->Play();
        StartSplashTimer(load.timeMs);
        break;
    }
    case TitleScreen::Splash:
        picVideo_->hide();
        imgTitle_->move((kWidth - imgTitle_->width()) / 2, (kHeight - imgTitle_->height()) / 2);
        // The version text is placed 280 pixels right of and 500 below the splash picture's
        // top-left corner.
        lblVersion_->move(imgTitle_->x() + 280, imgTitle_->y() + 500);
        lblVersion_->show();
        lblVersion_->raise();
        StartSplashTimer(load.timeMs);
        break;
    }
}

frmKAVTitle::~frmKAVTitle()
{
    // The player lets go of its surface, which is deleted with the window's other children.
    delete player_;
}

// The title's time runs on the clock the main window's timers run on (a test's manual clock).
void frmKAVTitle::StartSplashTimer(int ms)
{
    // The interval is set before RunTimer starts the timer; closeEvent stops it with false.
    tmrSplash_->setInterval(ms);
    RunTimer(tmrSplash_, true);
}

void frmKAVTitle::ShowTitle()
{
    // Put at the game area's top-left, then raised and activated so key presses reach
    // keyPressEvent.
    PlaceOnGame(*this, QPoint(0, 0));
    show();
    raise();
    activateWindow();
}

void frmKAVTitle::ShowClosingPicture()
{
    lblVersion_->hide();
    picVideo_->hide();
    imgTitle_->setPixmap(GamePicture(Picture::ClosingPicture));
    // When the closing picture cannot be loaded, the label takes the whole window's size;
    // otherwise the picture's own size, then it is centred.
    imgTitle_->resize(imgTitle_->pixmap().isNull() ? QSize(kWidth, kHeight) : imgTitle_->pixmap().size());
    imgTitle_->move((kWidth - imgTitle_->width()) / 2, (kHeight - imgTitle_->height()) / 2);
    imgTitle_->show();
    ShowTitle();
}

void frmKAVTitle::VideoDone()
{
    // The window stays black until its time is up.
    if (player_) player_->Close();
    picVideo_->hide();
}

void frmKAVTitle::keyPressEvent(QKeyEvent* event)
{
    // Only Escape passes the core a code, 27; every other key passes 0 and the core decides what
    // that means.
    const int code = event->key() == Qt::Key_Escape ? 27 : 0;
    TitleKey key = TitleKey::Nothing;
    CallCore(this, "A key on the title", [&] { key = Title_KeyDown(g_, code); });
    if (key == TitleKey::CloseTitle) {
        close();
    } else if (key == TitleKey::EndProgram && mainWindow_) {
        mainWindow_->close();
    }
}

void frmKAVTitle::closeEvent(QCloseEvent* event)
{
    // The timer and any open clip are stopped first, so neither acts on a window being closed.
    RunTimer(tmrSplash_, false);
    if (player_ && player_->IsOpen()) player_->Close();
    event->accept();
    // onUnload runs at most once, and not at all while ClosingScreen is nonzero.
    if (unloaded_ || Windows(g_).ClosingScreen != 0) return;
    unloaded_ = true;
    if (onUnload) onUnload();
}

}  // namespace kav::ui
