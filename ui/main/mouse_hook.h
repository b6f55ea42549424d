// Calls back on the mouse events of one widget: pressed or released, with the button and the
// position; and on the pointer entering it. For controls whose handlers are a line or two.
#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace kav::ui {

class MouseHook : public QObject {
public:
    using Handler = std::function<void(QEvent::Type, Qt::MouseButton, QPoint)>;
    MouseHook(QWidget* target, Handler handler) : QObject(target), handler_(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            handler_(type, mouse->button(), mouse->position().toPoint());
        } else if (type == QEvent::Enter) {
            handler_(type, Qt::NoButton, {});
        }
        return false;
    }

private:
    Handler handler_;
};

}  // namespace kav::ui
