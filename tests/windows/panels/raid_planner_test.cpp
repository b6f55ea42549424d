// The raid planner on the recording fakes with the real panels: creating and cancelling raids,
// who may fly a raid, the target choice, the squadron lists and the route points.
#include "windows/display/window_state.h"
#include "windows/panels/raid_planner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/raid_planning.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/scripted_dice.h"
#include "windows/display/map_clicks.h"
#include "windows/display/mouse_buttons.h"
#include "windows/panels/game_panels.h"
#include "windows/panels/raid_planner_look.h"

namespace kav {
namespace {

using namespace frmKAV;

// Aircraft type ids index AircraftTypes and target ids index Targets, so kCity and kMosquito share
// the value 5 with no link between them.
constexpr int kWellington = 1;
constexpr int kLancaster = 4;
constexpr int kMosquito = 5;
constexpr int kCity = 5;       // Essen
constexpr int kOtherCity = 6;  // Kassel
constexpr int kAirfield = 2;

// Builds the text the fake network records for one message: each field is followed by the "\xA6"
// separator, the last one included, so Message({"46", " 31"}) is "46\xA6 31\xA6". Leading spaces
// in fields such as " 31" are part of the expected text.
std::string Message(std::initializer_list<const char*> fields)
{
    std::string text;
    for (const char* f : fields) text += std::string(f) + "\xA6";
    return text;
}

// Each test gets a fresh Game wired to the recording fakes and the real panels: a British
// single-player game in planning, week 12, with ten command points and sunset at pulse 12.
class RaidPlanner : public ::testing::Test {
protected:
    RaidPlanner()
    {
        // The whole services struct is replaced here, so the panels pointer must be set after it;
        // setting it first would be overwritten.
        g.services = fakes.AsServices();
        g.services.panels = &panels;
        g.Week = 12;
        g.PlayerSide = SideCode::British;
        g.ComputerSide = ComputerSideCode::German;
        g.GameType = GameTypeCode::SinglePlayer;
        g.GamePhase = GamePhaseCode::Planning;
        g.BritishCP = 10;
        g.SunsetPulse = 12;
        g.RafBaseX = 100;
        g.RafBaseY = 400;
        // Ranges rise from Wellington to Mosquito, so the Wellington is the first to drop out when
        // a route grows.
        Type(kWellington, 40);
        Type(kLancaster, 60);
        Type(kMosquito, 70);
        // Venlo is the only airfield and Essen and Kassel the only cities, so an Intruder lists
        // one target and a Spoof two.
        Target(kAirfield, "Venlo", KindCode::Airfield, 500, 400);
        Target(kCity, "Essen", KindCode::City, 700, 400);
        Target(kOtherCity, "Kassel", KindCode::City, 900, 500);
        // Squadron numbers 31 to 34 match the first raid slots 31 onwards, so a " 31" in an
        // expected message may name a raid or a squadron depending on its field.
        for (int u = 31; u <= 34; ++u) Squadron(u, kLancaster);
        Squadron(35, kWellington);
        Squadron(36, kMosquito);
        Squadron(94, kLancaster);
        Squadron(95, kMosquito);
    }

