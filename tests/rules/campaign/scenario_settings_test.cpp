// The scenario settings of the first week: the difficulties and handicaps (also when confirmed
// twice), the He 219, the RAF night fighters, the three German set-ups with their messages, the
// Pure composition, and the German play-by-e-mail computer that only releases airfields.
#include "rules/campaign/scenario_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/send.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

// A British host in week 1, with handicaps 5 and 10 and both difficulties at 2. Units 106 to 111
// arrive on turns 16 to 21, so any move made by the night-fighter setting can be seen.
class ScenarioSettings : public ::testing::Test {
protected:
    ScenarioSettings()
    {
        g.services = fakes.AsServices();
        g.GameType = 2;  // a host, so the peer's messages can be read
        g.PlayerSide = SideCode::British;
        g.Week = 1;
        g.InterceptionHandicap = 5;
        g.BombingHandicap = 10;
        g.BritishDifficulty = g.GermanDifficulty = 2;  // Easy: nothing scaled
        // Unit 106 arrives on turn 16, and so on up to unit 111 on turn 21.
        for (int u = 106; u <= 111; ++u) g.Units[u].ArrivalTurn = static_cast<int16_t>(u - 90);
    }

    // A Gruppe in play from week 1, based at `airfield` (0 none).
    void Gruppe(int unit, int airfield)
    {
        // Links the unit and the target both ways, through BaseAirfield and StationedUnit. The
        // release tests check that both links are cleared.
        Unit& u = g.Units[unit];
        u.Active = 1;
        u.Side = SideCode::German;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        if (airfield) {
            Airfield(airfield);
            u.BaseAirfield = static_cast<int16_t>(airfield);
            g.Targets[airfield].StationedUnit = static_cast<int16_t>(unit);
        }
    }
    void Airfield(int t) { g.Targets[t].Kind = KindCode::Airfield; }

    // The texts the fake network carried as live messages, in the order they were sent.
    std::vector<std::string> Sent() const { return fakes.network.Texts(kLiveMessage); }

