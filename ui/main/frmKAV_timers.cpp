// The main window's timers: their intervals as the window is designed, and each tick handed to
// the core (rules/week/game_tick.h, windows/main/window_timers.h). The game tick enters
// through the handler gate, so a tick that comes while a pulse runs or a wait is under way is
// dropped and the next one takes its place; the repeat of a held button waits for a peer's
// message as the player's clicks do; the others tick under modal windows and inside waits as
// well. The video timer is the media layer's.
#include <QPointer>
#include <QTimer>
#include <memory>

#include "ports/game.h"
#include "ports/records/tick_lengths.h"
#include "rules/protocol/wait.h"
#include "rules/week/game_tick.h"
#include "rules/week/weekly_turn.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"
#include "windows/main/window_timers.h"
#include "windows/panels/unit_commands.h"

namespace kav::ui {

namespace {

// The held button repeats its step; a held replacement button is the information window's, whose
// commands live above the core.
void HeldButtonTimer(Game& g)
{
    tmrButtonP_Timer(g);
    Repeat_Replacement(g);
}

}  // namespace

void frmKAV::ConnectTimers()
{
    struct Tick {
        const char* timer;
        int intervalMs;
        const char* what;
        void (*tick)(Game&);
    };
    static const Tick kTicks[] = {
        {"tmrGSpeed", 500, "Blinking the speed button", &tmrGSpeed_Timer},
        {"tmrTime", 1000, "Counting the night's seconds", &tmrTime_Timer},
        {"tmrMPStatus", 500, "Blinking the status label", &tmrMPStatus_Timer},
        {"tmrFlash", 300, "Flashing the command points", &tmrFlash_Timer},
        {"tmrBomb", 100, "Showing the bomb burst", &tmrBomb_Timer},
        {"Timer1", 1, "Returning to the game set-up", &Timer1_Timer},
        {"Timer3", 1, "Opening the network window", &Timer3_Timer},
    };
    for (const Tick& t : kTicks) {
        auto* timer = qobject_cast<QTimer*>(FindControl(t.timer));
        if (!timer) continue;
        timer->setInterval(t.intervalMs);
        connect(timer, &QTimer::timeout, this, [this, t] { CallCore(this, t.what, [&] { t.tick(game_); }); });
    }
    if (auto* repeat = qobject_cast<QTimer*>(FindControl("tmrButtonP"))) {
        repeat->setInterval(300);
        // A button held through a peer's message steps once after it, in its turn with the
        // player's clicks and keys, however many ticks the message took: one repeat waits at most.
        // One whose button was let go before it (its release carried out first) no longer steps.
        auto waiting = std::make_shared<bool>(false);
        connect(repeat, &QTimer::timeout, this, [this, repeat = QPointer<QTimer>(repeat), waiting] {
            if (*waiting) return;
            *waiting = true;
            CallCore(this, "Repeating the held button", [&] {
                RunGatedHandler(game_, GatedHandler::Mouse, 0, [this, repeat, waiting] {
                    *waiting = false;
                    if (!repeat || !TimerRuns(repeat)) return;
                    CallCore(this, "Repeating the held button", [&] { HeldButtonTimer(game_); });
                });
            });
        });
    }
    if (auto* game = qobject_cast<QTimer*>(FindControl("tmrGame"))) {
        game->setInterval(kNormalTickMs);
        connect(game, &QTimer::timeout, this, [this] {
            CallCore(this, "The game tick", [&] {
                RunGatedHandler(game_, GatedHandler::GameTick, 0, [&] {
                    if (tmrGame_Timer(game_) == TickOutcome::NightOver) Turn_After_Night(game_);
                });
            });
        });
    }
    if (auto* closing = qobject_cast<QTimer*>(FindControl("tmrClosing"))) {
        closing->setInterval(5000);
        connect(closing, &QTimer::timeout, this, [this] {
            CallCore(this, "Closing the game", [&] { tmrClosing_Timer(game_); });
            close();  // the unload handler ends the program
        });
    }
}

}  // namespace kav::ui
