// What the main window shows of the network session's steps: the status label's messages, the
// menu's cover and the planning panel, the raids kept above the other icons, the speed button,
// the chat window and the box of a file kept under a free name.
#include "windows/main/network_steps.h"

#include "ports/controls/pictures.h"
#include "rules/net/chat.h"
#include "tests/windows/main/window_fixture.h"
#include "windows/main/window_notifications.h"

namespace kav::testing {
namespace {

using namespace frmKAV;

// Adds the notifications under test to the shared window fixture, so each test calls a step of
// `shown` with the fixture's game `g` and reads what the recording fakes saw.
class NetworkStepsTest : public WindowFixture {
protected:
    WindowNotifications shown;
};

TEST_F(NetworkStepsTest, TheStatusLabelSaysWhatThePlayerWaitsFor)
{
    // One row per status message: a name for the trace, the notification to call, the
    // `PlanningHandover` value the game holds at that moment and the caption expected.
    struct Case {
        const char* step;
        void (*tell)(WindowNotifications&, Game&);
        // Only the two ready messages use a handover above 0: 1 gives "Client is Ready..." and 2
        // gives "Host is Ready...". The other rows leave it at 0.
        int16_t handover;
        const char* caption;
    };
    const Case cases[] = {
        {"the client is ready", [](WindowNotifications& n, Game& g) { n.PeerPlanningDone(g); }, 1, "Client is Ready..."},
        {"the host is ready", [](WindowNotifications& n, Game& g) { n.PeerPlanningDone(g); }, 2, "Host is Ready..."},
        {"waiting on the host", [](WindowNotifications& n, Game& g) { n.WaitingOnHost(g); }, 0, "Waiting on Host..."},
        {"a file arrives", [](WindowNotifications& n, Game& g) { n.GameFileArriving(g); }, 0, "Receiving Game Data..."},
    };
    // Each row runs on its own fresh fakes. A caption, timer or colour from an earlier row cannot
    // pass for this row's result, and a colour never set reads as `nullopt`.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        fakes::FakeServices fresh;
        g.services = fresh.AsServices();
        // Set before the notification is called, because `PeerPlanningDone` picks its caption from
        // this value.
        g.PlanningHandover = c.handover;
        c.tell(shown, g);
        EXPECT_EQ(fresh.mainWindow.Caption(lblMPStatus), c.caption);
        EXPECT_EQ(fresh.mainWindow.Timer(tmrMPStatus).enabled, true) << "it blinks";
        const std::optional<uint32_t> colour = fresh.mainWindow.State(lblMPStatus).backColour;
        const std::optional<uint32_t> green = Rgb(0, 255, 0);
        // A handover above 0 expects `Rgb(0, 255, 0)`. A handover of 0 expects no back colour set
        // at all, not some other colour.
        EXPECT_EQ(colour, c.handover > 0 ? green : std::nullopt) << "a peer that is ready shows green";
    }
    // Puts `g` back on the fixture's own fakes, which the checks that follow read.
    g.services = fakes.AsServices();

    // The end of the wait stops the blink timer and hides the label, not only its text.
    shown.PeerWaitOver(g);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrMPStatus).enabled, false);
    EXPECT_EQ(fakes.mainWindow.Visible(lblMPStatus), false);
}

TEST_F(NetworkStepsTest, TheMenuIsCoveredFromTheStartUntilTheClientsNightIsPrepared)
{
    // Starting a network game enables the planning panel and shows the menu cover in front, above
    // the other controls.
    shown.NetworkGameStarted(g);
    EXPECT_EQ(fakes.mainWindow.Enabled(picPlanning), true);
    EXPECT_EQ(fakes.mainWindow.Visible(imgMenuOff), true);
    EXPECT_GT(fakes.mainWindow.State(imgMenuOff).frontOrder, 0);
    // Compares the positions of the two calls in the record. The session windows must be closed
    // before the scenario is shown.
    EXPECT_LT(fakes.calls.IndexOf("CloseSessionWindows"), fakes.calls.IndexOf("ShowScenarioWithoutWaiting"));

    // Only the client's prepared night lifts the cover again.
    shown.ClientNightPrepared(g);
    EXPECT_EQ(fakes.mainWindow.Visible(imgMenuOff), false);

    // The status timer is switched on first, so the checks below show `PlanningClosedForNight`
    // turning it off rather than finding it already off.
    WindowControls(fakes.mainWindow).SetTimerEnabled(tmrMPStatus, true);
    shown.PlanningClosedForNight(g);
    EXPECT_EQ(fakes.mainWindow.Visible(picPlanning), false);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrMPStatus).enabled, false);
    EXPECT_EQ(fakes.mainWindow.Visible(lblMPStatus), false);
}

