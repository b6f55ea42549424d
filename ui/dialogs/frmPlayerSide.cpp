// The game-setup window (see frmPlayerSide.h).
#include "ui/dialogs/frmPlayerSide.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "opponent/map_areas.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/assets.h"
#include "ui/controls/window_look.h"
#include "ui/core_entry.h"

namespace kav::ui {

namespace {

// Filled behind each panel that AddPanel makes; kPanelText colours each panel caption.
constexpr QRgb kPanelBack = qRgb(46, 48, 38);
constexpr QRgb kPanelText = qRgb(232, 220, 176);

// Makes a caption centred in its rectangle, in the panel's text colour; the caller files it in
// controls_ itself.
QLabel* PanelCaption(QWidget* panel, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(BoxFont(9.75));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(kPanelText));
    label->setPalette(palette);
    return label;
}

}  // namespace

// Builds three panels, the menu buttons and the exit button over one background, and files each
// control in controls_ under its name and index so the core's calls back can find it. All three
// panels share the middle of the screen, so only the one that ShowPanel shows may be visible.
frmPlayerSide::frmPlayerSide(Game& g, QWidget* mainWindow)
    : QWidget(nullptr), g_(g), mainWindow_(mainWindow), background_(GamePictureFile("bitmaps/setup.png"))
{
    setObjectName("frmPlayerSide");
    setWindowTitle("Game Setup");
    // With no frame, the desktop's close reaches the window only through closeEvent.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setFixedSize(kWidth, kHeight);
    // Lets the window take the keyboard focus that ShowAtGameType gives it, so Esc reaches
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);

    // The game-type panel, top to bottom: against the computer, by e-mail, host, join, quit.
    QWidget* picGtype = AddPanel("picGtype", QRect(409, 275, 200, 225));
    // `index` is the game type passed to the core and also the button's index in controls_; the
    // list order (1, 4, 2, 3, 6) is the order on screen.
    struct Option {
        int index;
        const char* tip;
    };
    // Each button is 40 pixels below the last: y 16, 56, 96, 136, 176, so the fifth ends at 204,
    // inside the 225-pixel panel.
    int y = 16;
    for (const Option& o : {Option{1, "Play Against the Computer"}, Option{4, "Start a Play-by-Email Game "},
                            Option{2, "Host a Multi-Player Game"}, Option{3, "Join a Multi-Player Game"},
                            Option{6, nullptr}}) {
        const ButtonFaces faces = GameTypeFaces(o.index);
        PictureButton* button =
            AddButton(picGtype, "imgPOption", o.index, faces.released, faces.pressed, QRect(20, y, 160, 28), o.tip);
        // The lambda captures a copy, because `o` refers into the initializer list, which is gone
        // once the loop ends.
        const int option = o.index;
        button->onAct = [this, option] {
            Act("Choosing the game", [&] { PlayerSide_GameType(g_, *this, option); });
        };
        y += 40;
    }

    QWidget* picSide = AddPanel("picSide", QRect(390, 270, 250, 230));
    controls_[{"lblSide", -1}] = PanelCaption(picSide, "lblSide", "Choose your side ...", QRect(0, 10, 250, 20));
    // Side 1 sits at x 10 and side 2 at x 130, each 110 wide, side by side in the 250-pixel panel.
    for (int side : {1, 2}) {
        const ButtonFaces faces = SideFaces(side);
        PictureButton* button = AddButton(picSide, "imgside", side, faces.released, faces.pressed,
                                          QRect(side == SideCode::British ? 10 : 130, 50, 110, 150),
                                          side == SideCode::British ? "Play British Side" : "Play German Side");
        button->onAct = [this, side] { Act("Choosing the side", [&] { PlayerSide_Side(g_, *this, side); }); };
    }

    QWidget* picNgame = AddPanel("picNgame", QRect(323, 273, 376, 225));
    controls_[{"lblNgame", -1}] = PanelCaption(picNgame, "lblNgame", "Select a game type...", QRect(0, 10, 376, 20));
    auto* imgSymbol = new QLabel(picNgame);
    imgSymbol->setObjectName("imgSymbol");
    imgSymbol->setGeometry(30, 64, 96, 96);
    controls_[{"imgSymbol", -1}] = imgSymbol;
    for (int i : {0, 1}) {
        // Both buttons start with the British faces; ShowSideLook changes them once a side is
        // chosen.
        const ButtonFaces faces = NewOrSavedFaces(i, SideCode::British);
        PictureButton* button = AddButton(picNgame, "imgNGame", i, faces.released, faces.pressed,
                                          QRect(170, i == 0 ? 72 : 124, 160, 28),
                                          i == 0 ? "Start a New Game" : "Load Saved Game");
        button->onAct = [this, i] { Act("Choosing the campaign", [&] { PlayerSide_NewOrSaved(g_, *this, i); }); };
    }

    // Options, help and About click as they are pressed.
    struct Menu {
        int index, x;
        const char* tip;
    };
    // The three menu buttons are 27 pixels wide and spaced 27 apart, so they touch; the exit
    // button follows at x 990.
    for (const Menu& m : {Menu{15, 906, "Game Options"}, Menu{17, 933, "Help"}, Menu{21, 960, "About"}}) {
        const ButtonFaces faces = MenuFaces(m.index);
        PictureButton* button =
            AddButton(this, "imgMMenu", m.index, faces.released, faces.pressed, QRect(m.x, 5, 27, 27), m.tip);
        // The click sounds on the press, not when the button acts.
        button->onPress = [this] { Play_Sound(g_, Sound::Click); };
        const int index = m.index;
        // Options and About go to the window's own callbacks and do nothing while these are unset;
        // only help goes through the core.
        button->onAct = [this, index] {
            if (index == 15 && onOptions) onOptions();
            if (index == 17) Act("Opening the help", [&] { PlayerSide_Menu(g_, 17); });
            if (index == 21 && onAbout) onAbout();
        };
    }
    // Index -1 gives the exit button no "index" property and files it as ("imgExit", -1), the key
    // that Control("imgExit") looks for.
    PictureButton* imgExit =
        AddButton(this, "imgExit", -1, kExitFaces.released, kExitFaces.pressed, QRect(990, 5, 27, 27), "End Kavrolund");
    imgExit->onAct = [this] { Act("Ending the game", [&] { PlayerSide_Exit(g_); }); };

    // Without this, all three overlapping panels would show with the window.
    ShowPanel(SetupPanel::GameType);
}