    // RANGE and RANGEMIN get the same value, so the reach is the same whichever one the planner
    // reads.
    void Type(int id, int range)
    {
        AircraftType& t = g.AircraftTypes.Writable()[id];
        t.NAME = "Type " + std::to_string(id);
        t.RANGE = static_cast<int16_t>(range);
        t.RANGEMIN = static_cast<int16_t>(range);
    }
    void Target(int t, const char* name, int kind, float x, float y)
    {
        g.Targets[t].Name = name;
        g.Targets[t].Kind = static_cast<int16_t>(kind);
        g.Targets[t].X = x;
        g.Targets[t].Y = y;
    }
    // Every squadron has 16 ready aircraft in slot 1 and serves weeks 1 to 44, which includes week
    // 12. With 16 per squadron, two squadrons on a raid give 32 aircraft and one gives 16. The
    // reference is returned so a test can change the unit further.
    Unit& Squadron(int u, int type)
    {
        Unit& unit = g.Units[u];
        unit.Side = SideCode::British;
        unit.Active = 1;
        unit.ArrivalTurn = 1;
        unit.DepartureTurn = 44;
        unit.Name = "No. " + std::to_string(u) + " Sqn";
        unit.SlotType1 = static_cast<int16_t>(type);
        unit.Ready1 = 16;
        return unit;
    }
    // A raid of a kind aimed at a city, as the player makes it in the planner.
    int PlanRaid(int kindIndex, const char* target)
    {
        imgNewM_Click(g);
        const int raid = g.SelectedMission;
        CboMissionT_Click(g, kindIndex);
        cboTargets_Click(g, target);
        return raid;
    }
    std::vector<std::string> Items(ControlId list) const { return fakes.mainWindow.State(list).listItems; }
    std::vector<std::string> Sent() const { return fakes.network.Texts(); }

