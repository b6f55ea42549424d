// The night script: what a good script sets up, and that every bad line is named.
#include "tools/night_runner/night_script.h"

#include <gtest/gtest.h>

#include "ports/records/mission.h"
#include "ports/records/play_state.h"

namespace kav::tools {
namespace {

// The script mixes a comment line, a CRLF ending, a blank line and a trailing "#" remark after
// balances, so this test passes only if the parser skips or strips each of these.
TEST(NightScript, ReadsEveryCommand)
{
    const NightScriptResult r = ParseNightScript(
        "# a night\n"
        "game single british\r\n"
        "weather 60 1 2 3\n"
        "balances -2 0 3   # German minus British\n"
        "\n"
        "raid 31 mainforce 5 6 40 41 94\n"
        "waypoint 31 W2 620.5 300\n"
        "scramble 7 3 31\n"
        "patrol 7 4 800 310\n"
        "wildesau 9 12 900 330\n");
    // If the script does not read, the first named error is shown as the failure message.
    ASSERT_TRUE(r.script) << r.errors.front();
    const NightScript& s = *r.script;
    EXPECT_EQ(s.gameType, GameTypeCode::SinglePlayer);
    EXPECT_EQ(s.playerSide, SideCode::British);
    ASSERT_TRUE(s.weather);
    // moonPhase is the fourth number after "weather", so "weather 60 1 2 3" gives 3.
    EXPECT_EQ(s.weather->moonPhase, 3);
    ASSERT_TRUE(s.balances);
    EXPECT_EQ(s.balances->groundRadar, -2);
    ASSERT_EQ(s.raids.size(), 1u);
    EXPECT_EQ(s.raids[0].kind, TypeCode::MainForce);
    // After the slot, kind, target and one more number, every remaining number is a squadron:
    // "raid 31 mainforce 5 6 40 41 94" gives 40, 41 and 94.
    EXPECT_EQ(s.raids[0].squadrons, (std::vector<int>{40, 41, 94}));
    ASSERT_EQ(s.raids[0].waypoints.size(), 1u);
    EXPECT_EQ(s.raids[0].waypoints[0].point, 11);
    EXPECT_FLOAT_EQ(s.raids[0].waypoints[0].x, 620.5f);
    // The scramble, patrol and wildesau lines each become one order, kept in script order, so
    // orders[0] is the scramble against raid 31 and orders[2] is the wildesau.
    ASSERT_EQ(s.orders.size(), 3u);
    EXPECT_EQ(s.orders[0].raid, 31);
    EXPECT_EQ(s.orders[2].kind, ScriptOrder::Kind::WildeSau);
}

// An empty script still yields a script, with the e-mail game and the German side as the defaults.
TEST(NightScript, DefaultsToTheGermanEmailPlayer)
{
    const NightScriptResult r = ParseNightScript("");
    ASSERT_TRUE(r.script);
    EXPECT_EQ(r.script->gameType, GameTypeCode::PlayByEmail);
    EXPECT_EQ(r.script->playerSide, SideCode::German);
}

// Each of these scripts has exactly one bad line, so exactly one error is expected.
TEST(NightScript, NamesABadLine)
{
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"bomb 5", "line 1: unknown command \"bomb\""},
        {"game email british", "line 1: the British e-mail player does not resolve the night"},
        {"game network german", "line 1: game type must be single or email"},
        {"\nraid 30 mainforce 5 6 40", "line 2: raid slot must be a whole number from 31 to 45, not \"30\""},
        {"raid 31 bomber 5 6 40", "line 1: raid kind must be"},
        {"raid 31 mainforce 101 6 40", "line 1: target must be a whole number from 1 to 100"},
        {"raid 31 mainforce 5 6", "line 1: missing squadron"},
        {"raid 31 mainforce 5 6 40x", "line 1: squadron must be a whole number from 31 to 200, not \"40x\""},
        {"raid 31 spoof 5 6 40\nraid 31 spoof 6 6 41", "line 2: raid slot 31 is planned twice"},
        {"waypoint 32 W1 10 10", "line 1: raid slot 32 is not planned above"},
        {"raid 31 spoof 5 6 40\nwaypoint 31 W4 10 10", "line 2: waypoint must be"},
        {"raid 31 spoof 5 6 40\nwaypoint 31 W1 10 -1", "line 2: y must be a map position"},
        {"weather 60 1 2", "line 1: missing moon phase"},
        {"weather 60 1 2 3 4", "line 1: unexpected \"4\""},
        {"scramble 9 31 31", "line 1: Gruppe must be a whole number from 1 to 30"},
        {"patrol 9 3 10 10\nscramble 8 3 31", "line 2: orders must come in the order of their pulses"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const NightScriptResult r = ParseNightScript(c.script);
        EXPECT_FALSE(r.script);
        ASSERT_EQ(r.errors.size(), 1u);
        // rfind with position 0 tests only for a prefix, which lets a case give just the start of
        // a longer message, such as "raid kind must be".
        EXPECT_EQ(r.errors[0].rfind(c.error, 0), 0u) << r.errors[0];
    }
}

// The whole script is read: every bad line is named, in the order of the lines, and what read
// well is kept for the game's checks. A raid line that did not read is left out, without a
// second complaint about its waypoints.
TEST(NightScript, NamesEveryBadLineAndKeepsTheRest)
{
    const NightScriptResult r = ParseNightScript(
        "raid 31 mainforce 5 6 40x\n"
        "waypoint 31 W2 620 300\n"
        "bomb 5\n"
        "raid 32 spoof 13 5 101\n"
        "scramble 9 31 32\n"
        "scramble 9 3 32\n"
        "weather 60 1 2\n");
    EXPECT_FALSE(r.script);
    ASSERT_EQ(r.errors.size(), 4u);
    EXPECT_EQ(r.errors[0].rfind("line 1: squadron must be", 0), 0u) << r.errors[0];
    EXPECT_EQ(r.errors[1], "line 3: unknown command \"bomb\"");
    EXPECT_EQ(r.errors[2].rfind("line 5: Gruppe must be", 0), 0u) << r.errors[2];
    EXPECT_EQ(r.errors[3], "line 7: missing moon phase");
    // Only raid 32 read, so it is the one raid kept in readable.
    ASSERT_EQ(r.readable.raids.size(), 1u);
    EXPECT_EQ(r.readable.raids[0].slot, 32);
    ASSERT_EQ(r.readable.orders.size(), 1u);
    // An order keeps its script line number, here 6, so the later game checks can name that line.
    EXPECT_EQ(r.readable.orders[0].line, 6);
    // Slot 31 is recorded as unread, which is what suppresses the complaint about its waypoint.
    EXPECT_EQ(r.readable.unreadRaidSlots, std::vector<int>{31});
}

}  // namespace
}  // namespace kav::tools
