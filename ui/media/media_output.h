// Where the game's sounds and clips play: the sounds on the machine's sound device, the clips'
// pictures on a timer of their own. A test puts in an output that plays nowhere, so that only the
// tests of the real players wait on a sound server or on real time.
#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

namespace kav::ui {

// What plays the clips of one clip player.
class ClipSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The clip to play from its start, or an empty URL for none.
    virtual void SetFile(const QUrl& file) = 0;
    virtual QUrl File() const = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;

signals:
    // A picture of the clip to show.
    void FrameReady(const QImage& frame);
    // The clip has played to its end.
    void Ended();
};

class MediaOutput {
public:
    virtual ~MediaOutput() = default;
    // False on a machine without a sound device: the sound buffers then stay silent.
    virtual bool HasSoundOutput() = 0;
    // The player of a clip player's clips, a child of `parent`.
    virtual ClipSource* NewClipSource(QObject* parent) = 0;
};

// The output of the sound buffers and clip players made from now on; nullptr goes back to Qt's.
void UseMediaOutput(MediaOutput* output);
MediaOutput& TheMediaOutput();

}  // namespace kav::ui
