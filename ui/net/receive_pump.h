// Takes the peer's messages on the program's own event loop, so that no window's handler has to
// stay in a receive loop of its own: every few milliseconds whatever waits is taken, one message
// at a time and in order. While a wait, a modal window or another handler runs nothing is taken:
// the messages wait in the session's bounded queue and are taken once that has ended.
//
// A pass takes a bounded number of messages and then gives the window its turn: a peer that
// sends faster than the messages are carried out (a flood of chat lines) cannot keep the
// player's clicks and keys waiting behind all of them. The next pass follows at once while
// messages wait, so a game file's hundreds of lines still come in one go.
#pragma once

#include <QTimer>

namespace kav {
struct Game;
}

namespace kav::ui {

class ReceivePump {
public:
    static constexpr int kPassMs = 5;
    // Far more than one pulse of the night sends, and few enough that the window answers the
    // player at once whatever waits.
    static constexpr int kMessagesPerPass = 100;
    explicit ReceivePump(Game& g);

private:
    void Pass();

    Game& g_;
    QTimer timer_;
};

}  // namespace kav::ui
