// The command bar: the return order and the other German orders on a Gruppe that may be
// ordered, the refusal while a raid is planned, the quit path, the speed toggle, the stepping
// that cancels a pending map order, the help, and the press and release of the buttons.
#include "tests/support/own_installation.h"
#include "windows/display/window_state.h"
#include "windows/main/command_bar.h"

#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/dispatcher.h"
#include "tests/windows/main/window_fixture.h"

namespace kav::testing {
namespace {

using namespace frmKAV;

class CommandBarTest : public WindowFixture {
protected:
    CommandBarTest()
    {
        g.GameType = GameTypeCode::NetworkHost;
        g.GamePhase = GamePhaseCode::BetweenPulses;
        g.SoundOn = -1;
        g.Running = kRunning;
    }

    // Gruppe u out on a sortie hunting raid 33.
    Mission& Out(int u, int16_t type = TypeCode::GermanNightfighter)
    {
        Mission& m = g.Missions[u];
        m.MissionType = type;
        m.Activity = ActivityCode::Flying;
        m.Order = OrderCode::Hunt;
        m.TargetRaid = 33;
        m.DestX = 700;
        m.DestY = 250;
        g.Units[u].Status = StatusCode::Committed;
        return m;
    }
};

TEST_F(CommandBarTest, ReturnOrderSendsTheGruppeHome)
{
    struct Case {
        int16_t type;
        const char* sound;
    };
    for (const Case c : {Case{TypeCode::GermanNightfighter, kNightfighterBack}, Case{TypeCode::WildeSau, kGruppeBack}}) {
        SCOPED_TRACE(c.type);
        fakes.media.calls.Clear();
        fakes.network.sent.clear();
        // The unit panel takes the sortie's kind from the Gruppe's aircraft.
        g.AircraftTypes.Writable()[47].TYPE = c.type == TypeCode::WildeSau ? 1 : 2;
        g.Units[12].SlotType1 = 47;
        Mission& m = Out(12, c.type);
        g.SelectedUnit = 12;
        imgMMenu_Click(g, 10);
        EXPECT_EQ(m.Activity, ActivityCode::Returning);
        EXPECT_EQ(m.Order, OrderCode::Return);
        EXPECT_EQ(m.TargetRaid, 0);
        EXPECT_EQ(m.DestX, g.Targets[kAirfieldBase + 12].X);
        EXPECT_EQ(m.DestY, g.Targets[kAirfieldBase + 12].Y);
        EXPECT_EQ(g.Units[12].Status, StatusCode::ReturningToBase);
        EXPECT_EQ(fakes.network.Texts(kLiveMessage), (std::vector<std::string>{Message("53", " 12")}));
        // The click, the order's sound, and the Gruppe's answer as it turns for home.
        EXPECT_EQ(Played(), (std::vector<std::string>{kClick, kReturnOrder, c.sound}));
    }
}

TEST_F(CommandBarTest, ReturnOrderNeedsAGruppeOutWithAnAirfield)
{
    Out(12);
    g.Units[12].BaseAirfield = 0;
    Out(14).Activity = 0;
    for (int16_t u : {int16_t{12}, int16_t{14}}) {
        SCOPED_TRACE(u);
        g.SelectedUnit = u;
        const GameState before = g;
        imgMMenu_Click(g, 10);
        EXPECT_TRUE(SameState(before, g));
        EXPECT_TRUE(fakes.network.Texts(kLiveMessage).empty());
    }
}

// A selection that is no German Gruppe gets no order; past the Gruppen it would otherwise
// rewrite a British raid's slot.
TEST_F(CommandBarTest, OrdersNeedAGermanGruppe)
{
    Out(15);
    g.Units[15].Side = SideCode::British;
    Mission& raid = g.Missions[31];
    raid.Side = SideCode::British;
    raid.MissionType = TypeCode::MainForce;
    raid.Activity = ActivityCode::Flying;
    for (int16_t selected : {int16_t{15}, int16_t{31}, int16_t{0}}) {
        SCOPED_TRACE(selected);
        g.SelectedUnit = selected;
        const GameState before = g;
        for (int order : {8, 9, 10, 12}) imgMMenu_Click(g, order);
        EXPECT_TRUE(SameState(before, g));
        EXPECT_TRUE(fakes.network.Texts(kLiveMessage).empty());
    }
}

TEST_F(CommandBarTest, OrdersWaitForTheMapClick)
{
    struct Case {
        int button;
        int16_t mode;
        int cursor;
    };
    g.SelectedUnit = 3;
    for (const Case c : {Case{8, 50, 4}, Case{9, 16, 3}, Case{12, 51, 4}}) {
        SCOPED_TRACE(c.button);
        imgMMenu_Click(g, c.button);
        EXPECT_EQ(Windows(g).MapClickMode, c.mode);
        EXPECT_EQ(fakes.mainWindow.Cursor(), c.cursor);
    }
    // The patrol order stands at once, and stepping on cancels the map order but not it.
    EXPECT_EQ(g.Missions[3].Order, OrderCode::Patrol);
    imgMMenu_Click(g, 6);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
    EXPECT_EQ(fakes.mainWindow.Cursor(), 1);
    EXPECT_EQ(g.Missions[3].Order, OrderCode::Patrol);
}

TEST_F(CommandBarTest, SaveQuitAndPauseWaitForTheRaidPlanner)
{
    g.GameType = GameTypeCode::SinglePlayer;
    for (int button : {1, 13, 16}) {
        SCOPED_TRACE(button);
        g.GamePhase = GamePhaseCode::RaidPlanner;
        fakes.calls.Clear();
        imgMMenu_Click(g, button);
        EXPECT_TRUE(fakes.calls.Contains(
            "ShowAnswer \"  Kavrolund\" \"Exit the Raid Planner before continuing further!\" \"OK\" 1"));
        EXPECT_EQ(fakes.calls.CountStartingWith("ShowAnswer"), 1);
        EXPECT_FALSE(fakes.mainWindow.Visible(picBMission).has_value());
        EXPECT_FALSE(fakes.calls.Contains("ShowFileWindow save"));
        EXPECT_FALSE(fakes.calls.Contains("ShowPlayerSide"));
        EXPECT_EQ(g.Running, kRunning);
    }
    g.GamePhase = GamePhaseCode::Planning;
    imgMMenu_Click(g, 1);
    EXPECT_EQ(fakes.mainWindow.Visible(picBMission), false);
    EXPECT_TRUE(fakes.calls.Contains("ShowFileWindow save"));
}

TEST_F(CommandBarTest, QuitAnsweredNoLeavesTheGameAsItWas)
{
    g.GameType = GameTypeCode::SinglePlayer;
    fakes.dialogs.answers = {"No"};
    const GameState before = g;
    imgMMenu_Click(g, 13);
    EXPECT_TRUE(fakes.calls.Contains(
        "ShowAnswer \"  Kavrolund\" \"Are you sure you want to quit this game?\" \"Yes/No\" 1"));
    g.DialogAnswer = before.DialogAnswer;
    g.DialogTitle = before.DialogTitle;
    g.DialogText = before.DialogText;
    g.DialogButtons = before.DialogButtons;
    EXPECT_TRUE(SameState(before, g));
    EXPECT_FALSE(fakes.calls.Contains("ShowPlayerSide"));
}

class QuitTest : public CommandBarTest {
protected:
    QuitTest()
    {
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g.AircraftFilePath = std::string(KAV_STAGE_DIR) + "/data/aircraft.dat";
        for (const auto timer : {frmKAV::tmrGame, frmKAV::tmrGSpeed, frmKAV::tmrTime})
            WindowControls(fakes.mainWindow).SetTimerEnabled(timer, true);
        g.GameTimerRuns = true;
    }

