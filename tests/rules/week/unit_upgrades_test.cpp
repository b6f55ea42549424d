// Re-equipping and reinforcing a side's units from the pools, with scripted dice: the British
// conversions, the German Gruppe policies and the He 219 rule, the batches of the reinforcement
// pass, the unit list's exchange sort, and the messages a network game sends.
#include "rules/week/unit_upgrades.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

// Ends every field of the expected network texts below, the leading code included, so an expected
// text is built as field, separator, field, separator.
const std::string b = "\xA6";

// The Rnd value that makes a dN show `face`.
double Face(int face, int n) { return (face - 0.5) / n; }
// Shorthands for the dice the rules roll; for example D24(11) is 10.5 / 24 = 0.4375.
double D6(int f) { return Face(f, 6); }
double D10(int f) { return Face(f, 10); }
double D12(int f) { return Face(f, 12); }
double D24(int f) { return Face(f, 24); }

// Aircraft type ids, used as indexes into the game's type table; the fixture's constructor gives
// each one its family and radar value.
constexpr int16_t Wellington = 1, Stirling = 2, Halifax = 3, Lancaster = 4, Mosquito = 6, Beaufighter = 8,
                  Fortress = 9;
// German type ids. Ids 5 and 7 are further Mosquito types, set up in the constructor and used by
// the reinforcement cases.
constexpr int16_t Do217 = 12, Bf110Old = 26, Bf110 = 30, Bf110NoRadar = 25, Ju88 = 34, He219 = 38, Bf109 = 47,
                  Fw190 = 49;

// Each test gets a fresh game wired to fake services: single-player, week 10, a filled type table
// and the German production list.
class UnitUpgrades : public ::testing::Test {
protected:
    UnitUpgrades()
    {
        // Routes the game's outgoing texts into the fakes, where Sent() reads them back in order.
        g->services = fakes.AsServices();
        g->GameType = GameTypeCode::SinglePlayer;
        g->Week = 10;
        // Type, family and radar value for each aircraft the tests use. The radar value is what
        // tells "Bf 110 without radar" (2) from the other Bf 110 types (4) in the German batch
        // cases.
        const struct {
            int16_t type, family, radar;
        } types[] = {
            {Wellington, FamilyCode::WellingtonX, 0}, {Stirling, FamilyCode::StirlingIII, 0},
            {Halifax, FamilyCode::Halifax, 0},        {Lancaster, FamilyCode::LancasterIII, 0},
            {5, FamilyCode::Mosquito, 0},             {Mosquito, FamilyCode::Mosquito, 4},
            {7, FamilyCode::Mosquito, 4},             {Beaufighter, FamilyCode::Beaufighter, 4},
            {Fortress, FamilyCode::FortressIII, 0},   {Do217, FamilyCode::Do217, 4},
            {Bf110NoRadar, FamilyCode::Bf110, 2},     {Bf110Old, FamilyCode::Bf110, 4},
            {Bf110, FamilyCode::Bf110, 4},            {Ju88, FamilyCode::Ju88, 4},
            {He219, FamilyCode::He219, 5},            {Bf109, FamilyCode::Bf109, 0},
            {Fw190, FamilyCode::Fw190, 0},
        };
        // Only BTYPE and EW1 are written; every type not in the table keeps the defaults of a
        // fresh Game.
        for (const auto& t : types) {
            g->AircraftTypes.Writable()[t.type].BTYPE = t.family;
            g->AircraftTypes.Writable()[t.type].EW1 = t.radar;
        }
        // Slots 1 to 6 of the production list; a Bf110 slot counts as already at production, so
        // the Mixed policy leaves it alone.
        const int16_t production[] = {Do217, Bf110, Ju88, He219, Bf109, Fw190};
        for (int k = 1; k <= 6; ++k) g->ProductionTypes[k] = production[k - 1];
        // The He 219 setting every test starts from. The He 219 tests change it to 0 or 1 before
        // they expect any He 219s.
        g->He219Availability = 2;
    }

    // A British unit uses slot 1 only, and its total is ready plus repair. For example,
    // Squadron(40, Wellington, 10, 5) has 15 aircraft.
    Unit& Squadron(int index, int16_t type, int16_t ready, int16_t repair = 0)
    {
        Unit& u = Available(index, SideCode::British);
        u.SlotType1 = type;
        u.Ready1 = ready;
        u.Repair1 = repair;
        u.TotalAircraft = static_cast<int16_t>(ready + repair);
        return u;
    }

    // Fills slots 1 to types.size() with the same ready count and leaves repair counts alone. The
    // tests pass a family code as the primary type.
    Unit& Gruppe(int index, std::vector<int16_t> types, int16_t ready, int16_t primary = 0)
    {
        Unit& u = Available(index, SideCode::German);
        for (int k = 1; k <= static_cast<int>(types.size()); ++k) {
            u.SlotType(k) = types[k - 1];
            u.Ready(k) = ready;
        }
        u.PrimaryType = primary;
        return u;
    }

