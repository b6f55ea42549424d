// Movement of the night's formations: RAF raids along their legs, over the target and home;
// German sorties hunting, patrolling, giving up near Britain, short of fuel and landing; and
// what every move shows on the maps and tells the peer.
#include <gtest/gtest.h>

#include <algorithm>

#include "ports/records/unit.h"
#include "rules/night/mission_movement.h"
#include "tests/rules/night/movement_fixture.h"

using namespace kav;
using namespace kav::testing;

namespace {

// Raid tests share a fixture that turns off the fake notifications' showOnWindows flag before each
// test.
class RaidMovement : public MovementFixture {
protected:
    RaidMovement() { fakes.notifications.showOnWindows = false; }

    // Raid F flying leg `leg` with `distance` units to go to its next point, coming from the west.
    Mission& RaidOnLeg(int16_t leg, float destX, float destY, float distance)
    {
        Mission& r = g->Missions[kRaid];
        r.Activity = 6;
        r.Leg = leg;
        r.DestX = destX;
        r.DestY = destY;
        r.X = destX - distance;
        r.Y = destY;
        Forget();
        return r;
    }

    // Where in the night's log an entry stands, -1 when missing.
    int Position(const std::string& prefix) const
    {
        // Matches anywhere in an entry, not only at its start, and returns the first match.
        const auto& entries = fakes.calls.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].find(prefix) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(RaidMovement, TheRestOfTheStepCarriesPastARoutePointOnce)
{
    // The raid is 30 units short of W1. The step is 68 units, so 38 are left over and carried
    // along the new leg towards W2: 200 + 38 = 238, which is also LastDx.
    Mission& r = RaidOnLeg(0, 200, 500, 30);  // W1 at (200, 500), W2 at (400, 500)
    Move_Mission(*g, kRaid);
    EXPECT_EQ(r.Leg, 1);
    EXPECT_EQ(r.X, 238);
    EXPECT_EQ(r.Y, 500);
    EXPECT_EQ(r.DestX, 400);
    EXPECT_EQ(r.LastDx, 38);
    EXPECT_EQ(r.PulsesFlown, 1);
    EXPECT_TRUE(fakes.notifications.calls.Contains("MissionMoved 31"));

    // Short of the point, a whole step: 68 units.
    Move_Mission(*g, kRaid);
    // 238 + 68 = 306. Still short of W2 at 400, so the leg does not change.
    EXPECT_EQ(r.X, 306);
    EXPECT_EQ(r.Leg, 1);

    // A remainder longer than the next leg carries the raid past it.
    r.Waypoints[RoutePoint::W2] = Waypoint{410, 500};
    r.Waypoints[RoutePoint::W3] = Waypoint{420, 500};
    r.X = 400;
    r.DestX = 410;
    Move_Mission(*g, kRaid);
    EXPECT_EQ(r.Leg, 2);
    EXPECT_EQ(r.X, 468);
    EXPECT_EQ(r.DestX, 420);
}

TEST_F(RaidMovement, AMainForceRaidOverItsTargetBombsThereWithoutAnIconUpdate)
{
    // 50 units is inside one 68-unit step, so this move reaches the target at (700, 600).
    Mission& r = RaidOnLeg(3, 700, 600, 50);
    // A 5 on the d10 chooses the sound sent to the peer, 30 here.
    Dice({Rolls(5, 10)});
    Move_Mission(*g, kRaid);
    EXPECT_EQ(r.X, 700);
    EXPECT_EQ(r.Y, 600);
    EXPECT_EQ(r.Activity, 7);
    EXPECT_EQ(r.Leg, 4);
    // After the target the raid heads for R1, route point 4 at (700, 700).
    EXPECT_EQ(r.DestX, 700);  // R1
    EXPECT_EQ(r.DestY, 700);
    EXPECT_FALSE(fakes.notifications.calls.Contains("MissionMoved 31"));
    EXPECT_TRUE(Sent(kRecordedMessage) == std::vector<std::string>{Message({"240", " 30"})});
}

TEST_F(RaidMovement, TheSoundOverTheTargetByKindAndRoll)
{
    // Each row gives the mission type, the d10 roll and the sound echoed to the peer; a sound of 0
    // means none is sent.
    struct Case { int16_t type; int roll; int sound; } cases[] = {
        {1, 1, 27}, {1, 2, 27}, {1, 3, 28}, {1, 6, 30}, {1, 7, 33}, {1, 8, 33}, {1, 9, 34}, {1, 10, 34},
        {3, 3, 27}, {3, 4, 28}, {3, 6, 28}, {3, 7, 34}, {3, 10, 34},
        {4, 1, 38}, {2, 1, 0},
    };
    for (const Case& c : cases) {
        // The raid and the dice are rebuilt for each row, and Forget() inside RaidOnLeg clears the
        // previous row's sounds.
        Mission& r = RaidOnLeg(3, 700, 600, 50);
        r.MissionType = c.type;
        Dice({Rolls(c.roll, 10)});
        Move_Mission(*g, kRaid);
        const std::vector<int> expected = c.sound ? std::vector<int>{c.sound} : std::vector<int>{};
        EXPECT_EQ(Sounds(), expected) << c.type << " " << c.roll;
        // The die is rolled and kept even for the type that makes no sound.
        EXPECT_EQ(g->dice.DieRoll, c.roll);
    }
}

TEST_F(RaidMovement, ANightFighterRaidPatrolsOverItsTarget)
{
    Mission& r = RaidOnLeg(3, 700, 600, 50);
    r.MissionType = TypeCode::RafNightfighter;
    // One roll is supplied for this move.
    Dice({0.5});
    Move_Mission(*g, kRaid);
    EXPECT_EQ(r.Activity, 11);
    EXPECT_EQ(r.Order, 2);
    // Unlike a main-force raid it keeps its leg and its target as destination, and patrols there
    // under order 2.
    EXPECT_EQ(r.Leg, 3);
    EXPECT_EQ(r.X, 700);
    EXPECT_EQ(r.DestX, 700);
    EXPECT_EQ(r.DestY, 600);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Intruder patrols!...."}));
}

TEST_F(RaidMovement, ARaidBackAtItsBaseLandsInOrder)
{
    OpenDiary();
    // Leg 7 ends at the RAF base point (100, 500), 40 units away, within one step.
    Mission& r = RaidOnLeg(7, 100, 500, 40);
    g->Units[kSquadron].Experience = 70;
    g->Units[kSquadron].Morale = 100;
    // Every roll at 0.999 keeps the landing free of crashes, however many rolls the landing takes.
    Dice(std::vector<double>(20, 0.999));  // no landing crash
    Move_Mission(*g, kRaid);

    EXPECT_EQ(r.Leg, 8);
    EXPECT_EQ(r.Activity, 0);
    EXPECT_EQ(r.Order, 0);
    EXPECT_EQ(r.MissionType, 0);
    // Landing adds 1 to Experience.
    EXPECT_EQ(g->Units[kSquadron].Experience, 71);
    EXPECT_EQ(g->Units[kSquadron].Morale, 100);  // limited to 100
    const std::vector<std::string> night = Transcript();
    // Gives the index of the first transcript line that starts with `start`, or -1 when there is
    // none.
    const auto at = [&](const std::string& start) {
        auto it = std::find_if(night.begin(), night.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
        return it == night.end() ? -1 : static_cast<int>(it - night.begin());
    };
    const int clip = at(Message({"245", " 9"}));
    const int landed = at(std::string("250") + kBar + "0" + kBar + "Raid F has landed!");
    const int report = at(std::string("260") + kBar);
    const int position = at(Message({"110", " 31"}));
    ASSERT_GE(clip, 0);
    // A missing later entry gives -1 and fails these comparisons, so the order of clip, message,
    // diary line and position is checked together with their presence.
    EXPECT_LT(clip, landed);
    EXPECT_LT(landed, report);
    EXPECT_LT(report, position);
}

TEST_F(RaidMovement, TheGermanPlayerIsNotToldWhichRaidLanded)
{
    g->PlayerSide = 2;
    RaidOnLeg(7, 100, 500, 40);
    Dice(std::vector<double>(20, 0.999));
    Move_Mission(*g, kRaid);
    const auto messages = Messages();
    // For the German player the message leaves out the raid's letter.
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Raid has landed!"), messages.end());
}

TEST_F(RaidMovement, ANightFighterRaidOutOfPatrolTimeReturnsByR1)
{
    // A distance of 0 puts the raid on its target, patrolling.
    Mission& r = RaidOnLeg(3, 700, 600, 0);
    r.MissionType = TypeCode::RafNightfighter;
    r.Activity = 11;
    r.Order = 2;
    // With patrol time left, the fuel check leaves the patrol alone and posts nothing.
    r.PatrolLeft = 1;
    Fuel_Check(*g, kRaid);
    EXPECT_EQ(r.Activity, 11);
    EXPECT_TRUE(Messages().empty());

    r.PatrolLeft = 0;
    Fuel_Check(*g, kRaid);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"F is low on fuel and returns to base!"}));
    // At zero it heads for R1 at (700, 700): leg 4, order 3, flying again.
    EXPECT_EQ(r.DestX, 700);
    EXPECT_EQ(r.DestY, 700);
    EXPECT_EQ(r.Leg, 4);
    EXPECT_EQ(r.Order, 3);
    EXPECT_EQ(r.Activity, 6);
}

