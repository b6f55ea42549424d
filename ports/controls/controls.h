// Typed window controls: what kind of control a name stands for, and the setters that fit it.
//
// How to use: a window's catalogue (frmKAV_controls.h for the main window) declares each control
// once with its kind and, for a control array, its index range. Engine code sets controls only
// through a WindowControls, which accepts only the setters that fit the kind:
//
//     WindowControls window = MainWindow(g);          // ports/controls/main_window.h
//     window.SetCaption(frmKAV::lblTime, "1600 hrs");  // a label: compiles
//     window.SetPicture(frmKAV::imgMission[slot], 123); // an array element, index checked here
//     window.SetCaption(frmKAV::linRaid[1], "x");     // a line has no caption: does not compile
//
// An index outside the array's range throws IndexError where the element is named, before the
// window sees it. A misspelt control does not compile, as the catalogue has no such member.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ports/numbers/checked_array.h"
#include "ports/services/main_window_service.h"

namespace kav {

enum class ControlKind {
    Label,       // text; caption, back colour
    Image,       // a picture: numbered or from a file
    PictureBox,  // a container that can also hold a picture (maps, panels)
    Line,        // two ends and a colour
    Shape,       // rectangle or circle: border and fill colour
    List,        // a list box
    ComboBox,    // a drop-down list: its items, its chosen item and its text
    Timer,       // not drawn: enabled and interval
    Button,      // a command button: caption, enabled, tool tip
    TextBox,     // a text box: its text as the caption
};

// What the service underneath receives: a name and an index (kNoIndex outside an array).
struct ControlId {
    std::string_view name;
    int index = kNoIndex;
};

// One control, or one element of a control array, of kind K.
template <ControlKind K>
struct Control {
    std::string_view name;
    int index = kNoIndex;
    constexpr operator ControlId() const { return {name, index}; }
};

// A control array of kind K with the elements First..Last.
template <ControlKind K, int First, int Last>
struct ControlArray {
    static_assert(First >= 0 && First <= Last);
    static constexpr int Low = First;
    static constexpr int High = Last;

    std::string_view name;

    static constexpr bool IsValid(long long i) { return i >= First && i <= Last; }
    static constexpr IndexRange Indices() { return {First, Last}; }

    // Element i; an index outside First..Last throws IndexError (and fails to compile where the
    // index is a constant).
    constexpr Control<K> operator[](long long i) const
    {
        if (!IsValid(i)) throw IndexError(std::string(name) + ": index out of range: " + std::to_string(i));
        return {name, static_cast<int>(i)};
    }
};

// One line of a window's catalogue, for walking it: the fake refuses what is not listed, and
// the Qt test finds every listed control by its object name.
struct CatalogueEntry {
    std::string_view name;
    ControlKind kind;
    int first = kNoIndex;  // kNoIndex for a control that is not an array
    int last = kNoIndex;

    constexpr bool IsArray() const { return first != kNoIndex; }
    constexpr bool Accepts(int index) const
    {
        return IsArray() ? index >= first && index <= last : index == kNoIndex;
    }
};

struct Catalogue {
    std::string_view window;
    std::span<const CatalogueEntry> controls;

    // The entry of a control by name; nullptr when the window has none of that name.
    const CatalogueEntry* Find(std::string_view name) const;
};

// Which setters fit which kind.
template <ControlKind K>
concept Placed = K != ControlKind::Line && K != ControlKind::Timer;  // has a position and size
template <ControlKind K>
concept Drawn = K != ControlKind::Timer;
template <ControlKind K>
concept Captioned = K == ControlKind::Label || K == ControlKind::ComboBox ||  // a combo's text
                    K == ControlKind::Button || K == ControlKind::TextBox;
template <ControlKind K>
concept Listed = K == ControlKind::List || K == ControlKind::ComboBox;
template <ControlKind K>
concept Pictured = K == ControlKind::Image || K == ControlKind::PictureBox;
template <ControlKind K>
concept BackColoured = K == ControlKind::Label || K == ControlKind::Shape || K == ControlKind::PictureBox ||
                       K == ControlKind::List;
template <ControlKind K>
concept BorderColoured = K == ControlKind::Line || K == ControlKind::Shape;

// The typed face of a window's service: every setter takes a catalogue control of a kind that
// fits it and passes its name and index on.
class WindowControls {
public:
    explicit WindowControls(MainWindowService& service) : s_(service) {}

    template <ControlKind K> requires Captioned<K>
    void SetCaption(Control<K> c, const std::string& text) { s_.SetCaption(c.name, c.index, text); }
    // A numbered picture of the game's own picture set, named in ports/controls/pictures.h
    // (Picture::SpeedNormal).
    template <ControlKind K> requires Pictured<K>
    void SetPicture(Control<K> c, int pictureNumber) { s_.SetPicture(c.name, c.index, pictureNumber); }
    // A picture file under the installation folder, as the game names it ("\icons\city.bmp").
    template <ControlKind K> requires Pictured<K>
    void LoadPicture(Control<K> c, const std::string& file) { s_.LoadPicture(c.name, c.index, file); }

