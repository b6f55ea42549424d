// The game tick and the pause: who runs the pulse and who hears of the tick, what the windows
// are told, the replay's pacing, and the pause and resume with their sound and peer messages.
// The controls they set are tested with the window (tests/windows/display/clock_face_test.cpp).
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

// Fixture for the tick and pause tests: notifications are kept off the windows and only logged,
// and Told gives that log so each test can check exactly what the windows heard.
class GameTickTest : public PulseFixture {
protected:
    GameTickTest() { fakes.notifications.showOnWindows = false; }
    const fakes::CallLog& Told() const { return fakes.notifications.calls; }
};

// One row per game type and side; the four flags are what that row must show after a single
// Game_Tick, and every row starts from the same night.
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
    // Each row starts at TickStep 8 and Pulse 5, with one main-force raid still ordered for pulse
    // 50, so a pulse that runs must report PulseDone.
    const TickCase cases[] = {
        {"single player", GameTypeCode::SinglePlayer, SideCode::British, true, false, false, false},
        {"host", GameTypeCode::NetworkHost, SideCode::German, true, true, false, false},
        {"German e-mail player", GameTypeCode::PlayByEmail, SideCode::German, true, false, true, false},
        {"British e-mail replay", GameTypeCode::PlayByEmail, SideCode::British, false, false, false, true},
        {"client", GameTypeCode::NetworkClient, SideCode::British, false, false, false, false},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh FakeServices and Game per row keep one row's calls, sends and transcript out of
        // the next row's checks.
        fakes::FakeServices f;
        auto game = std::make_unique<Game>();
        Game& h = *game;
        h.services = f.AsServices();
        f.notifications.showOnWindows = false;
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

        // Only the first three rows run the pulse here; the British e-mail replay and the client
        // just step the tick.
        EXPECT_EQ(Game_Tick(h), c.runsPulse ? TickOutcome::PulseDone : TickOutcome::Nothing);

        // The eighth tick wraps to 1 in every row, whether or not the pulse runs.
        EXPECT_EQ(h.TickStep, 1);
        EXPECT_EQ(h.Pulse, c.runsPulse ? 6 : 5);
        EXPECT_EQ(f.notifications.calls.Contains("PulseBegan"), c.runsPulse);
        EXPECT_EQ(h.GameTimerRuns, c.runsPulse) << "a pulse that ran starts the game timer again";
        // The message for tick step 1; the host sends it live to the peer, and the German e-mail
        // player only writes it into the turn transcript.
        const std::string tick = Net("230", " 1");
        const auto live = f.network.Texts(kLiveMessage);
        EXPECT_EQ(std::find(live.begin(), live.end(), tick) != live.end(), c.sent);
        EXPECT_EQ(std::find(h.TurnTranscript.begin(), h.TurnTranscript.end(), tick) != h.TurnTranscript.end(),
                  c.recorded);
        // Only the British e-mail replay paces itself, waiting the row's TickInterval of 200 ms.
        EXPECT_EQ(f.calls.Contains("Wait_Ms 200"), c.waits);
    }
}

TEST_F(GameTickTest, EveryTickIsToldOnceRoundThePulse)
{
    // A client never runs pulses, so nine ticks show the bare count and its wrap.
    g->GameType = GameTypeCode::NetworkClient;  // ticks without pulses
    for (int tick = 1; tick <= 9; ++tick) {
        fakes.notifications.calls.Clear();
        EXPECT_EQ(Game_Tick(*g), TickOutcome::Nothing);
        // Worked: ticks 1 to 8 give steps 1 to 8, and tick 9 gives (9 - 1) % 8 + 1 = 1.
        EXPECT_EQ(g->TickStep, (tick - 1) % 8 + 1);
        // Exactly one ClockTicked per tick, the wrap included, since the log is cleared each time
        // round.
        EXPECT_EQ(Told().Entries(), std::vector<std::string>{"ClockTicked"}) << tick;
    }
}

