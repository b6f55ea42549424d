// Which of the game's windows stands in front (see window_stacking.h).
#include "ui/window_stacking.h"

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

// True when `window` belongs, directly or through the windows it belongs to, to `owner`.
bool BelongsTo(const QWindow* window, const QWindow* owner)
{
    // The chain is short; the bound only guards against a chain someone else made circular.
    for (int step = 0; window != nullptr && step < 64; ++step) {
        if (window == owner) return true;
        window = window->transientParent();
    }
    return false;
}

class WindowStacking : public QObject {
public:
    void SetBackdrop(QWidget* backdrop) { backdrop_ = backdrop; }

    // The window in front but `besides`; none that belongs to `besides`, which would close a
    // circle of owners.
    QWidget* Front(const QWidget* besides = nullptr) const
    {
        const QWindow* own = besides ? besides->windowHandle() : nullptr;
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            QWidget* w = *it;
            if (!w || w == besides || !w->isVisible()) continue;
            if (own && BelongsTo(w->windowHandle(), own)) continue;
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
    // A box or small window belongs to the window in front as it opens, or to the black screen
    // when no game window is shown; it is told before the desktop sees it.
    void Shown(QWidget* w)
    {
        if (OpensOverAnother(w) && w->windowHandle()) {
            QWidget* owner = Front(w);
            if (!owner && backdrop_ && backdrop_->isVisible()) owner = backdrop_;
            w->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
        }
        ToFront(w);
    }

    void ToFront(QWidget* w)
    {
        std::erase_if(order_, [w](const QPointer<QWidget>& o) { return o.isNull() || o == w; });
        order_.emplace_back(w);
    }

    QPointer<QWidget> backdrop_;
    QPointer<QWidget> lastActive_;
    // The game's windows, the one shown or made active last at the end.
    std::vector<QPointer<QWidget>> order_;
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