    template <ControlKind K> requires Placed<K>
    void Move(Control<K> c, int left, int top) { s_.Move(c.name, c.index, left, top); }
    template <ControlKind K> requires Placed<K>
    void SetSize(Control<K> c, int width, int height) { s_.SetSize(c.name, c.index, width, height); }
    template <ControlKind K> requires Placed<K>
    void SetEnabled(Control<K> c, bool enabled) { s_.SetEnabled(c.name, c.index, enabled); }
    template <ControlKind K> requires Placed<K>
    void SetToolTip(Control<K> c, const std::string& text) { s_.SetToolTip(c.name, c.index, text); }
    template <ControlKind K> requires Placed<K>
    int Width(Control<K> c) { return s_.Width(c.name, c.index); }
    template <ControlKind K> requires Placed<K>
    int Height(Control<K> c) { return s_.Height(c.name, c.index); }
    template <ControlKind K> requires Placed<K>
    int Left(Control<K> c) { return s_.Left(c.name, c.index); }
    template <ControlKind K> requires Placed<K>
    int Top(Control<K> c) { return s_.Top(c.name, c.index); }

    template <ControlKind K> requires Drawn<K>
    void SetVisible(Control<K> c, bool visible) { s_.SetVisible(c.name, c.index, visible); }
    template <ControlKind K> requires Drawn<K>
    void BringToFront(Control<K> c) { s_.BringToFront(c.name, c.index); }
    template <ControlKind K> requires Drawn<K>
    void SendToBack(Control<K> c) { s_.SendToBack(c.name, c.index); }
    // Visible and brought to the front, the way the maps bring a control out.
    template <ControlKind K> requires Drawn<K>
    void BringOut(Control<K> c)
    {
        SetVisible(c, true);
        BringToFront(c);
    }

    template <ControlKind K> requires BackColoured<K>
    void SetBackColour(Control<K> c, uint32_t colour) { s_.SetBackColour(c.name, c.index, colour); }
    template <ControlKind K> requires BorderColoured<K>
    void SetBorderColour(Control<K> c, uint32_t colour) { s_.SetBorderColour(c.name, c.index, colour); }

    template <ControlKind K> requires Captioned<K>
    void SetForeColour(Control<K> c, uint32_t colour) { s_.SetForeColour(c.name, c.index, colour); }
    template <ControlKind K> requires Captioned<K>
    uint32_t BackColour(Control<K> c) { return s_.BackColour(c.name, c.index); }
    template <ControlKind K> requires Captioned<K>
    uint32_t ForeColour(Control<K> c) { return s_.ForeColour(c.name, c.index); }
    template <ControlKind K> requires Captioned<K>
    void SetAlignment(Control<K> c, TextAlignment alignment) { s_.SetAlignment(c.name, c.index, alignment); }
    template <ControlKind K> requires Pictured<K>
    void Draw(Control<K> c, const Figure& figure) { s_.Draw(c.name, c.index, figure); }
    template <ControlKind K> requires Pictured<K>
    void ClearDrawing(Control<K> c) { s_.ClearDrawing(c.name, c.index); }

    void SetLine(Control<ControlKind::Line> c, int x1, int y1, int x2, int y2)
    {
        s_.SetLine(c.name, c.index, x1, y1, x2, y2);
    }
    // Both ends of a line moved off the visible maps.
    void ParkLine(Control<ControlKind::Line> c) { SetLine(c, kParked, kParked, kParked, kParked); }
    template <ControlKind K> requires Placed<K>
    void Park(Control<K> c) { Move(c, kParked, kParked); }

    template <ControlKind K> requires Listed<K>
    void ListClear(Control<K> c) { s_.ListClear(c.name, c.index); }
    template <ControlKind K> requires Listed<K>
    void ListAddItem(Control<K> c, const std::string& text) { s_.ListAddItem(c.name, c.index, text); }
    // Makes the item the current one and the only one selected (a combo: the chosen item,
    // without running its choice handler).
    template <ControlKind K> requires Listed<K>
    void ListSelect(Control<K> c, int item) { s_.ListSelect(c.name, c.index, item); }
    void ListSetItem(Control<ControlKind::List> c, int item, const std::string& text)
    {
        s_.ListSetItem(c.name, c.index, item, text);
    }

    void SetTimerEnabled(Control<ControlKind::Timer> c, bool enabled) { s_.SetTimerEnabled(c.name, enabled); }
    void SetTimerInterval(Control<ControlKind::Timer> c, int intervalMs) { s_.SetTimerInterval(c.name, intervalMs); }

    // The window's own procedures pass through unchanged.
    MainWindowService& Service() { return s_; }

private:
    MainWindowService& s_;
};

}  // namespace kav
