// Which of the game's windows stands in front (see window_stacking.h).
#include "ui/window_stacking.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace kav::ui {

namespace {

// The windows the player works in. A popup (a drop-down list, a menu) and a tooltip come and go
// over them and hand the keyboard back themselves.
bool IsGameWindow(const QWidget* w)
{
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
        return false;
    default:
        return true;
    }
}

// The kinds of window that the desktop keeps over the window they belong to: the boxes and small
// windows. The main window, the black screen and the developers' editors are windows of their
// own.
bool OpensOverAnother(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet || type == Qt::Drawer;
}

// Qt tells an X desktop whom a window belongs to only as it shows the window. A window that stays
// on the screen while the window it belonged to closes is told its new owner here; otherwise the
// desktop would go on keeping it with the closed window, whose id may by then name nothing.
// No owner: the window belongs to nobody. Other desktops hear it from Qt alone.
void TellTheDesktop(QWindow* window, const QWindow* owner)
{
    if (QGuiApplication::platformName() != "xcb" || !window->handle()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (owner && owner->handle()) {
        const auto ownerId = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32,
                            1, &ownerId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

class WindowStacking : public QObject {
public:
    void SetBackdrop(QWidget* backdrop)
    {
        backdrop_ = backdrop;
        if (backdrop) FollowDeletion(backdrop);
        Retell();
    }

    // The window in front but `besides`; none that was opened over `besides`, directly or
    // through the windows it was opened over, which would close a circle of owners.
    QWidget* Front(const QWidget* besides = nullptr) const
    {
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            QWidget* w = it->window;
            if (!w || w == besides || !w->isVisible()) continue;
            if (besides && OpenedOver(w, besides)) continue;
            return w;
        }
        return nullptr;
    }

    void BringBack() const
    {
        QWidget* front = Front();
        if (!front) return;
        front->raise();
        front->activateWindow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate) return false;
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!IsGameWindow(w) || w == backdrop_) return false;
        switch (type) {
        case QEvent::Show:
            Shown(w);
            Retell();
            break;
        case QEvent::WindowActivate:
            lastActive_ = w;
            ToFront(w);
            break;
        case QEvent::Hide:
            // A closed window belongs to nobody. Until the desktop has taken the keyboard from
            // it, the toolkit counts the window it belonged to as active, and would not ask the
            // desktop to make that one active.
            if (OpensOverAnother(w) && w->windowHandle()) w->windowHandle()->setTransientParent(nullptr);
            // The windows that belonged to it stay with none that has closed.
            Retell();
            // The window the player had the keyboard in is gone: the window it leaves in front
            // gets it, whatever the desktop picks first.
            if (!lastActive_ || lastActive_ == w || !lastActive_->isVisible()) BringBack();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A game window, and the window it opened over (a box and a small window only). Each is also
    // kept as a plain address, which is compared and never followed: it still names the window
    // while the window is being deleted, when the guarded pointer already reads null.
    struct Opened {
        QPointer<QWidget> window;
        QPointer<QWidget> openedOver;
        const QObject* windowAddress = nullptr;
        const QObject* openedOverAddress = nullptr;
    };

    void FollowDeletion(QWidget* w)
    {
        connect(w, &QObject::destroyed, this, &WindowStacking::Deleted, Qt::UniqueConnection);
    }

    // A window deleted in the middle of the chain (the join window once the game starts, the
    // chat window that deletes itself on close) leaves the windows opened over it as opened over
    // the window it had opened over itself: they still belong to the shown window below it,
    // rather than to the black screen or to nobody with the main window on the screen.
    void Deleted(QObject* gone)
    {
        QPointer<QWidget> below;
        const QObject* belowAddress = nullptr;
        const auto entry =
            std::find_if(order_.begin(), order_.end(), [gone](const Opened& e) { return e.windowAddress == gone; });
        if (entry != order_.end()) {
            below = entry->openedOver;
            belowAddress = below ? entry->openedOverAddress : nullptr;
            order_.erase(entry);
        }
        for (Opened& e : order_) {
            if (e.openedOverAddress != gone) continue;
            e.openedOver = below;
            e.openedOverAddress = belowAddress;
        }
    }

    // A box or small window opens over the window in front as it opens, or over the black
    // screen when no game window is shown; it is told before the desktop sees it.
    void Shown(QWidget* w)
    {
        ToFront(w);
        if (!OpensOverAnother(w) || !w->windowHandle()) return;
        QWidget* over = Front(w);
        if (!over && backdrop_ && backdrop_->isVisible()) over = backdrop_;
        order_.back().openedOver = over;
        order_.back().openedOverAddress = over;
        w->windowHandle()->setTransientParent(over ? over->windowHandle() : nullptr);
    }

    // The window a shown box belongs to: the one it opened over while that is shown, else the
    // shown window that one opened over, and so on; past the last, the black screen while there
    // is one, else nobody. So a box stays with the set-up it opened over while the set-up is
    // shown, goes to the black screen (or to nobody) while a game hides the set-up, and comes
    // back to the set-up when the set-up is shown again.
    QWidget* OwnerOf(const QWidget* w) const
    {
        // The chain is short; the bound only guards against windows opened over each other in
        // a circle, which Front never picks.
        for (int step = 0; step < 64; ++step) {
            const Opened* entry = Find(w);
            QWidget* over = entry ? entry->openedOver.data() : nullptr;
            if (!over) break;
            if (over->isVisible()) return over;
            w = over;
        }
        return backdrop_ && backdrop_->isVisible() ? backdrop_.data() : nullptr;
    }

    // Every shown box belongs to the window OwnerOf gives, in the toolkit and on the desktop:
    // never to a window that has closed.
    void Retell()
    {
        // The toolkit sends events as it is told; the list may change under them.
        std::vector<QPointer<QWidget>> shown;
        for (const Opened& entry : order_) shown.push_back(entry.window);
        for (const QPointer<QWidget>& w : shown) {
            if (!w || !w->isVisible() || !OpensOverAnother(w) || !w->windowHandle()) continue;
            QWidget* owner = OwnerOf(w);
            QWindow* handle = owner ? owner->windowHandle() : nullptr;
            if (w->windowHandle()->transientParent() == handle) continue;
            w->windowHandle()->setTransientParent(handle);
            TellTheDesktop(w->windowHandle(), handle);
        }
    }

    // True when `w` was opened over `over`, directly or through the windows it was opened over.
    bool OpenedOver(const QWidget* w, const QWidget* over) const
    {
        for (int step = 0; w != nullptr && step < 64; ++step) {
            const Opened* entry = Find(w);
            w = entry ? entry->openedOver.data() : nullptr;
            if (w == over) return true;
        }
        return false;
    }

    const Opened* Find(const QWidget* w) const
    {
        for (const Opened& entry : order_)
            if (entry.window == w) return &entry;
        return nullptr;
    }

    void ToFront(QWidget* w)
    {
        Opened moved{w, nullptr, w, nullptr};
        if (const Opened* entry = Find(w)) moved = *entry;
        std::erase_if(order_, [w](const Opened& e) { return e.window.isNull() || e.window == w; });
        order_.push_back(moved);
        FollowDeletion(w);
    }

    QPointer<QWidget> backdrop_;
    QPointer<QWidget> lastActive_;
    // The game's windows, the one shown or made active last at the end.
    std::vector<Opened> order_;
};

// One for the application, deleted with it.
QPointer<WindowStacking> stacking;

}  // namespace

void FollowWindowStacking(QApplication& app)
{
    if (stacking) return;
    stacking = new WindowStacking;
    stacking->setParent(&app);
    app.installEventFilter(stacking);
}

void SetBackdrop(QWidget* backdrop)
{
    if (stacking) stacking->SetBackdrop(backdrop);
}

void BringFrontWindowBack()
{
    if (stacking) stacking->BringBack();
}

}  // namespace kav::ui