    fakes::FakeServices fakes;
    GamePanels panels;
    Game g;
};

// --- Creating and cancelling ---

TEST_F(RaidPlanner, CreatingTakesTheFirstFreeSlotDrawsALetterAndCostsTwoPoints)
{
    // The one scripted draw gives the letter; later draws return 0.0.
    testing::ScriptDiceThen(g, {0.0}, 0.0);  // the letter A
    Start_Planning(g);
    imgNewM_Click(g);
    EXPECT_EQ(g.SelectedMission, 31);
    EXPECT_EQ(g.Missions[31].Name, "A");
    EXPECT_EQ(g.Missions[31].Activity, 1);
    // A raid costs two points, so 10 becomes 8.
    EXPECT_EQ(g.BritishCP, 8);
    EXPECT_EQ(Windows(g).RaidPlanComplete, 0);
    EXPECT_EQ(fakes.mainWindow.Enabled(CboMissionT), true);
    EXPECT_TRUE(Sent().empty()) << "the peer hears of a raid once it has a kind";
}

TEST_F(RaidPlanner, WithOnePointTheBoxWarnsAndNothingIsCreated)
{
    // One point is below the two a raid costs.
    g.BritishCP = 1;
    Start_Planning(g);
    imgNewM_Click(g);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "You do not have enough command points!");
    // The leading spaces are part of the title text.
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  Command Message");
    EXPECT_EQ(g.SelectedMission, 0);
    EXPECT_EQ(g.Missions[31].Activity, 0);
    EXPECT_EQ(g.BritishCP, 1);
    EXPECT_EQ(Windows(g).RaidPlanComplete, -1);
}

TEST_F(RaidPlanner, ARaidLeftWithoutAircraftIsCancelledBeforeTheNextSoThePointsStay)
{
    // A network game, so the planner's messages to the peer are recorded.
    g.GameType = GameTypeCode::NetworkHost;
    testing::ScriptDiceThen(g, {0.0, 0.04}, 0.0);  // A, then B
    Start_Planning(g);
    const int first = PlanRaid(0, "Essen");
    // Squadron 31 is committed to the first raid with no ready aircraft, so that raid has no
    // serviceable aircraft when the next new-raid click comes.
    g.Units[31].Mission = static_cast<int16_t>(first);  // a squadron without serviceable aircraft
    g.Units[31].Status = StatusCode::Committed;
    g.Units[31].Ready1 = 0;
    // The cancel refunds two points and the new raid costs two, so the total after the click
    // equals this value.
    const int points = g.BritishCP;
    fakes.network.sent.clear();
    imgNewM_Click(g);
    EXPECT_EQ(g.SelectedMission, 31) << "the cancelled slot is free again";
    EXPECT_EQ(g.Missions[31].Name, "B");
    EXPECT_EQ(g.Missions[31].MissionType, 0);
    EXPECT_EQ(g.BritishCP, points);
    // The cancel, then the new raid with its letter and its points.
    EXPECT_EQ(Sent(), (std::vector<std::string>{Message({"46", " 31"}),
                                                Message({"40", " 31", " 0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                         "0", "B"}),
                                                Message({"163", " 1", " 2"})}));
    EXPECT_EQ(g.Units[31].Status, StatusCode::Alert) << "its squadron waits on Alert again";
    EXPECT_EQ(g.Units[31].Mission, 0);
}

// A new raid starts from the planner's dormant texts: the take-off, time over target, landing and
// distance of the raid shown before it are gone, not left standing in grey.
TEST_F(RaidPlanner, ANewRaidShowsNoTimesOfTheRaidBeforeIt)
{
    testing::ScriptDiceThen(g, {0.0, 0.04}, 0.0);  // A, then B
    Start_Planning(g);
    PlanRaid(0, "Essen");
    // A label that was never written reads as "<unset>", so it can never equal an expected
    // caption.
    const auto caption = [&](ControlId label) { return fakes.mainWindow.Caption(label).value_or("<unset>"); };
    ASSERT_NE(caption(lblTOTP), "TBD") << "the first raid is timed";
    imgNewM_Click(g);
    // The new raid's take-off goes back to the sunset default and the other times to their blank
    // form.
    EXPECT_EQ(caption(lblTakeOffP), "1600 hrs");
    EXPECT_EQ(caption(lblTOTP), "TBD");
    EXPECT_EQ(caption(lblLandingP), "TBD");
    EXPECT_EQ(caption(lblTDistanceP), "Total Distance: 0 miles ");
}

TEST_F(RaidPlanner, FifteenRaidsLeaveNoSlotAndNothingIsChargedOrSent)
{
    g.GameType = GameTypeCode::NetworkHost;
    // Every one of the fifteen slots, 31 to 45, holds a raid with a kind and aircraft, so none is
    // free.
    for (int slot = 31; slot <= 45; ++slot) {
        g.Missions[slot].Activity = 1;
        g.Missions[slot].MissionType = TypeCode::MainForce;
        g.Missions[slot].Aircraft = 10;
    }
    // No values are scripted, so a zero draw count shows the letter draw was never reached.
    auto& dice = testing::ScriptDiceThen(g, {}, 0.0);
    Start_Planning(g);
    g.SelectedMission = 40;
    imgNewM_Click(g);
    EXPECT_EQ(g.SelectedMission, 40) << "the previous selection stays";
    EXPECT_EQ(g.BritishCP, 10);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(dice.Drawn(), 0);
}

TEST_F(RaidPlanner, AKindlessRaidNotSelectedKeepsItsSlot)
{
    testing::ScriptDiceThen(g, {0.0, 0.04}, 0.0);
    Start_Planning(g);
    imgNewM_Click(g);  // slot 31, no kind yet
    // The selection is cleared so the next click does not treat the kindless raid as the one to
    // cancel. Both raids stay and are charged: 10 - 2 - 2 = 6.
    g.SelectedMission = 0;
    imgNewM_Click(g);
    EXPECT_EQ(g.SelectedMission, 32);
    EXPECT_EQ(g.Missions[31].Name, "A");
    EXPECT_EQ(g.BritishCP, 6) << "both raids are paid for";
}

TEST_F(RaidPlanner, TheLetterDrawStopsAfterTenDraws)
{
    // Slot 32 already holds "A" and every draw returns 0.0, which gives "A" again. Every draw
    // collides, and after ten the planner stops and keeps "A" anyway.
    g.Missions[32].Activity = 1;
    g.Missions[32].MissionType = TypeCode::MainForce;
    g.Missions[32].Name = "A";
    auto& dice = testing::ScriptDiceThen(g, {}, 0.0);
    Start_Planning(g);
    imgNewM_Click(g);
    EXPECT_EQ(g.Missions[31].Name, "A");
    EXPECT_EQ(dice.Drawn(), 10);
}

// --- The kind, the take-off and stepping ---

TEST_F(RaidPlanner, TheKindChoosesTheTargetsAndIsSentWithTheLetter)
{
    // A network client, so the messages are recorded. The one scripted draw gives the letter N.
    g.GameType = GameTypeCode::NetworkClient;
    testing::ScriptDiceThen(g, {0.5}, 0.0);  // N
    Start_Planning(g);
    imgNewM_Click(g);
    fakes.network.sent.clear();
    // Choosing a kind moves the game into the RaidPlanner phase and arms a map click for the
    // target.
    CboMissionT_Click(g, 2);  // Intruder
    EXPECT_EQ(g.Missions[31].MissionType, TypeCode::Intruder);
    EXPECT_EQ(Items(cboTargets), (std::vector<std::string>{g.Targets[kAirfield].Name.Text()}));
    EXPECT_EQ(fakes.mainWindow.Enabled(optTType[1]), false);
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::RaidTarget);
    EXPECT_EQ(g.GamePhase, GamePhaseCode::RaidPlanner);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Message({"40", " 31", " 4", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                         "0", "N"})}));
    // The kind box can be used again on the same raid. The target list and the target-type options
    // follow the new kind.
    CboMissionT_Click(g, 1);  // chosen again: a Spoof, on cities
    EXPECT_EQ(g.Missions[31].MissionType, TypeCode::Spoof);
    EXPECT_EQ(Items(cboTargets).size(), 2u);
    EXPECT_EQ(fakes.mainWindow.Enabled(optTType[1]), true);
}

