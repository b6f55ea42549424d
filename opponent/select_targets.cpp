// The Gruppen's areas, the force scores and the ordered city list (see select_targets.h).
#include "opponent/select_targets.h"

#include "opponent/map_regions.h"
#include "opponent/target_choice.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"

namespace kav {
namespace {

constexpr int AnySide = 3;  // Unit_Is_Available's side that accepts every unit in use
constexpr int SquadronEstablishment = 24;
constexpr int GruppeEstablishment = 48;

// A Gruppe is where its base airfield is. One without an airfield (or with a number that names
// none) has no position: it keeps the area it had.
void PlaceGruppen(Game& g)
{
    for (int u = decltype(g.Units)::Low; u <= decltype(g.Units)::High; ++u) {
        if (!Unit_Is_Available(g, u, SideCode::German)) continue;
        Unit& unit = g.Units[u];
        if (!decltype(g.Targets)::IsValid(unit.BaseAirfield)) continue;
        const Target& base = g.Targets[unit.BaseAirfield];
        const int area = FirstMapAreaAtPosition(base.X, base.Y);
        if (area != 0) unit.MapArea = static_cast<int16_t>(area);
    }
}

struct Tally {
    double serviceable = 0;
    double effectiveness = 0;
    int units = 0;
};

// The serviceable share of a full establishment times the average effectiveness. A side without
// an available unit, or a score beyond a whole-number field, leaves the old score.
void Score(int16_t& score, const Tally& t, int establishment)
{
    if (t.units == 0) return;
    const double share = t.serviceable / (static_cast<double>(t.units) * establishment);
    if (const auto v = TryStore16(share * (t.effectiveness / t.units))) score = *v;
}

bool IsNightfighterType(int type) { return type == 6 || type == 7 || type == 8; }

// A squadron counts the aircraft of its one slot, a Gruppe those of its four Staffeln.
void ScoreForces(Game& g)
{
    Tally german, british;
    g.RafNightfighterSquadrons = 0;
    for (int u = decltype(g.Units)::Low; u <= decltype(g.Units)::High; ++u) {
        if (!Unit_Is_Available(g, u, AnySide)) continue;
        const Unit& unit = g.Units[u];
        if (unit.Side == SideCode::German) {
            german.serviceable += unit.Ready1 + unit.Ready2 + unit.Ready3 + unit.Ready4;
            german.effectiveness += unit.Effectiveness;
            ++german.units;
        } else {
            british.serviceable += unit.Ready1;
            british.effectiveness += unit.Effectiveness;
            ++british.units;
            if (IsNightfighterType(unit.SlotType1)) ++g.RafNightfighterSquadrons;
        }
    }
    Score(g.BForces, british, SquadronEstablishment);
    Score(g.GForces, german, GruppeEstablishment);
}

// Every city, least destroyed first; then highest area first. The second sort is the game's
// exchange sort, not a stable one, so among the cities of one area it leaves them in whatever
// order its exchanges produce, and the target choice takes the first that qualifies.
void BuildCityList(Game& g)
{
    int count = 0;
    for (g.TargetIndex = 1; g.TargetIndex <= decltype(g.Targets)::High; ++g.TargetIndex)
        if (g.Targets[g.TargetIndex].Kind == KindCode::City) g.TargetListMap.At(++count) = g.TargetIndex;
    g.AiTargetListCount = static_cast<int16_t>(count);

    auto& list = g.TargetListMap;
    g.TargetIndex = static_cast<int16_t>(ExchangeSort(list, 1, count, [&g](int16_t a, int16_t b) {
        return Target_Percent_Destroyed(g, a) < Target_Percent_Destroyed(g, b);
    }));
    g.TargetIndex = static_cast<int16_t>(ExchangeSort(list, 1, count, [&g](int16_t a, int16_t b) {
        return g.Targets[a].MapArea > g.Targets[b].MapArea;
    }));
}

}  // namespace

void AI_Select_Targets(Game& g)
{
    PlaceGruppen(g);
    ScoreForces(g);
    BuildCityList(g);
    if (g.ComputerSide != SideCode::British) return;
    ChooseBritishTargets(g);
}

}  // namespace kav
