// The player of the main window's video panel and the title's opening video: the clip's frames
// come from the media output's player (ui/media/media_output.h) to our own widget, which
// paints them over the panel's surface `picVideo`. It obeys the four commands of the game's media
// control ("open", "play", "stop", "Close") and tells when a clip has played to its end; a click
// on the surface is reported too.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>
#include <string>

namespace kav::ui {

class ClipSource;

// Paints the latest frame of the clip, scaled to the surface it covers; shows nothing (the
// surface and its label show through) while it has no frame. Lets clicks through to the
// surface below.
class VideoSurface : public QWidget {
    Q_OBJECT

public:
    explicit VideoSurface(QWidget* surface);
    void ShowFrame(const QImage& frame);
    void Clear();
    const QImage& Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QImage frame_;
};

class ClipPlayer : public QObject {
    Q_OBJECT

public:
    // `surface`: the panel's picVideo; `folder`: the installation folder.
    ClipPlayer(QWidget* surface, QString folder, QObject* parent = nullptr);
    ~ClipPlayer() override;

    // "open": a clip file as the game names it ("\video\Radar.avi"); a file that is not there
    // opens nothing.
    void Open(const std::string& file);
    void Play();
    void Stop();
    void Close();

    bool IsOpen() const;
    VideoSurface& Surface() { return *view_; }

signals:
    // The opened clip has played to its end.
    void Finished();
    // The player pressed and released the mouse on the surface.
    void Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString folder_;
    QWidget* surface_;
    VideoSurface* view_;
    ClipSource* source_;
};

}  // namespace kav::ui
