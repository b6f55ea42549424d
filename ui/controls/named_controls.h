// The controls of a window by the names and indexes of its catalogue, and the setters the core
// sets them with (MainWindowService). Every window the core sets by name holds its controls here
// and takes these setters as they are: what a setter does depends on the kind of widget that
// stands for the control, never on the window. A window keeps only what is its own: which widget
// stands for which name, and what one of its controls does beyond the common setter (a name label
// that sizes to its text), in an override that calls the common setter first.
//
// Texts pass through the game's one text conversion (ui/game_text.h); colours are the core's
// 0x00BBGGRR. A name the window lacks is reported (logging category "kav.controls") and the call
// ignored.
#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ports/controls/controls.h"
#include "ports/services/main_window_service.h"

class QLabel;
class QTimer;
class QWidget;

namespace kav::ui {

// A colour of the core (0x00BBGGRR) on the screen, and back.
QColor FromBgr(uint32_t bgr);
uint32_t ToBgr(const QColor& colour);

// The colour of a control's text: a label's, and a text box's or list's lines.
void SetTextColour(QWidget* w, QColor colour);
// Marks a control whose text dims while it is disabled; SetTextColour gives it the dimmed shade
// of each colour it sets.
void DimTextWhenDisabled(QWidget* w);
// The colour a control is filled with: a list's or text box's ground, any other control's
// background.
void SetBackground(QWidget* w, QColor colour);

// Starts a timer afresh (its interval counted from now) or stops it, on the clock in use: a test's
// manual clock, or the steady one.
void RunTimer(QTimer* t, bool run);
// Whether a timer runs, on the clock in use.
bool TimerRuns(const QTimer* t);

class NamedControls : public MainWindowService {
public:
    // The controls of `window`, which names the window in reports and owns its timers.
    explicit NamedControls(QWidget& window);
    ~NamedControls() override;
    NamedControls(const NamedControls&) = delete;
    NamedControls& operator=(const NamedControls&) = delete;

    // The control of that name and index (kNoIndex outside an array); nullptr when the window has
    // none. A timer is found by its name alone.
    QObject* FindControl(std::string_view name, int index = kNoIndex) const;
    QWidget* FindWidget(std::string_view name, int index = kNoIndex) const;
    QWidget* Control(std::string_view name, int index = kNoIndex) const { return FindWidget(name, index); }
    QObject* FindControl(ControlId control) const { return FindControl(control.name, control.index); }
    QWidget* FindWidget(ControlId control) const { return FindWidget(control.name, control.index); }
    QWidget* Control(ControlId control) const { return FindWidget(control.name, control.index); }
    QTimer* Timer(std::string_view name) const;

    // --- The main window's procedures: a window other than the main window ignores them ---
    void Load_Cursor(int) override {}
    void Show_Cities(int) override {}
    void Draw_SUnits() override {}
    void imgMMenu_Click(int) override {}
    void imgExit_Click(int) override {}
    void lblAlert_Click(int) override {}
    void Draw_RangeRing(int) override {}

    // --- The setters, by the kind of widget ---
    // Labels, buttons and text boxes show the text. A combo box chooses the item of that text
    // (none when it has no such item); one the player types in, or that shows a text of its own,
    // shows the text.
    void SetCaption(std::string_view control, int index, const std::string& text) override;
    // A picture button takes the picture as both its faces; any other picture control shows it,
    // with nothing drawn on it.
    void SetPicture(std::string_view control, int index, int pictureNumber) override;
    // As SetPicture; a file missing or unreadable leaves the picture shown before.
    void LoadPicture(std::string_view control, int index, const std::string& file) override;
    void Move(std::string_view control, int index, int left, int top) override;
    void SetSize(std::string_view control, int index, int width, int height) override;
    void SetVisible(std::string_view control, int index, bool visible) override;
    void SetEnabled(std::string_view control, int index, bool enabled) override;
    void BringToFront(std::string_view control, int index) override;
    void SendToBack(std::string_view control, int index) override;
    void SetToolTip(std::string_view control, int index, const std::string& text) override;
    // A shape's fill (its fill style kept); a list's or text box's ground; any other control's
    // background.
    void SetBackColour(std::string_view control, int index, uint32_t colour) override;
    // A shape's border (its width kept), a line's colour.
    void SetBorderColour(std::string_view control, int index, uint32_t colour) override;
    void SetForeColour(std::string_view control, int index, uint32_t colour) override;
    void SetAlignment(std::string_view control, int index, TextAlignment alignment) override;
    // The drawing lies on the control's picture; a control without one is drawn on as a clear
    // sheet of its size. A clear leaves the picture as last shown.
    void Draw(std::string_view control, int index, const Figure& figure) override;
    void ClearDrawing(std::string_view control, int index) override;
    void SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2) override;
    // Lists and combo boxes. A choice the core makes runs none of the player's choice handlers.
    void ListClear(std::string_view control, int index) override;
    void ListAddItem(std::string_view control, int index, const std::string& text) override;
    void ListSelect(std::string_view control, int index, int item) override;
    void ListSetItem(std::string_view control, int index, int item, const std::string& text) override;
    // Enabled and interval are kept apart, as the game sets them one at a time; a timer runs only
    // when enabled with an interval above 0, restarted from now by each call, on the clock in use
    // (a test's manual clock, or the steady one).
    void SetTimerEnabled(std::string_view timer, bool enabled) override;
    void SetTimerInterval(std::string_view timer, int intervalMs) override;
    uint32_t BackColour(std::string_view control, int index) override;
    uint32_t ForeColour(std::string_view control, int index) override;
    int Width(std::string_view control, int index) override;
    int Height(std::string_view control, int index) override;
    int Left(std::string_view control, int index) override;
    int Top(std::string_view control, int index) override;

protected:
    using Key = std::pair<QString, int>;

    // Makes `control` the control `name`(index): its object name, and its index in the property
    // "index". It replaces (and deletes) a control registered before under that name and index.
    template <class C>
    C* Register(C* control, const char* name, int index)
    {
        RegisterObject(control, name, index);
        return control;
    }
    // A timer of the window, stopped, with its interval.
    QTimer* AddTimer(const char* name, int intervalMs);
    const std::map<Key, QObject*>& Registered() const { return controls_; }

    // The control, or nullptr after reporting that the window lacks it.
    QWidget* Need(std::string_view name, int index) const;
    // Shows a picture on a picture control with nothing drawn on it, keeping it as what a clear
    // of the drawing returns to.
    static void ShowPicture(QLabel* box, const QPixmap& picture);
    // LoadPicture's work: the picture now shown from the file, or a null picture when the control
    // is missing or the file could not be read.
    QPixmap ShowPictureFile(std::string_view control, int index, const std::string& file);

private:
    void RegisterObject(QObject* control, const char* name, int index);
    QTimer* NeedTimer(std::string_view name) const;

    QWidget& window_;
    std::map<Key, QObject*> controls_;
};

}  // namespace kav::ui
