// The building blocks of the sound synthesiser and the game's named sounds made of them.
#include "content/tools/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace kav::content {
namespace {

constexpr double Pi = 3.14159265358979323846;

// Rounds to the nearest sample, and zero or negative times give index 0. Example: 0.03 s at 44100
// Hz is 1323 samples.
size_t IndexOf(const Track& track, double seconds) {
    return seconds <= 0 ? 0 : static_cast<size_t>(seconds * track.rate + 0.5);
}

// One-pole low-pass coefficient for a cut-off frequency.
float LowPassCoefficient(double cutoffHz, int rate) {
    // Used as y += a·(x − y). Example: 220 Hz at 44100 Hz gives 1 − e^(−0.0313), about 0.031;
    // higher cut-offs give larger steps.
    return static_cast<float>(1.0 - std::exp(-2.0 * Pi * cutoffHz / rate));
}

// Note 69 is 440 Hz and each step is one semitone, so 72 gives about 523.25 Hz.
double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A tone of a few harmonics; brightness 0 is a pure sine, near 1 a brassy saw.
float HarmonicWave(double phase, double brightness) {
    // Harmonic k is added with weight brightness^(k−1)/k, up to the 7th, stopping once the weight
    // falls to 0.01. At brightness 0.5 the 7th still counts (0.0156); at 0 only the sine remains.
    // The sum can exceed 1 in magnitude.
    float v = static_cast<float>(std::sin(phase));
    double weight = brightness;
    for (int k = 2; k <= 7 && weight > 0.01; ++k) {
        v += static_cast<float>(weight / k * std::sin(k * phase));
        weight *= brightness;
    }
    return v;
}

}  // namespace

// A 32-bit xorshift step with shifts 13, 17 and 5. The top 24 bits divided by 2^23, minus 1, give
// a value in [−1, 1).
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Negative lengths give an empty track, and lengths round to the nearest sample; e.g. 1.5 s at
// 22050 Hz gives 33075 zeroed samples.
Track::Track(int sampleRate, double seconds)
    : rate(sampleRate), samples(static_cast<size_t>(std::max(0.0, seconds) * sampleRate + 0.5), 0.0f) {}

void AddTone(Track& track, double start, double length, double freq, double amp, double brightness, double attack,
             double release) {
    // The envelope is a linear rise over attack and a linear fall over the last release seconds. A
    // zero attack or release never divides, because t is never below 0 and length − t is never
    // negative.
    const size_t first = IndexOf(track, start);
    const size_t count = IndexOf(track, length);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / track.rate;
        double env = 1.0;
        if (t < attack) env = t / attack;
        if (length - t < release) env = std::min(env, std::max(0.0, (length - t) / release));
        // A slight vibrato after the attack makes held notes sound played rather than generated.
        const double vibrato = t > 0.15 ? 1.0 + 0.004 * std::sin(2 * Pi * 5.5 * t) : 1.0;
        // Phase is accumulated rather than computed from t, so the vibrato changes pitch without
        // jumps in the waveform.
        phase += 2 * Pi * freq * vibrato / track.rate;
        track.Add(first + i, static_cast<float>(amp * env) * HarmonicWave(phase, brightness));
    }
}

// Five inharmonic partials, where partial p dies away with time constant decay/(1+p), so the high
// ones fade first. The sound runs for 5·decay, e.g. 0.9 s for a decay of 0.18. A 2 ms ramp softens
// the strike.
void AddBell(Track& track, double start, double freq, double amp, double decay) {
    static const double partials[] = {1.0, 2.0, 2.76, 5.4, 8.93};
    static const double weights[] = {1.0, 0.5, 0.6, 0.25, 0.12};
    const size_t first = IndexOf(track, start);
    const size_t count = IndexOf(track, decay * 5);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / track.rate;
        double v = 0;
        for (int p = 0; p < 5; ++p) v += weights[p] * std::exp(-t * (1 + p) / decay) * std::sin(2 * Pi * freq * partials[p] * t);
        track.Add(first + i, static_cast<float>(amp * v * std::min(1.0, t / 0.002)));
    }
}

