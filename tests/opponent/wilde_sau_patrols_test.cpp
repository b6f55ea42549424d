// Wilde Sau Gruppen sent over the threatened city, and the standing patrols of the early night:
// who goes, when, and where, with the engine's own point orders and scripted dice.
#include "opponent/wilde_sau_patrols.h"

#include <gtest/gtest.h>

#include <vector>

#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "tests/opponent/fighter_fixture.h"

namespace kav {
namespace {

using testing::D6;
using testing::FighterFixture;

constexpr int kRaid = 33;
constexpr int kCity = 10;
constexpr float kCityX = 1000;
constexpr float kCityY = 1000;

class WildeSau : public FighterFixture {
protected:
    WildeSau()
    {
        City(kCity, kCityX, kCityY);
        RaidAway(200);  // three pulses from the city
    }

    // The raid `distance` south of the city, believed with 70 % to be heading for it.
    Mission& RaidAway(float distance)
    {
        Mission& raid = Raid(kRaid, kCityX, kCityY + distance);
        raid.PerceivedTarget = kCity;
        raid.TargetConfidence = 70;
        return raid;
    }

    // A Wilde Sau Gruppe on the ground `distance` north of the city.
    Unit& WildeSauGruppe(int u, float distance) { return Gruppe(u, kCityX, kCityY - distance, kWildeSauType); }

