// The map views (see map_views.h).
#include "windows/display/map_views.h"

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "windows/display/target_icons.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

constexpr uint32_t kCoastBlue = Rgb(0, 0, 128);
constexpr uint32_t kRadarRed = Rgb(197, 0, 0);

// Large-map pixels to one world-map pixel, taken from the pictures loaded; a world map without a
// width yet leaves the scale as it was rather than dividing by nothing.
void UpdateMapScale(Game& g, WindowControls& window)
{
    const int worldWidth = window.Width(frmKAV::picWorld);
    if (worldWidth > 0) Windows(g).MapScale = static_cast<float>(window.Width(frmKAV::picMap)) / static_cast<float>(worldWidth);
}

// The small world map's frame over the part of the large map in view: the large map shown again
// after the overview keeps its view, and the frame goes back over it.
void FrameViewOnWorldMap(Game& g, WindowControls& window)
{
    UpdateMapScale(g, window);
    const float scale = Windows(g).MapScale;
    if (scale <= 0) return;
    window.Move(frmKAV::shpWorld, Store32(Windows(g).MapScrollX / scale), Store32(Windows(g).MapScrollY / scale));
}

// One fixed arc: about a point (or a target's position), on the large map and the overview.
struct RangeArc {
    float x = 0.0f;
    float y = 0.0f;
    int target = 0;  // above 0: the centre is that target's position
    float radius = 0.0f;
    uint32_t colour = 0;
    double start = 0.0;
    double overviewStart = 0.0;
    double end = 0.0;
};

// The two coastal arcs first, then the reach of the three radar control centres. The overview's
// start of the second radar arc is a shade earlier than the large map's, as the game draws it.
constexpr RangeArc kRangeArcs[] = {
    {40.0f, 555.0f, 0, 320.0f, kCoastBlue, 4.0, 4.0, 0.9},
    {-60.0f, 250.0f, 0, 300.0f, kCoastBlue, 6.1, 6.1, 3.0},
    {0.0f, 0.0f, 83, 600.0f, kRadarRed, 1.1, 1.1, 3.5},
    {0.0f, 0.0f, 84, 600.0f, kRadarRed, 1.6, 1.59, 2.72},
    {0.0f, 0.0f, 85, 600.0f, kRadarRed, 1.87, 1.87, 3.0},
};

Arc OnLargeMap(const Game& g, const RangeArc& a)
{
    const float x = a.target > 0 ? g.Targets[a.target].X : a.x;
    const float y = a.target > 0 ? g.Targets[a.target].Y : a.y;
    return Arc{x, y, a.radius, a.colour, kLargeMapPen, a.start, a.end};
}

Arc OnOverview(const Game& g, const RangeArc& a)
{
    const Arc large = OnLargeMap(g, a);
    return Arc{static_cast<float>(Half_Scale(large.x)), static_cast<float>(Half_Scale(large.y)), a.radius / 2.0f,
               a.colour, kOverviewPen, a.overviewStart, a.end};
}

void DrawOnBoth(Game& g, const RangeArc& a)
{
    WindowControls window = MainWindow(g);
    window.Draw(frmKAV::picMap, OnLargeMap(g, a));
    window.Draw(frmKAV::picMap2, OnOverview(g, a));
}

// The world map's frame covering the whole world map, as the overview shows everything.
void FrameWholeWorld(WindowControls& window)
{
    window.Move(frmKAV::shpWorld, 1, 1);
    window.SetSize(frmKAV::shpWorld, window.Width(frmKAV::picWorld) - 6, window.Height(frmKAV::picWorld) - 2);
}

void OutlineAround(WindowControls& window, Control<ControlKind::PictureBox> viewport)
{
    window.SetSize(frmKAV::shpOutline, window.Width(viewport) + 4, window.Height(viewport) + 4);
}

void ShowLabels(Game& g, int kind, int flag)
{
    if (flag != -1 && flag != 0) return;
    WindowControls window = MainWindow(g);
    for (int n : g.Targets.Indices()) {
        if (g.Targets[n].Kind != kind) continue;
        window.SetVisible(frmKAV::lblTarget[n], flag == -1);
        window.SetVisible(frmKAV::lblTarget2[n], flag == -1);
        window.SetVisible(frmKAV::linTarget[n], flag == -1);
        window.SetVisible(frmKAV::linTarget2[n], flag == -1);
        if (flag == -1) {
            window.BringToFront(frmKAV::imgTarget[n]);
            window.BringToFront(frmKAV::imgTarget2[n]);
        }
    }
    if (flag == -1) Stack_Close_Icons(g);
}

}  // namespace

