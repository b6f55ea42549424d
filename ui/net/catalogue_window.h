// A small window of the game whose controls the core sets by name through a catalogue: the host
// and the join window. It keeps a widget (or a timer) for every control it adds, which the core
// sets through the common setters (NamedControls).
#pragma once

#include <QString>

#include "ports/controls/controls.h"
#include "ports/services/main_window_service.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/window_look.h"

namespace kav::ui {

class CatalogueWindow : public GameWindow, public NamedControls {
public:
    CatalogueWindow(QWidget* parent, const char* name, QSize size);

protected:
    using NamedControls::Register;
    // Registers `w` as the control `name`(index), placed at `geometry` on its parent.
    template <class W>
    W* Register(W* w, const char* name, int index, QRect geometry)
    {
        NamedControls::Register(w, name, index)->setGeometry(geometry);
        return w;
    }
    // A label of the boxes' lettering on one line, in `colour`, dimmed while disabled.
    QLabel* AddLabel(QWidget* parent, const char* name, int index, QRect geometry, const QString& text, QColor colour);
    // A picture button with its raised face and the pressed face that goes with it.
    PictureButton* AddButton(QWidget* parent, const char* name, int index, QRect geometry, int raised);
    // A text box or list in the windows' dark grey with text in `text`.
    static void DarkBox(QWidget* w, QColor text);
    // The neutral title strip with its text at `textLeft`.
    void AddTitle(const char* strip, const char* label, int textLeft, const QString& text);
    // The shape over the whole window and its four lines (placed by the core).
    void AddFrame();
};

// The wait after a button of the session windows is released, before it acts.
inline constexpr int kAfterReleaseMs = 300;
// Controls that the player cannot reach lie from here on, outside the window.
inline constexpr int kOutside = 224;

// The session windows' colours: step captions, field labels.
inline const QColor kStepYellow(255, 255, 0);
inline const QColor kFieldGreen(0, 255, 0);

// The pressed face of a button picture of the session windows (the picture itself for one that
// has none).
int PressedFace(int raised);

}  // namespace kav::ui
