// The German Gruppen's orders: scrambles, point orders on the ground and in the air, what a
// Gruppe without an airfield does, and the hunter's lead on a crossing raid.
#include <gtest/gtest.h>

#include "ports/records/aircraft_type.h"
#include "ports/records/unit.h"
#include "rules/night/fighter_orders.h"
#include "tests/rules/night/movement_fixture.h"

using namespace kav;
using namespace kav::testing;

namespace {

// The raid stands in the air (Activity 6) at (500, 600) on pulse 12. The Gruppe's mission slot is
// emptied and its unit points at no mission, so the Gruppe starts on the ground. Setting
// TotalSorties to 100 makes the launched aircraft show as the rise to 108.
class FighterOrders : public MovementFixture {
protected:
    FighterOrders()
    {
        Mission& raid = g->Missions[kRaid];
        raid.Activity = 6;
        raid.X = 500;
        raid.Y = 600;
        g->Pulse = 12;
        g->Missions[kGruppe] = Mission{};  // on the ground
        g->Units[kGruppe].Mission = 0;
        g->Units[kGruppe].TotalSorties = 100;
        fakes.notifications.showOnWindows = false;
        Forget();
        fakes.notifications.calls.Clear();
    }
};

// The band depends only on the difference of the two headings. Differences of 1–30 and 331–359
// give 1, 31–150 and 216–330 give 2, and 0, 151–215 and 360 give 3. Anything past 360 gives no
// aspect.
TEST(GetAspect, BandEdges)
{
    struct Case { int difference; std::optional<int> aspect; } cases[] = {
        {0, 3}, {1, 1}, {30, 1}, {31, 2}, {150, 2}, {151, 3}, {215, 3}, {216, 2},
        {330, 2}, {331, 1}, {359, 1}, {360, 3}, {361, std::nullopt},
    };
    for (const Case& c : cases) {
        // Each difference is tried as either argument, with 0 as the other.
        EXPECT_EQ(Get_Aspect(c.difference, 0), c.aspect) << c.difference;
        EXPECT_EQ(Get_Aspect(0, c.difference), c.aspect) << "reversed " << c.difference;
    }
    EXPECT_EQ(Get_Aspect(200, 200), 3);  // equal headings count as head-on
}

TEST_F(FighterOrders, AScrambleLaunchesTheGruppeAgainstTheRaid)
{
    Scramble_Fighters(*g, kGruppe, kRaid);

    // The scramble's message carries the raid's position, the raid number 31 and order 1, where a
    // patrol order sends 0 and 2.
    EXPECT_EQ(Sent(kLiveMessage), (std::vector<std::string>{Message({"50", " 3", " 500", " 600", " 31", " 3", "1", " 15"})}));
    const Mission& m = g->Missions[kGruppe];
    EXPECT_EQ(m.Activity, 1);
    EXPECT_EQ(m.Name, "II./NJG 1");  // trimmed
    EXPECT_EQ(m.X, kAirfieldX);
    EXPECT_EQ(m.Y, kAirfieldY);
    EXPECT_EQ(m.Side, 2);
    EXPECT_EQ(m.MissionType, 15);
    EXPECT_EQ(m.TargetRaid, kRaid);
    // Take-off is the next pulse: Pulse 12 + 1.
    EXPECT_EQ(m.TakeoffPulse, 13);
    EXPECT_EQ(m.DestX, 500);
    EXPECT_EQ(m.DestY, 600);
    EXPECT_EQ(m.Speed, 270);
    EXPECT_EQ(m.Aircraft, 8);
    EXPECT_EQ(m.Unit, kGruppe);
    EXPECT_EQ(m.Order, 1);
    EXPECT_EQ(m.Endurance, 12);
    const Unit& u = g->Units[kGruppe];
    EXPECT_EQ(u.Mission, kGruppe);
    // 108 is 100 plus the 8 aircraft sent.
    EXPECT_EQ(u.TotalSorties, 108);
    EXPECT_EQ(u.Status, 3);
    // The map order ends and the pointer is back to normal before the sortie is launched and its
    // icons shown.
    EXPECT_EQ(fakes.notifications.calls.IndexOf("MapOrderEnded"), 0);
    EXPECT_EQ(fakes.notifications.calls.IndexOf("WaitEnded"), 1);
    EXPECT_GT(fakes.notifications.calls.IndexOf("SortieLaunched 3"), 1);
    EXPECT_TRUE(Sounds().empty());
}

// Playing side 2 with raid 33 selected and hunted, the scramble first tells the windows the hunter
// left raid 33, then points the sortie at kRaid.
TEST_F(FighterOrders, AScrambleDropsTheRaidOnShowFromTheGermanPanel)
{
    g->PlayerSide = 2;
    g->SelectedMission = 33;
    g->Missions[kGruppe].TargetRaid = 33;
    Scramble_Fighters(*g, kGruppe, kRaid);
    EXPECT_TRUE(fakes.notifications.calls.Contains("RaidHunterLeft 33"));
    EXPECT_EQ(g->Missions[kGruppe].TargetRaid, kRaid);
}

// Unlike a scramble, a patrol order keeps the stored name padded to 20 characters. It sets Order 2
// with no target raid, notifies AirUnitOrdered after SortieLaunched, and plays sound 22.
TEST_F(FighterOrders, ANewPatrolSortieFliesToThePointWithItsNameAsStored)
{
    Order_Air_Unit(*g, kGruppe, 250, 300, SortieMode::Nightfighter);

    EXPECT_EQ(Sent(kLiveMessage), (std::vector<std::string>{Message({"50", " 3", " 250", " 300", " 0", " 3", "2", " 15"})}));
    const Mission& m = g->Missions[kGruppe];
    // 9 characters of name plus 11 spaces: 20.
    EXPECT_EQ(m.Name, "II./NJG 1" + std::string(11, ' '));
    EXPECT_EQ(m.Activity, 1);
    EXPECT_EQ(m.Order, 2);
    EXPECT_EQ(m.TargetRaid, 0);
    EXPECT_EQ(m.MissionType, 15);
    EXPECT_EQ(m.DestX, 250);
    EXPECT_EQ(m.DestY, 300);
    EXPECT_EQ(m.Endurance, 12);
    EXPECT_EQ(g->Units[kGruppe].Status, 3);
    EXPECT_EQ(g->Units[kGruppe].TotalSorties, 108);
    EXPECT_TRUE(fakes.notifications.calls.Contains("SortieLaunched 3"));
    EXPECT_GT(fakes.notifications.calls.IndexOf("AirUnitOrdered 3"), fakes.notifications.calls.IndexOf("SortieLaunched 3"));
    EXPECT_EQ(Sounds(), (std::vector<int>{22}));
}

// Mission type 16 takes its endurance from slot 1's aircraft RANGE (7) instead of the night
// fighter's 12, and plays sound 10.
TEST_F(FighterOrders, AWildeSauSortieTakesTheRangeOfItsFirstStaffel)
{
    g->AircraftTypes.Writable()[20].TYPE = 1;  // single-engine
    g->AircraftTypes.Writable()[20].RANGE = 7;
    g->Units[kGruppe].SlotType1 = 20;
    Order_Air_Unit(*g, kGruppe, 250, 300, SortieMode::WildeSauPatrol);

    const Mission& m = g->Missions[kGruppe];
    EXPECT_EQ(m.MissionType, 16);
    EXPECT_EQ(m.Endurance, 7);
    EXPECT_EQ(m.Order, 2);
    EXPECT_TRUE(fakes.notifications.calls.Contains("SortieLaunched 3"));
    EXPECT_EQ(Sounds(), (std::vector<int>{10}));
}

// In the air, a night-fighter patrol (11) or a sortie still waiting (1) goes to 6, while a Wilde
// Sau patrol stays at 11. A hunter keeps order 1. Every case drops its target raid, takes the new
// point and speed 270, and keeps its position.
TEST_F(FighterOrders, AnOrderInTheAirRedirectsBySortieKind)
{
    struct Case {
        const char* what;
        int16_t type, activity, order, targetRaid;
        int mode;
        int16_t activityAfter, orderAfter;
    } cases[] = {
        {"a patrolling night fighter flies again", 15, 11, 2, 0, SortieMode::Nightfighter, 6, 2},
        {"a patrolling Wilde Sau keeps patrolling", 16, 11, 2, 0, SortieMode::WildeSauPatrol, 11, 2},
        {"a hunter keeps its hunt with no raid", 15, 6, 1, kRaid, SortieMode::Nightfighter, 6, 1},
        {"a sortie waiting to take off is redirected", 15, 1, 2, 0, SortieMode::Nightfighter, 6, 2},
    };
    for (const Case& c : cases) {
        Mission& m = GermanInTheAir(600, 400, 700, 400, c.order, c.activity);
        m.MissionType = c.type;
        m.TargetRaid = c.targetRaid;
        // Speed 100 makes the reset to 270 visible.
        m.Speed = 100;
        // Forgetting here leaves only the redirect's message in Sent.
        Forget();
        Order_Air_Unit(*g, kGruppe, 350, 420, c.mode);
        EXPECT_EQ(m.Activity, c.activityAfter) << c.what;
        EXPECT_EQ(m.Order, c.orderAfter) << c.what;
        EXPECT_EQ(m.TargetRaid, 0) << c.what;
        EXPECT_EQ(m.DestX, 350) << c.what;
        EXPECT_EQ(m.DestY, 420) << c.what;
        EXPECT_EQ(m.Speed, 270) << c.what;
        EXPECT_EQ(m.X, 600) << c.what;
        // The order's kind travels, so that the peer steers the formation alike.
        const char* kind = c.mode == SortieMode::WildeSauPatrol ? " 16" : " 15";
        EXPECT_EQ(Sent(kLiveMessage), (std::vector<std::string>{Message({"52", " 3", " 350", " 420", kind})})) << c.what;
    }
}

// The sortie still launches for the computer's side (2), only silently.
TEST_F(FighterOrders, TheComputersOrdersMakeNoSound)
{
    g->ComputerSide = 2;
    Order_Air_Unit(*g, kGruppe, 250, 300, SortieMode::Nightfighter);
    EXPECT_EQ(g->Missions[kGruppe].Activity, 1);
    EXPECT_TRUE(Sounds().empty());
}

// Mode 17 is neither sortie kind: state and network stay untouched, but the panel is told and
// sound 22 plays.
TEST_F(FighterOrders, AnotherModeOnlyRefreshesThePanelAndSounds)
{
    const Mission sortie = g->Missions[kGruppe];
    const Unit gruppe = g->Units[kGruppe];
    Order_Air_Unit(*g, kGruppe, 250, 300, 17);
    EXPECT_TRUE(g->Missions[kGruppe] == sortie);
    EXPECT_TRUE(g->Units[kGruppe] == gruppe);
    EXPECT_TRUE(Sent(kLiveMessage).empty());
    EXPECT_TRUE(fakes.notifications.calls.Contains("AirUnitOrdered 3"));
    EXPECT_EQ(Sounds(), (std::vector<int>{22}));
}

TEST_F(FighterOrders, OrdersForNoGruppeOrNoRaidChangeNothing)
{
    // Unit numbers 0, 31 and -1 and raid numbers 30 and 46 all fall outside the accepted slots, so
    // every call must leave the whole state equal.
    const GameState before = *g;
    for (int unit : {0, 31, -1}) {
        Order_Air_Unit(*g, unit, 250, 300, SortieMode::Nightfighter);
        Order_Air_Unit(*g, unit, 250, 300, SortieMode::WildeSauPatrol);
        Scramble_Fighters(*g, unit, kRaid);
    }
    for (int raid : {0, 30, 46})
        Scramble_Fighters(*g, kGruppe, raid);
    EXPECT_TRUE(SameState(before, *g));
    EXPECT_TRUE(fakes.calls.Entries().empty());
}

TEST_F(FighterOrders, APatrolOrderStandsBeforeThePointIsGiven)
{
    // Unit slots 1 and 30 take the order, while 0 and 31 do not.
    struct Case { int unit; bool ordered; } cases[] = {{0, false}, {1, true}, {kGruppe, true}, {30, true}, {31, false}};
    for (auto c : cases) {
        g->Missions[c.unit].Order = OrderCode::None;
        Give_Patrol_Order(*g, c.unit);
        EXPECT_EQ(g->Missions[c.unit].Order, c.ordered ? OrderCode::Patrol : OrderCode::None) << c.unit;
    }
    EXPECT_EQ(g->Missions[kGruppe].Activity, 0) << "the order alone launches nothing";
}

TEST_F(FighterOrders, AGruppeWithoutAnAirfieldIsNotLaunched)
{
    // With no base airfield, neither patrol mode launches anything. A scramble launches nothing
    // and sends nothing, yet still ends the map order.
    g->Units[kGruppe].BaseAirfield = 0;
    const GameState before = *g;
    Order_Air_Unit(*g, kGruppe, 250, 300, SortieMode::Nightfighter);
    Order_Air_Unit(*g, kGruppe, 250, 300, SortieMode::WildeSauPatrol);
    EXPECT_TRUE(SameState(before, *g));
    EXPECT_TRUE(fakes.calls.Entries().empty());

    Scramble_Fighters(*g, kGruppe, kRaid);
    EXPECT_EQ(g->Missions[kGruppe].Activity, 0);
    EXPECT_TRUE(fakes.network.sent.empty());
    EXPECT_TRUE(Sounds().empty());
    // The click that chose the raid is used up.
    EXPECT_TRUE(fakes.notifications.calls.Contains("MapOrderEnded"));

    // One already in the air can still be redirected.
    GermanInTheAir(600, 400, 700, 400, 2);
    Order_Air_Unit(*g, kGruppe, 350, 420, SortieMode::Nightfighter);
    EXPECT_EQ(g->Missions[kGruppe].DestX, 350);
}

// Fighter builds an airborne hunter in the kGruppe slot aimed at kRaid, and Raid places and heads
// the raid. Both return the slot, so repeated calls in one test reuse the same missions.
class InterceptCourse : public MovementFixture {
protected:
    // A fighter at (300, 400), heading 135 at 270 mph, against a raid at (500, 600) at 170 mph.
    Mission& Fighter(int16_t heading = 135, int16_t activity = 6)
    {
        Mission& f = GermanInTheAir(300, 400, 0, 0, 1, activity);
        f.Heading = heading;
        f.TargetRaid = kRaid;
        return f;
    }
    Mission& Raid(int16_t heading, float x = 500, float y = 600)
    {
        Mission& r = g->Missions[kRaid];
        r.X = x;
        r.Y = y;
        r.Heading = heading;
        return r;
    }
};

TEST_F(InterceptCourse, AFighterOnTheBeamLeadsTheRaidHeadOnItFliesAtIt)
{
    // Lead points at 240 and 210 units: the two-pulse one is within reach (216) but not within
    // the step plus 50, and the raid crosses from the beam.
    struct Case { int16_t fighterHeading; int16_t activity; float destX, destY; } cases[] = {
        {135, 6, 500, 464},
        {180, 6, 500, 600},   // head-on
        {10, 6, 500, 600},    // the same way
        {135, 12, 500, 600},  // attacking: always at the raid
    };
    // Against a raid heading 0, a fighter on 135 differs by 135 (band 2, the beam) and takes the
    // lead point. On 180 it is in band 3 and on 10 in band 1, and both fly straight at the raid.
    for (const Case& c : cases) {
        Raid(0);
        Mission& f = Fighter(c.fighterHeading, c.activity);
        Plot_Intercept_Course(*g, kGruppe, kRaid);
        EXPECT_FLOAT_EQ(f.DestX, c.destX) << c.fighterHeading << " " << c.activity;
        EXPECT_FLOAT_EQ(f.DestY, c.destY) << c.fighterHeading << " " << c.activity;
    }
}

TEST_F(InterceptCourse, AFighterWithinItsStepOrReachFliesAtTheRaid)
{
    // The distance is √(50² + 80²) ≈ 94, within the step, so the destination is the raid itself.
    Raid(0, 350, 480);  // 94 units away
    Mission& f = Fighter(90);
    Plot_Intercept_Course(*g, kGruppe, kRaid);
    EXPECT_EQ(f.DestX, 350);
    EXPECT_EQ(f.DestY, 480);

    // Neither lead point in reach, the beam: two pulses ahead on the raid's track.
    Raid(0, 500, 500);
    // The same slot is reused, so f still refers to it, and its position is then moved to (200,
    // 500).
    Fighter(90);
    f.X = 200;
    f.Y = 500;
    Plot_Intercept_Course(*g, kGruppe, kRaid);
    EXPECT_FLOAT_EQ(f.DestX, 500);
    // Heading 90 against 0 is band 2, so the point lies 136 units up the raid's track from y 500.
    EXPECT_FLOAT_EQ(f.DestY, 364);
}

TEST_F(InterceptCourse, HeadingsWithNoAspectLeaveTheDestination)
{
    Raid(0);
    // Heading 400 against 0 differs by 400, past 360, so Get_Aspect gives no aspect and the old
    // destination stays.
    Mission& f = Fighter(400);
    f.DestX = 11;
    f.DestY = 12;
    Plot_Intercept_Course(*g, kGruppe, kRaid);
    EXPECT_EQ(f.DestX, 11);
    EXPECT_EQ(f.DestY, 12);
}

}  // namespace
