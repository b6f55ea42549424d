// The computer's choice of the night's British targets, with scripted dice: the order of every
// roll, the favoured tables, the area search under the moon, the fallbacks, the secondary and
// spoofs beside the primary's route, and the intruder airfields.
#include "opponent/target_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "opponent/select_targets.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

// One die and the face it is to show.
struct Die {
    int sides, face;
};

constexpr double Highest = 0.99;
constexpr double Lowest = 0.0;
// Every later d100 a 51 (nothing, even less 60), d7 a 4, d3 a 2.
constexpr double Middle = 0.5;

class TargetChoice : public ::testing::Test {
protected:
    TargetChoice() { Fresh(); }

    // The game of a new case: no targets, a dark night in week 1 with 50 pulses of darkness.
    void Fresh()
    {
        static_cast<GameState&>(g) = GameState{};
        g.Week = 1;
        g.NightLength = 50;
        g.Illumination = 20;  // a dark night
        g.ComputerSide = ComputerSideCode::British;
    }

    // A city appended to the computer's city list.
    Target& City(int t, int16_t area, int16_t group, int16_t trip)
    {
        Target& x = g.Targets[t];
        x.Kind = KindCode::City;
        x.MapArea = area;
        x.RouteGroup = group;
        x.PulsesToTarget = trip;
        g.TargetListMap.At(++g.AiTargetListCount) = static_cast<int16_t>(t);
        return x;
    }

    Target& Airfield(int t, int16_t gruppe, int16_t trip)
    {
        Target& x = g.Targets[t];
        x.Kind = KindCode::Airfield;
        x.StationedUnit = gruppe;
        x.PulsesToTarget = trip;
        return x;
    }

    void Destroy(int t, int percent)
    {
        g.Targets[t].InitialSize = 100;
        g.Targets[t].CurrentSize = static_cast<int16_t>(100 - percent);
    }

    // Scripts the dice: these faces first, then `tail` for every later draw.
    void Roll(const std::vector<Die>& dice, double tail = Highest)
    {
        std::vector<double> values;
        for (const Die& d : dice) values.push_back((d.face - 0.5) / d.sides);
        script = &testing::ScriptDiceThen(g, std::move(values), tail);
    }

    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    testing::ScriptThenTail* script = nullptr;
};

// Appends `tries` copies of the given dice.
void Repeat(std::vector<Die>& dice, int tries, std::vector<Die> each)
{
    for (int k = 0; k < tries; ++k) dice.insert(dice.end(), each.begin(), each.end());
}

TEST_F(TargetChoice, EveryDieIsDrawnInTurnAndOnlyWhenItsTurnComes)
{
    g.Week = 6;  // a second week of four: area rolls of 6 and 7 become a d4
    City(14, 3, 5, 30);
    City(7, 4, 7, 35);
    City(24, 2, 7, 45);
    Airfield(50, 1, 20);
    Airfield(51, 2, 25);
    Roll({
        // The primary: no favoured target, an area roll of 6 turned into area 3, whose first
        // city wins its d4 and, on a dark night, ends the search.
        {100, 50}, {7, 6}, {4, 3}, {4, 1},
        // The secondary: France is passed over; area 4's city loses its d4, then wins it.
        {7, 5}, {7, 4}, {4, 2}, {7, 4}, {4, 1},
        // The first spoof: no chance draw; the walk passes the primary's own route group and the
        // secondary, and takes the third city, whatever its area.
        {3, 2}, {4, 1},
        // The second spoof: the primary by the d6, kept since the d4 does not give the secondary.
        {6, 1}, {4, 2},
        // The intruder airfields: a d20 that lets nothing be taken, then the first airfield
        // loses its d4 and the second wins; the second search takes the first airfield.
        {20, 3}, {20, 1}, {4, 2}, {4, 1}, {20, 1}, {4, 1},
    });

    ChooseBritishTargets(g);

    EXPECT_EQ(script->Left(), 0u);
    EXPECT_EQ(g.PrimaryTarget, 14);
    EXPECT_EQ(g.SecondaryTarget, 7);
    EXPECT_EQ(g.SpoofTarget1, 24);
    EXPECT_EQ(g.SpoofTarget2, 14);
    EXPECT_EQ(g.SpoofTarget3, 14);
    EXPECT_EQ(g.IntruderTarget1, 51);
    EXPECT_EQ(g.IntruderTarget2, 50);
    EXPECT_EQ(g.PrimaryRouteGroup, 5);
    EXPECT_EQ(g.PrimaryTargetClass, 1);
    EXPECT_EQ(g.dice.DieRoll, 1);
    EXPECT_EQ(g.TargetIndex, 50);
}