// Length is 0.6 + 1.8·size, so a size of 0.4 lasts 1.32 s with a noise fade constant of 0.3 s. The
// same seed always gives the same blast.
void AddExplosion(Track& track, double start, double size, double amp, uint32_t seed) {
    Noise noise(seed);
    const size_t first = IndexOf(track, start);
    const double length = 0.6 + 1.8 * size;
    const size_t count = IndexOf(track, length);
    const double tau = 0.12 + 0.45 * size;
    float low = 0, lower = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / track.rate;
        // The blast: bright at first, then a dull rumble as the cut-off falls.
        const double cutoff = 180 + 2800 * std::exp(-t / (0.05 + 0.1 * size));
        const float a = LowPassCoefficient(cutoff, track.rate);
        low += a * (noise.Next() - low);
        // Two one-pole stages in series roll off the highs more steeply than one.
        lower += a * (low - lower);
        double v = lower * 2.2 * std::exp(-t / tau);
        // The thump felt more than heard.
        v += 0.8 * std::exp(-t / (0.18 + 0.2 * size)) * std::sin(2 * Pi * (35 + 55 * std::exp(-t / 0.08)) * t);
        // Debris crackle in the first moments.
        if (t < 0.4 * size && noise.Uniform01() < 0.002) v += 0.6 * noise.Next();
        // A 3 ms linear onset keeps the first sample from jumping.
        track.Add(first + i, static_cast<float>(amp * v * std::min(1.0, t / 0.003)));
    }
}

// Every round is the same 60 ms shot shape. Each starts up to 4 ms late and plays at 80–100 % of
// amp, drawn from one shared generator, so the rounds differ. With one round and an interval of 0
// it makes a single hit, which is how the march uses it for drums.
void AddGunBurst(Track& track, double start, int rounds, double interval, double pitch, double amp, uint32_t seed) {
    Noise noise(seed);
    const size_t count = IndexOf(track, 0.06);
    const float a = LowPassCoefficient(pitch, track.rate);
    for (int r = 0; r < rounds; ++r) {
        const size_t first = IndexOf(track, start + r * interval + 0.004 * noise.Uniform01());
        float low = 0, previous = 0;
        const double loudness = amp * (0.8 + 0.2 * noise.Uniform01());
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / track.rate;
            low += a * (noise.Next() - low);
            // Adding six times the sample-to-sample difference boosts the highs of the filtered
            // noise, giving the crack its edge.
            const float crack = (low - previous) * 6.0f + low;
            previous = low;
            const double v = crack * std::exp(-t / 0.012) + 0.7 * std::exp(-t / 0.025) * std::sin(2 * Pi * 110 * t);
            track.Add(first + i, static_cast<float>(loudness * v));
        }
    }
}

// A unit is 1.2/wordsPerMinute seconds: a dot lasts one unit and a dash three, each followed by
// one unit of gap, plus two more units after the letter. Characters outside A–Z, including spaces
// and lower case, add four units of silence. Example: "K" at 24 wpm ends 0.6 s after it starts.
void AddMorse(Track& track, double start, std::string_view text, double wordsPerMinute, double freq, double amp) {
    static const std::map<char, std::string> codes{
        {'A', ".-"},   {'B', "-..."}, {'C', "-.-."}, {'D', "-.."},  {'E', "."},    {'F', "..-."}, {'G', "--."},
        {'H', "...."}, {'I', ".."},   {'J', ".---"}, {'K', "-.-"},  {'L', ".-.."}, {'M', "--"},   {'N', "-."},
        {'O', "---"},  {'P', ".--."}, {'Q', "--.-"}, {'R', ".-."},  {'S', "..."},  {'T', "-"},    {'U', "..-"},
        {'V', "...-"}, {'W', ".--"},  {'X', "-..-"}, {'Y', "-.--"}, {'Z', "--.."}};
    const double unit = 1.2 / wordsPerMinute;
    double t = start;
    for (char c : text) {
        auto code = codes.find(c);
        if (code == codes.end()) {
            t += 4 * unit;
            continue;
        }
        for (char mark : code->second) {
            const double length = mark == '-' ? 3 * unit : unit;
            AddTone(track, t, length, freq, amp, 0.0, 0.004, 0.004);
            t += length + unit;
        }
        t += 2 * unit;
    }
}

// Each engine is detuned by 1.1 % steps plus a little noise, and wobbles slowly with a phase
// offset by its index, so the engines beat against each other. The sum is divided by the engine
// count, so more engines are not louder. Noise low-passed at 220 Hz adds rumble.
void AddEngines(Track& track, double start, double length, double baseHz, int engines, double amp, uint32_t seed) {
    Noise noise(seed);
    const size_t first = IndexOf(track, start);
    const size_t count = IndexOf(track, length);
    std::vector<double> phase(engines, 0.0), detune(engines);
    for (int e = 0; e < engines; ++e) detune[e] = 1.0 + 0.011 * e + 0.004 * noise.Next();
    float rumble = 0;
    const float a = LowPassCoefficient(220, track.rate);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / track.rate;
        double v = 0;
        for (int e = 0; e < engines; ++e) {
            phase[e] += 2 * Pi * baseHz * detune[e] * (1 + 0.003 * std::sin(2 * Pi * 0.13 * t + e)) / track.rate;
            // Each cylinder firing is a short pulse: a peaky wave rich in low harmonics.
            v += HarmonicWave(phase[e], 0.75) * 0.6 + 0.25 * std::sin(phase[e] * 0.5);
        }
        rumble += a * (noise.Next() - rumble);
        v = v / engines + rumble * 1.5;
        track.Add(first + i, static_cast<float>(amp * v));
    }
}