TEST_F(RaidPlanner, TheTakeOffStaysBetweenSunsetAndTheLastLanding)
{
    Start_Planning(g);
    const int raid = PlanRaid(0, "Essen");
    Mission& m = g.Missions[raid];
    // A new raid takes off at sunset, and stepping earlier cannot go below it.
    EXPECT_EQ(m.TakeoffPulse, g.SunsetPulse);
    imgMTime_Click(g, 0);
    EXPECT_EQ(m.TakeoffPulse, g.SunsetPulse) << "not before sunset";
    const int endurance = m.Endurance;
    ASSERT_GT(endurance, 0);
    // Two hundred later steps are more than enough to reach the limit. Take-off stops where
    // take-off plus endurance reaches pulse 95: an endurance of 30 would stop it at 65.
    for (int i = 0; i < 200; ++i) imgMTime_Click(g, 1);
    EXPECT_EQ(m.TakeoffPulse, 95 - endurance) << "stepping later stops once take-off and flight reach 95";
}

TEST_F(RaidPlanner, StepsFindOnlyRaidsWithATargetAndCancelRefunds)
{
    g.GameType = GameTypeCode::NetworkHost;
    // Three draws are scripted, one letter for each raid.
    testing::ScriptDiceThen(g, {0.0, 0.04, 0.08}, 0.0);
    Start_Planning(g);
    const int a = PlanRaid(0, "Essen");
    lstAvailableU_Click(g, "No. 31 Sqn");
    const int b = PlanRaid(0, "Kassel");
    lstAvailableU_Click(g, "No. 32 Sqn");
    // This raid has no kind, so the step button passes over it.
    imgNewM_Click(g);  // a third, still without a kind
    // Button 1 steps to the next raid with a target: from the kindless third raid it goes to the
    // first raid, then to the second.
    imgBMenu_Click(g, 1);
    EXPECT_EQ(g.SelectedMission, a);
    imgBMenu_Click(g, 1);
    EXPECT_EQ(g.SelectedMission, b);
    EXPECT_EQ(fakes.mainWindow.Caption(cboTargets), g.Targets[kOtherCity].Name.Text());
    const int points = g.BritishCP;
    fakes.network.sent.clear();
    // Button 3 cancels the selected raid. It refunds its two points, clears the selection, frees
    // the slot and puts its squadron back on Alert. The peer hears the squadron removal (45)
    // before the cancel (46).
    imgBMenu_Click(g, 3);
    EXPECT_EQ(g.BritishCP, points + 2);
    EXPECT_EQ(g.SelectedMission, 0);
    EXPECT_EQ(g.Missions[b].Activity, 0);
    EXPECT_EQ(g.Units[32].Status, StatusCode::Alert);
    EXPECT_EQ(Sent(), (std::vector<std::string>{Message({"45", " 32", " 0", " 0", " 32"}), Message({"46", " 32"})}));
}