class GermanMovement : public MovementFixture {
protected:
    // The diary is opened so that Diary() finds the diary-only lines of the transcript.
    GermanMovement()
    {
        fakes.notifications.showOnWindows = false;
        OpenDiary();
    }

    std::vector<std::string> Diary()
    {
        // Keeps only the diary lines, with their "diary: " prefix removed.
        std::vector<std::string> out;
        for (const std::string& line : Night())
            if (line.rfind("diary: ", 0) == 0) out.push_back(line.substr(7));
        return out;
    }
};

TEST_F(GermanMovement, AFormationNearBritainGivesUp)
{
    // x = 359 gives up and x = 360 does not, so the limit lies between those two values.
    struct Case { float x; bool givesUp; } cases[] = {{40 + 319, true}, {40 + 320, false}};
    for (const Case& c : cases) {
        // Order 2 with the destination at its own position: the formation is already on its point.
        Mission& m = GermanInTheAir(c.x, 555, c.x, 555, 2);
        g->Units[kGruppe].Status = 3;
        Forget();
        Move_Mission(*g, kGruppe);
        if (c.givesUp) {
            EXPECT_EQ(Diary(), (std::vector<std::string>{"II./NJG 1 has reached British airspace and abandons raid."}));
            EXPECT_EQ(m.Activity, 17);
            EXPECT_EQ(m.Order, 3);
            EXPECT_EQ(m.DestX, kAirfieldX);
            EXPECT_EQ(m.DestY, kAirfieldY);
            // Giving up turns the Gruppe's Status from 3 to 5 and sends the formation home to its
            // airfield.
            EXPECT_EQ(g->Units[kGruppe].Status, 5);
        } else {
            EXPECT_TRUE(Diary().empty());
            EXPECT_EQ(m.Activity, 11);  // patrolling its point
            EXPECT_EQ(g->Units[kGruppe].Status, 3);
        }
    }
}

