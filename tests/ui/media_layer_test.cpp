// The sound and video layer on Qt Multimedia: the sound buffers play, loop and stop for real
// when a sound server is there (scripts/test starts one with a null sink) and stay silent
// without one; event clips play in the main window's video panel from the core's Play_Video,
// and the panel's handlers end them. The staged installation folder holds the real files. The
// real players are tested in the suites labelled realtime; elsewhere the clips play nowhere, for
// a second on the test's clock.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/reports/sounds_and_clips.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/silent_media.h"
#include "ui/main/frmKAV.h"
#include "ui/main/media_layer.h"
#include "ui/media/media_output.h"
#include "ui/media/sound_buffers.h"
#include "windows/main/window_notifications.h"

namespace {

using kav::Game;
using kav::ui::frmKAV;
using kav::ui::MediaLayer;
using kav::ui::SoundBuffers;

const QString kStage = KAV_STAGE_DIR;

// Runs the event loop until `done` or `ms` pass; true when done.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(20);
    return done();
}

TEST(SoundBuffers, FileCheckIsImmediateAndWantsPlainPcmWave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sounds"));
    QFile text(dir.filePath("sounds/7.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a sound at all");
    text.close();
    QFile adpcm(dir.filePath("sounds/8.wav"));
    ASSERT_TRUE(adpcm.open(QIODevice::WriteOnly));
    QByteArray header("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x02\0", 22);
    adpcm.write(header);
    adpcm.close();
    QFile::copy(kStage + "/sounds/5.wav", dir.filePath("sounds/5.wav"));

    SoundBuffers staged(kStage);
    SoundBuffers own(dir.path());
    struct Case {
        SoundBuffers& buffers;
        const char* file;
        bool readable;
    };
    const Case cases[] = {
        {staged, "\\sounds\\KAV.wav", true},  {staged, "\\sounds\\26b.wav", true},
        {own, "\\sounds\\5.wav", true},       {own, "\\sounds\\6.wav", false},  // missing
        {own, "\\sounds\\7.wav", false},      // not a WAV file
        {own, "\\sounds\\8.wav", false},      // compressed, which Qt cannot play
        {own, "\\..\\sounds\\5.wav", false},  // outside the installation folder
    };
    for (const Case& c : cases) EXPECT_EQ(c.buffers.SoundFileReadable(c.file), c.readable) << c.file;
}

TEST(SoundBuffers, VolumeInHundredthsOfADecibel)
{
    EXPECT_FLOAT_EQ(SoundBuffers::LinearVolume(0), 1.0f);
    EXPECT_NEAR(SoundBuffers::LinearVolume(-3000), 0.0316, 0.0001);
    EXPECT_NEAR(SoundBuffers::LinearVolume(-2000), 0.1, 0.0001);
    EXPECT_NEAR(SoundBuffers::LinearVolume(-500), 0.5623, 0.0001);
}

// Without a sound server the buffers stay empty and every call returns at once.
TEST(SoundBuffersWithoutADevice, EverythingIsSilentAndNothingWaits)
{
    kav::test::QtMediaInUse qt;
    SoundBuffers b(kStage);
    if (b.HasOutput()) GTEST_SKIP() << "this machine has a sound output";
    QElapsedTimer t;
    t.start();
    b.LoadSoundFile(25, "\\sounds\\6.wav");
    b.SetVolume(25, -3000);
    b.Play(25, true, true);
    b.StopAll();
    b.Release();
    EXPECT_EQ(b.Effect(25), nullptr);
    EXPECT_LT(t.elapsed(), 1000);
}

class RealSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!buffers.HasOutput()) GTEST_SKIP() << "no sound output (scripts/test starts a null sink)";
    }
    bool Loaded(int buffer)
    {
        return WaitFor([&] { return buffers.Effect(buffer)->status() == QSoundEffect::Ready; }, 5000);
    }
    kav::test::QtMediaInUse qt;
    SoundBuffers buffers{kStage};
};

