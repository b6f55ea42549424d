// The rules of the game's sound effects: which files fill the buffers at start-up, which buffer
// an effect plays in and how, which effects are heard with sound off, and which are echoed to
// the peer. The event clips are in event_clips.cpp.
#include "rules/reports/sounds_and_clips.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/protocol/send.h"
#include "rules/protocol/wait.h"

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

constexpr int kLastTableSound = Sound::StopBomberStream;
constexpr int kBomberStreamBuffer = 21;

// Sound numbers 0..58; numbers missing here play nothing.
constexpr std::array<SoundEffect, kLastTableSound + 1> kSoundTable = [] {
    std::array<SoundEffect, kLastTableSound + 1> t{};
    t[Sound::BombRun] = {4, -500};
    t[Sound::FlakBarrage] = {12, -1000};
    t[Sound::Wind] = {8, -1000, true};
    t[Sound::BombBurst] = {9, -500};
    t[Sound::ClockTick] = {6, -2000};
    t[Sound::NightBackground] = {25, 0};
    t[Sound::EnginesRunUp] = {24, -1200};
    t[Sound::BomberStream] = {kBomberStreamBuffer, -1500, true};
    t[Sound::FighterContact] = {20, -1500, false, "\\sounds\\9.wav", 2000};
    t[Sound::MorseR] = {16, -500};
    t[Sound::MapRake] = {18, -1500, false, "\\sounds\\11.wav"};
    t[Sound::Cannon] = {17, -2000};
    t[Sound::BombStick] = {11, 0};
    t[Sound::Siren] = {1, -500};
    t[Sound::Crash] = {22, 0};
    t[Sound::FlakBursts] = {13, 0};
    t[Sound::Bell] = {23, 0};
    t[Sound::RadarPickUp] = {10, -1000};
    t[Sound::MachineGuns] = {2, 0};
    t[Sound::Searchlights] = {3, -500};
    t[Sound::FarBlast] = {15, -1000};
    t[Sound::MorseK] = {26, -1000};
    t[Sound::BurningDescent] = {27, 0};
    t[Sound::Blast] = {28, -500};
    t[Sound::SecondFarBlast] = {29, -500};
    t[Sound::SecondCrash] = {30, 0};
    t[Sound::MorseA] = {31, 0, false, "\\sounds\\27.wav", 1000};
    t[Sound::MorseN] = {31, 0, false, "\\sounds\\28.wav", 1000};
    t[Sound::MorseE] = {31, 0, false, "\\sounds\\29.wav", 1000};
    t[Sound::MorseQRT] = {31, 0, false, "\\sounds\\30.wav", 2000};
    t[Sound::GermanFanfare] = {32, 0, false, "\\sounds\\31.wav", 1000};
    t[Sound::BritishFanfare] = {32, 0, false, "\\sounds\\32.wav", 1000};
    t[Sound::MorseT] = {31, 0, false, "\\sounds\\33.wav", 1000};
    t[Sound::MorseAR] = {31, 0, false, "\\sounds\\34.wav", 2000};
    t[Sound::Click] = {18, -3000, false, "\\sounds\\35.wav"};
    t[Sound::MorseRTB] = {14, -1000, false, "\\sounds\\36.wav", 1000};
    t[Sound::MorseSOS] = {14, -1000, false, "\\sounds\\37.wav", 1000};
    t[Sound::MorseI] = {14, -1000, false, "\\sounds\\38.wav"};
    t[Sound::RafCannon] = {14, -1000, false, "\\sounds\\39.wav", 1000};
    t[Sound::EnginesStart] = {5, 0, false, "\\sounds\\40.wav", 1000};
    return t;
}();

// The acknowledgement beep and the box sound, beyond the table's numbers.
constexpr SoundEffect kCommandAccepted{7, 0};
constexpr SoundEffect kBoxOpens{33, -500};

std::optional<SoundEffect> EffectOf(int n)
{
    if (n == Sound::Teleprinter) return kCommandAccepted;
    if (n == Sound::Buzzer) return kBoxOpens;
    if (n >= 0 && n <= kLastTableSound && kSoundTable[n].buffer != 0) return kSoundTable[n];
    return std::nullopt;
}

// The pulse beat, the map re-centring, the peer's signal, the button click, the command beep
// and the box sound are heard whatever the sound option says.
bool PlaysWithSoundOff(int n)
{
    return n == Sound::ClockTick || n == Sound::MapRake || n == Sound::Bell || n == Sound::Click ||
           n == Sound::Teleprinter || n == Sound::Buzzer;
}