TEST_F(GameTickTest, PausedTimerOnlyRepeatsThePausedState)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->Running = kPaused;
    g->TickStep = 3;

    // While paused, the timer leaves TickStep at 3, sends only pause state 2 to the peer and tells
    // the windows the pause holds.
    EXPECT_EQ(tmrGame_Timer(*g), TickOutcome::Nothing);

    EXPECT_EQ(g->TickStep, 3);
    EXPECT_EQ(fakes.network.Texts(), std::vector<std::string>{Net("12", "2")});
    EXPECT_EQ(Told().Entries(), std::vector<std::string>{"NightPauseConfirmed"});
}

TEST_F(GameTickTest, PauseAtAcceleratedSpeedStopsTheBlinkAndResumeRestartsIt)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->TickInterval = 200;

    // At the host's TickInterval of 200 the first toggle pauses: buffer 25 stops and pause state 1
    // goes to the peer.
    Toggle_Pause(*g);

    EXPECT_EQ(g->Running, kPaused);
    EXPECT_EQ(g->TickInterval, 200) << "the pause keeps the speed to resume at";
    EXPECT_TRUE(fakes.calls.Contains("StopBuffer 25"));
    EXPECT_EQ(Told().Entries(), std::vector<std::string>{"NightPaused no"});
    EXPECT_EQ(fakes.network.Texts(kLiveMessage), std::vector<std::string>{Net("12", "1")});

    // The logs are cleared so the resume's checks, including the beep order, see only the second
    // toggle's calls.
    fakes.calls.Clear();
    fakes.notifications.calls.Clear();
    fakes.network.sent.clear();
    Toggle_Pause(*g);

    EXPECT_EQ(g->Running, kRunning);
    EXPECT_TRUE(fakes.calls.Contains("Play_SoundBuffer 25 restart loop"));
    EXPECT_EQ(Told().Entries(), std::vector<std::string>{"NightResumed"});
    EXPECT_EQ(fakes.network.Texts(kLiveMessage), std::vector<std::string>{Net("12", "0")});
    // Both end with the command beep (sound 100 plays in buffer 7) and a second's wait.
    const int beep = fakes.calls.IndexOf("Play_SoundBuffer 7 restart once");
    // IndexOf gives a negative value for a missing call, so the beep must be found before the wait
    // can be placed after it.
    EXPECT_GE(beep, 0);
    EXPECT_GT(fakes.calls.IndexOf("Wait_Ms 1000"), beep);
}

// A single player at TickInterval 1000 pauses with no peer; the windows are told "yes" only when a
// German player has GermanPause set to -1.
TEST_F(GameTickTest, PauseOfASinglePlayerAtNormalSpeed)
{
    struct Case {
        const char* name;
        int16_t side;
        int16_t germanPause;
        const char* told;
    };
    const Case cases[] = {
        {"British player", SideCode::British, -1, "NightPaused no"},
        {"German player", SideCode::German, 0, "NightPaused no"},
        {"German player with the German pause", SideCode::German, -1, "NightPaused yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakeServices f;
        auto game = std::make_unique<Game>();
        Game& h = *game;
        h.services = f.AsServices();
        f.notifications.showOnWindows = false;
        h.GameType = GameTypeCode::SinglePlayer;
        h.PlayerSide = c.side;
        h.GermanPause = c.germanPause;
        h.TickInterval = 1000;
        h.Running = kRunning;

        Toggle_Pause(h);

        EXPECT_EQ(h.Running, kPaused);
        EXPECT_EQ(f.notifications.calls.Entries(), std::vector<std::string>{c.told});
        EXPECT_TRUE(f.network.Texts().empty()) << "a single player tells no peer";
    }
}

TEST_F(GameTickTest, PauseDoesNothingForAnotherRunningValue)
{
    // A Running value of 1 makes the toggle do nothing: no service calls, no notifications, and
    // Running unchanged.
    g->Running = 1;
    Toggle_Pause(*g);
    EXPECT_TRUE(fakes.calls.Entries().empty());
    EXPECT_TRUE(Told().Entries().empty());
    EXPECT_EQ(g->Running, 1);
}

}  // namespace
}  // namespace kav::testing
