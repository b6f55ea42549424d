// Feeds arbitrary bytes to the reader of the clips' pictures as the clip player hands it a clip
// file. No input may crash or read outside the bytes, and every frame it finds lies whole within
// them, at a rate of the game's clips.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "ui/media/avi_frames.h"

namespace {

volatile char touched = 0;

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<kav::ui::AviPictures> pictures = kav::ui::ReadAviPictures(bytes);
    if (!pictures) return 0;
    Check(!pictures->frames.empty());
    Check(pictures->microsecondsPerFrame > 0 && pictures->microsecondsPerFrame <= kav::ui::kLongestFrameMicroseconds);
    for (const kav::ui::AviPictures::Frame& f : pictures->frames) {
        Check(f.offset >= 12 && f.size > 0 && f.offset <= static_cast<int64_t>(size) - f.size);
        // The first and last byte of the picture, as its decoder reads them.
        touched = bytes[static_cast<std::size_t>(f.offset)];
        touched = bytes[static_cast<std::size_t>(f.offset + f.size - 1)];
    }
    return 0;
}
