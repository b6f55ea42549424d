// The host and join windows' rules on the recording fakes: the session details' check, the
// campaign and side steps with the messages they send, the start of the game, the player lists
// and the boxes of a refused join, and leaving the session.
#include "windows/dialogs/session_windows.h"

#include <gtest/gtest.h>

#include "ports/controls/session_windows_controls.h"
#include "ports/game.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/receive.h"
#include "rules/protocol/session_layer.h"
#include "tests/fakes/recording_services.h"
#include "windows/dialogs/scenario_window.h"

namespace kav {
namespace {

// Each test starts as a network host with ALPHA and BRAVO in the fake session.
class SessionWindows : public ::testing::Test {
protected:
    SessionWindows()
    {
        g->services = fakes.AsServices();
        g->GameType = GameTypeCode::NetworkHost;
        fakes.network.players = {"ALPHA", "BRAVO"};
    }
    // Every text the fake network sent, in order.
    std::vector<std::string> Sent() const { return fakes.network.Texts(); }
    std::string LastBox() const
    {
        // Empty when no answer box was shown, so tests compare against "" for none.
        return fakes.dialogs.answerBoxes.empty() ? "" : fakes.dialogs.answerBoxes.back().text;
    }

    fakes::FakeServices fakes;
    fakes::FakeMainWindow host{frmKAVHost::AllControls()};
    fakes::FakeMainWindow join{frmKAVJoin::AllControls()};
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(SessionWindows, CheckInfoWantsEveryDetailAndAMaximumOfAtLeastOne)
{
    struct Row {
        HostDetails details;
        bool complete;
    };
    // Max players is trimmed and rounded to a whole number that must be at least 1: " 2 " and
    // "0.6" pass, "0" fails; text that is no number, or any empty field, fails.
    const Row rows[] = {
        {{"ALPHA", "4", "Host", "ALPHA"}, true},
        {{"ALPHA", " 2 ", "Host", "ALPHA"}, true},
        {{"ALPHA", "0.6", "Host", "ALPHA"}, true},
        {{"ALPHA", "0.5", "Host", "ALPHA"}, false},  // the nearest whole number, a half to even: 0
        {{"ALPHA", "0", "Host", "ALPHA"}, false},
        {{"ALPHA", "ab", "Host", "ALPHA"}, false},
        {{"ALPHA", "", "Host", "ALPHA"}, false},
        {{"", "4", "Host", "ALPHA"}, false},
        {{"ALPHA", "4", "", "ALPHA"}, false},
        {{"ALPHA", "4", "Host", ""}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Check_Info(row.details), row.complete) << row.details.maxPlayers << "/" << row.details.sessionName;
}

TEST_F(SessionWindows, TheHostWindowOpensGermanWithItsDefaultsAndNoPasswordInItsBox)
{
    // Loading makes the host German, turns the main window's planning off and counts one player.
    HostWindow_Load(*g, WindowControls(host));
    EXPECT_EQ(g->PlayerSide, SideCode::German);
    EXPECT_EQ(fakes.mainWindow.Enabled(frmKAV::picPlanning), false);
    EXPECT_EQ(host.Caption(frmKAVHost::txtMaxPlayers), "4");
    EXPECT_EQ(host.Caption(frmKAVHost::txtHostName), "Host");
    EXPECT_EQ(host.Caption(frmKAVHost::txtSessionName), host.Caption(frmKAVHost::txtHostNick));
    // The box holds kHiddenPassword, not the password.
    EXPECT_EQ(host.Caption(frmKAVHost::txtPassword), kHiddenPassword);
    EXPECT_EQ(host.Picture(frmKAVHost::imgButton[3]), "494");
    EXPECT_EQ(host.Enabled(frmKAVHost::imgScenario[1]), false);
    EXPECT_EQ(host.Line(frmKAVHost::linWindow[2]), (fakes::LineEnds{187, 15, 187, 330}));
    EXPECT_EQ(g->PlayerCount, 1);
}

TEST_F(SessionWindows, ACampaignButtonBelowTwoPlayersOnlyShowsItsBoxAndANewCampaignIsSentThenSetUp)
{
    HostWindow_Load(*g, WindowControls(host));
    // The session opens with one player, so campaign button 1 only shows its box, on both presses,
    // and nothing is sent.
    HostSessionOpened(*g, WindowControls(host));
    fakes.network.players = {"ALPHA"};
    HostTimer(*g, WindowControls(host), false);
    for (int press = 0; press < 2; ++press) {
        EXPECT_FALSE(HostCampaignClick(*g, WindowControls(host), 1));
        EXPECT_EQ(LastBox(), "Host cannot start a game with less than two players!");
    }
    EXPECT_TRUE(Sent().empty());

    fakes.network.players = {"ALPHA", "BRAVO"};
    // The timer sees the second player; its next tick returns false, so the chat window is shown
    // only once.
    EXPECT_TRUE(HostTimer(*g, WindowControls(host), false)) << "the chat window shows once the second player is in";
    EXPECT_FALSE(HostTimer(*g, WindowControls(host), true));
    EXPECT_EQ(host.State(frmKAVHost::lstPlayers).listItems, (std::vector<std::string>{"ALPHA", "BRAVO"}));
    EXPECT_EQ(host.Caption(frmKAVHost::lblPlayer[2]).value_or(""), "") << "the fake has no open host window";

    // Button 2 picks a saved campaign and returns true with nothing sent; button 1 then sends one
    // message, shows the scenario window, resets side list 2 to item 0 and enables the advice
    // label.
    EXPECT_TRUE(HostCampaignClick(*g, WindowControls(host), 2)) << "a saved game shows the file list";
    EXPECT_FALSE(HostCampaignClick(*g, WindowControls(host), 1));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"7\xA6"}));
    EXPECT_TRUE(fakes.dialogs.calls.Contains("ShowScenario"));
    EXPECT_EQ(host.State(frmKAVHost::cboPSide[2]).selectedItem, 0);
    EXPECT_EQ(host.Enabled(frmKAVHost::lblAdvice), true);
    // Used again, it sends again.
    HostCampaignClick(*g, WindowControls(host), 1);
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(SessionWindows, TheSideListSendsTheOtherSideAndEnablesStartGameOnlyForTwoSides)
{
    struct Row {
        int list;
        std::string sent;
        bool startGame;
        std::string otherLabel;
    };
    const Row rows[] = {
        {1, "8\xA6 2\xA6", true, "German"},
        {2, "8\xA6 1\xA6", true, "British"},
        {0, "8\xA6 0\xA6", false, ""},
    };
    // Each row picks a side on a fresh window: the other side is sent and named, and Start Game
    // turns on only for list 1 or 2; list 0 sends 0, leaves it off and asks for both sides.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.list);
        fakes::FakeMainWindow window{frmKAVHost::AllControls()};
        // Cleared for each row so Sent() and LastBox() see only this row.
        fakes.network.sent.clear();
        fakes.dialogs.answerBoxes.clear();
        HostSideClick(*g, WindowControls(window), row.list);
        EXPECT_EQ(g->PlayerSide, row.list);
        EXPECT_EQ(Sent(), std::vector<std::string>{row.sent});
        EXPECT_EQ(window.Enabled(frmKAVHost::imgButton[3]).value_or(false), row.startGame);
        EXPECT_EQ(window.Caption(frmKAVHost::lblPlayer[0]).value_or(""), row.otherLabel);
        EXPECT_EQ(LastBox(), row.startGame ? "" : "Ensure both players have been assigned a side!");
    }
}

TEST_F(SessionWindows, StartGameSelectsTheSidesFirstUnitAndWaitsOnTheClient)
{
    // British selects unit 31 and German unit 1; either way the host sends one message, sets the
    // title picture and status, and turns planning back on.
    for (int16_t side : {SideCode::British, SideCode::German}) {
        g->PlayerSide = side;
        fakes.network.sent.clear();
        HostStartGame(*g);
        EXPECT_EQ(g->SelectedUnit, side == SideCode::British ? 31 : 1);
        EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgTitle), side == SideCode::British ? "108" : "109");
        EXPECT_EQ(Sent(), std::vector<std::string>{"0\xA6" "1\xA6"});
        EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblMPStatus), "Waiting on Client...");
        EXPECT_EQ(fakes.mainWindow.Enabled(frmKAV::picPlanning), true);
    }
}

