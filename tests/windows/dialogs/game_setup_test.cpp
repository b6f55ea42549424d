// The roads through the game-setup window: for each game type, side and campaign, the windows
// met on the way, in order, and the state the main window takes over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "tests/fakes/recording_services.h"
#include "windows/dialogs/game_setup.h"
#include "windows/dialogs/scenario_window.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

// The set-up window, writing what it is told into the shared log.
class FakeSetupWindow : public PlayerSideWindow {
public:
    // The log is held by reference; in GameSetupTest the fakes member is declared before window,
    // so the log is built first and outlives the window.
    explicit FakeSetupWindow(fakes::CallLog& log) : log_(log) {}
    void ShowPanel(SetupPanel panel) override
    {
        // Every panel other than GameType and Side is logged as "panel new or saved", the exact
        // text the test body looks for before it calls PlayerSide_NewOrSaved, so the two strings
        // must stay alike.
        log_.Add(panel == SetupPanel::GameType ? "panel game type"
                 : panel == SetupPanel::Side   ? "panel side"
                                               : "panel new or saved");
    }
    void HidePanels() override { log_.Add("panels hidden"); }
    void ShowSideLook(int side) override { log_.Add("side look " + std::to_string(side)); }
    void Hide() override { log_.Add("set-up hidden"); }
    void ShowMainWindow() override { log_.Add("main window"); }
    // Logged under the name Init_Map_Areas, which TheSideTakesItsLookAndItsMapLabels checks for.
    void PlaceMapAreas() override { log_.Add("Init_Map_Areas"); }

private:
    fakes::CallLog& log_;
};

// Refused stands for a cancelled file window as well as a refused password; the scripted load then
// sets NewGameFlag and ReturnToSetup to -1 instead of a week.
enum class CampaignKind { New, Saved, Refused };

struct Road {
    const char* name;
    int gameType;
    int side;  // 0: no side panel
    CampaignKind campaign;
    // The week the scripted file window writes into g->Week; read only when the file window opens
    // and the road is not Refused.
    int loadedWeek;
    std::vector<std::string> windows;
    int computerSide;
    int selectedUnit;  // a German player's main window selects the first Gruppe on Alert: none here
    // The value of g->GamePhase after the last step: 10 on every computer, e-mail and Quit road, 0
    // for Host and Join.
    int gamePhase;
    // True when the scenario window, loaded at the moment it is shown, has every list disabled;
    // checked only on roads whose log holds ShowScenario.
    bool scenarioReadOnly;
};

class GameSetupTest : public ::testing::TestWithParam<Road> {
protected:
    GameSetupTest()
    {
        g->services = fakes.AsServices();
        g->Week = 1;
        // A computer game played before: the road must set or clear the computer's side.
        g->ComputerSide = ComputerSideCode::German;
        // A unit picked earlier: Host, Join and Quit expect it to stay 7, and every other road
        // expects 31 or 0, so those roads must set it.
        g->SelectedUnit = 7;
    }