// The same, less the box sound: these belong to this computer's own screen and are never
// echoed to the peer or into the recorded night.
bool IsLocalOnly(int n)
{
    return n == Sound::ClockTick || n == Sound::MapRake || n == Sound::Bell || n == Sound::Click ||
           n == Sound::Teleprinter;
}

void PlayEffect(Game& g, const SoundEffect& e)
{
    MediaService& media = *g.services.media;
    if (e.reload != nullptr) media.LoadSoundFile(e.buffer, e.reload);
    media.SetBufferVolume(e.buffer, e.volume);
    media.Play_SoundBuffer(e.buffer, true, e.loops);
    if (e.waitMs > 0) Wait_Ms(g, static_cast<float>(e.waitMs));
}

// The sound echo (240), recorded with the night.
void SendSoundEcho(Game& g, int n)
{
    SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::SoundEcho>().Sound(n));
}

// The files that fill the buffers at start-up, in the order they are loaded. Buffer 18 stays
// empty until the map's re-centring or a button click first loads it.
struct StartUpFile {
    int buffer;
    const char* file;
};
constexpr StartUpFile kStartUpFiles[] = {
    {5, "\\sounds\\40.wav"},  {4, "\\sounds\\1.wav"},   {12, "\\sounds\\2.wav"},   {8, "\\sounds\\3.wav"},
    {9, "\\sounds\\4.wav"},   {6, "\\sounds\\5.wav"},   {25, "\\sounds\\6.wav"},   {14, "\\sounds\\39.wav"},
    {24, "\\sounds\\7.wav"},  {21, "\\sounds\\8.wav"},  {16, "\\sounds\\10.wav"},  {17, "\\sounds\\12.wav"},
    {11, "\\sounds\\13.wav"}, {1, "\\sounds\\14.wav"},  {22, "\\sounds\\15.wav"},  {13, "\\sounds\\16.wav"},
    {23, "\\sounds\\17.wav"}, {10, "\\sounds\\18.wav"}, {2, "\\sounds\\19.wav"},   {3, "\\sounds\\20.wav"},
    {15, "\\sounds\\21.wav"}, {26, "\\sounds\\22.wav"}, {27, "\\sounds\\23.wav"},  {28, "\\sounds\\24.wav"},
    {29, "\\sounds\\25.wav"}, {30, "\\sounds\\26b.wav"}, {20, "\\sounds\\9.wav"},  {31, "\\sounds\\34.wav"},
    {32, "\\sounds\\32.wav"}, {7, "\\sounds\\100.wav"}, {33, "\\sounds\\101.wav"}, {19, "\\sounds\\KAV.wav"},
};

// Every sound file the game can ask for: those of the start-up and those loaded again each
// time their sound plays. Checked all at once, so that a missing one stops the program before
// the game begins rather than in the middle of a night.
std::vector<std::string> EverySoundFile()
{
    std::vector<std::string> files;
    for (const StartUpFile& f : kStartUpFiles) files.emplace_back(f.file);
    for (const SoundEffect& e : kSoundTable)
        if (e.reload != nullptr && std::find(files.begin(), files.end(), e.reload) == files.end())
            files.emplace_back(e.reload);
    return files;
}

// The path on this computer, as the box reporting a missing file shows it.
std::string FullPath(Game& g, const std::string& file)
{
    std::string path = file;
    std::replace(path.begin(), path.end(), '\\', '/');
    return g.services.platform->InstallationFolder() + path;
}

}  // namespace

bool Init_DirectSound(Game& g)
{
    MediaService& media = *g.services.media;
    for (const std::string& file : EverySoundFile()) {
        if (media.SoundFileReadable(file)) continue;
        g.services.notifications->SoundFileMissing(g, FullPath(g, file));
        return false;
    }
    for (const StartUpFile& f : kStartUpFiles) media.LoadSoundFile(f.buffer, f.file);
    return true;
}

void StartNightBackground(Game& g)
{
    MediaService& media = *g.services.media;
    media.SetBufferVolume(kNightBackgroundBuffer, kNightBackgroundVolume);
    if (g.SoundOn != 0) media.Play_SoundBuffer(kNightBackgroundBuffer, true, true);
}

void StopNightBackground(Game& g) { g.services.media->StopBuffer(kNightBackgroundBuffer); }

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
    if (n == Sound::StopBomberStream) {
        g.services.media->StopBuffer(kBomberStreamBuffer);
        return;
    }
    if (effect) PlayEffect(g, *effect);
}

}  // namespace kav
