// The main window's mouse while a peer's message is carried out. Every press, release and double
// click the player gives on the window (the maps and what lies on them, the panels and their
// buttons, the lists, the command bar, and a drop-down list the window has open) waits for the
// message and is then given to the window again, as it came, in its turn with his keys
// (rules/protocol/wait.h). It is taken where the window itself takes it from the screen, before
// any control sees it: the window then finds what lies at its point as for a click made then.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include "ports/game.h"
#include "ports/records/handler_gate.h"
#include "rules/protocol/wait.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"

namespace kav::ui {

namespace {

bool IsButton(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

// A mouse event as the window took it. Kept by value: Qt reuses the points of the events it
// delivered for the ones that follow.
struct HeldMouse {
    QEvent::Type type;
    QPointF at;        // in the window it came to
    bool onTheWindow;  // the main window; else a drop-down list of it
    QPointF onTheScreen;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    quint64 timestamp;
    const QPointingDevice* device;
    // A press Qt has turned into a double click: the window gives the double click that follows
    // in its place.
    bool madeADoubleClick;
};

// A held mouse event given to the window again. Qt's mark of a press turned into a double click
// has no setter of its own; the event, being one of ours, sets it.
class GivenAgain : public QMouseEvent {
public:
    GivenAgain(const HeldMouse& held, QPointF at)
        : QMouseEvent(held.type, at, at, held.onTheScreen, held.button, held.buttons, held.modifiers, held.device)
    {
        setTimestamp(held.timestamp);
        m_doubleClick = held.madeADoubleClick;
    }
};

class MouseGate : public QObject {
public:
    explicit MouseGate(frmKAV& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((!IsButton(type) && type != QEvent::MouseMove) || event == giving_) return false;
        auto* screen = qobject_cast<QWindow*>(receiver);
        if (!screen || !IsOurs(screen)) return false;
        Game& g = window_.game();
        if (!PlayersInputWaits(g)) return false;
        // The pointer only passing over the window goes on at once; after something the player
        // gave has been held it waits too, so that what follows finds the pointer where he had
        // it then (the zoom key's point over the small map, a panel dragged by its title).
        if (!IsButton(type) && g.gate->playersHeld == 0) return false;
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const HeldMouse held{type,
                             mouse->position(),
                             screen == window_.windowHandle(),
                             mouse->globalPosition(),
                             mouse->button(),
                             mouse->buttons(),
                             mouse->modifiers(),
                             mouse->timestamp(),
                             mouse->pointingDevice(),
                             type == QEvent::MouseButtonPress && (mouse->flags() & Qt::MouseEventCreatedDoubleClick)};
        QPointer<MouseGate> gate(this);
        RunGatedHandler(g, GatedHandler::Mouse, 0, [gate, held] {
            if (gate) gate->Give(held);
        });
        return true;
    }

private:
    // The window's own, or the drop-down list of one of its boxes.
    bool IsOurs(const QWindow* screen) const
    {
        if (screen == window_.windowHandle()) return true;
        const QWidget* popup = QApplication::activePopupWidget();
        return popup && popup->windowHandle() == screen && popup->parentWidget() &&
               popup->parentWidget()->window() == &window_;
    }

    // Gives a held event to the window as the screen would. One that came to a drop-down list
    // goes to the window at the same place on the screen, which hands it to the list while the
    // list is still open.
    void Give(const HeldMouse& held)
    {
        QWindow* screen = window_.windowHandle();
        if (!screen) return;
        GivenAgain event(held, held.onTheWindow ? held.at : screen->mapFromGlobal(held.onTheScreen));
        QEvent* before = giving_;
        giving_ = &event;
        CallCore(&window_, "Carrying out a click", [&] { QCoreApplication::sendEvent(screen, &event); });
        giving_ = before;
    }

    frmKAV& window_;
    // The held event being given back, which this gate lets pass.
    QEvent* giving_ = nullptr;
};

}  // namespace

void frmKAV::HoldMouseDuringPeerMessages() { qApp->installEventFilter(new MouseGate(*this)); }

}  // namespace kav::ui
