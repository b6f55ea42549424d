// The display mode (see display_mode.h).
#include "ui/media/display_mode.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace kav::ui {

namespace {

// The black screen behind the game. A click on it gives the game back the front.
class BlackScreen : public QWidget {
public:
    explicit BlackScreen(QWidget& game) : game_(game)
    {
        setObjectName("displayBackdrop");
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        setAutoFillBackground(true);
        setWindowTitle("Kavrolund");
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        game_.raise();
        game_.activateWindow();
    }

private:
    QWidget& game_;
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
    backdrop_ = std::make_unique<BlackScreen>(game);
    backdrop_->setGeometry(screen);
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
    backdrop_.reset();
    if (game_) {
        const bool shown = game_->isVisible();
        game_->setWindowFlags(game_->windowFlags() & ~Qt::FramelessWindowHint);
        if (shown) game_->show();
    }
}

}  // namespace kav::ui
