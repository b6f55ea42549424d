// Reading a clip's pictures (see avi_pictures.h).
#include "ui/media/avi_pictures.h"

#include <cstdint>

namespace kav::ui {

namespace {

// The longest a frame may last: a rate slower than this is no clip of the game's.
constexpr int64_t kLongestFrameMicroseconds = 10'000'000;
// Lists within lists: the header list holds the stream lists, the movie list may hold lists of
// its own ("rec "); deeper is no AVI file.
constexpr int kDeepestList = 4;

uint32_t U32(const QByteArray& bytes, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool IdIs(const QByteArray& bytes, qsizetype at, const char* id) { return bytes.mid(at, 4) == QByteArray(id, 4); }

// Reads the chunks from `at` up to `end` (both within `bytes`) into `pictures`.
void ReadChunks(const QByteArray& bytes, qsizetype at, qsizetype end, int depth, AviPictures& pictures)
{
    while (end - at >= 8) {
        const qsizetype data = at + 8;
        const qsizetype size = U32(bytes, at + 4);
        if (size > end - data) return;  // cut short: what is whole has been read
        if (IdIs(bytes, at, "LIST")) {
            if (size >= 4 && depth < kDeepestList) ReadChunks(bytes, data + 4, data + size, depth + 1, pictures);
        } else if (IdIs(bytes, at, "avih")) {
            if (size >= 4) pictures.microsecondsPerFrame = U32(bytes, data);
        } else if (IdIs(bytes, at, "00dc") || IdIs(bytes, at, "00db")) {
            if (size > 0) pictures.frames.push_back({data, size});
        }
        at = data + size + (size & 1);
    }
}

}  // namespace

std::optional<AviPictures> ReadAviPictures(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "AVI ")) return std::nullopt;
    const qsizetype end = std::min<qsizetype>(bytes.size(), 8 + static_cast<qsizetype>(U32(bytes, 4)));
    AviPictures pictures;
    ReadChunks(bytes, 12, end, 0, pictures);
    if (pictures.frames.empty() || pictures.microsecondsPerFrame <= 0 ||
        pictures.microsecondsPerFrame > kLongestFrameMicroseconds)
        return std::nullopt;
    return pictures;
}

QImage DecodeAviFrame(const QByteArray& bytes, const AviPictures& pictures, size_t index)
{
    if (index >= pictures.frames.size()) return {};
    const AviPictures::Frame& f = pictures.frames[index];
    if (f.offset < 0 || f.size <= 0 || f.offset > bytes.size() - f.size) return {};
    return QImage::fromData(QByteArrayView(bytes.constData() + f.offset, f.size), "JPEG");
}

}  // namespace kav::ui