    // The peer's quit as it arrives: the session message that the game was quit.
    void PeerQuits() { ASSERT_EQ(Process_Net_Message(g, Message("0", "12")), ""); }

    // A network game leaves its session last, which ends on the normal pointer (kind 1).
    void ExpectFreshCampaignAtTheSetUp()
    {
        EXPECT_TRUE(fakes.calls.Contains("ShowPlayerSide"));
        EXPECT_EQ(g.Week, 1);
        EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning);
        EXPECT_EQ(fakes.mainWindow.Cursor(), g.IsNetworkGame() ? kDefaultPointer : kArrowPointer);
        if (g.IsNetworkGame()) {
            EXPECT_TRUE(fakes.calls.Contains("CloseSessionWindows"));
            EXPECT_TRUE(fakes.calls.Contains("Leave"));
            EXPECT_FALSE(g.InSession);
        }
        for (auto timer : {tmrGame, tmrGSpeed, tmrTime}) EXPECT_EQ(fakes.mainWindow.Timer(timer).enabled, false);
        EXPECT_FALSE(g.GameTimerRuns);
    }
};

TEST_F(QuitTest, YesShowsTheSetUpWithAFreshCampaign)
{
    g.GameType = GameTypeCode::SinglePlayer;
    fakes.dialogs.answers = {"Yes"};
    imgMMenu_Click(g, 13);
    ExpectFreshCampaignAtTheSetUp();
    EXPECT_TRUE(fakes.network.Texts().empty());
}

// A network quit asks nothing and tells the peer, whichever side quits first.
TEST_F(QuitTest, NetworkQuitTellsThePeerWithoutAsking)
{
    imgMMenu_Click(g, 13);
    EXPECT_EQ(fakes.calls.CountStartingWith("ShowAnswer"), 0);
    EXPECT_EQ(fakes.network.Texts(kRecordedMessage), (std::vector<std::string>{Message("0", "12")}));
    ExpectFreshCampaignAtTheSetUp();
}

// The peer's quit leaves even a raid being worked on in the raid planner, which refuses the
// player's own quit: this computer does not stay behind in a session the peer has left. Nothing
// the player had open of the game stays for the next one: the planner, the week's special events
// card (closed without the new-aircraft notice or the autosave of a game that is gone), an order
// half given on the map, the menu the card had shut.
TEST_F(QuitTest, ThePeersQuitLeavesTheRaidPlannerAndWhateverElseIsOpen)
{
    g.GamePhase = GamePhaseCode::RaidPlanner;
    WindowControls window(fakes.mainWindow);
    for (ControlId panel : {ControlId(picBMission), ControlId(picInfo), ControlId(picTarget), ControlId(picPlaneData)})
        fakes.mainWindow.SetVisible(panel.name, panel.index, true);
    window.SetEnabled(picPlanning, false);
    Windows(g).InfoListKind = 5;
    Windows(g).MapClickMode = 16;
    PeerQuits();
    EXPECT_EQ(fakes.calls.CountStartingWith("ShowAnswer"), 0);
    EXPECT_FALSE(fakes.calls.Contains("ShowNewAircraft"));
    for (ControlId panel : {ControlId(picBMission), ControlId(picInfo), ControlId(picTarget), ControlId(picPlaneData)})
        EXPECT_EQ(fakes.mainWindow.Visible(panel), false) << panel.name;
    EXPECT_EQ(fakes.mainWindow.Enabled(picPlanning), true);
    EXPECT_EQ(Windows(g).InfoListKind, 0);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
    EXPECT_TRUE(fakes.calls.Contains("ClosePlanningAssistant"));
    ExpectFreshCampaignAtTheSetUp();
}

// A game left while its night is paused, by this player or by the peer's quit, leaves nothing of
// the pause to the next game: its maps and unit panels take clicks, "Game Paused" no longer
// flashes, and the pause button does not offer to resume a night that is gone.
TEST_F(QuitTest, AGameQuitInAPauseLeavesTheNextGameUnpaused)
{
    struct Case {
        const char* name;
        int16_t gameType;
        int16_t side;
        int16_t germanPause;  // the German pause feature leaves the maps usable in the pause
        bool byPeer;
    };
    const Case cases[] = {
        {"single player, British", GameTypeCode::SinglePlayer, SideCode::British, 0, false},
        {"single player, German", GameTypeCode::SinglePlayer, SideCode::German, 0, false},
        {"network host, quit by the peer", GameTypeCode::NetworkHost, SideCode::German, 0, true},
        {"network client", GameTypeCode::NetworkClient, SideCode::British, 0, false},
        {"German pause feature on", GameTypeCode::SinglePlayer, SideCode::German, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.GameType = c.gameType;
        g.PlayerSide = c.side;
        g.GermanPause = c.germanPause;
        g.GamePhase = GamePhaseCode::BetweenPulses;
        g.Running = kRunning;
        imgMMenu_Click(g, 16);
        ASSERT_EQ(g.Running, kPaused);
        fakes.dialogs.answers = {"Yes"};
        if (c.byPeer) PeerQuits();
        else imgMMenu_Click(g, CommandButton::Quit);
        ExpectFreshCampaignAtTheSetUp();
        EXPECT_EQ(g.Running, kRunning);
        for (ControlId panel : {ControlId(picMap), ControlId(picMap2), ControlId(picUnitData), ControlId(PicUnitData2)})
            EXPECT_EQ(fakes.mainWindow.Enabled(panel), true) << panel.name;
        EXPECT_EQ(fakes.mainWindow.Timer(tmrMPStatus).enabled, false);
        EXPECT_EQ(fakes.mainWindow.Visible(lblMPStatus), false);
        EXPECT_EQ(fakes.mainWindow.State(imgMMenu[16]).toolTip, "Pause Game (Click or Press \"SPC\")");
    }
}

TEST_F(CommandBarTest, SpeedTogglesBetweenNormalAndAccelerated)
{
    struct Case {
        const char* what;
        int16_t gameType;
        int16_t before;
        int16_t after;
        std::optional<bool> blinking;
        std::optional<int> gameTimer;
    };
    const Case cases[] = {
        {"to accelerated", GameTypeCode::NetworkHost, 1000, 200, true, 200},
        {"to normal", GameTypeCode::NetworkHost, 200, 1000, false, 1000},
        {"developer speed", GameTypeCode::NetworkHost, 100, 100, std::nullopt, 100},
        {"network client", GameTypeCode::NetworkClient, 1000, 200, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FakeServices f;
        auto fresh = std::make_unique<Game>();
        Game& h = *fresh;
        h.services = f.AsServices();
        h.GameType = c.gameType;
        h.TickInterval = c.before;
        imgMMenu_Click(h, 18);
        EXPECT_EQ(h.TickInterval, c.after);
        EXPECT_EQ(f.mainWindow.Timer(tmrGSpeed).enabled, c.blinking);
        EXPECT_EQ(f.mainWindow.Timer(tmrGame).intervalMs, c.gameTimer);
        EXPECT_EQ(f.network.Texts(kLiveMessage), (std::vector<std::string>{Message("232", " " + std::to_string(c.after))}));
    }
}

TEST_F(CommandBarTest, HelpFromTheBarAndFromTheCampaignStatusIsTheSame)
{
    fakes.platform.installationFolder = kav::testing::OwnInstallation();
    for (int button : {17, 20}) {
        SCOPED_TRACE(button);
        Windows(g).MapClickMode = 16;
        fakes.platform.calls.Clear();
        imgMMenu_Click(g, button);
        EXPECT_EQ(Windows(g).MapClickMode, 0);
        EXPECT_EQ(fakes.platform.calls.CountStartingWith("OpenDocument"), 1);
    }
}

TEST_F(CommandBarTest, PauseOnlyAtNightAndChatOnlyInANetworkGame)
{
    g.GamePhase = GamePhaseCode::Planning;
    imgMMenu_Click(g, 16);
    EXPECT_EQ(g.Running, kRunning);
    g.GamePhase = GamePhaseCode::BetweenPulses;
    imgMMenu_Click(g, 16);
    EXPECT_EQ(g.Running, kPaused);
    for (int nothing : {11, 19, 3, 14}) {
        g.GameType = GameTypeCode::SinglePlayer;
        const GameState before = g;
        imgMMenu_Click(g, nothing);
        EXPECT_TRUE(SameState(before, g)) << nothing;
    }
}

TEST_F(CommandBarTest, HoldingAStepButtonStartsTheRepeatAndReleasingStopsIt)
{
    imgMMenu_MouseDown(g, 6);
    EXPECT_EQ(Windows(g).RepeatAction, 2);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrButtonP).enabled, true);
    EXPECT_EQ(Picture(imgMMenu[6]), "471");  // the German picture, pressed
    imgMMenu_MouseUp(g, 6);
    EXPECT_EQ(Windows(g).RepeatAction, 0);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrButtonP).enabled, false);
    EXPECT_EQ(Picture(imgMMenu[6]), "470");
    EXPECT_TRUE(fakes.platform.calls.Contains("Wait_Ms 200"));

    imgMMenu_MouseDown(g, 7);
    EXPECT_EQ(Windows(g).RepeatAction, 1);
    imgMMenu_MouseUp(g, 7);
    imgMMenu_MouseDown(g, 13);  // not a repeating button
    EXPECT_EQ(Windows(g).RepeatAction, 0);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrButtonP).enabled, false);
}

TEST_F(CommandBarTest, SpeedButtonToolTipFollowsSpeedAndPause)
{
    EXPECT_EQ(SpeedButtonToolTip(g), "Change to Accelerated Game Speed (Click or Press 'D')");
    g.TickInterval = 200;
    EXPECT_EQ(SpeedButtonToolTip(g), "Change to Normal Game Speed (Click or Press 'D')");
    g.Running = kPaused;
    EXPECT_EQ(SpeedButtonToolTip(g), "Game Paused");
}

}  // namespace
}  // namespace kav::testing
