// Moving the large map's view (see map_scrolling.h) and keeping an object in view.
#include "windows/display/map_scrolling.h"

#include "ports/controls/main_window.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/night/geometry.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/map_click_codes.h"
#include "windows/display/map_views.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

using namespace frmKAV;

constexpr int kMargin = 30;
constexpr int kNightTopMargin = 200;
// In Center_Object the top margin while a night pulse resolves, is replayed or sits between
// pulses, in place of kMargin's 30.
constexpr int kStepPixels = 10;  // of the world map
constexpr int kStepEnd = 15;     // how near the world map's edge a step may bring the centre
// A step is taken only if the pointer, rounded half-even, has moved at most this many pixels since
// timer 1's sample.
constexpr int kSampleTolerance = 5;

// The sizes every move reads afresh: the viewport (W, H), the large map (MW, MH), the world map.
struct Sizes {
    float W, H, MW, MH, worldW, worldH;
};

Sizes Read(WindowControls& window)
{
    // Read afresh on every move, so a picture loaded or resized since the last move is used at
    // once.
    return {static_cast<float>(window.Width(picParent)), static_cast<float>(window.Height(picParent)),
            static_cast<float>(window.Width(picMap)),    static_cast<float>(window.Height(picMap)),
            static_cast<float>(window.Width(picWorld)),  static_cast<float>(window.Height(picWorld))};
}

// Large-map pixels to one world-map pixel; a world map not sized yet keeps the scale it had.
void UpdateScale(Game& g, const Sizes& s)
{
    // For example, a large map 2000 wide over a world map 100 wide gives a scale of 20.
    if (s.worldW > 0) Windows(g).MapScale = s.MW / s.worldW;
}

// An unset scale maps every value to 0, so the world map's frame goes to its corner.
float ToWorld(const Game& g, float v) { return Windows(g).MapScale > 0 ? v / Windows(g).MapScale : 0.0f; }

// The view at offset (x, y): the map, the world map's frame, the offsets and the view border.
void ShowView(Game& g, float x, float y)
{
    WindowControls window = MainWindow(g);
    // The negative offset puts large-map point (x, y) at the viewport's top-left corner.
    window.Move(picMap, Store32(-x), Store32(-y));
    window.Move(shpWorld, Store32(ToWorld(g, x)), Store32(ToWorld(g, y)));
    Windows(g).MapScrollX = x;
    Windows(g).MapScrollY = y;
}

void FrameViewBorder(Game& g)
{
    WindowControls window = MainWindow(g);
    // The border is placed at the offset itself, so it sits at the top-left corner of the view on
    // the large map.
    window.Move(shpRCircle[0], Store32(Windows(g).MapScrollX), Store32(Windows(g).MapScrollY));
    window.BringToFront(shpRCircle[0]);
}

void CentreOnFrame(Game& g)
{
    WindowControls window = MainWindow(g);
    // With an offset of 400, a scale of 20 and a frame 44 wide, the centre becomes 20 + 22 = 42.
    Windows(g).ViewCentreX = ToWorld(g, Windows(g).MapScrollX) + static_cast<float>(window.Width(shpWorld)) / 2.0f;
    Windows(g).ViewCentreY = ToWorld(g, Windows(g).MapScrollY) + static_cast<float>(window.Height(shpWorld)) / 2.0f;
}

bool NightRuns(const Game& g)
{
    return g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::Replay ||
           g.GamePhase == GamePhaseCode::BetweenPulses;
}

// Each band is 11 pixels wide, measured in the game's 1024 x 768 pixels.
bool InLeftBand(int x) { return x >= 188 && x <= 198; }
bool InRightBand(int x) { return x >= 986 && x <= 996; }
bool InTopBand(int y) { return y >= 69 && y <= 79; }
bool InBottomBand(int y) { return y >= 750 && y <= 760; }

bool InAnyBand(int x, int y)
{
    // The side bands count only within the viewport's rows and the top and bottom bands only
    // within its columns; the corners fall in two bands.
    const bool rows = y > 68 && y < 761;
    const bool columns = x > 187 && x < 997;
    return ((InLeftBand(x) || InRightBand(x)) && rows) || ((InTopBand(y) || InBottomBand(y)) && columns);
}