// Only the British raids under way are lifted above the other icons; the sorties are drawn after.
TEST_F(NetworkStepsTest, AMissionTheHostMovedKeepsTheRaidsUnderWayOnTop)
{
    // Mission 33 is the raid under way. Mission 34 differs from it only by activity 0, and mission
    // 35 only by the German side.
    g.Missions[33].Side = SideCode::British;
    g.Missions[33].Activity = 6;
    g.Missions[34].Side = SideCode::British;
    g.Missions[34].Activity = 0;
    g.Missions[35].Side = SideCode::German;
    g.Missions[35].Activity = 6;
    shown.MissionMovedByHost(g, 33);
    EXPECT_GT(fakes.mainWindow.State(imgMission[33]).frontOrder, 0);
    EXPECT_GT(fakes.mainWindow.State(imgMission2[33]).frontOrder, 0);
    // A front order of 0 means the control was never brought forward.
    EXPECT_EQ(fakes.mainWindow.State(imgMission[34]).frontOrder, 0);
    EXPECT_EQ(fakes.mainWindow.State(imgMission[35]).frontOrder, 0);
    const auto& calls = fakes.mainWindow.calls;
    // Both icons of mission 33 are lifted. The second icon must be brought to front before
    // `Draw_SUnits`, so the sorties are drawn over the raids.
    EXPECT_LT(calls.IndexOf(fakes::FakeMainWindow::Entry("BringToFront", imgMission2[33])), calls.IndexOf("Draw_SUnits"));
}

TEST_F(NetworkStepsTest, TheSpeedTheHostSetRunsTheTimerAndShowsOnTheButton)
{
    // A `nullopt` picture or blink state means the call never touched that control on the fresh
    // fakes.
    struct Case {
        int16_t interval;
        std::optional<std::string> picture;
        std::optional<bool> blinks;
    };
    // An interval of 200 or 0 shows the fast picture and starts the blink. 1000 shows the normal
    // picture and stops the blink. 500 is neither, so the button is left alone.
    const Case cases[] = {
        {200, std::to_string(Picture::SpeedFast), true},
        {0, std::to_string(Picture::SpeedFast), true},
        {1000, std::to_string(Picture::SpeedNormal), false},
        {500, std::nullopt, std::nullopt},  // no speed of the button's: it stays as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        fakes::FakeServices fresh;
        g.services = fresh.AsServices();
        g.TickInterval = c.interval;
        shown.GameSpeedChanged(g);
        // The game timer takes the interval in every row, including 0 and 500.
        EXPECT_EQ(fresh.mainWindow.Timer(tmrGame).intervalMs, c.interval);
        EXPECT_EQ(fresh.mainWindow.Picture(imgMMenu[18]), c.picture);
        EXPECT_EQ(fresh.mainWindow.Timer(tmrGSpeed).enabled, c.blinks);
    }
    g.services = fakes.AsServices();
}

TEST_F(NetworkStepsTest, AReceivedChatLineOpensTheWindowAtItsPlaceListsItAndBlinks)
{
    ChatPush(g, "Host", "hello");
    shown.ChatReceived(g);
    EXPECT_TRUE(fakes.dialogs.chatShown);
    // Each row reads: a leading space, "From ", the sender, a colon, then the text.
    EXPECT_EQ(fakes.dialogs.chatRows, std::vector<std::string>{" From Host: hello"});
    const auto& calls = fakes.calls;
    // The window is shown at its home place, then one row is listed, then the blink starts, in
    // that order.
    EXPECT_LT(calls.IndexOf("ShowChat home"), calls.IndexOf("ListChat 1"));
    EXPECT_LT(calls.IndexOf("ListChat 1"), calls.IndexOf("StartChatBlink"));

    ChatPush(g, "Player", "over");
    shown.ChatLinesChanged(g);
    // The newer line is listed first.
    EXPECT_EQ(fakes.dialogs.chatRows, (std::vector<std::string>{" From Player: over", " From Host: hello"}));
}

TEST_F(NetworkStepsTest, AFileKeptUnderAFreeNameIsToldInABox)
{
    // The box text is the lead text, then " as ", then the quoted name, then " beside the file of
    // that name."
    shown.FileKeptUnderOtherName(g, "Received game saved", "Week 12 (2).btl");
    // Asserted, so the reads of entry 0 below cannot run on an empty list.
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  Kavrolund Multiplayer");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "Received game saved as \"Week 12 (2).btl\" beside the file of that name.");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].buttons, "OK");
}

}  // namespace
}  // namespace kav::testing