    // The windows of the road in the order met.
    std::vector<std::string> Windows() const
    {
        // Keeps the log entries that mark a window, in log order, and drops the rest; e.g. "panel
        // side", "side look 1", "panel new or saved", "ShowScenario", "main window" become those
        // names without "side look 1". "panel game type" is never kept.
        std::vector<std::string> out;
        for (const std::string& e : fakes.calls.Entries()) {
            for (const char* w : {"panel side", "panel new or saved", "ShowFileWindow load", "ShowScenario",
                                  "main window", "ShowClosingScreen"}) {
                if (e == w) out.push_back(e);
            }
            // rfind from position 0 is a starts-with test: only the start of the answer box entry
            // is fixed, and the entry is renamed to match kPrompt.
            if (e.rfind("ShowAnswer \"  Kavrolund PBEM\"", 0) == 0) out.push_back("play-back prompt");
        }
        return out;
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    FakeSetupWindow window{fakes.calls};
};

TEST_P(GameSetupTest, LeadsThroughItsWindowsToTheRightState)
{
    const Road& road = GetParam();
    std::optional<bool> readOnly;
    // The hook runs inside the code under test each time it opens a dialog, and does the dialog's
    // work on the Game before control returns.
    fakes.dialogs.onCall = [&](const std::string& call) {
        if (call == "ShowFileWindow load") {
            // The file window loads a campaign, or is cancelled or refuses the password and
            // leaves a fresh campaign behind.
            if (road.campaign == CampaignKind::Refused) {
                // A refused load leaves both flags at -1; such roads in the table still reach the
                // main window but never the scenario window.
                g->NewGameFlag = -1;
                kav::Windows(*g).ReturnToSetup = -1;
            } else {
                // ComputerSavedWeek5 sets week 5 here, and its road then shows the scenario window
                // read-only after the main window; with week 1 no scenario window follows.
                g->Week = static_cast<int16_t>(road.loadedWeek);
                // ReturnToSetup 0 marks the load as done.
                kav::Windows(*g).ReturnToSetup = 0;
            }
        }
        if (call == "ShowScenario") {
            const ScenarioView view = ScenarioSettings_Load(*g);
            // The state is taken while the window is open, through the same loader the scenario
            // window uses; readOnly is true only if no list is enabled.
            readOnly = std::none_of(view.enabled.begin(), view.enabled.end(), [](bool e) { return e; });
        }
    };

    // The steps run in the order a player clicks them: the side step only on roads with a side,
    // and the campaign step only if an earlier step showed its panel, which the German e-mail
    // roads never do.
    PlayerSide_GameType(*g, window, road.gameType);
    if (road.side != 0) PlayerSide_Side(*g, window, road.side);
    const bool newOrSavedPanel = fakes.calls.Contains("panel new or saved");
    // 0 chooses a new campaign; Saved and Refused both pass 1, so the file window opens.
    if (newOrSavedPanel) PlayerSide_NewOrSaved(*g, window, road.campaign == CampaignKind::New ? 0 : 1);

    EXPECT_EQ(Windows(), road.windows);
    EXPECT_EQ(g->GameType, road.gameType);
    // Host, Join and Quit choose no side, so their PlayerSide is not checked.
    if (road.side != 0) {
        EXPECT_EQ(g->PlayerSide, road.side);
    }
    EXPECT_EQ(g->ComputerSide, road.computerSide);
    EXPECT_EQ(g->SelectedUnit, road.selectedUnit);
    EXPECT_EQ(g->GamePhase, road.gamePhase);
    if (fakes.calls.Contains("ShowScenario")) {
        // ASSERT stops the test if the hook never recorded a state, before *readOnly is read.
        ASSERT_TRUE(readOnly.has_value());
        EXPECT_EQ(*readOnly, road.scenarioReadOnly);
    }
    // However the road went, the set-up window is gone at its end.
    EXPECT_TRUE(fakes.calls.Contains("set-up hidden"));
}

using W = std::vector<std::string>;
// kPrompt names no log entry: it is the name Windows() gives the answer box.
const std::string kSide = "panel side", kNewOrSaved = "panel new or saved", kFile = "ShowFileWindow load",
                  kScenario = "ShowScenario", kMain = "main window", kPrompt = "play-back prompt";

// Each instance is named after Road::name, so names must be unique and legal in a test name.
// EmailBritishTurnFileWeek3 traces as: the file window loads week 3, the main window, a read-only
// scenario window, then the play-back prompt.
INSTANTIATE_TEST_SUITE_P(
    Roads, GameSetupTest,
    ::testing::Values(
        Road{"ComputerBritishNew", 1, 1, CampaignKind::New, 1, W{kSide, kNewOrSaved, kScenario, kMain}, 2, 31, 10, false},
        Road{"ComputerGermanNew", 1, 2, CampaignKind::New, 1, W{kSide, kNewOrSaved, kScenario, kMain}, 1, 0, 10, false},
        Road{"ComputerSavedWeek1", 1, 1, CampaignKind::Saved, 1, W{kSide, kNewOrSaved, kFile, kMain}, 2, 31, 10, false},
        Road{"ComputerSavedWeek5", 1, 2, CampaignKind::Saved, 5, W{kSide, kNewOrSaved, kFile, kMain, kScenario}, 1, 0,
             10, true},
        Road{"ComputerLoadCancelled", 1, 1, CampaignKind::Refused, 1, W{kSide, kNewOrSaved, kFile, kMain}, 2, 31, 10,
             false},
        Road{"EmailBritishNew", 4, 1, CampaignKind::New, 1, W{kSide, kNewOrSaved, kScenario, kMain}, 0, 31, 10, false},
        Road{"EmailBritishTurnFileWeek3", 4, 1, CampaignKind::Saved, 3,
             W{kSide, kNewOrSaved, kFile, kMain, kScenario, kPrompt}, 0, 31, 10, true},
        Road{"EmailBritishTurnFileWeek1", 4, 1, CampaignKind::Saved, 1, W{kSide, kNewOrSaved, kFile, kMain, kPrompt}, 0,
             31, 10, false},
        Road{"EmailGermanTurnFile", 4, 2, CampaignKind::Saved, 1, W{kSide, kFile, kMain, kScenario}, 0, 0, 10, true},
        Road{"EmailGermanWrongPassword", 4, 2, CampaignKind::Refused, 1, W{kSide, kFile, kMain}, 0, 0, 10, false},
        Road{"Host", 2, 0, CampaignKind::New, 1, W{kMain}, 0, 7, 0, false},
        Road{"Join", 3, 0, CampaignKind::New, 1, W{kMain}, 0, 7, 0, false},
        Road{"Quit", 6, 0, CampaignKind::New, 1, W{kMain, "ShowClosingScreen"}, 2, 7, 10, false}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

TEST_F(GameSetupTest, ANetworkGameLeavesTheChatButtonOnAndTheStatusLabelReady)
{
    // Only NetworkHost is tried; each check is an exact log line from the main window's controls.
    PlayerSide_GameType(*g, window, GameTypeCode::NetworkHost);
    EXPECT_TRUE(fakes.calls.Contains("SetPicture imgMMenu(3) 342"));
    EXPECT_TRUE(fakes.calls.Contains("SetEnabled imgMMenu(3) on"));
    EXPECT_TRUE(fakes.calls.Contains("Move lblMPStatus 800 40"));
    EXPECT_TRUE(fakes.calls.Contains("Move picMainMenu 770 5"));
}

// The choice of a side puts the side's buttons and the map labels in place for the campaign:
// city names for the British, airfield names for the German player.
TEST_F(GameSetupTest, TheSideTakesItsLookAndItsMapLabels)
{
    PlayerSide_GameType(*g, window, GameTypeCode::SinglePlayer);
    // The side step follows the game type step, as on the roads.
    PlayerSide_Side(*g, window, SideCode::German);
    // ShowSideLook logs the side number, so SideCode::German shows as 2 here.
    EXPECT_TRUE(fakes.calls.Contains("side look 2"));
    EXPECT_TRUE(fakes.calls.Contains("Init_Map_Areas"));
    EXPECT_EQ(fakes.calls.CountStartingWith("Play_SoundBuffer"), 2);  // a click for each button
}

TEST_F(GameSetupTest, TheExitButtonAsksFirstAndOnlyYesEndsTheProgram)
{
    // Answers are given in order: the first call gets No, the second Yes.
    fakes.dialogs.answers = {"No", "Yes"};
    PlayerSide_Exit(*g);
    EXPECT_FALSE(fakes.calls.Contains("ShowClosingScreen"));
    PlayerSide_Exit(*g);
    EXPECT_TRUE(fakes.calls.Contains("ShowClosingScreen"));
    // Each call shows one answer box, whatever the reply.
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 2u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "Are you sure you want to quit Kavrolund?");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  Kavrolund");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].style, 1);
}

// A plain TEST: PlayerSide_PassesKey takes no Game and needs no fixture.
TEST(GameSetupKeys, EscWithExactlyOneOfShiftCtrlAltDoesNothing)
{
    struct Case {
        int key;
        bool shift, ctrl, alt, passes;
    };
    // Key 27 passes alone or with two or three modifiers and is held back with exactly one; key 65
    // does not pass even with none. E.g. shift alone gives false, shift with ctrl gives true.
    for (const Case& c : {Case{27, false, false, false, true}, Case{27, true, false, false, false},
                          Case{27, false, true, false, false}, Case{27, false, false, true, false},
                          Case{27, true, true, false, true}, Case{27, true, true, true, true},
                          Case{65, false, false, false, false}}) {
        // On failure the message shows the key and the three flags as digits.
        EXPECT_EQ(PlayerSide_PassesKey(c.key, c.shift, c.ctrl, c.alt), c.passes)
            << c.key << " " << c.shift << c.ctrl << c.alt;
    }
}

}  // namespace
}  // namespace kav
