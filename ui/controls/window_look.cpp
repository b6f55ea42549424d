// The small windows' shared look (see window_look.h).
#include "ui/controls/window_look.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>

#include "ports/records/side.h"
#include "ui/assets.h"

namespace kav::ui {

// Only the British code gets kBritishTitle; any other value, including one given before a side is
// chosen, gets kGermanTitle.
QColor SideTitleColour(int playerSide)
{
    return FromBgr(playerSide == SideCode::British ? kBritishTitle : kGermanTitle);
}

QFont BoxFont(double points, bool bold, bool italic)
{
    // The windows are laid out to the pixel at 96 dots to the inch: 8.25 points are 11 pixels.
    QFont font("DejaVu Sans");
    // Points become pixels at 96 to the inch, so the size stays fixed whatever the screen's
    // density; for example, 8.25 * 96 / 72 = 11 pixels.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QTextEdit* AddTextFileView(QWidget* parent, QRect geometry, const QString& path)
{
    auto* view = new QTextEdit(parent);
    view->setObjectName("RichTextBox1");
    view->setGeometry(geometry);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setFont(BoxFont(8.25, false));
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    // A file that fails to open and one that fails while being read are both handled here. The
    // view is still returned, hidden, so the caller always gets a widget.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        view->hide();
        return view;
    }
    // The bytes pass through the game's text conversion, and each CR LF pair becomes a single
    // newline.
    view->setPlainText(FromGameText(std::string_view(bytes.constData(), std::size_t(bytes.size()))).replace("\r\n", "\n"));
    return view;
}

QRect GameArea(const QWidget* window)
{
    // The game is the main window that owns the window, or the program's main window.
    const QWidget* game = window;
    while (game != nullptr && game->objectName() != "frmKAV") game = game->parentWidget();
    if (game == nullptr) {
        // When several top-level widgets carry the name, the last one listed is used.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmKAV") game = w;
    }
    if (game != nullptr)
        return QRect(game->mapToGlobal(QPoint(0, 0)), QSize(kGameWidth, kGameHeight));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen != nullptr ? screen->geometry() : QRect(0, 0, kGameWidth, kGameHeight);
    // Negative offsets are clamped to 0, so a screen smaller than the game puts the game at its
    // top left. For example, a 1920 x 1080 screen gives left 448 and top 156.
    return QRect(r.left() + std::max(0, (r.width() - kGameWidth) / 2), r.top() + std::max(0, (r.height() - kGameHeight) / 2),
                 kGameWidth, kGameHeight);
}

void PlaceOnGame(QWidget& window, QPoint at) { window.move(GameArea(&window).topLeft() + at); }

void CentreOnGame(QWidget& window)
{
    const QRect game = GameArea(&window);
    // For example, a 300-pixel-wide window gets its left edge at game.left() + (1024 - 300) / 2 =
    // game.left() + 362.
    window.move(game.left() + (game.width() - window.width()) / 2, game.top() + (game.height() - window.height()) / 2);
}

// --- GameWindow ---

// Draws the window's outlines and lines above its strips and labels; the mouse goes through it.
class GameWindow::FrameOverlay : public QWidget {
public:
    explicit FrameOverlay(GameWindow* window) : QWidget(window), window_(window)
    {
        // Clicks pass through the overlay to the controls beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        // With a 1-pixel pen, drawRect covers one pixel more than the rectangle. Shrinking it by
        // one keeps the edges at r.right() and r.bottom().
        for (const QRect& r : window_->outlines_) p.drawRect(r.adjusted(0, 0, -1, -1));
        for (const FrameLine& l : window_->lines_) {
            // A flat cap ends each line exactly at its end points rather than half its width
            // beyond them.
            p.setPen(QPen(l.colour, l.width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(l.line);
        }
    }

private:
    GameWindow* window_;
};

GameWindow::GameWindow(QWidget* parent, const char* name, QSize size)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      overlay_(new FrameOverlay(this))
{
    setObjectName(name);
    setFixedSize(size);
    // The overlay took the window's rect before setFixedSize, so it is sized again to cover the
    // whole window.
    overlay_->setGeometry(rect());
    setFont(BoxFont());
}

void GameWindow::AddOutline(QRect r)
{
    outlines_.push_back(r);
    // Raising the overlay keeps the frame above every control added so far. Each Add method here
    // raises it again for the same reason.
    overlay_->raise();
    overlay_->update();
}

void GameWindow::AddLine(QLine line, QColor colour, int width)
{
    lines_.push_back({line, colour, width});
    overlay_->raise();
    overlay_->update();
}

void GameWindow::ClearFrame()
{
    outlines_.clear();
    lines_.clear();
    overlay_->update();
}

void GameWindow::SetBackgroundPicture(const QPixmap& picture)
{
    background_ = picture;
    update();
}

QLabel* GameWindow::AddTitleStrip(const char* name, QRect geometry, const QString& text, QColor back,
                                  QColor textColour)
{
    auto* strip = new QLabel(text, this);
    strip->setObjectName(name);
    strip->setGeometry(geometry);
    strip->setFont(BoxFont());
    strip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without auto-fill, the palette's Window colour would not be painted behind the strip's text.
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, textColour);
    strip->setPalette(palette);
    overlay_->raise();
    return strip;
}

PictureButton* GameWindow::AddCloseMark(const char* name, int x, int y)
{
    auto* mark = new PictureButton(this, name, Picture::CloseMark, Picture::CloseMarkPressed, QRect(x, y, 11, 11));
    // The close mark acts on any release that follows a press on it, even one made off the mark.
    mark->actAnywhere = true;
    overlay_->raise();
    return mark;
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The grey goes down first, so any part the background picture leaves uncovered, or the whole
    // window when there is no picture, shows the box grey.
    p.fillRect(rect(), QColor(kBoxGrey));
    if (!background_.isNull()) p.drawPixmap(0, 0, background_);
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The overlay follows the window's size, so outlines anywhere on it stay drawn on top.
    overlay_->setGeometry(rect());
}

}  // namespace kav::ui
