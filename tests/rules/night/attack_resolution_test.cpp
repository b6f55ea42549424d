// Attack resolution: the chance of a run from its modifiers, the grade of a hit by firepower and
// weapon, the victim number and the ace, and the bomber's return fire.
#include "rules/night/attack_resolution.h"

#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/night/loss_assessment.h"
#include "tests/rules/night/intercept_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;
// Every line of a run after its opening one carries this eleven-space indent.
const std::string kIndent(11, ' ');
// This suffix follows a kill or damage message only when the fighter fired its upward guns.
const std::string kMusik =
    " using schr\xE4"
    "ge musik!";
const double kQuiet = 0.99;  // the noise d20 plays nothing
const double kFirst = 0.0;   // the victim number 1
// This draw gives a d100 of 1, which hits at any chance of 1 or more.
const double kSure = RndFor(1, 100);
const double kNoGrade = 0.999;  // a grade or return-fire d100 of 100
// Assess_Loss's own draws: an RAF bomber destroyed (pool d10, the one-in-five, the clip d100),
// an RAF bomber damaged (pool d10, the sound d100), a German fighter (pool d10 only).
const std::vector<double> kBomberDestroyed{0.99, 0.5, 0.99};
const std::vector<double> kBomberDamaged{0.99, 0.99};
const std::vector<double> kFighterHit{0.99};

// The left vector is taken by value and extended, so the dice scripts can be chained with +
// without changing the named constants.
std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class AttackResolution : public InterceptFixture {
protected:
    AttackResolution()
    {
        // Illumination 50 and no aces are the baseline the chance cases below measure from.
        g->Illumination = 50;
        g->Units[kGruppe].Aces = 0;
        g->VideoPlayed.Fill(0);
    }

    // A run of Gruppe 3's Staffel b, aircraft c, on squadron 40 of raid F.
    void GermanRun(int b = 1, int c = 1, int attackClass = kAttackClassNachtjagd)
    {
        // Staffel b and aircraft c decide the ace checks, and attackClass picks the base chance.
        Resolve_Attack(*g, kRaid, kSquadron, 1, kLancaster, kGruppe, kGruppe, b, c, kBf110, attackClass);
    }

    // A run of the Mosquito NF of squadron 110 on Staffel ts of the German flight.
    void RafRun(int ts = 1)
    {
        // The target Staffel's type is read from the Gruppe's own slot, so changing ts also
        // changes which German type is hit.
        Resolve_Attack(*g, kGruppe, kGruppe, ts, g->Units[kGruppe].SlotType(ts), kNightfighterRaid,
                       kNightfighterSquadron, 1, 1, kRafNightfighter, kAttackClassRafNightfighter);
    }

    // The chance the run's second diary line reports.
    std::string Chance() const
    {
        // The diary line starts with this label, and the chance is the text up to "   Result". It
        // keeps its leading space, as in " 10".
        const std::string label = kIndent + "% Chance of Attack: ";
        for (const auto& line : DiaryOnly())
            if (line.rfind(label, 0) == 0)
                return line.substr(label.size(), line.find("   Result") - label.size());
        return "<none>";
    }

    // The night's lines after the run's two opening diary lines.
    Lines Outcome() const
    {
        Lines night = Night();
        // The two opening lines are dropped, and a shorter night is returned whole.
        return night.size() < 2 ? night : Lines(night.begin() + 2, night.end());
    }
};

