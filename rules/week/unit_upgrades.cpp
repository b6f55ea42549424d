/*
 * Re-equips units with newer aircraft types and tops their slots up with replacement aircraft,
 * both drawn from the aircraft families' pools. Auto_Upgrade_Units runs one side's upgrade pass;
 * Auto_Add_Reinforcements recounts every unit's total and then gives batches. Each pass sorts the
 * side's available units with Sort_Side_Units, which writes their indices into UnitListMap from
 * UnitRangeFirst on, and ForEachListed walks that list, so a sort must come before every walk.
 * Reequip and GiveBatch hand the aircraft moves to Replace_Aircraft, and any pool of the side left
 * below 0 is lifted back to 0 after each unit or slot.
 */
#include "rules/week/unit_upgrades.h"

#include <algorithm>
#include <limits>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/local_changes.h"
#include "rules/protocol/message_codec.h"
#include "rules/week/unit_commands.h"

namespace kav {
namespace {

// Family ids run 0..LastFamily; FamilyOfType and ReadSlot turn any id outside that range into
// family 0, which no rule here matches.
constexpr int LastFamily = 15;
// The highest unit index accepted anywhere in the file: IsUnitIndex, the German pass and the
// recount all stop here.
constexpr int LastUnit = LastBritishUnit;

// British type ids the rules name.
constexpr int16_t WellingtonX = 1, StirlingIII = 2, HalifaxII = 3, LancasterIII = 4;
constexpr int16_t MosquitoIINF = 6, BeaufighterVIFNF = 8, FortressIII = 9;
// The type ids from FirstMosquitoType to LastMosquitoType all take BritishBatch's Mosquito batch.
constexpr int16_t FirstMosquitoType = 5, LastMosquitoType = 7;

// ProductionTypes entries by German family.
constexpr int ProductionDo217 = 1, ProductionBf110 = 2, ProductionJu88 = 3, ProductionHe219 = 4,
              ProductionBf109 = 5, ProductionFw190 = 6;

// The values of GruppeStrategy: with PurePolicy the Gruppe's primary family governs every slot,
// with MixedPolicy each slot's own family and type do.
constexpr int16_t PurePolicy = 1, MixedPolicy = 2;

// The pools RaisePoolsToZero lifts back to 0 after British steps.
constexpr int BritishPools[] = {FamilyCode::WellingtonX, FamilyCode::StirlingIII, FamilyCode::Halifax,
                                FamilyCode::LancasterIII, FamilyCode::Mosquito, FamilyCode::FortressIII};
constexpr int GermanPools[] = {FamilyCode::Do217, FamilyCode::Bf110, FamilyCode::Ju88,
                               FamilyCode::He219, FamilyCode::Bf109, FamilyCode::Fw190};

// A family without a pool counts as 0, so every "pool at least n" test on it fails.
int16_t PoolCount(const Game& g, int family)
{
    const int16_t* pool = g.ReplacementPool(family);
    return pool ? *pool : 0;
}

template <std::size_t N>
void RaisePoolsToZero(Game& g, const int (&families)[N])
{
    for (int family : families)
        if (int16_t* pool = g.ReplacementPool(family); pool && *pool < 0) *pool = 0;
}

// TotalAircraft becomes ready plus repair over all Staffel slots; for example 10 ready and 2 in
// repair in slot 1 and nothing elsewhere give 12, and a British squadron then needs 24 - 12 = 12.
void RecountTotal(Unit& u)
{
    int total = 0;
    for (int k : StaffelSlots) total += u.Ready(k) + u.Repair(k);
    u.TotalAircraft = Store16(total);
}

// The type id of a slot as the rules may use it: 0 for an id outside the table.
int SlotTypeOf(const Unit& u, int slot)
{
    const int type = u.SlotType(slot);
    return type >= 0 && type <= LastAircraftType ? type : 0;
}

// A production entry that names no type in the table offers nothing.
int ProductionType(const Game& g, int entry)
{
    const int type = g.ProductionTypes[entry];
    return type >= 1 && type <= LastAircraftType ? type : 0;
}

bool IsUnitIndex(int unit) { return unit >= 1 && unit <= LastUnit; }

// One re-equipment of a slot with `count` aircraft of `newType`, charged to its family's pool;
// `oldFamily` takes back the old aircraft.
void Reequip(Game& g, int unit, int slot, int newType, int count, int oldFamily)
{
    Unit& u = g.Units[unit];
    // A new type costs the crews their edge: a squadron drops to 65, a Gruppe above 65 loses 10.
    int experience = u.Experience;
    if (u.Side == SideCode::British)
        experience = std::min(experience, 65);
    else if (experience > 65)
        experience -= 10;
    // Each re-equipment costs the unit's side 1 command point.
    Spend_Command_Points(g, u.Side, 1);
    // The new aircraft are charged to the new type's family; the old ones go back to oldFamily.
    Replace_Aircraft(g, {.unit = unit, .slot = slot, .newType = newType, .pool = FamilyOfType(g, newType),
                         .experience = experience, .morale = u.Morale, .oldPool = oldFamily, .added = count});
    // A unit in Recovery keeps its status; any other below 76 experience goes to Training, and
    // Change_Alert passes that on through Set_Unit_Status.
    if (u.Status != StatusCode::Recovery && u.Experience < 76) {
        u.Status = StatusCode::Training;
        Change_Alert(g, unit);
    }
}

void BritishUpgradePass(Game& g)
{
    for (int unit = FirstBritishUnit; unit <= LastBritishUnit; ++unit) {
        if (!Unit_Is_Available(g, unit, SideCode::British)) continue;
        Unit& u = g.Units[unit];
        // The d6 is rolled for every available squadron before any rule is checked, whether a rule
        // then reads it or not.
        const int d6 = g.dice.Roll(6);
        bool converted = false;
        // From week 30 a Beaufighter squadron converts to 12 Mosquito II NF when the Mosquito pool
        // holds more than 12 and the British have more than 3 command points; the Beaufighters go
        // back to their own family.
        if (g.Week >= 30 && u.SlotType1 == BeaufighterVIFNF && PoolCount(g, FamilyCode::Mosquito) > 12 &&
            g.BritishCP > 3) {
            Reequip(g, unit, 1, MosquitoIINF, 12, FamilyCode::Beaufighter);
            converted = true;
        }
        if (!converted) {
            struct BomberRule {
                int16_t from, to;
                int oldFamily, newFamily;
                int certainWeek, lowestFace;
            };
            static constexpr BomberRule rules[] = {
                {WellingtonX, HalifaxII, FamilyCode::WellingtonX, FamilyCode::Halifax, 19, 5},
                {StirlingIII, LancasterIII, FamilyCode::StirlingIII, FamilyCode::LancasterIII, 10, 4},
            };
            // A squadron matches at most one rule, since every path out of a matching rule ends in
            // break.
            for (const BomberRule& rule : rules) {
                if (u.SlotType1 != rule.from) continue;
                // The new family's pool needs 12 or more and the British more than 3 command
                // points.
                if (PoolCount(g, rule.newFamily) < 12 || g.BritishCP <= 3) break;
                // From certainWeek on the face counts as 6 and the conversion is certain. For a
                // Stirling in week 8 a d6 of 3 stops it; a 5 rolls the d24, and 12 Lancasters come
                // only if that d24 exceeds the squadron's TotalAircraft.
                const int face = g.Week >= rule.certainWeek ? 6 : d6;
                if (face < rule.lowestFace) break;
                const int d24 = g.dice.Roll(24);
                if (d24 > u.TotalAircraft || face == 6) Reequip(g, unit, 1, rule.to, 12, rule.oldFamily);
                break;
            }
        }
        // Pools are lifted after each squadron, so the next squadron's pool tests never read a
        // negative count.
        RaisePoolsToZero(g, BritishPools);
    }
}

// What one Staffel slot's step reads at its start, by the Gruppe policy.
struct SlotValues {
    int governing = 0;  // F: the family whose rule applies
    int oldFamily = 0;  // O: the family handed back on every re-equipment of the step
    // The type the slot flies, which a production type must exceed to replace it.
    int currentType = 0;
    int ready = 0;
    // Set when the four Staffel families sum to four times slot 1's family; it lets the slot skip
    // both the d6 and the d12 test in GermanSlotStep.
    bool pure = false;
};

SlotValues ReadSlot(const Game& g, const Unit& u, int slot, int policy)
{
    SlotValues v;
    const int type = SlotTypeOf(u, slot);
    const int family = FamilyOfType(g, type);
    if (policy == PurePolicy) {
        // A primary type outside 0..LastFamily governs as family 0, so no family rule applies.
        v.governing = u.PrimaryType >= 0 && u.PrimaryType <= LastFamily ? u.PrimaryType : 0;
        v.oldFamily = family;
        v.currentType = 0;  // older than any production type
        v.ready = u.Ready(slot);
        int familySum = 0;
        for (int k : StaffelSlots) familySum += FamilyOfType(g, SlotTypeOf(u, k));
        v.pure = familySum == 4 * FamilyOfType(g, SlotTypeOf(u, 1));
    } else if (policy == MixedPolicy) {
        v.governing = family;
        v.oldFamily = family;
        v.currentType = type;
        v.ready = u.Ready(slot);
    }
    return v;
}

// Whether Gruppe 1 or 5 takes He 219s into this slot: each Staffel follows once the one before it
// flies He 219s and has grown to 7 aircraft.
bool He219SlotReady(const Game& g, int unit, int slot)
{
    const Unit& u = g.Units[unit];
    switch (slot) {
        // Slot 1 takes He 219s only in Gruppe 5, and slot 2 once slot 1 holds at least 7 aircraft
        // in ready and repair together.
        case 1: return unit == 5;
        case 2: return u.Ready1 + u.Repair1 >= 7;
        default:
            return FamilyOfType(g, SlotTypeOf(u, slot - 1)) == FamilyCode::He219 &&
                   u.Ready(slot - 1) + u.Repair(slot - 1) >= 7;
    }
}

void GermanSlotStep(Game& g, int unit, int slot, int policy, int d6)
{
    // The values are read once, so after an He 219 re-equipment the family rule below still judges
    // the slot by the type and family it had at the step's start.
    const SlotValues v = ReadSlot(g, g.Units[unit], slot, policy);

    // He 219 take-up: availability 0 or 1, Gruppe 1 or 5, a slot not already governed by He 219,
    // at least 2 in the He 219 pool and 3 German command points; it brings in 2 aircraft.
    if ((g.He219Availability == 0 || g.He219Availability == 1) && (unit == 1 || unit == 5) &&
        v.governing != FamilyCode::He219 && PoolCount(g, FamilyCode::He219) >= 2 && g.GermanCP >= 3 &&
        He219SlotReady(g, unit, slot)) {
        if (const int type = ProductionType(g, ProductionHe219)) Reequip(g, unit, slot, type, 2, v.oldFamily);
    }

    struct FamilyRule {
        int family, entry, count;
    };
    // For each family, both the smallest pool that allows a re-equipment and the number of
    // aircraft it brings.
    static constexpr FamilyRule rules[] = {
        {FamilyCode::Do217, ProductionDo217, 1}, {FamilyCode::Bf110, ProductionBf110, 8},
        {FamilyCode::Ju88, ProductionJu88, 4},   {FamilyCode::He219, ProductionHe219, 4},
        {FamilyCode::Bf109, ProductionBf109, 6}, {FamilyCode::Fw190, ProductionFw190, 6},
    };
    const auto rule = std::find_if(std::begin(rules), std::end(rules),
                                   [&](const FamilyRule& r) { return r.family == v.governing; });
    if (rule == std::end(rules)) return;
    if (PoolCount(g, rule->family) < rule->count || g.GermanCP < 3) return;
    // A pure Gruppe skips both dice tests. Otherwise, with 9 ready, a d6 of 5 and a d12 of 10
    // pass, while a d12 of 8 ends the step.
    if (!(d6 >= 4 || v.pure)) return;
    const int d12 = g.dice.Roll(12);
    if (!(d12 > v.ready || v.pure)) return;
    const int newType = ProductionType(g, rule->entry);
    // Only a higher type id replaces the current one; a production entry outside the table gives 0
    // and stops here.
    if (newType == 0 || v.currentType >= newType) return;
    Reequip(g, unit, slot, newType, rule->count, v.oldFamily);
}

// Orders the Gruppen by priority (d10 of 1..7) or by aircraft mix (8..10).
int SortGruppen(Game& g)
{
    // A d10 of 1..7 sorts by UnitPriority (key 2), 8..10 by MixKey (key 3).
    const int d10 = g.dice.Roll(10);
    return Sort_Side_Units(g, SideCode::German, d10 <= 7 ? 2 : 3);
}

template <class Visit>
void ForEachListed(Game& g, int count, int side, Visit visit)
{
    // The list is read from UnitRangeFirst, where Sort_Side_Units left it, and each unit is
    // checked again for availability before the visit.
    for (int p = g.UnitRangeFirst; p < g.UnitRangeFirst + count; ++p) {
        const int unit = g.UnitListMap.At(p);
        if (IsUnitIndex(unit) && Unit_Is_Available(g, unit, side)) visit(unit);
    }
}

void GermanUpgradePass(Game& g)
{
    // Only in week 1 is the strategy drawn from the dice's Rnd.
    if (g.Week == 1) g.GruppeStrategy = static_cast<int16_t>(static_cast<int>(2 * g.dice.Rnd() + 1));
    // Composition 1 forces PurePolicy whatever was drawn.
    if (g.GruppeComposition == 1) g.GruppeStrategy = PurePolicy;
    // An unset strategy reads 0, matching neither policy.
    const int policy = g.GruppeStrategy.value_or(0);

    for (int unit = 1; unit <= LastUnit; ++unit) {
        if (!Unit_Is_Available(g, unit, SideCode::German)) continue;
        Unit& u = g.Units[unit];
        int sum = 0;
        // MixKey, the sum of the slot type ids, is the sort key SortGruppen uses on a d10 of
        // 8..10.
        for (int k : StaffelSlots) sum += u.SlotType(k);
        u.MixKey = Store16(sum);
    }

    const int count = SortGruppen(g);
    ForEachListed(g, count, SideCode::German, [&](int unit) {
        // One d6 per Gruppe serves all of its slots.
        const int d6 = g.dice.Roll(6);
        for (int slot : StaffelSlots) GermanSlotStep(g, unit, slot, policy, d6);
        RaisePoolsToZero(g, GermanPools);
    });
}

// Every batch moves experience a step of its size toward 70 and lifts a morale below 70.
void ExperienceAndMoraleStep(int& experience, int& morale, int batch)
{
    // With a batch of 3, experience 60 becomes 63, 75 becomes 72 and 70 stays; morale 68 becomes
    // 71 and 72 stays.
    if (experience < 70)
        experience += batch;
    else if (experience > 70)
        experience -= batch;
    if (morale < 70) morale += batch;
}

int BritishBatch(const Game& g, int type, int need)
{
    if (need < 1) return 0;
    const int family = FamilyOfType(g, type);
    const int pool = PoolCount(g, family);
    // Bomber types take up to 3 when their pool holds 4 or more, Mosquitoes up to 4 from a pool of
    // 5 or more, and a Fortress III exactly 1 from a pool of 2 or more; any other type takes
    // nothing.
    if (type >= WellingtonX && type <= LancasterIII) return pool >= 4 ? std::min(need, 3) : 0;
    if (type >= FirstMosquitoType && type <= LastMosquitoType) return pool >= 5 ? std::min(need, 4) : 0;
    if (type == FortressIII) return pool >= 2 ? 1 : 0;
    return 0;
}

int GermanBatch(const Game& g, int type, int need, int d12)
{
    if (need < 1) return 0;
    const int family = FamilyOfType(g, type);
    const int pool = PoolCount(g, family);
    switch (family) {
        // A Do 217 slot takes aircraft only when the d12 beats the need: 1, or the whole pool when
        // the need is larger than the pool.
        case FamilyCode::Do217: return pool >= 1 && d12 > need ? (need > pool ? pool : 1) : 0;
        // A Bf 110 slot takes aircraft only when its type's EW1 is 4 or more.
        case FamilyCode::Bf110: return pool >= 4 && g.AircraftTypes[type].EW1 >= 4 ? std::min(need, 3) : 0;
        case FamilyCode::Ju88: return pool >= 4 ? std::min(need, 3) : 0;
        case FamilyCode::He219: return pool >= 1 ? std::min(need, pool) : 0;
        case FamilyCode::Bf109: return pool >= 5 ? std::min(need, 4) : 0;
        // Fw 190 slots and any other family take no batch.
        default: return 0;
    }
}

// Adds a batch of at least one to a slot from its family's pool, with the experience and morale
// step, held to the unit's limits.
void GiveBatch(Game& g, int unit, int slot, int type, int batch)
{
    const Unit& u = g.Units[unit];
    if (batch >= 1) {
        int experience = u.Experience;
        int morale = u.Morale;
        ExperienceAndMoraleStep(experience, morale, batch);
        Replace_Aircraft(g, {.unit = unit, .slot = slot, .newType = 0, .pool = FamilyOfType(g, type),
                             .experience = experience, .morale = morale, .oldPool = 0, .added = batch});
    }
    // British pools are lifted even when no batch was given.
    if (u.Side == SideCode::British) RaisePoolsToZero(g, BritishPools);
}

}  // namespace

// Both a type outside the table and a family outside 0..LastFamily read as family 0.
int FamilyOfType(const Game& g, int type)
{
    if (type < 1 || type > LastAircraftType) return 0;
    const int family = g.AircraftTypes[type].BTYPE;
    return family >= 0 && family <= LastFamily ? family : 0;
}

void Change_Alert(Game& g, int unit)
{
    if (!IsUnitIndex(unit)) return;
    Set_Unit_Status(g, unit, g.Units[unit].Status);
}

int Sort_Side_Units(Game& g, int side, int key)
{
    // Any other side keeps whatever range was left before.
    if (side == SideCode::British) {
        g.UnitRangeFirst = FirstBritishUnit;
        g.UnitRangeLast = LastListedBritishUnit;
    } else if (side == SideCode::German) {
        g.UnitRangeFirst = FirstGermanUnit;
        g.UnitRangeLast = LastGermanUnit;
    }
    // A range left by something else is walked only where it names units.
    const int first = std::max<int>(g.UnitRangeFirst, 1);
    const int last = std::min<int>(g.UnitRangeLast, LastUnit);
    int count = 0;
    for (int unit = first; unit <= last; ++unit) {
        if (!Unit_Is_Available(g, unit, side)) continue;
        // Available units are packed into UnitListMap from `first` on, in index order; the count
        // of them is returned.
        g.UnitListMap.At(first + count) = static_cast<int16_t>(unit);
        ++count;
    }
    const auto keyOf = [&](int16_t unit) -> int {
        const Unit& u = g.Units[unit];
        switch (key) {
            case 1: return u.TotalAircraft;
            case 2: return u.UnitPriority;
            default: return u.MixKey;
        }
    };
    // A key outside 1..3 leaves the list in index order.
    if (key >= 1 && key <= 3)
        ExchangeSort(g.UnitListMap, first, first + count - 1,
                     [&](int16_t a, int16_t b) { return keyOf(a) < keyOf(b); });
    return count;
}

void Auto_Upgrade_Units(Game& g, int side)
{
    // Any other side value changes nothing.
    if (side == SideCode::British) BritishUpgradePass(g);
    if (side == SideCode::German) GermanUpgradePass(g);
}

void Auto_Add_Reinforcements(Game& g, int side)
{
    // Every available unit of both sides is recounted, each against its own side, whichever side
    // is reinforced.
    for (int unit = 1; unit <= LastUnit; ++unit)
        if (Unit_Is_Available(g, unit, g.Units[unit].Side)) RecountTotal(g.Units[unit]);

    if (side == SideCode::British) {
        const int count = Sort_Side_Units(g, SideCode::British, 1);
        ForEachListed(g, count, SideCode::British, [&](int unit) {
            const Unit& u = g.Units[unit];
            const int type = SlotTypeOf(u, 1);
            // A British squadron is filled toward 24 aircraft in all, through slot 1 only.
            GiveBatch(g, unit, 1, type, BritishBatch(g, type, 24 - u.TotalAircraft));
        });
    } else if (side == SideCode::German) {
        const int count = SortGruppen(g);
        ForEachListed(g, count, SideCode::German, [&](int unit) {
            for (int slot : StaffelSlots) {
                const Unit& u = g.Units[unit];
                // Each German Staffel is filled toward 12 ready, with a d12 rolled for every slot
                // even where the family ignores it.
                const int need = 12 - u.Ready(slot);
                const int d12 = g.dice.Roll(12);
                const int type = SlotTypeOf(u, slot);
                GiveBatch(g, unit, slot, type, GermanBatch(g, type, need, d12));
                RaisePoolsToZero(g, GermanPools);
            }
        });
    }
}

}  // namespace kav
