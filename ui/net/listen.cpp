// The receive loop (see listen.h).
#include "ui/net/listen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "rules/protocol/receive.h"

namespace kav::ui {
namespace {

bool AnyWindowOpen()
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return true;
    return false;
}

// How long a pass may sleep in the event loop when no message waited, so that a message that
// arrives without an event of its own is still taken promptly.
constexpr int kIdlePassMs = 5;

}  // namespace

void DP_Listen(Game& g)
{
    bool messageTaken = false;
    for (;;) {
        if (messageTaken) {
            // Another message may be waiting: only what is pending, without sleeping.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        } else {
            // Sleep until an event comes, at most an idle pass.
            QTimer wake;
            wake.setSingleShot(true);
            wake.start(kIdlePassMs);
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        if (!AnyWindowOpen()) return;
        messageTaken = Receive_Net_Message(g);
    }
}

}  // namespace kav::ui