    // Active from turn 1 to turn 44, with experience and morale at 50. This is why the German
    // batch cases expect 50 plus the batch.
    Unit& Available(int index, int16_t side)
    {
        Unit& u = g->Units[index];
        u.Active = 1;
        u.Side = side;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.Experience = 50;
        u.Morale = 50;
        return u;
    }

    // Dereferences the pool at once, so it must only be given a family that has a pool.
    // Return2_Pool's test checks for a null pool instead.
    int16_t& Pool(int family) { return *g->ReplacementPool(family); }

    // Replaces the game's dice with the given values in order. Tests that check Remaining() == 0
    // prove that exactly that many rolls were made.
    ScriptedSource* Dice(std::vector<double> values) { return testing::ScriptDice(*g, std::move(values)); }

    std::vector<std::string> Sent() const { return fakes.network.Texts(); }

    std::unique_ptr<Game> g = std::make_unique<Game>();
    fakes::FakeServices fakes;
};

// The returns follow from the cases. A squadron gives back ready plus half of repair, rounded half
// to even: 10 + 2.5 = 12.5 gives 12. A Gruppe gives half of ready plus repair: 3 / 2 = 1.5 gives 2
// and (5 + 4) / 2 = 4.5 gives 4.
TEST_F(UnitUpgrades, Return2PoolGivesBackPartOfTheSlotByTheSidesRule)
{
    Unit& squadron = Squadron(40, Wellington, 10, 5);
    Gruppe(3, {Bf110Old, Bf110Old, Bf110Old, Bf110Old}, 0);
    const struct {
        int unit, slot;
        int16_t ready, repair;
        int family;
        int returned;
    } cases[] = {
        {40, 1, 10, 5, FamilyCode::WellingtonX, 12},  // 12.5 goes to the even 12
        {40, 3, 10, 5, FamilyCode::WellingtonX, 12},  // a squadron always gives slot 1
        {3, 2, 3, 0, FamilyCode::Bf110, 2},           // 1.5 goes to 2
        {3, 2, 1, 0, FamilyCode::Bf110, 1},           // at least 1 while aircraft are ready
        {3, 2, 0, 1, FamilyCode::Bf110, 0},           // 0.5 goes to 0 and none is ready
        {3, 2, 5, 4, FamilyCode::Bf110, 4},           // 4.5 goes to 4
        {3, 2, 6, 0, FamilyCode::Beaufighter, 0},     // no pool takes them
        {3, 5, 6, 0, FamilyCode::Bf110, 0},           // no such slot
        {200, 1, 6, 0, FamilyCode::Bf110, 0},         // a unit of neither side
    };
    // Pools are emptied before each case, so the pool then holds exactly what that call gave back.
    for (const auto& c : cases) {
        g->ReplacementPools = {};
        // Unit 200 is never set up, so it is neither a squadron nor a Gruppe and must give nothing
        // back.
        Unit& u = c.unit == 40 ? squadron : g->Units[c.unit];
        // Slot 5 is not written; the unit has only slots 1 to 4.
        if (c.slot <= 4) {
            u.Ready(c.slot) = c.ready;
            u.Repair(c.slot) = c.repair;
        }
        // Taken before the call. It is null for a family with no pool, as in the Beaufighter case,
        // and then only the return value is checked.
        const int16_t* pool = g->ReplacementPool(c.family);
        EXPECT_EQ(Return2_Pool(*g, c.unit, c.slot, c.family), c.returned) << c.unit << " slot " << c.slot;
        if (pool) {
            EXPECT_EQ(*pool, c.returned);
        }
        if (c.slot <= 4) {
            EXPECT_EQ(u.Ready(c.slot), c.ready) << "the slot itself is not changed";
        }
    }
}

struct WellingtonCase {
    int week;
    std::vector<double> dice;
    bool converted;
};

