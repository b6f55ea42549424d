// The developer tool bar's buttons on the recording fakes: one pulse by hand, the pulse-length
// cycle, the computer opponent and the test series' size, and the target and unit tables and
// the airfield-conflict report in the program log.
#include "devtools/rules/developer_tool_bar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "devtools/rules/developer_dumps.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/message_codec.h"
#include "tests/devtools/developer_run.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

using test::DeveloperRun;

// Matches whole lines only, so an expected string must carry the exact leading spaces and tabs of
// the log line. A line that merely contains the text does not count.
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each phase gets a fresh DeveloperRun, so the call record of the first pass cannot satisfy the
// ordering checks of the second.
TEST(DeveloperToolBar, NextPulseRunsOnePulseInAnyPhaseAndEnablesItselfAgain)
{
    for (int16_t phase : {GamePhaseCode::Planning, GamePhaseCode::BetweenPulses}) {
        DeveloperRun run;
        Game& g = run.g();
        g.GamePhase = phase;
        // Pulse and TickStep start at values other than the expected result, so TickStep ending at
        // 1 shows that the click set it.
        g.Pulse = 5;
        g.TickStep = 4;
        Command12_Click(g);
        const auto& calls = run.fakes.calls;
        // IndexOf gives each entry's position in the recorded calls, so the checks below fix the
        // order: button off, then the pulse's timer switch, then button on.
        const int off = calls.IndexOf(fakes::FakeMainWindow::Entry("SetEnabled", frmKAV::Command12, "off"));
        const int on = calls.IndexOf(fakes::FakeMainWindow::Entry("SetEnabled", frmKAV::Command12, "on"));
        // The pulse switches the game timer off as it starts: between the button's two states.
        const int pulse = calls.IndexOf("SetTimerEnabled tmrGame off");
        // ASSERT rather than EXPECT: without a recorded "off" entry the position comparisons that
        // follow would prove nothing.
        ASSERT_GE(off, 0) << phase;
        EXPECT_GT(pulse, off) << phase;
        EXPECT_GT(on, pulse) << phase;
        EXPECT_EQ(g.TickStep, 1) << phase;
        // Checks the window's final state as well as the recorded call: the button ends enabled
        // after the pulse.
        EXPECT_EQ(run.fakes.mainWindow.Enabled(frmKAV::Command12), true) << phase;
    }
}

// Starting from 1000 ms, the clicks step 1000 → 200 → 100 → 1000 → 200. The caption, the tmrGame
// interval and the tmrGSpeed timer follow each step, and tmrGSpeed runs only at the two short
// lengths.
TEST(DeveloperToolBar, PulseLengthCyclesAndAnyOtherIntervalIsOnlyTold)
{
    DeveloperRun run;
    Game& g = run.g();
    g.TickInterval = 1000;
    struct Step {
        int16_t interval;
        const char* caption;
        bool blinking;
    };
    for (const Step& s : {Step{200, ".2 sec", true}, Step{100, ".1 sec", true}, Step{1000, "1 sec", false},
                          Step{200, ".2 sec", true}}) {
        Command2_Click(g);
        EXPECT_EQ(g.TickInterval, s.interval);
        EXPECT_EQ(run.fakes.mainWindow.Timer(frmKAV::tmrGame).intervalMs, s.interval);
        EXPECT_EQ(run.fakes.mainWindow.Caption(frmKAV::Command2), s.caption);
        EXPECT_EQ(run.fakes.mainWindow.Timer(frmKAV::tmrGSpeed).enabled, s.blinking);
    }
    EXPECT_EQ(run.fakes.mainWindow.Picture(frmKAV::imgMMenu[18]), "610");  // normal speed again at 1 sec
    // Outside a network game the interval changes send no messages at all.
    EXPECT_TRUE(run.fakes.network.Texts().empty());

    // As network host with an interval of 10, which lies outside the cycle, each click leaves the
    // interval at 10 and only sends one live message. Two clicks therefore give two identical
    // texts.
    g.GameType = GameTypeCode::NetworkHost;
    g.TickInterval = 10;
    Command2_Click(g);
    Command2_Click(g);
    EXPECT_EQ(g.TickInterval, 10);
    EXPECT_EQ(run.fakes.network.Texts(kLiveMessage), (std::vector<std::string>{"232\xA6 10\xA6", "232\xA6 10\xA6"}));
}

