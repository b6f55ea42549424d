// Interception contact: the chance chain, the cause named when the roll fails, the silent
// failures, and the contact's sound and clip.
#include "rules/night/interception_contact.h"

#include "ports/numbers/random_sources.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/rules/night/intercept_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;
// Face 15 of the d15 that every contact draws after its d100; the last test shows faces 7 and up
// give no sound and no clip.
const double kNoClip = RndFor(15, 15);

class InterceptionContact : public InterceptFixture {};

// Each case sets doctrine balance, identification, radar quality, airfield condition and the d100.
// Worked chances from the case names: balance 0 with radar 80 gives 72, so 72 passes and 80 fails,
// blaming jamming; radar 99 gives 89.1, rounded to 89; radar 90 with airfield 50 gives 40;
// unidentified at radar 50 gives 35. Only some failures name a cause, and at most one message is
// printed.
TEST_F(InterceptionContact, TheChanceChainDecidesAndTheFirstCauseNamesTheFailure)
{
    struct Case {
        const char* what;
        int balance, identified, radarQuality, condition, roll;
        bool contact;
        const char* message;  // "" for none
    };
    const Case cases[] = {
        {"balance 2 contact", 2, 1, 99, 100, 50, true,
         "Superior German fighter control methods ensure interception."},
        {"balance 2 failure is silent", 2, 1, 50, 100, 60, false, ""},
        {"balance 1 roll only the better doctrine passes", 1, 1, 100, 100, 93, true,
         "Superior German fighter control methods ensure interception."},
        {"balance 1 ordinary contact", 1, 1, 100, 100, 90, true, ""},
        {"balance 1 plain miss", 1, 1, 100, 100, 96, false, ""},
        {"balance 0 radar 80: c 72", 0, 1, 80, 100, 72, true, ""},
        {"balance 0 radar 80: 80 misses", 0, 1, 80, 100, 80, false,
         "Jamming of German ground radar prevents interception."},
        {"radar 85", 0, 1, 85, 100, 80, false, "Jamming of German ground radar prevents interception."},
        {"radar 99: 89.1 rounds to 89", 0, 1, 99, 100, 89, true, ""},
        {"radar 99: 90 misses silently", 0, 1, 99, 100, 90, false, ""},
        {"radar 95 cuts in silence", 0, 1, 95, 100, 89, false, ""},
        {"radar 90 airfield 50: c 40", 0, 1, 90, 50, 40, true, ""},
        {"radar 90 airfield 50: 41 misses", 0, 1, 90, 50, 41, false,
         "Damage to fighter airfield disrupts interception."},
        {"radar 90 airfield 50: 60 misses", 0, 1, 90, 50, 60, false,
         "Damage to fighter airfield disrupts interception."},
        {"airfield 0", 0, 1, 99, 0, 1, false, "Damage to fighter airfield disrupts interception."},
        {"never seen by radar", 0, 1, 0, 100, 1, false, ""},
        {"balance -2 controllers fail", -2, 1, 99, 100, 85, false,
         "German fighter control problems prevent interception."},
        {"balance -2 roll above 90 is a plain miss", -2, 1, 99, 100, 95, false, ""},
        {"balance -1 controllers fail", -1, 1, 99, 100, 86, false,
         "German fighter control problems prevent interception."},
        {"balance -1 contact", -1, 1, 100, 100, 85, true, ""},
        {"unidentified, radar 50: c 35", 0, 0, 50, 100, 35, true, ""},
        {"unidentified, radar 50: 40 misses", 0, 0, 50, 100, 40, false,
         "Raid is beyond range of ground radar."},
        {"unidentified: 75 is a plain miss", 0, 0, 50, 100, 75, false, ""},
        {"unknown balance: 70", 3, 1, 100, 100, 70, true, ""},
        {"unknown balance: 71 misses", 3, 1, 100, 100, 71, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        g->DoctrineBalance = static_cast<int16_t>(c.balance);
        Mission& raid = g->Missions[kRaid];
        raid.Identified = static_cast<int16_t>(c.identified);
        raid.RadarQuality = static_cast<int16_t>(c.radarQuality);
        // Reset so each case can check that one call counts exactly one attempt.
        raid.ContactAttempts = 0;
        g->Targets[kGruppeAirfield].Condition = static_cast<int16_t>(c.condition);
        std::vector<double> dice{Rolls(c.roll, 100)};
        // Only a contact draws the d15 for its sound and clip; a failure stops after the d100.
        if (c.contact) dice.push_back(kNoClip);
        ScriptedSource& source = Dice(dice);

        EXPECT_EQ(Check_Contact(*g, kGruppe, kRaid), c.contact);
        EXPECT_EQ(Messages(), std::string(c.message).empty() ? Lines{} : Lines{c.message});
        EXPECT_EQ(raid.ContactAttempts, 1);
        EXPECT_EQ(source.Remaining(), 0u);
        // DieRoll keeps the last die that counts: the d15 after a contact, the d100 after a
        // failure.
        EXPECT_EQ(g->dice.DieRoll, c.contact ? 15 : c.roll);
    }
}

TEST_F(InterceptionContact, AtMostOneJammingSquadronCountsForAtMostFivePoints)
{
    // Squadrons 41 (Ready1 12) and 42 (Ready1 3) fly jammers with the raid; the Lancasters of
    // squadron 40 draw nothing. Under balance 0 and a perfect track the chance starts at 90.
    for (int u : {41, 42}) {
        g->Units[u].Mission = kRaid;
        g->Units[u].SlotType1 = kJammer;
    }
    g->Units[41].Ready1 = 12;
    g->Units[42].Ready1 = 3;
    g->Missions[kRaid].RadarQuality = 100;
    // On each d2, face 1 makes the examined jamming squadron count and face 2 passes over it.
    const double first = Rolls(1, 2), second = Rolls(2, 2);
    struct Case {
        const char* what;
        int ready41;
        std::vector<double> draws;  // the d2 of each squadron examined
        int roll;
        bool contact;
    };
    // Squadron 41 with 12 ready lowers 90 to 85. If its d2 passes it over, squadron 42's 3 ready
    // give 87. If both are passed over, the chance stays 90. With none ready on 41, its draw is
    // used up anyway and squadron 42 counts, so 88 fails against 87.
    const Case cases[] = {
        {"12 ready counts 5: 85 passes", 12, {first}, 85, true},
        {"12 ready counts 5: 86 fails", 12, {first}, 86, false},
        {"first draw fails, 3 of the second count", 12, {second, first}, 87, true},
        {"first draw fails, 88 fails against 87", 12, {second, first}, 88, false},
        {"both draws fail: 90 passes", 12, {second, second}, 90, true},
        {"a jammer with none ready goes on to the next", 0, {first, first}, 88, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        g->Units[41].Ready1 = static_cast<int16_t>(c.ready41);
        std::vector<double> dice{Rolls(c.roll, 100)};
        // The d2 draws come after the d100 in the scripted order.
        dice.insert(dice.end(), c.draws.begin(), c.draws.end());
        if (c.contact) dice.push_back(kNoClip);
        ScriptedSource& source = Dice(dice);

        EXPECT_EQ(Check_Contact(*g, kGruppe, kRaid), c.contact);
        // Every failure in these cases names airborne jamming.
        EXPECT_EQ(Messages(), c.contact ? Lines{} : Lines{"Airborne jamming prevents interception."});
        EXPECT_EQ(source.Remaining(), 0u);
        // The d2 draws leave DieRoll alone.
        EXPECT_EQ(g->dice.DieRoll, c.contact ? 15 : c.roll);
    }
}

// A Wilde Sau Gruppe with no target raid is barred from a raid at Activity 5 even on a roll of 1.
// A bombing raid (Activity 7), or the raid it was sent to, faces a chance of 100, so 100 passes.
// The barred case still counts an attempt, prints nothing and leaves DieRoll at 101.
TEST_F(InterceptionContact, AWildeSauFlightFindsOnlyABombingRaidOrTheOneItWasSentTo)
{
    g->Units[kGruppe].SlotType2 = kFw190;  // slot 2 makes a Wilde Sau Gruppe
    g->Missions[kRaid].RadarQuality = 100;
    struct Case {
        const char* what;
        int targetRaid, raidActivity, roll;
        bool contact;
    };
    const Case cases[] = {
        {"searching, raid not bombing: barred", 0, 5, 1, false},
        {"searching, raid bombing: from 100", 0, 7, 100, true},
        {"sent to this raid: from 100", kRaid, 5, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        g->DoctrineBalance = -2;  // the 80 of poor control does not apply
        g->Missions[kGruppe].TargetRaid = static_cast<int16_t>(c.targetRaid);
        g->Missions[kRaid].Activity = static_cast<int16_t>(c.raidActivity);
        g->Missions[kRaid].ContactAttempts = 0;
        std::vector<double> dice{Rolls(c.roll, 100)};
        if (c.contact) dice.push_back(kNoClip);
        Dice(dice);

        EXPECT_EQ(Check_Contact(*g, kGruppe, kRaid), c.contact);
        EXPECT_EQ(Messages(), Lines{});
        EXPECT_EQ(g->Missions[kRaid].ContactAttempts, 1);
        if (!c.contact) {
            EXPECT_EQ(g->dice.DieRoll, 101);
        }
    }
}

// The raid sits level with the Gruppe, so raidX - 200 is the range. A range that rounds to 60 or
// more, or a Gruppe committed to another raid slot, fails with no attempt counted and no die
// drawn. A TargetRaid of 5, outside the raid slots, is treated as uncommitted, so roll 50 makes
// contact.
TEST_F(InterceptionContact, SilentFailuresCountNoAttempt)
{
    struct Case {
        const char* what;
        float raidX;
        int targetRaid;
        bool attempted;
    };
    const Case cases[] = {
        {"59.4 units away", 259.4f, kRaid, true},
        {"59.5 units rounds to 60", 259.5f, kRaid, false},
        {"committed to another raid", 200.0f, 33, false},
        {"a TargetRaid that is no raid slot counts as none", 200.0f, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        g->Missions[kRaid].X = c.raidX;
        g->Missions[kGruppe].TargetRaid = static_cast<int16_t>(c.targetRaid);
        g->Missions[kRaid].ContactAttempts = 0;
        std::vector<double> dice{Rolls(50, 100)};
        if (c.attempted) dice.push_back(kNoClip);
        ScriptedSource& source = Dice(dice);

        EXPECT_EQ(Check_Contact(*g, kGruppe, kRaid), c.attempted);
        EXPECT_EQ(g->Missions[kRaid].ContactAttempts, c.attempted ? 1 : 0);
        EXPECT_EQ(Messages(), Lines{});
        EXPECT_EQ(source.Remaining(), 0u);
    }
}

TEST_F(InterceptionContact, SlotsOutsideTheirRangesFindNothingAndRollNothing)
{
    // Attacker slots 0, 31 and -1 and target slots 30 and 46 all return false with the scripted
    // d100 still undrawn.
    const std::pair<int, int> calls[] = {{0, kRaid}, {31, kRaid}, {kGruppe, 30}, {kGruppe, 46}, {-1, -1}};
    for (const auto& [A, T] : calls) {
        ScriptedSource& source = Dice({Rolls(1, 100)});
        EXPECT_FALSE(Check_Contact(*g, A, T));
        EXPECT_EQ(source.Remaining(), 1u);
    }
    EXPECT_EQ(Messages(), Lines{});
}

// Roll 89 passes as with radar 99 over an intact field; element 0 has condition 0, so passing
// shows it is not read as the airfield.
TEST_F(InterceptionContact, AUnitWithoutAnAirfieldFliesAsFromAnIntactOne)
{
    g->Units[kGruppe].BaseAirfield = 0;
    g->Targets[0].Condition = 0;  // element 0 holds no airfield
    Dice({Rolls(89, 100), kNoClip});
    EXPECT_TRUE(Check_Contact(*g, kGruppe, kRaid));
}

// After the d100, the d15 picks the effect: 1 or 2 play sound 9 and show clip 35, 3 or 4 show clip
// 36, 5 or 6 show clip 37, and 7 gives neither. DieRoll ends on the d15 face.
TEST_F(InterceptionContact, AContactIsSometimesHeardOrShown)
{
    struct Case {
        int d15;
        Lines sounds, clips;
    };
    const std::string b = kBar;
    const Case cases[] = {
        {1, {"240" + b + " 9" + b}, {"245" + b + " 35" + b + " 0" + b + "0" + b + " 3" + b}},
        {2, {"240" + b + " 9" + b}, {"245" + b + " 35" + b + " 0" + b + "0" + b + " 3" + b}},
        {3, {}, {"245" + b + " 36" + b + " 0" + b + "0" + b + " 3" + b}},
        {4, {}, {"245" + b + " 36" + b + " 0" + b + "0" + b + " 3" + b}},
        {5, {}, {"245" + b + " 37" + b + " 0" + b + "0" + b + " 3" + b}},
        {6, {}, {"245" + b + " 37" + b + " 0" + b + "0" + b + " 3" + b}},
        {7, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d15);
        Forget();
        g->VideoPlayed.Fill(0);
        Dice({Rolls(50, 100), Rolls(c.d15, 15)});
        EXPECT_TRUE(Check_Contact(*g, kGruppe, kRaid));
        EXPECT_EQ(Recorded("240"), c.sounds);
        EXPECT_EQ(Recorded("245"), c.clips);
        EXPECT_EQ(g->dice.DieRoll, c.d15);
    }
}

}  // namespace
}  // namespace kav::testing
