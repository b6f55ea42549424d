// What the rules and the window procedures ask of the sound and video layer, at its lowest level:
// drive this sound buffer, give the video panel's player this command. Which buffer a sound effect
// uses, its volume and loop, when to play, when a clip is shown and what to echo to the peer are
// decided by the rules (rules/reports/sounds_and_clips.h); where the clip's panel goes, by the
// window layer.
#pragma once

#include <string>

namespace kav {

class MediaService {
public:
    virtual ~MediaService() = default;

    // --- Sound buffers 1..33 ---

    // True when the sound file, named as the game names it ("\sounds\27.wav"), is there and
    // reads as a WAV file. Answers at once, before any buffer takes the file.
    virtual bool SoundFileReadable(const std::string& file) = 0;
    // Loads a sound file into buffer 1..33, replacing what the buffer held (a sound still
    // playing from it stops). The new buffer plays at full volume until told otherwise.
    virtual void LoadSoundFile(int buffer, const std::string& file) = 0;
    // Plays one of the loaded sound buffers, from the beginning when `restart`, looping when
    // `loop`. Returns at once; nothing in the game waits for a sound to end.
    virtual void Play_SoundBuffer(int buffer, bool restart, bool loop) = 0;
    // A buffer's volume in hundredths of a decibel (0 full, -3000 the night's background).
    virtual void SetBufferVolume(int buffer, int volume) = 0;
    virtual void StopBuffer(int buffer) = 0;
    // Stops buffers 1..32; buffer 33 (the box sound) goes on.
    virtual void Stop_All_Sounds() = 0;
    // Lets every buffer go, at the end of the program.
    virtual void Release_DirectSound() = 0;

    // --- The player of the main window's video panel ---
    // It shows its clip in the panel's surface `picVideo`. When an opened clip has played to its
    // end, the layer calls MMControl1_Done (rules/reports/event_clips.h).

    // "open": the clip file, named as the game names it ("\video\Radar.avi"). A file that
    // cannot be opened leaves the player empty and raises nothing; "play" then shows nothing.
    virtual void OpenClip(const std::string& file) = 0;
    // "play"
    virtual void PlayClip() = 0;
    // "stop": the clip stops where it is.
    virtual void StopClip() = 0;
    // "Close": the player lets the clip go.
    virtual void CloseClip() = 0;
};

}  // namespace kav
