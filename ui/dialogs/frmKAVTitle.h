// The title window: the splash picture with the version and the title music, or the opening
// video over the whole screen; the same window later shows the closing picture while the
// program ends. What it shows and what a key does is decided by the core
// (windows/dialogs/title_window.h).
#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>

class QTimer;

namespace kav {
struct Game;
}

namespace kav::ui {

class ClipPlayer;

class frmKAVTitle : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // Loads the window over the screen (top-most, black) for the splash, the opening video or,
    // when the game has set ClosingScreen, the closing picture. `mainWindow` is what Esc on the
    // closing screen closes; the window goes with it.
    frmKAVTitle(Game& g, QWidget* mainWindow);
    ~frmKAVTitle() override;

    // Runs once as the title closes by its time or by Esc (never on the closing screen): the
    // main window's hand-over to the game set-up.
    std::function<void()> onUnload;

    // Shows the window as its load left it.
    void ShowTitle();
    // The closing screen: the closing picture centred, no version, in front.
    void ShowClosingPicture();

    QLabel* Picture() const { return imgTitle_; }
    QLabel* Version() const { return lblVersion_; }
    QWidget* VideoPanel() const { return picVideo_; }
    QTimer* SplashTimer() const { return tmrSplash_; }
    ClipPlayer* Video() const { return player_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void StartSplashTimer(int ms);
    void VideoDone();

    Game& g_;
    QPointer<QWidget> mainWindow_;
    QLabel* imgTitle_;
    QLabel* lblVersion_;
    QWidget* picVideo_;
    QTimer* tmrSplash_;
    ClipPlayer* player_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace kav::ui