// A d6 of 5 needs a d24 above the squadron's 10 aircraft (8 ready plus 2 in repair), so 11
// converts and 10 does not. A d6 of 4 ends the check before any d24 is rolled.
TEST_F(UnitUpgrades, AWellingtonSquadronConvertsByTheWeekAndTheDice)
{
    const WellingtonCase cases[] = {
        {18, {D6(5), D24(11)}, true},   // d24 above its 10 aircraft
        {18, {D6(5), D24(10)}, false},  // d24 not above them
        {18, {D6(6), D24(1)}, true},    // a 6 converts whatever the d24
        {18, {D6(4)}, false},           // no d24 is rolled
        {19, {D6(1), D24(1)}, true},    // from week 19 the d6 counts as 6
    };
    // Every case resets the week, pools, command points and squadron so that it stands on its own.
    for (const auto& c : cases) {
        g->Week = static_cast<int16_t>(c.week);
        g->ReplacementPools = {};
        // The Halifax conversion takes all 12 from this pool, leaving 0, and costs one of the 4
        // command points.
        Pool(FamilyCode::Halifax) = 12;
        g->BritishCP = 4;
        Unit& u = Squadron(40, Wellington, 8, 2);
        // Experience 80 is expected to become 65, and Alert to become Training, when the squadron
        // converts.
        u.Experience = 80;
        u.Status = StatusCode::Alert;
        ScriptedSource* dice = Dice(c.dice);
        Auto_Upgrade_Units(*g, SideCode::British);
        // No roll left over shows that the d24 is skipped when the d6 already decides.
        EXPECT_EQ(dice->Remaining(), 0u) << "week " << c.week;
        if (c.converted) {
            EXPECT_EQ(u.SlotType1, Halifax);
            EXPECT_EQ(u.Ready1, 12);
            EXPECT_EQ(u.Repair1, 0);
            EXPECT_EQ(u.TotalAircraft, 12);
            EXPECT_EQ(u.Experience, 65);
            EXPECT_EQ(u.Status, StatusCode::Training);
            EXPECT_EQ(Pool(FamilyCode::Halifax), 0);
            EXPECT_EQ(Pool(FamilyCode::WellingtonX), 9);  // 8 ready and half of 2
            EXPECT_EQ(g->BritishCP, 3);
        } else {
            EXPECT_EQ(u.SlotType1, Wellington) << "week " << c.week;
            EXPECT_EQ(Pool(FamilyCode::Halifax), 12);
            EXPECT_EQ(g->BritishCP, 4);
        }
    }
}

// In week 9 a d6 of 4 converts nothing. From week 10 even a d6 of 1 converts, and the Stirling's
// 20 ready aircraft all go back to its pool.
TEST_F(UnitUpgrades, AStirlingSquadronConvertsFromWeekTenWhateverTheDice)
{
    g->Week = 9;
    Pool(FamilyCode::LancasterIII) = 12;
    g->BritishCP = 4;
    Unit& u = Squadron(40, Stirling, 20);
    Dice({D6(4), D24(20)});
    Auto_Upgrade_Units(*g, SideCode::British);
    EXPECT_EQ(u.SlotType1, Stirling);

    g->Week = 10;
    Dice({D6(1), D24(1)});
    Auto_Upgrade_Units(*g, SideCode::British);
    EXPECT_EQ(u.SlotType1, Lancaster);
    EXPECT_EQ(Pool(FamilyCode::StirlingIII), 20);
}

// Exactly 12 Mosquitos in the pool are not enough; 13 are, and the squadron takes 12, leaving 1.
// The family loop checks that every other pool with an entry stays at 0, so the Beaufighters go
// back nowhere.
TEST_F(UnitUpgrades, ABeaufighterSquadronTakesMosquitosFromWeekThirtyWithMoreThanTwelveInThePool)
{
    g->Week = 30;
    g->BritishCP = 10;
    for (int16_t pool : {12, 13}) {
        g->ReplacementPools = {};
        Pool(FamilyCode::Mosquito) = pool;
        Unit& u = Squadron(40, Beaufighter, 16);
        Dice({D6(6)});
        Auto_Upgrade_Units(*g, SideCode::British);
        const bool converted = pool == 13;
        EXPECT_EQ(u.SlotType1, converted ? Mosquito : Beaufighter);
        EXPECT_EQ(u.Ready1, converted ? 12 : 16);
        // Families 1 to 15 are tried; ReplacementPool returns null for a family without a pool,
        // and those are skipped.
        for (int family = 1; family <= 15; ++family) {
            if (const int16_t* p = g->ReplacementPool(family)) {
                EXPECT_EQ(*p, family == FamilyCode::Mosquito ? (converted ? 1 : 12) : 0) << "family " << family;
            }
        }
    }
}

// Week 19 makes every d6 count as 6, so only the points limit conversions. With 3 points none
// convert, with 5 two do and with 6 three do, and every pass ends at 3 points.
TEST_F(UnitUpgrades, TheBritishPassStopsSpendingAtThreeCommandPoints)
{
    g->Week = 19;
    for (int16_t points : {3, 5, 6}) {
        g->BritishCP = points;
        Pool(FamilyCode::Halifax) = 100;
        for (int u = 40; u < 44; ++u) Squadron(u, Wellington, 10);
        // Dice for all four squadrons. Remaining() is not checked, because the pass stops early
        // when points run out.
        Dice({D6(1), D24(1), D6(1), D24(1), D6(1), D24(1), D6(1), D24(1)});
        Auto_Upgrade_Units(*g, SideCode::British);
        int converted = 0;
        for (int u = 40; u < 44; ++u) converted += g->Units[u].SlotType1 == Halifax;
        EXPECT_EQ(converted, points - 3) << points << " points";
        EXPECT_EQ(g->BritishCP, 3);
    }
}

