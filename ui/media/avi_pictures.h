// The picture track of one of the game's clips: an AVI file whose movie list holds a JPEG picture
// a frame ("00dc" chunks) at the rate its main header gives. The clip player shows them on its own
// timer. A clip file is outside input, so every size and offset in it is checked against the
// file before it is used.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>
#include <vector>

namespace kav::ui {

struct AviPictures {
    struct Frame {
        qsizetype offset = 0;  // of the JPEG data in the file's bytes
        qsizetype size = 0;
    };
    int64_t microsecondsPerFrame = 0;
    std::vector<Frame> frames;

    int64_t DurationMicroseconds() const { return microsecondsPerFrame * static_cast<int64_t>(frames.size()); }
};

// The frames of the AVI file `bytes`; none when it is no AVI file, has no frame rate or no
// picture. A file cut short keeps the frames it holds whole.
std::optional<AviPictures> ReadAviPictures(const QByteArray& bytes);

// Frame `index` of `pictures` in `bytes` as a picture; a null picture where it does not decode.
QImage DecodeAviFrame(const QByteArray& bytes, const AviPictures& pictures, size_t index);

}  // namespace kav::ui
