// Stationing a Gruppe on a free airfield with scripted dice: the Wilde Sau airfields of choice,
// the d2 walk and its passes, the fallback, a Gruppe with nowhere to go, the link both ways and
// message 24.
#include "rules/campaign/airfield_assignment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

// The Rnd value that makes a d2 come up `roll`: D2(1) is 0.25 and D2(2) is 0.75, each the middle
// of its half of the range.
double D2(int roll) { return (roll - 0.5) / 2; }

constexpr int kGruppe = 5;
// The aircraft-type records that the constructor gives TYPE 2 (kTwinEngined) and TYPE 1
// (kSingleEngined); a Gruppe takes the Wilde Sau list once either slot holds the single-engined
// type.
constexpr int16_t kTwinEngined = 26;
constexpr int16_t kSingleEngined = 47;

class AirfieldAssignment : public ::testing::Test {
protected:
    // Single player, seven airfields (42, 43, 44, 46, 71, 76, 80) and a city at 10 that must never
    // be chosen, and Gruppe 5 German, active and twin-engined in both slots, so by default it
    // takes the d2 walk.
    AirfieldAssignment()
    {
        g->services = fakes.AsServices();
        g->GameType = 1;
        g->AircraftTypes.Writable()[kSingleEngined].TYPE = 1;
        g->AircraftTypes.Writable()[kTwinEngined].TYPE = 2;
        for (int t : {42, 43, 44, 46, 71, 76, 80}) g->Targets[t].Kind = KindCode::Airfield;
        g->Targets[10].Kind = KindCode::City;
        Unit& u = g->Units[kGruppe];
        u.Side = SideCode::German;
        u.Active = 1;
        u.SlotType1 = kTwinEngined;
        u.SlotType2 = kTwinEngined;
    }

    // Unit 9 holds each listed airfield; it is never the Gruppe under test.
    void Occupy(std::vector<int> airfields)
    {
        for (int t : airfields) g->Targets[t].StationedUnit = 9;
    }

    // The returned source is kept so a test can check how many scripted values the call left
    // unused.
    void Dice(std::vector<double> values) { script = testing::ScriptDice(*g, std::move(values)); }

    int16_t Base() const { return g->Units[kGruppe].BaseAirfield; }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    ScriptedSource* script = nullptr;
};

// Either slot turned single-engined sends the Gruppe down its list in order; once every listed
// airfield is taken, it falls back to what the scan over all airfields found.
TEST_F(AirfieldAssignment, AWildeSauGruppeTakesTheFirstFreeAirfieldOfItsListWhateverTheScanFound)
{
    struct Case { int slot; std::vector<int> taken; int expected; } cases[] = {
        {2, {80, 76}, 71},
        {1, {}, 80},
        {1, {80}, 76},
        {1, {80, 76, 71, 43, 46}, 42},  // the list (50, 56, 54 are no airfields here) taken: the scan's find
        {1, {42, 80, 76, 71, 43}, 46},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("expected " + std::to_string(c.expected));
        // Every target's holder and the Gruppe's base are cleared, so each case starts from an
        // empty field of airfields.
        for (int t = 1; t <= 100; ++t) g->Targets[t].StationedUnit = 0;
        g->Units[kGruppe].BaseAirfield = 0;
        g->Units[kGruppe].SlotType(c.slot) = kSingleEngined;
        Occupy(c.taken);
        // Nothing is scripted: the list path is expected to seat the Gruppe without a die.
        Dice({});
        Assign_Unit_To_Airfield(*g, kGruppe);
        EXPECT_EQ(Base(), c.expected);
        EXPECT_EQ(g->Targets[c.expected].StationedUnit, kGruppe);
        // The slot goes back to twin-engined so the next case changes only the slot it names.
        g->Units[kGruppe].SlotType(c.slot) = kTwinEngined;
    }
}

// With 42, 44 and 46 free in index order, each d2 of 2 passes one airfield and a 1 takes it. In
// the third case the four 2s pass 42, 44, 46 and, after wrapping, 42 again, so the 1 lands on 44.
TEST_F(AirfieldAssignment, AnyOtherGruppeWalksTheFreeAirfieldsTakingOneOnADTwoOfOne)
{
    Occupy({43, 71, 76, 80});  // free: 42, 44, 46
    struct Case { std::vector<double> rolls; int expected; } cases[] = {
        {{D2(1)}, 42},
        {{D2(2), D2(2), D2(1)}, 46},
        {{D2(2), D2(2), D2(2), D2(2), D2(1)}, 44},  // round again from the lowest index
    };
    for (const auto& c : cases) {
        // Frees the airfield the previous case took; on the first case Base() is 0, so only target
        // 0 is touched.
        g->Targets[Base()].StationedUnit = 0;
        g->Units[kGruppe].BaseAirfield = 0;
        Dice(c.rolls);
        Assign_Unit_To_Airfield(*g, kGruppe);
        EXPECT_EQ(Base(), c.expected);
        // Every scripted roll is used, so the walk stops at its first 1 and draws nothing more.
        EXPECT_EQ(script->Remaining(), 0u);
        EXPECT_EQ(g->dice.DieRoll, 1);
    }
}

TEST_F(AirfieldAssignment, AfterAHundredFruitlessPassesTheFirstFreeAirfieldIsTaken)
{
    Occupy({42, 43, 71, 76, 80});  // free: 44, 46
    // Two hundred 2s leave the walk nothing but passes, so only the fallback can seat the Gruppe,
    // on 44, the lower of the two free airfields.
    Dice(std::vector<double>(200, D2(2)));
    Assign_Unit_To_Airfield(*g, kGruppe);
    EXPECT_EQ(Base(), 44);
    EXPECT_EQ(g->Targets[44].StationedUnit, kGruppe);
}

