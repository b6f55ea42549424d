// A small window of the game whose controls the core sets by name through a catalogue: the host
// and the join window. It keeps a widget (or a timer) for every control it adds and answers the
// MainWindowService setters on them: labels and text boxes take captions, lists and combo boxes
// their items, lines and shapes their ends and colours, pictures their numbered pictures.
#pragma once

#include <QString>
#include <QTimer>
#include <map>
#include <utility>

#include "ports/controls/controls.h"
#include "ports/services/main_window_service.h"
#include "ui/dialogs/window_look.h"

namespace kav::ui {

class CatalogueWindow : public GameWindow, public MainWindowService {
public:
    CatalogueWindow(QWidget* parent, const char* name, QSize size);

    // The control of that name and index (kNoIndex outside an array); nullptr when none.
    QWidget* Control(std::string_view name, int index = kNoIndex) const;
    QWidget* Control(ControlId control) const { return Control(control.name, control.index); }
    QTimer* Timer(std::string_view name) const;

    // --- MainWindowService, for the window's own controls ---
    void Load_Cursor(int) override {}
    void Show_Cities(int) override {}
    void Draw_SUnits() override {}
    void imgMMenu_Click(int) override {}
    void imgExit_Click(int) override {}
    void lblAlert_Click(int) override {}
    void Draw_RangeRing(int) override {}
    void SetCaption(std::string_view control, int index, const std::string& text) override;
    void SetPicture(std::string_view control, int index, int pictureNumber) override;
    void LoadPicture(std::string_view, int, const std::string&) override {}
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
    void SetAlignment(std::string_view, int, TextAlignment) override {}
    void Draw(std::string_view, int, const Figure&) override {}
    void ClearDrawing(std::string_view, int) override {}
    void SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2) override;
    void ListClear(std::string_view control, int index) override;
    void ListAddItem(std::string_view control, int index, const std::string& text) override;
    void ListSelect(std::string_view control, int index, int item) override;
    void ListSetItem(std::string_view control, int index, int item, const std::string& text) override;
    uint32_t BackColour(std::string_view control, int index) override;
    uint32_t ForeColour(std::string_view control, int index) override;
    void SetTimerEnabled(std::string_view control, bool enabled) override;
    void SetTimerInterval(std::string_view control, int intervalMs) override;
    int Width(std::string_view control, int index) override;
    int Height(std::string_view control, int index) override;

protected:
    // Registers `w` as the control `name`(index), placed at `geometry` on its parent.
    template <class W>
    W* Register(W* w, const char* name, int index, QRect geometry)
    {
        w->setObjectName(name);
        if (index != kNoIndex) w->setProperty("index", index);
        w->setGeometry(geometry);
        controls_[{QString(name), index}] = w;
        return w;
    }
    QTimer* AddTimer(const char* name, int intervalMs);
    // A label of the boxes' lettering on one line, in `colour`.
    QLabel* AddLabel(QWidget* parent, const char* name, int index, QRect geometry, const QString& text, QColor colour);
    // A picture button with its raised face and the pressed face that goes with it.
    PictureButton* AddButton(QWidget* parent, const char* name, int index, QRect geometry, int raised);
    // A text box or list in the windows' dark grey with text in `text`.
    static void DarkBox(QWidget* w, QColor text);
    // The neutral title strip with its text at `textLeft`.
    void AddTitle(const char* strip, const char* label, int textLeft, const QString& text);
    // The shape over the whole window and its four lines (placed by the core).
    void AddFrame();

private:
    std::map<std::pair<QString, int>, QWidget*> controls_;
    std::map<QString, QTimer*> timers_;
};

// The window's text colours: labels and text boxes.
void SetTextColour(QWidget* w, QColor colour);

// The session windows' colours: step captions, field labels.
inline const QColor kStepYellow(255, 255, 0);
inline const QColor kFieldGreen(0, 255, 0);

// The pressed face of a button picture of the session windows (the picture itself for one that
// has none).
int PressedFace(int raised);

}  // namespace kav::ui
