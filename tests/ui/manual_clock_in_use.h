// A clock the test moves on by hand in place of the steady clock, in use while the object
// lives: the main window's timers, the network session's timers and the platform's waits run on
// it (ui/platform.h), so a test steps through timed events without waiting for them. Every test
// outside the suites labelled realtime already runs on one (tests/ui/ui_test_main.cpp); this one
// gives a test its own, by name, and puts the one before it back when it goes.
#pragma once

#include <cstdint>

#include "ui/platform.h"

namespace kav::test {

struct ManualClockInUse {
    ui::ManualClock clock;
    ui::ManualClock* const previous = ui::TheManualClock();
    ManualClockInUse() { ui::UseManualClock(&clock); }
    ~ManualClockInUse() { ui::UseManualClock(previous); }
    ManualClockInUse(const ManualClockInUse&) = delete;
    ManualClockInUse& operator=(const ManualClockInUse&) = delete;
    // Moves the clock on by `ms`, firing each timer that falls due on the way.
    void Advance(int64_t ms) { clock.Advance(ms); }
};

}  // namespace kav::test
