// The recording main window.
#include "tests/fakes/fake_main_window.h"

#include <fmt/format.h>

namespace kav::fakes {

namespace {

// "lblTime" for a single control, "imgMission(5)" for an element of a control array.
std::string Label(std::string_view control, int index)
{
    // A control that is not in an array (kNoIndex) is named alone; an array element gets its index
    // in parentheses, so ("imgMission", 5) gives "imgMission(5)" and ("lblTime", kNoIndex) gives
    // "lblTime".
    if (index == kNoIndex)
        return std::string(control);
    return fmt::format("{}({})", control, index);
}

// Booleans appear in the log as words, so a line reads "SetVisible lblTime on" rather than a 1 or
// a 0.
const char* OnOff(bool b) { return b ? "on" : "off"; }

}  // namespace

void FakeMainWindow::Load_Cursor(int kind)
{
    // Kept so that Cursor() can report the latest pointer kind; it is stored before the call is
    // recorded, so an onCall hook already reads the new value.
    cursor_ = kind;
    Record(fmt::format("Load_Cursor {}", kind));
}

// These engine calls change no control state here; they leave only their log line with the
// argument.
void FakeMainWindow::Show_Cities(int city) { Record(fmt::format("Show_Cities {}", city)); }
void FakeMainWindow::Draw_SUnits() { Record("Draw_SUnits"); }
void FakeMainWindow::imgMMenu_Click(int index) { Record(fmt::format("imgMMenu_Click {}", index)); }
void FakeMainWindow::imgExit_Click(int index) { Record(fmt::format("imgExit_Click {}", index)); }
void FakeMainWindow::lblAlert_Click(int index) { Record(fmt::format("lblAlert_Click {}", index)); }
void FakeMainWindow::Draw_RangeRing(int unit) { Record(fmt::format("Draw_RangeRing {}", unit)); }

// Looks the name up in the window's catalogue, then asks the entry whether it accepts the index.
// Either failure throws UnknownControl, and the message names the window. Every setter and reader
// runs this before touching controls_, so a misspelt control leaves neither a state entry nor a
// log line.
void FakeMainWindow::Check(std::string_view control, int index) const
{
    const CatalogueEntry* entry = catalogue_.Find(control);
    if (entry == nullptr)
        throw UnknownControl(fmt::format("{} has no control {}", catalogue_.window, control));
    if (!entry->Accepts(index))
        throw UnknownControl(fmt::format("{}: {} has no element {}", catalogue_.window, control, index));
}

// Checks the control first, then uses the map's operator[], which creates an empty ControlState
// keyed by (name, index) the first time. A control therefore has an entry as soon as any setter
// has touched it.
ControlState& FakeMainWindow::State(std::string_view control, int index)
{
    Check(control, index);
    return controls_[{std::string(control), index}];
}

// Builds the same line that RecordControl writes, so tests can compare log entries with it. Empty
// args add nothing, so Entry("BringToFront", lblTime) is "BringToFront lblTime" with no trailing
// blank.
std::string FakeMainWindow::Entry(std::string_view call, ControlId control, const std::string& args)
{
    std::string entry = fmt::format("{} {}", call, Label(control.name, control.index));
    if (!args.empty())
        entry += " " + args;
    return entry;
}

void FakeMainWindow::RecordControl(std::string_view call, std::string_view control, int index,
                                   const std::string& args)
{
    // Wraps the name and index in a ControlId only so that the line is formatted by Entry, keeping
    // the test side and the recording side identical.
    Record(Entry(call, ControlId{control, index}, args));
}

void FakeMainWindow::SetCaption(std::string_view control, int index, const std::string& text)
{
    // Every setter follows this order: State (which may throw) first, then Record, so a refused
    // control is neither stored nor logged.
    State(control, index).caption = text;
    RecordControl("SetCaption", control, index, Quoted(text));
}

void FakeMainWindow::SetPicture(std::string_view control, int index, int pictureNumber)
{
    ControlState& state = State(control, index);
    // A numbered picture is stored as decimal text, so Picture() returns "610" for number 610 and
    // a file name for LoadPicture, both as strings.
    state.picture = std::to_string(pictureNumber);
    state.drawing.clear();  // a new picture starts with nothing drawn on it
    RecordControl("SetPicture", control, index, std::to_string(pictureNumber));
}

void FakeMainWindow::LoadPicture(std::string_view control, int index, const std::string& file)
{
    ControlState& state = State(control, index);
    state.picture = file;
    state.drawing.clear();
    RecordControl("LoadPicture", control, index, Quoted(file));
}

void FakeMainWindow::Move(std::string_view control, int index, int left, int top)
{
    State(control, index).position = Position{left, top};
    RecordControl("Move", control, index, fmt::format("{} {}", left, top));
}

void FakeMainWindow::SetSize(std::string_view control, int index, int width, int height)
{
    // Kept as width then height, in the order Width() and Height() read them back.
    State(control, index).size = std::pair{width, height};
    RecordControl("SetSize", control, index, fmt::format("{} {}", width, height));
}

void FakeMainWindow::SetVisible(std::string_view control, int index, bool visible)
{
    State(control, index).visible = visible;
    RecordControl("SetVisible", control, index, OnOff(visible));
}

void FakeMainWindow::SetEnabled(std::string_view control, int index, bool enabled)
{
    State(control, index).enabled = enabled;
    RecordControl("SetEnabled", control, index, OnOff(enabled));
}

void FakeMainWindow::BringToFront(std::string_view control, int index)
{
    // frontCounter_ only grows, so the first call gives 1 and the next 2. A control brought to
    // front later always holds a larger frontOrder than any earlier one.
    State(control, index).frontOrder = ++frontCounter_;
    RecordControl("BringToFront", control, index, "");
}

void FakeMainWindow::SendToBack(std::string_view control, int index)
{
    // backCounter_ only falls, giving -1, then -2, and so on. The control sent to back most
    // recently holds the smallest frontOrder and lies lowest.
    State(control, index).frontOrder = --backCounter_;
    RecordControl("SendToBack", control, index, "");
}

void FakeMainWindow::SetToolTip(std::string_view control, int index, const std::string& text)
{
    State(control, index).toolTip = text;
    RecordControl("SetToolTip", control, index, Quoted(text));
}

void FakeMainWindow::SetBackColour(std::string_view control, int index, uint32_t colour)
{
    State(control, index).backColour = colour;
    // Colours are logged as &H and eight upper-case hex digits, so 255 becomes "&H000000FF".
    RecordControl("SetBackColour", control, index, fmt::format("&H{:08X}", colour));
}

void FakeMainWindow::SetBorderColour(std::string_view control, int index, uint32_t colour)
{
    State(control, index).borderColour = colour;
    RecordControl("SetBorderColour", control, index, fmt::format("&H{:08X}", colour));
}

void FakeMainWindow::SetForeColour(std::string_view control, int index, uint32_t colour)
{
    State(control, index).foreColour = colour;
    RecordControl("SetForeColour", control, index, fmt::format("&H{:08X}", colour));
}

void FakeMainWindow::SetAlignment(std::string_view control, int index, TextAlignment alignment)
{
    State(control, index).alignment = alignment;
    // The alignment is logged as its underlying integer value.
    RecordControl("SetAlignment", control, index, fmt::format("{}", static_cast<int>(alignment)));
}

void FakeMainWindow::Draw(std::string_view control, int index, const Figure& figure)
{
    // The figure is stored before it is logged. SetPicture, LoadPicture and ClearDrawing empty the
    // list.
    State(control, index).drawing.push_back(figure);
    struct Describe {
        // Gives nothing when there is no fill colour, so an unfilled shape's line ends with its
        // pen width.
        static std::string Fill(const std::optional<uint32_t>& colour)
        {
            return colour ? fmt::format(" fill &H{:08X}", *colour) : std::string();
        }
        std::pair<const char*, std::string> operator()(const Arc& a) const
        {
            return {"DrawArc", fmt::format("({}, {}) r {} &H{:08X} w {} {} {}", a.x, a.y, a.radius, a.colour,
                                           a.penWidth, a.start, a.end)};
        }
        std::pair<const char*, std::string> operator()(const Circle& c) const
        {
            return {"DrawCircle", fmt::format("({}, {}) r {} &H{:08X} w {}{}", c.x, c.y, c.radius, c.colour,
                                              c.penWidth, Fill(c.fillColour))};
        }
        std::pair<const char*, std::string> operator()(const Box& b) const
        {
            return {"DrawBox", fmt::format("({}, {})-({}, {}) &H{:08X} w {}{}", b.x1, b.y1, b.x2, b.y2, b.colour,
                                           b.penWidth, Fill(b.fillColour))};
        }
        std::pair<const char*, std::string> operator()(const Segment& l) const
        {
            return {"DrawLine", fmt::format("({}, {})-({}, {}) &H{:08X} w {}", l.x1, l.y1, l.x2, l.y2, l.colour,
                                            l.penWidth)};
        }
    };
    // std::visit chooses the Describe overload that matches the figure's kind; that overload
    // returns the call name ("DrawCircle" and so on) and its argument text.
    const auto [call, args] = std::visit(Describe{}, figure);
    RecordControl(call, control, index, args);
}

void FakeMainWindow::ClearDrawing(std::string_view control, int index)
{
    ControlState& state = State(control, index);
    state.drawing.clear();
    // Empty args, so the line ends with the control's label.
    RecordControl("ClearDrawing", control, index, {});
}

void FakeMainWindow::SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2)
{
    State(control, index).line = LineEnds{x1, y1, x2, y2};
    RecordControl("SetLine", control, index, fmt::format("{} {} {} {}", x1, y1, x2, y2));
}

