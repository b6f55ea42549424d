// The map views' mouse in the main window: a click on the small world map, the overview's zoom
// point, the two edge-scroll timers fed with the pointer's place in the game, the floating
// panels dragged by their title labels, and the clicks on the maps' backgrounds and on the
// objects lying on them, each turned into a large-map point. What they do is the core's
// (windows/display/map_scrolling.h, map_clicks.h, icon_clicks.h, and the route markers'
// windows/panels/raid_planner.h).
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string_view>

#include "opponent/map_areas.h"
#include "ports/game.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"
#include "ui/main/mouse_hook.h"
#include "windows/display/icon_clicks.h"
#include "windows/display/map_clicks.h"
#include "windows/display/map_scrolling.h"
#include "windows/display/window_state.h"
#include "windows/panels/raid_planner.h"

namespace kav::ui {

namespace {

// A title label that drags its panel, as a window's title bar drags the window.
struct DragTitle {
    const char* label;
    int index;
    const char* panel;
};
const QStringList kPassive = {"imgTargetM", "imgTargetM2", "imgUKBase", "imgUKBase2"};

constexpr DragTitle kDragTitles[] = {
    {"Label1", kNoIndex, "picMessages"},
    {"lblMenu", 1, "picMainMenu"},
    {"lblMenu", 6, "picPlaneData"},
    {"lblMenu", 0, "picMenu1"},
};

class MapViewEvents : public QObject {
public:
    explicit MapViewEvents(frmKAV& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the mouse; the window's other events come also while it is being taken down.
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        const QString name = w->objectName();
        Game& g = window_.game();
        if (name == "picWorld" && event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF p = mouse->position();
            const int button = GameMouseButton(mouse->button());
            CallCore(&window_, "Moving the view",
                     [&] { picWorld_MouseUp(g, button, 0, float(p.x()), float(p.y())); });
            return true;
        }
        if (name == "picMap2" && event->type() == QEvent::MouseMove) {
            const QPointF p = static_cast<QMouseEvent*>(event)->position();
            picMap2_MouseMove(g, float(p.x()), float(p.y()));
            return false;
        }
        for (const DragTitle& t : kDragTitles) {
            if (window_.FindWidget(t.label, t.index) != w) continue;
            return Drag(w, window_.FindWidget(t.panel), event);
        }
        return MapObject(w, name, event);
    }

private:
    // A press, click or double click on a map's background or on an object lying on a map.
    bool MapObject(QWidget* w, const QString& name, QEvent* event)
    {
        const QEvent::Type type = event->type();
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint offset = mouse->position().toPoint();
        const int button = GameMouseButton(mouse->button());
        const int index = w->property("index").isValid() ? w->property("index").toInt() : kNoIndex;
        Game& g = window_.game();
        // The point in large-map pixels: the object's place and the offset, doubled on the
        // overview; an overview target's icon and label count from the large map's twin.
        const QPointF here(w->pos() + offset);
        const QPointF half = here * 2;
        auto twin = [&](const char* largeName, int scale) {
            QWidget* other = window_.FindWidget(largeName, index);
            return other ? QPointF(other->pos() + offset * scale) : here;
        };
        auto run = [&](const char* what, const std::function<void()>& body) {
            CallCore(&window_, what, body);
            return true;
        };
        const bool press = type == QEvent::MouseButtonPress;
        const bool release = type == QEvent::MouseButtonRelease;
        if (name == "picMap" && press)
            return run("Clicking the map", [&] {
                Init_Map_Areas(g);
                picMap_MouseDown(g, button, float(offset.x()), float(offset.y()));
            });
        if (name == "picMap2" && press)
            return run("Clicking the map", [&] { picMap2_MouseDown(g, button, float(offset.x()), float(offset.y())); });
        if (name == "imgMission" || name == "imgMission2") {
            const QPointF p = name == "imgMission" ? here : half;
            if (press) return run("Clicking a flight", [&] { imgMission_MouseDown(g, index, button, float(p.x()), float(p.y())); });
            // A double click is one click, then the icon goes behind: the release that ends it
            // makes no second click.
            if (release && doubleClicked_ == w) {
                doubleClicked_ = nullptr;
                return true;
            }
            const bool leftOrRight = button == MouseButton::Left || button == MouseButton::Right;
            if (release && w->rect().contains(offset) && leftOrRight)
                return run("Clicking a flight", [&] { imgMission_Click(g, index); });
            if (type == QEvent::MouseButtonDblClick) {
                doubleClicked_ = w;
                w->lower();
                if (QWidget* line = window_.FindWidget(name == "imgMission" ? "linFacing" : "linFacing2", index)) line->lower();
                return true;
            }
            return false;
        }
        if (name == "imgTarget" || name == "imgTarget2") {
            const QPointF p = name == "imgTarget" ? here : twin("imgTarget", 1);
            if (press) return run("Clicking a target", [&] { imgTarget_MouseDown(g, index, button, float(p.x()), float(p.y())); });
            if (type == QEvent::MouseMove && name == "imgTarget2") {
                Windows(g).ZoomPointX = float(p.x());
                Windows(g).ZoomPointY = float(p.y());
                return true;  // the overview under it would take its own point instead
            }
            return false;
        }
        if ((name == "lblTarget" || name == "lblTarget2") && press) {
            const QPointF p = name == "lblTarget" ? here : twin("lblTarget", 2);
            return run("Clicking a target", [&] { lblTarget_MouseDown(g, index, button, float(p.x()), float(p.y())); });
        }
        if ((name == "imgBombing" || name == "imgBombing2") && press) {
            const QPointF p = name == "imgBombing" ? here : half;
            return run("Clicking the bombing", [&] { imgBombing_MouseDown(g, button, float(p.x()), float(p.y())); });
        }
        if ((name == "imgD" || name == "ImgD2") && press) {
            const QPointF p = name == "imgD" ? here : half;
            return run("Clicking the destination", [&] { imgD_MouseDown(g, button, float(p.x()), float(p.y())); });
        }
        if (name == "imgRaid" && release && w->rect().contains(offset))
            return run("Clicking the raid", [&] { imgRaid_Click(g); });
        // A route point's marker arms its point for moving, as the planner's "Move Waypoint"
        // buttons do; the next click on a map puts it there. The marker keeps its click from the
        // map beneath, which would otherwise take it as that next click at once.
        if (name == "imgCP" || name == "imgCP2") {
            if (press) return run("Arming a route point", [&] { imgCP_MouseDown(g, index, button); });
            return release || type == QEvent::MouseButtonDblClick;
        }
        // The raid's target marker and the bomber base take their clicks and do nothing with
        // them; the map under them does not see them either.
        if (kPassive.contains(name) && (press || release || type == QEvent::MouseButtonDblClick)) return true;
        return false;
    }

