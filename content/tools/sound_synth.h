// The sound synthesiser of the content tools: the game's sound effects and the sound tracks of its
// clips are drawn from a few building blocks (engines, explosions, guns, Morse, bells, a march)
// into a mono track, then written as plain 16-bit PCM WAV data. Everything is computed from fixed
// seeds, so two builds give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav::content {

// A deterministic noise source (xorshift), uniform in [-1, 1).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next();
    float Uniform01() { return (Next() + 1.0f) * 0.5f; }

private:
    uint32_t state_;
};

// A mono track of float samples at a fixed rate.
struct Track {
    int rate = 22050;
    std::vector<float> samples;

    Track(int sampleRate, double seconds);
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    void Add(size_t index, float value) {
        if (index < samples.size()) samples[index] += value;
    }
};

// The building blocks; start and length in seconds, amp is the peak before normalising.
void AddTone(Track& track, double start, double length, double freq, double amp, double brightness = 0.0,
             double attack = 0.01, double release = 0.05);
void AddBell(Track& track, double start, double freq, double amp, double decay);
void AddExplosion(Track& track, double start, double size, double amp, uint32_t seed);
void AddGunBurst(Track& track, double start, int rounds, double interval, double pitch, double amp, uint32_t seed);
void AddMorse(Track& track, double start, std::string_view text, double wordsPerMinute, double freq, double amp);
void AddEngines(Track& track, double start, double length, double baseHz, int engines, double amp, uint32_t seed);
void AddHiss(Track& track, double start, double length, double lowHz, double highHz, double amp, uint32_t seed);
void AddSweep(Track& track, double start, double length, double fromHz, double toHz, double amp);
void AddClick(Track& track, double start, double amp, uint32_t seed);
void AddMarch(Track& track, double start, double amp);

// Fades the first and last few milliseconds so that nothing clicks at the ends.
void FadeEnds(Track& track, double seconds);
// Makes the track loop without a seam: the part past loopSeconds is blended over the start, and
// the track is cut to loopSeconds.
void CloseLoop(Track& track, double loopSeconds, double blendSeconds);
// Scales the track so that its loudest sample reaches peak (0..1).
void Normalise(Track& track, double peak);

// Draws one of the game's named sounds (a recipe of the sounds table) into a track of the given
// length. Throws std::invalid_argument for an unknown recipe.
Track SynthesiseSound(std::string_view recipe, double seconds, bool loop, int rate);

// The bytes of a 16-bit mono PCM WAV file holding the track.
std::vector<uint8_t> WavFileBytes(const Track& track);
// The track as 16-bit little-endian samples, for the clips' sound streams.
std::vector<uint8_t> Pcm16Bytes(const Track& track);

}  // namespace kav::content