TEST_F(AttackResolution, TheChanceIsBuiltClampedScaledAndRaised)
{
    // A class-1 run of Gruppe 3 on raid F. Unless a case says otherwise: radar balance 0,
    // illumination 50, a Bf 110 10 mph faster than the Lancaster, no airborne radar, no ace,
    // morale 80 and experience 70, a raid of 30 in the air, no scenario bonuses.
    struct Case {
        const char* what;
        const char* chance;
        int balance = 0, illumination = 50, speed = 250, ew1 = 0, activity = 5;
        int aces = 0, b = 1, c = 1, morale = 80, experience = 70, aircraft = 30;
        int target = 0, computerSide = 0, attackBonus = 0, handicap = 0, specialBonus = 0, aiFactor = 0;
    };
    // The first case works the formula: 9 + 0 + 15 - 5 is 19, morale 80 gives 15.2, and experience
    // 70 gives 10.5, shown as 10. A raid taking off, returning or landing raises the 19 to 59,
    // which comes out at 33. Below 0 becomes 1, exactly 0 stays 0, and above 100 is cut to 100,
    // all before the scenario bonuses are added on top without a ceiling.
    const Case cases[] = {
        {.what = "9 + 0 + 15 - 5 = 19, then 15.2 and 10.5", .chance = " 10"},
        {.what = "taking off: 59, 47.2, 32.9", .chance = " 33", .activity = 2},
        {.what = "returning", .chance = " 33", .activity = 17},
        {.what = "landing", .chance = " 33", .activity = 19},
        {.what = "aircraft 2 of Staffel 1 with 3 aces", .chance = " 27", .aces = 3, .c = 2},
        {.what = "aircraft 4 is no ace", .chance = " 10", .aces = 3, .c = 4},
        {.what = "Staffel 2 has no aces", .chance = " 10", .aces = 3, .b = 2},
        {.what = "a raid of 24 falls to 0, floored at 1", .chance = " 1", .aircraft = 24},
        {.what = "airborne radar adds its EW1", .chance = " 26", .ew1 = 2, .morale = 100, .experience = 100},
        {.what = "-4 becomes 1 and stays 1 at morale 60",
         .chance = " 1",
         .illumination = 30,
         .speed = 240,
         .ew1 = 2,
         .morale = 60,
         .experience = 100},
        {.what = "exactly 0 stays 0 until the bonuses",
         .chance = " 5",
         .balance = 2,
         .speed = 240,
         .morale = 60,
         .experience = 100,
         .attackBonus = 5},
        {.what = "below 0 is 1 before the bonuses",
         .chance = " 6",
         .balance = 2,
         .illumination = 30,
         .speed = 240,
         .morale = 60,
         .experience = 100,
         .attackBonus = 5},
        {.what = "109 is clamped to 100 before the bonuses",
         .chance = " 103",
         .illumination = 90,
         .speed = 280,
         .activity = 2,
         .aces = 1,
         .morale = 100,
         .experience = 100,
         .attackBonus = 3},
        {.what = "every German bonus, no ceiling",
         .chance = " 104",
         .activity = 2,
         .aces = 3,
         .c = 2,
         .morale = 100,
         .experience = 100,
         .target = 13,
         .computerSide = 2,
         .attackBonus = 2,
         .handicap = 3,
         .specialBonus = 4,
         .aiFactor = 6},
        {.what = "the special bonus only for its targets",
         .chance = " 19",
         .morale = 100,
         .experience = 100,
         .target = 12,
         .specialBonus = 4},
        {.what = "the computer's factor only when it plays the Germans",
         .chance = " 19",
         .morale = 100,
         .experience = 100,
         .computerSide = 1,
         .aiFactor = 6},
        {.what = "the computer plays both sides",
         .chance = " 25",
         .morale = 100,
         .experience = 100,
         .computerSide = 3,
         .aiFactor = 6},
        {.what = "illumination 20", .chance = " 9", .illumination = 20, .morale = 100, .experience = 100},
        {.what = "illumination 21", .chance = " 14", .illumination = 21, .morale = 100, .experience = 100},
        {.what = "illumination 40", .chance = " 14", .illumination = 40, .morale = 100, .experience = 100},
        {.what = "illumination 60", .chance = " 19", .illumination = 60, .morale = 100, .experience = 100},
        {.what = "illumination 61", .chance = " 24", .illumination = 61, .morale = 100, .experience = 100},
        {.what = "illumination 80", .chance = " 24", .illumination = 80, .morale = 100, .experience = 100},
        {.what = "illumination 81", .chance = " 29", .illumination = 81, .morale = 100, .experience = 100},
        {.what = "illumination below 0",
         .chance = " 29",
         .illumination = -1,
         .morale = 100,
         .experience = 100},
        {.what = "slower than the target", .chance = " 1", .speed = 200, .morale = 100, .experience = 100},
        {.what = "margin 1", .chance = " 5", .speed = 241, .morale = 100, .experience = 100},
        {.what = "margin 2", .chance = " 5", .speed = 242, .morale = 100, .experience = 100},
        {.what = "margin 3", .chance = " 6", .speed = 243, .morale = 100, .experience = 100},
        {.what = "margin 4", .chance = " 7", .speed = 244, .morale = 100, .experience = 100},
        {.what = "margin 5", .chance = " 14", .speed = 245, .morale = 100, .experience = 100},
        {.what = "margin 6", .chance = " 15", .speed = 246, .morale = 100, .experience = 100},
        {.what = "margin 7", .chance = " 19", .speed = 247, .morale = 100, .experience = 100},
        {.what = "margin 30", .chance = " 19", .speed = 270, .morale = 100, .experience = 100},
        {.what = "margin 31", .chance = " 29", .speed = 271, .morale = 100, .experience = 100},
        {.what = "radar balance -2", .chance = " 13", .balance = -2, .morale = 100, .experience = 100},
        {.what = "radar balance -1", .chance = " 16", .balance = -1, .morale = 100, .experience = 100},
        {.what = "radar balance 1", .chance = " 22", .balance = 1, .morale = 100, .experience = 100},
        {.what = "radar balance 2", .chance = " 25", .balance = 2, .morale = 100, .experience = 100},
        {.what = "radar balance outside -2..2",
         .chance = " 10",
         .balance = 3,
         .morale = 100,
         .experience = 100},
    };
    // The fields are int16_t, so each value is narrowed explicitly.
    auto set = [](int16_t& field, int value) { field = static_cast<int16_t>(value); };
    // Every field is written in every case, so no value set by an earlier case carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        set(g->AirborneRadarBalance, c.balance);
        set(g->Illumination, c.illumination);
        set(g->AircraftTypes.Writable()[kBf110].SPEED, c.speed);
        set(g->AircraftTypes.Writable()[kBf110].EW1, c.ew1);
        set(g->Missions[kRaid].Activity, c.activity);
        set(g->Units[kGruppe].Aces, c.aces);
        set(g->Units[kGruppe].Morale, c.morale);
        set(g->Units[kGruppe].Experience, c.experience);
        set(g->Missions[kRaid].Aircraft, c.aircraft);
        set(g->Missions[kRaid].Target, c.target);
        set(g->ComputerSide, c.computerSide);
        set(g->GermanAttackBonus, c.attackBonus);
        set(g->InterceptionHandicap, c.handicap);
        set(g->SpecialTypeAttackBonus, c.specialBonus);
        set(g->AiFighterFactor, c.aiFactor);
        // A sure chance hits: its grade of 100 is nothing, and the gunners miss with 100.
        Dice({kQuiet, kFirst, 0.999, kNoGrade, kNoGrade});
        GermanRun(c.b, c.c);
        EXPECT_EQ(Chance(), c.chance);
    }
}

