// Reading where a clip's pictures lie (see avi_frames.h).
#include "ui/media/avi_frames.h"

#include <algorithm>

namespace kav::ui {

namespace {

// Lists within lists: the header list holds the stream lists, the movie list may hold lists of
// its own ("rec "); deeper is no AVI file.
constexpr int kDeepestList = 4;

// The four bytes at `at`, which the caller has checked lie within `bytes`.
uint32_t U32(std::string_view bytes, int64_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool IdIs(std::string_view bytes, int64_t at, std::string_view id) { return bytes.substr(static_cast<std::size_t>(at), 4) == id; }

// Reads the chunks from `at` up to `end` (both within `bytes`) into `pictures`.
void ReadChunks(std::string_view bytes, int64_t at, int64_t end, int depth, AviPictures& pictures)
{
    while (end - at >= 8) {
        const int64_t data = at + 8;
        const int64_t size = U32(bytes, at + 4);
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

std::optional<AviPictures> ReadAviPictures(std::string_view bytes)
{
    if (bytes.size() < 12 || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "AVI ")) return std::nullopt;
    const int64_t end = std::min(static_cast<int64_t>(bytes.size()), int64_t{8} + U32(bytes, 4));
    AviPictures pictures;
    ReadChunks(bytes, 12, end, 0, pictures);
    if (pictures.frames.empty() || pictures.microsecondsPerFrame <= 0 ||
        pictures.microsecondsPerFrame > kLongestFrameMicroseconds)
        return std::nullopt;
    return pictures;
}

}  // namespace kav::ui