// --- Who may fly ---

TEST_F(RaidPlanner, OnlyFreeSquadronsOnAlertOfTheRightKindAreOffered)
{
    Start_Planning(g);
    const int raid = PlanRaid(0, "Essen");
    // Squadrons 32 to 34 are excluded for three different reasons: training, rest, and a
    // commitment to another raid.
    g.Units[32].Status = StatusCode::Training;
    g.Units[33].Status = StatusCode::Rest;
    g.Units[34].Mission = 40;  // on another raid
    g.Units[34].Status = StatusCode::Committed;
    Get_Available_Units(g, raid);
    EXPECT_EQ(Items(lstAvailableU),
              (std::vector<std::string>{"No. 31 Sqn", "No. 35 Sqn", "No. 36 Sqn", "No. 94 Sqn", "No. 95 Sqn"}));
    // Each plane-type choice filters the same list again, from the squadrons that are still
    // eligible.
    cboPlaneT_Click(g, 6);  // Pathfinders
    EXPECT_EQ(Items(lstAvailableU), (std::vector<std::string>{"No. 94 Sqn", "No. 95 Sqn"}));
    cboPlaneT_Click(g, 5);  // Mosquito Bomber
    EXPECT_EQ(Items(lstAvailableU), (std::vector<std::string>{"No. 36 Sqn", "No. 95 Sqn"}));
    // Add All follows the same rule.
    imgAddAll_Click(g, 0);
    EXPECT_EQ(Items(lstAssignedU), (std::vector<std::string>{"No. 36 Sqn", "No. 95 Sqn"}));
    // Two squadrons of 16 ready aircraft each make 32.
    EXPECT_EQ(g.Missions[raid].Aircraft, 32);
    EXPECT_EQ(Windows(g).RaidPlanComplete, -1);
}

// The route point's own steps take the squadron off, on the peer alike: only the point is sent.
TEST_F(RaidPlanner, ARouteBeyondASquadronsRangeTakesItOffWithThePoint)
{
    g.GameType = GameTypeCode::NetworkHost;
    Start_Planning(g);
    const int raid = PlanRaid(0, "Essen");
    lstAvailableU_Click(g, "No. 31 Sqn");
    lstAvailableU_Click(g, "No. 35 Sqn");  // a Wellington, shorter reach
    ASSERT_EQ(g.Missions[raid].Squadrons, 2);
    // The Wellingtons reach just as far as the route goes; a point moved out takes it beyond.
    g.AircraftTypes.Writable()[kWellington].RANGE = g.Missions[raid].Endurance;
    fakes.network.sent.clear();
    const Waypoint w3 = g.Missions[raid].Waypoints[RoutePoint::W3];
    // Point 12 is moved 200 map units further in both directions, which lengthens the route.
    Set_Waypoint(g, raid, 12, w3.X + 200, w3.Y + 200);
    ASSERT_GT(g.Missions[raid].Endurance, g.AircraftTypes[kWellington].RANGE);
    ASSERT_EQ(Sent().size(), 1u);
    // Only the point message (43) goes out. The squadron's removal follows from it on the peer's
    // side as well.
    EXPECT_EQ(Sent()[0].rfind("43\xA6", 0), 0u);
    EXPECT_EQ(g.Units[35].Mission, 0);
    EXPECT_EQ(g.Units[35].Status, StatusCode::Alert);
    EXPECT_EQ(Items(lstAssignedU), (std::vector<std::string>{"No. 31 Sqn"}));
    // Only squadron 31's 16 aircraft remain.
    EXPECT_EQ(g.Missions[raid].Aircraft, 16);
    EXPECT_EQ(fakes.mainWindow.Caption(lblACTotal), "Number of Planes:  16");
    fakes.network.sent.clear();
    Get_Available_Units(g, raid);
    EXPECT_TRUE(Sent().empty()) << "once off, it is not reported again";
    const auto offered = Items(lstAvailableU);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "No. 35 Sqn"), 0) << "nor offered while the route is long";
}