// A band-pass made from two low-passes: subtracting the lowHz-filtered signal from the
// highHz-filtered one keeps the band between them. The factor of 2 makes up for the level lost.
void AddHiss(Track& track, double start, double length, double lowHz, double highHz, double amp, uint32_t seed) {
    Noise noise(seed);
    const size_t first = IndexOf(track, start);
    const size_t count = IndexOf(track, length);
    const float aHigh = LowPassCoefficient(highHz, track.rate), aLow = LowPassCoefficient(lowHz, track.rate);
    float high = 0, low = 0;
    for (size_t i = 0; i < count; ++i) {
        high += aHigh * (noise.Next() - high);
        low += aLow * (high - low);
        track.Add(first + i, static_cast<float>(amp * (high - low) * 2.0));
    }
}

// The frequency glides exponentially, fromHz·(toHz/fromHz)^x, so equal times give equal pitch
// ratios. The envelope reaches full level after the first 5 % and falls over the last 5 %.
void AddSweep(Track& track, double start, double length, double fromHz, double toHz, double amp) {
    const size_t first = IndexOf(track, start);
    const size_t count = IndexOf(track, length);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) / std::max<size_t>(1, count);
        phase += 2 * Pi * fromHz * std::pow(toHz / fromHz, x) / track.rate;
        const double env = std::min(1.0, std::min(x, 1 - x) * 20);
        track.Add(first + i, static_cast<float>(amp * env * HarmonicWave(phase, 0.3)));
    }
}

// A 30 ms click: noise fading with a 1.5 ms constant, plus an 1800 Hz ping fading over 6 ms.
void AddClick(Track& track, double start, double amp, uint32_t seed) {
    Noise noise(seed);
    const size_t first = IndexOf(track, start);
    const size_t count = IndexOf(track, 0.03);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / track.rate;
        const double v = noise.Next() * std::exp(-t / 0.0015) + 0.6 * std::exp(-t / 0.006) * std::sin(2 * Pi * 1800 * t);
        track.Add(first + i, static_cast<float>(amp * v));
    }
}

// A short march of our own in F major, 2/4 at 112 beats a minute: a cornet tune over an
// oom-pah bass with after-beat chords, side drum and bass drum.
void AddMarch(Track& track, double start, double amp) {
    struct Note {
        int midi;  // 0 is a rest
        double beats;
    };
    static const Note tune[] = {
        {72, .5}, {72, .25}, {72, .25}, {77, 1}, {72, 1}, {0, 1},                // call
        {65, .75}, {69, .25}, {72, 1}, {77, 1.5}, {76, .5},                       // A
        {74, .5}, {72, .5}, {70, .5}, {69, .5}, {67, 2},
        {67, .75}, {70, .25}, {74, 1}, {79, 1.5}, {77, .5},
        {76, .5}, {74, .5}, {72, .5}, {76, .5}, {77, 2},
        {72, .5}, {72, .5}, {74, .5}, {72, .5}, {70, 1}, {69, 1},                 // B
        {67, .5}, {67, .5}, {69, .5}, {70, .5}, {72, 2},
        {77, .75}, {76, .25}, {74, .5}, {72, .5}, {70, .5}, {69, .5}, {67, .5}, {65, .5},
        {67, 1}, {72, 1}, {65, 2},
        {72, .5}, {77, .5}, {77, 1}, {77, 2}};                                    // close
    // Chord root of each bar (two beats): F, B flat or C.
    static const int roots[] = {53, 48, 53, 53, 46, 48, 48, 48, 48, 53, 53, 46, 48, 53, 53, 48, 48, 53, 48, 53};
    // About 0.536 s per beat, with bars of two beats.
    const double beat = 60.0 / 112.0;
    double t = start;
    for (const Note& n : tune) {
        // Notes sound for 92 % of their written length, so repeated notes stay separate; rests
        // only move the time on.
        if (n.midi) AddTone(track, t, n.beats * beat * 0.92, MidiToHz(n.midi), amp * 0.5, 0.72, 0.015, 0.04);
        t += n.beats * beat;
    }
    // The 20 bars cover 40 beats, the same length as the tune, so bass and melody end together.
    const int bars = static_cast<int>(sizeof roots / sizeof roots[0]);
    for (int bar = 0; bar < bars; ++bar) {
        const double b0 = start + bar * 2 * beat;
        const int root = roots[bar];
        const int fifth = root + 7;
        const bool lastBar = bar == bars - 1;
        // The first two bars carry only the drum roll under the call. The last bar has just the
        // root on its downbeat.
        if (bar >= 2) {
            AddTone(track, b0, beat * 0.7, MidiToHz(root - 12), amp * 0.45, 0.5, 0.01, 0.08);
            if (!lastBar) AddTone(track, b0 + beat, beat * 0.7, MidiToHz(fifth - 12), amp * 0.4, 0.5, 0.01, 0.08);
            for (int half = 0; half < 2 && !lastBar; ++half) {
                const double at = b0 + (half + 0.5) * beat;
                // The after-beat chord puts the third (root + 4) and the fifth an octave up on the
                // off-beats.
                AddTone(track, at, beat * 0.3, MidiToHz(root + 4 + 12), amp * 0.12, 0.5, 0.01, 0.05);
                AddTone(track, at, beat * 0.3, MidiToHz(fifth + 12), amp * 0.12, 0.5, 0.01, 0.05);
            }
        }
        // Bass drum on the bar, side drum on the second beat, a roll into the tune.
        AddExplosion(track, b0, 0.02, amp * 0.35, 1000 + bar);
        if (bar < 2) {
            // The roll is eight single hits a quarter beat apart, filling the bar's two beats.
            for (int s = 0; s < 8; ++s) AddGunBurst(track, b0 + s * beat / 4, 1, 0, 3500, amp * 0.12, 200 + s + bar * 8);
        } else if (!lastBar) {
            AddGunBurst(track, b0 + beat, 1, 0, 3500, amp * 0.2, 300 + bar);
            AddGunBurst(track, b0 + 1.5 * beat, 1, 0, 3500, amp * 0.1, 400 + bar);
        }
    }
}

