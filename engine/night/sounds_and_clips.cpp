// The rules of the night's sound effects and event clips: which buffer an effect plays in and
// how, which effects are heard with sound off, which are echoed to the peer, when a clip is
// shown and which sound stands in for it.
#include "engine/night/sounds_and_clips.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/numeric.h"
#include "engine/game.h"
#include "engine/net/send.h"

namespace kav {

namespace {

// How one sound number plays. A reload file is loaded into the buffer every time the number
// plays (several numbers share a buffer); a wait keeps the caller waiting while the window
// goes on working.
struct SoundEffect {
    int buffer = 0;  // 0: the number plays nothing
    int volume = 0;
    bool loops = false;
    const char* reload = nullptr;
    int waitMs = 0;
};

constexpr int kLastTableSound = 58;
constexpr int kStopBomberStream = 58;  // stops the bomber stream's loop and plays nothing
constexpr int kBomberStreamBuffer = 21;

// Sound numbers 0..58; numbers missing here play nothing.
constexpr std::array<SoundEffect, kLastTableSound + 1> kSoundTable = [] {
    std::array<SoundEffect, kLastTableSound + 1> t{};
    t[1] = {4, -500};
    t[2] = {12, -1000};
    t[3] = {8, -1000, true};
    t[4] = {9, -500};
    t[5] = {6, -2000};
    t[6] = {25, 0};
    t[7] = {24, -1200};
    t[8] = {kBomberStreamBuffer, -1500, true};
    t[9] = {20, -1500, false, "\\sounds\\9.wav", 2000};
    t[10] = {16, -500};
    t[11] = {18, -1500, false, "\\sounds\\11.wav"};
    t[12] = {17, -2000};
    t[13] = {11, 0};
    t[14] = {1, -500};
    t[15] = {22, 0};
    t[16] = {13, 0};
    t[17] = {23, 0};
    t[18] = {10, -1000};
    t[19] = {2, 0};
    t[20] = {3, -500};
    t[21] = {15, -1000};
    t[22] = {26, -1000};
    t[23] = {27, 0};
    t[24] = {28, -500};
    t[25] = {29, -500};
    t[26] = {30, 0};
    t[27] = {31, 0, false, "\\sounds\\27.wav", 1000};
    t[28] = {31, 0, false, "\\sounds\\28.wav", 1000};
    t[29] = {31, 0, false, "\\sounds\\29.wav", 1000};
    t[30] = {31, 0, false, "\\sounds\\30.wav", 2000};
    t[31] = {32, 0, false, "\\sounds\\31.wav", 1000};
    t[32] = {32, 0, false, "\\sounds\\32.wav", 1000};
    t[33] = {31, 0, false, "\\sounds\\33.wav", 1000};
    t[34] = {31, 0, false, "\\sounds\\34.wav", 2000};
    t[35] = {18, -3000, false, "\\sounds\\35.wav"};
    t[36] = {14, -1000, false, "\\sounds\\36.wav", 1000};
    t[37] = {14, -1000, false, "\\sounds\\37.wav", 1000};
    t[38] = {14, -1000, false, "\\sounds\\38.wav"};
    t[39] = {14, -1000, false, "\\sounds\\39.wav", 1000};
    t[40] = {5, 0, false, "\\sounds\\40.wav", 1000};
    return t;
}();

// The acknowledgement beep and the box sound, beyond the table's numbers.
constexpr SoundEffect kCommandAccepted{7, 0};
constexpr SoundEffect kBoxOpens{33, -500};

std::optional<SoundEffect> EffectOf(int n)
{
    if (n == 100) return kCommandAccepted;
    if (n == 101) return kBoxOpens;
    if (n >= 0 && n <= kLastTableSound && kSoundTable[n].buffer != 0) return kSoundTable[n];
    return std::nullopt;
}

// The pulse beat, the map re-centring, the peer's signal, the button click, the command beep
// and the box sound are heard whatever the sound option says.
bool PlaysWithSoundOff(int n)
{
    return n == 5 || n == 11 || n == 17 || n == 35 || n == 100 || n == 101;
}

// The same, less the box sound: these belong to this computer's own screen and are never
// echoed to the peer or into the recorded night.
bool IsLocalOnly(int n)
{
    return n == 5 || n == 11 || n == 17 || n == 35 || n == 100;
}

void PlayEffect(Game& g, const SoundEffect& e)
{
    MediaService& media = *g.services.media;
    if (e.reload != nullptr) media.LoadSoundFile(e.buffer, e.reload);
    media.SetBufferVolume(e.buffer, e.volume);
    media.Play_SoundBuffer(e.buffer, true, e.loops);
    if (e.waitMs > 0) g.services.platform->Wait_Ms(e.waitMs);
}

// The peer messages of this file: the sound echo (240) and the clip echo (245), both recorded.
void SendSoundEcho(Game& g, int n)
{
    SendToPeer(g, kRecordedMessage, NetMessage(MessageCode::SoundEcho).Number(n));
}

void SendClipEcho(Game& g, int clip, int side, int index)
{
    SendToPeer(g, kRecordedMessage,
               NetMessage(MessageCode::VideoClip).Number(clip).Number(side).BareNumber(0).Number(index));
}

constexpr int kNormalSpeedMs = 1000;

// What a clip's caption names, by its index.
enum class CaptionKind { Empty, Fixed, Raid, Unit, Target };

struct Clip {
    int number;
    CaptionKind caption;
    const char* text;  // the fixed caption, or what follows the name
};

constexpr Clip kClips[] = {
    {5, CaptionKind::Raid, ""},
    {6, CaptionKind::Raid, ""},
    {7, CaptionKind::Unit, ""},
    {8, CaptionKind::Empty, ""},
    {9, CaptionKind::Raid, ""},
    {10, CaptionKind::Raid, ""},
    {11, CaptionKind::Raid, ""},
    {12, CaptionKind::Raid, ""},
    {13, CaptionKind::Raid, ""},
    {20, CaptionKind::Fixed, "Radar Detects a New Raid!"},
    {25, CaptionKind::Fixed, "Fighter Control Center"},
    {26, CaptionKind::Fixed, "Fighter Control Center"},
    {30, CaptionKind::Unit, ""},
    {31, CaptionKind::Unit, " lands!"},
    {32, CaptionKind::Unit, ""},
    {35, CaptionKind::Unit, ": Pauke-Pauke!"},
    {36, CaptionKind::Unit, ": Pauke-Pauke!"},
    {37, CaptionKind::Unit, ": Pauke-Pauke!"},
    {40, CaptionKind::Unit, ": Horrido!"},
    {41, CaptionKind::Unit, ": Horrido!"},
    {42, CaptionKind::Empty, ""},
    {45, CaptionKind::Raid, ""},
    {50, CaptionKind::Target, ""},
    {55, CaptionKind::Target, ""},
    {60, CaptionKind::Target, ""},
    {70, CaptionKind::Target, ""},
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

}  // namespace

void Play_Sound(Game& g, int n)
{
    const std::optional<SoundEffect> effect = EffectOf(n);
    if (PlaysWithSoundOff(n) && effect) PlayEffect(g, *effect);

    // The echo carries the night's sounds to the peer and the recording, whatever this
    // computer's sound option; it is sent for numbers that play nothing here too.
    // From the night on (night, replay, between pulses) sounds are echoed.
    if (g.GameType != GameTypeCode::NetworkClient && !IsLocalOnly(n) &&
        g.GamePhase >= GamePhaseCode::PulseResolving)
        SendSoundEcho(g, n);

    if (g.SoundOn == 0 || PlaysWithSoundOff(n)) return;
    if (n == kStopBomberStream) {
        g.services.media->StopBuffer(kBomberStreamBuffer);
        return;
    }
    if (effect) PlayEffect(g, *effect);
}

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
    MediaService& media = *g.services.media;
    if (media.IsClipPlaying()) return;
    if (side != 0 && side != g.PlayerSide) return;
    if (g.VideosOn == 0) {
        Play_Combat_Sound(g, clip);
        return;
    }
    // A clip the layer cannot show is not counted as shown and gives no sound, so the dice
    // and the night's record stay the same wherever the night runs.
    if (!media.ShowClip(clip, Caption(g, *known, index))) return;
    g.VideoPlayed[clip] = MayRepeat(clip) ? 0 : 1;
}

void Play_Combat_Sound(Game& g, int clip)
{
    const int roll = g.dice.Roll(10);
    switch (clip) {
        case 8:
            Play_Sound(g, 23);
            break;
        case 45:
            Play_Sound(g, roll <= 5 ? 15 : 26);
            break;
        case 50:
            Play_Sound(g, 1);
            break;
        case 55:
            Play_Sound(g, 16);
            break;
        case 60:
            Play_Sound(g, 2);
            break;
        case 70:
            Play_Sound(g, 13);
            break;
        default:
            break;
    }
}

}  // namespace kav