TEST_F(RealSound, AShortEffectStartsAndEnds)
{
    buffers.LoadSoundFile(6, "\\sounds\\5.wav");  // the pulse's tick, a quarter second
    ASSERT_TRUE(Loaded(6));
    buffers.SetVolume(6, -2000);
    EXPECT_NEAR(buffers.Effect(6)->volume(), 0.1, 0.001);
    buffers.Play(6, true, false);
    EXPECT_TRUE(WaitFor([&] { return buffers.Effect(6)->isPlaying(); }, 3000));
    EXPECT_TRUE(WaitFor([&] { return !buffers.Effect(6)->isPlaying(); }, 5000)) << "a single play ends by itself";
}

TEST_F(RealSound, TheNightLoopLoopsUntilStoppedAndTheBoxSoundOutlivesStopAll)
{
    // The night loop's buffer holds a quarter-second sound here instead of its eight seconds
    // of night, so that the wait past the end of the file is short.
    buffers.LoadSoundFile(25, "\\sounds\\5.wav");
    buffers.LoadSoundFile(33, "\\sounds\\101.wav");
    ASSERT_TRUE(Loaded(25));
    ASSERT_TRUE(Loaded(33));
    buffers.SetVolume(25, -3000);
    buffers.Play(25, true, true);
    ASSERT_TRUE(WaitFor([&] { return buffers.Effect(25)->isPlaying(); }, 3000));
    QTest::qWait(750);  // three times the length of the file
    EXPECT_TRUE(buffers.Effect(25)->isPlaying());
    EXPECT_NEAR(buffers.Effect(25)->volume(), 0.0316, 0.001);

    buffers.Play(33, true, false);
    ASSERT_TRUE(WaitFor([&] { return buffers.Effect(33)->isPlaying(); }, 3000));
    buffers.StopAll();
    EXPECT_FALSE(buffers.Effect(25)->isPlaying());
    EXPECT_TRUE(buffers.Effect(33)->isPlaying());
}

TEST_F(RealSound, ANewFileInABufferCutsTheOldSoundOff)
{
    buffers.LoadSoundFile(31, "\\sounds\\34.wav");
    ASSERT_TRUE(Loaded(31));
    buffers.Play(31, true, false);
    ASSERT_TRUE(WaitFor([&] { return buffers.Effect(31)->isPlaying(); }, 3000));
    QPointer<QSoundEffect> old = buffers.Effect(31);
    buffers.LoadSoundFile(31, "\\sounds\\27.wav");
    EXPECT_TRUE(old.isNull()) << "the old buffer is gone";
    EXPECT_TRUE(buffers.Effect(31)->source().path().endsWith("/sounds/27.wav"));
    EXPECT_FALSE(buffers.Effect(31)->isPlaying());
}

// The main window with the layer behind a game, German side, normal speed: with Qt's players,
// or with clips that play nowhere.
class VideoPanel : public ::testing::Test {
protected:
    enum class Players { Qt, Silent };
    explicit VideoPanel(const QString& folder = kStage, Players players = Players::Qt)
    {
        if (players == Players::Qt) qt.emplace();
        g->services.mainWindow = &window;
        // The clip panel is the window's: the rules tell it of each clip.
        g->services.notifications = &notifications;
        media = std::make_unique<MediaLayer>(*g, window, folder);
        g->TickInterval = 1000;
        g->VideosOn = -1;
        g->PlayerSide = 2;
        g->GameType = 1;
        g->Units[3].Name = "II./NJG 1";
        window.show();
    }
    QWidget* Frame() { return window.FindWidget(kav::frmKAV::picVFrame); }
    QWidget* Surface() { return window.FindWidget(kav::frmKAV::picVideo); }
    QString Label() { return static_cast<QLabel*>(window.FindWidget(kav::frmKAV::Label2))->text(); }
    QString Caption() { return static_cast<QLabel*>(window.FindWidget(kav::frmKAV::lblVideo))->text(); }
    kav::ui::ClipSource& Source() { return *media->Clips().findChild<kav::ui::ClipSource*>(); }

    std::optional<kav::test::QtMediaInUse> qt;
    // The video timer runs on it; Qt's clips play in real time.
    kav::test::ManualClockInUse clock;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    kav::WindowNotifications notifications;
    frmKAV window;
    std::unique_ptr<MediaLayer> media;
};

