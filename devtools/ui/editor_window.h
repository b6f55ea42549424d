// A developer window that holds a widget for every control of its catalogue, which the core sets
// by name and index through the common setters (NamedControls), as it does the main window's.
// The control named "Caption" is the window's title and "Icon" its icon.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <string>

#include "ports/controls/controls.h"
#include "ports/services/main_window_service.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/window_look.h"

namespace kav::ui {

// The editors' lettering, in points of the design.
inline constexpr double kEditorPoints = 7.5;

class EditorWindow : public QWidget, public NamedControls {
public:
    explicit EditorWindow(QWidget* parent = nullptr);

    // "Caption" is the window's title; any other control as the common setter has it.
    void SetCaption(std::string_view control, int index, const std::string& text) override;
    // "Icon" is the window's icon (a missing file leaves it as it was); any other control as the
    // common setter has it.
    void LoadPicture(std::string_view control, int index, const std::string& file) override;

protected:
    // A label of the design that the core never sets: its text at (left, top) in its own size.
    static QLabel* AddText(QWidget* parent, const QString& text, int left, int top);
    // Registers a widget under its catalogue name and index and gives it that object name.
    template <class W>
    W* Add(QWidget* parent, const char* name, int index, QRect geometry)
    {
        auto* w = Register(new W(parent), name, index);
        w->setGeometry(geometry);
        return w;
    }
};

}  // namespace kav::ui
