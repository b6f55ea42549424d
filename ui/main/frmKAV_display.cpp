// The controls of the situation display's panels inside the main window: the planning menu's
// buttons, the unit panel's head, the alert counters, the airfield and city panel, the message
// list's header and the panel titles. Built before the catalogue's generic controls, which then
// skip what exists here.
#include <QLabel>
#include <QListWidget>
#include <QPalette>

#include "ui/application.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/main/frmKAV.h"
#include "ui/main/mouse_hook.h"

namespace kav::ui {

void frmKAV::BuildDisplayControls()
{
    // The maps show their pictures unscaled from the top left, so that a large-map point and its
    // half on the overview fall on the same place of the theatre.
    for (const char* map : {"picMap", "picMap2", "picWorld"}) {
        if (auto* l = qobject_cast<QLabel*>(FindWidget(map))) {
            l->setScaledContents(false);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }

    auto yellowText = [](QWidget* w) {
        if (!w) return;
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, QColor(Qt::yellow));
        w->setPalette(p);
    };
    auto label = [&](QWidget* container, const char* name, int index, QRect geometry) {
        auto* l = Add<QLabel>(container, name, index);
        l->setGeometry(geometry);
        return l;
    };
    // A panel's title strip: white bold lettering on the strip's colour, which the side's look
    // sets (dark on both sides).
    auto titleStrip = [&](QWidget* container, int index, QRect geometry, const char* caption) {
        QLabel* title = label(container, "lblMenu", index, geometry);
        title->setText(caption);
        title->setFont(DesignFont("Tahoma", 8.25, true));
        QPalette p = title->palette();
        p.setColor(QPalette::WindowText, QColor(Qt::white));
        title->setPalette(p);
        title->setAutoFillBackground(true);
        return title;
    };

    // The planning menu's buttons from the top, 32 pixels apart.
    if (QWidget* menu = FindWidget("picPlanning")) {
        struct Button {
            int index;
            int top;
        };
        for (const Button& b : {Button{4, 24}, {7, 56}, {0, 88}, {1, 120}, {3, 152}, {5, 184}, {2, 216}, {6, 248}})
            label(menu, "imgPButton", b.index, {10, b.top, 143, 28});
    }

    // The unit panel's head: title, unit name, insignia by day and by night, the alert counters.
    if (QWidget* head = FindWidget("picUnitData")) {
        titleStrip(head, 5, {0, 0, 166, 15}, "Gruppe Status")->setAlignment(Qt::AlignCenter);
        label(head, "lblUName", kNoIndex, {0, 17, 165, 16});
        // The badges at the sizes of their pictures: the large one 107 x 142 (the engine sets its
        // top), the small one of the night 33 x 42.
        label(head, "imgUInsignia", kNoIndex, {24, 40, 107, 142});
        label(head, "ImgUInsignia2", kNoIndex, {2, 16, 33, 42})->hide();
        // The alert counters below the unit stepping buttons (at 106 and 136, 19 down, 24 high).
        QWidget* alert = Panel(head, "picAlert", {108, 46, 55, 15}, false);
        static_cast<QLabel*>(alert)->setFrameShape(QFrame::NoFrame);  // the filter picture fills it
        const char* tips[] = {"Available Gruppe", "Commited Gruppe", "Unavailable Gruppe"};
        for (int i = 0; i <= 2; ++i) {
            QLabel* counter = label(alert, "lblAlert", i, {3 + 18 * i, 0, 16, 15});
            counter->setAlignment(Qt::AlignCenter);
            counter->setToolTip(tips[i]);
            // A click on a counter makes its class the filter of the Gruppe stepping.
            new MouseHook(counter, [this, counter, i](QEvent::Type type, Qt::MouseButton button, QPoint at) {
                if (type == QEvent::MouseButtonRelease && button == Qt::LeftButton && counter->rect().contains(at))
                    lblAlert_Click(i);
            });
        }
    }
    if (QWidget* body = FindWidget("PicUnitData2")) {
        // The selected Staffel's frame: two pixels round its 120 x 32 picture, the first Staffel's
        // until the player picks another (the selection moves it, keeping its size).
        Add<ShapeItem>(body, "shpStaffel", kNoIndex, ShapeItem::Form::Rectangle, QColor(Qt::white), 1, QColor(),
                       Qt::NoBrush)
            ->setGeometry(14, 146, 124, 36);
        // The unit's lines, then the Staffeln with their aircraft pictures.
        struct Line {
            const char* name;
            QRect geometry;
        };
        for (const Line& l : {Line{"lblStatus", {10, 0, 145, 17}}, {"lblActivity", {10, 16, 143, 17}},
                              {"lblMission", {10, 32, 111, 17}}, {"lblFuel", {10, 48, 96, 17}},
                              {"lblAirfield", {10, 64, 148, 17}}, {"lblNSorties", {10, 80, 124, 17}},
                              {"lblNLosses", {10, 96, 148, 17}}, {"lblNkills", {10, 112, 148, 17}},
                              {"lblNAircraft", {10, 128, 121, 17}}})
            label(body, l.name, kNoIndex, l.geometry);
        // The fixed heading of the Staffel lines; nothing rewrites it.
        static_cast<QLabel*>(FindWidget("lblNAircraft"))->setText("Available Aircraft:");
        yellowText(FindWidget("lblNAircraft"));
        const int pictureTops[] = {148, 198, 248, 298};
        const int lineTops[] = {182, 232, 281, 331};
        for (int k = 1; k <= 4; ++k) {
            label(body, "imgAirplane", k, {16, pictureTops[k - 1], 120, 32});
            QLabel* staffel = label(body, "lblAC", k, {0, lineTops[k - 1], 153, 17});
            staffel->setAlignment(Qt::AlignCenter);
            yellowText(staffel);
        }
    }

    // The raid panel: the raid's letter and picture, its lines, and the Gruppen sent against it.
    // The raid and unit panels' lines in the small type of their design, so that a number of
    // bombers fits its line.
    auto smallType = [](QWidget* w) {
        QFont f = w->font();
        f.setPixelSize(11);
        w->setFont(f);
    };
    if (QWidget* raids = FindWidget("picRaids")) {
        titleStrip(raids, 2, {0, 0, 163, 15}, "Raid Information");
        yellowText(label(raids, "lblRaidNumber", kNoIndex, {10, 25, 73, 17}));
        label(raids, "imgRaid", kNoIndex, {128, 14, 35, 35});
        label(raids, "lblMType", kNoIndex, {10, 56, 145, 17});
        label(raids, "lblMAircraftN", kNoIndex, {10, 72, 147, 17});
        label(raids, "lblMHeading", kNoIndex, {10, 88, 121, 17});
        label(raids, "lblMTarget", kNoIndex, {10, 104, 121, 17});
        // The raid's times and distance, which the night's raid timing writes.
        label(raids, "Label7", kNoIndex, {10, 120, 65, 17})->setText("Take-off:");
        label(raids, "lblTakeoff", kNoIndex, {75, 120, 80, 17})->setText("TBD");
        label(raids, "Label6", kNoIndex, {10, 136, 65, 17})->setText("TOT:");
        label(raids, "lblTOT", kNoIndex, {75, 136, 80, 17})->setText("TBD");
        label(raids, "Label3", kNoIndex, {10, 152, 65, 17})->setText("Landing:");
        label(raids, "lblLanding", kNoIndex, {75, 152, 80, 17})->setText("TBD");
        label(raids, "lblTDistance", kNoIndex, {10, 168, 129, 17})->setText("Total Distance: 0 miles ");
        // The German player's list of the Gruppen sent against the raid. It lies over the target
        // and the raid's times, which the German player must never see, and ends above his unit
        // panel, which covers the raid panel from 157 pixels down at night.
        if (QWidget* interceptors = FindWidget("picInterceptors")) {
            interceptors->setGeometry(0, 104, 153, 161);
            label(interceptors, "lblInterceptors", kNoIndex, {10, 0, 132, 17});
            auto* list = Add<QListWidget>(interceptors, "lstInterceptors", kNoIndex);
            list->setGeometry(10, 18, 141, 28);
            list->setToolTip("Assigned Gruppe");
            QPalette p = list->palette();
            p.setColor(QPalette::Base, QColor(0x40, 0x40, 0x40));
            p.setColor(QPalette::Text, QColor(Qt::white));
            list->setPalette(p);
            interceptors->raise();
        }
        for (const char* name : {"lblRaidNumber", "lblMType", "lblMAircraftN", "lblMHeading", "lblMTarget", "lblInterceptors",
                                 "Label7", "lblTakeoff", "Label6", "lblTOT", "Label3", "lblLanding", "lblTDistance"})
            if (QWidget* w = FindWidget(name)) smallType(w);
    }
    // The shown Gruppe's destination on both maps.
    if (QWidget* map = FindWidget("picMap")) label(map, "imgD", kNoIndex, {kParked, kParked, 16, 16});
    if (QWidget* map2 = FindWidget("picMap2")) label(map2, "ImgD2", kNoIndex, {kParked, kParked, 16, 16});

    // The airfield and city panel.
    if (QWidget* panel = FindWidget("picTarget")) {
        titleStrip(panel, 4, {0, 0, 165, 15}, " Airfield");
        label(panel, "imgTData", kNoIndex, {4, 22, 16, 16});
        label(panel, "lblTName", kNoIndex, {24, 18, 138, 15});
        label(panel, "lblTStatus", kNoIndex, {24, 33, 138, 15});
        label(panel, "lblTFlak", kNoIndex, {24, 48, 138, 15});
    }

    if (QWidget* messages = FindWidget("picMessages")) {
        QLabel* header = label(messages, "Label1", kNoIndex, {0, 0, 577, 14});
        header->setText("  Combat Reports");
        QFont bold = header->font();
        bold.setBold(true);
        bold.setPixelSize(11);
        header->setFont(bold);
        QPalette p = header->palette();
        p.setColor(QPalette::WindowText, QColor(Qt::white));
        header->setPalette(p);
    }
    if (QWidget* info = FindWidget("picInfo")) {
        label(info, "Image3", kNoIndex, {4, 4, 32, 32})->hide();
        label(info, "Image4", kNoIndex, {40, 4, 32, 32})->hide();
    }
    if (QWidget* planeData = FindWidget("picPlaneData")) label(planeData, "lblMenu", 6, {0, 0, 144, 16});
    // The other panel titles belong to windows built later; they wait out of sight.
    for (int i : {0, 1, 3}) label(this, "lblMenu", i, {kParked, kParked, 165, 16})->hide();
}

}  // namespace kav::ui
