// The night's sounds and clips: what is played, shown, echoed to the peer and the recording,
// and which dice are rolled, across speed, game type, phase, the options and earlier showings.
#include "rules/reports/sounds_and_clips.h"

#include <memory>
#include <set>
#include <vector>

#include "rules/reports/event_clips.h"

#include "ports/numbers/numeric.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/target.h"
#include "tests/rules/night/loss_fixture.h"

namespace kav::testing {
namespace {

using Calls = std::vector<std::string>;

class SoundsAndClips : public LossFixture {
protected:
    // The windows' part (the clip panel, the box of a missing file) is told, not shown: how the
    // panel shows a clip is tested in tests/windows/display/calendar_panels_test.cpp.
    SoundsAndClips()
    {
        fakes.notifications.showOnWindows = false;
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
        int16_t shownBefore = 0, videoPlaying = 0;
        // Expected:
        bool echoed = true;
        std::string file = "-";     // "-": no clip opened
        std::string caption = "-";  // the caption strip's text
        bool due = false;           // the windows are told a clip is due for the player
        Calls sound = {};           // the substitute sound's buffer calls
        int diceRolled = 0;
        int16_t shownAfter = 0;
    };
    const Calls crash15 = {"SetBufferVolume 22 0", "Play_SoundBuffer 22 restart once"};
    const Case cases[] = {
        {.what = "accelerated play: nothing, not even the echo", .tickInterval = 200, .echoed = false},
        {.what = "shown", .file = "\\video\\RAFCrash.avi", .caption = "Raid F", .due = true,
         .shownAfter = 1},
        {.what = "a client shows it and echoes nothing", .gameType = 3, .echoed = false,
         .file = "\\video\\RAFCrash.avi", .caption = "Raid F", .due = true, .shownAfter = 1},
        {.what = "videos off: the clip's sound by a d10", .videosOn = 0, .due = true, .sound = crash15,
         .diceRolled = 1},
        {.what = "videos off, a clip without a sound still rolls", .videosOn = 0, .clip = 7, .index = 3,
         .due = true, .diceRolled = 1},
        {.what = "shown before: its sound, whichever side", .clip = 8, .side = 2, .shownBefore = 1,
         .sound = {"SetBufferVolume 27 0", "Play_SoundBuffer 27 restart once"}, .diceRolled = 1,
         .shownAfter = 1},
        {.what = "the other side's clip: neither clip nor sound", .clip = 20, .side = 2},
        {.what = "the player's side", .playerSide = 2, .clip = 20, .side = 2, .file = "\\video\\Radar.avi",
         .caption = "Radar Detects a New Raid!", .due = true, .shownAfter = 1},
        {.what = "another clip on show: dropped without sound", .videoPlaying = -1},
        {.what = "the bomb run is shown again", .clip = 50, .index = 12, .file = "\\video\\BombRun.avi",
         .caption = "Kassel", .due = true},
        {.what = "a fighter's kill names the unit", .clip = 40, .index = 3, .file = "\\video\\GEKill.avi",
         .caption = "II./NJG 1: Horrido!", .due = true, .shownAfter = 1},
        {.what = "an index from the peer that names nothing", .clip = 40, .index = 999,
         .file = "\\video\\GEKill.avi", .caption = ": Horrido!", .due = true, .shownAfter = 1},
        {.what = "a clip number that names no clip", .clip = 99},
    };
    // Each case again while a turn's course is followed (the German night by e-mail): the
    // game's course, which holds no value, is never drawn from, whatever the speed, the options
    // or the clip on show; the substitute sound's d10 comes from the course for show, and the
    // program's own dice stand aside.
    for (const bool onCourse : {false, true})
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(onCourse ? "on a course" : "the program's own dice");
        fakes.calls.Clear();
        fakes.notifications.calls.Clear();
        fakes.media.clipFile.clear();
        fakes.media.clipPlaying = false;
        ResizeTurnTranscript(*g, 0);
        g->VideoPlayed.Fill(0);
        g->TickInterval = c.tickInterval;
        g->GameType = c.gameType;
        g->VideosOn = c.videosOn;
        g->PlayerSide = c.playerSide;
        g->VideoPlaying = c.videoPlaying;
        if (c.clip <= LastClip) g->VideoPlayed[c.clip] = c.shownBefore;
        ScriptedSource& own = Dice({0.35});  // a d10 of 4
        auto show = std::make_unique<ScriptedSource>(std::vector<double>{0.35});
        ScriptedSource& dice = onCourse ? *show : own;
        if (onCourse) g->dice.FollowCourse(std::make_unique<ScriptedSource>(std::vector<double>{}), std::move(show));

