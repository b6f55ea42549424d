// The options window's boxes: each sets its flag at once, and the few that do more.
#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "rules/protocol/message_codec.h"
#include "tests/fakes/recording_services.h"
#include "windows/dialogs/options_window.h"

namespace kav {
namespace {

class OptionsWindowTest : public ::testing::Test {
protected:
    // The window's effects land in the recording fakes, where the tests read them.
    OptionsWindowTest() { g->services = fakes.AsServices(); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(OptionsWindowTest, EachBoxSetsItsFlagAtOnce)
{
    struct Case {
        int box;
        // A pointer to member lets one loop pair each box number with the PreferenceFlags field it
        // sets.
        int16_t PreferenceFlags::*flag;
    };
    for (const Case& c : {Case{2, &PreferenceFlags::SoundOn}, Case{3, &PreferenceFlags::VideosOn},
                          Case{0, &PreferenceFlags::OpeningVideoOn}, Case{4, &PreferenceFlags::ShowRanges},
                          Case{5, &PreferenceFlags::GermanPause}}) {
        Options_Click(*g, c.box, true);
        // The cast to PreferenceFlags& lets the member pointer apply to the Game; on is -1 and off
        // is 0.
        EXPECT_EQ(static_cast<PreferenceFlags&>(*g).*c.flag, -1) << c.box;
        EXPECT_TRUE(OptionTicked(*g, c.box));
        Options_Click(*g, c.box, false);
        EXPECT_EQ(static_cast<PreferenceFlags&>(*g).*c.flag, 0) << c.box;
    }
    // A flag with a value other than on leaves its box clear.
    g->SoundOn = 1;
    EXPECT_FALSE(OptionTicked(*g, 2));
}

TEST_F(OptionsWindowTest, SoundOffStopsWhatPlaysAndOnlyANetworkGameHearsOfTheVideoBox)
{
    // Clearing the sound box logs Stop_All_Sounds.
    Options_Click(*g, 2, false);
    EXPECT_TRUE(fakes.calls.Contains("Stop_All_Sounds"));
    for (int16_t type : {GameTypeCode::SinglePlayer, GameTypeCode::PlayByEmail, GameTypeCode::NetworkHost,
                         GameTypeCode::NetworkClient}) {
        g->GameType = type;
        // Cleared for each type, so each type's two clicks are judged alone.
        fakes.network.sent.clear();
        Options_Click(*g, 3, true);
        Options_Click(*g, 3, false);
        const std::vector<std::string> expected =
            g->IsNetworkGame() ? std::vector<std::string>{"14\xA6" "1\xA6", "14\xA6" "0\xA6"} : std::vector<std::string>{};
        EXPECT_EQ(fakes.network.Texts(kLiveMessage), expected) << type;
    }
}

TEST_F(OptionsWindowTest, ThePauseBoxRedrawsTheRingOfASelectedGruppeOnly)
{
    // Unit 12 selected gets its range ring redrawn; with 40 selected no ring is drawn.
    g->SelectedUnit = 12;
    Options_Click(*g, 5, true);
    EXPECT_TRUE(fakes.calls.Contains("Draw_RangeRing 12"));
    // Cleared so only the second click's calls are counted.
    fakes.calls.Clear();
    g->SelectedUnit = 40;
    Options_Click(*g, 5, false);
    EXPECT_EQ(fakes.calls.CountStartingWith("Draw_RangeRing"), 0);
}

}  // namespace
}  // namespace kav
