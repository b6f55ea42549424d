// The machine the game runs on, for the core: waits that keep the windows working, the clocks,
// the computer's name, the installation folder, and the desktop's document and mail programs.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ports/services/platform_service.h"

class QTimer;

namespace kav::ui {

// A clock moved on by hand, in place of the steady clock. While one is in use the platform's
// waits and clock read it, and the main window's timers run on it instead of on their own: a
// test plays a night as fast as the machine can, with every timer firing in its order.
class ManualClock {
public:
    int64_t NowMs() const { return now_; }
    // Moves the clock on by `ms`, firing each timer that falls due on the way at its time, in
    // time order, with the window's events processed after each.
    void Advance(int64_t ms);
    // A timer of the window started (its interval counted from now) or stopped. A single-shot
    // timer is stopped once it has fired.
    void Start(QTimer* timer);
    void Stop(QTimer* timer);
    bool Runs(const QTimer* timer) const;

private:
    int64_t now_ = 0;
    std::vector<std::pair<QPointer<QTimer>, int64_t>> due_;
};

// The clock in use from now on; nullptr goes back to the steady clock.
void UseManualClock(ManualClock* clock);
ManualClock* TheManualClock();

// Runs `fire` once, `ms` from now on the clock in use, unless `context` is gone by then: what
// QTimer::singleShot does, on a manual clock as well.
void SingleShot(int ms, QObject* context, std::function<void()> fire);

class QtPlatform : public PlatformService {
public:
    // Processes window, timer and network events until `ms` have passed on the steady clock
    // (on a manual clock: moves it on by `ms`).
    void Wait_Ms(double ms) override;
    int64_t NowMs() override;
    LocalDateTime Now() override;
    std::string ComputerName() override;
    std::string InstallationFolder() override;
    // False for a file that does not exist or that the desktop would not open.
    bool OpenDocument(const std::string& path) override;
    void OpenMailClient() override;
};

// The platform every window of this process shares.
QtPlatform& ThePlatform();

}  // namespace kav::ui
