// The night's event clips: when a clip is shown and to whom, how the main window's video panel
// is shown for it, which sound stands in for a clip not shown, and the panel's three handlers.
#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/send.h"
#include "rules/protocol/wait.h"
#include "rules/reports/event_clips.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int kNormalSpeedMs = 1000;

// What a clip's caption names, by its index.
enum class CaptionKind { Empty, Fixed, Raid, Unit, Target };

struct Clip {
    int number;
    const char* file;  // in the video folder, as the game names it
    int playMs;        // the time the game gives the clip
    CaptionKind caption;
    const char* text;  // the fixed caption, or what follows the name
};

constexpr Clip kClips[] = {
    {5, "\\video\\RAFTakeoff.avi", 8000, CaptionKind::Raid, ""},
    {6, "\\video\\RAFTakeoff2.avi", 5000, CaptionKind::Raid, ""},
    {7, "\\video\\RAFKill.avi", 7300, CaptionKind::Unit, ""},
    {8, "\\video\\RAFKill2.avi", 8100, CaptionKind::Empty, ""},
    {9, "\\video\\RAFLanding.avi", 5000, CaptionKind::Raid, ""},
    {10, "\\video\\RAFLanding2.avi", 7000, CaptionKind::Raid, ""},
    {11, "\\video\\RAF_Flying1.avi", 6100, CaptionKind::Raid, ""},
    {12, "\\video\\RAF_Flying2.avi", 6100, CaptionKind::Raid, ""},
    {13, "\\video\\RAF_Flying3.avi", 5100, CaptionKind::Raid, ""},
    {20, "\\video\\Radar.avi", 6100, CaptionKind::Fixed, "Radar Detects a New Raid!"},
    {25, "\\video\\Controllers1.avi", 6100, CaptionKind::Fixed, "Fighter Control Center"},
    {26, "\\video\\Controllers2.avi", 5100, CaptionKind::Fixed, "Fighter Control Center"},
    {30, "\\video\\GETakeoff.avi", 8100, CaptionKind::Unit, ""},
    {31, "\\video\\GELanding.avi", 6100, CaptionKind::Unit, " lands!"},
    {32, "\\video\\GETakeoff2.avi", 5100, CaptionKind::Unit, ""},
    {35, "\\video\\Pauke1.avi", 3100, CaptionKind::Unit, ": Pauke-Pauke!"},
    {36, "\\video\\Pauke2.avi", 7100, CaptionKind::Unit, ": Pauke-Pauke!"},
    {37, "\\video\\Pauke3.avi", 4000, CaptionKind::Unit, ": Pauke-Pauke!"},
    {40, "\\video\\GEKill.avi", 6100, CaptionKind::Unit, ": Horrido!"},
    {41, "\\video\\GEKill2.avi", 3100, CaptionKind::Unit, ": Horrido!"},
    {42, "\\video\\GEKill3.avi", 7000, CaptionKind::Empty, ""},
    {45, "\\video\\RAFCrash.avi", 7100, CaptionKind::Raid, ""},
    {50, "\\video\\BombRun.avi", 8100, CaptionKind::Target, ""},
    {55, "\\video\\KAV_Flak2.avi", 3500, CaptionKind::Target, ""},
    {60, "\\video\\KAV_Flak1.avi", 8000, CaptionKind::Target, ""},
    {70, "\\video\\Firestorm.avi", 11100, CaptionKind::Target, ""},
};

const Clip* FindClip(int number)
{
    for (const Clip& c : kClips)
        if (c.number == number) return &c;
    return nullptr;
}

// The index comes from the caller or the peer: one that names no record gives an empty name.
std::string Caption(const Game& g, const Clip& clip, int index)
{
    switch (clip.caption) {
        case CaptionKind::Empty:
            return {};
        case CaptionKind::Fixed:
            return clip.text;
        case CaptionKind::Raid:
            return "Raid " + (g.Missions.IsValid(index) ? RTrim(g.Missions[index].Name) : std::string{});
        case CaptionKind::Unit:
            return (g.Units.IsValid(index) ? g.Units[index].Name.RTrimmed() : std::string{}) + clip.text;
        case CaptionKind::Target:
            return g.Targets.IsValid(index) ? g.Targets[index].Name.RTrimmed() : std::string{};
    }
    return {};
}