TEST(DeveloperToolBar, ComputerOpponentAndTestSeriesChoices)
{
    DeveloperRun run;
    Game& g = run.g();
    g.ComputerSide = ComputerSideCode::German;
    g.TestGamesWanted = 4;
    // Position 0 sets no test games and also switches the computer side from German to Both.
    // Position 6 then gives a count of 6.
    Combo1_Click(g, 0);  // the entry "0 ": its position, not its text
    EXPECT_EQ(g.TestGamesWanted, 0);
    EXPECT_EQ(g.ComputerSide, ComputerSideCode::Both);
    Combo1_Click(g, 6);
    EXPECT_EQ(g.TestGamesWanted, 6);

    // Command19_Click also takes a list position: from German, position 1 gives None and position
    // 2 gives Both.
    g.ComputerSide = ComputerSideCode::German;
    Command19_Click(g, 1);
    EXPECT_EQ(g.ComputerSide, ComputerSideCode::None);
    Command19_Click(g, 2);
    EXPECT_EQ(g.ComputerSide, ComputerSideCode::Both);
}

TEST(DeveloperToolBar, ModeButtons)
{
    DeveloperRun run;
    Game& g = run.g();
    // Each mode button stores its own MapClickMode, and the values asserted are the ones the tool
    // bar writes. Command5 clears the mode to 0 and records a ShowUnitEditor call. Command18 also
    // sets cursor 10, and cmdPlay returns the mode to 0.
    Command3_Click(g);
    EXPECT_EQ(Windows(g).MapClickMode, 100);
    Command5_Click(g);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
    EXPECT_TRUE(run.fakes.calls.Contains("ShowUnitEditor"));
    Command1_Click(g);
    EXPECT_EQ(Windows(g).MapClickMode, 101);
    Command18_Click(g);
    EXPECT_EQ(Windows(g).MapClickMode, 120);
    EXPECT_EQ(run.fakes.mainWindow.Cursor(), 10);
    Command4_Click(g);
    EXPECT_EQ(Windows(g).MapClickMode, 19);
    cmdPlay_Click(g);
    EXPECT_EQ(Windows(g).MapClickMode, 0);
}

// A city of initial size 0 and an airfield with its Gruppe, in the target table.
TEST(DeveloperDumps, TargetTable)
{
    DeveloperRun run;
    Game& g = run.g();
    // Only targets 3 and 9 get a kind, so the table holds exactly two blocks, each after a 48-star
    // separator. The city prints size, damage and flak. The airfield prints its condition and the
    // name of Units[StationedUnit], with an unset PulsesToTarget shown as 0.
    g.Targets[3].Kind = KindCode::City;
    g.Targets[3].Name = "Essen";
    g.Targets[3].InitialSize = 0;
    g.Targets[3].Flak = 12;
    g.Targets[3].PulsesToTarget = 7;
    g.Targets[9].Kind = KindCode::Airfield;
    g.Targets[9].Name = "Venlo";
    g.Targets[9].Condition = 100;
    g.Targets[9].StationedUnit = 2;
    g.Units[2].Name = "II./NJG 1";
    Target_Table_Dump(g);
    const std::vector<std::string> lines = run.LogLines();
    const std::vector<std::string> expected = {
        "//////////////////////KAV TARGET Database////////////////////////",
        "",  // the date line
        " ",
        std::string(48, '*'), " 3. Essen", " Size:  0 Acres", " Damage: 0%", " Flak: 12", " Pulses to Target:  7",
        std::string(48, '*'), " 9. Venlo", " Status(%):  100", " Unit: II./NJG 1", " Pulses to Target:  0",
    };
    // Sizes are compared first so the indexed loop cannot read past the end of either vector.
    ASSERT_EQ(lines.size(), expected.size());
    // The date line differs on every run, so only its fixed prefix is checked and index 1 is
    // skipped in the loop below.
    EXPECT_TRUE(lines[1].starts_with("                       as of "));
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(lines[i], expected[i]) << i;
        }
    }
}

