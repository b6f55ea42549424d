// The receive pump (see receive_pump.h).
#include "ui/net/receive_pump.h"

#include "rules/protocol/receive.h"
#include "ui/core_entry.h"

namespace kav::ui {

ReceivePump::ReceivePump(Game& g)
{
    timer_.setInterval(kPassMs);
    QObject::connect(&timer_, &QTimer::timeout, [&g] {
        CallCore(nullptr, "Receiving a message", [&g] {
            while (Receive_Net_Message(g)) {
            }
        });
    });
    timer_.start();
}

}  // namespace kav::ui
