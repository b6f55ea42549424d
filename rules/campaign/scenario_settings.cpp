// The scenario settings of the first week (see scenario_settings.h).
#include "rules/campaign/scenario_settings.h"

#include <string>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/airfield_assignment.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/local_changes.h"

namespace kav {

namespace {

// A Random set-up gives up its d10 scan after this many rounds of the airfields.
constexpr int kMostRandomPasses = 100;

// Gruppe 1 flies the Bf 110 when there is no He 219.
constexpr int kHe219Gruppe = 1;
constexpr int16_t kBf110G4Type = 26;

bool IsNetworkClient(const Game& g) { return g.GameType == GameTypeCode::NetworkClient; }

bool IsGermanEmailComputer(const Game& g) { return g.GameType == GameTypeCode::PlayByEmail && g.PlayerSide == SideCode::German; }

// --- Difficulties ---

struct Difficulty {
    int16_t commandPoints;
    // The handicap the difficulty sets by its own side's rule, and the other one.
    int ownFactor;    // 0 zero, 1 unchanged, -1 negated, 2 doubled, -2 doubled and negated
    int otherFactor;
};

// By difficulty code 0 Historical .. 4 Very Hard. For the Germans the own handicap is the
// interception handicap, for the British the bombing handicap.
constexpr Difficulty kGermanDifficulty[] = {{7, 0, 1}, {9, 2, -2}, {8, 1, 1}, {6, -1, 1}, {5, -2, 2}};
constexpr Difficulty kBritishDifficulty[] = {{10, 0, 1}, {14, 2, -2}, {12, 1, 1}, {8, -1, 1}, {8, -2, 2}};

const Difficulty* DifficultyOf(const Difficulty (&table)[5], int code)
{
    return code >= 0 && code <= 4 ? &table[code] : nullptr;
}

int16_t Scaled(int16_t value, int factor) { return Saturate16(int64_t{value} * factor); }

// The German difficulty first, then the British one scales what the German left.
void ApplyDifficulties(Game& g)
{
    if (!g.StartHandicaps) g.StartHandicaps = ScenarioHandicaps{g.InterceptionHandicap, g.BombingHandicap};
    int16_t interceptionHandicap = g.StartHandicaps->InterceptionHandicap;
    int16_t bombingHandicap = g.StartHandicaps->BombingHandicap;
    if (const Difficulty* d = DifficultyOf(kGermanDifficulty, g.GermanDifficulty)) {
        g.GermanBaseCP = g.GermanCP = d->commandPoints;
        interceptionHandicap = Scaled(interceptionHandicap, d->ownFactor);
        bombingHandicap = Scaled(bombingHandicap, d->otherFactor);
    }
    if (const Difficulty* d = DifficultyOf(kBritishDifficulty, g.BritishDifficulty)) {
        g.BritishBaseCP = g.BritishCP = d->commandPoints;
        bombingHandicap = Scaled(bombingHandicap, d->ownFactor);
        interceptionHandicap = Scaled(interceptionHandicap, d->otherFactor);
    }
    // A network client keeps the handicaps its host scaled and sent.
    if (g.GameType == GameTypeCode::NetworkClient && g.ScenarioFromHost) return;
    g.InterceptionHandicap = interceptionHandicap;
    g.BombingHandicap = bombingHandicap;
}

// --- Aircraft and arrivals ---

void ApplyHe219Availability(Game& g)
{
    int16_t& pool = g.ReplacementPools[Pool::He219];
    switch (g.He219Availability) {
        case AvailabilityCode::Historical:
            g.He219Production = 0;
            pool = 1;
            break;
        case AvailabilityCode::Early:
            g.He219Production = 3;
            pool = 3;
            break;
        case AvailabilityCode::None: {
            g.He219Production = 0;
            pool = 0;
            Unit& gruppe = g.Units[kHe219Gruppe];
            gruppe.SlotType1 = kBf110G4Type;
            gruppe.PrimaryType = FamilyCode::Bf110;
            break;
        }
        default:
            break;
    }
}

void ApplyNightfighterAvailability(Game& g)
{
    if (g.BritishNFAvailability == AvailabilityCode::Early) {
        // Squadrons 106 and 108 keep their own arrival weeks.
        for (int unit : {107, 109, 110, 111}) g.Units[unit].ArrivalTurn = 1;
    } else if (g.BritishNFAvailability == AvailabilityCode::None) {
        for (int unit = FirstScenarioNightfighterSquadron; unit <= LastScenarioNightfighterSquadron; ++unit) {
            g.Units[unit].ArrivalTurn = 99;
        }
    }
}

// The production type of a Gruppe's family, or 0 for a family the Germans do not build (the
// Do 215, the Ta 154, or a code that names no German night fighter).
int16_t PureProductionType(const Game& g, int family)
{
    switch (family) {
        case FamilyCode::Do217: return g.ProductionTypes[1];
        case FamilyCode::Bf110: return g.ProductionTypes[2];
        case FamilyCode::Ju88: return g.ProductionTypes[3];
        case FamilyCode::He219:
            return g.He219Availability == AvailabilityCode::None ? g.ProductionTypes[3] : g.ProductionTypes[4];
        case FamilyCode::Bf109: return g.ProductionTypes[5];
        case FamilyCode::Fw190: return g.ProductionTypes[6];
        default: return 0;
    }
}

int FamilyOfType(const Game& g, int type)
{
    return decltype(g.AircraftTypes)::IsValid(type) && type > 0 ? g.AircraftTypes[type].BTYPE : 0;
}

// Every Staffel flies its Gruppe's family: a slot of another family, or an empty one, gets the
// family's production type. A Gruppe of a family without production is left as it is.
void ApplyPureComposition(Game& g)
{
    for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit) {
        Unit& gruppe = g.Units[unit];
        const int16_t type = PureProductionType(g, gruppe.PrimaryType);
        if (type <= 0) continue;
        for (int slot : StaffelSlots) {
            if (FamilyOfType(g, gruppe.SlotType(slot)) != gruppe.PrimaryType) gruppe.SlotType(slot) = type;
        }
    }
}

// --- German set-up ---

// Every Gruppe with an airfield leaves it, by the step that releases it on the peer too.
void ReleaseAirfields(Game& g)
{
    for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit) {
        if (g.Units[unit].BaseAirfield != 0) Release_Gruppe(g, unit);
    }
}