int PointerForMode(int mode)
{
    switch (mode) {
    case MapClickCode::PatrolPoint: return kPatrolPointer;
    case MapClickCode::RaidToIntercept: return kInterceptPointer;
    case MapClickCode::Transfer: return kTransferPointer;
    default: return kDefaultPointer;
    }
}

void SampleTick(Game& g, int x, int y)
{
    WindowControls window = MainWindow(g);
    Windows(g).EdgeSampleX = x;
    Windows(g).EdgeSampleY = y;
    // Switched off first, so a sample taken outside every band leaves no step pending.
    window.SetTimerEnabled(tmrMapMove2, false);
    if (InAnyBand(x, y)) window.SetTimerEnabled(tmrMapMove2, true);
    g.services.mainWindow->Load_Cursor(PointerForMode(Windows(g).MapClickMode));
}

void StepTick(Game& g, int x, int y)
{
    WindowControls window = MainWindow(g);
    // Switched off so each sample yields one step at most; the next sample arms it again.
    window.SetTimerEnabled(tmrMapMove2, false);
    const double moved = RoundHalfEven(Get_Distance(static_cast<float>(x), static_cast<float>(y),
                                                    static_cast<float>(Windows(g).EdgeSampleX), static_cast<float>(Windows(g).EdgeSampleY)));
    if (moved > kSampleTolerance) return;
    const Sizes s = Read(window);
    if (InLeftBand(x) || InRightBand(x)) {
        if (InLeftBand(x)) {
            Windows(g).ViewCentreX -= kStepPixels;
            // A step past the world map's left edge lands 15 pixels inside it: a centre of 8
            // becomes -2 and then 15.
            if (Windows(g).ViewCentreX <= 0) Windows(g).ViewCentreX = kStepEnd;
        } else {
            Windows(g).ViewCentreX += kStepPixels;
            if (Windows(g).ViewCentreX >= s.worldW) Windows(g).ViewCentreX = s.worldW - kStepEnd;
        }
        // The step is applied as a world-map click, which clamps the view, moves the frame and
        // plays the sound; in a corner this happens once per axis.
        picWorld_MouseUp(g, 0, 0, Windows(g).ViewCentreX, Windows(g).ViewCentreY);
    }
    if (InTopBand(y) || InBottomBand(y)) {
        if (InTopBand(y)) {
            Windows(g).ViewCentreY -= kStepPixels;
            if (Windows(g).ViewCentreY <= 0) Windows(g).ViewCentreY = kStepEnd;
        } else {
            Windows(g).ViewCentreY += kStepPixels;
            if (Windows(g).ViewCentreY >= s.worldH) Windows(g).ViewCentreY = s.worldH - kStepEnd;
        }
        picWorld_MouseUp(g, 0, 0, Windows(g).ViewCentreX, Windows(g).ViewCentreY);
    }
    g.services.mainWindow->Load_Cursor(kEdgeScrollPointer);
}

}  // namespace

void Zoom_In(Game& g, float x, float y)
{
    WindowControls window = MainWindow(g);
    const Sizes s = Read(window);
    UpdateScale(g, s);
    if (Windows(g).MapShown == 0 || x < 0 || y < 0) return;
    // With a viewport 800 wide on a map 2000 wide, x = 300 gives 0, x = 1000 gives 600 and x =
    // 1800 gives 1200.
    float X = x <= s.W / 2 ? 0.0f : (x < s.MW - s.W / 2 ? x - s.W / 2 : s.MW - s.W);
    float Y = y < s.H / 2 ? 0.0f : (y < s.MH - s.H / 2 ? y - s.H / 2 : s.MH - s.H);
    // Clamped again because a map narrower than the viewport makes MW - W negative.
    if (X < 0) X = 0;
    if (Y < 0) Y = 0;
    ShowView(g, X, Y);
    window.BringOut(shpWorld);
    CentreOnFrame(g);
    FrameViewBorder(g);
}