TEST_F(TargetChoice, TheDemandedCityIsThePrimaryWithoutAnyTest)
{
    const struct {
        int demand, primary, cls;
    } cases[] = {
        {24, 24, 0},   // destroyed and beyond the night's reach
        {3, 3, 2},     // the capital
        {41, 41, 1},
        // Not a target: no demand, so the first die is the search's d100, a 36: the capital.
        {101, 3, 2},
        {-4, 3, 2},
    };
    for (const auto& c : cases) {
        Fresh();
        Target& demanded = City(24, 2, 7, 200);
        demanded.FlightPulses = 11;
        Destroy(24, 100);
        City(12, 3, 6, 30);
        City(11, 3, 8, 30);
        g.Targets[41].RouteGroup = 5;
        g.DemandedTarget = static_cast<int16_t>(c.demand);
        // A demand draws no die: the first is the secondary's area roll.
        Roll({{7, 3}, {4, 1}});

        ChooseBritishTargets(g);

        EXPECT_EQ(g.PrimaryTarget, c.primary) << c.demand;
        EXPECT_EQ(g.SpoofTarget3, c.primary) << c.demand;
        EXPECT_EQ(g.PrimaryTargetClass, c.cls) << c.demand;
        if (c.demand == 24) {
            EXPECT_EQ(g.PrimaryRouteGroup, 7);
            EXPECT_EQ(g.PrimaryFlightPulses, 11);
            EXPECT_EQ(g.SecondaryTarget, 12);
        }
    }
}

TEST_F(TargetChoice, UnderTheMoonOnlyTheSecondTableInAFourOfFourWeekGivesAFavouredPrimary)
{
    const struct {
        int week;
        int16_t victoryPoints;
        int primary;
    } cases[] = {
        {3, 0, 17},    // d100 of 5 names target 19, but not under the moon: area 1 ends the search
        {4, 0, 19},    // the d12 of 3 gives it
        {4, 100, 17},  // with 100 points won elsewhere than over the cities there is no d12
    };
    for (const auto& c : cases) {
        Fresh();
        g.Illumination = 41;
        g.Week = static_cast<int16_t>(c.week);
        g.VictoryPoints = c.victoryPoints;
        g.Targets[19].PulsesToTarget = 30;
        std::vector<Die> dice{{100, 5}};
        if (c.week == 4 && c.victoryPoints < 100) dice.push_back({12, 3});
        dice.push_back({7, 1});
        Roll(dice);
        ChooseBritishTargets(g);
        EXPECT_EQ(g.PrimaryTarget, c.primary) << "week " << c.week;
    }
}

TEST_F(TargetChoice, UnderTheMoonTheAreaSearchKeepsOnlyAShortTrip)
{
    g.Illumination = 60;
    City(18, 3, 9, 45);
    City(26, 3, 9, 41);
    City(6, 3, 9, 40);
    // Each of the three wins its d4; the first two are dropped again for their long trips.
    Roll({{100, 50}, {7, 3}, {4, 1}, {4, 1}, {4, 1}});
    ChooseBritishTargets(g);
    EXPECT_EQ(g.PrimaryTarget, 6);
}

TEST_F(TargetChoice, InTheSecondWeekOfFourTheEasternAreasGiveWayToAD4)
{
    const struct {
        int week;
        std::vector<Die> dice;
        int primary;
    } cases[] = {
        {6, {{100, 50}, {7, 7}, {4, 3}, {4, 1}}, 12},  // area 7 becomes area 3
        {6, {{100, 50}, {7, 6}, {4, 2}, {4, 1}}, 14},
        {5, {{100, 50}, {7, 7}, {4, 1}}, 13},          // area 7 stands, and no d4 replaces it
        {6, {{100, 50}, {7, 4}, {4, 1}}, 15},
    };
    for (const auto& c : cases) {
        Fresh();
        g.Week = static_cast<int16_t>(c.week);
        City(12, 3, 6, 30);
        City(13, 7, 6, 30);
        City(14, 2, 6, 30);
        City(15, 4, 6, 30);
        Roll(c.dice);
        ChooseBritishTargets(g);
        EXPECT_EQ(g.PrimaryTarget, c.primary) << "week " << c.week;
    }
}

TEST_F(TargetChoice, AnAreaRollOfEnglandOrFranceWithNothingChosenEndsTheSearchAndTheFallbackDecides)
{
    g.Illumination = 50;
    City(12, 2, 6, 30);  // never reached: the search ends before any walk
    const struct {
        int area, d3, destroyed, primary;  // `destroyed`: the fallback's first choice, in percent
    } cases[] = {
        {1, 1, 0, 5},  {5, 1, 89, 5}, {1, 1, 90, 3}, {5, 2, 0, 8},
        {1, 2, 95, 5}, {1, 3, 0, 17}, {5, 3, 100, 5},
    };
    for (const auto& c : cases) {
        const int first = c.d3 == 1 ? 5 : c.d3 == 2 ? 8 : 17;
        if (c.destroyed > 0) Destroy(first, c.destroyed);
        Roll({{100, 30}, {7, c.area}, {3, c.d3}});
        ChooseBritishTargets(g);
        EXPECT_EQ(g.PrimaryTarget, c.primary) << "area " << c.area << ", d3 " << c.d3 << ", " << c.destroyed << " %";
        g.Targets[first] = Target{};
    }
}

