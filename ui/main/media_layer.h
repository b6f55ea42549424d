// The game's sound and video layer on Qt Multimedia: the sound buffers and the video panel's
// player behind the core's MediaService, wired to the main window's video panel so that the
// panel's three handlers (the video timer, a click on the clip, the clip's end) reach the core.
//
// The start-up creates it once, before Init_DirectSound:
//
//     auto media = CreateMediaLayer(game, window);   // installs itself as game.services.media
//
// and the shutdown calls game.services.media->Release_DirectSound() before it lets it go.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "ports/services/media_service.h"
#include "ui/media/clip_player.h"
#include "ui/media/sound_buffers.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAV;

class MediaLayer : public QObject, public MediaService {
    Q_OBJECT

public:
    // Installs itself as the game's media service and takes the window's video panel. Sound
    // and clip files are looked up under `folder`.
    MediaLayer(Game& g, frmKAV& window, const QString& folder);
    ~MediaLayer() override;

    bool SoundFileReadable(const std::string& file) override;
    void LoadSoundFile(int buffer, const std::string& file) override;
    void Play_SoundBuffer(int buffer, bool restart, bool loop) override;
    void SetBufferVolume(int buffer, int volume) override;
    void StopBuffer(int buffer) override;
    void Stop_All_Sounds() override;
    void Release_DirectSound() override;
    void OpenClip(const std::string& file) override;
    void PlayClip() override;
    void StopClip() override;
    void CloseClip() override;

    SoundBuffers& Sounds() { return sounds_; }
    ClipPlayer& Clips() { return *clips_; }

private:
    Game& g_;
    frmKAV& window_;
    SoundBuffers sounds_;
    ClipPlayer* clips_ = nullptr;
};

// The layer for the game's main window, reading the installation folder's sounds and clips.
std::unique_ptr<MediaLayer> CreateMediaLayer(Game& g, frmKAV& window);

}  // namespace kav::ui