void Center_Object(Game& g, float x, float y)
{
    if (Windows(g).MapShown == 0) return;
    WindowControls window = MainWindow(g);
    const Sizes s = Read(window);
    UpdateScale(g, s);
    // The scale is refreshed before this check, so even a negative point updates it.
    if (x < 0 || y < 0) return;
    float X = Windows(g).MapScrollX;
    float Y = Windows(g).MapScrollY;
    bool moved = false;
    // An object less than a whole view from the map's right end brings the view to that end.
    if (Windows(g).MapScrollX + s.W - kMargin < x) {
        moved = true;
        X = x + s.W < s.MW ? x - s.W / 2 : s.MW - s.W;
    }
    // Checked after the right edge, so when both hold the left-edge result wins; the same holds
    // for the top over the bottom.
    if (Windows(g).MapScrollX + kMargin > x) {
        moved = true;
        X = x - s.W / 2 > 0 ? x - s.W / 2 : 0;
    }
    if (Windows(g).MapScrollY + s.H - kMargin < y) {
        moved = true;
        Y = y + s.H < s.MH ? y - s.H / 2 : s.MH - s.H;
    }
    // At night the message list covers the top of the view.
    const float top = NightRuns(g) ? kNightTopMargin : kMargin;
    if (Windows(g).MapScrollY + top > y) {
        moved = true;
        Y = y - s.H / 2 > 0 ? y - s.H / 2 : 0;
    }
    // A point already in view moves nothing and plays no sound.
    if (!moved) return;
    if (X < 0) X = 0;
    if (Y < 0) Y = 0;
    ShowView(g, X, Y);
    CentreOnFrame(g);
    FrameViewBorder(g);
    Play_Sound(g, Sound::MapRake);
}

void picWorld_MouseUp(Game& g, int, int, float x, float y)
{
    if (Windows(g).MapShown == 0) return;
    WindowControls window = MainWindow(g);
    const Sizes s = Read(window);
    // Guards the divisions below against a world map with no size yet.
    if (s.worldW <= 0 || s.worldH <= 0) return;
    // The centre keeps the clicked point even when the view is clamped at the map's edge.
    Windows(g).ViewCentreX = x;
    Windows(g).ViewCentreY = y;
    // With a world map 100 wide, a large map 2000 wide and a viewport 800 wide, x = 50 gives 1000
    // - 400 = 600.
    float X = x / s.worldW * s.MW - s.W / 2;
    float Y = y / s.worldH * s.MH - s.H / 2;
    if (X > s.MW - s.W) X = s.MW - s.W;
    if (X <= 0) X = 0;
    if (Y > s.MH - s.H) Y = s.MH - s.H;
    if (Y <= 0) Y = 0;
    UpdateScale(g, s);
    ShowView(g, X, Y);
    window.BringToFront(shpWorld);
    FrameViewBorder(g);
    Play_Sound(g, Sound::MapRake);
}

void tmrMapMove_Timer(Game& g, int index, int x, int y)
{
    if (Windows(g).InfoListKind == 3 && g.PlayerSide == SideCode::British) return;
    // Edge scrolling runs only while the large map is shown.
    if (Windows(g).MapShown == 1) {
        if (index == 1) SampleTick(g, x, y);
        if (index == 2) StepTick(g, x, y);
    }
    if (g.GamePhase == GamePhaseCode::RaidPlanner) {
        Windows(g).EdgeSampleX = x;
        Windows(g).EdgeSampleY = y;
        // Over the viewport the click mode becomes RaidTarget; outside it only the pointer is
        // reset and the click mode is left as it was.
        if (x > 187 && x < 995 && y > 67 && y < 761) {
            g.services.mainWindow->Load_Cursor(kRaidTargetPointer);
            Windows(g).MapClickMode = MapClickCode::RaidTarget;
        } else {
            g.services.mainWindow->Load_Cursor(kDefaultPointer);
        }
    }
}

void picMap2_MouseMove(Game& g, float x, float y)
{
    // The overview is drawn at half scale, so doubling turns its pixels into large-map pixels.
    Windows(g).ZoomPointX = x * 2;
    Windows(g).ZoomPointY = y * 2;
}

}  // namespace kav
