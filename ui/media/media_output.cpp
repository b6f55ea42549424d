// The game's sounds and clips on Qt Multimedia (see media_output.h).
#include "ui/media/media_output.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>

#include "rules/files/file_io.h"
#include "ui/media/avi_pictures.h"

namespace kav::ui {

namespace {

// A clip of the game's is well under a megabyte; a larger file is not read.
constexpr std::size_t kLargestClipBytes = std::size_t{64} << 20;

// The bytes of the clip file at `path`; empty when it is not a plain file (a folder, or a device,
// which reports no size and may never end), cannot be read or is larger than a clip.
QByteArray ReadClipFile(const QString& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(path.toStdString(), kLargestClipBytes);
    if (!bytes) return {};
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

// Shows the pictures of the game's clips (AVI files of JPEG pictures, ui/media/avi_pictures.h)
// at their rate, on a timer of the main thread. Qt 6.4's GStreamer player, which played them
// before, can lock the whole program up when a clip is opened: the seek that ends its opening
// and its streaming thread linking the picture output wait on each other. The clips' sound is
// not played, as before.
class AviClipSource : public ClipSource {
public:
    explicit AviClipSource(QObject* parent) : ClipSource(parent)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &AviClipSource::ShowDueFrame);
    }

    void SetFile(const QUrl& file) override
    {
        Stop();
        file_ = file;
        bytes_.clear();
        pictures_.reset();
        if (file.isEmpty()) return;
        bytes_ = ReadClipFile(file.toLocalFile());
        pictures_ = ReadAviPictures(bytes_);
    }
    QUrl File() const override { return file_; }
    void Play() override
    {
        if (file_.isEmpty() || Playing()) return;
        if (!pictures_) {
            // A clip that does not read has played: the panel does not wait on it.
            QTimer::singleShot(0, this, [this, file = file_] {
                if (file == file_) emit Ended();
            });
            return;
        }
        shown_ = -1;
        clock_.start();
        timer_.start(static_cast<int>(std::max<int64_t>(1, pictures_->microsecondsPerFrame / 1000)));
        ShowDueFrame();
    }
    void Stop() override { timer_.stop(); }
    bool Playing() const override { return timer_.isActive(); }

private:
    void ShowDueFrame()
    {
        const int64_t elapsed = clock_.nsecsElapsed() / 1000;
        if (elapsed >= pictures_->DurationMicroseconds()) {
            timer_.stop();
            emit Ended();
            return;
        }
        const int64_t due = elapsed / pictures_->microsecondsPerFrame;
        if (due == shown_) return;
        shown_ = due;
        const QImage frame = DecodeAviFrame(bytes_, *pictures_, static_cast<size_t>(due));
        if (!frame.isNull()) emit FrameReady(frame);
    }

    QUrl file_;
    QByteArray bytes_;
    std::optional<AviPictures> pictures_;
    QTimer timer_;
    QElapsedTimer clock_;
    int64_t shown_ = -1;
};

class QtMediaOutput : public MediaOutput {
public:
    bool HasSoundOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }
    ClipSource* NewClipSource(QObject* parent) override { return new AviClipSource(parent); }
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