TEST_F(VideoPanel, AClipPlaysToItsEndInOurWidgetAndTheEndHidesThePanel)
{
    kav::Play_Video(*g, 35, 0, 0, 3);  // Pauke1, 3.1 seconds
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Frame()->pos(), QPoint(20, 5));
    EXPECT_EQ(Surface()->size(), QSize(164, 140));
    EXPECT_EQ(Caption(), "II./NJG 1: Pauke-Pauke!");
    EXPECT_EQ(g->VideoPlaying, -1);

    ASSERT_TRUE(WaitFor([&] { return !media->Clips().Surface().Frame().isNull(); }, 5000)) << "no frame arrived";
    // The panel shows the clip's picture, not the grey surface or its label: among the points
    // looked at, few grey ones and many colours.
    int grey = 0, looked = 0;
    QSet<QRgb> colours;
    const auto pictureShown = [&] {
        const QImage shot = Surface()->grab().toImage();
        grey = looked = 0;
        colours.clear();
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4, ++looked) {
                if (shot.pixelColor(x, y) == QColor(0xAB, 0xAB, 0xAB)) ++grey;
                colours.insert(shot.pixel(x, y));
            }
        return grey < looked / 4 && colours.size() > 8;
    };
    (void)WaitFor(pictureShown, 2000);
    EXPECT_LT(grey, looked / 4);
    EXPECT_GT(colours.size(), 8) << "the panel is blank";

    ASSERT_TRUE(WaitFor([&] { return !Frame()->isVisible(); }, 8000)) << "the end of the clip hides the panel";
    EXPECT_FALSE(media->Clips().IsOpen()) << "the end closes the player";
    EXPECT_EQ(g->VideoPlaying, -1) << "only the video timer lets the next clip in";
    clock.Advance(3100 + 2000 - 1);
    EXPECT_EQ(g->VideoPlaying, -1) << "not before 3100 + 2000 ms after the start";
    clock.Advance(1);
    EXPECT_EQ(g->VideoPlaying, 0) << "3100 + 2000 ms after the start";
}

TEST_F(VideoPanel, AClickStopsTheClipAtOnce)
{
    kav::Play_Video(*g, 36, 2, 0, 3);  // Pauke2, 7.1 seconds
    ASSERT_TRUE(WaitFor([&] { return Source().Playing(); }, 5000));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(80, 70));
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_FALSE(Source().Playing());
    EXPECT_EQ(g->VideoPlaying, 0);
    kav::Play_Video(*g, 37, 2, 0, 3);
    EXPECT_TRUE(Frame()->isVisible()) << "the next clip plays at once";
}

// A device given as a clip reports no size and never ends: it is not read, and the clip, which
// does not read, has played at once.
TEST_F(VideoPanel, ADeviceGivenAsAClipIsNotReadAndHasPlayedAtOnce)
{
    kav::ui::ClipSource& source = Source();
    bool ended = false;
    QObject::connect(&source, &kav::ui::ClipSource::Ended, [&] { ended = true; });
    source.SetFile(QUrl::fromLocalFile("/dev/zero"));
    source.Play();
    EXPECT_TRUE(WaitFor([&] { return ended; }, 5000));
    EXPECT_FALSE(source.Playing());
}

// The same panel with clips that play nowhere, for a second of the test's clock.
class VideoPanelOnTheTestClock : public VideoPanel {
protected:
    VideoPanelOnTheTestClock() : VideoPanel(kStage, Players::Silent) {}
    // The silent clip the player plays on, found as the player's own child.
    bool Playing()
    {
        auto* source = media->Clips().findChild<kav::ui::ClipSource*>(QString(), Qt::FindDirectChildrenOnly);
        return source && static_cast<kav::test::SilentClip*>(source)->Playing();
    }
};

