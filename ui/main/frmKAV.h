// The main window of the game: a fixed 1024x768 layout that every panel and map sits in. It
// holds a real widget for every control of its catalogue (ports/controls/frmKAV_controls.h),
// found by the control's name as its objectName and, for an element of a control array, its
// index in the property "index"; the core sets them through the common setters (NamedControls)
// and calls the window's procedures of MainWindowService.
//
// It is also the program's start and end: Form_Load runs the start-up before the event loop
// starts, and Form_Unload, reached when the window is closed, is the program's one way out.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "ports/controls/controls.h"
#include "ports/services/main_window_service.h"
#include "ui/assets.h"
#include "ui/controls/named_controls.h"
#include "windows/main/window_notifications.h"

class QLabel;
class QComboBox;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAV : public QWidget, public NamedControls {
    Q_OBJECT

public:
    static constexpr int LayoutWidth = 1024;
    static constexpr int LayoutHeight = 768;
    // The window's background colour, grey 0x737373.
    static constexpr QRgb kBackground = 0x737373;

    // A window over a game of its own, or over `game`. Either way the window becomes the game's
    // main window and the Qt platform its platform; nothing else of the game is touched until
    // Form_Load.
    explicit frmKAV(QWidget* parent = nullptr);
    explicit frmKAV(Game& game, QWidget* parent = nullptr);
    ~frmKAV() override;

    Game& game() { return game_; }

    // The program's start-up, once, before the event loop: preferences, dice, the title window,
    // the layout and the map arrays, the reference files, the window-size toggle and a new
    // campaign with the computer's map areas. The main window stays hidden; the title window's
    // closing later opens the game set-up, which shows it.
    void Form_Load();
    // The program's end: tells a network peer, leaves the session, releases sound and display,
    // closes the war diary and ends the process. Runs at most once; nothing is saved.
    void Form_Unload();
    // What ends the process after Form_Unload (tests put a recorder in its place).
    void SetProcessEnd(std::function<void()> end) { processEnd_ = std::move(end); }
    // The screen and sound layers the start-up sets up and the shutdown gives back. A window
    // without them (the tests') starts windowed and silent.
    struct Layers {
        std::function<void()> initDisplay;  // Init_DirectDraw
        std::function<bool()> initSound;    // Init_DirectSound; false ends the program
        std::function<void()> release;      // Restore_DisplayMode and Release_DirectSound
    };
    void SetLayers(Layers layers) { layers_ = std::move(layers); }
    // The title window while it is up (nullptr once it has closed), and closing it as its own
    // timer or the Esc key does.
    QWidget* TitleWindow() const { return title_; }
    void CloseTitle();
    // The start-up's layout step: panels to their places and states, map objects parked, the
    // RAF base icons and the route's base point. Form_Load runs it; a test may run it alone.
    void LayOut();
    // What the layout brings to the front of its container last, in this order: the window-button
    // box, the operations panel, the command points, the game's title, the side's poster and
    // picture, the hidden test label and the RAF base icons of the two maps.
    static constexpr std::array<std::string_view, 9> kStartUpFront{
        "picMenu3",   "picOpns", "lblCPoints", "lblGameT",  "imgPoster",
        "imgPicture", "lblTest", "imgUKBase",  "imgUKBase2"};

    // The centre of the large map's RAF base icon, where the raids' routes start and end.
    int RafBaseX() const { return rafBaseX_; }
    int RafBaseY() const { return rafBaseY_; }

    // The window-size toggle: maximised to normal and sent back (picture 520), or normal to
    // maximised (picture 519).
    void imgMaxW_Click();

    // The planning menu's button 0..7, as a click on it (frmKAV_command_bar.cpp).
    void imgPButton_Click(int index);
    // A key pressed or released in the game's codes (Esc 27, arrows 37..40, letters by their
    // capital) with Shift 1, Ctrl 2, Alt 4 summed; the window's own keys and the set-up
    // window's Esc come here (frmKAV_keyboard.cpp).
    void Form_KeyDown(int key, int shift);
    void Form_KeyUp(int key, int shift);