TEST_F(AttackResolution, OtherClassesStartFromTheirOwnBase)
{
    g->Units[kGruppe].Morale = 100;
    g->Units[kGruppe].Experience = 100;
    g->AircraftTypes.Writable()[kBf110].EW1 = 0;
    g->AircraftTypes.Writable()[kBf110].SPEED = 250;
    // A balance of 3 lies outside -2..2, which the chance table shows adds nothing.
    g->AirborneRadarBalance = 3;
    Dice({kQuiet, kFirst, 0.999});
    GermanRun(1, 1, kAttackClassGermanOther);
    // With morale and experience at 100, class GermanOther shows its base of 70 directly.
    EXPECT_EQ(Chance(), " 70");

    // An RAF night fighter on a German flight: 27 + 10 + 10 + 3 = 50, then 45, then 33.75;
    // neither the small-raid cut nor the German bonuses apply.
    Forget();
    g->RafNightfighterAttackBase = 30;
    g->AirborneRadarBalance = 1;
    g->Illumination = 90;
    g->AircraftTypes.Writable()[kBf110].SPEED = 300;
    // A 5 mph margin, together with balance 1 and illumination 90, gives the 10 + 10 + 3 in the
    // sum above.
    g->AircraftTypes.Writable()[kRafNightfighter].SPEED = 305;  // 5 mph faster than the Bf 110
    g->Units[kNightfighterSquadron].Morale = 90;
    g->Units[kNightfighterSquadron].Experience = 75;
    g->GermanAttackBonus = 7;
    g->ComputerSide = 2;
    g->AiFighterFactor = 7;
    Dice({kQuiet, kFirst, 0.999});
    RafRun();
    EXPECT_EQ(Chance(), " 34");

    Forget();
    // At balance -3 the fighter falls back to its base of 0 instead of the RAF night-fighter base.
    g->AirborneRadarBalance = -3;
    Dice({kQuiet, kFirst, 0.999});
    RafRun();
    EXPECT_EQ(Chance(), " 16");  // from a base of 0: 23, then 20.7 and 15.75
}