    bool Drag(QWidget* title, QWidget* panel, QEvent* event)
    {
        if (!panel) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() != Qt::LeftButton) return false;
            grab_ = mouse->globalPosition().toPoint() - panel->pos();
            panel->raise();
            return true;
        case QEvent::MouseMove:
            if (mouse->buttons() & Qt::LeftButton) panel->move(mouse->globalPosition().toPoint() - grab_);
            panel->raise();
            return true;
        default: (void)title; return false;
        }
    }

    frmKAV& window_;
    QPoint grab_;
    QWidget* doubleClicked_ = nullptr;
};

}  // namespace

QPoint frmKAV::PointerInGame() const { return mapFromGlobal(QCursor::pos()); }

void frmKAV::ConnectMapViews()
{
    auto* events = new MapViewEvents(*this);
    for (const char* name : {"picWorld", "picMap2"}) {
        if (QWidget* w = FindWidget(name)) {
            w->installEventFilter(events);
            w->setMouseTracking(true);
        }
    }
    for (const DragTitle& t : kDragTitles) {
        if (QWidget* w = FindWidget(t.label, t.index)) {
            w->installEventFilter(events);
            w->setMouseTracking(true);
        }
    }
    for (const char* name : {"picMap", "imgBombing", "imgBombing2", "imgD", "ImgD2", "imgRaid", "imgTargetM",
                             "imgTargetM2", "imgUKBase", "imgUKBase2"})
        if (QWidget* w = FindWidget(name)) w->installEventFilter(events);
    struct Array {
        const char* name;
        int last;
    };
    for (const Array& a : {Array{"imgMission", 45}, Array{"imgMission2", 45}, Array{"imgTarget", 100},
                           Array{"imgTarget2", 100}, Array{"lblTarget", 100}, Array{"lblTarget2", 100},
                           Array{"imgCP", 6}, Array{"imgCP2", 6}})
        for (int i = 1; i <= a.last; ++i)
            if (QWidget* w = FindWidget(a.name, i)) {
                w->installEventFilter(events);
                if (std::string_view(a.name) == "imgTarget2") w->setMouseTracking(true);
            }
    struct EdgeTimer {
        const char* name;
        int index;
        int intervalMs;
    };
    for (const EdgeTimer& t : {EdgeTimer{"tmrMapMove", 1, 400}, EdgeTimer{"tmrMapMove2", 2, 200}}) {
        auto* timer = qobject_cast<QTimer*>(FindControl(t.name));
        if (!timer) continue;
        timer->setInterval(t.intervalMs);
        const int index = t.index;
        connect(timer, &QTimer::timeout, this, [this, index] {
            const QPoint p = PointerInGame();
            CallCore(this, "Scrolling the map", [&] { tmrMapMove_Timer(game_, index, p.x(), p.y()); });
        });
    }
}

}  // namespace kav::ui
