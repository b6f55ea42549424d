// The display mode (see display_mode.h).
#include "ui/media/display_mode.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "ui/window_stacking.h"

namespace kav::ui {

namespace {

// The black screen behind the game. It never takes the keyboard, so the desktop never hands it
// over to it when a window of the game closes; a click on it gives the game's window in front
// back (which is not always the main window: the set-up stands in its place between games).
class BlackScreen : public QWidget {
public:
    BlackScreen()
    {
        setObjectName("displayBackdrop");
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                       Qt::WindowDoesNotAcceptFocus);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        setAutoFillBackground(true);
        setWindowTitle("Kavrolund");
    }

protected:
    void mousePressEvent(QMouseEvent*) override { BringFrontWindowBack(); }
};

}  // namespace

QRect SystemScreen::Geometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

void SystemScreen::ShowBox(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setObjectName("displayModeError");
    box.exec();
}

DisplayMode::DisplayMode(DisplayScreen& screen) : screen_(screen) {}

DisplayMode::~DisplayMode() { Restore_DisplayMode(); }

void DisplayMode::Init_DirectDraw(QWidget& game)
{
    game_ = &game;
    const QRect screen = screen_.Geometry();
    if (screen.width() < kWidth || screen.height() < kHeight) {
        screen_.ShowBox("Video Display Error!", "Kavrolund");
        origin_ = game.pos();
        return;
    }
    backdrop_ = std::make_unique<BlackScreen>();
    backdrop_->setGeometry(screen);
    SetBackdrop(backdrop_.get());
    backdrop_->show();
    origin_ = screen.topLeft() + QPoint((screen.width() - kWidth) / 2, (screen.height() - kHeight) / 2);
    const bool shown = game.isVisible();
    game.setWindowFlags(game.windowFlags() | Qt::FramelessWindowHint);
    game.move(origin_);
    if (shown) game.show();
}

void DisplayMode::Restore_DisplayMode()
{
    if (!backdrop_) return;
    SetBackdrop(nullptr);
    backdrop_.reset();
    if (game_) {
        const bool shown = game_->isVisible();
        game_->setWindowFlags(game_->windowFlags() & ~Qt::FramelessWindowHint);
        if (shown) game_->show();
    }
}

}  // namespace kav::ui
