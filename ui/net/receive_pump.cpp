// The receive pump (see receive_pump.h).
#include "ui/net/receive_pump.h"

#include "rules/protocol/receive.h"
#include "ui/core_entry.h"

namespace kav::ui {

ReceivePump::ReceivePump(Game& g) : g_(g)
{
    timer_.setInterval(kPassMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Pass(); });
    timer_.start();
}

void ReceivePump::Pass()
{
    int taken = 0;
    CallCore(nullptr, "Receiving a message", [&] {
        while (taken < kMessagesPerPass && Receive_Net_Message(g_)) ++taken;
    });
    // A full pass may have left more: the next one comes as soon as the window's events have
    // been handled.
    const int next = taken == kMessagesPerPass ? 0 : kPassMs;
    if (timer_.interval() != next) timer_.setInterval(next);
}

}  // namespace kav::ui
