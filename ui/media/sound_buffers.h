// The game's 33 sound buffers on Qt Multimedia: one QSoundEffect per buffer, loaded from the
// WAV files of the installation's sounds folder. A buffer given a new file drops the old
// effect, and with it a sound still playing from it. Nothing here ever waits for a sound: a
// machine without a sound device plays nothing and goes on.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <string>

class QSoundEffect;

namespace kav::ui {

class SoundBuffers {
public:
    static constexpr int kBuffers = 33;

    // `folder`: the installation folder the game's file names are relative to.
    explicit SoundBuffers(QString folder);
    ~SoundBuffers();
    SoundBuffers(const SoundBuffers&) = delete;
    SoundBuffers& operator=(const SoundBuffers&) = delete;

    // A plain PCM WAV file at the game's name ("\sounds\27.wav"), read at once.
    bool SoundFileReadable(const std::string& file) const;
    void LoadSoundFile(int buffer, const std::string& file);
    void Play(int buffer, bool restart, bool loop);
    // Hundredths of a decibel, as an amplitude factor: 10^(volume / 2000).
    void SetVolume(int buffer, int volume);
    void Stop(int buffer);
    void StopAll();
    void Release();

    // For the tests and the layer: the effect of a buffer, or nullptr when it holds none.
    QSoundEffect* Effect(int buffer) const;
    // False when the machine has no sound output, or the media output plays nowhere
    // (media_output.h); the buffers then stay silent.
    bool HasOutput() const { return hasOutput_; }

    // The linear volume of a level in hundredths of a decibel.
    static float LinearVolume(int hundredthsOfDecibel);

private:
    bool Valid(int buffer) const { return buffer >= 1 && buffer <= kBuffers; }

    QString folder_;
    bool hasOutput_ = false;
    // Index 0 unused, as the game numbers its buffers from 1.
    std::array<std::unique_ptr<QSoundEffect>, kBuffers + 1> effects_;
};

}  // namespace kav::ui
