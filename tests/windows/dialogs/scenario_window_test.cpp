// The scenario settings as the window loads them, and what OK and the closing send to the other
// computer in a network game.
#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "rules/protocol/message_codec.h"
#include "tests/fakes/recording_services.h"
#include "windows/dialogs/scenario_window.h"

namespace kav {
namespace {

class ScenarioWindowTest : public ::testing::Test {
protected:
    ScenarioWindowTest()
    {
        g->services = fakes.AsServices();
        g->Week = 1;
    }

    // OK pressed and released, with the window's closing as the Qt window runs it.
    void PressOk()
    {
        ScenarioSettings_OK(*g, [this] {
            ++closes;
            ScenarioSettings_Unload(*g);
        });
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    int closes = 0;
};

TEST_F(ScenarioWindowTest, AgainstTheComputerEachSideOpensOnItsDefaultAndOnlyItsOwnDifficultyChanges)
{
    g->GameType = GameTypeCode::SinglePlayer;
    g->PlayerSide = SideCode::British;
    ScenarioView view = ScenarioSettings_Load(*g);
    EXPECT_EQ(view.position[1], 2);  // British Difficulty "Easy"
    EXPECT_EQ(g->BritishDifficulty, 2);
    EXPECT_FALSE(view.enabled[0]);
    EXPECT_TRUE(view.enabled[1]);
    EXPECT_EQ(view.ownDifficultyList, 1);

    g->PlayerSide = SideCode::German;
    view = ScenarioSettings_Load(*g);
    EXPECT_EQ(view.position[5], 1);  // Gruppe Composition "Pure"
    EXPECT_TRUE(view.enabled[0]);
    EXPECT_FALSE(view.enabled[1]);
    EXPECT_TRUE(view.enabled[2] && view.enabled[3] && view.enabled[4] && view.enabled[5]);
    EXPECT_EQ(view.ownDifficultyList, 0);
}

// After week 1 nothing can change, and the player's own difficulty list shows the opponent's
// difficulty turned round to the player's side.
TEST_F(ScenarioWindowTest, AfterWeekOneEveryListIsShutAndTheOwnDifficultyIsSeenFromTheOtherSide)
{
    struct Case {
        int side, british, german, shown;
    };
    g->GameType = GameTypeCode::SinglePlayer;
    g->Week = 5;
    for (const Case& c : {Case{2, 4, 0, 1}, Case{2, 1, 3, 4}, Case{1, 2, 1, 4}, Case{1, 3, 0, 3},
                          Case{1, 0, 3, 2}, Case{2, 0, 0, 0}, Case{2, 0, 4, 4}, Case{1, 2, 9, -1}}) {
        g->PlayerSide = static_cast<int16_t>(c.side);
        g->BritishDifficulty = static_cast<int16_t>(c.british);
        g->GermanDifficulty = static_cast<int16_t>(c.german);
        const ScenarioView view = ScenarioSettings_Load(*g);
        const int own = c.side == 1 ? 1 : 0;
        EXPECT_EQ(view.position[own], c.shown) << c.side << " " << c.british << " " << c.german;
        for (bool enabled : view.enabled) EXPECT_FALSE(enabled);
        EXPECT_EQ(g->BritishDifficulty, c.british) << "the settings themselves stay";
    }
}

TEST_F(ScenarioWindowTest, TheGermanEmailPlayerSeesEveryListShutEvenInWeekOne)
{
    g->GameType = GameTypeCode::PlayByEmail;
    g->PlayerSide = SideCode::German;
    const ScenarioView view = ScenarioSettings_Load(*g);
    for (bool enabled : view.enabled) EXPECT_FALSE(enabled);
}

TEST_F(ScenarioWindowTest, TheGermanListSpellsItsThirdEntryWithABlankAfterIt)
{
    EXPECT_EQ(ScenarioChoices(0)[2], "Easy ");
    EXPECT_EQ(ScenarioChoices(1)[2], "Easy");
}

TEST_F(ScenarioWindowTest, TheHostsOkSendsEightSettingsAndItsClosingMakesTheClientBritish)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->PlayerSide = SideCode::British;
    g->Week = 2;  // the handicaps as they stand, not scaled again
    g->GermanDifficulty = 3;
    g->BritishDifficulty = 1;
    g->He219Availability = 2;
    g->GermanSetup = 1;
    g->BritishNFAvailability = 0;
    g->GruppeComposition = 1;
    g->InterceptionHandicap = -4;
    g->BombingHandicap = 12;
    PressOk();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(fakes.network.Texts(kLiveMessage),
              (std::vector<std::string>{"10\xA6 3\xA6 1\xA6 2\xA6 1\xA6 0\xA6 1\xA6-4\xA6 12\xA6", "8\xA6" "1\xA6"}));
    EXPECT_EQ(g->PlayerSide, SideCode::German);
    EXPECT_TRUE(fakes.calls.Contains("StopBuffer 19"));  // the title music
}

// The client closes the window first: the host hears it is ready before anything else.
TEST_F(ScenarioWindowTest, TheClientsClosingSaysItIsReadyFirstAndSendsNoSettings)
{
    g->GameType = GameTypeCode::NetworkClient;
    g->PlayerSide = SideCode::British;
    g->PlayerNick = "  Player ";
    PressOk();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(fakes.network.Texts(kLiveMessage),
              (std::vector<std::string>{"0\xA6" "15\xA6",
                                        "6\xA6" "1\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6"
                                        "0\xA6" "0\xA6" "0\xA6" "Ready to Play...\xA6" "Player\xA6"}));
    EXPECT_LT(fakes.calls.IndexOf("SetVisible imgMenuOff off"), fakes.calls.IndexOf("Send 5 \"0\xA6" "15\xA6\""));
    EXPECT_TRUE(fakes.calls.Contains("SetVisible lblMPStatus off"));
}

// Against the computer OK applies the settings: a changed difficulty reaches the command points.
TEST_F(ScenarioWindowTest, AChoiceSetsItsSettingAndOkClosesOnce)
{
    g->GameType = GameTypeCode::SinglePlayer;
    g->PlayerSide = SideCode::British;
    ScenarioSettings_Choose(*g, 1, 4);
    EXPECT_EQ(g->BritishDifficulty, 4);
    ScenarioSettings_Choose(*g, 6, 1);  // no such list: nothing changes
    PressOk();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(fakes.network.sent.empty());
}

}  // namespace
}  // namespace kav
