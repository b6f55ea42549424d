// The end of planning and the start of the night with the real panels on the recording fakes:
// the confirmation, the e-mail turn, each computer's half of the network hand-over, the window's
// own steps among the core's, the first selections, and a planned night against the computer
// that starts from the planner.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/raid_selection.h"
#include "rules/night/raid_timing.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/send.h"
#include "rules/savegame/game_file.h"
#include "rules/week/turn_replay.h"
#include "tests/support/planning_week.h"
#include "tests/rules/night/pulse_fixture.h"
#include "windows/display/loaded_game.h"
#include "windows/display/window_state.h"
#include "windows/main/planning_menu.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"
#include "windows/panels/raid_planner.h"

namespace kav::testing {
namespace {

using namespace frmKAV;

class PlanningEnd : public PulseFixture {
protected:
    PlanningEnd()
    {
        g->services.panels = &panels;
        g->GamePhase = GamePhaseCode::Planning;
        g->ComputerSide = ComputerSideCode::German;
    }
    bool NightStarted() const { return g->GamePhase != GamePhaseCode::Planning; }
    std::string Session(int sub) const { return Net("0", std::to_string(sub)); }
    int Call(const std::string& entry) const { return fakes.calls.IndexOf(entry); }
    std::string Window(const char* call, ControlId control, const char* args) const
    {
        return fakes::FakeMainWindow::Entry(call, control, args);
    }

    GamePanels panels;
};

TEST_F(PlanningEnd, NoStaysInPlanningWithTheMessageListEmptied)
{
    fakes.dialogs.answers = {"No"};
    Exit_Planning(*g);
    EXPECT_FALSE(NightStarted());
    EXPECT_TRUE(fakes.calls.Contains(Window("ListClear", lstMessages, "")));
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "Are you sure you want to quit the planning phase?");
}

TEST_F(PlanningEnd, TheBritishEmailPlayerLeavesPlanningOnlyWithATurnFileWritten)
{
    g->GameType = GameTypeCode::PlayByEmail;
    fakes.dialogs.fileWritten = false;
    Exit_Planning(*g);
    EXPECT_TRUE(fakes.calls.Contains("ShowFileWindow save"));
    EXPECT_FALSE(fakes.calls.Contains("ShowPlayerSide")) << "a cancelled save keeps the plan";
    EXPECT_FALSE(NightStarted());

    fakes.dialogs.fileWritten = true;
    Exit_Planning(*g);
    EXPECT_TRUE(fakes.calls.Contains("ShowPlayerSide"));
    EXPECT_FALSE(NightStarted());
}

// Two dice would race: on the German computer of a network game neither check runs and the
// British computer's results stand.
TEST_F(PlanningEnd, AGermanNetworkComputerRollsNothing)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->PlayerSide = SideCode::German;
    g->Week = 6;
    g->DemandedTarget = 7;
    g->DemandedBombers = 500;
    g->DemandFailed = 0;
    g->LowActivityState = 1;
    const int drawn = dice->Drawn();
    imgPButton_Click(*g, 6);
    EXPECT_EQ(dice->Drawn(), drawn);
    EXPECT_EQ(g->DemandFailed, 0);
    EXPECT_EQ(g->LowActivityState, 1);
    EXPECT_EQ(fakes.network.Texts(), (std::vector<std::string>{Session(SessionControlCode::HostPlanningDone)}));
}

struct HandoverCase {
    const char* what;
    int16_t gameType;
    int16_t handoverBefore;
    int sent;
    const char* status;
    int16_t handoverAfter;
    bool nightStarts;
};