QWidget* frmPlayerSide::AddPanel(const char* name, QRect geometry)
{
    auto* panel = new QWidget(this);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    // Needed so that the panel's Window colour is painted over the background picture.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(kPanelBack));
    panel->setPalette(palette);
    controls_[{name, -1}] = panel;
    return panel;
}

// A negative index sets no "index" property. A second control with the same name and index
// replaces the first one in controls_.
PictureButton* frmPlayerSide::AddButton(QWidget* parent, const char* name, int index, int raised, int pressed,
                                        QRect geometry, const char* tip)
{
    auto* button = new PictureButton(parent, name, raised, pressed, geometry);
    if (index >= 0) button->setProperty("index", index);
    if (tip) button->setToolTip(tip);
    controls_[{name, index}] = button;
    return button;
}

// Matches the exact pair, so Control("imgNGame") without an index finds nothing: those buttons are
// filed as 0 and 1.
QWidget* frmPlayerSide::Control(const std::string& name, int index) const
{
    const auto it = controls_.find({name, index});
    return it == controls_.end() ? nullptr : it->second;
}

PictureButton* frmPlayerSide::Button(const std::string& name, int index) const
{
    // nullptr when nothing is filed under the key or the control is not a PictureButton.
    return qobject_cast<PictureButton*>(Control(name, index));
}

void frmPlayerSide::Act(const QString& what, const std::function<void()>& body) { CallCore(this, what, body); }

// Resets to the game-type panel, puts the window at the game area's corner, then shows it, raises
// it, activates it and focuses it, so keys come here rather than to the main window.
void frmPlayerSide::ShowAtGameType()
{
    ShowPanel(SetupPanel::GameType);
    PlaceOnGame(*this, QPoint(0, 0));
    show();
    raise();
    activateWindow();
    setFocus();
}

void frmPlayerSide::ShowPanel(SetupPanel panel)
{
    HidePanels();
    // Any value other than GameType or Side shows the new-or-saved panel.
    QWidget* shown = Control(panel == SetupPanel::GameType ? "picGtype"
                             : panel == SetupPanel::Side   ? "picSide"
                                                           : "picNgame");
    shown->show();
    shown->raise();
}

void frmPlayerSide::HidePanels()
{
    // Relies on the constructor having filed all three panels; Control returns nullptr for a
    // missing name.
    for (const char* name : {"picGtype", "picSide", "picNgame"}) Control(name)->hide();
}

// Gives the new and saved buttons the chosen side's faces and puts the side's emblem in imgSymbol.
void frmPlayerSide::ShowSideLook(int side)
{
    for (int i : {0, 1}) {
        const ButtonFaces faces = NewOrSavedFaces(i, side);
        Button("imgNGame", i)->SetFaces(faces.released, faces.pressed);
    }
    qobject_cast<QLabel*>(Control("imgSymbol"))->setPixmap(GamePicture(SideEmblem(side)));
}

void frmPlayerSide::Hide() { hide(); }

void frmPlayerSide::ShowMainWindow()
{
    // The QPointer is null once the main window has been deleted; nothing is shown then.
    if (!mainWindow_) return;
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

void frmPlayerSide::PlaceMapAreas() { Init_Map_Areas(g_); }

void frmPlayerSide::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Only Esc is passed to the core as 27; every other key goes as 0.
    const int code = event->key() == Qt::Key_Escape ? 27 : 0;
    if (!PlayerSide_PassesKey(code, mods & Qt::ShiftModifier, mods & Qt::ControlModifier, mods & Qt::AltModifier))
        return;
    if (!mainWindow_) return;
    // A new key event with the same type, key, modifiers and text is sent straight to the main
    // window.
    QKeyEvent copy(event->type(), event->key(), mods, event->text());
    QCoreApplication::sendEvent(mainWindow_, &copy);
}

void frmPlayerSide::closeEvent(QCloseEvent* event)
{
    // A close called from code goes ahead; only the close from the desktop is turned into closing
    // the main window.
    if (!event->spontaneous()) return;
    // Closed alone, the set-up would leave the program running with no window of the game on
    // the screen (with the black screen only, on a full screen): the player's close of the
    // window the game stands in is his exit.
    event->ignore();
    if (mainWindow_) mainWindow_->close();
}

void frmPlayerSide::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A grey fill when the setup picture failed to load; otherwise the picture is drawn unscaled
    // from the corner.
    if (background_.isNull())
        p.fillRect(rect(), QColor(115, 115, 115));
    else
        p.drawPixmap(0, 0, background_);
}

}  // namespace kav::ui
