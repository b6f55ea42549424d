// The map views: the day and night pictures, the switch between the large map and the overview
// (with the view a map load at dusk leaves behind), the fixed arcs and the label switches.
#include "windows/display/map_views.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "tests/fakes/recording_services.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

using namespace frmKAV;

class MapViews : public ::testing::Test {
protected:
    MapViews()
    {
        g.services = fakes.AsServices();
        // The sizes the window's start-up gives the maps.
        WindowControls(w).SetSize(picMap, 1783, 1588);
        WindowControls(w).SetSize(picWorld, 100, 89);
        WindowControls(w).SetSize(picParent, 805, 690);
        WindowControls(w).SetSize(PicParent2, 805, 690);
        WindowControls(w).SetVisible(PicParent2, true);
        WindowControls(w).SetVisible(picParent, false);
        g.DayNightText = "Day";
    }

    std::optional<bool> Visible(ControlId c) const { return w.Visible(c); }

    fakes::FakeServices fakes;
    fakes::FakeMainWindow& w = fakes.mainWindow;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(MapViews, LoadMapTakesTheDayOrNightPicturesAndResetsTheView)
{
    for (const auto& [light, large, world, overview] :
         {std::tuple{"Day", "300", "301", "302"}, std::tuple{"Night", "303", "304", "305"}}) {
        g.DayNightText = light;
        Windows(g).MapShown = 1;
        Windows(g).MapScrollX = 120.0f;
        Windows(g).MapScrollY = 80.0f;
        Windows(g).ViewCentreX = 40.0f;
        Load_Map(g);
        EXPECT_EQ(w.Picture(picMap), large) << light;
        EXPECT_EQ(w.Picture(picWorld), world) << light;
        EXPECT_EQ(w.Picture(picMap2), overview) << light;
        EXPECT_EQ(Windows(g).MapShown, 0);
        EXPECT_FLOAT_EQ(Windows(g).MapScale, 17.83f);
        EXPECT_EQ(Windows(g).ViewCentreX, 15.0f);
        EXPECT_EQ(Windows(g).ViewCentreY, 15.0f);
        EXPECT_EQ(Windows(g).MapScrollX, 0.0f);
        EXPECT_EQ(Windows(g).MapScrollY, 0.0f);
    }
    // The world-map frame covers the whole world map; the outline lies round the viewport.
    EXPECT_EQ(w.PositionOf(shpWorld), (fakes::Position{1, 1}));
    EXPECT_EQ(w.State(shpWorld).size, (std::pair{94, 87}));
    EXPECT_EQ(Visible(shpWorld), true);
    EXPECT_EQ(w.State(shpOutline).size, (std::pair{809, 694}));
    EXPECT_EQ(w.PositionOf(picClock2), (fakes::Position{18, 60}));
    EXPECT_EQ(w.PositionOf(lblTime2), (fakes::Position{30, 1}));
    // A new picture, then the arcs on it: five on each map.
    EXPECT_EQ(w.State(picMap).drawing.size(), 5u);
    EXPECT_EQ(w.State(picMap2).drawing.size(), 5u);
}

// At dusk on the large map the load says "overview" while the large map stays; the first switch
// then changes nothing visible, the second shows the overview.
TEST_F(MapViews, LoadMapOnTheLargeMapTakesTwoSwitchesToReachTheOverview)
{
    Switch_Maps(g);
    ASSERT_EQ(Windows(g).MapShown, 1);
    ASSERT_EQ(Visible(picParent), true);

    Load_Map(g);
    EXPECT_EQ(Windows(g).MapShown, 0);
    EXPECT_EQ(Visible(picParent), true);
    EXPECT_EQ(Visible(PicParent2), false);

    Switch_Maps(g);
    EXPECT_EQ(Windows(g).MapShown, 1);
    EXPECT_EQ(Visible(picParent), true);
    EXPECT_EQ(Visible(PicParent2), false);
    EXPECT_EQ(w.Timer(tmrMapMove).enabled, true);

    Switch_Maps(g);
    EXPECT_EQ(Windows(g).MapShown, 0);
    EXPECT_EQ(Visible(picParent), false);
    EXPECT_EQ(Visible(PicParent2), true);
    EXPECT_EQ(w.Timer(tmrMapMove).enabled, false);
}

TEST_F(MapViews, SwitchSetsTheZoomButtonTheWorldFrameAndTheBorder)
{
    Windows(g).MapScrollX = 240.0f;
    Windows(g).MapScrollY = 130.0f;
    Switch_Maps(g);
    EXPECT_EQ(w.Picture(imgMMenu[2]), "334");
    EXPECT_EQ(w.State(imgMMenu[2]).toolTip, "Zoom-out (Click or Press 'C')");
    EXPECT_EQ(w.State(shpWorld).size, (std::pair{44, 38}));
    EXPECT_EQ(Visible(shpWorld), true);
    // Over the view the large map kept: its offsets at the world map's scale, 1783 / 100.
    EXPECT_EQ(w.PositionOf(shpWorld), (fakes::Position{13, 7}));
    EXPECT_EQ(w.Enabled(picWorld), true);
    EXPECT_EQ(w.PositionOf(shpRCircle[0]), (fakes::Position{240, 130}));
    EXPECT_GT(w.State(shpRCircle[0]).frontOrder, 0);

    Switch_Maps(g);
    EXPECT_EQ(w.Picture(imgMMenu[2]), "332");
    EXPECT_EQ(w.State(imgMMenu[2]).toolTip, "Zoom-in (Click or Press 'C')");
    EXPECT_EQ(w.State(shpWorld).size, (std::pair{94, 87}));
    EXPECT_EQ(Visible(shpWorld), false);
    EXPECT_EQ(w.Enabled(picWorld), false);

    // A value the switch never sets leaves everything alone.
    Windows(g).MapShown = 2;
    const size_t calls = fakes.calls.Entries().size();
    Switch_Maps(g);
    EXPECT_EQ(fakes.calls.Entries().size(), calls);
}

// Both maps get the arcs in the table's order, the coastal pair on the large map before the
// overview; the radar arcs are drawn about targets 83 to 85 even when those slots are empty.
TEST_F(MapViews, RangeArcsInTheirOrderOnBothMaps)
{
    g.Targets[83].X = 801.0f;
    g.Targets[83].Y = 300.0f;
    g.Targets[84].Kind = 0;  // a cleared slot keeps position 0, 0
    g.Targets[85].X = 1400.0f;
    g.Targets[85].Y = 701.0f;
    Draw_Range_Circles(g);

    const uint32_t blue = Rgb(0, 0, 128);
    const uint32_t red = Rgb(197, 0, 0);
    const std::vector<Figure> large = {
        Arc{40, 555, 320, blue, 7, 4.0, 0.9},   Arc{-60, 250, 300, blue, 7, 6.1, 3.0},
        Arc{801, 300, 600, red, 7, 1.1, 3.5},   Arc{0, 0, 600, red, 7, 1.6, 2.72},
        Arc{1400, 701, 600, red, 7, 1.87, 3.0},
    };
    const std::vector<Figure> overview = {
        Arc{20, 277, 160, blue, 3, 4.0, 0.9},   Arc{-30, 125, 150, blue, 3, 6.1, 3.0},
        Arc{400, 150, 300, red, 3, 1.1, 3.5},   Arc{0, 0, 300, red, 3, 1.59, 2.72},
        Arc{700, 350, 300, red, 3, 1.87, 3.0},
    };
    EXPECT_EQ(w.State(picMap).drawing, large);
    EXPECT_EQ(w.State(picMap2).drawing, overview);

    std::vector<std::string> order;
    for (const std::string& e : fakes.calls.Entries())
        if (e.starts_with("DrawArc")) order.push_back(e.substr(8, e.find(' ', 8) - 8));
    EXPECT_EQ(order, (std::vector<std::string>{"picMap", "picMap", "picMap2", "picMap2", "picMap", "picMap2", "picMap",
                                               "picMap2", "picMap", "picMap2"}));
}

TEST_F(MapViews, LabelSwitchesActOnMinusOneAndZeroOnly)
{
    g.Targets[5].Kind = KindCode::Airfield;
    g.Targets[6].Kind = KindCode::City;

    const size_t calls = fakes.calls.Entries().size();
    Show_City_Labels(g, 1);
    Show_Airfield_Labels(g, 2);
    EXPECT_EQ(fakes.calls.Entries().size(), calls);

    Show_City_Labels(g, -1);
    EXPECT_EQ(Visible(lblTarget[6]), true);
    EXPECT_EQ(Visible(lblTarget2[6]), true);
    EXPECT_GT(w.State(imgTarget[6]).frontOrder, 0);
    EXPECT_GT(w.State(imgTarget2[6]).frontOrder, 0);
    EXPECT_EQ(Visible(lblTarget[5]), std::nullopt);

    Show_Airfield_Labels(g, 0);
    EXPECT_EQ(Visible(lblTarget[5]), false);
    EXPECT_EQ(Visible(lblTarget2[5]), false);
    EXPECT_EQ(w.State(imgTarget[5]).frontOrder, 0);
    EXPECT_EQ(Visible(lblTarget[6]), true);
}

}  // namespace
}  // namespace kav