TEST_F(TargetChoice, AFavouredPrimaryBeyondTheNightsReachIsDroppedInTheSameTry)
{
    const struct {
        int16_t trip;
        int primary;
    } cases[] = {
        {63, 17},  // NightLength + 13: dropped; area 1 then ends the search
        {62, 19},  // NightLength + 12: kept, and no later try replaces it
    };
    for (const auto& c : cases) {
        g.Targets[19].PulsesToTarget = c.trip;
        Roll({{100, 5}, {7, 1}});
        ChooseBritishTargets(g);
        EXPECT_EQ(g.PrimaryTarget, c.primary) << c.trip;
    }
}

TEST_F(TargetChoice, ABritishLeadInResearchTurnsHighRollsIntoFavouredTargetsOnADarkNight)
{
    g.Targets[3].PulsesToTarget = 45;
    const struct {
        int16_t techBalance, illumination;
        int roll, primary;
    } cases[] = {
        {-2, 40, 75, 3},   // 75 - 60 = 15: the capital
        {-3, 20, 61, 7},   // 1
        {-2, 20, 60, 8},   // not above 60: nothing, then the fallback
        {-1, 20, 75, 8},
        {-2, 41, 75, 8},   // under the moon the first table gives nothing anyway
    };
    for (const auto& c : cases) {
        g.TechBalanceSum = c.techBalance;
        g.Illumination = c.illumination;
        Roll({{100, c.roll}, {7, 1}}, Middle);
        ChooseBritishTargets(g);
        EXPECT_EQ(g.PrimaryTarget, c.primary) << c.techBalance << " " << c.illumination << " " << c.roll;
    }
}

TEST_F(TargetChoice, AFavouredPrimaryDoesNotEndTheSearch)
{
    // Try 1 takes target 19; try 2 replaces it with 11; every later try keeps it.
    g.Targets[19].PulsesToTarget = 30;
    g.Targets[11].PulsesToTarget = 30;
    std::vector<Die> dice{{100, 5}, {7, 2}, {100, 3}, {7, 1}};
    Repeat(dice, 198, {{100, 100}, {7, 1}});
    // The secondary's first area roll finds the city one route group from 11's.
    dice.insert(dice.end(), {{7, 3}, {4, 1}});
    g.Targets[11].RouteGroup = 7;
    City(9, 3, 6, 30);
    Roll(dice);
    ChooseBritishTargets(g);
    EXPECT_EQ(g.PrimaryTarget, 11);
    EXPECT_EQ(g.SecondaryTarget, 9);
}

TEST_F(TargetChoice, ASearchedSecondaryLiesOneOrTwoRouteGroupsFromThePrimary)
{
    const struct {
        int16_t groups[3];
        int secondary;
    } cases[] = {
        {{6, 9, 4}, 30},  // 0 and 3 apart pass; 2 below takes it
        {{3, 7, 9}, 20},  // 1 above
        {{5, 8, 6}, 10},  // 1 below
        {{9, 8, 2}, 20},  // 2 above
    };
    for (const auto& c : cases) {
        Fresh();
        g.DemandedTarget = 40;
        g.Targets[40].RouteGroup = 6;
        City(10, 3, c.groups[0], 30);
        City(20, 3, c.groups[1], 30);
        City(30, 3, c.groups[2], 30);
        // Only a city that fits draws a d4, so the one d4 goes to the first that fits.
        Roll({{7, 3}, {4, 1}});
        ChooseBritishTargets(g);
        EXPECT_EQ(g.SecondaryTarget, c.secondary) << c.groups[0] << c.groups[1] << c.groups[2];
    }
}

