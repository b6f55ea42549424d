// The main window of the game (see frmKAV.h).
#include "ui/main/frmKAV.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QtGlobal>

#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/pictures.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/services/do_nothing_services.h"
#include "windows/display/raid_route_display.h"
#include "ui/application.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/game_text.h"
#include "ui/platform.h"

namespace kav::ui {

frmKAV::frmKAV(QWidget* parent) : frmKAV(*new Game, parent, true) {}

frmKAV::frmKAV(Game& game, QWidget* parent) : frmKAV(game, parent, false) {}

frmKAV::frmKAV(Game& game, QWidget* parent, bool ownsGame)
    : QWidget(parent), NamedControls(static_cast<QWidget&>(*this)), ownGame_(ownsGame ? &game : nullptr), game_(game)
{
    setObjectName("frmKAV");
    setWindowTitle("Kavrolund");
    // Borderless, and maximised as designed until the start-up's window-size toggle.
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowState(Qt::WindowMaximized);
    setFixedSize(LayoutWidth, LayoutHeight);
    SetBackground(this, QColor(kBackground));
    game_.services.mainWindow = this;
    // The window shows what the rules tell it, unless a test listens to them first.
    if (game_.services.notifications == DoNothing<DoNothingNotifications>()) game_.services.notifications = &notifications_;
    game_.services.platform = &ThePlatform();
    BuildControls();
    BuildCommandBar();
    ConnectTimers();
    ConnectMapViews();
    ConnectKeyboard();
    HoldMouseDuringPeerMessages();
    ConnectRouteMarkers();
    Show_No_Raid(game_);  // the raid panel's design texts
    // The planning menu's title is made with the command bar, after the menu's close mark.
    KeepCloseMarksOnTop(picPlanning());
}

frmKAV::~frmKAV()
{
    delete title_;
    if (game_.services.mainWindow == this) game_.services.mainWindow = DoNothing<DoNothingMainWindow>();
    if (game_.services.notifications == &notifications_)
        game_.services.notifications = DoNothing<DoNothingNotifications>();
}

QWidget* frmKAV::Panel(QWidget* container, const char* name, QRect geometry, bool visible)
{
    auto* w = Add<QLabel>(container, name, kNoIndex);
    w->setGeometry(geometry);
    SetBackground(w, QColor(0x5a5a5a));
    w->setFrameShape(QFrame::Box);
    w->setVisible(visible);
    return w;
}

void frmKAV::BuildControls()
{
    using F = ShapeItem::Form;
    const QColor red(Qt::red), green(Qt::green), grey(kBackground);

    // Panels of the window's design, at their design places; the layout step moves them.
    QWidget* picOpns = Panel(this, "picOpns", {20, 0, 156, 100}, true);
    Panel(this, "picPlanning", {20, 120, 163, 279}, false);
    QWidget* picBMission = Panel(this, "picBMission", {20, 120, 164, 623}, false);
    QWidget* picUnitData = Panel(this, "picUnitData", {20, 120, 165, 190}, false);
    QWidget* picRaids = Panel(this, "picRaids", {20, 193, 165, 200}, false);
    QWidget* picUnitData2 = Panel(this, "PicUnitData2", {20, 310, 165, 330}, false);
    Panel(this, "picTarget", {20, 665, 165, 68}, false);
    QWidget* picMessages = Panel(this, "picMessages", {187, -1, 577, 75}, false);
    QWidget* picPlane = Panel(this, "picPlane", {500, 6, 250, 56}, true);
    static_cast<QLabel*>(picPlane)->setFrameShape(QFrame::NoFrame);  // a picture strip: its picture whole
    QWidget* picMenu3 = Panel(this, "picMenu3", {992, 5, 27, 27}, true);
    QWidget* picVStatus = Panel(this, "picVStatus", {0, 0, 1024, 768}, false);
    Panel(this, "picInfo", {640, 184, 129, 105}, false);
    Panel(this, "picPlaneData", {kParked, kParked, 144, 70}, false);
    Panel(this, "picMenu1", {kParked, kParked, 569, 89}, false);
    QWidget* picMainMenu = Panel(this, "picMainMenu", {536, 104, 230, 27}, false);
    // The cover, the size of its picture, lies over every button of the planning menu from the
    // top of the first to the foot of the last, below the menu's title and its close mark.
    Add<QLabel>(picPlanning(), "imgMenuOff", kNoIndex)->setGeometry(6, 21, 151, 256);
    Add<QLabel>(picUnitData2, "imgPicture2", kNoIndex)->setGeometry(8, 195, 145, 109);
    Panel(picRaids, "picInterceptors", {0, 104, 165, 96}, false);
    QWidget* picChart = Panel(picVStatus, "picChart", {40, 80, 944, 600}, true);

    // The map viewports and their maps.
    QWidget* picParent = Panel(this, "picParent", {190, 70, 805, 690}, true);
    QWidget* picParent2 = Panel(this, "PicParent2", {190, 70, 805, 690}, true);
    for (QWidget* v : {picParent, picParent2}) {
        static_cast<QLabel*>(v)->setFrameShape(QFrame::NoFrame);
        SetBackground(v, grey);
    }
    auto* picMap = Add<QLabel>(picParent, "picMap", kNoIndex);
    auto* picMap2 = Add<QLabel>(picParent2, "picMap2", kNoIndex);
    picMap->setGeometry(0, 0, 805, 690);
    picMap2->setGeometry(-80, -40, 920, 760);
    picMap2->setScaledContents(true);
    Add<ShapeItem>(this, "shpOutline", kNoIndex, F::Rectangle, QColor(Qt::black), 2, QColor(), Qt::NoBrush)
        ->setGeometry(188, 68, 809, 694);
    picParent->raise();
    picParent2->raise();

    // Every control of the catalogue, in its container.
    auto containerOf = [&](std::string_view n) -> QWidget* {
        const bool overview = n.ends_with('2') && n != "lblTime2" && n != "linMinute2" && n != "linHour2" &&
                              n != "linTimer2";
        if (n.starts_with("imgMission") || n.starts_with("linFacing") || n.starts_with("linRaid") ||
            n.starts_with("imgCP") || n.starts_with("imgTarget") || n.starts_with("lblTarget") ||
            n.starts_with("shpRCircle") || n.starts_with("imgUKBase") || n.starts_with("linTarget"))
            return overview ? picMap2 : picMap;
        if (n == "imgMMenu" || n == "imgExit") return picMainMenu;
        if (n == "lblAlert") return picUnitData;
        if (n.ends_with("P") && n.starts_with("lbl")) return picBMission;
        if (n == "lblTakeoff" || n == "lblTOT" || n == "lblLanding" || n == "lblTDistance") return picRaids;
        if (n == "lstMessages") return picMessages;
        if (n == "lblMPStatus" || n == "lblCPoints") return this;
        // The developers' buttons: two hidden on the command bar and the planning panel.
        if (n == "Command4") return picMainMenu;
        if (n == "Command10") return picPlanning();
        if (n.starts_with("Command") || n == "cmdPlay" || n == "Combo1") return FindWidget("picMenu1");
        return picOpns;
    };
    auto* picClock2 = Add<QLabel>(picOpns, "picClock2", kNoIndex);
    picClock2->setGeometry(4, 4, 25, 25);
    auto* picWorld = Add<QLabel>(picOpns, "picWorld", kNoIndex);
    picWorld->setGeometry(60, 8, 80, 81);
    SetBackground(picWorld, QColor(Qt::black));

    BuildDisplayControls();
    BuildInfoControls();
    BuildPlannerControls();
    BuildVideoPanel();
    for (const CatalogueEntry& e : kav::frmKAV::AllControls().controls) {
        const std::string name(e.name);
        const char* n = name.c_str();
        const int first = e.IsArray() ? e.first : kNoIndex;
        const int last = e.IsArray() ? e.last : kNoIndex;
        QWidget* container = containerOf(e.name);
        if (e.name == "linMinute2" || e.name == "linHour2" || e.name == "linTimer2" || e.name == "lblTime2")
            container = picClock2;
        if (e.name == "shpWorld") container = picWorld;
        for (int i = first; i <= last; ++i) {
            if (FindControl(e.name, i)) continue;  // built with its panel already
            QWidget* w = nullptr;
            switch (e.kind) {
            case ControlKind::Label: {
                auto* l = Add<QLabel>(container, n, i);
                if (e.name == "lblTarget") l->setFont(DesignFont("MS Sans Serif", 8.25, true));
                if (e.name == "lblTarget2") l->setFont(DesignFont("Small Fonts", 6.75));
                if (e.name.starts_with("lblTarget")) SetBackground(l, QColor(Qt::white));
                w = l;
                break;
            }
            case ControlKind::Image:
            case ControlKind::PictureBox: w = Add<QLabel>(container, n, i); break;
            case ControlKind::Line: {
                const bool facing = e.name.starts_with("linFacing");
                const bool route = e.name.starts_with("linRaid");
                QColor c = e.name == "linFacing" ? green : red;
                if (!facing) c = QColor(Qt::black);
                if (e.name == "linTimer2") c = red;
                // The route's legs, 3 pixels wide on both maps: outbound 1..4 green, the way home
                // 5..8 dark green.
                if (route) c = i <= 4 ? QColor(0, 192, 0) : QColor(0, 64, 0);
                w = Add<LineItem>(container, n, i, c, e.name == "linFacing" || route ? 3 : (facing ? 2 : 1));
                break;
            }
            case ControlKind::Shape:
                // The world map's view frame is an open rectangle; the map circles are hatched.
                w = Add<ShapeItem>(container, n, i, e.name == "shpWorld" ? F::Rectangle : F::Circle, red, 1, red,
                                   e.name == "shpWorld" ? Qt::NoBrush : Qt::BDiagPattern);
                w->resize(40, 40);
                break;
            case ControlKind::List: w = Add<QListWidget>(container, n, i); break;
            case ControlKind::ComboBox: w = Add<QComboBox>(container, n, i); break;
            case ControlKind::Button: w = Add<QPushButton>(container, n, i); break;
            case ControlKind::TextBox: w = Add<QLineEdit>(container, n, i); break;
            case ControlKind::Timer: AddTimer(n, 0); break;
            }
            if (w) w->show();
        }
    }
    // The night's messages inside the panel's inner frame, under its "  Combat Reports" header.
    if (auto* list = FindWidget("lstMessages")) list->setGeometry(5, 17, 567, 56);
    // Two developers' buttons stand below the visible height of their panels, so that they never
    // show.
    if (QWidget* w = FindWidget("Command4")) w->setGeometry(0, 48, 89, 25);
    if (QWidget* w = FindWidget("Command10")) w->setGeometry(24, 288, 107, 28);
    // The command bar's close button has neither a picture nor an action, and the raid planner
    // no raid button 2: neither may lie as an unseen spot that takes clicks.
    if (QWidget* w = FindWidget("imgBMenu", 2)) w->hide();

    // Window buttons: the quit button, and two that lie outside the 27-pixel box.
    Add<QLabel>(picMenu3, "imgMainMenu", kNoIndex)->setGeometry(32, 0, 27, 27);
    Add<QLabel>(picMenu3, "imgMaxW", kNoIndex)->setGeometry(64, 0, 27, 27);
    if (auto* quit = FindWidget("imgExit", 1)) {
        quit->setParent(picMenu3);
        quit->setGeometry(0, 0, 27, 27);
        static_cast<QLabel*>(quit)->setPixmap(GamePicture(Picture::QuitButton));
    }
    SetUpCloseButtons();

    // Single objects of the design.
    Add<QLabel>(this, "imgTitle", kNoIndex)->setGeometry(190, 15, 290, 38);
    auto* lblGameT = Add<QLabel>(this, "lblGameT", kNoIndex);
    lblGameT->setGeometry(190, 52, 290, 17);
    Add<QLabel>(this, "imgPoster", kNoIndex)->setGeometry(45, 600, 107, 142);
    // The side picture, empty for most of the game, lies in front of the side panels: it never
    // takes the clicks meant for what shows through it.
    auto* sidePicture = Add<QLabel>(this, "imgPicture", kNoIndex);
    sidePicture->setGeometry(28, 460, 145, 109);
    sidePicture->setAttribute(Qt::WA_TransparentForMouseEvents);
    Add<QLabel>(picPlane, "lblTest", kNoIndex);
    Add<ShapeItem>(picMap, "shpID", kNoIndex, F::Rectangle, QColor(Qt::white), 1, QColor(), Qt::NoBrush);
    Add<ShapeItem>(picMap2, "shpID2", kNoIndex, F::Rectangle, QColor(Qt::white), 1, QColor(), Qt::NoBrush);
    Add<QLabel>(picMap, "imgBombing", kNoIndex);
    Add<QLabel>(picMap2, "imgBombing2", kNoIndex);
    // The shown raid's route points and target and the shown Gruppe's destination, each the size
    // of its picture so that the engine's offsets centre it on its point.
    auto marker = [this](const char* name, int index, const char* file) {
        if (auto* l = qobject_cast<QLabel*>(FindWidget(name, index))) {
            ShowPicture(l, GamePictureFile(file));
            l->resize(l->pixmap().size());
        }
    };
    for (const char* name : {"imgCP", "imgCP2"})
        for (int k = 1; k <= 6; ++k) marker(name, k, k <= 3 ? "bitmaps/waypoint_out.png" : "bitmaps/waypoint_home.png");
    for (const char* name : {"imgTargetM", "imgTargetM2"}) marker(name, kNoIndex, "bitmaps/target_marker.png");
    for (const char* name : {"imgD", "ImgD2"}) marker(name, kNoIndex, "bitmaps/destination.png");
    // The burst's first picture until the burst's timer shows the others.
    for (const char* name : {"imgBombing", "imgBombing2"}) marker(name, kNoIndex, "bitmaps/burst1.png");
    Add<QLabel>(picChart, "imgPBomb", kNoIndex);
    for (int i = 0; i <= CampaignWeeks; ++i) {
        Add<QLabel>(picChart, "imgBomb", i);
        Add<QLabel>(picChart, "Label18", i)->setFont(DesignFont("Small Fonts", 6.75));
    }
    BuildBriefingControls();
}

// The event clip's panel: the frame picture, the caption strip, the grey surface the clip
// plays on and the label that shows through when no clip covers it.
void frmKAV::BuildVideoPanel()
{
    auto* frame = Add<QLabel>(this, "picVFrame", kNoIndex);
    frame->setGeometry(20, 5, 164, 181);
    frame->setPixmap(GamePictureFile("\\bitmaps\\video_frame.png"));
    frame->hide();
    auto* caption = Add<QLabel>(frame, "lblVideo", kNoIndex);
    caption->setGeometry(0, 8, 169, 17);
    caption->setAlignment(Qt::AlignCenter);
    // The design's bold Tahoma is narrower than the faces the game ships: the caption takes the
    // condensed face at the design's size, in which "Radar Detects a New Raid!" and a Gruppe's
    // "Pauke-Pauke!" call end inside the frame that cuts the strip's right edge.
    caption->setFont(DesignFont("Small Fonts", 8.25, true));
    QPalette p = caption->palette();
    p.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    caption->setPalette(p);
    SetBackground(caption, QColor(Qt::black));
    auto* surface = Add<QLabel>(frame, "picVideo", kNoIndex);
    surface->setGeometry(0, 24, 164, 140);
    SetBackground(surface, QColor(0xAB, 0xAB, 0xAB));  // the application-workspace grey
    auto* label = Add<QLabel>(surface, "Label2", kNoIndex);
    label->setGeometry(16, 40, 129, 17);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QWidget* frmKAV::picPlanning() const { return FindWidget("picPlanning"); }

void frmKAV::LayOut()
{
    // The window's normal size: 15360 x 11500 twips at the top left corner of the game's screen,
    // which on a screen larger than the game is the corner of the area the display mode centred.
    setFixedSize(kMainWindowWidthTwips / kTwipsPerPixel, 11500 / kTwipsPerPixel);
    move(screenCorner_);

    // Every map object out of sight until the campaign places it.
    for (const auto& [key, object] : Registered()) {
        auto* w = qobject_cast<QWidget*>(object);
        if (!w) continue;
        const QString& n = key.first;
        const bool mapObject = n.startsWith("imgMission") || n.startsWith("imgTarget") || n.startsWith("lblTarget") ||
                               n.startsWith("shpRCircle") || n.startsWith("imgCP") || n.startsWith("shpID") ||
                               n.startsWith("imgBombing") || n.startsWith("imgD") || n.startsWith("ImgD") ||
                               n == "imgBomb" || n == "Label18" || n == "imgPBomb";
        if (mapObject) w->move(kParked, kParked);
        if (auto* line = qobject_cast<LineItem*>(w);
            line && (n.startsWith("linFacing") || n.startsWith("linRaid") || n.startsWith("linTarget")))
            line->SetEnds(kParked, kParked, kParked, kParked);
    }

    // The large map's element 0 circle becomes the viewport's frame, in the background grey.
    if (auto* frame = qobject_cast<ShapeItem*>(FindWidget("shpRCircle", 0))) {
        frame->SetForm(ShapeItem::Form::Rectangle);
        frame->SetBorder(QColor(kBackground), 18);
        frame->SetFill(QColor(), Qt::NoBrush);
        frame->resize(805, 690);
    }

    struct Place {
        const char* name;
        int left, top;
    };
    for (const Place& p : {Place{"lblTime", 3, 86}, {"lblSunset", 44, 102}, {"lblSunrise", 44, 116},
                           {"lblCloud", 44, 130}, {"lblLowClouds", 44, 144}, {"lblIllumination", 44, 172},
                           {"imgMoon", 2, 106}, {"imgClouds", 2, 130}, {"ImgLClouds", 2, 154},
                           {"lblCPoints", 20, 100}, {"lblMPStatus", 800, 40}})
        if (QWidget* w = FindWidget(p.name)) w->move(p.left, p.top);
    if (QWidget* w = FindWidget("lblLight", 0)) w->move(44, 160);
    if (QWidget* w = FindWidget("lblLight", 1)) w->move(44, 162);
    // The operations panel's weather and calendar at their design sizes: the texts whole on one
    // line, the pictures as the forecast card has them, the light bar's grey frame 80 wide (the
    // bar inside it is sized by the illumination).
    // The longest cloud texts ("High Clouds: Scattered") fit the panel's 112 pixels in the
    // small type.
    QFont weatherType("DejaVu Sans Condensed");
    weatherType.setPixelSize(10);
    for (const char* name : {"lblSunset", "lblSunrise", "lblCloud", "lblLowClouds", "lblIllumination"}) {
        if (QWidget* w = FindWidget(name)) {
            w->resize(112, 14);
            w->setFont(weatherType);
        }
    }
    if (QWidget* w = FindWidget("lblTime")) w->resize(56, 14);
    if (QWidget* w = FindWidget("imgMoon")) w->resize(37, 24);
    if (QWidget* w = FindWidget("imgClouds")) w->resize(37, 24);
    if (QWidget* w = FindWidget("ImgLClouds")) w->resize(37, 24);
    if (auto* frame = qobject_cast<QLabel*>(FindWidget("lblLight", 0))) {
        frame->resize(80, 9);
        frame->setStyleSheet("background: rgb(128, 128, 128); border: 1px solid black;");
    }
    if (QWidget* w = FindWidget("lblLight", 1)) {
        w->resize(78, 6);
        SetBackground(w, QColor(255, 255, 128));
        w->raise();
    }
    if (auto* month = qobject_cast<QLabel*>(FindWidget("lblMonth"))) {
        month->setGeometry(2, 6, 54, 14);
        month->setAlignment(Qt::AlignCenter);
    }
    if (auto* day = qobject_cast<QLabel*>(FindWidget("lblDay"))) {
        day->setGeometry(2, 20, 54, 34);
        day->setAlignment(Qt::AlignCenter);
        day->setFont(DesignFont("MS Sans Serif", 18, true));
    }
    if (QWidget* w = FindWidget("lblTime2")) w->move(kParked, kParked);
    if (QWidget* w = FindWidget("shpWorld")) {
        w->move(0, 0);
        w->hide();
    }
    // The command points bar hangs from the operations panel, as wide as the panel (not the 163
    // pixels of the planning menu under it, which would stick out past the panel's side).
    QWidget* opns = FindWidget("picOpns");
    if (QWidget* w = FindWidget("lblCPoints"); w && opns) w->resize(opns->width(), 15);
    if (QWidget* w = FindWidget("lblMPStatus")) {
        w->resize(137, 15);
        SetBackground(w, FromBgr(0x0080FFFF));
        w->hide();
    }
    if (QWidget* w = FindWidget("imgMenuOff")) w->hide();
    if (QWidget* w = FindWidget("imgPicture2")) w->hide();
    if (QWidget* w = FindWidget("lblTest")) w->hide();
    if (QWidget* w = FindWidget("imgExit", 2)) {
        w->move(140, 0);
        w->hide();  // no picture and no action: not an unseen spot over the pause button
    }

    // The RAF base: the overview's icon at half the large map's place; the route's base point is
    // the centre of the large icon.
    if (QWidget* base = FindWidget("imgUKBase")) {
        base->setGeometry(178, 541, 60, 30);
        static_cast<QLabel*>(base)->setPixmap(GamePictureFile("bitmaps/base_gb.png"));
        rafBaseX_ = base->x() + base->width() / 2;
        rafBaseY_ = base->y() + base->height() / 2;
        game_.RafBaseX = static_cast<float>(rafBaseX_);
        game_.RafBaseY = static_cast<float>(rafBaseY_);
    }
    if (auto* base2 = static_cast<QLabel*>(FindWidget("imgUKBase2"))) {
        base2->setGeometry(Half_Scale(178), Half_Scale(541), 30, 15);
        base2->setPixmap(GamePictureFile("bitmaps/base_gb_small.png"));
    }

    // The clock's hands.
    if (auto* hand = qobject_cast<LineItem*>(FindWidget("linTimer2"))) hand->SetEnds(12, 12, 12, 5);
    for (const char* h : {"linHour2", "linMinute2"})
        if (auto* hand = qobject_cast<LineItem*>(FindWidget(h))) hand->SetEnds(12, 12, 12, 12);

    // Stacking: what the start-up brings to the front.
    for (std::string_view n : kStartUpFront)
        if (QWidget* w = FindWidget(n)) w->raise();
    if (QWidget* w = FindWidget("PicParent2")) w->show();
    if (QWidget* w = FindWidget("picParent")) w->hide();  // a new campaign starts on the overview
}

void frmKAV::imgMaxW_Click()
{
    auto* button = static_cast<QLabel*>(FindWidget("imgMaxW"));
    if (windowState() & Qt::WindowMaximized) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        lower();
        button->setPixmap(GamePicture(Picture::MaximiseButton));
    } else {
        setWindowState(windowState() | Qt::WindowMaximized);
        button->setPixmap(GamePicture(Picture::RestoreButton));
    }
}


void frmKAV::SetCaption(std::string_view control, int index, const std::string& text)
{
    NamedControls::SetCaption(control, index, text);
    auto* l = qobject_cast<QLabel*>(FindWidget(control, index));
    if (!l) return;
    if (control.starts_with("lblTarget")) l->adjustSize();
    // The yellow title keeps the header's height, so that it lies exactly over the title it
    // repeats.
    if (control == "lblMask") l->resize(l->sizeHint().width(), l->height());
    if (control == "Label19") FitBlankSpacedCaption(l);
    // A Staffel's line names the longest aircraft types in full, with the ready count before the
    // name and, in the planning, the whole strength after it: centred in its label, a line wider
    // than the label lost both numbers.
    if (control == "lblAC") FitCaptionToWidth(l);
    // A Gruppe's first lines stand beside the column of its order buttons, which the layout lays
    // over their ends: each ends before the column ("Status: Returning to Base", "Airfield:
    // Wiesbaden-Erbenheim"), in the condensed face and smaller where its text needs it.
    if (control == "lblStatus" || control == "lblActivity" || control == "lblAirfield") {
        const QWidget* orders = FindWidget("imgMMenu", 8);
        const int room = orders && orders->parentWidget() == l->parentWidget() ? orders->x() - 1 - l->x() : l->width();
        FitCaptionToWidth(l, room);
    }
    // The chart's value labels are as high as their lines of text, so that the chart can
    // centre each on its line and keep it clear of its neighbour and of the scales' captions.
    if (control == "lblAAR") l->resize(l->width(), l->heightForWidth(l->width()));
}

// The status screen's upper bar places its two headings with runs of blanks, counted for the
// design's narrower face. The lettering is tightened just enough for the whole caption, blanks
// included, to fit the bar: the first heading then stands over the research panel and the
// second over the night's results instead of running off the bar's end.
void frmKAV::FitBlankSpacedCaption(QLabel* label)
{
    QFont font = label->font();
    const int room = label->contentsRect().width() - 2 * label->margin();
    for (int percent = 100; percent >= 90; --percent) {
        font.setLetterSpacing(QFont::PercentageSpacing, percent);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room) break;
    }
    label->setFont(font);
}

