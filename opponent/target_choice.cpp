// The British target choice of the computer opponent (see target_choice.h).
#include "opponent/target_choice.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/victory_status.h"

namespace kav {
namespace {

constexpr int PrimaryTries = 200;
constexpr int SecondaryTries = 200;
constexpr int SpoofTries = 100;
constexpr int IntruderTries = 100;

// A night of Illumination above this is moonlit: the bombers then risk only short trips.
constexpr int DarkNightIllumination = 40;
// A short trip, out and back, in pulses.
constexpr int ShortTripPulses = 40;
// How far beyond the hours of darkness a main-force or spoof raid may still be flown, and an
// intruder raid, in pulses.
constexpr int MainForceReachMargin = 12;
constexpr int IntruderReachMargin = 6;

// The targets the table of favoured targets names, in the order of its rows.
constexpr int FavouredTargets[] = {7, 11, 19, 32, 33, 28, 29, 3};

bool Lists(std::initializer_list<int> targets, int target)
{
    return std::find(targets.begin(), targets.end(), target) != targets.end();
}

double Destroyed(const Game& g, int target) { return Target_Percent_Destroyed(g, target); }

bool IsDarkNight(const Game& g) { return g.Illumination <= DarkNightIllumination; }

int MainForceReach(const Game& g) { return g.NightLength + MainForceReachMargin; }

int TripOf(const Game& g, int target) { return g.Targets[target].PulsesToTarget; }

// The first table of favoured targets by a d100: 1..14 two numbers a target, 15..40 the
// capital, the rest nothing.
int FavouredByHundred(int roll)
{
    if (roll >= 1 && roll <= 14) return FavouredTargets[(roll - 1) / 2];
    return roll >= 15 && roll <= 40 ? 3 : 0;
}

// The second table by a d12: 1..8 a target each, 9..12 nothing.
int FavouredByTwelve(int roll) { return roll >= 1 && roll <= 8 ? FavouredTargets[roll - 1] : 0; }

// The map area to search tonight. In the second week of every four the two eastern areas 6
// and 7 give way to a d4.
int RollArea(Game& g)
{
    const int area = g.dice.Roll(7);
    if (Is_Week_Two_Of_Four(g) && (area == 6 || area == 7)) return g.dice.Roll(4);
    return area;
}

// England and France hold no German city worth a raid; rolling either ends or wastes a try.
bool IsSearchedArea(int area) { return area != 1 && area != 5; }

// The one-in-four chance a candidate draws once every other condition has held.
bool OneInFour(Game& g) { return g.dice.Roll(4) == 1; }

// On a dark night any city in reach is kept; under the moon only a short trip.
bool KeptUnderTheMoon(const Game& g, int city) { return IsDarkNight(g) || TripOf(g, city) <= ShortTripPulses; }

// A city of the searched area, not all but destroyed, that a raid can reach tonight.
bool FitsAreaSearch(const Game& g, int city, int area)
{
    return g.Targets[city].MapArea == area && Destroyed(g, city) < 96 && TripOf(g, city) < MainForceReach(g);
}

// One or two route groups from the primary's, on either side: near enough to share the
// bombers' way in, far enough to split the defence.
bool BesideThePrimary(const Game& g, int city)
{
    const int apart = std::abs(g.Targets[city].RouteGroup - g.PrimaryRouteGroup);
    return apart == 1 || apart == 2;
}

// Walks the city list in order with TargetIndex. A city that `qualifies` draws its d4; on a 1
// the walk ends with it if `keeps` accepts it, and goes on otherwise. Returns that city or 0.
template <class Qualifies, class Keeps>
int ScanCityList(Game& g, Qualifies qualifies, Keeps keeps)
{
    for (g.TargetIndex = 1; g.TargetIndex <= g.AiTargetListCount; ++g.TargetIndex) {
        const int city = g.TargetListMap.At(g.TargetIndex);
        if (!g.Targets.IsValid(city) || !qualifies(city) || !OneInFour(g)) continue;
        if (keeps(city)) return city;
    }
    return 0;
}

// A fallback by a d3: each row a target and the one taken instead when the first is 90 %
// destroyed.
struct FallbackRow {
    int first, instead;
};

int Fallback(Game& g, const FallbackRow (&rows)[3])
{
    const FallbackRow& row = rows[g.dice.Roll(3) - 1];
    return Destroyed(g, row.first) < 90 ? row.first : row.instead;
}

constexpr FallbackRow PrimaryFallback[3] = {{5, 3}, {8, 5}, {17, 5}};
constexpr FallbackRow SecondaryFallback[3] = {{5, 18}, {41, 5}, {8, 5}};

// Up to 200 tries, each a d100 on the first table of favoured targets, in a four-of-four week
// a d12 on the second while nothing is chosen, the reach test of what is chosen, and the area
// roll; with nothing chosen, an area roll of England or France ends the search, any other a
// walk of its cities. A favoured target does not end the search: a later try may replace it
// or drop it. Leaves PrimaryTarget 0 when nothing is found.
void SearchPrimary(Game& g)
{
    for (int attempt = 1; attempt <= PrimaryTries; ++attempt) {
        int roll = g.dice.Roll(100);
        // With the British ahead in research (the sum is German minus British), a dark night
        // makes the favoured targets twice as likely.
        if (g.TechBalanceSum <= -2 && IsDarkNight(g) && roll > 60) roll -= 60;
        if (const int c = FavouredByHundred(roll); c != 0 && IsDarkNight(g) && Destroyed(g, c) < 95)
            g.PrimaryTarget = static_cast<int16_t>(c);
        if (Is_Week_Four_Of_Four(g) && g.PrimaryTarget == 0 && Non_Area_Victory_Points(g) < 100) {
            if (const int c = FavouredByTwelve(g.dice.Roll(12)); c != 0 && Destroyed(g, c) < 95)
                g.PrimaryTarget = static_cast<int16_t>(c);
        }
        if (g.PrimaryTarget != 0 && TripOf(g, g.PrimaryTarget) > MainForceReach(g)) g.PrimaryTarget = 0;
        const int area = RollArea(g);
        if (g.PrimaryTarget != 0) continue;
        if (!IsSearchedArea(area)) return;
        g.PrimaryTarget = static_cast<int16_t>(ScanCityList(
            g, [&](int c) { return FitsAreaSearch(g, c, area); }, [&](int c) { return KeptUnderTheMoon(g, c); }));
        if (g.PrimaryTarget != 0) return;
    }
}

int ClassOf(int target)
{
    if (Lists({1, 4, 8, 10, 14, 41}, target)) return 1;
    if (Lists({3, 7, 11, 19, 28, 29, 32}, target)) return 2;
    return 0;
}

void ChoosePrimary(Game& g)
{
    // The head of government's demand is obeyed whatever the city's state or distance.
    if (g.Targets.IsValid(g.DemandedTarget)) {
        g.PrimaryTarget = g.DemandedTarget;
    } else {
        SearchPrimary(g);
        if (g.PrimaryTarget == 0) g.PrimaryTarget = static_cast<int16_t>(Fallback(g, PrimaryFallback));
    }
    const Target& primary = g.Targets[g.PrimaryTarget];
    g.PrimaryRouteGroup = primary.RouteGroup;
    g.PrimaryFlightPulses = primary.FlightPulses;
    g.SpoofTarget3 = g.PrimaryTarget;
    g.PrimaryTargetClass = static_cast<int16_t>(ClassOf(g.PrimaryTarget));
}

// Up to 200 area rolls, each walking the rolled area's cities beside the primary's route.
void ChooseSecondary(Game& g)
{
    for (int attempt = 1; attempt <= SecondaryTries && g.SecondaryTarget == 0; ++attempt) {
        const int area = RollArea(g);
        if (!IsSearchedArea(area)) continue;
        g.SecondaryTarget = static_cast<int16_t>(ScanCityList(
            g,
            [&](int c) {
                return BesideThePrimary(g, c) && FitsAreaSearch(g, c, area) &&
                       !Is_Duplicate_Target(g, ChoiceKind::Secondary, c);
            },
            [&](int c) { return KeptUnderTheMoon(g, c); }));
    }
    if (g.SecondaryTarget == 0) g.SecondaryTarget = static_cast<int16_t>(Fallback(g, SecondaryFallback));
}

// Up to 100 walks of the whole city list for a city beside the primary's route that is not
// yet chosen; neither area nor moonlight matter to a spoof.
int SearchSpoof(Game& g, int kind)
{
    for (int attempt = 1; attempt <= SpoofTries; ++attempt) {
        const int city = ScanCityList(
            g,
            [&](int c) {
                return BesideThePrimary(g, c) && Destroyed(g, c) < 100 && TripOf(g, c) < MainForceReach(g) &&
                       !Is_Duplicate_Target(g, kind, c);
            },
            [](int) { return true; });
        if (city != 0) return city;
    }
    return 0;
}

void ChooseSpoofs(Game& g)
{
    g.SpoofTarget1 = 0;
    if (g.dice.Roll(3) == 1) g.SpoofTarget1 = g.PrimaryTarget;
    if (g.SpoofTarget1 == 0) g.SpoofTarget1 = static_cast<int16_t>(SearchSpoof(g, ChoiceKind::FirstSpoof));
    if (g.SpoofTarget1 == 0) g.SpoofTarget1 = g.PrimaryTarget;

    g.SpoofTarget2 = 0;
    if (g.dice.Roll(6) == 1) g.SpoofTarget2 = g.PrimaryTarget;
    if (g.dice.Roll(4) == 1) g.SpoofTarget2 = g.SecondaryTarget;
    if (g.SpoofTarget2 == 0) g.SpoofTarget2 = static_cast<int16_t>(SearchSpoof(g, ChoiceKind::SecondSpoof));
    if (g.SpoofTarget2 == 0) g.SpoofTarget2 = g.PrimaryTarget;
}

// An airfield holding a Gruppe, not much damaged, within a short trip that the night covers.
bool FitsIntruderRaid(const Game& g, int t)
{
    const Target& x = g.Targets[t];
    return x.Kind == KindCode::Airfield && x.StationedUnit > 0 && Destroyed(g, t) < 70 &&
           x.PulsesToTarget < g.NightLength + IntruderReachMargin && x.PulsesToTarget <= ShortTripPulses;
}

// Up to 100 tries; only a d20 of 1 lets a try walk the targets in index order. Returns the
// first airfield that fits, is not chosen yet and wins its d4, or 0.
int SearchIntruderAirfield(Game& g, int kind)
{
    for (int attempt = 1; attempt <= IntruderTries; ++attempt) {
        if (g.dice.Roll(20) != 1) continue;
        for (g.TargetIndex = 1; g.TargetIndex <= decltype(g.Targets)::High; ++g.TargetIndex) {
            const int t = g.TargetIndex;
            if (FitsIntruderRaid(g, t) && !Is_Duplicate_Target(g, kind, t) && OneInFour(g)) return t;
        }
    }
    return 0;
}

}  // namespace

bool Is_Duplicate_Target(const Game& g, int kind, int target)
{
    switch (kind) {
    case ChoiceKind::Secondary:
        return target == g.PrimaryTarget;
    case ChoiceKind::FirstSpoof:
        return target == g.PrimaryTarget || target == g.SecondaryTarget;
    case ChoiceKind::SecondSpoof:
        return target == g.PrimaryTarget || target == g.SecondaryTarget || target == g.SpoofTarget1;
    case ChoiceKind::SecondIntruder:
        return target == g.IntruderTarget1;
    default:
        return false;
    }
}

void ChooseBritishTargets(Game& g)
{
    g.PrimaryTarget = g.SecondaryTarget = g.SpoofTarget1 = g.SpoofTarget2 = 0;
    g.IntruderTarget1 = g.IntruderTarget2 = 0;
    ChoosePrimary(g);
    ChooseSecondary(g);
    ChooseSpoofs(g);
    g.IntruderTarget1 = static_cast<int16_t>(SearchIntruderAirfield(g, ChoiceKind::FirstIntruder));
    g.IntruderTarget2 = static_cast<int16_t>(SearchIntruderAirfield(g, ChoiceKind::SecondIntruder));
}

}  // namespace kav