TEST_F(GermanMovement, AFormationLandsThePulseAfterReachingItsAirfield)
{
    // 50 units out, already returning under order 3 with Activity 17.
    Mission& m = GermanInTheAir(kAirfieldX - 50, kAirfieldY, kAirfieldX, kAirfieldY, 3, 17);
    g->Units[kGruppe].Experience = 80;
    Forget();
    Move_Mission(*g, kGruppe);
    // Reaching the airfield only sets Activity 19; the landing, its experience point and diary
    // line come on the next move.
    EXPECT_EQ(m.Activity, 19);
    EXPECT_EQ(m.X, kAirfieldX);
    EXPECT_TRUE(Diary().empty());

    Dice(std::vector<double>(20, 0.999));
    Move_Mission(*g, kGruppe);
    EXPECT_EQ(m.Activity, 20);
    EXPECT_EQ(m.Order, 0);
    EXPECT_EQ(g->Units[kGruppe].Experience, 81);
    EXPECT_EQ(Diary(), (std::vector<std::string>{"II./NJG 1 has landed."}));
    const auto clips = Sent(kRecordedMessage);
    // The landing clip reaches the peer with the Gruppe's slot and its order.
    EXPECT_NE(std::find(clips.begin(), clips.end(), Message({"245", " 31", " 2", "0", " 3"})), clips.end());
}