TEST_F(PlanningEnd, EachComputersHalfOfTheHandover)
{
    const HandoverCase cases[] = {
        {"client first", GameTypeCode::NetworkClient, 0, SessionControlCode::ClientPlanningDone,
         "Host is still planning...", 1, false},
        {"client second", GameTypeCode::NetworkClient, 2, SessionControlCode::BothPlanningDone, "Standby...", 2, false},
        {"host first", GameTypeCode::NetworkHost, 0, SessionControlCode::HostPlanningDone,
         "Client is still planning...", 2, false},
        {"host second", GameTypeCode::NetworkHost, 1, SessionControlCode::NightReset, nullptr, 0, true},
    };
    for (const HandoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.network.sent.clear();
        fakes.calls.Clear();
        g->GamePhase = GamePhaseCode::Planning;
        g->GameType = c.gameType;
        g->PlanningHandover = c.handoverBefore;
        Exit_Planning(*g);
        ASSERT_FALSE(fakes.network.sent.empty());
        EXPECT_EQ(fakes.network.sent[0].text, Session(c.sent));
        EXPECT_EQ(g->PlanningHandover, c.handoverAfter);
        EXPECT_EQ(fakes.calls.Contains("Setup_GUI"), c.nightStarts);
        if (c.status) {
            EXPECT_EQ(fakes.mainWindow.Caption(lblMPStatus), c.status);
        }
        EXPECT_EQ(fakes.mainWindow.Timer(tmrMPStatus).enabled, !c.nightStarts);
        if (c.gameType == GameTypeCode::NetworkClient) {
            EXPECT_EQ(fakes.mainWindow.Enabled(picPlanning), false);
        }
    }
}

TEST_F(PlanningEnd, TheWindowsStepsStandAtTheirPlacesAmongTheCoresAndNightStartGoesOut)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->PlanningHandover = 1;
    Start_Execution(*g);
    const int hideCover = Call(Window("SetVisible", imgMenuOff, "off"));
    const int hideNotice = Call("Send 5 " + fakes::Quoted(Session(SessionControlCode::HideNotice)));
    const int nightStart = Call("Send 6 " + fakes::Quoted(Net("5")));
    const int clockOn = Call("SetTimerEnabled tmrTime on");
    const int blinkOff = Call("SetTimerEnabled tmrMPStatus off");
    const int menuOff = Call(Window("SetVisible", picPlanning, "off"));
    const int layout = Call("Setup_GUI");
    for (int i : {hideCover, hideNotice, nightStart, clockOn, blinkOff, menuOff, layout}) ASSERT_GE(i, 0);
    EXPECT_LT(hideNotice, hideCover);
    EXPECT_LT(hideCover, nightStart);
    EXPECT_LT(clockOn, blinkOff);
    EXPECT_LT(blinkOff, menuOff);
    EXPECT_LT(menuOff, layout);
    EXPECT_EQ(g->TurnTranscript[1], Net("5")) << "the night's first recorded line";
}

// The week's special events card belongs to the planning. A night that begins while it is still
// open, on the computer that starts it or on the client as the host's night comes, ends the
// week's events first, as the card's close button does (the second autosave written before the
// night), and the card is gone: left open, its close in the night brought the planning menu back
// over the night's panels and saved the campaign in the middle of the night.
TEST_F(PlanningEnd, ASpecialEventsCardLeftOpenEndsBeforeTheNight)
{
    struct Case {
        const char* computer;
        int16_t gameType;
        std::function<void(Game&)> nightBegins;
    };
    const Case cases[] = {
        {"the computer that starts the night", GameTypeCode::SinglePlayer, [](Game& game) { Start_Execution(game); }},
        {"the network client", GameTypeCode::NetworkClient,
         [](Game& game) { ASSERT_EQ(Process_Net_Message(game, Net("0", "10")), ""); }},
    };
    const std::filesystem::path autosave = folder / "Saved Games" / "AutoSave2.btl";
    AddRaid(31, 4, 50, 20);  // a night that goes on past its first pulse
    for (const Case& c : cases) {
        SCOPED_TRACE(c.computer);
        std::filesystem::remove(autosave);
        g->GameType = c.gameType;
        g->GamePhase = GamePhaseCode::Planning;
        g->services.notifications->WeekEventDrawn(*g);
        ASSERT_EQ(Windows(*g).InfoListKind, InfoList::SpecialEvents);
        ASSERT_EQ(fakes.mainWindow.Visible(picInfo), true);
        ASSERT_EQ(fakes.mainWindow.Enabled(picPlanning), false);

        c.nightBegins(*g);
        EXPECT_NE(g->GamePhase, GamePhaseCode::Planning);
        EXPECT_EQ(Windows(*g).InfoListKind, 0);
        EXPECT_EQ(fakes.mainWindow.Visible(picInfo), false);
        EXPECT_EQ(fakes.mainWindow.Visible(picPlanning), false) << "the night's panels, not the planning menu";
        EXPECT_TRUE(std::filesystem::exists(autosave)) << "the week's events ended before the night";
    }
}

