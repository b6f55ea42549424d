// The title window: splash or video, the title music, Esc, the closing screen, and the way back
// to the game set-up.
#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "windows/dialogs/title_window.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

// Each test gets a fresh Game whose services go to the recording fakes, so fakes.calls holds only
// what that test's own calls did. The installation folder is set before the services are handed
// over.
class TitleWindowTest : public ::testing::Test {
protected:
    TitleWindowTest()
    {
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g->services = fakes.AsServices();
    }

    // Members are destroyed in reverse order of declaration, so g, and the services it holds, go
    // before the fakes they point at.
    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(TitleWindowTest, TheSplashPlaysTheTitleMusicOnceWhenSoundIsOnAndLastsFiveSecondsEitherWay)
{
    // SoundOn -1 is on and 0 is off. With sound on, the load must set buffer 19's volume, stop the
    // buffer, then restart it to play once, in that order.
    g->SoundOn = -1;
    TitleLoad load = Title_Load(*g);
    EXPECT_EQ(load.screen, TitleScreen::Splash);
    EXPECT_EQ(load.timeMs, 5000);
    EXPECT_EQ(fakes.calls.Entries(), (std::vector<std::string>{"SetBufferVolume 19 0", "StopBuffer 19",
                                                                "Play_SoundBuffer 19 restart once"}));
    // Clearing the log leaves the second load's check with only its own calls. With sound off no
    // service is called, yet the splash still lasts 5000 ms.
    fakes.calls.Clear();
    g->SoundOn = 0;
    load = Title_Load(*g);
    EXPECT_EQ(load.timeMs, 5000);
    EXPECT_TRUE(fakes.calls.Entries().empty());
}

TEST_F(TitleWindowTest, TheOpeningVideoRunsTwentySevenSecondsWithoutMusic)
{
    // With both flags on, the video wins over the splash, the video path is set with backslashes,
    // and the title music is not started.
    g->SoundOn = -1;
    g->OpeningVideoOn = -1;
    const TitleLoad load = Title_Load(*g);
    EXPECT_EQ(load.screen, TitleScreen::OpeningVideo);
    EXPECT_EQ(load.timeMs, 27000);
    EXPECT_EQ(g->VideoPath, "\\video\\KAV_Opening.avi");
    EXPECT_FALSE(fakes.calls.Contains("Play_SoundBuffer 19 restart once"));
}

TEST_F(TitleWindowTest, EscStopsTheMusicAndClosesOnlyEscActsAndOnTheClosingScreenItEndsTheProgram)
{
    // Enter (13) and space (32) return Nothing and call no service; only Esc (27) closes the
    // title, and it stops buffer 19.
    EXPECT_EQ(Title_KeyDown(*g, 13), TitleKey::Nothing);
    EXPECT_EQ(Title_KeyDown(*g, 32), TitleKey::Nothing);
    EXPECT_TRUE(fakes.calls.Entries().empty());
    EXPECT_EQ(Title_KeyDown(*g, 27), TitleKey::CloseTitle);
    EXPECT_TRUE(fakes.calls.Contains("StopBuffer 19"));

    // Once the window state's ClosingScreen flag is set, the next load picks the closing screen.
    // There 'A' (65) still does nothing, and Esc ends the program instead of closing the title.
    Windows(*g).ClosingScreen = -1;
    EXPECT_EQ(Title_Load(*g).screen, TitleScreen::Closing);
    EXPECT_EQ(Title_KeyDown(*g, 65), TitleKey::Nothing);
    EXPECT_EQ(Title_KeyDown(*g, 27), TitleKey::EndProgram);
}

TEST_F(TitleWindowTest, TheUnloadOpensTheSetUpWithAFreshCampaignAndTheDefaultPointerAndLetsTheMusicPlay)
{
    // Week starts at 9 so that its reset to 1 shows a fresh campaign. The unload must not stop
    // buffer 19, so the music carries on into the set-up.
    g->Week = 9;
    Title_Unload(*g);
    EXPECT_TRUE(fakes.calls.Contains("ShowPlayerSide"));
    EXPECT_TRUE(fakes.calls.Contains("Load_Cursor 1"));
    EXPECT_FALSE(fakes.calls.Contains("StopBuffer 19"));
    EXPECT_EQ(g->Week, 1);
}

}  // namespace
}  // namespace kav
