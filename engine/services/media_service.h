// What the game engine asks of the sound and video layer, at its lowest level: play this
// effect, show this clip, drive this sound buffer. When to play and what to echo to the peer
// is decided by the engine.
#pragma once

#include <string>

namespace kav {

class MediaService {
public:
    virtual ~MediaService() = default;

    // Plays sound effect n (effects 3 and 8 loop; effect 58 stops effect 8).
    virtual void Play_Sound(int n) = 0;

    // True while an event clip is on show.
    virtual bool IsClipPlaying() = 0;
    // Shows event clip `clip` in the video panel with its caption. False when it could not be
    // shown, so the caller can fall back to the clip's sound.
    virtual bool ShowClip(int clip, const std::string& caption) = 0;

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
