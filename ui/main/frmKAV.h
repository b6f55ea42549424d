// The main window of the game: a fixed 1024x768 layout that every panel and map sits in. It
// holds a real widget for every control of its catalogue (engine/windows/frmKAV_controls.h),
// found by the control's name as its objectName and, for an element of a control array, its
// index in the property "index"; the core sets them through MainWindowService.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <map>
#include <utility>

#include "engine/services/main_window_service.h"

class QTimer;

namespace kav::ui {

class frmKAV : public QWidget, public MainWindowService {
    Q_OBJECT

public:
    static constexpr int LayoutWidth = 1024;
    static constexpr int LayoutHeight = 768;
    // The window's background colour, grey 0x737373.
    static constexpr QRgb kBackground = 0x737373;

    explicit frmKAV(QWidget* parent = nullptr);

    // The control of that name and index (kNoIndex outside an array); nullptr when the window
    // has none.
    QObject* FindControl(std::string_view name, int index = kNoIndex) const;
    QWidget* FindWidget(std::string_view name, int index = kNoIndex) const;

    // The centre of the large map's RAF base icon, where the raids' routes start and end.
    int RafBaseX() const { return rafBaseX_; }
    int RafBaseY() const { return rafBaseY_; }

    // The window-size toggle: maximised to normal and sent back (picture 520), or normal to
    // maximised (picture 519).
    void imgMaxW_Click();

    // --- MainWindowService ---
    void Load_Cursor(int kind) override;
    void Show_Cities(int city) override;
    void Draw_SUnits() override;
    void Draw_RangeRing(int unit) override;
    void imgMMenu_Click(int index) override;
    void imgExit_Click(int index) override;
    void lblAlert_Click(int index) override;
    void SetCaption(std::string_view control, int index, const std::string& text) override;
    void SetPicture(std::string_view control, int index, int pictureNumber) override;
    void LoadPicture(std::string_view control, int index, const std::string& file) override;
    void Move(std::string_view control, int index, int left, int top) override;
    void SetSize(std::string_view control, int index, int width, int height) override;
    void SetVisible(std::string_view control, int index, bool visible) override;
    void SetEnabled(std::string_view control, int index, bool enabled) override;
    void BringToFront(std::string_view control, int index) override;
    void SetToolTip(std::string_view control, int index, const std::string& text) override;
    void SetBackColour(std::string_view control, int index, uint32_t colour) override;
    void SetBorderColour(std::string_view control, int index, uint32_t colour) override;
    void SetForeColour(std::string_view control, int index, uint32_t colour) override;
    void SetAlignment(std::string_view control, int index, TextAlignment alignment) override;
    void DrawArc(std::string_view control, int index, const Arc& arc) override;
    void ClearDrawing(std::string_view control, int index) override;
    void SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2) override;
    void ListClear(std::string_view control, int index) override;
    void ListAddItem(std::string_view control, int index, const std::string& text) override;
    void ListSelect(std::string_view control, int index, int item) override;
    void SetTimerEnabled(std::string_view timer, bool enabled) override;
    void SetTimerInterval(std::string_view timer, int intervalMs) override;
    int Width(std::string_view control, int index) override;
    int Height(std::string_view control, int index) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Key = std::pair<QString, int>;

    // Creates the widgets of the window's design and the control arrays.
    void BuildControls();
    // The controls of the situation display's panels (frmKAV_display.cpp).
    void BuildDisplayControls();
    // The start-up's layout step: panels to their places, map objects parked.
    void LayOut();
    template <class W, class... Args>
    W* Add(QWidget* container, const char* name, int index, Args&&... args);
    QWidget* Panel(QWidget* container, const char* name, QRect geometry, bool visible);
    QTimer* Timer(std::string_view name) const;
    QWidget* picPlanning() const;
    // Reports a control the window lacks; the call is ignored.
    QWidget* Need(std::string_view name, int index) const;

    std::map<Key, QObject*> controls_;
    int rafBaseX_ = 0;
    int rafBaseY_ = 0;
};

// A numbered picture of the game's picture set, from the installation folder's bitmaps; a null
// pixmap when the file is missing or unreadable.
QPixmap GamePicture(int number);
// A picture file as the game names it ("\icons\city.bmp"), under the installation folder.
QPixmap GamePictureFile(const std::string& file);

}  // namespace kav::ui
