// What the game engine asks of the sound and video layer, at its lowest level: drive this sound
// buffer, show this clip. Which buffer a sound effect uses, its volume and loop, when to play,
// when a clip is shown and what to echo to the peer are decided by the engine.
#pragma once

#include <string>

namespace kav {

class MediaService {
public:
    virtual ~MediaService() = default;

    // True while an event clip is on show.
    virtual bool IsClipPlaying() = 0;
    // Shows event clip `clip` in the video panel with its caption. False when the layer cannot
    // show it; the engine then neither marks the clip as shown nor plays its sound, so the dice
    // and the night's record do not depend on the layer.
    virtual bool ShowClip(int clip, const std::string& caption) = 0;

    // Loads a sound file, named as the game names it ("\sounds\27.wav"), into buffer 1..33,
    // replacing what the buffer held (a sound still playing from it stops).
    virtual void LoadSoundFile(int buffer, const std::string& file) = 0;
    // Plays one of the loaded sound buffers (1..33), from the beginning when `restart`,
    // looping when `loop`.
    virtual void Play_SoundBuffer(int buffer, bool restart, bool loop) = 0;
    // A buffer's volume in hundredths of a decibel (0 full, -3000 the night's background).
    virtual void SetBufferVolume(int buffer, int volume) = 0;
    virtual void StopBuffer(int buffer) = 0;
    // Stops buffers 1..32.
    virtual void Stop_All_Sounds() = 0;
};

}  // namespace kav