// The bomb run and the two flak clips are shown again on every request.
bool MayRepeat(int clip)
{
    return clip == 50 || clip == 55 || clip == 60;
}

void SendClipEcho(Game& g, int clip, int side, int index)
{
    SendToPeer(g, kRecordedMessage,
               NetMessage(MessageCode::VideoClip).Number(clip).Number(side).BareNumber(0).Number(index));
}

// The clip in the panel: the clip's number on its label, a moment for the window, then the panel
// with the caption, the player, and the time after which the next clip may play. A file the
// player cannot open leaves the surface grey with its label showing; the clip still counts as
// shown, and its time still runs.
void ShowInPanel(Game& g, const Clip& clip, int index)
{
    NotificationService& windows = *g.services.notifications;
    windows.ClipLoading(g, clip.number);
    g.VideoPlaying = -1;
    Wait_Ms(g, 100.0f);

    g.VideoPath = clip.file;
    windows.ClipBegan(g, Caption(g, clip, index));

    MediaService& media = *g.services.media;
    media.OpenClip(RTrim(g.VideoPath));
    media.PlayClip();

    windows.ClipPlaying(g, clip.playMs);
}

}  // namespace

void Play_Video(Game& g, int clip, int side, int /*unused*/, int index)
{
    // Accelerated play shows nothing and tells nobody.
    if (g.TickInterval < kNormalSpeedMs) return;
    if (g.GameType != GameTypeCode::NetworkClient) SendClipEcho(g, clip, side, index);

    // A clip number that names no clip (it may come from the peer) shows nothing.
    const Clip* known = FindClip(clip);
    if (known == nullptr) return;

    if (g.VideoPlayed[clip] == 1) {
        Play_Combat_Sound(g, clip);
        return;
    }
    if (g.VideoPlaying == -1) return;
    if (side != SideCode::Both && side != g.PlayerSide) return;

    g.services.notifications->ClipDue(g);
    if (g.VideosOn == 0) {
        Play_Combat_Sound(g, clip);
        return;
    }
    ShowInPanel(g, *known, index);
    g.VideoPlayed[clip] = MayRepeat(clip) ? 0 : 1;
}

void Play_Combat_Sound(Game& g, int clip)
{
    const int roll = g.dice.RollForShow(10);
    switch (clip) {
        case 8:
            Play_Sound(g, Sound::BurningDescent);
            break;
        case 45:
            Play_Sound(g, roll <= 5 ? Sound::Crash : Sound::SecondCrash);
            break;
        case 50:
            Play_Sound(g, Sound::BombRun);
            break;
        case 55:
            Play_Sound(g, Sound::FlakBursts);
            break;
        case 60:
            Play_Sound(g, Sound::FlakBarrage);
            break;
        case 70:
            Play_Sound(g, Sound::BombStick);
            break;
        default:
            break;
    }
}

void tmrVideo_Timer(Game& g)
{
    g.services.notifications->ClipTimeOver(g);
    g.VideoPlaying = 0;
}

void picVideo_Click(Game& g)
{
    g.services.notifications->ClipEnded(g);
    g.services.media->StopClip();
    g.VideoPlaying = 0;
}

void MMControl1_Done(Game& g)
{
    g.services.media->CloseClip();
    g.services.notifications->ClipEnded(g);
}

std::optional<std::pair<int, int>> ClipCaptionRecords(int clip)
{
    const Clip* known = FindClip(clip);
    if (known == nullptr) return std::nullopt;
    switch (known->caption) {
        case CaptionKind::Raid: return std::pair{1, 45};
        case CaptionKind::Unit: return std::pair{1, 200};
        case CaptionKind::Target: return std::pair{1, 100};
        case CaptionKind::Empty:
        case CaptionKind::Fixed: break;
    }
    return std::nullopt;
}

}  // namespace kav