// Pools below zero are raised to 0 even though the Fortress squadron's pass converts nothing.
TEST_F(UnitUpgrades, TheBritishPassRaisesItsPoolsToZero)
{
    Pool(FamilyCode::WellingtonX) = -3;
    Pool(FamilyCode::Mosquito) = -1;
    Squadron(40, Fortress, 10);
    Dice({D6(1)});
    Auto_Upgrade_Units(*g, SideCode::British);
    EXPECT_EQ(Pool(FamilyCode::WellingtonX), 0);
    EXPECT_EQ(Pool(FamilyCode::Mosquito), 0);
}

// Under Mixed the d10 comes first, then a d6 of 4 passes and a d12 of 6 is above the 5 ready. The
// Staffel takes 8 from the pool, costs 1 of the 3 points, loses 10 experience and keeps its old
// type in MixKey.
TEST_F(UnitUpgrades, UnderMixedAStaffelIsRenewedWithinItsFamilyWhileOlderThanProduction)
{
    g->GruppeStrategy = 2;
    g->GermanCP = 3;
    Pool(FamilyCode::Bf110) = 8;
    Unit& u = Gruppe(3, {Bf110Old}, 5);
    u.Experience = 70;
    ScriptedSource* dice = Dice({D10(1), D6(4), D12(6)});
    Auto_Upgrade_Units(*g, SideCode::German);
    EXPECT_EQ(dice->Remaining(), 0u);
    EXPECT_EQ(u.SlotType1, Bf110);
    EXPECT_EQ(u.Ready1, 8);
    EXPECT_EQ(Pool(FamilyCode::Bf110), 2);  // 8, plus 2 of the old 5, less 8
    EXPECT_EQ(g->GermanCP, 2);
    EXPECT_EQ(u.Experience, 60);
    EXPECT_EQ(u.MixKey, Bf110Old);

    // A d12 not above the ready count, a low d6, or the production type already: no change.
    const struct {
        int16_t type;
        std::vector<double> dice;
    } refused[] = {
        {Bf110Old, {D10(1), D6(4), D12(5)}},
        {Bf110Old, {D10(1), D6(3)}},
        {Bf110, {D10(9), D6(6), D12(12)}},
    };
    // Ten points and a pool of 50 make sure that neither limit explains a refusal.
    for (const auto& c : refused) {
        g->GermanCP = 10;
        Pool(FamilyCode::Bf110) = 50;
        Unit& v = Gruppe(3, {c.type}, 5);
        dice = Dice(c.dice);
        Auto_Upgrade_Units(*g, SideCode::German);
        EXPECT_EQ(dice->Remaining(), 0u);
        EXPECT_EQ(v.SlotType1, c.type);
        EXPECT_EQ(v.Ready1, 5);
        EXPECT_EQ(g->GermanCP, 10);
    }
}

// Under Pure the dice do not matter: with 10 points all four Staffeln take 8 (32 from the pool)
// and 4 points are spent. With 4 points only two are renewed and 2 points are left, the same floor
// as the Mixed case's 3 to 2.
TEST_F(UnitUpgrades, UnderPureEveryStaffelOfAPureGruppeIsReequippedWhilePoolAndPointsLast)
{
    g->GruppeComposition = 1;  // holds the policy at Pure
    g->GruppeStrategy = 2;
    for (int16_t points : {10, 4}) {
        g->GermanCP = points;
        Pool(FamilyCode::Bf110) = 32;
        Unit& u = Gruppe(3, {Bf110Old, Bf110Old, Bf110, Bf110}, 11, FamilyCode::Bf110);
        // A d6 of 1 and d12s of 1 would refuse any other Gruppe.
        Dice({D10(1), D6(1), D12(1), D12(1), D12(1), D12(1)});
        Auto_Upgrade_Units(*g, SideCode::German);
        // GruppeComposition = 1 makes the pass set the policy to 1 whatever it was before.
        EXPECT_EQ(g->GruppeStrategy, 1);
        const int expected = points == 10 ? 4 : 2;
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(u.Ready(k), k <= expected ? 8 : 11) << points << " slot " << k;
        EXPECT_EQ(u.SlotType2, Bf110);
        EXPECT_EQ(g->GermanCP, points - expected);
    }
}

// With no units, each pass in week 1 uses one value for the policy, below 0.5 for 1 and otherwise
// 2, plus the d10 that orders the list.
TEST_F(UnitUpgrades, WeekOneDrawsTheGruppePolicyInEveryGermanPass)
{
    g->Week = 1;
    for (const double r : {0.2, 0.7, 0.1}) {
        Dice({r, D10(1)});
        Auto_Upgrade_Units(*g, SideCode::German);
        EXPECT_EQ(g->GruppeStrategy, r < 0.5 ? 1 : 2);
    }
}