// --- Squadrons ---

TEST_F(RaidPlanner, RemoveAllOnFourSquadronsSendsFourRemovals)
{
    g.GameType = GameTypeCode::NetworkClient;
    Start_Planning(g);
    const int raid = PlanRaid(0, "Essen");
    fakes.network.sent.clear();
    // In the "All" kind, all eight squadrons qualify, and each addition sends one message.
    imgAddAll_Click(g, 0);
    EXPECT_EQ(Sent().size(), 8u) << "eight squadrons qualify under All";
    // Clicking a squadron in the assigned list removes it, which leaves squadrons 31 to 34 on the
    // raid.
    for (int u : {35, 36, 94, 95}) lstAssignedU_Click(g, g.Units[u].Name.Text());
    ASSERT_EQ(g.Missions[raid].Squadrons, 4);
    fakes.network.sent.clear();
    imgAddAll_Click(g, 1);
    // Remove All sends one removal per remaining squadron, in unit order.
    EXPECT_EQ(Sent(), (std::vector<std::string>{Message({"45", " 31", " 0", " 0", " 31"}), Message({"45", " 31", " 0", " 0", " 32"}),
                                                Message({"45", " 31", " 0", " 0", " 33"}), Message({"45", " 31", " 0", " 0", " 34"})}));
    for (int u = 31; u <= 34; ++u) EXPECT_EQ(g.Units[u].Status, StatusCode::Alert);
    EXPECT_EQ(g.Missions[raid].Aircraft, 0);
    EXPECT_EQ(g.Missions[raid].Squadrons, 0);
    // With no squadrons left, button 3 gets the picture recorded as "570" and is disabled.
    EXPECT_EQ(fakes.mainWindow.Picture(imgBMenu[3]), "570");
    EXPECT_EQ(fakes.mainWindow.Enabled(imgBMenu[3]), false);
}

TEST_F(RaidPlanner, ASquadronWithoutAircraftLeavesTheRaidIncomplete)
{
    Start_Planning(g);
    PlanRaid(0, "Essen");
    g.Units[31].Ready1 = 0;
    Windows(g).RaidPlanComplete = 0;
    // The padded name still matches squadron 31, so the click trims it.
    lstAvailableU_Click(g, "  No. 31 Sqn ");
    EXPECT_EQ(g.Units[31].Mission, 31);
    // A squadron with no ready aircraft joins the raid but does not make the plan complete. Adding
    // squadron 32, with 16 ready, does.
    EXPECT_EQ(Windows(g).RaidPlanComplete, 0);
    EXPECT_EQ(fakes.mainWindow.Enabled(imgBMenu[3]), false);
    lstAvailableU_Click(g, "No. 32 Sqn");
    EXPECT_EQ(Windows(g).RaidPlanComplete, -1);
    EXPECT_EQ(fakes.mainWindow.Enabled(imgBMenu[3]), true);
    EXPECT_EQ(Windows(g).MapClickMode, 0) << "a list click ends the pending target click";
}

// --- The target ---

TEST_F(RaidPlanner, PickingTheSameCityTwiceGivesTheSameRouteAndTakeOff)
{
    g.GameType = GameTypeCode::NetworkHost;
    Start_Planning(g);
    fakes.network.sent.clear();
    const int raid = PlanRaid(0, "Essen");
    const std::vector<std::string> sent = Sent();
    // The target message carries raid slot 31 and target 5, and the take-off message (42) must
    // come immediately after it.
    const auto aimed = std::find(sent.begin(), sent.end(), Message({"41", " 31", " 5"}));
    ASSERT_NE(aimed, sent.end());
    ASSERT_NE(aimed + 1, sent.end());
    EXPECT_EQ((aimed + 1)->rfind("42\xA6", 0), 0u) << "the peer gets the target before the take-off";
    const Mission first = g.Missions[raid];
    g.Missions[raid].Waypoints[RoutePoint::R1] = {1, 1};  // a point moved by hand
    // TargetIndex is set to 101 so the test can show that picking a target does not touch it.
    g.TargetIndex = 101;  // as the last loop over the targets left it
    // Picking the same city again, by its padded stored name, rebuilds the hand-moved route and
    // the take-off exactly as the first pick made them.
    cboTargets_Click(g, "Essen               ");
    EXPECT_EQ(g.TargetIndex, 101) << "the pick goes to the raid alone";
    EXPECT_EQ(g.Missions[raid].Waypoints, first.Waypoints);
    EXPECT_EQ(g.Missions[raid].TakeoffPulse, first.TakeoffPulse);
    EXPECT_EQ(Windows(g).MapClickMode, MapClickCode::RaidTarget) << "the target can be picked again";
}

