// The computer's interception forecast: pulses for a fighter in the air and on the ground, the
// take-off pulse, the zones where fighters do not follow, the horizon; and the list of Gruppen
// free to fly against a raid, nearest first.
#include "opponent/interception_estimate.h"

#include <gtest/gtest.h>

#include "ports/records/unit.h"
#include "tests/opponent/fighter_fixture.h"

namespace kav {
namespace {

using testing::FighterFixture;

// Forecast adds nothing to FighterFixture, so every test starts from the fixture's German night
// with Gruppen on airfields 50 + u.
class Forecast : public FighterFixture {};

TEST_F(Forecast, PulsesForAFighterInTheAirAndOnTheGround)
{
    // Each case places Gruppe 3 and raid 33. The expected pulse count uses 100 for "no
    // interception". A raid at (1200, 900) heading 180 flies south toward a fighter below it.
    struct Case {
        const char* what;
        bool inTheAir;
        float fighterX, fighterY;
        float raidX, raidY;
        int16_t heading;
        int16_t hasBombed;
        int16_t pulses;
    } cases[] = {
        {"within a pulse in the air", true, 1200, 1000, 1200, 900, 180, 0, 1},
        {"within a pulse on the ground", false, 1200, 1008, 1200, 900, 180, 0, 1},
        {"closing head-on in the air", true, 1200, 1300, 1200, 900, 180, 0, 2},
        {"the same on the ground loses a pulse taking off", false, 1200, 1300, 1200, 900, 180, 0, 3},
        {"on the ground, the raid comes within reach in the take-off pulse", false, 1200, 1070, 1200, 900, 180, 0, 1},
        {"on the ground, just too far for the take-off pulse", false, 1200, 1100, 1200, 900, 180, 0, 2},
        {"a raid flying away faster than it is closed on", true, 100, 1200, 1100, 1200, 90, 0, 100},
        {"a raid about to enter zone 9", true, 1200, 500, 500, 500, 270, 0, 100},
        {"zone 8 before bombing at a heading below 70", true, 1500, 1200, 780, 500, 0, 0, 100},
        {"zone 8 before bombing at a heading of 70 or more", true, 600, 400, 850, 400, 270, 0, 1},
        {"zone 8 after bombing", true, 600, 400, 850, 400, 270, 1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Airborne writes slot 3, so clearing it keeps a ground case from inheriting the flying
        // mission of the case before.
        g->Missions[3] = Mission{};
        Gruppe(3, c.fighterX, c.fighterY);
        if (c.inTheAir) Airborne(3, c.fighterX, c.fighterY, 0);
        Mission& raid = Raid(33, c.raidX, c.raidY, c.heading);
        raid.HasBombed = c.hasBombed;
        // Worked from the table: on the ground, 170 apart gives 1 pulse and 200 apart gives 2. The
        // same 400-pixel gap costs 2 pulses in the air but 3 on the ground.
        EXPECT_EQ(Pulses_To_Intercept(*g, 3, 33), c.pulses);
    }
}

TEST_F(Forecast, AGruppeOnTheGroundStartsFromItsAirfieldUnderItsStoredName)
{
    Gruppe(4, 1200, 1300).Name = "II./NJG 4";
    Mission& flight = g->Missions[4];
    // Measured from this stale point the raid would be 100 away. The expected 3 pulses match the
    // ground case from (1200, 1300), so the airfield position is what counts.
    flight.X = 1200;  // a landed flight's last position is not where it takes off from
    flight.Y = 1000;
    flight.Activity = ActivityCode::Landed;
    Raid(33, 1200, 900);

    EXPECT_EQ(Pulses_To_Intercept(*g, 4, 33), 3);
    // The stored unit name is copied into the flight, padded with spaces to 20 characters.
    EXPECT_EQ(flight.Name, "II./NJG 4           ");  // all 20 characters
}

TEST_F(Forecast, NoAirfieldOrASlotOutOfRangeGivesNoInterception)
{
    // BaseAirfield 0 leaves no take-off point, so the forecast is 100 even though the raid is only
    // 100 away.
    Gruppe(5, 1200, 1000).BaseAirfield = 0;
    Raid(33, 1200, 900);
    Raid(41, 1200, 900);
    EXPECT_EQ(Pulses_To_Intercept(*g, 5, 33), 100);

    Gruppe(6, 1200, 1000);
    EXPECT_EQ(Pulses_To_Intercept(*g, 6, 33), 1);
    // Unit slot 0 and 31 and raid slot 30 fall outside the ranges the forecast accepts, and each
    // answers 100.
    EXPECT_EQ(Pulses_To_Intercept(*g, 6, 41), 100);  // raids 41..45 are not the control's
    EXPECT_EQ(Pulses_To_Intercept(*g, 6, 30), 100);
    EXPECT_EQ(Pulses_To_Intercept(*g, 0, 33), 100);
    EXPECT_EQ(Pulses_To_Intercept(*g, 31, 33), 100);
}

TEST_F(Forecast, AWildPositionGivesNoInterceptionWithoutFailing)
{
    Gruppe(3, 1200, 1300);
    // Coordinates near the float limits must give the no-interception answer rather than fail.
    Airborne(3, 1e30f, -1e30f, 0);
    Raid(33, 1200, 900);
    EXPECT_EQ(Pulses_To_Intercept(*g, 3, 33), 100);
}

class AvailableGruppen : public FighterFixture {};

TEST_F(AvailableGruppen, FreeGruppenNearestFirstWithTheirPulses)
{
    Raid(33, 1200, 900);
    // Excluded below: 6 at Rest, 7 past its departure, 8 already airborne on this raid, and 9
    // British.
    Gruppe(2, 1200, 1300);                  // 3 pulses
    Gruppe(3, 100, 100);                    // too far: 100
    Gruppe(4, 1200, 1000);                  // 1 pulse
    Gruppe(5, 1200, 1300);
    Airborne(5, 1200, 1300, 0, OrderCode::Patrol, ActivityCode::Patrolling);
    g->Units[5].Status = StatusCode::Alert;  // patrolling and on Alert: 2 pulses
    Gruppe(6, 1200, 1000).Status = StatusCode::Rest;
    Gruppe(7, 1200, 1000).DepartureTurn = 0;  // no longer in play
    Gruppe(8, 1200, 1000);
    Airborne(8, 1200, 1000, 33);             // already flying
    g->Units[8].Status = StatusCode::Alert;
    Gruppe(9, 1200, 1000).Side = SideCode::British;

    // The count is returned and the order is written to UnitListMap, sorted by InterceptPulses.
    // Unit 3 still makes the list with 100 pulses.
    const int count = List_Available_Gruppen(*g, 33);

    ASSERT_EQ(count, 4);
    EXPECT_EQ(g->UnitListMap.At(1), 4);
    EXPECT_EQ(g->UnitListMap.At(2), 5);
    EXPECT_EQ(g->UnitListMap.At(3), 2);
    EXPECT_EQ(g->UnitListMap.At(4), 3);
    EXPECT_EQ(g->Missions[4].InterceptPulses, 1);
    EXPECT_EQ(g->Missions[5].InterceptPulses, 2);
    EXPECT_EQ(g->Missions[2].InterceptPulses, 3);
    EXPECT_EQ(g->Missions[3].InterceptPulses, 100);
}

TEST_F(AvailableGruppen, VeryPoorLandingWeatherKeepsBackGruppenBelowSixtyFivePercent)
{
    Raid(33, 1200, 900);
    Gruppe(2, 1200, 1000).Effectiveness = 64;
    Gruppe(3, 1200, 1000).Effectiveness = 65;
    // 64 % effectiveness is kept back only in "Very Poor" weather, and 65 % always flies. After
    // the loop the list holds the last call's result.
    struct Case { const char* weather; int count; } cases[] = {{"Poor", 2}, {"Very Poor", 1}};
    for (const Case& c : cases) {
        g->LandingWeather = c.weather;
        EXPECT_EQ(List_Available_Gruppen(*g, 33), c.count) << c.weather;
    }
    EXPECT_EQ(g->UnitListMap.At(1), 3);
}

TEST_F(AvailableGruppen, ARaidOutOfTheControlsSlotsListsNone)
{
    Raid(41, 1200, 900);
    Gruppe(2, 1200, 1000);
    EXPECT_EQ(List_Available_Gruppen(*g, 41), 0);
    // A refused raid writes no InterceptPulses, so the field stays at its zero default.
    EXPECT_EQ(g->Missions[2].InterceptPulses, 0);
}

}  // namespace
}  // namespace kav
