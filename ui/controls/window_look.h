// The look every small window of the game shares: a borderless, top-most window outside the
// task bar with a 15-pixel title strip, black outlines and inner lines, an 11 x 11 close mark
// and picture buttons with a raised and a pressed face.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLine>
#include <QPixmap>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "ports/controls/colours.h"
#include "ports/controls/pictures.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/picture_button.h"
#include "ui/game_text.h"

class QTextEdit;

namespace kav::ui {

// The title strips: British and German (kBritishTitle, kGermanTitle in ports/controls/colours.h,
// shown through FromBgr) and neutral, and the grey of the boxes.
inline constexpr QRgb kNeutralTitle = qRgb(155, 176, 180);
inline constexpr QRgb kBoxGrey = qRgb(115, 115, 115);

// The strip height (the close mark's faces are Picture::CloseMark and CloseMarkPressed).
inline constexpr int kTitleHeight = 15;

// Several buttons act after a short wait once their click (Sound::Click) is heard.
inline constexpr int kAfterClickMs = 200;

// The title colour of a side: British for 1, black for the German side and before a side is
// chosen.
QColor SideTitleColour(int playerSide);

// The boxes' lettering at `points` (8.25 bold by default).
QFont BoxFont(double points = 8.25, bool bold = true, bool italic = false);

// A read-only view at `geometry` holding the text file at `path` (a text of the game, lines
// ended the game's way); when the file cannot be read the view is hidden, and the window shows
// what lies under it.
QTextEdit* AddTextFileView(QWidget* parent, QRect geometry, const QString& path);

// The game's 1024 x 768 screen: from the main window's top left (a main window larger than the
// game shows the game at its top left), or, before there is a main window, the middle of the
// screen, where the display mode puts the game. Every window of the game is placed relative to it, so
// that on a screen of any size each one stands where it would on the game's own screen.
inline constexpr int kGameWidth = 1024;
inline constexpr int kGameHeight = 768;
QRect GameArea(const QWidget* window);
// Moves a window to `at`, in pixels from the game's top left.
void PlaceOnGame(QWidget& window, QPoint at);
// Moves a window to the middle of the game: the windows the game opens "centred" are centred on
// the game, which filled the screen it was made for.
void CentreOnGame(QWidget& window);

// A window of the game's small-window look. Subclasses add their strips, labels and buttons;
// the outlines and lines are drawn above them, as the window's shapes were.
class GameWindow : public QDialog {
    Q_OBJECT

public:
    GameWindow(QWidget* parent, const char* name, QSize size);

    // A black rectangle outline exactly over `r` (its right and bottom edges at
    // r.right() and r.bottom()).
    void AddOutline(QRect r);
    // A line of the window's frame, black unless given a colour and width.
    void AddLine(QLine line, QColor colour = Qt::black, int width = 1);
    // Outlines and lines so far, to move or replace them.
    void ClearFrame();

    void SetBackgroundPicture(const QPixmap& picture);

    // A title strip at `geometry`: bold text over a colour.
    QLabel* AddTitleStrip(const char* name, QRect geometry, const QString& text, QColor back, QColor text_colour);
    // The close mark at (x, y): pictures 364 and 365, acting on the release that follows a
    // press on it.
    PictureButton* AddCloseMark(const char* name, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class FrameOverlay;
    struct FrameLine {
        QLine line;
        QColor colour;
        int width;
    };

    QPixmap background_;
    std::vector<QRect> outlines_;
    std::vector<FrameLine> lines_;
    FrameOverlay* overlay_;
};

}  // namespace kav::ui
