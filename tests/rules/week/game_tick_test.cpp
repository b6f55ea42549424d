// The game tick and the pause: who runs the pulse and who hears of the tick, the hand of the
// clock face, the replay's pacing, and every control the pause and the resume set.
#include "rules/week/game_tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ports/records/mission.h"
#include "tests/rules/night/pulse_fixture.h"

namespace kav::testing {
namespace {

using GameTickTest = PulseFixture;

struct TickCase {
    const char* name;
    int16_t gameType;
    int16_t playerSide;
    bool runsPulse;
    bool sent;      // the peer hears the tick
    bool recorded;  // the tick lands in the night's record
    bool waits;     // a replay waits one tick interval
};

TEST_F(GameTickTest, EighthTickIsFollowedByTheFirstAndThePulseRunsWhereTheNightIsResolved)
{
    const TickCase cases[] = {
        {"single player", GameTypeCode::SinglePlayer, SideCode::British, true, false, false, false},
        {"host", GameTypeCode::NetworkHost, SideCode::German, true, true, false, false},
        {"German e-mail player", GameTypeCode::PlayByEmail, SideCode::German, true, false, true, false},
        {"British e-mail replay", GameTypeCode::PlayByEmail, SideCode::British, false, false, false, true},
        {"client", GameTypeCode::NetworkClient, SideCode::British, false, false, false, false},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakeServices f;
        auto game = std::make_unique<Game>();
        Game& h = *game;
        h.services = f.AsServices();
        h.GameType = c.gameType;
        h.PlayerSide = c.playerSide;
        h.TickInterval = 200;
        h.TickStep = 8;
        h.Pulse = 5;
        h.FirstTakeoffPulse = 3;
        h.Missions[31].MissionType = TypeCode::MainForce;
        h.Missions[31].Activity = ActivityCode::Ordered;  // waits for a later take-off
        h.Missions[31].Aircraft = 5;
        h.Missions[31].TakeoffPulse = 50;

        EXPECT_EQ(Game_Tick(h), c.runsPulse ? TickOutcome::PulseDone : TickOutcome::Nothing);

        EXPECT_EQ(h.TickStep, 1);
        EXPECT_EQ(h.Pulse, c.runsPulse ? 6 : 5);
        EXPECT_EQ(f.calls.Contains("Update_Alert_Counts"), c.runsPulse);
        const std::string tick = Net("230", " 1");
        const auto live = f.network.Texts(kLiveMessage);
        EXPECT_EQ(std::find(live.begin(), live.end(), tick) != live.end(), c.sent);
        EXPECT_EQ(std::find(h.TurnTranscript.begin(), h.TurnTranscript.end(), tick) != h.TurnTranscript.end(),
                  c.recorded);
        EXPECT_EQ(f.calls.Contains("Wait_Ms 200"), c.waits);
    }
}

TEST_F(GameTickTest, HandGoesRoundOncePerPulse)
{
    g->GameType = GameTypeCode::NetworkClient;  // ticks without pulses
    const fakes::LineEnds hand[] = {{12, 12, 12, 4},  {12, 12, 17, 7},  {12, 12, 20, 12}, {12, 12, 17, 17},
                                    {12, 12, 12, 20}, {12, 12, 6, 17},  {12, 12, 4, 12},  {12, 12, 7, 7}};
    for (int tick = 1; tick <= 9; ++tick) {
        fakes.calls.Clear();
        EXPECT_EQ(Game_Tick(*g), TickOutcome::Nothing);
        const int step = (tick - 1) % 8 + 1;
        EXPECT_EQ(g->TickStep, step);
        EXPECT_EQ(fakes.mainWindow.Line(frmKAV::linTimer2), hand[step - 1]) << tick;
        EXPECT_LT(fakes.calls.IndexOf(fakes::FakeMainWindow::Entry("SetLine", frmKAV::linTimer2, "12 12 " +
                                                                       std::to_string(hand[step - 1].x2) + " " +
                                                                       std::to_string(hand[step - 1].y2))),
                  fakes.calls.IndexOf(fakes::FakeMainWindow::Entry("BringToFront", frmKAV::linHour2)));
        EXPECT_TRUE(fakes.calls.Contains(fakes::FakeMainWindow::Entry("BringToFront", frmKAV::linMinute2)));
    }
}

TEST_F(GameTickTest, PausedTimerOnlyRepeatsThePausedState)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->Running = 0;
    g->TickStep = 3;

    EXPECT_EQ(tmrGame_Timer(*g), TickOutcome::Nothing);

    EXPECT_EQ(g->TickStep, 3);
    EXPECT_EQ(fakes.network.Texts(), std::vector<std::string>{Net("12", "2")});
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblMPStatus), "Game Paused");
    EXPECT_EQ(fakes.mainWindow.State(frmKAV::lblMPStatus).backColour, 0x000000FFu);
}