void frmKAV::FitCaptionToWidth(QLabel* label, int width)
{
    static const char* const kOwnFont = "kavOwnFont";
    if (!label->property(kOwnFont).isValid()) label->setProperty(kOwnFont, label->font());
    QFont font = label->property(kOwnFont).value<QFont>();
    const int room = std::min(width, label->contentsRect().width()) - 2 * label->margin();
    const auto fits = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(label->text()) <= room; };
    if (!fits(font)) {
        const int own = QFontInfo(font).pixelSize();
        font.setFamily("DejaVu Sans Condensed");
        font.setPixelSize(own);
        while (!fits(font) && font.pixelSize() > 8) font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

void frmKAV::SetPicture(std::string_view control, int index, int pictureNumber)
{
    NamedControls::SetPicture(control, index, pictureNumber);
    auto* l = qobject_cast<QLabel*>(FindWidget(control, index));
    if (!l) return;
    // The research panel shows its picture as it is, from the top left: of the 320 pixels of
    // the research rows it shows the left 241, with each row under its level labels.
    if (control == "imgTitle" || control == "imgExit") ShowPicture(l, FittedPicture(l->pixmap(), l->size()));
    if (control == "picMap" && !l->pixmap().isNull()) l->resize(l->pixmap().size());
}

void frmKAV::LoadPicture(std::string_view control, int index, const std::string& file)
{
    const QPixmap p = ShowPictureFile(control, index, file);
    if (!p.isNull() &&
        (control.starts_with("imgTarget") || control.starts_with("imgMission") || control.starts_with("imgBombing")))
        FindWidget(control, index)->resize(p.size());
}

void frmKAV::BringToFront(std::string_view control, int index)
{
    NamedControls::BringToFront(control, index);
    if (QWidget* w = FindWidget(control, index)) {
        if (control != "imgExit") KeepCloseMarksOnTop(w->parentWidget());
        // The large map's view border frames the part of the map in view and stays in front of
        // whatever is brought forward on the map (an airfield's icon, a name): what lies under it
        // is out of view, and nothing stands on the grey strip round the view.
        if (QWidget* border = FindWidget("shpRCircle", 0); border && w != border && w->parentWidget() == border->parentWidget())
            border->raise();
        // An event clip, while it plays (its play time, which the video timer measures), stays in
        // front of the panels brought forward beside it; a frame left standing after that, such as
        // a clip that could not be opened, does not cover them. The campaign status screen covers
        // it like everything else.
        if (QWidget* clip = FindWidget("picVFrame"); clip && clip != w && clip->isVisible() &&
                                                     game_.VideoPlaying != 0 && w->parentWidget() == this &&
                                                     control != "picVStatus")
            clip->raise();
    }
}

QPixmap frmKAV::FittedPicture(const QPixmap& picture, QSize box)
{
    if (picture.isNull() || (picture.width() <= box.width() && picture.height() <= box.height())) return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void frmKAV::KeepCloseMarksOnTop(QWidget* panel)
{
    if (!panel) return;
    // In their own order, so that of two size buttons on one place the one in front stays so.
    const QObjectList children = panel->children();  // a copy: raising reorders the panel's own
    for (QObject* child : children)
        if (auto* w = qobject_cast<QWidget*>(child); w && w->objectName() == "imgExit") w->raise();
}

// The keys are taken before any control sees them (frmKAV_keyboard.cpp); what reaches the
// window itself goes no further.
void frmKAV::keyPressEvent(QKeyEvent* event) { event->accept(); }

}  // namespace kav::ui