    std::vector<int> Direct(int mode = 2)
    {
        Script({});
        Direct_Wilde_Sau(*g, kRaid, mode);
        return SentTo(kCityX, kCityY);
    }
};

TEST_F(WildeSau, LandingWeatherAndConfidenceInTheTarget)
{
    struct Case { const char* weather; int16_t confidence; bool sent; } cases[] = {
        {"Very Good", 100, true}, {"Good", 51, true}, {"Good", 50, false},
        {"Poor", 100, false},     {"Very Poor", 100, false},
    };
    for (const Case& c : cases) {
        g->Missions[20] = Mission{};
        WildeSauGruppe(20, 100);
        g->LandingWeather = c.weather;
        g->Missions[kRaid].TargetConfidence = c.confidence;
        EXPECT_EQ(Direct() == std::vector<int>{20}, c.sent) << c.weather << " " << c.confidence;
        if (!c.sent) continue;
        const Mission& sortie = g->Missions[20];
        EXPECT_EQ(sortie.MissionType, TypeCode::WildeSau);
        EXPECT_EQ(sortie.Order, OrderCode::Patrol);
        EXPECT_EQ(sortie.Endurance, 12);
    }
}

TEST_F(WildeSau, AGruppeGoesInOneOrTwoPulsesOrNoLaterThanTheRaid)
{
    // Travel is a whole pulse per 108 begun; the raid's time whole pulses of 68.
    struct Case { float gruppeAway, raidAway; int travel, raidTime; bool sent; } cases[] = {
        {50, 10, 1, 0, true},   {150, 100, 2, 1, true},  {250, 150, 3, 2, false},
        {250, 210, 3, 3, true}, {330, 280, 4, 4, true},  {330, 270, 4, 3, false},
        {550, 700, 6, 10, false},  // six pulses is not below half its range of 12
    };
    for (const Case& c : cases) {
        g->Missions[20] = Mission{};
        WildeSauGruppe(20, c.gruppeAway);
        RaidAway(c.raidAway);
        EXPECT_EQ(Direct() == std::vector<int>{20}, c.sent)
            << "travel " << c.travel << " raid " << c.raidTime;
    }
}

TEST_F(WildeSau, HalfTheRangeMustBeAboveTheTravel)
{
    g->AircraftTypes.Writable()[41].TYPE = 1;
    struct Case { int16_t range; bool sent; } cases[] = {{4, false}, {5, true}};
    for (const Case& c : cases) {
        g->Missions[20] = Mission{};
        g->AircraftTypes.Writable()[41].RANGE = c.range;
        Gruppe(20, kCityX, kCityY - 150, 41);  // two pulses
        RaidAway(100);
        EXPECT_EQ(Direct() == std::vector<int>{20}, c.sent) << c.range;
    }
}

TEST_F(WildeSau, EveryFreeWildeSauGruppeThatPassesGoesAndNoOther)
{
    WildeSauGruppe(20, 100);
    WildeSauGruppe(21, 100).Status = StatusCode::Rest;
    WildeSauGruppe(22, 100).BaseAirfield = 0;  // no airfield to take off from
    WildeSauGruppe(23, 100);
    Airborne(23, 900, 900, 0, OrderCode::Patrol, ActivityCode::Flying);  // on its way somewhere
    g->Units[23].Status = StatusCode::Alert;
    Gruppe(24, 100, 100, kWildeSauType);  // far off on the ground, but patrolling near the city
    Airborne(24, kCityX, kCityY - 50, 0, OrderCode::Patrol, ActivityCode::Patrolling);
    g->Units[24].Status = StatusCode::Alert;
    Gruppe(25, 100, 100, kWildeSauType);  // patrolling on the map's edge
    Airborne(25, 0, 900, 0, OrderCode::Patrol, ActivityCode::Patrolling);
    g->Units[25].Status = StatusCode::Alert;
    Gruppe(2, kCityX, kCityY - 100);  // an ordinary Gruppe
    WildeSauGruppe(26, 100).DepartureTurn = 0;
    WildeSauGruppe(27, 100);

    EXPECT_EQ(Direct(), (std::vector<int>{20, 24, 27}));
    EXPECT_EQ(g->Missions[24].Activity, ActivityCode::Patrolling);  // redirected, still patrolling
}

TEST_F(WildeSau, NothingGoesForABombedRaidNoTargetOrModeZeroOrTen)
{
    WildeSauGruppe(20, 100);
    struct Case { const char* what; int raid; int16_t target; int16_t bombed; int mode; bool sent; } cases[] = {
        {"mode 2", kRaid, kCity, 0, 2, true},      {"mode 3", kRaid, kCity, 0, 3, true},
        {"mode 7", kRaid, kCity, 0, 7, true},      {"mode 0", kRaid, kCity, 0, 0, false},
        {"mode 10", kRaid, kCity, 0, 10, false},   {"bombed", kRaid, kCity, 1, 2, false},
        {"no target", kRaid, 0, 0, 2, false},      {"target out of range", kRaid, 150, 0, 2, false},
        {"raid slot 41", 41, kCity, 0, 2, false},  {"raid slot 30", 30, kCity, 0, 2, false},
    };
    for (const Case& c : cases) {
        g->Missions[20] = Mission{};
        g->Units[20].Status = StatusCode::Alert;
        Mission& raid = Raid(c.raid, kCityX, kCityY + 200);
        raid.PerceivedTarget = c.target;
        raid.TargetConfidence = 70;
        raid.HasBombed = c.bombed;
        Script({});
        Direct_Wilde_Sau(*g, c.raid, c.mode);
        EXPECT_EQ(SentTo(kCityX, kCityY) == std::vector<int>{20}, c.sent) << c.what;
    }
}

// ---- Standing patrols ----

class Patrol : public FighterFixture {
protected:
    Patrol()
    {
        g->Pulse = 20;
        g->PatrolStartPulse = 18;
    }

    // An ordinary Gruppe of area 2 based `away` east of the patrol reference point (850, 330).
    Unit& Candidate(int u, float away = 0)
    {
        Unit& unit = Gruppe(u, 850 + away, 330);
        unit.MapArea = 2;
        return unit;
    }

    void Launch(std::vector<double> dice)
    {
        Script(std::move(dice));
        Launch_Patrol(*g);
        ExpectAllDiceDrawn();
    }