TEST_F(SessionWindows, TheHostsScenarioSettingsEnableStartGameInTheOpenHostWindow)
{
    // With the host window registered, closing the scenario window reaches it: Start Game gets
    // picture 491 in place of the 494 shown at load, and turns on.
    fakes.dialogs.hostWindow = &host;
    ScenarioSettings_Unload(*g);
    EXPECT_EQ(host.Picture(frmKAVHost::imgButton[3]), "491");
    EXPECT_EQ(host.Enabled(frmKAVHost::imgButton[3]), true);
}

TEST_F(SessionWindows, ListPlayersCountsEveryPlayerAndNamesOnlyTheFirstTwoInTheHostWindow)
{
    fakes.dialogs.hostWindow = &host;
    // Every name counts, three here; the first two are trimmed and shown in the host window's
    // labels, and the third is not shown.
    fakes.network.players = {" ALPHA ", "BRAVO", "CHARLIE"};
    List_Players(*g);
    EXPECT_EQ(g->PlayerCount, 3);
    EXPECT_EQ(host.Caption(frmKAVHost::lblPlayer[1]), "ALPHA");
    EXPECT_EQ(host.Caption(frmKAVHost::lblPlayer[2]), "BRAVO");
}

TEST_F(SessionWindows, TheJoinWindowsStepsAndItsRefusals)
{
    g->GameType = GameTypeCode::NetworkClient;
    // The join window makes the player British.
    JoinWindow_Load(*g, WindowControls(join));
    EXPECT_EQ(g->PlayerSide, SideCode::British);
    EXPECT_EQ(join.Picture(frmKAVJoin::imgButton[2]), "500");
    EXPECT_EQ(join.Visible(frmKAVJoin::Label8), false);

    // Connecting changes button 1's picture and disables it.
    JoinConnectPressed(*g, WindowControls(join));
    EXPECT_EQ(join.Picture(frmKAVJoin::imgButton[1]), "522");
    EXPECT_EQ(join.Enabled(frmKAVJoin::imgButton[1]), false);

    // A failed search shows the IP box; a found session is listed and the name and hidden password
    // are filled in.
    JoinSessionsSearched(*g, WindowControls(join), false, {});
    EXPECT_EQ(LastBox(), "Cannot find designated IP Address!");
    JoinSessionsSearched(*g, WindowControls(join), true, {"ALPHA"});
    EXPECT_EQ(join.State(frmKAVJoin::lstSessions).listItems, std::vector<std::string>{"ALPHA"});
    EXPECT_EQ(join.Caption(frmKAVJoin::txtRealName), "Player");
    EXPECT_EQ(join.Caption(frmKAVJoin::txtPassword), kHiddenPassword);

    // No flag means no refusal; bits 0x1 and 0x20 each give their own refusal text.
    EXPECT_EQ(JoinFlagsRefusal(0), "");
    EXPECT_EQ(JoinFlagsRefusal(0x1), "No New Players");
    EXPECT_EQ(JoinFlagsRefusal(0x20), "Join disabled!");
    EXPECT_TRUE(Check_Join_Info("Player", "Player"));
    // Check_Join_Info fails when its second text is empty.
    EXPECT_FALSE(Check_Join_Info("Player", ""));

    // Joining sets InSession, starts Timer1, lists the players and redraws the range circles.
    JoinJoined(*g, WindowControls(join));
    EXPECT_TRUE(g->InSession);
    EXPECT_EQ(join.Caption(frmKAVJoin::Label8), "Waiting for host...");
    EXPECT_EQ(join.Timer(frmKAVJoin::Timer1).enabled, true);
    EXPECT_EQ(join.State(frmKAVJoin::lstPlayers).listItems, (std::vector<std::string>{"ALPHA", "BRAVO"}));
    EXPECT_TRUE(fakes.display.calls.Contains("Draw_Range_Circles"));
}

