// The display mode: the game is laid out for a 1024 x 768 screen. The screen's own mode is
// never changed; instead a black window fills the screen and the game sits centred on it. A
// screen smaller than the game gets one box saying so, and the game then runs in a window.
#pragma once

#include <QRect>
#include <QString>
#include <memory>

class QWidget;

namespace kav::ui {

// The screen the game runs on, and the box that reports it too small. Tests use a fake.
class DisplayScreen {
public:
    virtual ~DisplayScreen() = default;
    virtual QRect Geometry() = 0;
    // A modal box with an OK button.
    virtual void ShowBox(const QString& text, const QString& title) = 0;
};

// The primary screen and a system message box.
class SystemScreen : public DisplayScreen {
public:
    QRect Geometry() override;
    void ShowBox(const QString& text, const QString& title) override;
};

class DisplayMode {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    explicit DisplayMode(DisplayScreen& screen);
    ~DisplayMode();
    DisplayMode(const DisplayMode&) = delete;
    DisplayMode& operator=(const DisplayMode&) = delete;

    // Puts `game` (the main window, still hidden) centred on a full-screen black window, or,
    // on a screen too small for it, reports "Video Display Error!" and leaves it a window.
    void Init_DirectDraw(QWidget& game);
    // Leaves full screen: the black window goes and the game is a window again.
    void Restore_DisplayMode();

    bool IsFullScreen() const { return backdrop_ != nullptr; }
    // The black window behind the game while in full screen; nullptr otherwise.
    QWidget* Backdrop() const { return backdrop_.get(); }
    // Where the game's top-left corner sits on the screen.
    QPoint GameOrigin() const { return origin_; }

private:
    DisplayScreen& screen_;
    std::unique_ptr<QWidget> backdrop_;
    QWidget* game_ = nullptr;
    QPoint origin_;
};

}  // namespace kav::ui
