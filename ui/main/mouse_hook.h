// Calls back on the mouse events of one widget: pressed or released, with the button and the
// position; and on the pointer entering it. For controls whose handlers are a line or two. Also
// the one translation of Qt's mouse buttons into the buttons the game's handlers take.
#pragma once

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

#include "windows/display/mouse_buttons.h"

namespace kav::ui {

// A Qt mouse button as the game's handlers are told it (MouseButton): left, right or middle; any
// other button is 0, which no handler names.
constexpr int GameMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return 0;
    }
}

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