// "Yes" quits the game: the peer is told and the set-up shows.
TEST_F(SessionWindows, TheCloseQuestionQuitsOnlyOnYes)
{
    // The quit message is built with the codec, so the test need not spell out its bytes.
    const std::string quit = NetMessage(MessageCode::SessionControl).BareNumber(SessionControlCode::QuitGame).Finish();
    fakes.dialogs.answers = {"No", "Yes"};
    // No returns false, sends nothing and leaves the set-up unshown.
    EXPECT_FALSE(AskQuitSession(*g, 0));
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(fakes.calls.Contains("ShowPlayerSide"));
    EXPECT_TRUE(AskQuitSession(*g, 0));
    EXPECT_EQ(Sent(), std::vector<std::string>{quit});
    EXPECT_TRUE(fakes.calls.Contains("ShowPlayerSide"));
}

TEST_F(SessionWindows, ALostConnectionShowsTheQuitBoxOnlyInASessionAndALeaveNever)
{
    // In a session a player-left notice alone shows no box; only with connectionLost set does the
    // quit box show.
    g->InSession = true;
    PeerDelivery left{0, kPlayerLeftNotice, {}, {}};
    fakes.network.incoming.push_back(left);
    Receive_Net_Message(*g);
    EXPECT_EQ(LastBox(), "");
    left.connectionLost = true;
    fakes.network.incoming.push_back(left);
    Receive_Net_Message(*g);
    EXPECT_EQ(LastBox(), "The other player has quit the game!");

    // Leaving clears InSession and calls Leave on the network.
    Exit_Network(*g);
    EXPECT_FALSE(g->InSession);
    EXPECT_TRUE(fakes.network.calls.Contains("Leave"));
    // Cleared so LastBox() sees only what the next delivery shows.
    fakes.dialogs.answerBoxes.clear();
    fakes.network.incoming.push_back(left);
    Receive_Net_Message(*g);
    EXPECT_EQ(LastBox(), "") << "after leaving, a lost connection is no news";
}

}  // namespace
}  // namespace kav