TEST_F(GermanMovement, AHunterWhoseRaidIsGoneSearchesTheBoxEveryPulse)
{
    // Slot 5 holds no raid in this fixture, and it is treated like no target at all: each move
    // draws a new point.
    for (int16_t gone : {int16_t{0}, int16_t{5}}) {
        Mission& m = GermanInTheAir(600, 800, 600, 800, 1);
        m.TargetRaid = gone;
        // Four rolls serve two moves, two per search point.
        Dice({0.0, 0.999, 0.5, 0.5});
        Move_Mission(*g, kGruppe);
        EXPECT_EQ(m.DestX, 250) << gone;
        EXPECT_EQ(m.DestY, 899) << gone;
        EXPECT_EQ(m.Order, 1) << gone;
        // A raid that is gone is cleared from the hunter.
        EXPECT_EQ(m.TargetRaid, 0) << gone;
        Move_Mission(*g, kGruppe);
        EXPECT_EQ(m.DestX, 265) << gone;
        EXPECT_EQ(m.DestY, 885) << gone;
        EXPECT_EQ(m.Order, 1) << gone;
        EXPECT_EQ(m.Activity, 6) << gone;
    }
}

TEST_F(GermanMovement, AHunterThatCannotSeeItsRaidKeepsItsCourse)
{
    // 100 units from its destination, the hunter is looking for a raid that radar has not
    // detected.
    Mission& m = GermanInTheAir(600, 400, 700, 400, 1);
    m.TargetRaid = kRaid;
    g->Missions[kRaid].Detected = 0;
    Move_Mission(*g, kGruppe);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"II./NJG 1 cannot locate Raid!"}));
    EXPECT_EQ(m.DestX, 700);
    EXPECT_EQ(m.X, 700);  // 100 units: arrived, with no remainder carried

    // Once radar has it, the hunter steers for it.
    g->Missions[kRaid].Detected = 1;
    g->Missions[kRaid].X = 720;
    g->Missions[kRaid].Y = 420;
    // Once the raid is detected, the destination becomes the raid's position and the hunter
    // reaches it in one move.
    Move_Mission(*g, kGruppe);
    EXPECT_EQ(m.X, 720);
    EXPECT_EQ(m.Y, 420);
}

TEST_F(GermanMovement, AFighterTurnsBackWhenItsFuelOnlyReachesHome)
{
    // 756 units from the airfield turns back and 755 does not, with Endurance 10 and a roll of 2
    // on d6.
    struct Case { float distance; bool turns; } cases[] = {{756, true}, {755, false}};
    for (const Case& c : cases) {
        Mission& m = GermanInTheAir(kAirfieldX, kAirfieldY + c.distance, 0, 0, 1);
        m.Endurance = 10;
        m.TargetRaid = kRaid;
        // With the Gruppe selected, the windows are told about the fuel whether or not it turns.
        g->SelectedUnit = kGruppe;
        Forget();
        Dice({Rolls(2, 6)});
        Fuel_Check(*g, kGruppe);
        EXPECT_EQ(m.Activity == 17, c.turns) << c.distance;
        // The fuel check leaves Endurance unchanged in both cases.
        EXPECT_EQ(m.Endurance, 10);
        EXPECT_TRUE(fakes.notifications.calls.Contains("SortieFuelChanged " + std::to_string(kGruppe)))
            << "the fuel left is shown";
        if (c.turns) {
            EXPECT_EQ(m.Order, 3);
            EXPECT_EQ(m.TargetRaid, 0);
            EXPECT_EQ(m.DestX, kAirfieldX);
            EXPECT_EQ(m.DestY, kAirfieldY);
            EXPECT_EQ(g->Units[kGruppe].Status, 5);
            EXPECT_EQ(Sounds(), (std::vector<int>{37}));
            EXPECT_EQ(Messages(), (std::vector<std::string>{"II./NJG 1 is low on fuel and turns back to base!"}));
        } else {
            EXPECT_TRUE(Messages().empty());
        }
    }
}

TEST_F(GermanMovement, ASortieWhoseGruppeLostItsAirfieldLandsWhereItIs)
{
    Mission& m = GermanInTheAir(600, 400, 700, 400, 2);
    m.Endurance = 3;
    // With no base airfield, the way home is the sortie's own position.
    g->Units[kGruppe].BaseAirfield = 0;
    Dice({Rolls(6, 6)});
    Fuel_Check(*g, kGruppe);
    EXPECT_EQ(m.Activity, 17);
    EXPECT_EQ(m.DestX, 600);
    EXPECT_EQ(m.DestY, 400);

    // Already at that point, the next move lands it where it is (Activity 19).
    Move_Mission(*g, kGruppe);
    EXPECT_EQ(m.Activity, 19);
    EXPECT_EQ(m.X, 600);
}

