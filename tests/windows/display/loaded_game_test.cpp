// What the windows show of a game file just loaded: the cities, airfields and flak sites on both
// maps, the clock (and the maps' day or night pictures when the load turned them), and the
// message list and the game timer back at normal speed.
#include "windows/display/loaded_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "rules/savegame/game_file.h"
#include "tests/support/game_file_support.h"
#include "tests/support/sample_campaign.h"

using namespace kav;
using namespace kav::testing;

namespace {

std::unique_ptr<Game> SampleGame(int week = 12)
{
    auto g = std::make_unique<Game>();
    sample::FillCampaign(*g, week);
    return g;
}

std::string Saved(const GameState& g) { return CampaignToGameFile(g).value(); }

}  // namespace

TEST(LoadedGameDisplay, PlacesAirfieldsCitiesAndFlakSitesOnBothMaps)
{
    auto g = SampleGame();
    // City 10: 91 percent destroyed shows the ruined pictures, city 11 at 90 percent not yet.
    g->Targets[10].InitialSize = 1000;
    g->Targets[10].CurrentSize = 90;
    g->Targets[11].InitialSize = 1000;
    g->Targets[11].CurrentSize = 100;
    g->Targets[10].X = 300.0f;
    g->Targets[10].Y = 201.0f;
    g->Targets[10].Name = "Essen";
    g->Targets[41].X = -3.0f;
    g->Targets[41].Y = 100.5f;

    FakedGame loaded;
    ASSERT_TRUE(LoadAndShow(loaded.g(), Saved(*g)));
    const auto& w = loaded.fakes.mainWindow;
    EXPECT_EQ(w.Picture(frmKAV::imgTarget[10]), "\\icons\\city4.bmp");
    EXPECT_EQ(w.Picture(frmKAV::imgTarget2[10]), "\\icons\\smallcity4.bmp");
    EXPECT_EQ(w.Picture(frmKAV::imgTarget[11]), "\\icons\\city.bmp");
    EXPECT_EQ(w.Picture(frmKAV::imgTarget2[11]), "\\icons\\smallcity.bmp");
    EXPECT_EQ(w.Picture(frmKAV::imgTarget[41]), "\\icons\\airfield2.ico");  // unit 1 is based there
    EXPECT_EQ(w.Picture(frmKAV::imgTarget2[75]), "\\icons\\airfield.ico");
    EXPECT_EQ(w.Picture(frmKAV::imgTarget[85]), std::nullopt) << "a flak site keeps its picture";

    // City 10 at (300, 201): label, circle and icon on the large map, label and icon at half scale.
    EXPECT_EQ(w.PositionOf(frmKAV::lblTarget[10]), (fakes::Position{312, 195}));
    EXPECT_EQ(w.Caption(frmKAV::lblTarget[10]), "Essen");
    EXPECT_EQ(w.PositionOf(frmKAV::shpRCircle[10]), (fakes::Position{285, 186}));
    EXPECT_EQ(w.State(frmKAV::shpRCircle[10]).size, (std::pair<int, int>{30, 30}));
    EXPECT_EQ(w.PositionOf(frmKAV::imgTarget[10]), (fakes::Position{292, 193}));
    EXPECT_EQ(w.State(frmKAV::imgTarget[10]).toolTip, "Essen");
    EXPECT_EQ(w.PositionOf(frmKAV::lblTarget2[10]), (fakes::Position{160, 97}));
    EXPECT_EQ(w.PositionOf(frmKAV::imgTarget2[10]), (fakes::Position{143, 94}));
    for (ControlId control : {ControlId(frmKAV::lblTarget[10]), ControlId(frmKAV::shpRCircle[10]),
                              ControlId(frmKAV::imgTarget[10]), ControlId(frmKAV::lblTarget2[10]),
                              ControlId(frmKAV::imgTarget2[10])}) {
        EXPECT_EQ(w.Visible(control), true) << control.name;
        EXPECT_GT(w.State(control).frontOrder, 0) << control.name;
    }
    // The icon lies above the circle and the label on the large map.
    EXPECT_GT(w.State(frmKAV::imgTarget[10]).frontOrder, w.State(frmKAV::shpRCircle[10]).frontOrder);

    // Airfield 41 at (-3, 100.5): the overview takes the floor of half, -2 for -3.
    EXPECT_EQ(w.PositionOf(frmKAV::imgTarget2[41]), (fakes::Position{-2 - 7, 50 - 6}));
    EXPECT_EQ(w.Visible(frmKAV::shpRCircle[41]), std::nullopt) << "only cities have a circle";
    EXPECT_EQ(w.Visible(frmKAV::lblTarget[93]), std::nullopt) << "radar sites are not drawn";
    EXPECT_EQ(w.Visible(frmKAV::lblTarget[99]), std::nullopt) << "free slots are not drawn";
}

// A loaded clock that turns day to night or back (here from a game that never showed either)
// loads the maps' pictures; a load that turns nothing does not. Either way the clock shows the
// loaded time, and the message list and the game timer are back at normal speed.
TEST(LoadedGameDisplay, ShowsTheClockAndTheMapsPicturesWhenTheLoadTurnedThem)
{
    const std::string bytes = Saved(*SampleGame(12));
    FakedGame shown;
    Game& g = shown.g();
    for (const bool firstLoad : {true, false}) {
        SCOPED_TRACE(firstLoad ? "first load" : "the same file again");
        LoadedGame loaded;
        ASSERT_TRUE(LoadCampaignFromGameFile(g, bytes, nullptr, nullptr, &loaded));
        ASSERT_EQ(loaded.dayOrNightTurned, firstLoad);
        WindowControls(shown.fakes.mainWindow).SetTimerInterval(frmKAV::tmrGame, 200);
        shown.fakes.calls.Clear();

        Show_Loaded_Game(g, loaded.dayOrNightTurned);
        EXPECT_EQ(shown.fakes.calls.Contains("Load_Map"), firstLoad);
        EXPECT_EQ(shown.fakes.mainWindow.Caption(frmKAV::lblTime), g.ClockText + " hrs");
        EXPECT_EQ(shown.fakes.mainWindow.Timer(frmKAV::tmrGame).intervalMs, 1000);
        EXPECT_TRUE(shown.fakes.mainWindow.State(frmKAV::lstMessages).listItems.empty());
    }
}
