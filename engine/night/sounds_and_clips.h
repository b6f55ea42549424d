// When the night plays a sound effect or shows an event clip, and what it echoes to the peer.
// The media service only plays; these rules decide what, and the dice and the transcript
// depend on them.
#pragma once

namespace kav {

struct Game;

// The sound buffer of the night's background loop (sound file 6): quiet (-3000) and looping
// while the night runs and sound is on.
inline constexpr int kNightBackgroundBuffer = 25;
inline constexpr int kNightBackgroundVolume = -3000;

// Plays sound effect n (when sound is on, or always for the few that ignore the option) and
// echoes it to the peer during the night so a recorded night carries its sounds.
void Play_Sound(Game& g, int n);

// Shows event clip `clip` to `side` (1 British, 2 German, 0 both) with a caption naming the
// mission or unit `index`, at most once a night (some clips may repeat); otherwise gives the
// clip's sound. The third argument is always 0 and is not read.
void Play_Video(Game& g, int clip, int side, int unused, int index);

// The sound effect that stands for event clip `clip` when the clip itself is not shown. Rolls
// a d10 on every call.
void Play_Combat_Sound(Game& g, int clip);

}  // namespace kav