void Load_Map(Game& g)
{
    WindowControls window = MainWindow(g);
    UpdateMapScale(g, window);
    Windows(g).MapShown = 0;
    Windows(g).ViewCentreX = 15.0f;
    Windows(g).ViewCentreY = 15.0f;

    const int offset = g.DayNightText == "Night" ? Picture::NightMapOffset : 0;
    if (g.DayNightText == "Day" || g.DayNightText == "Night") {
        window.SetPicture(frmKAV::picMap2, Picture::OverviewMapDay + offset);
        window.SetPicture(frmKAV::picMap, Picture::LargeMapDay + offset);
        window.SetPicture(frmKAV::picWorld, Picture::WorldMapDay + offset);
    }
    OutlineAround(window, frmKAV::picParent);
    Windows(g).MapScrollX = 0.0f;
    Windows(g).MapScrollY = 0.0f;
    window.SetSize(frmKAV::picWorld, 100, 89);

    window.Move(frmKAV::lblTime2, 30, 1);
    window.BringToFront(frmKAV::lblTime2);
    window.Move(frmKAV::picClock2, 18, 60);
    window.BringOut(frmKAV::picClock2);

    FrameWholeWorld(window);
    window.SetVisible(frmKAV::shpWorld, true);
    Draw_Range_Circles(g);
}

void Switch_Maps(Game& g)
{
    WindowControls window = MainWindow(g);
    if (Windows(g).MapShown == 1) {
        Windows(g).MapShown = 0;
        window.SetVisible(frmKAV::picParent, false);
        window.SetVisible(frmKAV::PicParent2, true);
        window.SetVisible(frmKAV::picMap2, true);
        window.SetPicture(frmKAV::imgMMenu[CommandButton::Zoom], Picture::ZoomIn);
        window.SetToolTip(frmKAV::imgMMenu[CommandButton::Zoom], "Zoom-in (Click or Press 'C')");
        FrameWholeWorld(window);
        window.SetVisible(frmKAV::shpWorld, false);
        window.SetEnabled(frmKAV::picWorld, false);
        OutlineAround(window, frmKAV::PicParent2);
        Draw_Range_Circles(g);
        window.SetTimerEnabled(frmKAV::tmrMapMove, false);
    } else if (Windows(g).MapShown == 0) {
        Windows(g).MapShown = 1;
        window.SetVisible(frmKAV::PicParent2, false);
        window.SetVisible(frmKAV::picParent, true);
        window.SetEnabled(frmKAV::picWorld, true);
        window.SetPicture(frmKAV::imgMMenu[CommandButton::Zoom], Picture::ZoomOut);
        OutlineAround(window, frmKAV::picParent);
        window.SetToolTip(frmKAV::imgMMenu[CommandButton::Zoom], "Zoom-out (Click or Press 'C')");
        window.SetSize(frmKAV::shpWorld, 44, 38);
        window.SetVisible(frmKAV::shpWorld, true);
        FrameViewOnWorldMap(g, window);
        window.Move(frmKAV::shpRCircle[0], Store32(Windows(g).MapScrollX), Store32(Windows(g).MapScrollY));
        window.BringToFront(frmKAV::shpRCircle[0]);
        Draw_Range_Circles(g);
        window.SetTimerEnabled(frmKAV::tmrMapMove, true);
    }
}

void Draw_Range_Circles(Game& g)
{
    // The coastal pair goes onto the large map first, then both onto the overview; each radar
    // arc onto the large map and then the overview.
    WindowControls window = MainWindow(g);
    window.Draw(frmKAV::picMap, OnLargeMap(g, kRangeArcs[0]));
    window.Draw(frmKAV::picMap, OnLargeMap(g, kRangeArcs[1]));
    window.Draw(frmKAV::picMap2, OnOverview(g, kRangeArcs[0]));
    window.Draw(frmKAV::picMap2, OnOverview(g, kRangeArcs[1]));
    for (int i = 2; i < 5; ++i) DrawOnBoth(g, kRangeArcs[i]);
    window.BringToFront(frmKAV::lblTime2);
}

void Show_Airfield_Labels(Game& g, int flag) { ShowLabels(g, KindCode::Airfield, flag); }

void Show_City_Labels(Game& g, int flag) { ShowLabels(g, KindCode::City, flag); }

}  // namespace kav
