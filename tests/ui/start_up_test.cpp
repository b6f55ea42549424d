// The program's start-up: what it leaves in memory and on screen, the title window's closing,
// and its failure table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRect>
#include <QTest>
#include <QTimer>

#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/setup_windows_controls.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/map/projection.h"
#include "rules/savegame/start_up.h"
#include "tests/support/own_installation.h"
#include "tests/ui/catalogue_lookup.h"
#include "tests/ui/started_window.h"
#include "windows/display/window_state.h"

namespace {

using kav::test::FindChildControl;
using kav::test::InstallationCopy;
using kav::test::StartedWindow;

bool Parked(QWidget* w) { return w->pos() == QPoint(kav::kParked, kav::kParked); }

// When the start-up returns the main window is hidden, the title window is up and a complete
// new campaign is in memory; the main window is first seen when the title has closed and the
// set-up is done.
TEST(StartUp, LeavesTheTitleUpTheMainWindowHiddenAndANewCampaignInMemory)
{
    StartedWindow s;
    kav::Game& g = s.game();
    EXPECT_FALSE(s.window.isVisible());
    ASSERT_NE(s.window.TitleWindow(), nullptr);
    EXPECT_TRUE(s.window.TitleWindow()->isVisible());
    EXPECT_EQ(g.GamePhase, kav::GamePhaseCode::Planning);
    EXPECT_EQ(g.Week, 1);
    EXPECT_EQ(Windows(g).ClosingScreen, 0);
    EXPECT_EQ(g.GermanUnitsVisible, -1);
    EXPECT_EQ(QFileInfo(QString::fromStdString(g.AircraftFilePath)),
              QFileInfo(QString::fromStdString(kav::testing::OwnInstallation()) + "/data/aircraft.dat"));
    EXPECT_EQ(g.SavedGamesFolder, kav::testing::OwnInstallation() + "/Saved Games");
    EXPECT_EQ(g.SavedGamesDrive, g.SavedGamesFolder);
    EXPECT_TRUE(s.dialogs.answerBoxes.empty());
    // The hourglass stays until the title closes.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // Loading the campaign placed the cities' icons, labels and circles on both maps; a city the
    // overview's view does not show has its name on the large map only, and so has Bochum, whose
    // icon stands in the Ruhr's crowd of five, where the overview has no room left for its name.
    const QWidget* overview = s.window.FindWidget(kav::frmKAV::picMap2);
    const QRect overviewSeen(-overview->x(), -overview->y(), overview->parentWidget()->width(),
                             overview->parentWidget()->height());
    int cities = 0;
    for (int i = 1; i <= 100; ++i) {
        if (g.Targets[i].Kind != kav::KindCode::City) continue;
        ++cities;
        using namespace kav::frmKAV;
        for (kav::ControlId c : std::initializer_list<kav::ControlId>{imgTarget[i], imgTarget2[i], lblTarget[i], shpRCircle[i]})
            EXPECT_FALSE(Parked(s.window.FindWidget(c))) << c.name << "(" << i << ")";
        const bool seenOnTheOverview = overviewSeen.intersects(s.window.FindWidget(imgTarget2[i])->geometry());
        const bool crowdedOut = g.Targets[i].Name.Trimmed() == "Bochum";
        EXPECT_EQ(Parked(s.window.FindWidget(lblTarget2[i])), !seenOnTheOverview || crowdedOut) << "lblTarget2(" << i << ")";
    }
    EXPECT_GT(cities, 20);

    // The title's closing opens the game set-up in place of the main window.
    s.window.CloseTitle();
    EXPECT_EQ(s.window.TitleWindow(), nullptr);
    EXPECT_TRUE(s.dialogs.calls.Contains("ShowPlayerSide"));
    EXPECT_FALSE(s.window.isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

// The title shows the splash with its version label, or the full-screen panel of the opening
// video without it, as the preferences say.
TEST(StartUp, TheTitleWindowFollowsTheOpeningVideoPreference)
{
    for (const bool video : {false, true}) {
        InstallationCopy copy;
        QFile prefs(copy.Path("data/KAV.dat"));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
        const char off[12] = {-1, -1, -1, -1, 0, 0, -1, -1, 0, 0, 0, 0};  // the opening video off
        const char on[12] = {-1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0};
        prefs.write(video ? on : off, 12);
        prefs.close();
        StartedWindow s;
        QWidget* title = s.window.TitleWindow();
        ASSERT_NE(title, nullptr);
        auto* imgTitle = FindChildControl<QLabel>(*title, kav::frmKAVTitle::imgTitle);
        auto* lblVersion = FindChildControl<QLabel>(*title, kav::frmKAVTitle::lblVersion);
        auto* picVideo = FindChildControl<QWidget>(*title, kav::frmKAVTitle::picVideo);
        EXPECT_EQ(lblVersion->isVisibleTo(title), !video);
        EXPECT_EQ(imgTitle->isVisibleTo(title), !video);
        EXPECT_EQ(lblVersion->text(), "Version 1.0.1");
        if (video) {
            EXPECT_EQ(picVideo->geometry(), QRect(0, 0, 1024, 768));
        } else {
            EXPECT_EQ(imgTitle->geometry(), QRect(192, 144, 640, 480));  // centred on the screen
            EXPECT_EQ(lblVersion->pos(), QPoint(192 + 280, 144 + 500));
        }
        auto* timer = FindChildControl<QTimer>(*title, kav::frmKAVTitle::tmrSplash);
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), video ? 27000 : 5000);
    }
}

// The failure table: a missing reference file shows its box and the start-up goes on; a missing
// preferences file leaves the defaults and creates nothing.
TEST(StartUp, MissingFilesShowTheirBoxAndTheStartUpGoesOn)
{
    struct Case {
        const char* removed;
        const char* box;  // nullptr: no box
    };
    for (const Case& c : {Case{"data/aircraft.dat", "Cannot load aircraft file!\nThe file was not found."},
                          Case{"data/Events.dat", "Cannot load Events file!\nThe file was not found."},
                          Case{"data/KAV.dat", nullptr}}) {
        InstallationCopy copy;
        copy.Remove(c.removed);
        StartedWindow s;
        std::vector<std::string> texts;
        for (const auto& box : s.dialogs.answerBoxes) {
            texts.push_back(box.text);
            EXPECT_EQ(box.title, "  File Error!");
        }
        if (c.box) {
            EXPECT_EQ(texts, std::vector<std::string>{c.box}) << c.removed;
        } else {
            EXPECT_TRUE(texts.empty()) << c.removed;
        }
        EXPECT_EQ(s.game().GamePhase, kav::GamePhaseCode::Planning) << c.removed;
        EXPECT_NE(s.window.TitleWindow(), nullptr) << c.removed;
        EXPECT_EQ(QFileInfo::exists(copy.Path(c.removed)), false) << c.removed;
    }
    InstallationCopy copy;
    copy.Remove("data/KAV.dat");
    StartedWindow s;
    const kav::Game& g = s.game();
    EXPECT_EQ(g.SoundOn, -1);
    EXPECT_EQ(g.VideosOn, -1);
    EXPECT_EQ(g.OpeningVideoOn, -1);
    EXPECT_EQ(g.ShowRanges, -1);
    EXPECT_EQ(g.GermanPause, 0);
}

// A title whose time runs out under a box of the start-up opens the set-up only once the
// start-up has ended.
TEST(StartUp, ATitleTimeOutUnderAStartUpBoxWaitsForTheStartUpToEnd)
{
    InstallationCopy copy;
    copy.Remove("data/aircraft.dat");
    StartedWindow s(false);
    bool shownDuringStartUp = true;
    struct TimeOutUnderTheBox : kav::fakes::FakeDialogs {
        kav::ui::frmKAV* window = nullptr;
        bool* shown = nullptr;
        std::string ShowAnswer(const kav::AnswerBox& box) override
        {
            window->CloseTitle();  // the title's timer ticks beneath the modal box
            *shown = window->isVisible();
            return FakeDialogs::ShowAnswer(box);
        }
    } dialogs;
    dialogs.window = &s.window;
    dialogs.shown = &shownDuringStartUp;
    s.game().services.dialogs = &dialogs;
    s.window.Form_Load();
    EXPECT_FALSE(shownDuringStartUp);
    EXPECT_EQ(dialogs.answerBoxes.size(), 1u);
    EXPECT_NE(s.window.TitleWindow(), nullptr);
    EXPECT_FALSE(s.window.isVisible());
    EXPECT_FALSE(dialogs.calls.Contains("ShowPlayerSide"));
    QCoreApplication::processEvents();  // the title's close, posted at the start-up's end
    EXPECT_EQ(s.window.TitleWindow(), nullptr);
    EXPECT_TRUE(dialogs.calls.Contains("ShowPlayerSide"));
}

// The dice are seeded from the clock's seconds since midnight with their fraction, as a
// single-precision value (which in the evening tells apart times some 8 ms apart).
TEST(StartUp, TheSeedFollowsTheClocksSecondsAndTheirFraction)
{
    const kav::LocalDateTime a{2026, 12, 14, 21, 5, 7, 250}, b{2026, 12, 14, 21, 5, 7, 260};
    EXPECT_NE(kav::StartUpSeed(a), kav::StartUpSeed(b));
    const kav::LocalDateTime otherDay{2027, 1, 3, 21, 5, 7, 250};
    EXPECT_EQ(kav::StartUpSeed(a), kav::StartUpSeed(otherDay));
}

}  // namespace
