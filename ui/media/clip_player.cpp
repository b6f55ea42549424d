// The player of the main window's video panel (see clip_player.h).
#include "ui/media/clip_player.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "ui/application.h"

namespace kav::ui {

namespace {

// The clips' frames are turned into pictures on the CPU. Left to itself, Qt makes an OpenGL
// context only to convert them, and where the graphics are software OpenGL (a machine or a
// virtual screen without a graphics driver) that loads a whole shader compiler: some 90 MB held
// from the first clip on. The picture shown is the same; the game draws no widget with OpenGL, so
// nothing else changes.
void ConvertClipFramesOnTheCpu() { QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets); }

}  // namespace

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
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void VideoSurface::ShowFrame(const QVideoFrame& frame)
{
    if (!frame.isValid()) return;
    frame_ = frame.toImage();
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
      player_(new QMediaPlayer(this)),
      sink_(new QVideoSink(this))
{
    ConvertClipFramesOnTheCpu();
    // Pictures only: Qt 6.4's GStreamer player can lock up when it links a sound and a picture
    // output at the same moment, and a machine without sound must still show the clips.
    player_->setVideoSink(sink_);
    connect(sink_, &QVideoSink::videoFrameChanged, view_, &VideoSurface::ShowFrame);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) emit Finished();
    });
    surface_->installEventFilter(this);
}

ClipPlayer::~ClipPlayer()
{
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
    return true;
}

void ClipPlayer::Open(const std::string& file)
{
    view_->Clear();
    const QString path = InstalledFilePath(folder_, file);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        player_->setSource(QUrl());
        return;
    }
    player_->setSource(QUrl::fromLocalFile(path));
}

void ClipPlayer::Play()
{
    if (IsOpen()) player_->play();
}

void ClipPlayer::Stop()
{
    player_->stop();
}

void ClipPlayer::Close()
{
    player_->setSource(QUrl());
    view_->Clear();
}

bool ClipPlayer::IsOpen() const { return !player_->source().isEmpty(); }

}  // namespace kav::ui