void FakeMainWindow::ListClear(std::string_view control, int index)
{
    State(control, index).listItems.clear();
    // The selection is reset together with the items, so an emptied list reports no selected line.
    State(control, index).selectedItem.reset();
    RecordControl("ListClear", control, index, "");
}

void FakeMainWindow::ListAddItem(std::string_view control, int index, const std::string& text)
{
    State(control, index).listItems.push_back(text);
    RecordControl("ListAddItem", control, index, Quoted(text));
}

void FakeMainWindow::ListSelect(std::string_view control, int index, int item)
{
    // The item is stored as given, without checking it against the list's length.
    State(control, index).selectedItem = item;
    RecordControl("ListSelect", control, index, std::to_string(item));
}

void FakeMainWindow::ListSetItem(std::string_view control, int index, int item, const std::string& text)
{
    std::vector<std::string>& items = State(control, index).listItems;
    // Only an existing line is replaced. An item outside the list, such as 5 in a two-line list,
    // leaves the list unchanged but is still logged.
    if (item >= 0 && static_cast<std::size_t>(item) < items.size()) items[static_cast<std::size_t>(item)] = text;
    RecordControl("ListSetItem", control, index, std::to_string(item) + " " + Quoted(text));
}

void FakeMainWindow::SetTimerEnabled(std::string_view timer, bool enabled)
{
    // A timer is checked as a single control (kNoIndex). It is kept in timers_, apart from
    // controls_, and its log line carries no index.
    Check(timer, kNoIndex);
    timers_[std::string(timer)].enabled = enabled;
    Record(fmt::format("SetTimerEnabled {} {}", timer, OnOff(enabled)));
}

