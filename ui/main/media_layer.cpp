// The game's sound and video layer on Qt Multimedia (see media_layer.h).
#include "ui/main/media_layer.h"

#include <QTimer>

#include "ports/game.h"
#include "ports/services/do_nothing_services.h"
#include "rules/reports/event_clips.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"

namespace kav::ui {

MediaLayer::MediaLayer(Game& g, frmKAV& window, const QString& folder)
    : g_(g), window_(window), sounds_(folder)
{
    // Qt's GStreamer media backend for the sounds, the one they are tested on.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    clips_ = new ClipPlayer(window.FindWidget("picVideo"), folder, this);
    // From here the core's media calls come to this layer. The backend variable above is set
    // before the clip player is made, so it is already in place when this layer's clip player is
    // created.
    g_.services.media = this;
    connect(clips_, &ClipPlayer::Finished, this,
            [this] { CallCore(&window_, "Ending the video clip", [this] { MMControl1_Done(g_); }); });
    connect(clips_, &ClipPlayer::Clicked, this,
            [this] { CallCore(&window_, "Stopping the video clip", [this] { picVideo_Click(g_); }); });
    // A window without a tmrVideo timer gets no video ticks; the clip's end and clicks still reach
    // the core.
    if (auto* timer = qobject_cast<QTimer*>(window_.FindControl("tmrVideo")))
        connect(timer, &QTimer::timeout, this,
                [this] { CallCore(&window_, "The video timer", [this] { tmrVideo_Timer(g_); }); });
}

MediaLayer::~MediaLayer()
{
    // The do-nothing service is put back only while this layer is still the installed one, so a
    // layer that was replaced does not undo its successor.
    if (g_.services.media == this) g_.services.media = DoNothing<DoNothingMedia>();
}

// Each service call is passed straight to the sound buffers or the clip player, with the core's
// buffer numbers unchanged.
bool MediaLayer::SoundFileReadable(const std::string& file) { return sounds_.SoundFileReadable(file); }
void MediaLayer::LoadSoundFile(int buffer, const std::string& file) { sounds_.LoadSoundFile(buffer, file); }
void MediaLayer::Play_SoundBuffer(int buffer, bool restart, bool loop) { sounds_.Play(buffer, restart, loop); }
void MediaLayer::SetBufferVolume(int buffer, int volume) { sounds_.SetVolume(buffer, volume); }
void MediaLayer::StopBuffer(int buffer) { sounds_.Stop(buffer); }
void MediaLayer::Stop_All_Sounds() { sounds_.StopAll(); }
void MediaLayer::Release_DirectSound() { sounds_.Release(); }
void MediaLayer::OpenClip(const std::string& file) { clips_->Open(file); }
void MediaLayer::PlayClip() { clips_->Play(); }
void MediaLayer::StopClip() { clips_->Stop(); }
void MediaLayer::CloseClip() { clips_->Close(); }

// The caller owns the layer, and it stays the game's media service for as long as it lives.
std::unique_ptr<MediaLayer> CreateMediaLayer(Game& g, frmKAV& window)
{
    return std::make_unique<MediaLayer>(g, window, InstallationFolder());
}

}  // namespace kav::ui