    // --- MainWindowService: the window's procedures ---
    void Load_Cursor(int kind) override;
    void Show_Cities(int city) override;
    void Draw_SUnits() override;
    void Draw_RangeRing(int unit) override;
    void imgMMenu_Click(int index) override;
    void imgExit_Click(int index) override;
    void lblAlert_Click(int index) override;
    // --- What the window's own controls add to the common setters ---
    // The map's name labels size to their text, and the information list's yellow title to its
    // caption's width.
    void SetCaption(std::string_view control, int index, const std::string& text) override;
    // The title strip, the close marks and the campaign status screen's research panel keep their
    // boxes (a larger picture is fitted into them); the large map is sized by its picture.
    void SetPicture(std::string_view control, int index, int pictureNumber) override;
    // The map objects take their picture's size: the engine centres them by half of it.
    void LoadPicture(std::string_view control, int index, const std::string& file) override;
    // The panels' close marks stay in front of what their panel brings forward, and a playing
    // event clip in front of the panels.
    void BringToFront(std::string_view control, int index) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmKAV(Game& game, QWidget* parent, bool ownsGame);

    // Start-up steps of the window's own.
    void ShowTitle();
    void TitleUnload();

    // Creates the widgets of the window's design and the control arrays.
    void BuildControls();
    // The controls of the situation display's panels (frmKAV_display.cpp).
    void BuildDisplayControls();
    void BuildVideoPanel();
    // The close and size buttons of the panels, each moved into its panel with what it sizes,
    // and their mouse (frmKAV_close_buttons.cpp).
    void SetUpCloseButtons();
    // The command bar's and the planning menu's buttons: places, pictures, tooltips and mouse
    // handlers (frmKAV_command_bar.cpp); the window's timers (frmKAV_timers.cpp).
    void BuildCommandBar();
    void ConnectTimers();
    // The map views' mouse, the edge-scroll timers and the panels dragged by their titles
    // (frmKAV_map_views.cpp).
    void ConnectMapViews();
    void ConnectKeyboard();
    // The player's mouse on the window waits while a peer's message is carried out and follows
    // it (frmKAV_mouse_gate.cpp).
    void HoldMouseDuringPeerMessages();
    // Where the pointer is, in the game's 1024 x 768 pixels.
    QPoint PointerInGame() const;
    friend class ButtonEvents;
    // The information window's lists and side panels and the airplane data window
    // (ui/info/frmKAV_info.cpp), with their clicks wired to the core.
    void BuildInfoControls();
    // The information window's cards and the campaign status screen (panels/briefing_controls.cpp).
    void BuildBriefingControls();
    // The raid planner's panel, and the route markers' time tips (panels/raid_planner_controls.cpp);
    // the markers' presses are map clicks (frmKAV_map_views.cpp).
    void BuildPlannerControls();
    void ConnectRouteMarkers();
    // A control of the design, which replaces the catalogue's generic one of the same name.
    template <class W, class... Args>
    W* Add(QWidget* container, const char* name, int index, Args&&... args)
    {
        return Register(new W(container, std::forward<Args>(args)...), name, index);
    }
    QWidget* Panel(QWidget* container, const char* name, QRect geometry, bool visible);
    QWidget* picPlanning() const;
    // A picture larger than its box, fitted into it; any other picture as it is.
    static QPixmap FittedPicture(const QPixmap& picture, QSize box);
    // The panel's close and size marks in front of everything else of the panel: a title brought
    // forward never covers them.
    static void KeepCloseMarksOnTop(QWidget* panel);
    // A caption spaced out with blanks, its lettering tightened until it fits its label.
    static void FitBlankSpacedCaption(QLabel* label);
    // A caption too long for its label (or for the first `width` pixels of it) in the label's own
    // face, set in the condensed face and, where that is not enough, smaller, so that both of its
    // ends show; a caption that fits keeps the label's own face.
    static void FitCaptionToWidth(QLabel* label, int width = std::numeric_limits<int>::max());

    std::unique_ptr<Game> ownGame_;
    Game& game_;
    WindowNotifications notifications_;
    // The top left corner of the game's 1024 x 768 screen.
    QPoint screenCorner_{0, 0};
    int rafBaseX_ = 0;
    int rafBaseY_ = 0;

    // The custom pointer last loaded, which pointer kind 5 shows for a side it does not know.
    std::optional<QCursor> customCursor_;

    QPointer<QWidget> title_;
    bool startUpRunning_ = false;
    bool titleClosePending_ = false;  // the title's time ran out under a start-up box
    bool unloaded_ = false;
    std::function<void()> processEnd_;
    Layers layers_;
};

}  // namespace kav::ui
