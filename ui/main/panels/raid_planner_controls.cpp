// The raid planner's panel inside the main window: its buttons, boxes, lists and labels at their
// places, and the time tips of the route's markers. The widgets only draw and pass the player's
// clicks to the core's procedures (windows/panels/raid_planner.h).
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QToolTip>
#include <functional>

#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/controls/chooser.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "ui/main/frmKAV.h"
#include "ui/main/mouse_hook.h"
#include "windows/panels/raid_planner.h"

namespace kav::ui {

namespace {

// The time tip of a route marker, worked out when the pointer rests on it.
class TimeTip : public QObject {
public:
    // Parenting the tip to the marker ties its life to the marker's, and the filter sees every
    // event the marker gets.
    TimeTip(QWidget* marker, Game& g, int point) : QObject(marker), g_(g), point_(point)
    {
        marker->installEventFilter(this);
    }

protected:
    // Only ToolTip events are handled; every other event passes on untouched. The text is asked of
    // the core each time the pointer rests on the marker, so it follows the route as it is now,
    // and returning true keeps Qt from showing the marker's old tooltip on its own.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip) return false;
        auto* w = static_cast<QWidget*>(watched);
        std::string tip;
        CallCore(w, "The raid's time at a place of its route", [&] { tip = RaidTimeTip(g_, point_); });
        w->setToolTip(FromGameText(tip));
        // An empty answer hides any tip still showing instead of showing an empty box.
        if (tip.empty()) QToolTip::hideText();
        else QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), w->toolTip(), w);
        return true;
    }

private:
    // The game must outlive the marker, since the filter calls into it for as long as the marker
    // exists.
    Game& g_;
    // The place on the route: 1 to 6 for the waypoints, 7 for the target and 8 for the home base
    // (see ConnectRouteMarkers).
    int point_;
};

}  // namespace

