// The player of the main window's video panel (see clip_player.h).
#include "ui/media/clip_player.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "ui/application.h"
#include "ui/media/media_output.h"

namespace kav::ui {

// The view covers its surface and lets mouse events through to it, where ClipPlayer's filter sees
// them; it stays hidden until a first frame comes.
VideoSurface::VideoSurface(QWidget* surface) : QWidget(surface)
{
    setObjectName("clipView");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(surface->rect());
    surface->installEventFilter(this);
    hide();
}

// The surface's size is the game's to set: follow it.
bool VideoSurface::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the surface still handle its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void VideoSurface::ShowFrame(const QImage& frame)
{
    // A frame that failed to decode is skipped, and the last good one stays on screen.
    if (frame.isNull()) return;
    frame_ = frame;
    // The first frame after a Clear shows the view and raises it above the surface's other
    // children.
    if (isHidden()) {
        show();
        raise();
    }
    update();
}

void VideoSurface::Clear()
{
    frame_ = QImage();
    hide();
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    if (frame_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), frame_);
}

ClipPlayer::ClipPlayer(QWidget* surface, QString folder, QObject* parent)
    : QObject(parent),
      folder_(std::move(folder)),
      surface_(surface),
      view_(new VideoSurface(surface)),
      source_(TheMediaOutput().NewClipSource(this))
{
    // Frames go straight from the source to the view, and the source's end is passed on as
    // Finished.
    connect(source_, &ClipSource::FrameReady, view_, &VideoSurface::ShowFrame);
    connect(source_, &ClipSource::Ended, this, &ClipPlayer::Finished);
    surface_->installEventFilter(this);
}

ClipPlayer::~ClipPlayer()
{
    // The surface can outlive the player, so the filter is removed here.
    surface_->removeEventFilter(this);
}

// A click is a press and a release of the left button on the surface; the press is taken so
// that the release comes here too.
bool ClipPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != surface_) return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonRelease && surface_->rect().contains(mouse->position().toPoint()))
        emit Clicked();
    // The left press and release are both taken, so the surface itself never sees them.
    return true;
}

void ClipPlayer::Open(const std::string& file)
{
    view_->Clear();
    const QString path = InstalledFilePath(folder_, file);
    // A missing file leaves the source with an empty address, so IsOpen is false and Play does
    // nothing.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        source_->SetFile(QUrl());
        return;
    }
    source_->SetFile(QUrl::fromLocalFile(path));
}

void ClipPlayer::Play()
{
    if (IsOpen()) source_->Play();
}

void ClipPlayer::Stop()
{
    source_->Stop();
}

void ClipPlayer::Close()
{
    source_->SetFile(QUrl());
    view_->Clear();
}

bool ClipPlayer::IsOpen() const { return !source_->File().isEmpty(); }

}  // namespace kav::ui