TEST_F(PlanningEnd, AfterTheStartEachPlayerSeesHisFirstSelection)
{
    AddRaid(31, 40, 50, 20);
    Start_Execution(*g);
    EXPECT_EQ(g->SelectedMission, 31);
    EXPECT_TRUE(fakes.calls.Contains("Get_Raid 31"));

    struct Case {
        const char* what;
        int16_t statusOf3;
        int expected;
    };
    for (const Case& c : {Case{"a committed Gruppe", StatusCode::Committed, 3}, Case{"none ready", StatusCode::Rest, 0}}) {
        SCOPED_TRACE(c.what);
        fakes.calls.Clear();
        g->PlayerSide = SideCode::German;
        g->ComputerSide = ComputerSideCode::British;
        g->GamePhase = GamePhaseCode::Planning;
        g->SelectedUnit = 9;
        for (int u = 1; u <= 4; ++u) {
            Unit& gruppe = g->Units[u];
            gruppe.Side = SideCode::German;
            gruppe.Active = 1;
            gruppe.ArrivalTurn = 1;
            gruppe.DepartureTurn = 44;
            gruppe.Status = u == 3 ? c.statusOf3 : StatusCode::Rest;
        }
        Start_Execution(*g);
        EXPECT_EQ(g->SelectedUnit, c.expected);
        EXPECT_EQ(fakes.calls.Contains("Get_Unit 3 0"), c.expected == 3);
    }
}

// The night opens on raid 31 with its own times, not with those of the raid the British player
// planned last (which the planner left in the panel); the German player's panel is not written.
TEST_F(PlanningEnd, TheNightOpensOnTheFirstRaidWithItsOwnTimes)
{
    const ControlId times[] = {lblTakeoff, lblTOT, lblLanding, lblTDistance};
    auto shown = [&] {
        std::vector<std::optional<std::string>> captions;
        for (ControlId c : times) captions.push_back(fakes.mainWindow.Caption(c));
        return captions;
    };
    for (const int16_t side : {SideCode::British, SideCode::German}) {
        SCOPED_TRACE(side);
        g->PlayerSide = side;
        g->ComputerSide = side == SideCode::British ? ComputerSideCode::German : ComputerSideCode::British;
        g->GamePhase = GamePhaseCode::Planning;
        AddRaid(31, 40, 50, 20);
        Mission& last = AddRaid(32, 22, 51, 20);
        last.Waypoints[3] = Waypoint{420, 100};  // a longer way out than raid 31's
        g->SelectedMission = 32;
        Show_Raid_Times(*g, 32);  // the planner's last timing
        const auto lastPlanned = shown();

        Start_Execution(*g);

        ASSERT_EQ(g->SelectedMission, 31);
        if (side == SideCode::German) {
            EXPECT_EQ(shown(), lastPlanned);
            continue;
        }
        EXPECT_EQ(fakes.mainWindow.Caption(lblTakeoff), "2240 hrs");
        const auto atTheStart = shown();
        Next_Raid(*g);
        Previous_Raid(*g);  // stepping back onto raid 31 times it
        ASSERT_EQ(g->SelectedMission, 31);
        EXPECT_EQ(atTheStart, shown());
        EXPECT_NE(atTheStart[1], lastPlanned[1]);
    }
}

