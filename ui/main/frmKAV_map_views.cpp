// The map views' mouse in the main window: a click on the small world map, the overview's zoom
// point, the two edge-scroll timers fed with the pointer's place in the game, and the floating
// panels dragged by their title labels. The view arithmetic is the core's
// (engine/display/map_scrolling.h).
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include "engine/display/map_scrolling.h"
#include "engine/game.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"

namespace kav::ui {

namespace {

int ButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// A title label that drags its panel, as a window's title bar drags the window.
struct DragTitle {
    const char* label;
    int index;
    const char* panel;
};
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
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        const QString name = w->objectName();
        Game& g = window_.game();
        if (name == "picWorld" && event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF p = mouse->position();
            CallCore(&window_, "Moving the view",
                     [&] { picWorld_MouseUp(g, ButtonCode(mouse->button()), 0, float(p.x()), float(p.y())); });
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
        return false;
    }

private:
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
