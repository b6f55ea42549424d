// The Qt platform: waits that keep the window's timers ticking, the clocks, the desktop.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/ui/started_window.h"
#include "ui/platform.h"

namespace {

// A wait lasts at least its time on the steady clock, and the main window's timers tick inside
// it as they do in the event loop.
TEST(QtPlatform, AWaitKeepsTheWindowsTimersTicking)
{
    kav::test::StartedWindow s(false);
    auto* timer = qobject_cast<QTimer*>(s.window.FindControl("tmrGame"));
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, [&] { ++ticks; });
    s.window.SetTimerInterval("tmrGame", 10);
    s.window.SetTimerEnabled("tmrGame", true);
    kav::ui::QtPlatform& platform = kav::ui::ThePlatform();
    const int64_t before = platform.NowMs();
    platform.Wait_Ms(120);
    EXPECT_GE(platform.NowMs() - before, 120);
    EXPECT_GE(ticks, 3);
    s.window.SetTimerEnabled("tmrGame", false);
}

TEST(QtPlatform, AMissingDocumentIsNotOpened)
{
    kav::ui::QtPlatform& platform = kav::ui::ThePlatform();
    EXPECT_FALSE(platform.OpenDocument(std::string(KAV_STAGE_DIR) + "/Help/no-such-help-file.pdf"));
    EXPECT_FALSE(platform.OpenDocument(KAV_STAGE_DIR));  // a folder is no document
    EXPECT_EQ(platform.InstallationFolder(), KAV_STAGE_DIR);
}

}  // namespace