TEST_F(AirfieldAssignment, WithNoFreeAirfieldTheGruppeStaysUnplaced)
{
    Occupy({42, 43, 44, 46, 71, 76, 80});
    for (int16_t slot1 : {kTwinEngined, kSingleEngined}) {
        g->Units[kGruppe].SlotType1 = slot1;
        Dice({});
        // SameState compares the whole copy, so the call must write nothing at all, whichever path
        // slot 1 selects.
        GameState before = *g;
        Assign_Unit_To_Airfield(*g, kGruppe);
        EXPECT_EQ(Base(), 0);
        EXPECT_TRUE(SameState(before, *g));
    }
    EXPECT_TRUE(fakes.network.sent.empty());
}

// The Gruppe leaves its airfield free whatever that airfield names: the same step bases the
// Gruppe on the peer, which frees the airfield the Gruppe had.
TEST_F(AirfieldAssignment, TheGruppeAndItsAirfieldPointAtEachOtherAndTheOldAirfieldIsLeftFree)
{
    for (int16_t holder : {int16_t{kGruppe}, int16_t{9}}) {
        SCOPED_TRACE("the old airfield names unit " + std::to_string(holder));
        Occupy({42, 43, 71, 76, 80});
        // Frees 46, where the previous iteration left the Gruppe.
        g->Targets[46].StationedUnit = 0;
        g->Units[kGruppe].BaseAirfield = 44;
        // Whether 44 names the Gruppe itself or unit 9, it is not taken as free: the d2 of 1 lands
        // on 46.
        g->Targets[44].StationedUnit = holder;
        Dice({D2(1)});
        Assign_Unit_To_Airfield(*g, kGruppe);
        EXPECT_EQ(Base(), 46);
        EXPECT_EQ(g->Targets[46].StationedUnit, kGruppe);
        EXPECT_EQ(g->Targets[44].StationedUnit, 0);
    }
}

// A network host draws and tells its client; the client draws nothing and waits for the host's.
TEST_F(AirfieldAssignment, OnlyANetworkHostStationsAndTellsThePeer)
{
    // Types 1, 2 and 4 all station the Gruppe on 42, the lowest free airfield; only type 2 sends
    // message 24 on channel 5, naming unit 5 and airfield 42.
    for (int16_t type : {1, 2, 4}) {
        fakes::FakeServices fresh;
        g->services = fresh.AsServices();
        g->GameType = type;
        g->Targets[42].StationedUnit = 0;
        g->Units[kGruppe].BaseAirfield = 0;
        Dice({D2(1)});
        Assign_Unit_To_Airfield(*g, kGruppe);
        const bool network = type == 2;
        std::vector<fakes::SentMessage> expected;
        if (network) expected.push_back({5, "24\xA6" "1\xA6 5\xA6 42\xA6"});
        EXPECT_EQ(fresh.network.sent, expected) << "game type " << type;
    }
    fakes::FakeServices fresh;
    g->services = fresh.AsServices();
    // Type 3 seats nothing and draws nothing; the base stays 0.
    g->GameType = 3;
    g->Targets[42].StationedUnit = 0;
    g->Units[kGruppe].BaseAirfield = 0;
    Dice({});
    Assign_Unit_To_Airfield(*g, kGruppe);
    EXPECT_EQ(Base(), 0);
    EXPECT_TRUE(fresh.network.sent.empty());
}

TEST_F(AirfieldAssignment, AnIndexThatNamesNoUnitDoesNothing)
{
    Dice({});
    GameState before = *g;
    // Unit indices 0, -1 and 201 all leave the state untouched.
    for (int unit : {0, -1, 201}) Assign_Unit_To_Airfield(*g, unit);
    EXPECT_TRUE(SameState(before, *g));
}

// Free airfields are 43 and 46. Unit 5 takes 43, withdrawn unit 6 is skipped, unit 7 keeps 44 and
// unit 8 takes 46, leaving none for unit 11. No die is drawn and nothing is sent.
TEST_F(AirfieldAssignment, AfterALoadTheUnplacedGruppenInPlayTakeTheFirstFreeAirfields)
{
    Dice({});
    g->Week = 3;
    struct Case { const char* what; int unit; int16_t active, base, seated; } cases[] = {
        {"unplaced", kGruppe, 1, 0, 43},
        {"withdrawn", 6, 0, 0, 0},
        {"already based", 7, 1, 44, 44},
        {"the next unplaced", 8, 1, 0, 46},
        {"no airfield left", 11, 1, 0, 0},
    };
    for (const auto& c : cases) {
        Unit& u = g->Units[c.unit];
        u.Side = SideCode::German;
        u.Active = c.active;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.BaseAirfield = c.base;
    }
    Occupy({42, 71, 76, 80});
    g->Targets[44].StationedUnit = 7;

    Seat_Gruppen_Without_Airfield(*g);

    for (const auto& c : cases) {
        EXPECT_EQ(g->Units[c.unit].BaseAirfield, c.seated) << c.what;
        if (c.seated != 0) {
            EXPECT_EQ(g->Targets[c.seated].StationedUnit, c.unit) << c.what;
        }
    }
    EXPECT_TRUE(fakes.network.sent.empty());
}

}  // namespace
}  // namespace kav