TEST_F(TargetChoice, AnEmptyCityListLeavesEveryChoiceToTheFallbacksAndChanceDraws)
{
    g.Illumination = 50;
    const struct {
        double tail;
        int primary, secondary, spoof1, spoof2;
    } cases[] = {
        // Every die high: fallback rows 3; no chance draw gives a spoof, so both are the primary.
        {Highest, 17, 8, 17, 17},
        // Every die a 1: the first try ends on area 1; fallback rows 1, so the secondary is the
        // primary itself; the spoofs by their chance draws.
        {Lowest, 5, 5, 5, 5},
    };
    for (const auto& c : cases) {
        Roll({}, c.tail);
        ChooseBritishTargets(g);
        EXPECT_EQ(g.PrimaryTarget, c.primary);
        EXPECT_EQ(g.SecondaryTarget, c.secondary);
        EXPECT_EQ(g.SpoofTarget1, c.spoof1);
        EXPECT_EQ(g.SpoofTarget2, c.spoof2);
        EXPECT_EQ(g.IntruderTarget1, 0);
        EXPECT_EQ(g.IntruderTarget2, 0);
    }
    // The second spoof's d4 gives the secondary over the d6's primary.
    std::vector<Die> dice{{100, 100}, {7, 1}, {3, 1}};
    Repeat(dice, 200, {{7, 1}});
    dice.insert(dice.end(), {{3, 2}, {3, 1}, {6, 1}, {4, 1}});
    Roll(dice);
    ChooseBritishTargets(g);
    EXPECT_EQ(g.PrimaryTarget, 5);
    EXPECT_EQ(g.SecondaryTarget, 41);
    EXPECT_EQ(g.SpoofTarget1, 5);
    EXPECT_EQ(g.SpoofTarget2, 41);
}

TEST_F(TargetChoice, AnIntruderAirfieldHoldsAGruppeWithinAShortTripThatTheNightCovers)
{
    const struct {
        int16_t gruppe, trip;
        int destroyed;
        int16_t nightLength;
        bool fits;
    } cases[] = {
        {0, 20, 0, 40, false},   // no Gruppe
        {3, 41, 0, 40, false},   // not a short trip, though within the night's reach
        {3, 36, 0, 30, false},   // beyond the night's reach, though a short trip
        {3, 35, 0, 30, true},
        {3, 20, 70, 40, false},  // too much damaged
        {3, 40, 69, 40, true},
    };
    for (const auto& c : cases) {
        g.Targets[60] = Target{};
        Airfield(60, c.gruppe, c.trip);
        if (c.destroyed > 0) Destroy(60, c.destroyed);
        g.NightLength = c.nightLength;
        // Every die a 1: the airfield wins every d20 and d4 it draws.
        Roll({}, Lowest);
        ChooseBritishTargets(g);
        EXPECT_EQ(g.IntruderTarget1, c.fits ? 60 : 0) << c.gruppe << " " << c.trip << " " << c.destroyed;
        // The second search never takes the first airfield again, and runs out past the last.
        EXPECT_EQ(g.IntruderTarget2, 0);
        EXPECT_EQ(g.TargetIndex, 101);
    }
}

TEST_F(TargetChoice, TheTwoIntruderAirfieldsDiffer)
{
    Airfield(61, 4, 30);
    Airfield(66, 5, 30);
    Roll({}, Lowest);
    ChooseBritishTargets(g);
    EXPECT_EQ(g.IntruderTarget1, 61);
    EXPECT_EQ(g.IntruderTarget2, 66);
    EXPECT_EQ(g.TargetIndex, 66);
}

TEST_F(TargetChoice, DuplicatesAreTheTargetsAlreadyChosenForTheKind)
{
    g.PrimaryTarget = 1;
    g.SecondaryTarget = 2;
    g.SpoofTarget1 = 3;
    g.SpoofTarget2 = 4;
    g.IntruderTarget1 = 5;
    g.IntruderTarget2 = 6;
    const struct {
        int kind;
        std::vector<int> duplicates;
    } cases[] = {
        {ChoiceKind::Secondary, {1}},
        {ChoiceKind::FirstSpoof, {1, 2}},
        {ChoiceKind::SecondSpoof, {1, 2, 3}},
        {ChoiceKind::FirstIntruder, {}},
        {ChoiceKind::SecondIntruder, {5}},
        {1, {}},
        {7, {}},
    };
    for (const auto& c : cases)
        for (int t = 0; t <= 7; ++t) {
            const bool expected = std::find(c.duplicates.begin(), c.duplicates.end(), t) != c.duplicates.end();
            EXPECT_EQ(Is_Duplicate_Target(g, c.kind, t), expected) << "kind " << c.kind << ", target " << t;
        }
}

TEST_F(TargetChoice, OnlyABritishPassChoosesTargets)
{
    City(12, 3, 6, 30);
    g.DemandedTarget = 12;
    g.PrimaryTarget = 77;
    g.ComputerSide = ComputerSideCode::German;
    Roll({});
    AI_Select_Targets(g);
    EXPECT_EQ(g.PrimaryTarget, 77);

    g.ComputerSide = ComputerSideCode::British;
    AI_Select_Targets(g);
    EXPECT_EQ(g.PrimaryTarget, 12);
}

}  // namespace
}  // namespace kav