// Under the starting He 219 setting, low dice leave Gruppe 5 unchanged. Once its primary type is
// the He 219 family, high dice give slot 1 He 219s, all 4 in the pool.
TEST_F(UnitUpgrades, GruppenOneAndFiveTakeHe219sStaffelByStaffel)
{
    // With the He 219 setting None only the family rule can bring them: here Pure with primary 12.
    g->GruppeStrategy = 1;
    g->GermanCP = 20;
    Pool(FamilyCode::He219) = 4;
    Unit& five = Gruppe(5, {Bf110Old, Bf110Old, Bf110Old, Bf110Old}, 10, FamilyCode::Bf110);
    Dice({D10(1), D6(1), D12(1), D12(1), D12(1), D12(1)});
    Auto_Upgrade_Units(*g, SideCode::German);
    EXPECT_EQ(five.SlotType1, Bf110Old) << "no He 219 under None";
    five.PrimaryType = FamilyCode::He219;
    Dice({D10(1), D6(6), D12(12), D12(12), D12(12), D12(12)});
    Auto_Upgrade_Units(*g, SideCode::German);
    EXPECT_EQ(five.SlotType1, He219);
    EXPECT_EQ(five.Ready1, 4);

    // Historical: Gruppe 5 starts with its first Staffel and Gruppe 1 with its second; the next
    // Staffel waits until the one before flies He 219s with 7 aircraft. Mixed, no Bf 110 pool.
    g->He219Availability = 0;
    g->GruppeStrategy = 2;
    g->ReplacementPools = {};
    Pool(FamilyCode::He219) = 20;
    Unit& one = Gruppe(1, {Bf110Old, Bf110Old, Bf110Old, Bf110Old}, 10);
    // This is the same unit 5 as `five`; calling Gruppe again resets its slots to Bf110Old with 10
    // ready.
    Unit& fiveAgain = Gruppe(5, {Bf110Old, Bf110Old, Bf110Old, Bf110Old}, 10);
    // Priorities order the two Gruppen in the unit list so that the two d6 rolls fall to them in a
    // known order.
    one.UnitPriority = 1;
    fiveAgain.UnitPriority = 2;
    Dice({D10(1), D6(1), D6(1)});
    Auto_Upgrade_Units(*g, SideCode::German);
    EXPECT_EQ(one.SlotType1, Bf110Old);
    EXPECT_EQ(one.SlotType2, He219);
    EXPECT_EQ(one.SlotType3, Bf110Old) << "slot 2 has only 2 He 219s";
    EXPECT_EQ(fiveAgain.SlotType1, He219);
    EXPECT_EQ(fiveAgain.SlotType2, Bf110Old) << "slot 1 has only 2 He 219s";
    EXPECT_EQ(fiveAgain.Ready1, 2);
}

// For a network host, the texts follow the order of the steps: the command point first, then the
// re-equipment of unit 45 slot 1, and last the status change of unit 45.
TEST_F(UnitUpgrades, AReequipmentInANetworkGameSendsItsMessageBeforeTheStatusChange)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->Week = 19;
    g->BritishCP = 4;
    Pool(FamilyCode::Halifax) = 12;
    Unit& u = Squadron(45, Wellington, 10);
    u.Experience = 60;
    u.Morale = 75;
    Dice({D6(1), D24(1)});
    Auto_Upgrade_Units(*g, SideCode::British);
    // The command point it costs, then the re-equipment.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"163" + b + " 1" + b + " 1" + b,
                                                "25" + b + " 45" + b + "1" + b + " 3" + b + " 3" + b + " 60" + b +
                                                    " 75" + b + " 1" + b + " 12" + b,
                                                "23" + b + " 45" + b + " 1" + b}));

    // The He 219 rule and then the family rule on one slot: two re-equipments, two messages, and
    // the step's old family handed back both times. A unit in recovery stays in recovery.
    fakes.network.sent.clear();
    // Setting 1 with Pure and a Bf110 primary: the He 219 rule and then the family rule both act
    // on slot 1 in one pass, each with its own command point text.
    g->He219Availability = 1;
    g->GruppeStrategy = 1;
    g->GermanCP = 10;
    Pool(FamilyCode::He219) = 2;
    Pool(FamilyCode::Bf110) = 8;
    Unit& five = Gruppe(5, {Bf110Old}, 5, FamilyCode::Bf110);
    five.Status = StatusCode::Recovery;
    five.Experience = 90;
    Dice({D10(1), D6(4), D12(6)});
    Auto_Upgrade_Units(*g, SideCode::German);
    EXPECT_EQ(five.SlotType1, Bf110);
    EXPECT_EQ(five.Status, StatusCode::Recovery);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "163" + b + " 2" + b + " 1" + b,
                          "25" + b + " 5" + b + " 1" + b + " 38" + b + " 12" + b + " 80" + b + " 50" + b + " 10" +
                              b + " 2" + b,
                          "163" + b + " 2" + b + " 1" + b,
                          "25" + b + " 5" + b + " 1" + b + " 30" + b + " 10" + b + " 70" + b + " 50" + b + " 10" +
                              b + " 8" + b,
                      }));
    EXPECT_EQ(Pool(FamilyCode::He219), 0);
    // The Bf110 pool gets back 2 of the old 5 and 1 of the 2 He 219s before the 8 new aircraft are
    // taken, so 8 + 2 + 1 - 8 = 3.
    EXPECT_EQ(Pool(FamilyCode::Bf110), 3);  // 8, plus 2 of the old 5, plus 1 of the 2 He 219s, less 8
}