// The airfields in index order, round and round, each free one taken on a d10 of 1. With fewer
// free airfields than Gruppen the rounds would never end: after 100 of them the Gruppe takes the
// first free airfield, and with none it stays without one.
int RandomAirfield(Game& g)
{
    int firstFree = 0;
    for (int pass = 1; pass <= kMostRandomPasses; ++pass) {
        for (int t : g.Targets.Indices()) {
            if (!IsFreeAirfield(g, t)) continue;
            if (firstFree == 0) firstFree = t;
            if (g.dice.Roll(10) == 1) return t;
        }
        if (firstFree == 0) return 0;
    }
    return firstFree;
}

void RandomSetup(Game& g)
{
    ReleaseAirfields(g);
    for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit) {
        if (!Unit_Is_Available(g, unit, SideCode::German)) continue;
        const int airfield = RandomAirfield(g);
        if (airfield != 0) Station_Gruppe(g, unit, airfield);
    }
}

// A network client's airfields come from its host, which made the set-up and sent each Gruppe's
// airfield before the settings: a set-up of the client's own would draw other airfields.
void ApplyGermanSetup(Game& g)
{
    if (IsNetworkClient(g)) return;
    if (g.GermanSetup == GermanSetupCode::PlayerDirected) ReleaseAirfields(g);
    else if (g.GermanSetup == GermanSetupCode::Random) RandomSetup(g);
}

}  // namespace

void Apply_Scenario_Settings(Game& g)
{
    if (g.Week != 1) return;
    if (IsGermanEmailComputer(g)) {
        // The British player's computer applied the rest before the turn file came here; only
        // the German player's own set-up is his to make.
        if (g.GermanSetup == GermanSetupCode::PlayerDirected) ReleaseAirfields(g);
        return;
    }
    ApplyDifficulties(g);
    ApplyHe219Availability(g);
    ApplyGermanSetup(g);
    ApplyNightfighterAvailability(g);
    if (g.GruppeComposition == 1) ApplyPureComposition(g);
}

}  // namespace kav
