// Runs the Qt tests on the offscreen platform with a 1024x768 screen, over the staged
// installation folder, failing a test that asks for an unlisted asset or a missing control.
#include <gtest/gtest.h>

#include "tests/ui/lookup_reports.h"
#include "tests/ui/platform_notes.h"
#include "ui/application.h"
#include "ui/core_entry.h"

int main(int argc, char** argv)
{
    // A platform named by the caller stays (the screenshots run on a real X server).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KAV_OFFSCREEN_CONFIG);
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::ui::SetInstallationFolder(KAV_STAGE_DIR);
    kav::test::DropWindowSystemNotes();
    kav::test::FailOnLookupReports();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