TEST_F(AttackResolution, AHitIsGradedByTheWeaponAndTheUpwardGunsDrawNoFire)
{
    // Bf 110 with GUN1 8 and GUN2 4: on a d10 of 1..4 it fires upward with firepower 9.
    g->AircraftTypes.Writable()[kBf110].GUN2 = 4;
    // Kills and damage go out as messages; failures and return fire go only to the diary.
    const std::string msg = "msg: " + kIndent;
    const std::string returns = "diary: " + kIndent + "Air crew returns fire!";
    const std::string misses = "diary: " + kIndent + "Air crew misses nightfighter!";
    struct Case {
        const char* what;
        int c;                     // the attacker's number; with 2 aces, 1 and 2 of Staffel 1 are aces
        std::vector<double> dice;  // after the attack d100
        Lines outcome;
    };
    // The firepower drops from 9 upward to 8 forward, which moves the bands. A d100 of 11 destroys
    // upward but only damages forward, and 12 damages upward. Upward fire never draws the gunners;
    // forward fire draws them after damage or a failure, but not after a kill.
    const Case cases[] = {
        {"upward, 11 destroys",
         3,
         std::vector<double>{Rolls(1, 10), Rolls(11, 100)} + kBomberDestroyed,
         {msg + "Bf 110G-4 destroys a Lancaster from No. 97 Sqn" + kMusik}},
        {"upward, 12 damages, no return fire",
         3,
         std::vector<double>{Rolls(4, 10), Rolls(12, 100)} + kBomberDamaged,
         {msg + "Bf 110G-4 damages a Lancaster from No. 97 Sqn" + kMusik}},
        {"upward, 23 fails, no return fire",
         3,
         {Rolls(4, 10), Rolls(23, 100)},
         {"diary: " + kIndent + "Attack fails!"}},
        {"forward, 10 destroys, no return fire",
         3,
         std::vector<double>{Rolls(5, 10), Rolls(10, 100)} + kBomberDestroyed,
         {msg + "Bf 110G-4 destroys a Lancaster from No. 97 Sqn"}},
        {"forward, 11 damages and the gunners answer",
         3,
         std::vector<double>{Rolls(5, 10), Rolls(11, 100)} + kBomberDamaged + std::vector<double>{kNoGrade},
         {msg + "Bf 110G-4 damages a Lancaster from No. 97 Sqn", returns, misses}},
        {"forward, 21 fails and the gunners answer",
         3,
         {Rolls(10, 10), Rolls(21, 100), kNoGrade},
         {"diary: " + kIndent + "Attack fails!", returns, misses}},
        {"an ace shoots down",
         2,
         std::vector<double>{Rolls(5, 10), Rolls(1, 100)} + kBomberDestroyed,
         {msg + "An ace shoots down a Lancaster from No. 97 Sqn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        g->Units[kGruppe].Aces = 2;
        // Ten ready in the target slot and a raid of 30 keep the hit from running out of bombers.
        g->Units[kSquadron].Ready1 = 10;
        g->Missions[kRaid].Aircraft = 30;
        g->NachtjagdAttacks = 0;
        ScriptedSource& dice = Dice(std::vector<double>{kQuiet, kFirst, kSure} + c.dice);
        GermanRun(1, c.c);
        EXPECT_EQ(Outcome(), c.outcome);
        // A hit run counts one Nachtjagd attack whatever its grade.
        EXPECT_EQ(g->NachtjagdAttacks, 1);
        EXPECT_EQ(dice.Remaining(), 0u);
    }
}

TEST_F(AttackResolution, FirepowerBandsGradeTheHit)
{
    g->AircraftTypes.Writable()[kLancaster].GUN3 = 0;  // no return fire here
    struct Case {
        int firepower, roll;
        char grade;  // 'X' destroyed, 'D' damaged, '-' nothing
    };
    // Each band is probed at its edges. At firepower 6 a roll of 7 up to 18 damages and 19 fails.
    // Firepower 0 and 31 grade nothing even with a roll of 1.
    const Case cases[] = {
        {0, 1, '-'},   {1, 4, 'X'},   {2, 5, 'D'},   {2, 12, 'D'},  {2, 13, '-'},
        {3, 6, 'X'},   {6, 7, 'D'},   {6, 18, 'D'},  {6, 19, '-'},  {7, 10, 'X'},
        {8, 20, 'D'},  {8, 21, '-'},  {9, 11, 'X'},  {10, 22, 'D'}, {11, 14, 'X'},
        {12, 28, 'D'}, {13, 16, 'X'}, {16, 32, 'D'}, {16, 33, '-'}, {17, 24, 'X'},
        {20, 46, 'D'}, {21, 32, 'X'}, {30, 70, 'D'}, {30, 71, '-'}, {31, 1, '-'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "firepower " << c.firepower << ", roll " << c.roll);
        Forget();
        // Only GUN1 is set, so no weapon d10 is drawn; the script has none and Remaining()
        // confirms it.
        g->AircraftTypes.Writable()[kBf110].GUN1 = static_cast<int16_t>(c.firepower);
        g->Units[kSquadron].Ready1 = 10;
        g->Missions[kRaid].Aircraft = 30;
        std::vector<double> dice{kQuiet, kFirst, kSure, Rolls(c.roll, 100)};
        std::string outcome = "diary: " + kIndent + "Attack fails!";
        if (c.grade == 'X') {
            dice = dice + kBomberDestroyed;
            outcome = "msg: " + kIndent + "Bf 110G-4 destroys a Lancaster from No. 97 Sqn";
        } else if (c.grade == 'D') {
            dice = dice + kBomberDamaged;
            outcome = "msg: " + kIndent + "Bf 110G-4 damages a Lancaster from No. 97 Sqn";
        }
        ScriptedSource& source = Dice(dice);
        GermanRun();
        EXPECT_EQ(Outcome(), Lines{outcome});
        EXPECT_EQ(source.Remaining(), 0u);
    }
}

TEST_F(AttackResolution, TheBombersGunsAnswerByTheirArmamentAndTheDoctrineBalance)
{
    struct Case {
        int gun3, balance, raw, ready;
        char grade;   // on the fighter: 'X' destroyed, 'D' damaged, '-' missed
        int dieRoll;  // what DieRoll holds at the end (a hit leaves the pool's d10 of 10)
    };
    // Cases with GUN3 6 and balance 0 bound the bands: up to 3 destroys, up to 18 damages, and 19
    // misses. Balance 1 adds 2 to the raw roll and balance 2 adds 3. So at balance 2 a raw 3 only
    // damages, and a raw 17 misses as DieRoll 20. GUN3 5 misses even on a raw 1.
    const Case cases[] = {
        {6, 2, 3, 4, 'D', 10},  {6, 0, 3, 4, 'X', 10},  {6, 1, 3, 4, 'X', 10},
        {6, 1, 4, 4, 'D', 10},  {6, 0, 18, 4, 'D', 10}, {6, 0, 19, 4, '-', 19},
        {6, 2, 17, 4, '-', 20}, {6, 1, 17, 4, '-', 19}, {4, 0, 4, 4, 'X', 10},
        {4, 0, 12, 4, 'D', 10}, {4, 0, 13, 4, '-', 13}, {8, 0, 7, 4, 'X', 10},
        {8, 0, 25, 4, 'D', 10}, {8, 0, 26, 4, '-', 26}, {5, 0, 1, 4, '-', 1},
        {8, 0, 1, 0, '-', 10},  // a fighter Staffel with nothing left to hit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "GUN3 " << c.gun3 << ", balance " << c.balance << ", raw " << c.raw);
        Forget();
        g->VideoPlayed.Fill(0);
        g->AircraftTypes.Writable()[kLancaster].GUN3 = static_cast<int16_t>(c.gun3);
        g->DoctrineBalance = static_cast<int16_t>(c.balance);
        g->Units[kGruppe].Ready1 = static_cast<int16_t>(c.ready);
        g->Units[kGruppe].Damaged1 = 0;
        // The mission's aircraft count gives a destroyed fighter something to remove.
        g->Missions[kGruppe].Aircraft = 8;
        // The fighter hits and grades nothing; the gunners answer.
        std::vector<double> dice{kQuiet, kFirst, kSure, kNoGrade, Rolls(c.raw, 100)};
        // A hit draws the pool's d10, and so does the Staffel with none ready, whose hit is still
        // reported as a miss.
        if (c.grade != '-' || c.ready == 0) dice = dice + kFighterHit;
        ScriptedSource& source = Dice(dice);
        // Aircraft 4 is no ace, so the run is a plain forward attack.
        GermanRun(1, 4);

        Lines expected{"diary: " + kIndent + "Attack fails!", "diary: " + kIndent + "Air crew returns fire!"};
        if (c.grade == 'X')
            expected.push_back("msg: " + kIndent + "Lancaster destroys a Bf 110G-4 from II./NJG 1!");
        if (c.grade == 'D')
            expected.push_back("msg: " + kIndent + "Lancaster damages a Bf 110G-4 from II./NJG 1!");
        if (c.grade == '-') expected.push_back("diary: " + kIndent + "Air crew misses nightfighter!");
        EXPECT_EQ(Outcome(), expected);
        EXPECT_EQ(g->dice.DieRoll, c.dieRoll);
        EXPECT_EQ(source.Remaining(), 0u);
    }
}

TEST_F(AttackResolution, NoReturnFireAfterAMissOrAgainstAGermanFlight)
{
    {
        SCOPED_TRACE("a miss ends the run");
        // A miss takes only three draws and counts no attack.
        ScriptedSource& dice = Dice({kQuiet, kFirst, 0.999});
        GermanRun();
        EXPECT_EQ(Outcome(), Lines{});
        EXPECT_EQ(g->NachtjagdAttacks, 0);
        EXPECT_EQ(dice.Remaining(), 0u);
    }
    {
        SCOPED_TRACE("an RAF night fighter's attack draws no fire from a German flight");
        Forget();
        // The German type is given upward-rear guns, yet the RAF run still draws no fire from it.
        g->AircraftTypes.Writable()[kBf110].GUN3 = 4;
        ScriptedSource& dice = Dice({kQuiet, kFirst, kSure, kNoGrade});
        RafRun();
        EXPECT_EQ(Outcome(), Lines{"diary: " + kIndent + "Attack fails!"});
        EXPECT_EQ(g->NachtjagdAttacks, 0);
        EXPECT_EQ(dice.Remaining(), 0u);
    }
}

TEST_F(AttackResolution, TheVictimNumberDecidesWhetherAnAceDies)
{
    // The Mosquito NF (firepower 6) destroys a Bf 110 of Staffel 1, which has 4 ready and 3 aces.
    struct Case {
        int ts, victim;
        bool aceKilled;
    };
    // Staffel 1, with 3 aces among its 4 ready, draws a d4 victim number. Victim 2 is an ace and
    // dies, while 4 is not and the aces stay at 3. Staffel 2 draws no victim number at all.
    for (const Case& c : {Case{1, 2, true}, Case{1, 4, false}, Case{2, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << "Staffel " << c.ts << ", victim " << c.victim);
        Forget();
        g->VideoPlayed.Fill(0);
        g->Units[kGruppe].Aces = 3;
        g->Units[kGruppe].Ready1 = 4;
        g->Units[kGruppe].Ready2 = 4;
        std::vector<double> dice{kQuiet};
        if (c.ts == 1) dice.push_back(Rolls(c.victim, 4));
        // The run hits, a grade roll of 1 destroys, and the German fighter's loss takes one pool
        // d10.
        dice = dice + std::vector<double>{kSure, Rolls(1, 100)} + kFighterHit;
        ScriptedSource& source = Dice(dice);
        RafRun(c.ts);
        EXPECT_EQ(g->Units[kGruppe].Aces, c.aceKilled ? 2 : 3);
        EXPECT_EQ(source.Remaining(), 0u);
    }
}

TEST_F(AttackResolution, TheBattleIsSometimesHeard)
{
    const std::string b = kBar;
    struct Case {
        int d20;
        Lines sounds;
    };
    // A noise d20 of 1 or 2 records one sound and 3 or 4 another; 5 records nothing, as does the
    // fixture's quiet draw.
    for (const Case& c : {Case{1, {"240" + b + " 12" + b}}, Case{2, {"240" + b + " 12" + b}},
                          Case{3, {"240" + b + " 19" + b}}, Case{4, {"240" + b + " 19" + b}}, Case{5, {}}}) {
        SCOPED_TRACE(c.d20);
        Forget();
        Dice({Rolls(c.d20, 20), kFirst, 0.999});
        GermanRun();
        EXPECT_EQ(Recorded("240"), c.sounds);
    }
}

}  // namespace
}  // namespace kav::testing
