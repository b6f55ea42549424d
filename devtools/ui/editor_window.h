// A developer window that holds a widget for every control of its catalogue and lets the core
// set them by name and index, as the main window does for its own (MainWindowService). The
// control named "Caption" is the window's title and "Icon" its icon; what a window has no use
// for (pointers, maps, drawings) is ignored.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <map>
#include <string>
#include <utility>

#include "ports/controls/controls.h"
#include "ports/services/main_window_service.h"
#include "ui/dialogs/window_look.h"

namespace kav::ui {

// The editors' lettering, in points of the design.
inline constexpr double kEditorPoints = 7.5;


class EditorWindow : public QWidget, public MainWindowService {
public:
    explicit EditorWindow(QWidget* parent = nullptr);

    // The control of that name and index (kNoIndex outside an array); nullptr when none.
    QWidget* Control(std::string_view name, int index = kNoIndex) const;
    QWidget* Control(ControlId control) const { return Control(control.name, control.index); }

    void Load_Cursor(int) override {}
    void Show_Cities(int) override {}
    void Draw_SUnits() override {}
    void imgMMenu_Click(int) override {}
    void imgExit_Click(int) override {}
    void lblAlert_Click(int) override {}
    void Draw_RangeRing(int) override {}
    void SetCaption(std::string_view control, int index, const std::string& text) override;
    void SetPicture(std::string_view, int, int) override {}
    void LoadPicture(std::string_view control, int index, const std::string& file) override;
    void Move(std::string_view control, int index, int left, int top) override;
    void SetSize(std::string_view control, int index, int width, int height) override;
    void SetVisible(std::string_view control, int index, bool visible) override;
    void SetEnabled(std::string_view control, int index, bool enabled) override;
    void BringToFront(std::string_view control, int index) override;
    void SendToBack(std::string_view, int) override {}
    void SetToolTip(std::string_view control, int index, const std::string& text) override;
    void SetBackColour(std::string_view, int, uint32_t) override {}
    void SetBorderColour(std::string_view, int, uint32_t) override {}
    void SetForeColour(std::string_view control, int index, uint32_t colour) override;
    void SetAlignment(std::string_view, int, TextAlignment) override {}
    void Draw(std::string_view, int, const Figure&) override {}
    void ClearDrawing(std::string_view, int) override {}
    void SetLine(std::string_view, int, int, int, int, int) override {}
    void ListClear(std::string_view control, int index) override;
    void ListAddItem(std::string_view control, int index, const std::string& text) override;
    void ListSelect(std::string_view control, int index, int item) override;
    void ListSetItem(std::string_view, int, int, const std::string&) override {}
    void SetTimerEnabled(std::string_view, bool) override {}
    void SetTimerInterval(std::string_view, int) override {}
    uint32_t BackColour(std::string_view, int) override { return 0; }
    uint32_t ForeColour(std::string_view, int) override { return 0; }
    int Width(std::string_view control, int index) override;
    int Height(std::string_view control, int index) override;

protected:
    // A label of the design that the core never sets: its text at (left, top) in its own size.
    static QLabel* AddText(QWidget* parent, const QString& text, int left, int top);
    // Registers a widget under its catalogue name and index and gives it that object name.
    template <class W>
    W* Add(QWidget* parent, const char* name, int index, QRect geometry)
    {
        auto* w = new W(parent);
        w->setObjectName(name);
        if (index != kNoIndex) w->setProperty("index", index);
        w->setGeometry(geometry);
        controls_[{QString(name), index}] = w;
        return w;
    }

private:
    std::map<std::pair<QString, int>, QWidget*> controls_;
};

}  // namespace kav::ui
