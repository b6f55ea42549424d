// The game's named sounds: each recipe of the sounds table put together from the synthesiser's
// building blocks. Seeds are fixed per recipe so that the files never change between builds.
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/tools/sound_synth.h"

namespace kav::content {
namespace {

// A recipe name with an optional parameter after a colon: "morse:RTB".
struct Recipe {
    // Name is the text before the first colon and parameter is everything after it; with no colon,
    // parameter is left empty.
    std::string name, parameter;
};

// Only the first colon splits, so "a:b:c" gives name "a" and parameter "b:c". Empty text gives an
// empty name, which no recipe matches, so SynthesiseSound throws for it.
Recipe Split(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

// A radio operator's key: a Morse group over a little receiver hiss.
void Wireless(Track& t, const std::string& group, double seconds) {
    AddHiss(t, 0, seconds, 300, 3000, 0.06, 51);
    // Groups longer than two letters are keyed faster. At 26 words a minute one Morse unit is
    // 1.2/26, about 46 ms; at 18 it is about 67 ms.
    const double wpm = group.size() > 2 ? 26 : 18;
    AddMorse(t, 0.05, group, wpm, 760, 0.55);
}

// Notes are semitone numbers with 69 at 440 Hz, e.g. 67 is 440·2^(-2/12), about 392 Hz. The loop
// count of 4 must match both note arrays and the lengths array. Each note is followed by a 0.02 s
// gap, so the last note starts at 0.02 + 3·0.16 = 0.50 s and ends at 0.95 s.
void Fanfare(Track& t, bool british) {
    // Two bugle calls of our own: the British rising to the octave, the German a falling fourth.
    const int british_notes[] = {67, 72, 76, 79};
    const int german_notes[] = {72, 72, 67, 72};
    const int* notes = british ? british_notes : german_notes;
    const double lengths[] = {0.14, 0.14, 0.14, 0.45};
    double at = 0.02;
    for (int i = 0; i < 4; ++i) {
        AddTone(t, at, lengths[i], 440.0 * std::pow(2.0, (notes[i] - 69) / 12.0), 0.5, 0.7, 0.012, 0.05);
        at += lengths[i] + 0.02;
    }
}

}  // namespace

// Splits the recipe text and draws the named layers into a fresh track. It then either closes the
// loop or fades both ends, and finally scales the peak. An unknown name throws invalid_argument
// before any of that tail work runs.
Track SynthesiseSound(std::string_view text, double seconds, bool loop, int rate) {
    const Recipe r = Split(text);
    // A looping sound is drawn a little longer; the extra is blended over its start.
    const double blend = loop ? 0.5 : 0.0;
    Track t(rate, seconds + blend);
    // Layers that fill the whole sound use len rather than seconds, so the extra half second that
    // is blended back over the start also holds material.
    const double len = seconds + blend;
    const std::string& n = r.name;
    if (n == "click") {
        AddClick(t, 0.0, 0.8, 35);
    } else if (n == "tick") {
        AddClick(t, 0.0, 0.5, 5);
        AddBell(t, 0.0, 1900, 0.15, 0.03);
    } else if (n == "teleprinter") {
        for (int i = 0; i < 3; ++i) AddClick(t, 0.01 + i * 0.07, 0.6, 100 + i);
        AddBell(t, 0.2, 2100, 0.25, 0.05);
    } else if (n == "buzzer") {
        AddTone(t, 0.0, 0.25, 440, 0.4, 0.8, 0.005, 0.02);
        AddTone(t, 0.3, 0.25, 330, 0.4, 0.8, 0.005, 0.02);
    } else if (n == "bell") {
        AddBell(t, 0.0, 880, 0.5, 0.18);
        AddBell(t, 0.25, 660, 0.4, 0.2);
    } else if (n == "rake") {
        AddHiss(t, 0.0, len, 800, 5000, 0.5, 11);
        AddClick(t, len - 0.05, 0.4, 12);
    } else if (n == "morse") {
        Wireless(t, r.parameter, len);
    } else if (n == "fanfare") {
        Fanfare(t, r.parameter == "British");
    } else if (n == "burst") {
        AddExplosion(t, 0.0, 0.4, 0.9, 4);
    } else if (n == "blast") {
        AddExplosion(t, 0.0, 0.6, 0.9, 24);
    } else if (n == "farblast") {
        AddExplosion(t, 0.1, 0.8, 0.5, 21);
        AddHiss(t, 0.0, len, 60, 600, 0.1, 22);
    } else if (n == "stick") {
        // Six explosions 0.35 s apart starting at 0.1 s. Their sizes cycle through 0.35, 0.43 and
        // 0.51, their amplitude falls from 0.8 to 0.55, and each has its own seed so no two sound
        // alike.
        for (int i = 0; i < 6; ++i) AddExplosion(t, 0.1 + i * 0.35, 0.35 + 0.08 * (i % 3), 0.8 - 0.05 * i, 130 + i);
    } else if (n == "bombrun") {
        AddEngines(t, 0.0, len, 72, 4, 0.35, 9);
        for (int i = 0; i < 4; ++i) AddExplosion(t, 1.2 + i * 0.45, 0.5, 0.35, 140 + i);
    } else if (n == "flak" || n == "barrage") {
        const int bursts = n == "flak" ? 5 : 11;
        // Start times are spread over len − 0.9, so bursts end well before the track does.
        // Example: flak with len 3 has a spacing of 2.1/5 = 0.42 s, giving starts from 0.05 to
        // 1.73 s.
        for (int i = 0; i < bursts; ++i) AddExplosion(t, 0.05 + i * (len - 0.9) / bursts, 0.15 + 0.05 * (i % 3), 0.7, 160 + i);
        if (n == "barrage") AddEngines(t, 0.0, len, 70, 4, 0.15, 16);
    } else if (n == "crash") {
        // The falling sweep and engines fill the first 60 % of the sound, and the explosion starts
        // exactly where they stop.
        AddSweep(t, 0.0, len * 0.6, 900, 420, 0.35);
        AddEngines(t, 0.0, len * 0.6, 95, 2, 0.25, 150);
        AddExplosion(t, len * 0.6, 1.0, 1.0, 151);
    } else if (n == "fire") {
        AddHiss(t, 0.0, len, 100, 1800, 0.35, 230);
        for (int i = 0; i < 10; ++i) AddClick(t, 0.1 + i * 0.27 + 0.05 * (i % 3), 0.3, 231 + i);
        AddExplosion(t, 0.3, 0.5, 0.5, 239);
    } else if (n == "cannon") {
        AddGunBurst(t, 0.05, 8, 0.09, 900, 0.9, 120);
    } else if (n == "guns") {
        AddGunBurst(t, 0.05, 14, 0.055, 2200, 0.7, 190);
    } else if (n == "contact") {
        AddHiss(t, 0.0, len, 400, 3500, 0.15, 90);
        AddTone(t, 0.1, 0.4, 1200, 0.4, 0.2);
        AddTone(t, 0.6, 0.4, 1200, 0.4, 0.2);
        AddMorse(t, 1.1, "KA", 24, 760, 0.4);
    } else if (n == "radar") {
        for (int i = 0; i < 3; ++i) {
            AddBell(t, 0.05 + i * 0.5, 1250, 0.5, 0.06);
            AddBell(t, 0.25 + i * 0.5, 1250, 0.15, 0.05);
        }
        AddHiss(t, 0.0, len, 500, 4000, 0.05, 180);
    } else if (n == "siren") {
        AddSweep(t, 0.0, len * 0.5, 250, 520, 0.5);
        AddSweep(t, len * 0.5, len * 0.5, 520, 300, 0.5);
    } else if (n == "searchlight") {
        AddClick(t, 0.0, 0.8, 200);
        AddTone(t, 0.05, len - 0.1, 100, 0.25, 0.5, 0.1, 0.3);
        AddHiss(t, 0.05, len - 0.1, 2000, 6000, 0.1, 201);
    } else if (n == "runup") {
        AddEngines(t, 0.0, len, 58, 4, 0.5, 7);
        AddSweep(t, 0.0, len, 60, 110, 0.2);
    } else if (n == "startup") {
        AddClick(t, 0.0, 0.6, 40);
        AddEngines(t, 0.08, len - 0.08, 38, 1, 0.6, 41);
    } else if (n == "stream") {
        AddEngines(t, 0.0, len, 68, 6, 0.5, 8);
    } else if (n == "wind") {
        AddHiss(t, 0.0, len, 150, 900, 0.6, 3);
        AddHiss(t, 0.0, len, 1200, 2400, 0.1, 33);
    } else if (n == "night") {
        AddEngines(t, 0.0, len, 64, 4, 0.2, 6);
        AddHiss(t, 0.0, len, 300, 3000, 0.08, 66);
    } else if (n == "march") {
        AddMarch(t, 0.2, 0.6);
    } else {
        throw std::invalid_argument("unknown sound recipe: " + std::string(text));
    }
    // A loop gets its seam blended instead of faded, since a fade would put a dip at every repeat.
    if (loop) {
        CloseLoop(t, seconds, blend);
    } else {
        FadeEnds(t, 0.003);
    }
    // Runs last, so the peak is measured on the samples that are actually kept after trimming or
    // fading.
    Normalise(t, 0.89);
    return t;
}

}  // namespace kav::content
