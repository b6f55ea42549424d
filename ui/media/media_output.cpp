// The game's sounds and clips on Qt Multimedia (see media_output.h).
#include "ui/media/media_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoSink>

namespace kav::ui {

namespace {

// The clips' frames are turned into pictures on the CPU. Left to itself, Qt makes an OpenGL
// context only to convert them, and where the graphics are software OpenGL (a machine or a
// virtual screen without a graphics driver) that loads a whole shader compiler: some 90 MB held
// from the first clip on. The picture shown is the same; the game draws no widget with OpenGL, so
// nothing else changes.
void ConvertClipFramesOnTheCpu() { QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets); }

// A QMediaPlayer (GStreamer) whose frames go to a QVideoSink.
class QtClipSource : public ClipSource {
public:
    explicit QtClipSource(QObject* parent)
        : ClipSource(parent), player_(new QMediaPlayer(this)), sink_(new QVideoSink(this))
    {
        ConvertClipFramesOnTheCpu();
        // Pictures only: Qt 6.4's GStreamer player can lock up when it links a sound and a
        // picture output at the same moment, and a machine without sound must still show the clips.
        player_->setVideoSink(sink_);
        connect(sink_, &QVideoSink::videoFrameChanged, this, &ClipSource::FrameReady);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) emit Ended();
        });
    }

    void SetFile(const QUrl& file) override { player_->setSource(file); }
    QUrl File() const override { return player_->source(); }
    void Play() override { player_->play(); }
    void Stop() override { player_->stop(); }

private:
    QMediaPlayer* player_;
    QVideoSink* sink_;
};

class QtMediaOutput : public MediaOutput {
public:
    bool HasSoundOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }
    ClipSource* NewClipSource(QObject* parent) override { return new QtClipSource(parent); }
};

MediaOutput* output = nullptr;

}  // namespace

void UseMediaOutput(MediaOutput* o) { output = o; }

MediaOutput& TheMediaOutput()
{
    static QtMediaOutput qt;
    return output ? *output : qt;
}

}  // namespace kav::ui