    fakes::FakeServices fakes;
    // The Game lives on the heap and `g` is bound to it. Members are initialised in declaration
    // order, so `game` must stay declared before `g`.
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(ScenarioSettings, ChangeNothingAfterTheFirstWeek)
{
    g.GermanDifficulty = 1;
    g.He219Availability = 2;
    g.GermanSetup = 1;
    g.BritishNFAvailability = 2;
    g.GruppeComposition = 1;
    Gruppe(1, 40);
    g.Week = 2;
    // The snapshot is taken after every first-week setting has been given a non-default value.
    // Week 2 must leave all of them without effect.
    GameState before = g;
    Apply_Scenario_Settings(g);
    EXPECT_TRUE(SameState(before, g));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ScenarioSettings, DifficultiesSetCommandPointsAndScaleTheStartFileHandicapsOnce)
{
    struct Case {
        int16_t german, british;
        int16_t germanCP, britishCP, ih, bh;
    };
    // Fields per case: the German and British difficulties, then the German and British command
    // points, then the interception and bombing handicaps. For example, German difficulty 1 gives
    // 9 command points and difficulty 2 gives 8.
    const Case cases[] = {
        {1, 1, 9, 14, -20, -40},  // German Very Easy: IH 10, BH -20; then British Very Easy
        {0, 2, 7, 12, 0, 10},     // German Historical zeroes only IH
        {2, 0, 8, 10, 5, 0},      // British Historical zeroes only BH
        {3, 3, 6, 8, -5, -10},
        {4, 4, 5, 8, -20, -40},   // IH -10, BH 20; then BH -40, IH -20
        {2, 2, 8, 12, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "German " << c.german << ", British " << c.british);
        auto fresh = std::make_unique<Game>();
        Game& h = *fresh;
        h.Week = 1;
        h.GameType = 1;
        // The start handicaps equal the current ones. Scaling must start from these stored values,
        // or the second confirmation would scale a second time.
        h.StartHandicaps = ScenarioHandicaps{5, 10};
        h.InterceptionHandicap = 5;
        h.BombingHandicap = 10;
        h.GermanDifficulty = c.german;
        h.BritishDifficulty = c.british;
        // Both confirmations must give identical numbers, which shows that applying the settings
        // twice is harmless.
        for (int confirmation = 1; confirmation <= 2; ++confirmation) {
            Apply_Scenario_Settings(h);
            EXPECT_EQ(h.GermanBaseCP, c.germanCP);
            EXPECT_EQ(h.GermanCP, c.germanCP);
            EXPECT_EQ(h.BritishBaseCP, c.britishCP);
            EXPECT_EQ(h.BritishCP, c.britishCP);
            EXPECT_EQ(h.InterceptionHandicap, c.ih) << "confirmation " << confirmation;
            EXPECT_EQ(h.BombingHandicap, c.bh) << "confirmation " << confirmation;
        }
    }
}

TEST_F(ScenarioSettings, He219AvailabilitySetsTheLevelAndPoolAndNoneReequipsGruppeOne)
{
    Gruppe(1, 0);
    g.Units[1].SlotType1 = 30;
    g.Units[1].PrimaryType = FamilyCode::He219;
    g.He219Availability = 1;
    Apply_Scenario_Settings(g);
    // Availability 1 gives a production level and a replacement pool of 3 each, and leaves Gruppe
    // 1's slot type untouched.
    EXPECT_EQ(g.He219Production, 3);
    EXPECT_EQ(g.ReplacementPools[Pool::He219], 3);
    EXPECT_EQ(g.Units[1].SlotType1, 30);

    // The same game is applied again with availability 2. This zeroes both values and re-equips
    // Gruppe 1 as a Bf 110 Gruppe with type 26.
    g.He219Availability = 2;
    Apply_Scenario_Settings(g);
    EXPECT_EQ(g.He219Production, 0);
    EXPECT_EQ(g.ReplacementPools[Pool::He219], 0);
    EXPECT_EQ(g.Units[1].SlotType1, 26);
    EXPECT_EQ(g.Units[1].PrimaryType, FamilyCode::Bf110);
}

TEST_F(ScenarioSettings, NightfightersEarlyBringFourSquadronsToWeekOneAndNoneKeepsThemAllAway)
{
    g.BritishNFAvailability = 1;
    Apply_Scenario_Settings(g);
    const std::vector<int16_t> early = {g.Units[106].ArrivalTurn, g.Units[107].ArrivalTurn, g.Units[108].ArrivalTurn,
                                        g.Units[109].ArrivalTurn, g.Units[110].ArrivalTurn, g.Units[111].ArrivalTurn};
    // Only units 107 and 109 to 111 move to turn 1; units 106 and 108 keep their turns 16 and 18.
    EXPECT_EQ(early, (std::vector<int16_t>{16, 1, 18, 1, 1, 1}));

    g.BritishNFAvailability = 2;
    Apply_Scenario_Settings(g);
    // Availability 2 sets all six arrival turns to 99, including those that setting 1 had just
    // moved.
    for (int u = 106; u <= 111; ++u) EXPECT_EQ(g.Units[u].ArrivalTurn, 99) << u;
}

TEST_F(ScenarioSettings, PlayerDirectedReleasesEveryBasedGruppeWithOneMessageEach)
{
    // Gruppe 9 has no airfield, so it is released without a message. All three Gruppen end with
    // BaseAirfield 0.
    Gruppe(3, 40);
    Gruppe(7, 41);
    Gruppe(9, 0);
    g.GermanSetup = 2;
    Apply_Scenario_Settings(g);
    // One message per based Gruppe, in unit order, and no message for Gruppe 9.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"24\xA6" "2\xA6" " 3\xA6", "24\xA6" "2\xA6" " 7\xA6"}));
    for (int u : {3, 7, 9}) EXPECT_EQ(g.Units[u].BaseAirfield, 0);
    EXPECT_EQ(g.Targets[40].StationedUnit, 0);
    EXPECT_EQ(g.Targets[41].StationedUnit, 0);
}

// The host made the set-up and sent each Gruppe's airfield: a client keeps them, whatever the
// set-up, draws nothing and sends nothing.
TEST_F(ScenarioSettings, ANetworkClientKeepsTheAirfieldsItsHostSent)
{
    // The fixture game is reused for both set-ups. Each pass first re-links Gruppe 3 to airfield
    // 40 and leaves airfield 41 free.
    for (int16_t setup : {GermanSetupCode::Random, GermanSetupCode::PlayerDirected}) {
        SCOPED_TRACE(setup);
        Gruppe(3, 40);
        Gruppe(4, 0);
        Airfield(41);
        g.GameType = 3;
        g.GermanSetup = setup;
        // An empty script, so any draw a client made would find no value.
        testing::ScriptDice(g, {});
        Apply_Scenario_Settings(g);
        EXPECT_EQ(g.Units[3].BaseAirfield, 40);
        EXPECT_EQ(g.Targets[40].StationedUnit, 3);
        EXPECT_EQ(g.Units[4].BaseAirfield, 0);
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(ScenarioSettings, RandomSetupTakesAFreeAirfieldOnADieOfOne)
{
    Gruppe(1, 0);
    Gruppe(2, 0);
    for (int t : {10, 20, 30}) Airfield(t);
    // Gruppe 1: airfield 10 on a 2, airfield 20 on a 1. Gruppe 2: 10 on a 5, 30 on a 9, 10 on a 1.
    testing::ScriptDice(g, {0.15, 0.05, 0.45, 0.85, 0.05});
    // Set-up 1 is the random one. Its messages carry both the unit and the airfield it drew, one
    // message per placed Gruppe.
    g.GermanSetup = 1;
    Apply_Scenario_Settings(g);
    EXPECT_EQ(g.Units[1].BaseAirfield, 20);
    EXPECT_EQ(g.Units[2].BaseAirfield, 10);
    EXPECT_EQ(g.Targets[20].StationedUnit, 1);
    EXPECT_EQ(g.Targets[10].StationedUnit, 2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"24\xA6" "1\xA6" " 1\xA6" " 20\xA6", "24\xA6" "1\xA6" " 2\xA6" " 10\xA6"}));
}

// The call must return even though three Gruppen can never find a free airfield.
TEST_F(ScenarioSettings, RandomSetupWithFewerAirfieldsThanGruppenEnds)
{
    for (int u = 1; u <= 5; ++u) Gruppe(u, 0);
    Airfield(10);
    Airfield(11);
    // A seed is used instead of a script because the number of draws before the set-up gives up is
    // not fixed.
    g.dice.Seed(7);
    g.GermanSetup = 1;
    Apply_Scenario_Settings(g);
    // Two distinct bases plus three unplaced Gruppen account for all five, so neither airfield was
    // given twice.
    std::set<int> bases;
    int unplaced = 0;
    for (int u = 1; u <= 5; ++u) {
        if (g.Units[u].BaseAirfield == 0) ++unplaced;
        else bases.insert(g.Units[u].BaseAirfield);
    }
    EXPECT_EQ(bases, (std::set<int>{10, 11}));
    EXPECT_EQ(unplaced, 3);
}

TEST_F(ScenarioSettings, PureCompositionGivesEveryStaffelItsGruppesProductionType)
{
    // Types 20 and 21 are Bf 110s, 22 a Ju 88, 23 a He 219; production: 2 the Bf 110 type 21,
    // 3 the Ju 88 type 22, 4 the He 219 type 23.
    g.AircraftTypes.Writable()[20].BTYPE = g.AircraftTypes.Writable()[21].BTYPE = FamilyCode::Bf110;
    g.AircraftTypes.Writable()[22].BTYPE = FamilyCode::Ju88;
    g.AircraftTypes.Writable()[23].BTYPE = FamilyCode::He219;
    // ProductionTypes is indexed by the aircraft family: 2 for the Bf 110, 3 for the Ju 88 and 4
    // for the He 219.
    g.ProductionTypes[2] = 21;
    g.ProductionTypes[3] = 22;
    g.ProductionTypes[4] = 23;
    auto equip = [&](int unit, int16_t family, std::vector<int16_t> slots) {
        Gruppe(unit, 0);
        g.Units[unit].PrimaryType = family;
        for (int k = 1; k <= 4; ++k) g.Units[unit].SlotType(k) = slots[static_cast<std::size_t>(k - 1)];
    };
    equip(1, FamilyCode::Bf110, {20, 22, 0, 23});
    equip(2, FamilyCode::Ta154, {22, 0, 0, 0});  // no production type: left alone
    equip(3, 40, {20, 0, 0, 0});                  // no family at all: left alone
    equip(4, FamilyCode::He219, {23, 22, 0, 0});
    g.GruppeComposition = 1;
    Apply_Scenario_Settings(g);
    auto slots = [&](int unit) {
        const Unit& u = g.Units[unit];
        return std::vector<int16_t>{u.SlotType1, u.SlotType2, u.SlotType3, u.SlotType4};
    };
    // Slot 1 keeps its type 20. Slots 2 to 4, including the Ju 88 and the empty slot, all take the
    // family's production type 21.
    EXPECT_EQ(slots(1), (std::vector<int16_t>{20, 21, 21, 21}));
    EXPECT_EQ(slots(2), (std::vector<int16_t>{22, 0, 0, 0}));
    EXPECT_EQ(slots(3), (std::vector<int16_t>{20, 0, 0, 0}));
    EXPECT_EQ(slots(4), (std::vector<int16_t>{23, 23, 23, 23}));
}

TEST_F(ScenarioSettings, WithoutHe219AnHe219GruppeGetsTheJu88Type)
{
    g.AircraftTypes.Writable()[22].BTYPE = FamilyCode::Ju88;
    g.ProductionTypes[3] = 22;
    g.ProductionTypes[4] = 23;
    Gruppe(4, 0);
    g.Units[4].PrimaryType = FamilyCode::He219;
    g.He219Availability = 2;
    g.GruppeComposition = 1;
    Apply_Scenario_Settings(g);
    // With the He 219 unavailable, the He 219 Gruppe takes the Ju 88 production type 22 instead of
    // ProductionTypes[4].
    EXPECT_EQ(g.Units[4].SlotType2, 22);
}

TEST_F(ScenarioSettings, TheGermanEmailComputerOnlyReleasesAirfieldsOfAPlayerDirectedSetup)
{
    // Game type 4 with the German side. On the first pass, set-up 0 leaves everything unchanged,
    // even with a difficulty and a night-fighter setting given.
    g.GameType = 4;
    g.PlayerSide = SideCode::German;
    g.GermanDifficulty = 1;
    g.BritishNFAvailability = 2;
    Gruppe(3, 40);
    g.GermanSetup = 0;
    GameState before = g;
    Apply_Scenario_Settings(g);
    EXPECT_TRUE(SameState(before, g));

    g.GermanSetup = 2;
    Apply_Scenario_Settings(g);
    EXPECT_EQ(g.Units[3].BaseAirfield, 0);
    EXPECT_EQ(g.Targets[40].StationedUnit, 0);
    // Only the airfield links change: the handicap, the command points and unit 107's turn 17 are
    // untouched.
    EXPECT_EQ(g.InterceptionHandicap, 5);
    EXPECT_EQ(g.GermanCP, 0);
    EXPECT_EQ(g.Units[107].ArrivalTurn, 17);
}

}  // namespace
}  // namespace kav
