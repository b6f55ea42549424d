// A main window that records what the engine did to it: the latest state of every control
// (by name and index) and the log of calls, so tests can ask fake.Caption(frmKAV::lblTakeOffP).
// It refuses a control that its window's catalogue does not list, or an index outside the
// control's range, by throwing UnknownControl.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/services/main_window_service.h"
#include "tests/fakes/call_log.h"

namespace kav::fakes {

struct LineEnds {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const LineEnds&) const = default;
};

struct Position {
    int left = 0, top = 0;
    bool operator==(const Position&) const = default;
};

// The latest value the engine gave each property of a control; unset until it gives one.
struct ControlState {
    std::optional<std::string> caption;
    // A numbered picture as its number ("610"), a picture file as its name.
    std::optional<std::string> picture;
    std::optional<Position> position;
    std::optional<std::pair<int, int>> size;  // width, height
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<std::string> toolTip;
    std::optional<uint32_t> backColour;
    std::optional<uint32_t> borderColour;
    std::optional<LineEnds> line;
    std::optional<uint32_t> foreColour;
    std::optional<TextAlignment> alignment;
    // What is drawn on a picture box since its last clear or new picture, in drawing order.
    std::vector<Figure> drawing;
    std::vector<std::string> listItems;
    std::optional<int> selectedItem;  // the list line last selected, 0 the first
    // 0 never brought to front or sent to back; otherwise the order of its latest move, so a
    // larger number lies above a smaller one: above 0 brought to front, below 0 sent to back.
    int frontOrder = 0;
};

struct TimerState {
    std::optional<bool> enabled;
    std::optional<int> intervalMs;
};

// A control the catalogue does not list, or an index it does not give the control.
struct UnknownControl : std::logic_error {
    using std::logic_error::logic_error;
};

class FakeMainWindow : public MainWindowService, public RecordingFake {
public:
    explicit FakeMainWindow(Catalogue catalogue = frmKAV::AllControls()) : catalogue_(catalogue) {}

    void Load_Cursor(int kind) override;
    void Show_Cities(int city) override;
    void Draw_SUnits() override;
    void imgMMenu_Click(int index) override;
    void imgExit_Click(int index) override;
    void lblAlert_Click(int index) override;
    void Draw_RangeRing(int unit) override;

    void SetCaption(std::string_view control, int index, const std::string& text) override;
    void SetPicture(std::string_view control, int index, int pictureNumber) override;
    void LoadPicture(std::string_view control, int index, const std::string& file) override;
    void Move(std::string_view control, int index, int left, int top) override;
    void SetSize(std::string_view control, int index, int width, int height) override;
    void SetVisible(std::string_view control, int index, bool visible) override;
    void SetEnabled(std::string_view control, int index, bool enabled) override;
    void BringToFront(std::string_view control, int index) override;
    void SendToBack(std::string_view control, int index) override;
    void SetToolTip(std::string_view control, int index, const std::string& text) override;
    void SetBackColour(std::string_view control, int index, uint32_t colour) override;
    void SetBorderColour(std::string_view control, int index, uint32_t colour) override;
    void SetForeColour(std::string_view control, int index, uint32_t colour) override;
    void SetAlignment(std::string_view control, int index, TextAlignment alignment) override;
    void Draw(std::string_view control, int index, const Figure& figure) override;
    void ClearDrawing(std::string_view control, int index) override;
    void SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2) override;
    void ListClear(std::string_view control, int index) override;
    void ListAddItem(std::string_view control, int index, const std::string& text) override;
    void ListSelect(std::string_view control, int index, int item) override;
    void ListSetItem(std::string_view control, int index, int item, const std::string& text) override;
    void SetTimerEnabled(std::string_view timer, bool enabled) override;
    void SetTimerInterval(std::string_view timer, int intervalMs) override;
    // The colour last set; 0 when none was.
    uint32_t BackColour(std::string_view control, int index) override;
    uint32_t ForeColour(std::string_view control, int index) override;
    // The size last set, or the layout size a test gave with SetSize; 0 when neither.
    int Width(std::string_view control, int index) override;
    int Height(std::string_view control, int index) override;
    int Left(std::string_view control, int index) override;
    int Top(std::string_view control, int index) override;

    // --- What tests read ---
    // The state of a control; an empty state when the engine never touched it.
    const ControlState& State(ControlId control) const;
    std::optional<std::string> Caption(ControlId control) const;
    std::optional<std::string> Picture(ControlId control) const;
    std::optional<Position> PositionOf(ControlId control) const;
    std::optional<bool> Visible(ControlId control) const;
    std::optional<bool> Enabled(ControlId control) const;
    std::optional<LineEnds> Line(ControlId control) const;
    // Moved to (-300, -300), off the visible maps.
    bool IsParked(ControlId control) const;
    const TimerState& Timer(kav::Control<ControlKind::Timer> timer) const;

    // The log line the engine's call leaves: Entry("SetCaption", frmKAV::lblTime, "\"1600 hrs\"").
    static std::string Entry(std::string_view call, ControlId control, const std::string& args = {});
    // The pointer kind last set with Load_Cursor.
    int Cursor() const { return cursor_; }

private:
    ControlState& State(std::string_view control, int index);
    void Check(std::string_view control, int index) const;
    void RecordControl(std::string_view call, std::string_view control, int index, const std::string& args);

    Catalogue catalogue_;
    std::map<std::pair<std::string, int>, ControlState> controls_;
    std::map<std::string, TimerState, std::less<>> timers_;
    int frontCounter_ = 0;
    int backCounter_ = 0;
    int cursor_ = 1;
};

}  // namespace kav::fakes