void FadeEnds(Track& track, double seconds) {
    // Fades in and out linearly over n samples, with n capped at half the track so the two fades
    // never overlap. Example: 3 ms at 44100 Hz is 132 samples.
    const size_t n = std::min(track.samples.size() / 2, IndexOf(track, seconds));
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / n;
        track.samples[i] *= g;
        track.samples[track.samples.size() - 1 - i] *= g;
    }
}

// Crossfades the first blend samples from the audio just past the loop point (at i = 0) back to
// the original start. Playback leaving sample loop − 1 then continues as the drawn sound did. The
// blend is clipped to the samples that exist after the loop point, and the track is then cut to
// the loop length.
void CloseLoop(Track& track, double loopSeconds, double blendSeconds) {
    const size_t loop = IndexOf(track, loopSeconds);
    const size_t blend = std::min(IndexOf(track, blendSeconds), track.samples.size() - std::min(loop, track.samples.size()));
    for (size_t i = 0; i < blend; ++i) {
        const float g = static_cast<float>(i) / blend;
        track.samples[i] = track.samples[i] * g + track.samples[loop + i] * (1 - g);
    }
    track.samples.resize(loop);
}

// Scales every sample so the largest magnitude equals peak. A silent track is left untouched.
void Normalise(Track& track, double peak) {
    float top = 0;
    for (float s : track.samples) top = std::max(top, std::fabs(s));
    if (top <= 0) return;
    const float g = static_cast<float>(peak / top);
    for (float& s : track.samples) s *= g;
}

std::vector<uint8_t> Pcm16Bytes(const Track& track) {
    std::vector<uint8_t> out;
    out.reserve(track.samples.size() * 2);
    for (float s : track.samples) {
        // Values are clamped to [−1, 1], scaled to ±32767 and written low byte first as two's
        // complement.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        out.push_back(static_cast<uint8_t>(v & 0xff));
        out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
    }
    return out;
}

// A 44-byte header for mono 16-bit PCM: the RIFF size is 36 + data, the byte rate is rate·2, and
// the block align is 2. Example: 1 s at 22050 Hz has 44100 data bytes, a RIFF size of 44136 and a
// 44144-byte file.
std::vector<uint8_t> WavFileBytes(const Track& track) {
    const std::vector<uint8_t> pcm = Pcm16Bytes(track);
    std::vector<uint8_t> out;
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(static_cast<uint32_t>(36 + pcm.size()));
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // plain PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(track.rate));
    u32(static_cast<uint32_t>(track.rate * 2));
    u16(2);
    u16(16);
    text("data");
    u32(static_cast<uint32_t>(pcm.size()));
    out.insert(out.end(), pcm.begin(), pcm.end());
    return out;
}

}  // namespace kav::content