// Sides 0 and 3 are neither British nor German. The whole state is copied before the pass and must
// compare equal after it, with no dice scripted.
TEST_F(UnitUpgrades, OtherSidesChangeNothing)
{
    Squadron(40, Wellington, 3);
    Gruppe(3, {Bf110Old}, 2, FamilyCode::Bf110);
    Pool(FamilyCode::Halifax) = 50;
    Pool(FamilyCode::Bf110) = 50;
    g->BritishCP = g->GermanCP = 10;
    g->Week = 25;
    for (int side : {0, 3}) {
        const GameState before = *g;
        Dice({});
        Auto_Upgrade_Units(*g, side);
        EXPECT_TRUE(SameState(before, *g)) << side;
    }
}

// Slot types -4 and 90, primary type 40 and a family code of 77 are all outside the tables.
// FamilyOfType maps each unknown to 0, and neither pass may throw or change the slot.
TEST_F(UnitUpgrades, TypeIdsAndFamiliesOutsideTheTablesServeNoRule)
{
    g->GruppeStrategy = 1;
    g->GermanCP = 10;
    Unit& u = Gruppe(3, {int16_t{-4}, int16_t{90}}, 5, int16_t{40});
    g->AircraftTypes.Writable()[Bf110Old].BTYPE = 77;
    EXPECT_EQ(FamilyOfType(*g, Bf110Old), 0);
    EXPECT_EQ(FamilyOfType(*g, 90), 0);
    Dice({D10(1), D6(6)});
    EXPECT_NO_THROW(Auto_Upgrade_Units(*g, SideCode::German));
    EXPECT_EQ(u.SlotType2, 90);
    Dice({D10(1), D12(1), D12(1), D12(1), D12(1)});
    EXPECT_NO_THROW(Auto_Add_Reinforcements(*g, 2));
}

// Priority 1 sorts first, and the two Gruppen of equal priority end up reversed (B before A), so
// the sort does not keep the order of ties. The German range is units 1 to 30.
TEST_F(UnitUpgrades, SortSideUnitsIsTheGamesExchangeSortOverTheSidesRange)
{
    Gruppe(1, {Bf110}, 1).UnitPriority = 2;  // A
    Gruppe(2, {Bf110}, 1).UnitPriority = 2;  // B
    Gruppe(3, {Bf110}, 1).UnitPriority = 1;  // C
    EXPECT_EQ(Sort_Side_Units(*g, SideCode::German, 2), 3);
    EXPECT_EQ(g->UnitRangeFirst, 1);
    EXPECT_EQ(g->UnitRangeLast, 30);
    EXPECT_EQ((std::vector<int>{g->UnitListMap.At(1), g->UnitListMap.At(2), g->UnitListMap.At(3)}),
              (std::vector<int>{3, 2, 1}));

    // A British side with no active units returns 0 and leaves the map untouched: entry 31 keeps
    // its 77. The British range is 31 to 112.
    g->UnitListMap.At(31) = 77;
    EXPECT_EQ(Sort_Side_Units(*g, SideCode::British, 1), 0);
    EXPECT_EQ(g->UnitListMap.At(31), 77);
    EXPECT_EQ(g->UnitRangeFirst, 31);
    EXPECT_EQ(g->UnitRangeLast, 112);

    // Unit 113 lies outside 31 to 112 and is not counted. With the second argument 1, unit 40 (10
    // aircraft) comes before unit 50 (20).
    Squadron(50, Lancaster, 20);
    Squadron(40, Lancaster, 10);
    Squadron(113, Lancaster, 1);  // outside the listed range
    EXPECT_EQ(Sort_Side_Units(*g, SideCode::British, 1), 2);
    EXPECT_EQ(g->UnitListMap.At(31), 40);
    EXPECT_EQ(g->UnitListMap.At(32), 50);
}

struct BritishBatchCase {
    const char* what;
    int16_t type, aircraft;
    int family;
    int16_t pool;
    int batch;
};

