// Writing the AVI container: RIFF lists for the headers, the interleaved movie data and the
// index of its chunks.
#include "content/tools/avi_writer.h"

#include <algorithm>
#include <stdexcept>

namespace kav::content {
namespace {

// Builds the file in memory as a string, with every number written little-endian.
class Riff {
public:
    std::string bytes;

    // Copies exactly four characters, so a type like "AVI " needs its trailing space.
    void Text(const char* fourcc) { bytes.append(fourcc, 4); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
    void U16(uint16_t v) {
        bytes.push_back(static_cast<char>(v & 0xff));
        bytes.push_back(static_cast<char>(v >> 8));
    }
    // Opens a LIST or RIFF: returns where its size goes, filled in by Close.
    size_t Open(const char* kind, const char* type) {
        Text(kind);
        const size_t at = bytes.size();
        U32(0);
        Text(type);
        return at;
    }
    // The size counts everything after the size field, including the type. With the size at offset
    // 4 and the data ending at 100, the size is 92.
    void Close(size_t at) { Patch(at, static_cast<uint32_t>(bytes.size() - at - 4)); }
    // A chunk with its data, padded to an even length as the format asks.
    void Chunk(const char* fourcc, const std::string& data) {
        Text(fourcc);
        U32(static_cast<uint32_t>(data.size()));
        bytes += data;
        // The pad byte is not counted in the chunk's size field.
        if (data.size() % 2) bytes.push_back('\0');
    }
    void Patch(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
};

}  // namespace

std::string AviFileBytes(const AviClip& clip) {
    // A non-positive rate is refused as well, since the rate divides the timing values below.
    if (clip.jpegFrames.empty() || clip.framesPerSecond <= 0) throw std::invalid_argument("a clip needs frames");
    const uint32_t frames = static_cast<uint32_t>(clip.jpegFrames.size());
    size_t largest = 0;
    for (const auto& f : clip.jpegFrames) largest = std::max(largest, f.size());
    // Two bytes make one sample, so an odd trailing byte is never written.
    const uint32_t samples = static_cast<uint32_t>(clip.pcm16.size() / 2);
    // Rounded up, so sound runs slightly ahead of the pictures: 11025 Hz at 10 fps gives 1103
    // samples a frame.
    const uint32_t samplesPerFrame = (static_cast<uint32_t>(clip.sampleRate) + clip.framesPerSecond - 1) / clip.framesPerSecond;

    Riff r;
    const size_t riff = r.Open("RIFF", "AVI ");
    const size_t hdrl = r.Open("LIST", "hdrl");
    r.Text("avih");
    // The 56 bytes are the fourteen 32-bit fields that follow.
    r.U32(56);
    // Microseconds per frame: 100000 at 10 fps.
    r.U32(1000000 / clip.framesPerSecond);
    // An estimate of the peak data rate: the largest frame times the frame rate, plus the sound's
    // bytes a second.
    r.U32(static_cast<uint32_t>(largest * clip.framesPerSecond + clip.sampleRate * 2));
    r.U32(0);
    r.U32(0x10);  // has an index
    r.U32(frames);
    r.U32(0);
    r.U32(samples ? 2 : 1);
    r.U32(static_cast<uint32_t>(largest));
    r.U32(static_cast<uint32_t>(clip.width));
    r.U32(static_cast<uint32_t>(clip.height));
    for (int i = 0; i < 4; ++i) r.U32(0);

    const size_t video = r.Open("LIST", "strl");
    r.Text("strh");
    r.U32(56);
    r.Text("vids");
    r.Text("MJPG");
    r.U32(0);
    r.U32(0);
    r.U32(0);
    // Scale 1 with rate fps, so the rate divided by the scale gives frames a second.
    r.U32(1);
    r.U32(static_cast<uint32_t>(clip.framesPerSecond));
    r.U32(0);
    r.U32(frames);
    r.U32(static_cast<uint32_t>(largest));
    // A quality of all ones means the default quality.
    r.U32(0xffffffffu);
    r.U32(0);
    r.U16(0);
    r.U16(0);
    r.U16(static_cast<uint16_t>(clip.width));
    r.U16(static_cast<uint16_t>(clip.height));
    r.Text("strf");
    // The chunk's size, then the same 40 as the bitmap header's own size field: width, height, one
    // plane, 24 bits, MJPG compression, the uncompressed image size and four zero fields.
    r.U32(40);
    r.U32(40);
    r.U32(static_cast<uint32_t>(clip.width));
    r.U32(static_cast<uint32_t>(clip.height));
    r.U16(1);
    r.U16(24);
    r.Text("MJPG");
    r.U32(static_cast<uint32_t>(clip.width * clip.height * 3));
    for (int i = 0; i < 4; ++i) r.U32(0);
    r.Close(video);

    if (samples) {
        const size_t audio = r.Open("LIST", "strl");
        r.Text("strh");
        r.U32(56);
        r.Text("auds");
        r.U32(0);
        r.U32(0);
        r.U32(0);
        r.U32(0);
        r.U32(2);                                             // scale: one block of 2 bytes ...
        r.U32(static_cast<uint32_t>(clip.sampleRate * 2));  // ... at this many bytes a second
        r.U32(0);
        // The length is in blocks of 2 bytes, which is one sample each, to match the scale and
        // rate above.
        r.U32(samples);
        r.U32(samplesPerFrame * 2);
        r.U32(0xffffffffu);
        r.U32(2);
        for (int i = 0; i < 4; ++i) r.U16(0);
        r.Text("strf");
        // 18 bytes: format, one channel, sample rate, byte rate, block align 2, 16 bits and no
        // extra bytes.
        r.U32(18);
        r.U16(1);  // plain PCM
        r.U16(1);
        r.U32(static_cast<uint32_t>(clip.sampleRate));
        r.U32(static_cast<uint32_t>(clip.sampleRate * 2));
        r.U16(2);
        r.U16(16);
        r.U16(0);
        r.Close(audio);
    }
    r.Close(hdrl);

    struct IndexEntry {
        const char* id;
        uint32_t flags, offset, size;
    };
    std::vector<IndexEntry> index;
    const size_t movi = r.Open("LIST", "movi");
    // Index offsets are measured from the movi list's type fourcc, four bytes after its size
    // field, and each one points at a chunk's own fourcc.
    const size_t moviType = movi + 4;
    size_t sample = 0;
    // Each frame's picture chunk is followed by its share of sound, and the last frame takes
    // whatever remains. With 11025 samples over 10 frames, frames 0 to 8 get 1103 each and frame 9
    // gets 1098. Once the sound is used up, the remaining frames get no sound chunk.
    for (uint32_t f = 0; f < frames; ++f) {
        // Flag 0x10 marks every picture as a key frame, since each JPEG decodes on its own.
        index.push_back({"00dc", 0x10, static_cast<uint32_t>(r.bytes.size() - moviType),
                         static_cast<uint32_t>(clip.jpegFrames[f].size())});
        r.Chunk("00dc", clip.jpegFrames[f]);
        const size_t last = f + 1 == frames ? samples : std::min<size_t>(samples, sample + samplesPerFrame);
        if (last > sample) {
            const std::string data(clip.pcm16.begin() + static_cast<long>(sample * 2), clip.pcm16.begin() + static_cast<long>(last * 2));
            index.push_back({"01wb", 0x10, static_cast<uint32_t>(r.bytes.size() - moviType), static_cast<uint32_t>(data.size())});
            r.Chunk("01wb", data);
            sample = last;
        }
    }
    r.Close(movi);
    r.Text("idx1");
    // 16 bytes per entry, so the index chunk always has an even length. It follows movi inside the
    // RIFF.
    r.U32(static_cast<uint32_t>(index.size() * 16));
    for (const IndexEntry& e : index) {
        r.Text(e.id);
        r.U32(e.flags);
        r.U32(e.offset);
        r.U32(e.size);
    }
    r.Close(riff);
    return r.bytes;
}

}  // namespace kav::content