void FakeMainWindow::SetTimerInterval(std::string_view timer, int intervalMs)
{
    Check(timer, kNoIndex);
    timers_[std::string(timer)].intervalMs = intervalMs;
    Record(fmt::format("SetTimerInterval {} {}", timer, intervalMs));
}

// Reading a colour or a size is not a change the engine makes, so it is not logged.
uint32_t FakeMainWindow::BackColour(std::string_view control, int index)
{
    Check(control, index);
    // Reads through the const State, which returns a shared empty state for an untouched control
    // instead of adding one, so reading never creates entries.
    return State(ControlId{control, index}).backColour.value_or(0);
}

uint32_t FakeMainWindow::ForeColour(std::string_view control, int index)
{
    Check(control, index);
    return State(ControlId{control, index}).foreColour.value_or(0);
}

int FakeMainWindow::Width(std::string_view control, int index)
{
    Check(control, index);
    // A size that was never set reads as 0 for both width and height.
    const auto& size = State(ControlId{control, index}).size;
    return size ? size->first : 0;
}

int FakeMainWindow::Height(std::string_view control, int index)
{
    Check(control, index);
    const auto& size = State(ControlId{control, index}).size;
    return size ? size->second : 0;
}

int FakeMainWindow::Left(std::string_view control, int index)
{
    Check(control, index);
    // A position that was never set reads as 0 for both left and top.
    const auto& at = State(ControlId{control, index}).position;
    return at ? at->left : 0;
}

int FakeMainWindow::Top(std::string_view control, int index)
{
    Check(control, index);
    const auto& at = State(ControlId{control, index}).position;
    return at ? at->top : 0;
}

const ControlState& FakeMainWindow::State(ControlId control) const
{
    // One static empty state stands for every control the engine never touched; the reference
    // returned stays valid for the whole run.
    static const ControlState untouched;
    auto it = controls_.find({std::string(control.name), control.index});
    return it == controls_.end() ? untouched : it->second;
}

std::optional<std::string> FakeMainWindow::Caption(ControlId control) const
{
    return State(control).caption;
}

std::optional<std::string> FakeMainWindow::Picture(ControlId control) const
{
    return State(control).picture;
}

std::optional<Position> FakeMainWindow::PositionOf(ControlId control) const
{
    return State(control).position;
}

std::optional<bool> FakeMainWindow::Visible(ControlId control) const
{
    return State(control).visible;
}

std::optional<bool> FakeMainWindow::Enabled(ControlId control) const
{
    return State(control).enabled;
}

std::optional<LineEnds> FakeMainWindow::Line(ControlId control) const
{
    return State(control).line;
}

bool FakeMainWindow::IsParked(ControlId control) const
{
    // A control that was never moved has no position, so it does not count as parked.
    return PositionOf(control) == Position{kParked, kParked};
}

const TimerState& FakeMainWindow::Timer(kav::Control<ControlKind::Timer> timer) const
{
    // Same pattern as State: an untouched timer reads as an empty TimerState, and reading adds no
    // entry.
    static const TimerState untouched;
    auto it = timers_.find(timer.name);
    return it == timers_.end() ? untouched : it->second;
}

}  // namespace kav::fakes