        Play_Video(*g, c.clip, c.side, 0, c.index);

        const std::string echo =
            "245\xA6" + Str(c.clip) + "\xA6" + Str(c.side) + "\xA6" "0\xA6" + Str(c.index) + "\xA6";
        std::vector<std::string> clipEchoes;  // a substitute sound adds its own echo
        for (const auto& line : Transcript())
            if (line.rfind("245", 0) == 0) clipEchoes.push_back(line);
        EXPECT_EQ(clipEchoes, c.echoed ? std::vector<std::string>{echo} : std::vector<std::string>{});
        const bool shown = c.file != "-";
        EXPECT_EQ(fakes.media.clipFile, shown ? c.file : "");
        EXPECT_EQ(fakes.media.clipPlaying, shown);
        const fakes::CallLog& told = fakes.notifications.calls;
        EXPECT_EQ(told.Contains("ClipDue"), c.due);
        EXPECT_EQ(told.Contains("ClipLoading " + std::to_string(c.clip)), shown);
        EXPECT_EQ(told.Contains("ClipBegan " + fakes::Quoted(c.caption)), shown);
        EXPECT_EQ(g->VideoPlaying, shown ? -1 : c.videoPlaying);
        Calls sound;
        for (const auto& call : MediaCalls())
            if (call.starts_with("SetBufferVolume") || call.starts_with("Play_SoundBuffer")) sound.push_back(call);
        EXPECT_EQ(sound, c.sound);
        EXPECT_EQ(1 - static_cast<int>(dice.Remaining()), c.diceRolled);
        if (onCourse) {
            EXPECT_EQ(own.Remaining(), 1u) << "the program's own dice stand aside";
        }
        if (c.clip <= LastClip) {
            EXPECT_EQ(g->VideoPlayed[c.clip], c.shownAfter);
        }
        g->dice.LeaveCourse();
    }
}

// The clip's number is told before the wait that lets the window breathe, the panel after it, and
// the clip's time once the player has its commands.
TEST_F(SoundsAndClips, AShownClipIsToldAroundTheWaitAndThePlayer)
{
    fakes.notifications.ShareLog(&fakes.calls);
    fakes.calls.Clear();
    g->VideoPlayed.Fill(0);
    g->VideoPlaying = 0;
    g->TickInterval = 1000;
    g->PlayerSide = SideCode::British;

    Play_Video(*g, 70, 0, 0, 12);

    EXPECT_EQ(g->VideoPath, "\\video\\Firestorm.avi");
    Calls order;
    for (const auto& call : fakes.calls.Entries())
        if (call.starts_with("Wait_Ms") || call.starts_with("OpenClip") || call.starts_with("PlayClip") ||
            call.starts_with("Clip"))
            order.push_back(call);
    EXPECT_EQ(order, (Calls{"ClipDue", "ClipLoading 70", "Wait_Ms 100", "ClipBegan \"Kassel\"",
                            "OpenClip \"\\video\\Firestorm.avi\"", "PlayClip", "ClipPlaying 11100"}));
}

// The timer only lets the next clip in; a click stops the clip and hides the panel at once;
// the clip's end closes the player and hides the panel, leaving the timer to run.
TEST_F(SoundsAndClips, TheVideoPanelsHandlersEndTheClipEachInItsOwnWay)
{
    auto start = [&] {
        g->VideoPlayed.Fill(0);
        g->VideoPlaying = 0;
        g->TickInterval = 1000;
        g->PlayerSide = 2;
        Play_Video(*g, 20, 2, 0, 0);
        ASSERT_EQ(g->VideoPlaying, -1);
        ASSERT_TRUE(fakes.media.clipPlaying);
    };

    const fakes::CallLog& told = fakes.notifications.calls;
    start();
    fakes.notifications.calls.Clear();
    tmrVideo_Timer(*g);
    EXPECT_EQ(g->VideoPlaying, 0);
    EXPECT_EQ(told.Entries(), (Calls{"ClipTimeOver"})) << "the timer leaves the panel";
    EXPECT_TRUE(fakes.media.clipPlaying);

    start();
    fakes.notifications.calls.Clear();
    picVideo_Click(*g);
    EXPECT_EQ(g->VideoPlaying, 0);
    EXPECT_EQ(told.Entries(), (Calls{"ClipEnded"}));
    EXPECT_FALSE(fakes.media.clipPlaying);
    Play_Video(*g, 25, 2, 0, 0);
    EXPECT_EQ(fakes.media.clipFile, "\\video\\Controllers1.avi") << "the next clip plays at once after a click";

    start();
    fakes.notifications.calls.Clear();
    MMControl1_Done(*g);
    EXPECT_EQ(fakes.media.clipFile, "");
    EXPECT_EQ(told.Entries(), (Calls{"ClipEnded"}));
    EXPECT_EQ(g->VideoPlaying, -1) << "only the timer or a click lets the next clip in";
    Play_Video(*g, 25, 2, 0, 0);
    EXPECT_EQ(fakes.media.clipFile, "");
}

TEST_F(SoundsAndClips, TheNightsBackgroundLoopsQuietlyOnlyWithSoundOn)
{
    PlayNightBackground(*g);
    EXPECT_EQ(MediaCalls(), (Calls{"SetBufferVolume 25 -3000", "Play_SoundBuffer 25 restart loop"}));
    StopNightBackground(*g);
    EXPECT_FALSE(fakes.media.buffers[25].playing);
    fakes.calls.Clear();
    g->SoundOn = 0;
    PlayNightBackground(*g);
    EXPECT_TRUE(MediaCalls().empty());
}

TEST_F(SoundsAndClips, StartUpChecksEverySoundFileThenFillsTheBuffersInOrder)
{
    ASSERT_TRUE(Init_DirectSound(*g));
    Calls checked, loaded;
    for (const auto& call : fakes.calls.Entries()) {
        if (call.starts_with("SoundFileReadable")) checked.push_back(call);
        if (call.starts_with("LoadSoundFile")) loaded.push_back(call);
    }
    EXPECT_EQ(checked.size(), 43u);
    EXPECT_LT(fakes.calls.Entries().size(), 44u + 32u + 1u);
    ASSERT_EQ(loaded.size(), 32u);
    EXPECT_EQ(loaded.front(), "LoadSoundFile 5 \"\\sounds\\40.wav\"");
    EXPECT_EQ(loaded[25], "LoadSoundFile 30 \"\\sounds\\26b.wav\"");
    EXPECT_EQ(loaded.back(), "LoadSoundFile 19 \"\\sounds\\KAV.wav\"");
    std::set<int> buffers;
    for (const auto& [n, b] : fakes.media.buffers) buffers.insert(n);
    EXPECT_EQ(buffers.size(), 32u);
    EXPECT_EQ(buffers.count(18), 0u) << "buffer 18 waits for the click or the re-centring";
    EXPECT_TRUE(fakes.notifications.calls.Entries().empty());

    // A file that only a sound of the night loads again is missed at start-up, not mid-game.
    fakes.calls.Clear();
    fakes.media.buffers.clear();
    fakes.media.missingFiles = {"\\sounds\\33.wav"};
    EXPECT_FALSE(Init_DirectSound(*g));
    EXPECT_EQ(fakes.notifications.calls.Entries(),
              (Calls{"SoundFileMissing " + fakes::Quoted(fakes.platform.installationFolder + "/sounds/33.wav")}));
    EXPECT_TRUE(fakes.media.buffers.empty()) << "nothing is loaded once a file is missing";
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
