// The Qt platform: waits that keep the window's timers ticking, the clocks, the desktop.
#include <gtest/gtest.h>

#include <QTimer>
#include <utility>
#include <vector>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "tests/support/own_installation.h"
#include "tests/ui/started_window.h"
#include "ui/platform.h"

namespace {

// A wait lasts at least its time on the steady clock, and the main window's timers tick inside
// it as they do in the event loop.
TEST(QtPlatform, AWaitKeepsTheWindowsTimersTicking)
{
    kav::test::StartedWindow s(false);
    auto* timer = qobject_cast<QTimer*>(s.window.FindControl(kav::frmKAV::tmrGame));
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
    kav::WindowControls(s.window).SetTimerInterval(kav::frmKAV::tmrGame, 10);
    kav::WindowControls(s.window).SetTimerEnabled(kav::frmKAV::tmrGame, true);
    kav::ui::QtPlatform& platform = kav::ui::ThePlatform();
    const int64_t before = platform.NowMs();
    platform.Wait_Ms(120);
    EXPECT_GE(platform.NowMs() - before, 120);
    EXPECT_GE(ticks, 3);
    kav::WindowControls(s.window).SetTimerEnabled(kav::frmKAV::tmrGame, false);
}

// On a clock the test moves on, timers fire at their times in time order, a stopped one no
// more, a one-off timer once; a wait moves the clock on at once; the main window's timers run
// on it, not on their own.
TEST(QtPlatform, OnAManualClockTimersFireAsTheClockIsMovedOn)
{
    kav::ui::ManualClock clock;
    kav::ui::UseManualClock(&clock);
    QTimer fast, slow;
    fast.setInterval(200);
    slow.setInterval(300);
    std::vector<std::pair<char, int64_t>> fired;
    QObject::connect(&fast, &QTimer::timeout, [&] { fired.push_back({'f', clock.NowMs()}); });
    QObject::connect(&slow, &QTimer::timeout, [&] {
        fired.push_back({'s', clock.NowMs()});
        clock.Stop(&fast);
    });
    clock.Start(&fast);
    clock.Start(&slow);
    clock.Advance(500);
    const std::vector<std::pair<char, int64_t>> expected{{'f', 200}, {'s', 300}};
    EXPECT_EQ(fired, expected);
    kav::ui::ThePlatform().Wait_Ms(150);
    EXPECT_EQ(clock.NowMs(), 650);
    EXPECT_EQ(kav::ui::ThePlatform().NowMs(), 650);
    EXPECT_EQ(fired.back(), std::make_pair('s', int64_t{600}));

    // A one-off timer fires once at its time, and not at all once its object is gone.
    int once = 0, orphaned = 0;
    {
        QObject gone;
        kav::ui::SingleShot(100, &gone, [&] { ++orphaned; });
    }
    QObject context;
    kav::ui::SingleShot(100, &context, [&] { ++once; });
    clock.Advance(99);
    EXPECT_EQ(once, 0);
    clock.Advance(500);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(orphaned, 0);

    kav::test::StartedWindow s(false);
    auto* game = qobject_cast<QTimer*>(s.window.FindControl(kav::frmKAV::tmrGame));
    kav::WindowControls(s.window).SetTimerInterval(kav::frmKAV::tmrGame, 1000);
    kav::WindowControls(s.window).SetTimerEnabled(kav::frmKAV::tmrGame, true);
    EXPECT_TRUE(clock.Runs(game));
    EXPECT_FALSE(game->isActive());
    kav::WindowControls(s.window).SetTimerEnabled(kav::frmKAV::tmrGame, false);
    EXPECT_FALSE(clock.Runs(game));
    kav::ui::UseManualClock(nullptr);
}

TEST(QtPlatform, AMissingDocumentIsNotOpened)
{
    kav::ui::QtPlatform& platform = kav::ui::ThePlatform();
    EXPECT_FALSE(platform.OpenDocument(std::string(KAV_STAGE_DIR) + "/Help/no-such-help-file.pdf"));
    EXPECT_FALSE(platform.OpenDocument(KAV_STAGE_DIR));  // a folder is no document
    EXPECT_EQ(platform.InstallationFolder(), kav::testing::OwnInstallation());
}

}  // namespace