    // Slots launched on a patrol, in slot order.
    std::vector<int> Launched() const
    {
        std::vector<int> out;
        for (int s = 1; s <= 30; ++s)
            if (g->Missions[s].Activity != 0) out.push_back(s);
        return out;
    }
};

TEST_F(Patrol, NoneAfterThePatrolsAreOverOrBeforeTheirPulse)
{
    Candidate(2);
    struct Case { int16_t start; double delay; bool goesOn; } cases[] = {
        {0, 0.0, false},   // over for the night: only the delay is drawn
        {18, 0.6, true},   // delay 2: 20 <= 20
        {18, 0.8, false},  // delay 3: 21 > 20
        {20, 0.0, true},
        {21, 0.0, false},
    };
    for (const Case& c : cases) {
        g->Missions[2] = Mission{};
        g->Units[2].Status = StatusCode::Alert;
        g->PatrolStartPulse = c.start;
        std::vector<double> dice{c.delay};
        if (c.goesOn) dice.insert(dice.end(), {D6(4), 0.0});
        Launch(dice);
        EXPECT_EQ(Launched() == std::vector<int>{2}, c.goesOn) << c.start << " delay " << c.delay;
    }
}

TEST_F(Patrol, TheDSixChoosesThePointAndWhetherPatrolsGoOn)
{
    Candidate(2);
    struct Case { int d6; bool flies; float x, y; int16_t startAfter; } cases[] = {
        {1, true, 848, 212, 0}, {2, true, 866, 324, 0}, {3, true, 786, 356, 0},
        {4, true, 724, 370, 18}, {5, false, 0, 0, 18}, {6, false, 0, 0, 18},
    };
    for (const Case& c : cases) {
        g->Missions[2] = Mission{};
        g->Units[2].Status = StatusCode::Alert;
        g->PatrolStartPulse = 18;
        std::vector<double> dice{0.0, D6(c.d6)};
        if (c.flies) dice.push_back(0.0);
        Launch(dice);
        EXPECT_EQ(g->dice.DieRoll, c.d6);
        EXPECT_EQ(g->PatrolStartPulse, c.startAfter) << "d6 " << c.d6;
        if (c.flies) {
            EXPECT_EQ(SentTo(c.x, c.y), std::vector<int>{2}) << "d6 " << c.d6;
            EXPECT_EQ(g->Missions[2].MissionType, TypeCode::GermanNightfighter);
        } else {
            EXPECT_TRUE(Launched().empty()) << "d6 " << c.d6;
        }
    }
}

TEST_F(Patrol, CandidatesAreOrdinaryFreeGruppenOfAreasTwoAndThreeNearTheReferencePoint)
{
    Candidate(2);
    Candidate(3).SlotType1 = kWildeSauType;
    Candidate(4).MapArea = 4;
    Candidate(5, 350);    // 350 away: too far
    Candidate(6, 349.5);  // 349.5 is taken as 350, halves to the even number
    Candidate(7, 348.5);  // 348.5 is taken as 348
    Candidate(8);
    Airborne(8, 850, 330, 0, OrderCode::Patrol, ActivityCode::Patrolling);
    g->Units[8].Status = StatusCode::Alert;
    Candidate(9).BaseAirfield = 0;
    Candidate(11).Status = StatusCode::Training;
    Candidate(12).MapArea = 3;

    // Three candidates: 2, 7 and 12; a pick of Int(3 x 0.5) + 1 takes the second.
    Launch({0.0, D6(4), 0.5});

    EXPECT_EQ(g->UnitListMap.At(1), 2);
    EXPECT_EQ(g->UnitListMap.At(2), 7);
    EXPECT_EQ(g->UnitListMap.At(3), 12);
    EXPECT_EQ(SentTo(724, 370), std::vector<int>{7});
}

TEST_F(Patrol, APickOfGruppeOneLaunchesNothingAndSpendsTheDSix)
{
    Candidate(1);
    Candidate(2);
    Launch({0.0, D6(1), 0.0});
    EXPECT_TRUE(Launched().empty());
    EXPECT_EQ(g->dice.DieRoll, 1);
    EXPECT_EQ(g->PatrolStartPulse, 18);  // patrols stay possible

    Launch({0.0, D6(1), 0.9});
    EXPECT_EQ(SentTo(848, 212), std::vector<int>{2});
    EXPECT_EQ(g->PatrolStartPulse, 0);
}

TEST_F(Patrol, WithNoCandidateTheDSixIsRolledAndNothingFlies)
{
    // A Gruppe an earlier list left behind is never read as a candidate.
    Gruppe(5, 100, 100);
    g->UnitListMap.At(1) = 5;
    Launch({0.0, D6(2)});
    EXPECT_TRUE(Launched().empty());
    EXPECT_EQ(g->dice.DieRoll, 2);
    EXPECT_EQ(g->PatrolStartPulse, 18);
}

}  // namespace
}  // namespace kav