TEST_F(GameTickTest, PauseAtAcceleratedSpeedStopsTheBlinkAndResumeRestartsIt)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->TickInterval = 200;
    auto& window = fakes.mainWindow;

    Toggle_Pause(*g);

    EXPECT_EQ(g->Running, 0);
    EXPECT_TRUE(fakes.calls.Contains("StopBuffer 25"));
    for (ControlId c : {ControlId(frmKAV::picMap), ControlId(frmKAV::picMap2), ControlId(frmKAV::picUnitData),
                        ControlId(frmKAV::PicUnitData2), ControlId(frmKAV::imgMMenu[18])})
        EXPECT_EQ(window.Enabled(c), false) << c.name;
    EXPECT_EQ(window.Picture(frmKAV::imgMMenu[16]), "543");
    EXPECT_EQ(window.State(frmKAV::imgMMenu[16]).toolTip, "Resume Game");
    EXPECT_EQ(window.Picture(frmKAV::imgMMenu[18]), "609");
    EXPECT_FALSE(TimerOn(frmKAV::tmrGSpeed));
    EXPECT_EQ(window.Caption(frmKAV::lblMPStatus), "Pausing Game...");
    EXPECT_EQ(window.State(frmKAV::lblMPStatus).backColour, 0x0080FFFFu);
    EXPECT_EQ(window.PositionOf(frmKAV::lblMPStatus), (fakes::Position{800, 40}));
    EXPECT_EQ(window.Visible(frmKAV::lblMPStatus), false);
    EXPECT_TRUE(TimerOn(frmKAV::tmrMPStatus));
    EXPECT_EQ(fakes.network.Texts(kLiveMessage), std::vector<std::string>{Net("12", "1")});

    fakes.calls.Clear();
    fakes.network.sent.clear();
    Toggle_Pause(*g);

    EXPECT_EQ(g->Running, -1);
    EXPECT_TRUE(fakes.calls.Contains("Play_SoundBuffer 25 restart loop"));
    for (ControlId c : {ControlId(frmKAV::picMap), ControlId(frmKAV::picMap2), ControlId(frmKAV::picUnitData),
                        ControlId(frmKAV::PicUnitData2), ControlId(frmKAV::imgMMenu[18])})
        EXPECT_EQ(window.Enabled(c), true) << c.name;
    EXPECT_EQ(window.Picture(frmKAV::imgMMenu[16]), "544");
    EXPECT_EQ(window.State(frmKAV::imgMMenu[16]).toolTip, "Pause Game");
    EXPECT_EQ(window.Picture(frmKAV::imgMMenu[18]), "612");
    EXPECT_TRUE(TimerOn(frmKAV::tmrGSpeed));
    EXPECT_FALSE(TimerOn(frmKAV::tmrMPStatus));
    EXPECT_EQ(window.Visible(frmKAV::lblMPStatus), false);
    EXPECT_EQ(fakes.network.Texts(kLiveMessage), std::vector<std::string>{Net("12", "0")});
    // Both end with the command beep (sound 100 plays in buffer 7) and a second's wait.
    const int beep = fakes.calls.IndexOf("Play_SoundBuffer 7 restart once");
    EXPECT_GE(beep, 0);
    EXPECT_GT(fakes.calls.IndexOf("Wait_Ms 1000"), beep);
}

TEST_F(GameTickTest, PauseOfASinglePlayerAtNormalSpeed)
{
    struct Case {
        const char* name;
        int16_t side;
        int16_t germanPause;
        bool mapsShut;
    };
    const Case cases[] = {
        {"British player", SideCode::British, -1, true},
        {"German player", SideCode::German, 0, true},
        {"German player with the German pause", SideCode::German, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakeServices f;
        auto game = std::make_unique<Game>();
        Game& h = *game;
        h.services = f.AsServices();
        h.GameType = GameTypeCode::SinglePlayer;
        h.PlayerSide = c.side;
        h.GermanPause = c.germanPause;
        h.TickInterval = 1000;
        h.Running = -1;

        Toggle_Pause(h);

        EXPECT_EQ(f.mainWindow.Enabled(frmKAV::picMap), c.mapsShut ? std::optional<bool>(false) : std::nullopt);
        EXPECT_EQ(f.mainWindow.Caption(frmKAV::lblMPStatus), "Game Paused");
        EXPECT_EQ(f.mainWindow.State(frmKAV::lblMPStatus).backColour, 0x000000FFu);
        EXPECT_FALSE(f.mainWindow.Timer(frmKAV::tmrGSpeed).enabled.has_value());
        EXPECT_EQ(f.mainWindow.Enabled(frmKAV::imgMMenu[18]), false);
    }
}

TEST_F(GameTickTest, PauseDoesNothingForAnotherRunningValue)
{
    g->Running = 1;
    Toggle_Pause(*g);
    EXPECT_TRUE(fakes.calls.Entries().empty());
    EXPECT_EQ(g->Running, 1);
}

}  // namespace
}  // namespace kav::testing
