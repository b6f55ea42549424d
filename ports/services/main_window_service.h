// What the game engine asks of the main window: its procedures the engine calls, and the
// controls the engine sets directly, addressed by the control's name and its index in a control
// array (kNoIndex for a control that is not part of an array). Positions and sizes are pixels of
// the 1024 x 768 layout; colours are as the window layout writes them, 0x00BBGGRR (red in the
// low byte, so 0x000000FF is red).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kav {

// The index of a control that stands alone rather than in a control array.
inline constexpr int kNoIndex = -1;

// Where the engine parks a control it takes off the visible maps.
inline constexpr int kParked = -300;

// The mouse pointers of Load_Cursor: the default pointer (the night's own pointer while the night
// runs, the arrow otherwise), the plain arrow whatever the phase, and the hourglass.
inline constexpr int kDefaultPointer = 1;
inline constexpr int kArrowPointer = 0;
inline constexpr int kHourglass = 2;

// A colour as the window layout writes it, from its red, green and blue parts.
constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | (green << 8) | (blue << 16); }

// The alignment of a label's text.
enum class TextAlignment { Left, Right, Centre };

// An arc drawn into a picture box: centre and radius in the box's pixels, angles in radians
// from the right, growing counter-clockwise as seen on the screen; the arc runs
// counter-clockwise from start to end, through 0 when start is the larger.
struct Arc {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
    uint32_t colour = 0;
    int penWidth = 1;
    double start = 0.0;
    double end = 0.0;
    bool operator==(const Arc&) const = default;
};

// A circle drawn into a picture box: centre and radius in the box's pixels, its outline in
// `colour` with the pen width, filled with `fillColour` when that is given and hollow otherwise.
struct Circle {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
    uint32_t colour = 0;
    int penWidth = 1;
    std::optional<uint32_t> fillColour;
    bool operator==(const Circle&) const = default;
};

// A box drawn into a picture box between two opposite corners, both of which it covers; its
// outline in `colour` with the pen width, filled as a circle is.
struct Box {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    uint32_t colour = 0;
    int penWidth = 1;
    std::optional<uint32_t> fillColour;
    bool operator==(const Box&) const = default;
};

// A straight line drawn into a picture box, both ends included.
struct Segment {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    uint32_t colour = 0;
    int penWidth = 1;
    bool operator==(const Segment&) const = default;
};

// What a picture box's persistent drawing is made of.
using Figure = std::variant<Arc, Circle, Box, Segment>;

class MainWindowService {
public:
    virtual ~MainWindowService() = default;

    // --- Procedures and event handlers the engine calls ---

    // The mouse pointer of the whole screen: 0 or 1 the default pointer, 2 the hourglass.
    virtual void Load_Cursor(int kind) = 0;
    // With 0, sets every city's icon on both maps by its percentage destroyed.
    virtual void Show_Cities(int city) = 0;
    // Redraws the markers of the active, visible missions on the small world map.
    virtual void Draw_SUnits() = 0;
    // The command bar's buttons. Index 1 (save) returns only after the file window has closed.
    virtual void imgMMenu_Click(int index) = 0;
    // The exit pictures of the panels (7 and 11 close the special-events list).
    virtual void imgExit_Click(int index) = 0;
    // The unit-status selector: 0 lists the units available.
    virtual void lblAlert_Click(int index) = 0;
    // Clears the drawn layer of both maps and draws the radius of action of Gruppe `unit` when
    // the range-ring preference is on.
    virtual void Draw_RangeRing(int unit) = 0;

    // --- Controls the engine sets directly ---

    virtual void SetCaption(std::string_view control, int index, const std::string& text) = 0;
    // A numbered picture of the game's own picture set (e.g. 610 for the speed button).
    virtual void SetPicture(std::string_view control, int index, int pictureNumber) = 0;
    // A picture file under the installation folder, written as the game names it
    // ("\icons\rafraid1.ico").
    virtual void LoadPicture(std::string_view control, int index, const std::string& file) = 0;
    virtual void Move(std::string_view control, int index, int left, int top) = 0;
    virtual void SetSize(std::string_view control, int index, int width, int height) = 0;
    virtual void SetVisible(std::string_view control, int index, bool visible) = 0;
    virtual void SetEnabled(std::string_view control, int index, bool enabled) = 0;
    // Places the control above the others of its map or panel.
    virtual void BringToFront(std::string_view control, int index) = 0;
    // Places the control behind the others of its map or panel (and above the map's drawing).
    virtual void SendToBack(std::string_view control, int index) = 0;
    virtual void SetToolTip(std::string_view control, int index, const std::string& text) = 0;
    // The background colour of a label or panel.
    virtual void SetBackColour(std::string_view control, int index, uint32_t colour) = 0;
    // The colour of a line, or of a shape's border.
    virtual void SetBorderColour(std::string_view control, int index, uint32_t colour) = 0;
    // The colour of a label's text.
    virtual void SetForeColour(std::string_view control, int index, uint32_t colour) = 0;
    virtual void SetAlignment(std::string_view control, int index, TextAlignment alignment) = 0;
    // The persistent drawing of a picture box (the maps): it lies over the box's picture and
    // stays until cleared; a new picture starts with nothing drawn on it. Figures are drawn in
    // the order given, a later one over an earlier one.
    virtual void Draw(std::string_view control, int index, const Figure& figure) = 0;
    virtual void ClearDrawing(std::string_view control, int index) = 0;
    // Both ends of a line.
    virtual void SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2) = 0;
    // List boxes: empty the list, append one line, select one line (0 the first).
    virtual void ListClear(std::string_view control, int index) = 0;
    virtual void ListAddItem(std::string_view control, int index, const std::string& text) = 0;
    virtual void ListSelect(std::string_view control, int index, int item) = 0;
    // Replaces the text of one line (0 the first) in place; a line the list lacks is ignored.
    virtual void ListSetItem(std::string_view control, int index, int item, const std::string& text) = 0;
    // The window's timers (tmrGame, tmrGSpeed, tmrTime, tmrMPStatus, tmrFlash, tmrButtonP, Timer1...).
    virtual void SetTimerEnabled(std::string_view timer, bool enabled) = 0;
    virtual void SetTimerInterval(std::string_view timer, int intervalMs) = 0;

    // The colours a label shows now, as SetBackColour and SetForeColour take them.
    virtual uint32_t BackColour(std::string_view control, int index) = 0;
    virtual uint32_t ForeColour(std::string_view control, int index) = 0;

    // The size the layout gives a control, which the engine reads to centre an icon on a point.
    virtual int Width(std::string_view control, int index) = 0;
    virtual int Height(std::string_view control, int index) = 0;
    // Where a control stands in its container, which the maps read to keep names off the icons.
    virtual int Left(std::string_view control, int index) = 0;
    virtual int Top(std::string_view control, int index) = 0;
};

}  // namespace kav