// The clip's end reaches the core through the layer: it closes the player and hides the panel,
// and only the video timer lets the next clip in. A click stops a clip at once, and the clip it
// stopped ends nothing later.
TEST_F(VideoPanelOnTheTestClock, AClipsEndAndAClickReachTheCore)
{
    kav::Play_Video(*g, 35, 0, 0, 3);  // Pauke1, 3.1 seconds
    ASSERT_TRUE(media->Clips().IsOpen());
    EXPECT_TRUE(Playing());
    clock.Advance(kav::test::SilentClip::kPlayMs - 1);
    EXPECT_TRUE(Frame()->isVisible());
    clock.Advance(1);
    EXPECT_FALSE(Frame()->isVisible()) << "the end of the clip hides the panel";
    EXPECT_FALSE(media->Clips().IsOpen()) << "the end closes the player";
    EXPECT_EQ(g->VideoPlaying, -1) << "only the video timer lets the next clip in";
    clock.Advance(3100 + 2000);
    ASSERT_EQ(g->VideoPlaying, 0);

    kav::Play_Video(*g, 36, 2, 0, 3);  // Pauke2
    ASSERT_TRUE(Playing());
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(80, 70));
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_FALSE(Playing());
    EXPECT_EQ(g->VideoPlaying, 0);
    clock.Advance(kav::test::SilentClip::kPlayMs / 2);
    kav::Play_Video(*g, 37, 2, 0, 3);
    EXPECT_TRUE(Frame()->isVisible()) << "the next clip plays at once";
    clock.Advance(kav::test::SilentClip::kPlayMs - 1);
    EXPECT_TRUE(Frame()->isVisible()) << "the stopped clip's time does not end the next";
    clock.Advance(1);
    EXPECT_FALSE(Frame()->isVisible());
}

class VideoPanelWithoutClips : public VideoPanel {
protected:
    // A folder with no clips in it.
    VideoPanelWithoutClips() : VideoPanel(QDir::tempPath() + "/kav-no-such-installation", Players::Silent) {}
};

// Every caption of a clip shows whole inside the frame, whose right edge cuts the caption strip:
// the longest fixed caption, a Gruppe's call and a long city's name.
TEST_F(VideoPanelWithoutClips, EveryCaptionShowsWholeInsideTheFrame)
{
    g->Units[9].Name = "III./NJG 101";
    g->Targets[40].Name = "Friedrichshafen";
    const struct {
        int clip, side, index;
        const char* caption;
    } cases[] = {{20, 2, 0, "Radar Detects a New Raid!"},
                 {25, 2, 0, "Fighter Control Center"},
                 {35, 0, 9, "III./NJG 101: Pauke-Pauke!"},
                 {60, 0, 40, "Friedrichshafen"}};
    for (const auto& c : cases) {
        g->VideoPlaying = 0;
        kav::Play_Video(*g, c.clip, c.side, 0, c.index);
        ASSERT_EQ(Caption(), c.caption);
        auto* caption = static_cast<QLabel*>(window.FindWidget(kav::frmKAV::lblVideo));
        const int needs = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
        // The text stands centred in its strip; its right end must lie inside the frame.
        EXPECT_LE(caption->x() + (caption->width() + needs) / 2, Frame()->width()) << c.caption;
        EXPECT_GE(caption->width(), needs) << c.caption;
    }
}

TEST_F(VideoPanelWithoutClips, AMissingClipShowsItsNumberAndTheTimerStillEndsIt)
{
    g->PlayerSide = 1;
    g->Missions[31].Name = "F";
    kav::Play_Video(*g, 9, 1, 0, 31);  // RAFLanding, 5000 ms
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(Frame()->pos(), QPoint(20, 400));
    EXPECT_EQ(Label(), "Video -  9");
    EXPECT_EQ(Caption(), "Raid F");
    EXPECT_FALSE(media->Clips().IsOpen());
    EXPECT_EQ(g->VideoPlaying, -1);
    EXPECT_EQ(g->VideoPlayed[9], 1);
    clock.Advance(5000 + 2000 - 1);
    EXPECT_EQ(g->VideoPlaying, -1) << "not before play time + 2000 ms";
    clock.Advance(1);
    EXPECT_EQ(g->VideoPlaying, 0);
    EXPECT_TRUE(Frame()->isVisible()) << "the timer leaves the panel";
}

}  // namespace