// The first pulse is resolved on screen (its messages wait, its clips play) and may run the clock
// on for hours to the first take-off: from its first step to its last, each player's panels show
// the night's first selection in the night's form, not what planning left in them. The British
// player sees his first raid whole, with its own times rather than those of the raid he timed
// last; the German player his first Gruppe on alert with its aircraft ready tonight (not "out of"
// those in repair) and its intercept button (not the city button in its place), and of the raid
// only what his radar knows.
TEST_F(PlanningEnd, ThroughTheFirstPulseThePanelsShowTheNightsFirstSelection)
{
    SituationDisplay display;
    g->services.display = &display;
    g->Targets[7].Name = "Essen";
    g->AircraftTypes.Writable()[23].NAME = "Bf 110G-4";
    Unit& gruppe = g->Units[3];
    gruppe.Name = "II./NJG 1";
    gruppe.Side = SideCode::German;
    gruppe.Active = 1;
    gruppe.ArrivalTurn = 1;
    gruppe.DepartureTurn = 44;
    gruppe.Status = StatusCode::Alert;
    gruppe.SlotType1 = 23;
    gruppe.Ready1 = 10;
    gruppe.Repair1 = 2;

    using Captions = std::vector<std::pair<ControlId, std::string>>;
    struct Case {
        int16_t side;
        Captions shown;  // what the player reads all through the first pulse
        std::vector<ControlId> hidden;
    };
    const Case cases[] = {
        {SideCode::German,
         {{lblUName, "II./NJG 1"}, {lblAC[1], " 10 x Bf 110G-4"}, {lblRaidNumber, "Unknown"}, {lblMAircraftN, "Strength: Unknown"}},
         {imgMMenu[12]}},
        {SideCode::British,
         {{lblRaidNumber, "Raid C"},
          {lblMType, "Raid Type: Main Force"},
          {lblMAircraftN, "Number of Bombers:  20"},
          {lblMTarget, "Target: Essen               "},  // the name's 20 characters as stored
          {lblTakeoff, "1640 hrs"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        g->PlayerSide = c.side;
        g->ComputerSide = c.side == SideCode::British ? ComputerSideCode::German : ComputerSideCode::British;
        for (int slot : {31, 32}) g->Missions[slot] = Mission{};
        AddRaid(31, 4, 40, 20).Name = "C";
        Mission& last = AddRaid(32, 22, 41, 20);
        last.Waypoints[3] = Waypoint{420, 100};
        // What planning left: the raid the British player timed last in the planner, the Gruppe
        // the German player looked at in the unit list.
        g->SelectedMission = 32;
        g->GamePhase = c.side == SideCode::British ? GamePhaseCode::RaidPlanner : GamePhaseCode::Planning;
        if (c.side == SideCode::British) Show_Raid_Times(*g, 32);
        else display.Get_Unit(*g, 3, 0);
        g->GamePhase = GamePhaseCode::Planning;

        std::vector<std::string> wrong;
        bool pulseRuns = false;
        fakes.notifications.onCall = [&](const std::string& step) {
            pulseRuns = pulseRuns || step == "PulseBegan";
            if (!pulseRuns) return;
            for (const auto& [control, text] : c.shown) {
                const std::optional<std::string> caption = fakes.mainWindow.Caption(control);
                if (caption != text) wrong.push_back(step + ": " + std::string(control.name) + " \"" + caption.value_or("") + "\"");
            }
            for (ControlId control : c.hidden)
                if (fakes.mainWindow.Visible(control) != false) wrong.push_back(step + ": " + std::string(control.name) + " shown");
        };
        Start_Execution(*g);
        fakes.notifications.onCall = nullptr;
        EXPECT_TRUE(pulseRuns);
        EXPECT_EQ(wrong, std::vector<std::string>{});
    }
}

// The British e-mail player times a raid in the planner, which writes its times into the raid
// panel as well, and in the same session loads the German player's reply: its replay opens on
// the night's layout with a raid panel that holds nothing of the raid timed before the load.
TEST_F(PlanningEnd, TheReplayOfTheGermanReplyOpensWithoutTheRaidTimedBeforeIt)
{
    SituationDisplay display;
    g->services.display = &display;
    g->GameType = GameTypeCode::PlayByEmail;
    AddRaid(31, 40, 50, 20);
    g->GamePhase = GamePhaseCode::RaidPlanner;
    Show_Raid_Times(*g, 31);
    ASSERT_EQ(fakes.mainWindow.Caption(lblTakeoff), "2240 hrs");

    // The reply: the campaign with the record of a night, which begins with the night's start.
    g->GamePhase = GamePhaseCode::Planning;
    Record_Message(*g, Net("5"));
    SetGameFilePath(*g, (folder / "Saved Games" / "Reply.njg").string());
    ASSERT_TRUE(Game_File(*g, GameFileMode::Save));
    ASSERT_TRUE(Load_And_Show_Game_File(*g));

    using Captions = std::vector<std::pair<std::string, std::optional<std::string>>>;
    Captions atTheStart;
    Replay_Recorded_Turn(*g, [&](Game& game, const std::string& entry) {
        const std::string refused = Process_Net_Message(game, entry);
        EXPECT_EQ(fakes.mainWindow.Visible(picRaids), true) << "the night's layout";
        for (ControlId c : {lblRaidNumber, lblTakeoff, lblTOT, lblLanding, lblTDistance})
            atTheStart.emplace_back(c.name, fakes.mainWindow.Caption(c));
        game.ReplayActive = 0;  // the player leaves the replay here
        return refused;
    });
    EXPECT_EQ(atTheStart, (Captions{{"lblRaidNumber", "Unknown"},
                                    {"lblTakeoff", "TBD"},
                                    {"lblTOT", "TBD"},
                                    {"lblLanding", "TBD"},
                                    {"lblTDistance", "Total Distance: 0 miles "}}));
}

// A player plans a raid against the computer in the planner and ends planning: the night opens
// on the raid he planned and runs its first pulse.
TEST_F(PlanningEnd, APlannedNightAgainstTheComputerStartsFromThePlanner)
{
    g->BritishCP = 6;
    g->SunsetPulse = 10;
    g->Targets[7].Name = "Essen";
    g->Targets[7].Kind = KindCode::City;
    g->AircraftTypes.Writable()[4].RANGE = 80;
    test::BritishSquadron(*g, 40);

    imgPButton_Click(*g, 2);  // "Plan RAF Raid"
    imgNewM_Click(*g);
    CboMissionT_Click(*g, 0);
    cboTargets_Click(*g, "Essen");
    lstAvailableU_Click(*g, "No. 40 Sqn");
    ASSERT_EQ(g->Missions[31].Aircraft, 18);
    fakes.calls.Clear();
    fakes.dialogs.answers = {"Yes"};
    imgPButton_Click(*g, 6);  // "Exit Planning Phase"

    EXPECT_TRUE(fakes.calls.Contains("AI_Game_Turn 2"));
    EXPECT_LT(Call("AI_Game_Turn 2"), Call("Setup_GUI"));
    // The first pulse runs on to the first take-off, the raid planned at sunset.
    EXPECT_EQ(g->Missions[31].TakeoffPulse, 10);
    EXPECT_EQ(g->Pulse, 10);
    EXPECT_NE(g->GamePhase, GamePhaseCode::Planning);
    EXPECT_GT(g->Missions[31].Activity, ActivityCode::Ordered) << "the raid has left the ground";
    EXPECT_EQ(g->TurnTranscript[1], Net("5"));
    EXPECT_EQ(g->SelectedMission, 31);
    EXPECT_EQ(g->Units[40].Status, StatusCode::Committed);
}

}  // namespace
}  // namespace kav::testing
