// Moving the large map's view: zoom on a point, keeping an object in view, a click on the small
// world map and the edge scrolling, each as a table of offsets; what the overview leaves alone.
#include "windows/display/map_scrolling.h"

#include <gtest/gtest.h>

#include <memory>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "tests/fakes/recording_services.h"
#include "windows/display/map_views.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

using namespace frmKAV;

// The viewport (picParent) is 805 × 690 on a 1783 × 1588 map. The scroll therefore runs from 0 to
// 978 across and 0 to 898 down, and the world-map frame is 44 × 38.
class MapScrolling : public ::testing::Test {
protected:
    MapScrolling()
    {
        g.services = fakes.AsServices();
        WindowControls(w).SetSize(picMap, 1783, 1588);
        WindowControls(w).SetSize(picWorld, 100, 89);
        WindowControls(w).SetSize(picParent, 805, 690);
        WindowControls(w).SetSize(shpWorld, 44, 38);
        Windows(g).MapShown = 1;
        g.GamePhase = GamePhaseCode::Planning;
    }
    // Each view move plays sound buffer 18 once. The count is cumulative unless the media calls
    // are cleared.
    int Scrolls() const { return fakes.media.calls.CountStartingWith("Play_SoundBuffer 18"); }

    void ExpectView(float x, float y)
    {
        EXPECT_FLOAT_EQ(Windows(g).MapScrollX, x);
        EXPECT_FLOAT_EQ(Windows(g).MapScrollY, y);
        // The map picture sits at minus the scroll and the ring marker at plus the scroll. The
        // world-map frame sits at the scroll divided by the map scale, each converted through
        // Store32.
        EXPECT_EQ(w.PositionOf(picMap), (fakes::Position{Store32(-x), Store32(-y)}));
        EXPECT_EQ(w.PositionOf(shpRCircle[0]), (fakes::Position{Store32(x), Store32(y)}));
        EXPECT_EQ(w.PositionOf(shpWorld), (fakes::Position{Store32(x / Windows(g).MapScale), Store32(y / Windows(g).MapScale)}));
    }

    fakes::FakeServices fakes;
    fakes::FakeMainWindow& w = fakes.mainWindow;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(MapScrolling, ZoomCentresThePointClampedToTheMap)
{
    struct Case {
        float x, y, scrollX, scrollY;
    };
    // Zoom_In puts the point at the viewport's centre, then clamps. For example, 1000, 800 gives
    // 1000 − 402.5 = 597.5 and 800 − 345 = 455. A point at 300, 200 clamps to 0, 0, and one at
    // 1783, 1588 clamps to 978, 898.
    for (const Case c : {Case{1000, 800, 597.5f, 455}, Case{300, 200, 0, 0}, Case{0, 0, 0, 0},
                         Case{1783, 1588, 978, 898}, Case{500, 400, 97.5f, 55}}) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        Zoom_In(g, c.x, c.y);
        ExpectView(c.scrollX, c.scrollY);
        // The view centre is the scrolled frame's world-map corner plus half the 44 × 38 frame.
        EXPECT_FLOAT_EQ(Windows(g).ViewCentreX, c.scrollX / Windows(g).MapScale + 22);
        EXPECT_FLOAT_EQ(Windows(g).ViewCentreY, c.scrollY / Windows(g).MapScale + 19);
    }
    // Zooming never plays the scroll sound.
    EXPECT_EQ(Scrolls(), 0);
}

