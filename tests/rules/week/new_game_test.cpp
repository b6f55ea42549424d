// A new campaign from the shipped start file: the state of week 1's planning, the chart and
// results emptied, the opponent's routes set once; a missing start file; and a whole campaign
// of quiet nights from the first week to the end.
#include "rules/week/new_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/weekly_turn.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/game_file_support.h"
#include "tests/support/own_installation.h"

namespace kav {
namespace {

const std::string Stage = KAV_STAGE_DIR;

class NewCampaign : public ::testing::Test {
protected:
    NewCampaign()
    {
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g.services = fakes.AsServices();
        // What the windows are told, in order with the other services' calls.
        fakes.notifications.showOnWindows = false;
        fakes.notifications.ShareLog(&fakes.calls);
        g.AircraftFilePath = Stage + "/data/aircraft.dat";
        Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
        Binary_Data_Files(g, BinaryDataOperation::LoadEvents);
        g.GameType = 1;
        g.PlayerSide = SideCode::British;
        g.ComputerSide = 2;
        g.dice.Seed(11);
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(NewCampaign, LeavesThePlanningOfWeekOne)
{
    // What a campaign left behind must not survive.
    g.Week = 30;
    g.WeekSummaries.Fill(WeekSummary{4.5f, 900, 300, 50, 120, 3.5f, 7, 11, 24});
    ResizeMissionResults(g, 3);
    ResizeTurnTranscript(g, 5);
    g.AreaDestroyed = 70000;
    g.PenaltyPoints = 12;
    g.LowActivityState = 3;
    g.ResearchProgress[5] = 4;
    g.VideoPlayed[12] = 1;
    g.BritishPassword = "secret";
    // The night's clock and selection: the campaign begins in the morning with the first unit.
    g.ClockHour = 2;
    g.ClockMinute = 40;
    g.DayNightText = "Night";
    g.SelectedUnit = 57;

    New_Game(g);

    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(g.Week, 1);
    EXPECT_EQ(g.GamePhase, 10);
    EXPECT_EQ(g.ClockText, "0900");
    EXPECT_EQ(g.DayNightText, "Day");
    EXPECT_EQ(fakes.calls.CountStartingWith("ClockChanged yes"), 0)
        << "the morning is no turn from night to day";
    EXPECT_EQ(g.SelectedUnit, 1);
    EXPECT_EQ(g.DayOfMonth, 1);
    EXPECT_EQ(g.MonthName, "Aug");
    EXPECT_EQ(g.MoonPhase, 2);
    EXPECT_EQ(g.VictoryLevel, 3);
    EXPECT_EQ(g.BritishCP, g.BritishBaseCP);
    EXPECT_EQ(g.GermanCP, g.GermanBaseCP);
    EXPECT_EQ(g.BritishCP, 10);
    EXPECT_EQ(g.GermanCP, 7);
    EXPECT_EQ(g.ComputerStrategy, 2);
    EXPECT_EQ(g.GruppeStrategy, std::optional<int16_t>(0));
    EXPECT_EQ(g.NewGameFlag, -1);
    EXPECT_EQ(g.AreaDestroyed, 0);
    EXPECT_EQ(g.PenaltyPoints, 0);
    EXPECT_EQ(g.LowActivityState, 0);
    EXPECT_EQ(g.ResearchProgress[5], 0);
    EXPECT_EQ(g.VideoPlayed[12], 0);
    EXPECT_EQ(g.BritishPassword, "");
    EXPECT_EQ(g.MissionResultCount, 0);
    EXPECT_EQ(g.TranscriptCount, 0);
    for (int w = 1; w <= 44; ++w) EXPECT_EQ(g.WeekSummaries[w], WeekSummary{}) << "week " << w;
    int airfields = 0;
    for (int t = 1; t <= 100; ++t) {
        const Target& target = g.Targets[t];
        if (target.Kind != KindCode::Airfield) continue;
        ++airfields;
        EXPECT_EQ(target.InitialSize, 100);
        EXPECT_EQ(target.CurrentSize, 100);
        EXPECT_EQ(target.Condition, 100);
    }
    EXPECT_GT(airfields, 0);
    ASSERT_TRUE(g.StartHandicaps.has_value());
    EXPECT_EQ(g.StartHandicaps->InterceptionHandicap, g.InterceptionHandicap);

    EXPECT_EQ(fakes.calls.CountStartingWith("WeekSummariesCleared"), 1);
    EXPECT_EQ(fakes.calls.CountStartingWith("Set_Target_Routes"), 1);
    EXPECT_LT(fakes.calls.IndexOf("Set_Target_Routes"), fakes.calls.IndexOf("WeekSummariesCleared"));
    // The windows follow the new campaign step by step: begun, the start file loaded, the unit
    // list's filter back to the available units, the chart emptied, the first week drawn.
    const std::vector<std::string> told = {"NewGameBegan", "GameLoaded", "UnitFilterCleared", "WeekSummariesCleared",
                                           "NewGameReady"};
    std::vector<std::string> seen;
    for (const std::string& call : fakes.calls.Entries()) {
        const std::string name = call.substr(0, call.find(' '));
        if (std::find(told.begin(), told.end(), name) != told.end()) seen.push_back(name);
    }
    EXPECT_EQ(seen, told);
}

TEST_F(NewCampaign, AMissingStartFileShowsItsBoxAndLeavesTheCampaign)
{
    fakes.platform.installationFolder = "/nonexistent/kavrolund";
    g.Week = 17;
    g.AreaDestroyed = 5000;
    g.WeekSummaries[3].Acres = 40;
    New_Game(g);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  File Error!");
    EXPECT_EQ(g.Week, 17);
    EXPECT_EQ(g.AreaDestroyed, 5000);
    EXPECT_EQ(g.WeekSummaries[3].Acres, 40);
    EXPECT_EQ(fakes.calls.CountStartingWith("Set_Target_Routes"), 0);
    EXPECT_EQ(fakes.calls.CountStartingWith("WeekSummariesCleared"), 0);
    EXPECT_TRUE(fakes.calls.Contains("NewGameBegan"));
    EXPECT_EQ(fakes.calls.CountStartingWith("GameLoaded"), 0);
}

// The whole campaign with no raid ever flown: every week's summary is written, and after the
// 44th night the campaign is over with the end shown once.
TEST_F(NewCampaign, ASkeletonCampaignRunsToItsEnd)
{
    g.ComputerSide = 3;
    New_Game(g);
    ASSERT_EQ(g.Week, 1);
    for (int w = 1; w <= 44; ++w) g.WeekSummaries[w].Sorties = -1;  // marks a summary not yet written
    for (int night = 1; night <= 44; ++night) {
        ASSERT_EQ(g.Week, night);
        const int16_t illumination = g.Illumination;
        New_Turn(g);
        EXPECT_EQ(g.WeekSummaries[night].Sorties, 0) << "week " << night;
        EXPECT_EQ(g.WeekSummaries[night].Illumination, illumination) << "week " << night;
    }
    EXPECT_EQ(g.Week, 45);
    EXPECT_EQ(fakes.calls.CountStartingWith("CampaignEnded"), 1);
    EXPECT_EQ(g.GamePhase, 10);
}

}  // namespace
}  // namespace kav