// Bf 110 in two Staffeln of a Gruppe both count; a Beaufighter squadron (family 6) counts nowhere;
// aircraft in repair never count.
TEST(DeveloperDumps, UnitTableAndFamilyStrengths)
{
    DeveloperRun run;
    Game& g = run.g();
    // Writable() gives modifiable access to the type table. BTYPE is the family the strength
    // totals group by: 10 for both Bf 110 variants, 4 for the Lancaster and 6 for the Beaufighter.
    g.AircraftTypes.Writable()[5].NAME = "Beaufighter VIF";
    g.AircraftTypes.Writable()[5].BTYPE = 6;
    g.AircraftTypes.Writable()[4].NAME = "Lancaster III";
    g.AircraftTypes.Writable()[4].BTYPE = 4;
    g.AircraftTypes.Writable()[23].NAME = "Bf110G-4";
    g.AircraftTypes.Writable()[23].BTYPE = 10;
    g.AircraftTypes.Writable()[20].NAME = "Bf110F-4";
    g.AircraftTypes.Writable()[20].BTYPE = 10;
    Unit& gruppe = g.Units[1];
    gruppe.Name = "I./NJG 1";
    gruppe.Side = SideCode::German;
    gruppe.Active = 1;
    gruppe.Morale = 80;
    gruppe.Experience = 60;
    // Unit rows print ready/repair, then the type name, then the type number. Slot 1 gives "10/ 2
    // Bf110G-4 23" and slot 3 gives "7/ 0 Bf110F-4 20".
    gruppe.SlotType1 = 23;
    gruppe.Ready1 = 10;
    gruppe.Repair1 = 2;
    gruppe.SlotType3 = 20;
    gruppe.Ready3 = 7;
    for (int u : {40, 41}) {
        g.Units[u].Name = "No. 100 Sqn";
        g.Units[u].Side = SideCode::British;
        g.Units[u].Active = 1;
    }
    g.Units[40].SlotType1 = 5;
    g.Units[40].Ready1 = 14;
    g.Units[41].SlotType1 = 4;
    g.Units[41].Ready1 = 18;
    g.Units[41].Repair1 = 2;
    g.Units[41].SlotType2 = 4;  // a British squadron's second slot is never counted
    g.Units[41].Ready2 = 5;
    Unit_Table_Dump(g);
    const std::vector<std::string> lines = run.LogLines();
    EXPECT_TRUE(Has(lines, " 1. I./NJG 1"));
    EXPECT_TRUE(Has(lines, "     Morale:  80   Experience:  60"));
    EXPECT_TRUE(Has(lines, "       10/ 2\tBf110G-4\t 23"));
    EXPECT_TRUE(Has(lines, "       7/ 0\tBf110F-4\t 20"));
    EXPECT_TRUE(Has(lines, "       18/ 2\tLancaster III\t 4"));
    EXPECT_FALSE(Has(lines, "       5/ 0\tLancaster III\t 4"));
    // The family total is 10 + 7 ready from two slots of one Gruppe, giving 17; the 2 in repair
    // are left out. The "+ 658" line adds that figure to reach 675.
    EXPECT_TRUE(Has(lines, "Bf 110:  17"));
    EXPECT_TRUE(Has(lines, "Bf 110 + 658:  675"));
    // Only unit 41's first slot counts: 18 ready, giving 18, then 18 + 966 = 984. The Wellington
    // line still appears with 0 and 0 + 70.
    EXPECT_TRUE(Has(lines, "Lancaster III:  18"));
    EXPECT_TRUE(Has(lines, "Lancaster III + 966:  984"));
    EXPECT_TRUE(Has(lines, "Wellington X:  0"));
    EXPECT_TRUE(Has(lines, "Wellington X + 70: 70"));
    // No line contains the Beaufighter family's total anywhere, not just at its start.
    for (const std::string& line : lines) EXPECT_EQ(line.find("Beaufighter:"), std::string::npos);
}

TEST(DeveloperDumps, AirfieldConflictsAreReportedInBothOrders)
{
    DeveloperRun run;
    Game& g = run.g();
    for (int u : {3, 7, 9, 12}) {
        g.Units[u].Side = SideCode::German;
        g.Units[u].Active = 1;
    }
    // Units 3 and 7 share airfield 40, so the pair is reported once from each unit's side: "3/ 7",
    // then "7/ 3". Units 9 and 12, both at base 0, add no line.
    g.Units[3].BaseAirfield = 40;
    g.Units[7].BaseAirfield = 40;
    g.Units[9].BaseAirfield = 0;  // two Gruppen without a base are no conflict
    g.Units[12].BaseAirfield = 0;
    g.PlayerSide = SideCode::British;
    // Command13_Click at position 2 runs the report on its own, and the test expects it to leave
    // the player side German.
    Command13_Click(g, 2);
    EXPECT_EQ(run.LogLines(), (std::vector<std::string>{"Airfield Conflict:  3/ 7", "Airfield Conflict:  7/ 3"}));
    EXPECT_EQ(g.PlayerSide, SideCode::German);
}

TEST(DeveloperDumps, NothingIsWrittenInPlay)
{
    DeveloperRun run;
    Game& g = run.g();
    // At Play level, opening the logs and running all three dumps creates no log file, even with a
    // city and an active unit present.
    g.LogLevel = LogLevelCode::Play;
    g.Targets[1].Kind = KindCode::City;
    g.Units[1].Active = 1;
    Open_Program_Logs(g);
    Target_Table_Dump(g);
    Unit_Table_Dump(g);
    Airfield_Conflict_Report(g);
    EXPECT_FALSE(run.LogExists());
}

}  // namespace
}  // namespace kav