TEST_F(RaidPlanner, TheIndustryBoxListsEachPairHoldingTheType)
{
    constexpr int kBallBearings = 3;
    // Essen holds ball bearings in two of its industry pairs, so the box lists it twice, once for
    // each pair.
    g.Targets[kCity].IndustryType[1] = kBallBearings;
    g.Targets[kCity].IndustryType[5] = kBallBearings;
    Start_Planning(g);
    // The box index is the industry type minus one.
    cboTargetType_Click(g, kBallBearings - 1);
    EXPECT_EQ(Items(cboTargets), (std::vector<std::string>(2, g.Targets[kCity].Name.Text())));
    EXPECT_EQ(fakes.mainWindow.Enabled(cboTargets), true);
    cboTargetType_Click(g, 12);  // V-weapons research: nobody holds it
    EXPECT_TRUE(Items(cboTargets).empty());
    EXPECT_EQ(fakes.mainWindow.Enabled(cboTargets), false);
    EXPECT_EQ(fakes.mainWindow.Caption(cboTargets), "None");
}

// --- Route points and tips ---

TEST_F(RaidPlanner, MoveWaypointFourThenAClickMovesTheFirstReturnPointAndReTimes)
{
    Start_Planning(g);
    const int raid = PlanRaid(0, "Essen");
    const int before = g.Missions[raid].Endurance;
    // Button 3 arms drag mode 13, and the next left click on the map places the first return point
    // there.
    imgpCP_Click(g, 3);
    EXPECT_EQ(Windows(g).WaypointDrag, 13);
    picMap_MouseDown(g, 1, 900, 900);
    EXPECT_EQ(Windows(g).WaypointDrag, 0);
    EXPECT_EQ(g.Missions[raid].Waypoints[RoutePoint::R1], (Waypoint{900, 900}));
    // The point at 900,900 lengthens the route, so the raid is timed again with a longer
    // endurance.
    EXPECT_GT(g.Missions[raid].Endurance, before);
}

TEST_F(RaidPlanner, MarkersArmOnlyOnTheLeftButtonWhileEditingAndTipsGiveTheClock)
{
    Start_Planning(g);
    // No raid is being edited yet, so even a left press arms nothing. The tip for marker 8 still
    // gives the sunset clock, and the tip for marker 1 is empty.
    imgCP_MouseDown(g, 2, MouseButton::Left);
    EXPECT_EQ(Windows(g).WaypointDrag, 0) << "not outside the editing phase";
    EXPECT_EQ(RaidTimeTip(g, 8), "1600 Hrs");
    EXPECT_EQ(RaidTimeTip(g, 1), "");
    const int raid = PlanRaid(0, "Essen");
    // A press with button 2 arms nothing; only the left button does.
    imgCP_MouseDown(g, 2, 2);
    EXPECT_EQ(Windows(g).WaypointDrag, 0);
    imgCP_MouseDown(g, 2, MouseButton::Left);
    EXPECT_EQ(Windows(g).WaypointDrag, 11);
    // The tip for marker 7 begins with the same four clock digits as the time-over-target label.
    EXPECT_EQ(RaidTimeTip(g, 7).substr(0, 4), fakes.mainWindow.Caption(lblTOTP).value_or("").substr(0, 4));
    EXPECT_EQ(g.Missions[raid].Target, kCity);
}

}  // namespace
}  // namespace kav
