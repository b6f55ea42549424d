// Runs the Qt tests on the offscreen platform with a 1024x768 screen, over the staged
// installation folder, failing a test that asks for an unlisted asset or a missing control.
// Sounds and clips play nowhere; each test of a suite not labelled realtime runs the windows'
// timers and the game's waits on a clock that only the test moves on.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/own_installation.h"
#include "tests/ui/lookup_reports.h"
#include "tests/ui/platform_notes.h"
#include "tests/ui/realtime_suites.h"
#include "tests/ui/silent_media.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/platform.h"

namespace {

// A manual clock in use from the start of each test outside the realtime suites to its end,
// fixture included: a window built anywhere in such a test never waits on the steady clock.
class ManualClockForEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        if (!kav::test::IsRealtimeSuite(test.test_suite_name())) kav::ui::UseManualClock(&clock_.emplace());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        kav::ui::UseManualClock(nullptr);
        clock_.reset();
    }

    std::optional<kav::ui::ManualClock> clock_;
};

}  // namespace

int main(int argc, char** argv)
{
    // A platform named by the caller stays (the screenshots run on a real X server).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KAV_OFFSCREEN_CONFIG);
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::ui::SetInstallationFolder(QString::fromStdString(kav::testing::OwnInstallation()));
    kav::ui::UseMediaOutput(&kav::test::TheSilentMedia());
    kav::test::DropWindowSystemNotes();
    kav::test::FailOnLookupReports();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ManualClockForEachTest);
    return RUN_ALL_TESTS();
}