TEST_F(MapScrolling, CentreObjectMovesOnlyForAnObjectBeyondTheMargins)
{
    struct Case {
        const char* what;
        int16_t phase;
        float fromX, fromY, x, y, toX, toY;
    };
    // Only the axis where the object lies outside the margin moves, and that axis is centred on
    // the object. "Below the view" keeps x at 100 and sets y to 800 − 345 = 455. An object 150
    // below the top counts as outside at night, moving y to 550 − 345 = 205, but not in planning.
    const Case cases[] = {
        {"below the view", GamePhaseCode::Planning, 100, 0, 200, 800, 100, 455},
        {"inside", GamePhaseCode::Planning, 100, 100, 500, 400, 100, 100},
        {"near the right end", GamePhaseCode::Planning, 0, 0, 1500, 300, 978, 0},
        {"left, near the left end", GamePhaseCode::Planning, 600, 0, 300, 300, 0, 0},
        {"left", GamePhaseCode::Planning, 900, 0, 700, 300, 297.5f, 0},
        {"150 below the top at night", GamePhaseCode::BetweenPulses, 0, 400, 300, 550, 0, 205},
        {"150 below the top in planning", GamePhaseCode::Planning, 0, 400, 300, 550, 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.GamePhase = c.phase;
        Windows(g).MapScrollX = c.fromX;
        Windows(g).MapScrollY = c.fromY;
        fakes.media.calls.Clear();
        Center_Object(g, c.x, c.y);
        EXPECT_FLOAT_EQ(Windows(g).MapScrollX, c.toX);
        EXPECT_FLOAT_EQ(Windows(g).MapScrollY, c.toY);
        // The sound plays once exactly when the view moved.
        EXPECT_EQ(Scrolls(), (c.toX != c.fromX || c.toY != c.fromY) ? 1 : 0);
    }
}

TEST_F(MapScrolling, WorldMapClickCentresTheViewThere)
{
    struct Case {
        float x, y, scrollX, scrollY;
    };
    // The click is scaled by 17.83, then centred and clamped. For example, x 50 gives 891.5 −
    // 402.5 = 489. The view centre keeps the clicked x itself.
    for (const Case c : {Case{50, 0, 489, 0}, Case{5, 10, 0, 0}, Case{95, 80, 978, 898}}) {
        SCOPED_TRACE(c.x);
        picWorld_MouseUp(g, 1, 0, c.x, c.y);
        ExpectView(c.scrollX, c.scrollY);
        EXPECT_EQ(Windows(g).ViewCentreX, c.x);
    }
    EXPECT_EQ(Scrolls(), 3);
}

TEST_F(MapScrolling, OverviewLeavesTheViewAlone)
{
    // With the overview shown, the three calls below change no offset, place no picture and play
    // no sound.
    Windows(g).MapShown = 0;
    Windows(g).MapScrollX = 40;
    Center_Object(g, 1500, 1500);
    picWorld_MouseUp(g, 1, 0, 90, 80);
    Zoom_In(g, 1500, 1500);
    EXPECT_EQ(Windows(g).MapScrollX, 40);
    EXPECT_EQ(Windows(g).MapScrollY, 0);
    EXPECT_FALSE(w.PositionOf(picMap).has_value());
    EXPECT_EQ(Scrolls(), 0);
}

TEST_F(MapScrolling, EdgeScrollStepsOnlyForAPointerThatStays)
{
    struct Case {
        int moveBy;
        bool steps;
    };
    // The first tick arms tmrMapMove2 and the second disarms it. The centre steps from 50 to 40
    // only if the pointer moved 5 or less between the two ticks.
    for (const Case c : {Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.moveBy);
        Windows(g).ViewCentreX = 50;
        Windows(g).ViewCentreY = 40;
        tmrMapMove_Timer(g, 1, 192, 400);
        EXPECT_EQ(w.Timer(tmrMapMove2).enabled, true);
        tmrMapMove_Timer(g, 2, 192, 400 + c.moveBy);
        EXPECT_EQ(w.Timer(tmrMapMove2).enabled, false);
        EXPECT_EQ(Windows(g).ViewCentreX, c.steps ? 40 : 50);
    }
    // At the world map's left end the centre stops 15 in.
    Windows(g).ViewCentreX = 8;
    tmrMapMove_Timer(g, 1, 192, 400);
    tmrMapMove_Timer(g, 2, 192, 400);
    EXPECT_EQ(Windows(g).ViewCentreX, 15);
    // The edge scroll also sets cursor 5 even though the centre was only clamped up to 15.
    EXPECT_EQ(w.Cursor(), 5);
}

TEST_F(MapScrolling, NoScrollingOverTheBritishUnitList)
{
    g.PlayerSide = SideCode::British;
    Windows(g).InfoListKind = 3;
    tmrMapMove_Timer(g, 1, 192, 400);
    // Over the British unit list the timer's state is never set, not even disabled.
    EXPECT_FALSE(w.Timer(tmrMapMove2).enabled.has_value());
    EXPECT_FALSE(fakes.calls.Contains("Load_Cursor 1"));
}

TEST_F(MapScrolling, RaidPlannerArmsTheTargetPointerOverTheViewport)
{
    g.GamePhase = GamePhaseCode::RaidPlanner;
    Windows(g).MapShown = 0;
    for (int tick : {1, 2}) {
        Windows(g).MapClickMode = 0;
        // The target pointer, cursor 6 with click mode 90, comes on the first tick as well as the
        // second.
        tmrMapMove_Timer(g, tick, 600, 400);
        EXPECT_EQ(w.Cursor(), 6);
        EXPECT_EQ(Windows(g).MapClickMode, 90);
    }
    Windows(g).MapClickMode = 0;
    tmrMapMove_Timer(g, 1, 1000, 400);
    // At x 1000 the cursor returns to 1 and the click mode stays at 0.
    EXPECT_EQ(w.Cursor(), 1);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
}

}  // namespace
}  // namespace kav
