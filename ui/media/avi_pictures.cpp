// Reading a clip's pictures (see avi_pictures.h).
#include "ui/media/avi_pictures.h"

#include <string_view>

namespace kav::ui {

// The view borrows the array's bytes, and the frame offsets refer to them, so the same array must
// be passed to DecodeAviFrame.
std::optional<AviPictures> ReadAviPictures(const QByteArray& bytes)
{
    return ReadAviPictures(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QImage DecodeAviFrame(const QByteArray& bytes, const AviPictures& pictures, size_t index)
{
    if (index >= pictures.frames.size()) return {};
    const AviPictures::Frame& f = pictures.frames[index];
    // The bound is written as offset > size - f.size, so that offset + size cannot overflow;
    // frames beyond the array are refused.
    if (f.offset < 0 || f.size <= 0 || f.offset > int64_t{bytes.size()} - f.size) return {};
    return QImage::fromData(QByteArrayView(bytes.constData() + f.offset, static_cast<qsizetype>(f.size)), "JPEG");
}

}  // namespace kav::ui
