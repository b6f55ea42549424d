// The game-setup window: game type, side, a new or a saved campaign, and the options, help,
// About and exit buttons, over the whole screen in place of the main window. What each click
// does is decided by the core (windows/dialogs/game_setup.h); the window shows its panels.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "ports/controls/controls.h"
#include "windows/dialogs/game_setup.h"

class QLabel;

namespace kav {
struct Game;
}

namespace kav::ui {

class PictureButton;

class frmPlayerSide : public QWidget, public PlayerSideWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // The window over `mainWindow`'s screen; `mainWindow` is shown and hidden by the hand-over
    // and receives the Esc key.
    frmPlayerSide(Game& g, QWidget* mainWindow);

    // Shown at its game-type panel, as each showing starts.
    void ShowAtGameType();

    // Options (the options window) and About, which the window opens itself.
    std::function<void()> onOptions;
    std::function<void()> onAbout;

    // The control of that name and index (-1 outside an array), or nullptr.
    QWidget* Control(const std::string& name, int index = -1) const;
    PictureButton* Button(const std::string& name, int index = -1) const;
    QWidget* Control(ControlId control) const { return Control(std::string(control.name), control.index); }
    PictureButton* Button(ControlId control) const
    {
        return Button(std::string(control.name), control.index);
    }

    // --- PlayerSideWindow ---
    void ShowPanel(SetupPanel panel) override;
    void HidePanels() override;
    void ShowSideLook(int side) override;
    void Hide() override;
    void ShowMainWindow() override;
    void PlaceMapAreas() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The desktop's close (the window has no frame: a key of the window manager) closes the
    // main window, in whose place the set-up stands, and so ends the program as there.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* AddPanel(const char* name, QRect geometry);
    PictureButton* AddButton(QWidget* parent, const char* name, int index, int raised, int pressed, QRect geometry,
                             const char* tip);
    // Runs a click through the core; the window's own state is kept by the core's calls back.
    void Act(const QString& what, const std::function<void()>& body);

    Game& g_;
    QPointer<QWidget> mainWindow_;
    QPixmap background_;
    std::map<std::pair<std::string, int>, QWidget*> controls_;
};

}  // namespace kav::ui
