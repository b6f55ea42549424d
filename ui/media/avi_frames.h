// Where the pictures of one of the game's clips lie in its file, read without Qt so that the
// fuzz build reads clips as the game does: an AVI file whose movie list holds a JPEG picture a
// frame ("00dc" chunks) at the rate its main header gives. A clip file is outside input, so every
// size and offset in it is checked against the file before it is used, in 64-bit arithmetic.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kav::ui {

struct AviPictures {
    struct Frame {
        int64_t offset = 0;  // of the JPEG data in the file's bytes
        int64_t size = 0;
    };
    int64_t microsecondsPerFrame = 0;
    std::vector<Frame> frames;

    int64_t DurationMicroseconds() const { return microsecondsPerFrame * static_cast<int64_t>(frames.size()); }
};

// The longest a frame may last: a rate slower than this is no clip of the game's.
inline constexpr int64_t kLongestFrameMicroseconds = 10'000'000;

// The frames of the AVI file `bytes`; none when it is no AVI file, has no frame rate or no
// picture. A file cut short keeps the frames it holds whole.
std::optional<AviPictures> ReadAviPictures(std::string_view bytes);

}  // namespace kav::ui
