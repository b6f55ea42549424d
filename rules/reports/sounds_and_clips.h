// When the game plays a sound effect or shows an event clip, and what it echoes to the peer.
// The media service only plays; these rules decide what, and the dice and the transcript
// depend on them.
#pragma once

namespace kav {

struct Game;

// The sound buffer of the night's background loop (sound file 6): quiet (-3000) and looping
// while the night runs and sound is on.
inline constexpr int kNightBackgroundBuffer = 25;
inline constexpr int kNightBackgroundVolume = -3000;

// Fills the sound buffers at start-up, after checking that every sound file the game can ask
// for is there. A missing one is reported in a box with its path; the answer is then false and
// the program must end, before the game begins.
bool Init_DirectSound(Game& g);

// Plays sound effect n (when sound is on, or always for the few that ignore the option) and
// echoes it to the peer during the night so a recorded night carries its sounds.
void Play_Sound(Game& g, int n);

// The night's background: buffer 25 at -3000, looping, while sound is on. The night's start,
// the resumption after a pause, a replay and a network client's night start play it; a pause
// stops it.
void PlayNightBackground(Game& g);
// The night's start (also replayed, and on a network client): the buffer is set to its quiet
// volume whether or not sound is on, and loops when it is.
void StartNightBackground(Game& g);
void StopNightBackground(Game& g);

// Shows event clip `clip` to `side` (1 British, 2 German, 0 both) in the main window's video
// panel with a caption naming the mission, unit or target `index`, at most once a night (the
// flak and bomb-run clips each time); otherwise gives the clip's sound. The third argument is
// always 0 and is not read. (event_clips.cpp)
void Play_Video(Game& g, int clip, int side, int unused, int index);

// The sound effect that stands for event clip `clip` when the clip itself is not shown. Rolls
// a d10 for show on every call (Dice::RollForShow): whether it is called at all hangs on the
// speed, the video option and the clip on show, none of which may move a die of the night.
void Play_Combat_Sound(Game& g, int clip);

}  // namespace kav
