// A small writer of AVI files with a motion-JPEG picture stream and a 16-bit mono PCM sound
// stream, interleaved frame by frame and indexed, as common players expect.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kav::content {

struct AviClip {
    int width = 0, height = 0;
    int framesPerSecond = 10;
    std::vector<std::string> jpegFrames;  // one JPEG file's bytes per frame
    int sampleRate = 11025;
    std::vector<uint8_t> pcm16;  // mono, little-endian; shared out over the frames
};

// The bytes of the AVI file. Throws std::invalid_argument for a clip without frames.
std::string AviFileBytes(const AviClip& clip);

}  // namespace kav::content