// Builds every control of the planner inside picBMission and does nothing at all when that panel
// is not found. Most controls start greyed and disabled, and the core enables them as a raid is
// planned.
void frmKAV::BuildPlannerControls()
{
    QWidget* panel = FindWidget("picBMission");
    if (!panel) return;
    Game& g = game_;
    // Each core call goes through CallCore with this window and a phrase naming the action;
    // connections take a copy of this wrapper because it outlives this function.
    auto core = [this](const char* what, const std::function<void()>& body) { CallCore(this, what, body); };
    QFont font = DesignFont("MS Sans Serif", 8.25);
    QFont bold = DesignFont("MS Sans Serif", 8.25, true);
    // Every label gets the design font and grey text; callers change the font or colour afterwards
    // where they differ.
    auto label = [&](const char* name, int index, QRect geometry, const char* caption) {
        auto* l = Add<QLabel>(panel, name, index);
        l->setGeometry(geometry);
        l->setFont(font);
        l->setText(caption);
        SetTextColour(l, QColor(0x80, 0x80, 0x80));
        return l;
    };
    // A picture button: its press and release go to the core, the release over it is a click.
    auto button = [&](const char* name, int index, QRect geometry, int picture, const char* tip,
                      std::function<void()> down, std::function<void()> up, std::function<void()> click) {
        auto* b = Add<QLabel>(panel, name, index);
        b->setGeometry(geometry);
        b->setPixmap(GamePicture(picture));
        b->setToolTip(tip);
        // Only the left button counts, and nothing happens while the button is disabled. On
        // release, up is called before click, and click only when the release point lies inside
        // the button's own rect, so a press dragged off the button is not a click.
        new MouseHook(b, [this, b, down, up, click](QEvent::Type type, Qt::MouseButton mouse, QPoint at) {
            if (mouse != Qt::LeftButton || !b->isEnabled()) return;
            if (type == QEvent::MouseButtonPress && down) CallCore(this, "Pressing a planner button", down);
            if (type == QEvent::MouseButtonRelease) {
                if (up) CallCore(this, "Releasing a planner button", up);
                if (click && b->rect().contains(at)) CallCore(this, "A planner button", click);
            }
        });
        return b;
    };
    auto combo = [&](const char* name, QRect geometry, QStringList items) {
        // Every combo box shares the plain font and the chooser's look; its items are added after
        // MakeChooser.
        auto* c = Add<QComboBox>(panel, name, kNoIndex);
        c->setGeometry(geometry);
        c->setFont(font);
        MakeChooser(c);
        c->addItems(items);
        c->setEditText("None");
        return c;
    };
    auto list = [&](const char* name, QRect geometry) {
        auto* l = Add<QListWidget>(panel, name, kNoIndex);
        l->setGeometry(geometry);
        l->setFont(font);
        return l;
    };

    // The title, the close mark (placed with the other close marks) and the raid buttons.
    QLabel* title = label("lblMenu", 3, {0, 0, 163, 15}, "RAF Mission Planner");
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    SetTextColour(title, Qt::white);
    title->setAutoFillBackground(true);
    QPalette tp = title->palette();
    tp.setColor(QPalette::Window, QColor(0, 0, 0x80));
    title->setPalette(tp);
    button("imgNewM", kNoIndex, {120, 21, 29, 24}, Picture::NewRaidButton, "Create a Raid", [&g] { imgNewM_MouseDown(g); },
           [&g] { imgNewM_MouseUp(g); }, [&g] { imgNewM_Click(g); });
    // These three arrays are indexed by the imgBMenu index. The loop builds only 0, 1 and 3, so
    // entry 2 is never read.
    const QRect raidButtons[] = {{49, 21, 29, 24}, {80, 21, 29, 24}, {}, {8, 21, 29, 24}};
    const char* raidTips[] = {"Previous Raid", "Next Raid", "", "Cancel Raid"};
    const int raidPictures[] = {Picture::PreviousRaidGreyed, Picture::NextRaidGreyed, 0, Picture::CancelRaidGreyed};
    for (int i : {0, 1, 3})
        button("imgBMenu", i, raidButtons[i], raidPictures[i], raidTips[i], [&g, i] { imgBMenu_MouseDown(g, i); },
               [&g, i] { imgBMenu_MouseUp(g, i); }, [&g, i] { imgBMenu_Click(g, i); })
            ->setEnabled(false);

    // The raid's kind and target.
    label("Label8", kNoIndex, {7, 48, 150, 15}, "Select Mission Type:");
    QComboBox* kind = combo("CboMissionT", {10, 66, 137, 21}, {"Main Force Raid", "Spoof", "Intruder", "Nightfighter"});
    // activated fires only on the player's choice, not when the core sets the index, so filling
    // the box does not call back into the core.
    connect(kind, &QComboBox::activated, this, [core, &g](int chosen) {
        core("Choosing the raid's kind", [&] { CboMissionT_Click(g, chosen); });
    });
    label("Label11", kNoIndex, {7, 94, 150, 15}, "Select Target:");
    QComboBox* targets = combo("cboTargets", {10, 112, 137, 21}, {});
    connect(targets, &QComboBox::activated, this, [core, &g, targets](int chosen) {
        // The target goes to the core by its text, converted to the game's encoding, rather than
        // by its index in the list.
        const std::string entry = ToGameText(targets->itemText(chosen));
        core("Choosing the raid's target", [&] { cboTargets_Click(g, entry); });
    });
    // The way of choosing a target and the industry box lie beyond the panel's right edge.
    const char* ways[] = {"By City Name", "By Target Type"};
    for (int i = 0; i <= 1; ++i) {
        QLabel* option = label("optTType", i, {200, 84 + 18 * i, 110, 17}, ways[i]);
        // Unlike the picture buttons, an option reacts to the release of any mouse button and
        // needs no press inside it, but only while it is enabled.
        new MouseHook(option, [core, &g, i, option](QEvent::Type type, Qt::MouseButton, QPoint) {
            if (type == QEvent::MouseButtonRelease && option->isEnabled())
                core("Choosing how to pick a target", [&] { optTType_Click(g, i); });
        });
    }
    label("Label12", kNoIndex, {183, 69, 120, 15}, "Select Target Type:");
    QComboBox* industries = combo("cboTargetType", {184, 128, 137, 21}, {});
    connect(industries, &QComboBox::activated, this, [core, &g](int chosen) {
        core("Choosing an industry", [&] { cboTargetType_Click(g, chosen); });
    });

    // The route: its length, the legend of the two legs and the six "Move Waypoint" buttons.
    label("Label9", kNoIndex, {7, 144, 150, 15}, "Route Planning:");
    label("lblTDistanceP", kNoIndex, {10, 162, 150, 15}, "Total Distance: 0 miles ");
    // The legends (and below, the assigned squadrons' heading) end where buttons begin: in the
    // design's narrow type they fit there, in ours the condensed face of the same size does.
    QFont legend("DejaVu Sans Condensed");
    // pixelSize() is -1 when the design font's size is given in points, so 11 pixels is used then.
    legend.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() : 11);
    label("Label4", kNoIndex, {10, 178, 80, 15}, "To Target ----->")->setFont(legend);
    label("Label5", kNoIndex, {10, 202, 80, 15}, "From Target -->")->setFont(legend);
    for (int k = 0; k <= 5; ++k) {
        // Three buttons to a row, 20 pixels apart: k = 4 gives x = 90 + 20 * 1 = 110 on the lower
        // row at y = 200.
        const QRect place(90 + 20 * (k % 3), k < 3 ? 177 : 200, 17, 17);
        const std::string tip = "Move Waypoint " + std::to_string(k + 1);
        button("imgpCP", k, place, Picture::WaypointButtonsGreyed[k], tip.c_str(), [&g, k] { imgpCP_MouseDown(g, k); },
               [&g, k] { imgpCP_MouseUp(g, k); }, [&g, k] { imgpCP_Click(g, k); })
            ->setEnabled(false);
    }
    QColor dormant(Qt::black);
    // Each line runs at the middle of its row of waypoint buttons: 177 + 8 = 185 and 200 + 8 =
    // 208.
    Add<LineItem>(panel, "Line1", 2, dormant, 1)->SetEnds(90, 185, 147, 185);
    Add<LineItem>(panel, "Line1", 1, dormant, 1)->SetEnds(90, 208, 147, 208);
    // The lines are added after the buttons and would draw over them; raising the buttons puts
    // them back on top.
    for (int k = 0; k <= 5; ++k)
        if (QWidget* b = FindWidget("imgpCP", k)) b->raise();

    // The critical times and the take-off buttons.
    label("Label10", kNoIndex, {7, 224, 150, 15}, "Critical Times:");
    label("Label15", kNoIndex, {10, 240, 55, 15}, "Take-off:");
    label("lblTakeOffP", kNoIndex, {66, 240, 60, 15}, "1600 hrs");
    label("Label16", kNoIndex, {10, 256, 55, 15}, "TOT:");
    label("lblTOTP", kNoIndex, {66, 256, 60, 15}, "TBD");
    label("Label17", kNoIndex, {10, 272, 55, 15}, "Landing:");
    label("lblLandingP", kNoIndex, {66, 272, 60, 15}, "TBD");
    const char* timeTips[] = {"Plan Earlier Take-off", "Plan Later Take-off"};
    // The earlier button sits at y = 240, beside the take-off time, and the later one 24 pixels
    // below at y = 264.
    for (int i = 0; i <= 1; ++i)
        button("imgMTime", i, {130, 240 + 24 * i, 17, 17}, i == 0 ? Picture::EarlierGreyed : Picture::LaterGreyed, timeTips[i],
               [&g, i] { imgMTime_MouseDown(g, i); }, [&g, i] { imgMTime_MouseUp(g, i); },
               [&g, i] { imgMTime_Click(g, i); })
            ->setEnabled(false);

    // The squadrons: the filter, the two lists, Add All and Remove All, and the totals.
    label("Label20", kNoIndex, {7, 295, 150, 15}, "Available Sqdns:");
    QComboBox* filter = combo("cboPlaneT", {10, 312, 137, 21},
                              {"All", "Wellington X", "Stirling III", "Halifax II", "Lancaster III", "Mosquito Bomber",
                               "Pathfinders"});
    // The filter shows "All" rather than the "None" every combo starts with.
    filter->setEditText("All");
    filter->setEnabled(false);
    connect(filter, &QComboBox::activated, this, [core, &g](int chosen) {
        core("Choosing the aircraft filter", [&] { cboPlaneT_Click(g, chosen); });
    });
    QListWidget* available = list("lstAvailableU", {10, 336, 137, 56});
    // A click on a squadron sends its text to the core, which moves it to the raid.
    connect(available, &QListWidget::itemClicked, this, [core, &g](QListWidgetItem* item) {
        const std::string entry = ToGameText(item->text());
        core("Putting a squadron on the raid", [&] { lstAvailableU_Click(g, entry); });
    });
    const char* allTips[] = {"Add All Available Squadrons to Raid", "Remove All Squadrons From Raid"};
    // Index 0 is Add All at x = 124; Remove All, index 1, sits to its left at x = 96.
    const QRect allPlaces[] = {{124, 398, 17, 17}, {96, 398, 17, 17}};
    for (int i = 0; i <= 1; ++i)
        button("imgAddAll", i, allPlaces[i], i == 0 ? Picture::AddAllGreyed : Picture::RemoveAllGreyed, allTips[i], [&g, i] { imgAddAll_MouseDown(g, i); },
               [&g, i] { imgAddAll_MouseUp(g, i); }, [&g, i] { imgAddAll_Click(g, i); })
            ->setEnabled(false);
    label("Label21", kNoIndex, {7, 404, 85, 15}, "Assigned Sqdns:")->setFont(legend);
    QListWidget* assigned = list("lstAssignedU", {10, 421, 137, 56});
    connect(assigned, &QListWidget::itemClicked, this, [core, &g](QListWidgetItem* item) {
        const std::string entry = ToGameText(item->text());
        core("Taking a squadron off the raid", [&] { lstAssignedU_Click(g, entry); });
    });
    label("lblACTotal", kNoIndex, {10, 488, 150, 15}, "Number of Planes:");
    label("lblBombT", kNoIndex, {10, 504, 150, 15}, "Bombing Tonnage:");

}

void frmKAV::ConnectRouteMarkers()
{
    // Each marker name comes as a pair, and both markers of a pair get a tip for the same place.
    Game& g = game_;
    // Their presses are the map's clicks (frmKAV_map_views.cpp).
    for (const char* name : {"imgCP", "imgCP2"})
        for (int k = 1; k <= 6; ++k)
            if (QWidget* marker = FindWidget(name, k)) new TimeTip(marker, g, k);
    // Markers that are not found are skipped without a tip.
    for (const char* name : {"imgTargetM", "imgTargetM2"})
        if (QWidget* marker = FindWidget(name)) new TimeTip(marker, g, 7);
    for (const char* name : {"imgUKBase", "imgUKBase2"})
        if (QWidget* marker = FindWidget(name)) new TimeTip(marker, g, 8);
}

}  // namespace kav::ui
