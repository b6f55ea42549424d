// The controls of the information window's two cards (the week's special events and tonight's
// forecast) and of the full-screen campaign status screen with its night results and campaign
// chart, at the places and in the looks of the window's design. The core fills them
// (windows/panels/); the results panel's buttons and the chart's bomb markers hand their mouse
// events back to it.
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <functional>
#include <utility>

#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"
#include "windows/panels/campaign_chart.h"

namespace kav::ui {
namespace {

// A picture that answers the mouse: pressed, released over it (a click) and moved over it.
class MousePicture : public QLabel {
public:
    std::function<void()> pressed, released, clicked, moved;

    explicit MousePicture(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && pressed) pressed();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) return;
        if (released) released();
        if (clicked && rect().contains(e->position().toPoint())) clicked();
    }
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (moved) moved();
    }
};

const QColor kLightText(255, 255, 255);

void Colours(QWidget* w, QColor text, std::optional<QColor> back = std::nullopt)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    if (back) p.setColor(QPalette::Window, *back);
    w->setPalette(p);
    w->setAutoFillBackground(back.has_value());
}

void Backdrop(QWidget* w, const char* file)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QPixmap p = GamePictureFile(file);
        l->setPixmap(p);
        l->setProperty("kavPicture", p);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFrameShape(QFrame::NoFrame);
    }
}