// Full strength is 24. A batch is at most what is missing and is capped by family: a Lancaster
// needing 4 gets 3 and a Mosquito needing 6 gets 4. Small pools give nothing: 3 Lancasters, 4
// Mosquitos or a single Fortress.
TEST_F(UnitUpgrades, ABritishSquadronReceivesOneBatchOfItsOwnFamily)
{
    const BritishBatchCase cases[] = {
        {"Lancaster needing 4", Lancaster, 20, FamilyCode::LancasterIII, 10, 3},
        {"Lancaster needing 2", Lancaster, 22, FamilyCode::LancasterIII, 10, 2},
        {"Lancaster, pool of 3", Lancaster, 22, FamilyCode::LancasterIII, 3, 0},
        {"Mosquito needing 6", Mosquito, 18, FamilyCode::Mosquito, 5, 4},
        {"Mosquito needing 2", 5, 22, FamilyCode::Mosquito, 5, 2},
        {"Mosquito, pool of 4", 7, 10, FamilyCode::Mosquito, 4, 0},
        {"Fortress", Fortress, 10, FamilyCode::FortressIII, 2, 1},
        {"Fortress, pool of 1", Fortress, 10, FamilyCode::FortressIII, 1, 0},
        {"Beaufighter", Beaufighter, 10, FamilyCode::Mosquito, 50, 0},
        {"at full strength", Wellington, 24, FamilyCode::WellingtonX, 50, 0},
        {"above full strength", Wellington, 26, FamilyCode::WellingtonX, 50, 0},
    };
    // Experience and morale start at 60 and are expected to rise by one for each aircraft in the
    // batch.
    for (const auto& c : cases) {
        g->ReplacementPools = {};
        Pool(c.family) = c.pool;
        Unit& u = Squadron(40, c.type, c.aircraft);
        u.Experience = 60;
        u.Morale = 60;
        Dice({});
        Auto_Add_Reinforcements(*g, SideCode::British);
        EXPECT_EQ(u.Ready1, c.aircraft + c.batch) << c.what;
        EXPECT_EQ(Pool(c.family), c.pool - c.batch) << c.what;
        EXPECT_EQ(u.Experience, 60 + c.batch) << c.what;
        EXPECT_EQ(u.Morale, 60 + c.batch) << c.what;
    }
}

// For each aircraft of the batch, experience moves one step toward 70 and morale below 70 rises by
// one. So 68 becomes 71 and 75 becomes 72, while 70 and a morale of 80 stay as they are.
TEST_F(UnitUpgrades, EveryBatchMovesExperienceTowardSeventyAndLiftsALowMorale)
{
    const struct {
        int16_t experience, morale;
        int16_t aircraft;
        int16_t experienceAfter, moraleAfter;
    } cases[] = {
        {68, 69, 21, 71, 72}, {70, 70, 21, 70, 70}, {75, 80, 21, 72, 80},
        {75, 50, 24, 75, 50},  // no batch, no step
        {99, 10, 23, 98, 11},
    };
    // Set once, since a pool of 100 Halifaxes never runs short across these cases.
    Pool(FamilyCode::Halifax) = 100;
    for (const auto& c : cases) {
        Unit& u = Squadron(40, Halifax, c.aircraft);
        u.Experience = c.experience;
        u.Morale = c.morale;
        Auto_Add_Reinforcements(*g, SideCode::British);
        EXPECT_EQ(u.Experience, c.experienceAfter) << c.experience;
        EXPECT_EQ(u.Morale, c.moraleAfter) << c.morale;
    }
}

struct GermanBatchCase {
    const char* what;
    int16_t type;
    int16_t ready, repair;
    int family;
    int16_t pool;
    int d12;
    int batch;
    int16_t readyAfter, repairAfter;
};

// A Do 217 needs a d12 of at least 11, and the d12 also sizes the batch when the pool is full: 12
// gives 1. A Ju88 with 8 ready and 4 in repair gets 3, and its repair count falls to 1, so the
// Staffel ends at 12.
TEST_F(UnitUpgrades, AGermanStaffelReceivesABatchByItsFamilysRule)
{
    const GermanBatchCase cases[] = {
        {"Do 217, d12 of 10", Do217, 2, 0, FamilyCode::Do217, 3, 10, 0, 2, 0},
        {"Do 217, d12 of 11, short pool", Do217, 2, 0, FamilyCode::Do217, 3, 11, 3, 5, 0},
        {"Do 217, d12 of 12, full pool", Do217, 2, 0, FamilyCode::Do217, 20, 12, 1, 3, 0},
        {"Bf 110 without radar", Bf110NoRadar, 2, 0, FamilyCode::Bf110, 50, 12, 0, 2, 0},
        {"Bf 110 with radar", Bf110, 2, 0, FamilyCode::Bf110, 4, 1, 3, 5, 0},
        {"Ju 88 with aircraft in repair", Ju88, 8, 4, FamilyCode::Ju88, 10, 1, 3, 11, 1},
        {"Ju 88, pool of 3", Ju88, 8, 0, FamilyCode::Ju88, 3, 1, 0, 8, 0},
        {"He 219, short pool", He219, 4, 0, FamilyCode::He219, 2, 1, 2, 6, 0},
        {"Bf 109", Bf109, 4, 0, FamilyCode::Bf109, 5, 1, 4, 8, 0},
        {"Bf 109, pool of 4", Bf109, 4, 0, FamilyCode::Bf109, 4, 1, 0, 4, 0},
        {"Fw 190", Fw190, 4, 0, FamilyCode::Fw190, 50, 1, 0, 4, 0},
        {"full Staffel", Ju88, 12, 0, FamilyCode::Ju88, 10, 1, 0, 12, 0},
    };
    // Every case resets the pools and rebuilds Gruppe 3 with one slot; the other three slots are
    // empty, yet each still rolls its d12.
    for (const auto& c : cases) {
        g->ReplacementPools = {};
        Pool(c.family) = c.pool;
        Unit& u = Gruppe(3, {c.type}, c.ready);
        u.Repair1 = c.repair;
        // The d10 orders the list; every slot rolls its d12, the empty ones too.
        ScriptedSource* dice = Dice({D10(8), D12(c.d12), D12(1), D12(1), D12(1)});
        Auto_Add_Reinforcements(*g, SideCode::German);
        EXPECT_EQ(dice->Remaining(), 0u) << c.what;
        EXPECT_EQ(u.Ready1, c.readyAfter) << c.what;
        EXPECT_EQ(u.Repair1, c.repairAfter) << c.what;
        EXPECT_EQ(Pool(c.family), c.pool - c.batch) << c.what;
        EXPECT_EQ(u.Experience, 50 + c.batch) << c.what;
        // No case may draw a pool below zero, even when the batch would be larger than the pool.
        EXPECT_GE(Pool(c.family), 0) << c.what;
    }
}