TEST_F(GermanMovement, TheLastMapAreaHoldingTheFormationIsRecorded)
{
    // Area rectangles are checked in the order they are added, and the last one holding the
    // formation wins.
    fakes.opponent.AddMapAreaRect(2, 0, 0, 1000, 1000);
    fakes.opponent.AddMapAreaRect(5, 500, 300, 700, 500);
    fakes.opponent.AddMapAreaRect(8, 0, 0, 1000, 1000);  // a no-pursuit zone is no map area
    GermanInTheAir(600, 400, 650, 400, 2);
    Move_Mission(*g, kGruppe);
    // (600, 400) lies in areas 2 and 5, so 5 is recorded. Zone 8 is skipped although it covers
    // everything.
    EXPECT_EQ(g->Units[kGruppe].MapArea, 5);

    Mission& r = g->Missions[kRaid];
    r.Activity = 6;
    r.X = 100;
    r.Y = 100;
    r.DestX = 150;
    r.DestY = 100;
    Update_Mission(*g, kRaid);
    // (100, 100) lies outside area 5, leaving area 2.
    EXPECT_EQ(r.MapArea, 2);
}

// What a move tells: the peer, and the windows, which decide what the maps show of it
// (tests/windows/display/mission_display_test.cpp).
class MissionPosition : public MovementFixture {
protected:
    MissionPosition()
    {
        // Every test starts from raid F flying east and detected, with nothing recorded yet.
        fakes.notifications.showOnWindows = false;
        RaidFlyingEast();
        Forget();
    }
};

TEST_F(MissionPosition, AMoveTellsThePeerAndTheWindowsWithTheNewHeading)
{
    Update_Mission(*g, kRaid);
    EXPECT_EQ(Sent(kRecordedMessage),
              (std::vector<std::string>{Message({"110", " 31", " 301", " 400", " 351", " 400", " 6", " 1", " 1", " 0", " 2", " 1"})}));
    // A due-east course gives heading 91.
    EXPECT_EQ(g->Missions[kRaid].Heading, 91);
    EXPECT_EQ(fakes.notifications.calls.Entries(), std::vector<std::string>{"MissionMoved 31"});

    // A network client follows the host's messages and sends none; its windows are told alike.
    g->GameType = 3;
    Forget();
    Update_Mission(*g, kRaid);
    EXPECT_TRUE(fakes.network.sent.empty());
    EXPECT_EQ(fakes.notifications.calls.Entries(), std::vector<std::string>{"MissionMoved 31"});
}

TEST_F(MissionPosition, AFormationOffTheMapsKeepsItsHeadingAndIsStillShown)
{
    // Landed: the heading is not worked out again, and the windows take it off the maps.
    Mission& m = GermanInTheAir(600, 400, 800, 400, 2, ActivityCode::Landed);
    // A heading that would not come from the move to (800, 400), so a recalculated heading would
    // show.
    m.Heading = 200;
    Update_Mission(*g, kGruppe);
    EXPECT_EQ(m.Heading, 200);
    EXPECT_TRUE(fakes.notifications.calls.Contains("MissionMoved " + std::to_string(kGruppe)));
}

TEST_F(MissionPosition, AFormationPutDownElsewhereIsUpdatedThereAndOtherSlotsAreNot)
{
    // Places the raid at (500, 450). The destination stays (351, 400), as the message shows.
    Place_Mission(*g, kRaid, 500, 450);
    const Mission& r = g->Missions[kRaid];
    EXPECT_EQ(r.X, 500);
    EXPECT_EQ(r.Y, 450);
    EXPECT_EQ(Sent(kRecordedMessage),
              (std::vector<std::string>{Message({"110", " 31", " 500", " 450", " 351", " 400", " 6", " 1", " 1", " 0", " 2", " 1"})}));
    EXPECT_EQ(fakes.notifications.calls.Entries(), std::vector<std::string>{"MissionMoved 31"});

    // Slot 0 and the slot just past the raids are outside the raid range. Placing them throws
    // nothing and sends or tells nothing.
    for (int slot : {0, LastRaidSlot + 1}) {
        Forget();
        EXPECT_NO_THROW(Place_Mission(*g, slot, 500, 450)) << slot;
        EXPECT_TRUE(fakes.network.sent.empty()) << slot;
        EXPECT_TRUE(fakes.notifications.calls.Entries().empty()) << slot;
    }
}

}  // namespace
