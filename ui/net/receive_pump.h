// Takes the peer's messages on the program's own event loop, so that no window's handler has to
// stay in a receive loop of its own: every few milliseconds whatever waits is taken, one message
// at a time and in order. While a wait, a modal window or another handler runs nothing is taken:
// the messages wait in the session's bounded queue and are taken once that has ended.
#pragma once

#include <QTimer>

namespace kav {
struct Game;
}

namespace kav::ui {

class ReceivePump {
public:
    static constexpr int kPassMs = 5;
    explicit ReceivePump(Game& g);

private:
    QTimer timer_;
};

}  // namespace kav::ui