void Rectangle(QWidget* w, QColor border)
{
    if (auto* s = qobject_cast<ShapeItem*>(w)) {
        s->SetForm(ShapeItem::Form::Rectangle);
        s->SetBorder(border, 1);
        s->SetFill(QColor(), Qt::NoBrush);
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

}  // namespace

void frmKAV::BuildBriefingControls()
{
    // A catalogue control moved into its container at its design place.
    auto place = [&](const char* name, int index, QWidget* container, QRect geometry) -> QWidget* {
        QWidget* w = FindWidget(name, index);
        if (!w || !container) return nullptr;
        w->setParent(container);
        w->setGeometry(geometry);
        w->show();
        return w;
    };
    auto picture = [&](const char* name, int index, QWidget* container, QRect geometry) {
        return qobject_cast<QLabel*>(place(name, index, container, geometry));
    };
    auto text = [&](const char* name, int index, QWidget* container, QRect geometry, const QFont& font,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        QLabel* l = picture(name, index, container, geometry);
        if (!l) return l;
        l->setFont(font);
        l->setAlignment(align);
        Colours(l, kLightText);
        return l;
    };
    // A picture that answers the mouse, in place of the catalogue's plain one of that name.
    auto mousePicture = [&](QWidget* container, const char* name, int index) {
        return Register(new MousePicture(container), name, index);
    };
    const QFont tahoma = DesignFont("Tahoma", 8.25);
    // The design's faces are narrower than the ones the game ships, so the tight places take the
    // condensed face at the design's height.
    QFont small = DesignFont("Small Fonts", 6.75);
    small.setPixelSize(8);
    QFont card = DesignFont("Small Fonts", 8.25);
    card.setPixelSize(10);
    auto condensed = [](double points, bool bold) {
        QFont f = DesignFont("Small Fonts", points, bold);
        return f;
    };

    // --- The information window's cards ---
    QWidget* picInfo = FindWidget("picInfo");
    if (picInfo) Colours(picInfo, kLightText, QColor(0, 0, 0));
    // The header leaves the close mark at its right end uncovered.
    if (auto* header = text("lblHeader", kNoIndex, picInfo, {0, 0, 380, 15}, DesignFont("Tahoma", 8.25, true)))
        Colours(header, kLightText, QColor(0, 0, 0));
    place("lstInfo", kNoIndex, picInfo, {0, 15, 129, 90});
    if (QLabel* close = picture("imgExit", 11, picInfo, {115, 2, 11, 11})) {
        close->setPixmap(GamePicture(Picture::CloseMark));
        close->setToolTip("Close Information Window");
    }
    QWidget* picCPoints = place("picCPoints", kNoIndex, picInfo, {1, 15, 400, 166});
    Backdrop(picCPoints, "\\bitmaps\\events.png");
    text("Label14", kNoIndex, picCPoints, {24, 48, 348, 25}, condensed(15.75, true), Qt::AlignCenter);
    if (QLabel* event = text("lblEvent", kNoIndex, picCPoints, {24, 88, 345, 49}, DesignFont("MS Sans Serif", 9.75),
                             Qt::AlignHCenter | Qt::AlignTop))
        event->setWordWrap(true);
    if (QWidget* frame = place("Shape3", kNoIndex, picInfo, {0, 0, 395, 175})) Rectangle(frame, QColor(0, 0, 0));
    if (picCPoints) picCPoints->hide();

    QWidget* picIntel = place("picIntel", kNoIndex, picInfo, {0, 15, 163, 185});
    Backdrop(picIntel, "\\bitmaps\\forecast.png");
    place("ImgMoon2", kNoIndex, picIntel, {8, 17, 37, 24});
    place("imgClouds2", kNoIndex, picIntel, {8, 41, 37, 34});
    place("imgLClouds2", kNoIndex, picIntel, {8, 75, 37, 24});
    const QRect weatherLines[] = {{8, 106, 169, 17}, {52, 16, 97, 17}, {52, 30, 97, 17},
                                  {52, 44, 137, 17}, {52, 58, 129, 17}, {52, 87, 113, 17}};
    for (int i = 0; i <= 5; ++i) text("lblWX", i, picIntel, weatherLines[i], card);
    if (QLabel* heading = FindWidget("lblWX", 0) ? qobject_cast<QLabel*>(FindWidget("lblWX", 0)) : nullptr)
        heading->setText("Weather Effects:");
    if (QLabel* frame = picture("lblLight", 3, picIntel, {52, 75, 80, 9})) {
        Colours(frame, kLightText, QColor(128, 128, 128));
        frame->setFrameShape(QFrame::Box);
    }
    if (QLabel* bar = picture("lblLight", 2, picIntel, {53, 76, 0, 6})) Colours(bar, kLightText, QColor(255, 255, 128));
    const char* effects[] = {"Interception:", "Bombing:", "Landing:"};
    for (int i = 1; i <= 3; ++i) {
        if (QLabel* caption = text("lblEffects", i, picIntel, {32, 120 + 14 * (i - 1), 72, 14}, card))
            caption->setText(effects[i - 1]);
        text("lblEffects", i + 3, picIntel, {104, 120 + 14 * (i - 1), 58, 14}, card);
    }
    if (picIntel) picIntel->hide();

    // --- The campaign status screen ---
    QWidget* picVStatus = FindWidget("picVStatus");
    Backdrop(picVStatus, "\\bitmaps\\status.png");
    QWidget* picChart = FindWidget("picChart");
    if (picChart) {
        picChart->setGeometry(118, 295, kChartWidth, kChartHeight);
        Backdrop(picChart, "\\bitmaps\\chart.png");
    }
    if (QLabel* title = text("lblDate2", kNoIndex, picVStatus, {133, 33, 758, 46}, DesignFont("Tahoma", 27.75, true),
                             Qt::AlignCenter))
        Colours(title, QColor(20, 20, 20), QColor(107, 99, 74));
    text("lblDate", kNoIndex, picVStatus, {135, 31, 758, 46}, DesignFont("Tahoma", 27.75, true), Qt::AlignCenter);
    const QFont bar = DesignFont("Tahoma", 9.75, true);
    for (const auto& [name, geometry] : {std::pair{"Label19", QRect(133, 115, 758, 20)},
                                         std::pair{"Label24", QRect(133, 300, 758, 17)}}) {
        if (QLabel* l = text(name, kNoIndex, picVStatus, geometry, condensed(9.75, true)))
            Colours(l, kLightText, QColor(107, 99, 74));
    }
    if (QLabel* l = text("Label23", kNoIndex, picVStatus, {415, 115, 220, 20}, bar, Qt::AlignCenter))
        Colours(l, kLightText, QColor(107, 99, 74));
    if (QLabel* l = FindWidget("Label24") ? qobject_cast<QLabel*>(FindWidget("Label24")) : nullptr)
        l->setAlignment(Qt::AlignCenter);

    QLabel* picRandD = picture("picRandD", kNoIndex, picVStatus, {133, 140, 241, 144});
    if (picRandD) picRandD->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i <= 213; ++i) {
        const int row = i == 0 ? 3 : i % 100 - 11;
        const bool used = i == 0 || (i >= 111 && i <= 113) || (i >= 211 && i <= 213);
        QWidget* value = FindWidget("lblValue", i);
        if (!value) continue;
        if (!used) {
            value->setParent(picVStatus);
            value->hide();
            continue;
        }
        text("lblValue", i, picRandD, {i >= 211 ? 216 : 192, 29 + 32 * row, 20, 17}, bar, Qt::AlignCenter);
    }
    place("imgVStatus", kNoIndex, picVStatus, {430, 140, 175, 150});

    QWidget* results = place("picOpsBriefing", kNoIndex, picVStatus, {655, 154, 236, 125});
    Backdrop(results, "\\bitmaps\\results.png");
    text("lblTName2", kNoIndex, results, {0, 2, 236, 18}, DesignFont("Tahoma", 9.75), Qt::AlignCenter);
    const char* lines[] = {"lblTypeM", "lblTDamage", "lblNUnits", "lblFLosses", "lblFLossesT", "lblELosses"};
    for (int i = 0; i < 6; ++i) text(lines[i], kNoIndex, results, {8, 20 + 13 * i, 224, 14}, tahoma);
    const char* tips[] = {"Previous Raid", "Next Raid", "War Diary"};
    for (int i = 0; i <= 2; ++i) {
        auto* button = mousePicture(results, "imgChange", i);
        button->setGeometry(66 + 37 * i, 100, 29, 24);
        button->setToolTip(tips[i]);
        button->pressed = [this, i] { CallCore(this, "Pressing a results button", [&] { imgChange_MouseDown(game_, i); }); };
        button->released = [this, i] { CallCore(this, "Releasing a results button", [&] { imgChange_MouseUp(game_, i); }); };
        button->clicked = [this, i] { CallCore(this, "Stepping through the night's results", [&] { imgChange_Click(game_, i); }); };
    }

    for (int i = 0; i <= 2; ++i) {
        if (QWidget* frame = place("ShpOpns", i, picVStatus, {133, 33, 758, 46})) Rectangle(frame, QColor(0, 0, 0));
    }
    if (QLabel* close = picture("imgExit", 12, picVStatus, {992, 5, 27, 27})) close->setToolTip("Close Campaign Status");
    if (QLabel* help = picture("imgMMenu", 20, picVStatus, {959, 5, 27, 27})) help->setToolTip("Help");

    // The chart's labels and markers.
    for (int i = 0; i <= 5; ++i) {
        // One line of the small type, or two where the figure and its unit do not fit one
        // ("1325" over "Points"): the label's height follows its caption (frmKAV::SetCaption).
        // The columns stand 30 pixels apart and their labels are as wide: two side by side at
        // one height join, where a pixel between them would let the lines drawn under them show
        // as a mark beside a figure (". Points").
        if (QLabel* l = text("lblAAR", i, picChart, {kParked, kParked, 30, 11}, small, Qt::AlignCenter)) {
            Colours(l, QColor(0, 0, 0), QColor(230, 230, 230));
            l->setWordWrap(true);
        }
    }
    for (int i = 0; i <= 1; ++i) {
        if (QLabel* l = text("lblDieroll", i, picChart, {755, 424 + 15 * i, 28, 13}, tahoma, Qt::AlignCenter)) {
            Colours(l, QColor(0, 0, 0));
            l->hide();
        }
    }
    for (int week = 0; week <= CampaignWeeks; ++week) {
        if (QLabel* l = text("Label18", week, picChart, {kParked, kParked, 16, 11}, small, Qt::AlignCenter))
            Colours(l, QColor(0, 0, 0));
        auto* bomb = mousePicture(picChart, "imgBomb", week);
        bomb->setGeometry(kParked, kParked, 16, 21);
        bomb->setPixmap(GamePictureFile("\\bitmaps\\chart_bomb.png"));
        if (week > 0)
            bomb->moved = [this, week] { CallCore(this, "Naming a week's targets", [&] { imgBomb_MouseMove(game_, week); }); };
    }
    if (QLabel* projected = picture("imgPBomb", kNoIndex, picChart, {kParked, kParked, 16, 21}))
        projected->setPixmap(GamePictureFile("\\bitmaps\\chart_pbomb.png"));
}

}  // namespace kav::ui
