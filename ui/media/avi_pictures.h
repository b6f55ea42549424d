// The pictures of one of the game's clips for the clip player: where its frames lie in the clip
// file's bytes (ui/media/avi_frames.h) and a frame decoded as a picture. The clip player shows
// them on its own timer.
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "ui/media/avi_frames.h"

namespace kav::ui {

// The frames of the AVI file `bytes` (see ReadAviPictures of avi_frames.h).
std::optional<AviPictures> ReadAviPictures(const QByteArray& bytes);

// Frame `index` of `pictures` in `bytes` as a picture; a null picture where it does not decode.
QImage DecodeAviFrame(const QByteArray& bytes, const AviPictures& pictures, size_t index);

}  // namespace kav::ui
