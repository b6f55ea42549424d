// The night's sounds and clips: what is played, shown, echoed to the peer and the recording,
// and which dice are rolled, across speed, game type, phase, the options and earlier showings.
#include "engine/night/sounds_and_clips.h"

#include "engine/core/numeric.h"
#include "tests/engine/night/loss_fixture.h"

namespace kav::testing {
namespace {

using Calls = std::vector<std::string>;

class SoundsAndClips : public LossFixture {
protected:
    SoundsAndClips()
    {
        g->SoundOn = -1;
        g->Targets[12].Name = "Kassel";
    }

    // What the media layer and the platform were asked to do, without the peer's part.
    Calls MediaCalls() const
    {
        Calls out;
        for (const auto& c : fakes.calls.Entries())
            if (c.rfind("Send ", 0) != 0) out.push_back(c);
        return out;
    }
};

TEST_F(SoundsAndClips, PlaySoundPlaysByTheNumberTableAndEchoesTheNightsSounds)
{
    struct Case {
        int n;
        int16_t soundOn, gameType, phase;
        Calls played;
        std::vector<std::string> recorded;  // the transcript
        std::vector<std::string> sent;      // to the peer
    };
    const std::string echo7 = "240\xA6 7\xA6";
    const Case cases[] = {
        // An ordinary effect: its buffer at its volume from the start, once; echoed at night.
        {7, -1, 1, 20, {"SetBufferVolume 24 -1200", "Play_SoundBuffer 24 restart once"}, {echo7}, {}},
        // Sound off: silent, but the night still carries it.
        {7, 0, 1, 20, {}, {echo7}, {}},
        {7, 0, 4, 21, {}, {echo7}, {}},
        // The host sends it and records it; a client neither; before the night nobody does.
        {7, -1, 2, 30, {"SetBufferVolume 24 -1200", "Play_SoundBuffer 24 restart once"}, {echo7}, {echo7}},
        {7, -1, 3, 20, {"SetBufferVolume 24 -1200", "Play_SoundBuffer 24 restart once"}, {}, {}},
        {7, -1, 2, 13, {"SetBufferVolume 24 -1200", "Play_SoundBuffer 24 restart once"}, {}, {}},
        // The local sounds play with sound off, once, and are never echoed.
        {5, 0, 2, 20, {"SetBufferVolume 6 -2000", "Play_SoundBuffer 6 restart once"}, {}, {}},
        {5, -1, 1, 20, {"SetBufferVolume 6 -2000", "Play_SoundBuffer 6 restart once"}, {}, {}},
        {35, 0, 1, 20,
         {"LoadSoundFile 18 \"\\sounds\\35.wav\"", "SetBufferVolume 18 -3000",
          "Play_SoundBuffer 18 restart once"},
         {}, {}},
        {11, 0, 1, 20,
         {"LoadSoundFile 18 \"\\sounds\\11.wav\"", "SetBufferVolume 18 -1500",
          "Play_SoundBuffer 18 restart once"},
         {}, {}},
        // The box sound also plays with sound off, but it is echoed.
        {101, 0, 2, 20, {"SetBufferVolume 33 -500", "Play_SoundBuffer 33 restart once"}, {"240\xA6 101\xA6"},
         {"240\xA6 101\xA6"}},
        // A reloaded effect with a wait; the loops; 58 only stops the bomber stream.
        {9, -1, 1, 20,
         {"LoadSoundFile 20 \"\\sounds\\9.wav\"", "SetBufferVolume 20 -1500",
          "Play_SoundBuffer 20 restart once", "Wait_Ms 2000"},
         {"240\xA6 9\xA6"}, {}},
        {8, -1, 1, 20, {"SetBufferVolume 21 -1500", "Play_SoundBuffer 21 restart loop"}, {"240\xA6 8\xA6"}, {}},
        {58, -1, 1, 20, {"StopBuffer 21"}, {"240\xA6 58\xA6"}, {}},
        {58, 0, 1, 20, {}, {"240\xA6 58\xA6"}, {}},
        // A number that plays nothing is still echoed.
        {45, -1, 1, 20, {}, {"240\xA6 45\xA6"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sound " << c.n << " on " << c.soundOn << " type " << c.gameType
                                          << " phase " << c.phase);
        fakes.calls.Clear();
        fakes.network.sent.clear();
        ResizeTurnTranscript(*g, 0);
        g->SoundOn = c.soundOn;
        g->GameType = c.gameType;
        g->GamePhase = c.phase;
        Play_Sound(*g, c.n);
        EXPECT_EQ(MediaCalls(), c.played);
        EXPECT_EQ(Transcript(), c.recorded);
        EXPECT_EQ(fakes.network.Texts(6), c.sent);
    }
}

TEST_F(SoundsAndClips, PlayVideoShowsOnceANightToTheRightSideOrGivesTheClipsSound)
{
    struct Case {
        const char* what;
        int16_t tickInterval = 1000, gameType = 1, videosOn = -1, playerSide = 1;
        int clip = 45, side = 0, index = 31;
        int16_t shownBefore = 0;
        bool clipPlaying = false, layerShows = true;
        // Expected:
        bool echoed = true;
        std::string caption = "-";  // "-": no clip shown
        Calls sound = {};           // the substitute sound's buffer calls
        int diceRolled = 0;
        int16_t shownAfter = 0;
    };
    const Calls crash15 = {"SetBufferVolume 22 0", "Play_SoundBuffer 22 restart once"};
    const Case cases[] = {
        {.what = "accelerated play: nothing, not even the echo", .tickInterval = 200, .echoed = false},
        {.what = "shown", .caption = "Raid F", .shownAfter = 1},
        {.what = "a client shows it and echoes nothing", .gameType = 3, .echoed = false, .caption = "Raid F",
         .shownAfter = 1},
        {.what = "videos off: the clip's sound by a d10", .videosOn = 0, .sound = crash15, .diceRolled = 1},
        {.what = "videos off, a clip without a sound still rolls", .videosOn = 0, .clip = 7, .index = 3,
         .diceRolled = 1},
        {.what = "shown before: its sound, whichever side", .clip = 8, .side = 2, .shownBefore = 1,
         .sound = {"SetBufferVolume 27 0", "Play_SoundBuffer 27 restart once"}, .diceRolled = 1,
         .shownAfter = 1},
        {.what = "the other side's clip: neither clip nor sound", .clip = 20, .side = 2},
        {.what = "the player's side", .playerSide = 2, .clip = 20, .side = 2,
         .caption = "Radar Detects a New Raid!", .shownAfter = 1},
        {.what = "another clip on show: dropped without sound", .clipPlaying = true},
        {.what = "the layer cannot show it: no flag, no sound, no dice", .layerShows = false},
        {.what = "the bomb run is shown again", .clip = 50, .index = 12, .caption = "Kassel"},
        {.what = "a fighter's kill names the unit", .clip = 40, .index = 3, .caption = "II./NJG 1: Horrido!",
         .shownAfter = 1},
        {.what = "an index from the peer that names nothing", .clip = 40, .index = 999, .caption = ": Horrido!",
         .shownAfter = 1},
        {.what = "a clip number that names no clip", .clip = 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.calls.Clear();
        fakes.media.clipsShown.clear();
        ResizeTurnTranscript(*g, 0);
        g->VideoPlayed.Fill(0);
        g->TickInterval = c.tickInterval;
        g->GameType = c.gameType;
        g->VideosOn = c.videosOn;
        g->PlayerSide = c.playerSide;
        if (c.clip <= LastClip) g->VideoPlayed[c.clip] = c.shownBefore;
        fakes.media.clipPlaying = c.clipPlaying;
        fakes.media.clipsCanBeShown = c.layerShows;
        ScriptedSource& dice = Dice({0.35});  // a d10 of 4

        Play_Video(*g, c.clip, c.side, 0, c.index);

        const std::string echo =
            "245\xA6" + Str(c.clip) + "\xA6" + Str(c.side) + "\xA6" "0\xA6" + Str(c.index) + "\xA6";
        std::vector<std::string> clipEchoes;  // a substitute sound adds its own echo
        for (const auto& line : Transcript())
            if (line.rfind("245", 0) == 0) clipEchoes.push_back(line);
        EXPECT_EQ(clipEchoes, c.echoed ? std::vector<std::string>{echo} : std::vector<std::string>{});
        if (c.caption == "-") {
            EXPECT_TRUE(fakes.media.clipsShown.empty());
        } else {
            EXPECT_EQ(fakes.media.clipsShown, (std::vector<std::pair<int, std::string>>{{c.clip, c.caption}}));
        }
        Calls sound;
        for (const auto& call : MediaCalls())
            if (call.rfind("ShowClip", 0) != 0) sound.push_back(call);
        EXPECT_EQ(sound, c.sound);
        EXPECT_EQ(1 - static_cast<int>(dice.Remaining()), c.diceRolled);
        if (c.clip <= LastClip) {
            EXPECT_EQ(g->VideoPlayed[c.clip], c.shownAfter);
        }
    }
}

TEST_F(SoundsAndClips, CombatSoundRollsOnEveryCallAndPicksTheClipsSound)
{
    struct Case {
        int clip;
        double rnd;
        int buffer;  // 0: no sound
    };
    const Case cases[] = {
        {45, 0.45, 22},  // d10 5: sound 15
        {45, 0.55, 30},  // d10 6: sound 26
        {8, 0.0, 27},    // sound 23
        {50, 0.0, 4},    // sound 1
        {55, 0.0, 13},   // sound 16
        {60, 0.0, 12},   // sound 2
        {70, 0.0, 11},   // sound 13
        {42, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        fakes.calls.Clear();
        ScriptedSource& dice = Dice({c.rnd});
        Play_Combat_Sound(*g, c.clip);
        EXPECT_EQ(dice.Remaining(), 0u);
        const Calls expected =
            c.buffer == 0 ? Calls{} : Calls{"Play_SoundBuffer " + std::to_string(c.buffer) + " restart once"};
        Calls plays;
        for (const auto& call : MediaCalls())
            if (call.rfind("Play_SoundBuffer", 0) == 0) plays.push_back(call);
        EXPECT_EQ(plays, expected);
    }
}

}  // namespace
}  // namespace kav::testing