// For side 0 only the totals are recomputed: 10 + 3 = 13 for the squadron and 4 + 4 + 2 = 10 for
// the Gruppe. The unit that left in turn 5 keeps 0, and no aircraft move.
TEST_F(UnitUpgrades, ReinforcementsOfAnotherSideOnlyRefreshTotals)
{
    Unit& squadron = Squadron(40, Lancaster, 10, 3);
    Unit& gruppe = Gruppe(3, {Ju88, Ju88}, 4);
    gruppe.Repair2 = 2;
    squadron.TotalAircraft = 0;
    Unit& gone = Squadron(41, Lancaster, 10);
    gone.DepartureTurn = 5;
    gone.TotalAircraft = 0;
    Pool(FamilyCode::LancasterIII) = 50;
    Pool(FamilyCode::Ju88) = 50;
    Dice({});
    Auto_Add_Reinforcements(*g, 0);
    EXPECT_EQ(squadron.TotalAircraft, 13);
    EXPECT_EQ(gruppe.TotalAircraft, 10);
    EXPECT_EQ(gone.TotalAircraft, 0);
    EXPECT_EQ(squadron.Ready1, 10);
    EXPECT_EQ(Pool(FamilyCode::LancasterIII), 50);
}

// The British squadron at 22 gets 2 Halifaxes, and experience goes from 60 to 62. The German
// Gruppe's empty slot 1 is skipped and slot 2 is sent. The fields written as a bare "0" are the
// same in both texts.
TEST_F(UnitUpgrades, ABatchInANetworkGameIsSentWithTheFixedFields)
{
    g->GameType = GameTypeCode::NetworkClient;
    Pool(FamilyCode::Halifax) = 10;
    Pool(FamilyCode::Ju88) = 10;
    Unit& u = Squadron(45, Halifax, 22);
    u.Experience = 60;
    u.Morale = 75;
    Auto_Add_Reinforcements(*g, SideCode::British);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"25" + b + " 45" + b + "1" + b + "0" + b + " 3" + b + " 62" + b +
                                                " 75" + b + "0" + b + " 2" + b}));

    fakes.network.sent.clear();
    // Set up only after the British pass, so the first expected list cannot hold a German text.
    Gruppe(3, {0, Ju88}, 10);
    Dice({D10(1), D12(1), D12(1), D12(1), D12(1)});
    Auto_Add_Reinforcements(*g, SideCode::German);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"25" + b + " 3" + b + " 2" + b + "0" + b + " 11" + b + " 52" + b +
                                                " 52" + b + "0" + b + " 2" + b}));
}

// Leaving raid 31 takes the unit's 20 aircraft and one squadron off the raid (35 to 15) and sends
// the status change. Points change only when the raid's last squadron leaves, and then 2 come
// back.
TEST_F(UnitUpgrades, ChangeAlertTellsThePeerAndTakesTheUnitOutOfItsRaid)
{
    g->GameType = GameTypeCode::NetworkHost;
    g->BritishCP = 5;
    Unit& first = Squadron(40, Lancaster, 20);
    Unit& second = Squadron(41, Lancaster, 15);
    Mission& raid = g->Missions[31];
    raid.Aircraft = 35;
    raid.Squadrons = 2;
    raid.Side = SideCode::British;
    first.Mission = second.Mission = 31;
    first.Status = StatusCode::Training;

    Change_Alert(*g, 40);
    EXPECT_EQ(first.Mission, 0);
    EXPECT_EQ(raid.Aircraft, 15);
    EXPECT_EQ(raid.Squadrons, 1);
    EXPECT_EQ(g->BritishCP, 5);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"23" + b + " 40" + b + " 1" + b}));

    Change_Alert(*g, 41);
    EXPECT_EQ(second.Mission, 0);
    EXPECT_EQ(g->Missions[31].Squadrons, 0);
    EXPECT_EQ(g->BritishCP, 7) << "a raid with no squadron left gives its 2 points back";
}

}  // namespace
}  // namespace kav
