// Attack resolution: the chance of a run from its modifiers, the grade of a hit by firepower and
// weapon, the victim number and the ace, and the bomber's return fire.
#include "engine/night/attack_resolution.h"

#include <functional>

#include "engine/night/loss_assessment.h"
#include "tests/engine/night/intercept_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;
// Every outcome line after the prefix starts with these eleven spaces.
const std::string kIndent(11, ' ');
// Appended to the message of a hit made with the upward guns in the cases below.
const std::string kMusik = " using schr\xE4" "ge musik!";
// Scripted draws are fractions turned into dice; 0.99 on the noise d20 is a roll that records no
// sound.
const double kQuiet = 0.99;     // the noise d20 plays nothing
const double kFirst = 0.0;      // the victim number 1
// The draw that RndFor turns into a d100 of 1, below any chance of at least 1, so the attack
// always hits.
const double kSure = RndFor(1, 100);
const double kNoGrade = 0.999;  // a grade or return-fire d100 of 100
// Assess_Loss's own draws: an RAF bomber destroyed (pool d10, the one-in-five, the clip d100),
// an RAF bomber damaged (pool d10, the sound d100), a German fighter (pool d10 only).
const std::vector<double> kBomberDestroyed{0.99, 0.5, 0.99};
const std::vector<double> kBomberDamaged{0.99, 0.99};
const std::vector<double> kFighterHit{0.99};

// Concatenates draw lists; the left side is taken by value, so that copy is the one appended to
// and returned.
std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class AttackResolution : public InterceptFixture {
protected:
    // Illumination 50, no aces and no video yet played are the starting conditions every run below
    // assumes.
    AttackResolution()
    {
        g->Illumination = 50;
        g->Units[kGruppe].Aces = 0;
        g->VideoPlayed.Fill(0);
    }

    // A run of Gruppe 3's Staffel b, aircraft c, on squadron 40 of raid F.
    void GermanRun(int b = 1, int c = 1, int attackClass = kAttackClassNachtjagd)
    {
        Resolve_Attack(*g, kRaid, kSquadron, 1, kLancaster, kGruppe, kGruppe, b, c, kBf110, attackClass);
    }

    // A run of the Mosquito NF of squadron 110 on Staffel ts of the German flight.
    void RafRun(int ts = 1)
    {
        // The roles are swapped: the German flight's Gruppe and Staffel stand where the raid and
        // squadron stood, with the Staffel's own aircraft type taken from SlotType.
        Resolve_Attack(*g, kGruppe, kGruppe, ts, g->Units[kGruppe].SlotType(ts), kNightfighterRaid,
                       kNightfighterSquadron, 1, 1, kRafNightfighter, kAttackClassRafNightfighter);
    }

    // The chance the run's second diary line reports.
    std::string Chance() const
    {
        const std::string label = kIndent + "% Chance of Attack: ";
        for (const auto& line : DiaryOnly())
            if (line.rfind(label, 0) == 0) return line.substr(label.size(), line.find("   Result") - label.size());
        return "<none>";
    }

    // The night's lines after the run's two opening diary lines.
    Lines Outcome() const
    {
        Lines night = Night();
        // The first two diary lines open every run; a night shorter than that is returned whole so
        // the failure shows what was there.
        return night.size() < 2 ? night : Lines(night.begin() + 2, night.end());
    }
};

TEST_F(AttackResolution, TheChanceIsBuiltClampedScaledAndRaised)
{
    // The base run: class 1 under radar balance 0, illumination 50, a Bf 110 10 mph faster than
    // the Lancaster, no airborne radar, no ace, morale 80 and experience 70, a raid of 30.
    struct Case {
        const char* what;
        std::function<void(Game&, int& b, int& c)> setup;
        const char* chance;
    };
    auto base = [](Game& g) {
        // 250 mph is 10 mph above the Lancaster, since the "margin 1" case below is 241 mph; EW1 0
        // means no airborne radar.
        g.AircraftTypes[kBf110].SPEED = 250;
        g.AircraftTypes[kBf110].EW1 = 0;
        g.Units[kGruppe].Morale = 80;
        g.Units[kGruppe].Experience = 70;
    };
    // With morale and experience at 100 the scaling steps leave the sum as it is, so the cases
    // built on it show the raw modifiers.
    auto full = [&](Game& g) {  // morale and experience 100, so the sum is read directly
        base(g);
        g.Units[kGruppe].Morale = 100;
        g.Units[kGruppe].Experience = 100;
    };
    // Each factory returns a setup that starts from full and changes one input, so a case's result
    // differs from full's 19 only by that input.
    auto speed = [&](int mph) { return [=](Game& g, int&, int&) { full(g); g.AircraftTypes[kBf110].SPEED = static_cast<int16_t>(mph); }; };
    auto light = [&](int percent) { return [=](Game& g, int&, int&) { full(g); g.Illumination = static_cast<int16_t>(percent); }; };
    auto radar = [&](int balance) { return [=](Game& g, int&, int&) { full(g); g.AirborneRadarBalance = static_cast<int16_t>(balance); }; };
    const Case cases[] = {
        {"9 + 0 + 15 - 5 = 19, then 15.2 and 10.5", [&](Game& g, int&, int&) { base(g); }, " 10"},
        {"taking off: 59, 47, 33", [&](Game& g, int&, int&) { base(g); g.Missions[kRaid].Activity = 2; }, " 33"},
        {"returning", [&](Game& g, int&, int&) { base(g); g.Missions[kRaid].Activity = 17; }, " 33"},
        {"landing", [&](Game& g, int&, int&) { base(g); g.Missions[kRaid].Activity = 19; }, " 33"},
        {"ace: aircraft 2 of Staffel 1, 3 aces", [&](Game& g, int&, int& c) { base(g); g.Units[kGruppe].Aces = 3; c = 2; }, " 27"},
        {"aircraft 4 is no ace", [&](Game& g, int&, int& c) { base(g); g.Units[kGruppe].Aces = 3; c = 4; }, " 10"},
        {"Staffel 2 has no aces", [&](Game& g, int& b, int&) { base(g); g.Units[kGruppe].Aces = 3; b = 2; }, " 10"},
        {"a raid of 24 falls to 0, floored at 1", [&](Game& g, int&, int&) { base(g); g.Missions[kRaid].Aircraft = 24; }, " 1"},
        {"airborne radar adds its EW1", [&](Game& g, int&, int&) { full(g); g.AircraftTypes[kBf110].EW1 = 2; }, " 26"},
        {"-4 becomes 1 and stays 1 at morale 60", [&](Game& g, int&, int&) {
             full(g); g.Illumination = 30; g.AircraftTypes[kBf110].SPEED = 240; g.AircraftTypes[kBf110].EW1 = 2;
             g.Units[kGruppe].Morale = 60; }, " 1"},
        {"exactly 0 stays 0 until the bonuses", [&](Game& g, int&, int&) {
             full(g); g.AirborneRadarBalance = 2; g.AircraftTypes[kBf110].SPEED = 240; g.Units[kGruppe].Morale = 60;
             // The sum is exactly 0 here, so the bonus 5 is added to 0; in the next case the sum
             // is below 0, becomes 1 first, and the same bonus gives 6.
             g.GermanAttackBonus = 5; }, " 5"},
        {"below 0 is 1 before the bonuses", [&](Game& g, int&, int&) {
             full(g); g.AirborneRadarBalance = 2; g.Illumination = 30; g.AircraftTypes[kBf110].SPEED = 240;
             g.Units[kGruppe].Morale = 60; g.GermanAttackBonus = 5; }, " 6"},
        {"clamped to 100 before the bonuses", [&](Game& g, int&, int& c) {
             full(g); g.Illumination = 90; g.AircraftTypes[kBf110].SPEED = 280; g.Missions[kRaid].Activity = 2;
             // The sum is capped at 100 and only then is the bonus 3 added, so 103 is reported.
             g.Units[kGruppe].Aces = 1; c = 1; g.GermanAttackBonus = 3; }, " 103"},
        {"every German bonus, no ceiling", [&](Game& g, int&, int& c) {
             full(g); g.Missions[kRaid].Activity = 2; g.Units[kGruppe].Aces = 3; c = 2; g.GermanAttackBonus = 2;
             g.InterceptionHandicap = 3; g.Missions[kRaid].Target = 13; g.SpecialTypeAttackBonus = 4;
             g.ComputerSide = 2; g.AiFighterFactor = 6; }, " 104"},
        {"the special bonus only for its targets", [&](Game& g, int&, int&) {
             full(g); g.Missions[kRaid].Target = 12; g.SpecialTypeAttackBonus = 4; }, " 19"},
        {"the computer's factor only when it plays the Germans", [&](Game& g, int&, int&) {
             full(g); g.ComputerSide = 1; g.AiFighterFactor = 6; }, " 19"},
        {"the computer plays both sides", [&](Game& g, int&, int&) {
             full(g); g.ComputerSide = 3; g.AiFighterFactor = 6; }, " 25"},
        {"illumination 20", light(20), " 9"},
        {"illumination 21", light(21), " 14"},
        {"illumination 40", light(40), " 14"},
        {"illumination 60", light(60), " 19"},
        {"illumination 61", light(61), " 24"},
        {"illumination 80", light(80), " 24"},
        {"illumination 81", light(81), " 29"},
        {"illumination below 0", light(-1), " 29"},
        {"slower than the target", speed(200), " 1"},
        {"margin 1", speed(241), " 5"},
        {"margin 2", speed(242), " 5"},
        {"margin 3", speed(243), " 6"},
        {"margin 4", speed(244), " 7"},
        {"margin 5", speed(245), " 14"},
        {"margin 6", speed(246), " 15"},
        {"margin 7", speed(247), " 19"},
        {"margin 30", speed(270), " 19"},
        {"margin 31", speed(271), " 29"},
        {"radar balance -2", radar(-2), " 13"},
        {"radar balance -1", radar(-1), " 16"},
        {"radar balance 1", radar(1), " 22"},
        {"radar balance 2", radar(2), " 25"},
        {"radar balance outside -2..2", radar(3), " 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forget clears the lines recorded by the previous case so Chance reads only this run's
        // diary.
        Forget();
        // Copying and later assigning through a GameState reference touches only that base part,
        // so the fixture's fakes are left alone while the records go back to the fixture's values.
        const GameState saved = *g;  // every case starts from the fixture's records
        int b = 1, n = 1;
        c.setup(*g, b, n);
        // The d100 of 100 misses at every chance up to 100; the two spare d100s of 100 are there
        // for the 103 and 104 cases, where the run still hits and a grade roll and a return-fire
        // roll follow.
        Dice({kQuiet, kFirst, 0.999, kNoGrade, kNoGrade});
        GermanRun(b, n);
        EXPECT_EQ(Chance(), c.chance);
        static_cast<GameState&>(*g) = saved;
    }
}

TEST_F(AttackResolution, OtherClassesStartFromTheirOwnBase)
{
    g->Units[kGruppe].Morale = 100;
    g->Units[kGruppe].Experience = 100;
    g->AircraftTypes[kBf110].EW1 = 0;
    g->AircraftTypes[kBf110].SPEED = 250;
    // Balance 3 lies outside -2 to 2; with morale and experience at 100 the class starts from 70
    // here.
    g->AirborneRadarBalance = 3;
    Dice({kQuiet, kFirst, 0.999});
    GermanRun(1, 1, kAttackClassGermanOther);
    EXPECT_EQ(Chance(), " 70");

    // An RAF night fighter on a German flight: 27 + 10 + 10 + 3 = 50, then 45, then 33.75;
    // neither the small-raid cut nor the German bonuses apply.
    Forget();
    g->RafNightfighterAttackBase = 30;
    g->AirborneRadarBalance = 1;
    g->Illumination = 90;
    g->AircraftTypes[kBf110].SPEED = 300;
    // The Mosquito is 5 mph faster, the margin the 50 in the comment above is built from.
    g->AircraftTypes[kRafNightfighter].SPEED = 305;  // 5 mph faster than the Bf 110
    g->Units[kNightfighterSquadron].Morale = 90;
    g->Units[kNightfighterSquadron].Experience = 75;
    g->GermanAttackBonus = 7;
    g->ComputerSide = 2;
    g->AiFighterFactor = 7;
    Dice({kQuiet, kFirst, 0.999});
    RafRun();
    EXPECT_EQ(Chance(), " 34");

    Forget();
    // Only the radar balance changes from the run above, which shows how a balance of -3 moves the
    // RAF base.
    g->AirborneRadarBalance = -3;
    Dice({kQuiet, kFirst, 0.999});
    RafRun();
    EXPECT_EQ(Chance(), " 16");  // from a base of 0: 23, then 20.7 and 15.75
}

TEST_F(AttackResolution, AHitIsGradedByTheWeaponAndTheUpwardGunsDrawNoFire)
{
    // Bf 110 with GUN1 8 and GUN2 4: on a d10 of 1..4 it fires upward with firepower 9.
    g->AircraftTypes[kBf110].GUN2 = 4;
    const std::string msg = "msg: " + kIndent;
    const std::string returns = "diary: " + kIndent + "Air crew returns fire!";
    const std::string misses = "diary: " + kIndent + "Air crew misses nightfighter!";
    struct Case {
        const char* what;
        int c;  // the attacker's number; with 2 aces, 1 and 2 of Staffel 1 are aces
        std::vector<double> dice;  // after the attack d100
        Lines outcome;
    };
    const Case cases[] = {
        {"upward, 11 destroys", 3, std::vector<double>{Rolls(1, 10), Rolls(11, 100)} + kBomberDestroyed,
         {msg + "Bf 110G-4 destroys a Lancaster from No. 97 Sqn" + kMusik}},
        {"upward, 12 damages, no return fire", 3, std::vector<double>{Rolls(4, 10), Rolls(12, 100)} + kBomberDamaged,
         {msg + "Bf 110G-4 damages a Lancaster from No. 97 Sqn" + kMusik}},
        {"upward, 23 fails, no return fire", 3, {Rolls(4, 10), Rolls(23, 100)}, {"diary: " + kIndent + "Attack fails!"}},
        {"forward, 10 destroys, no return fire", 3, std::vector<double>{Rolls(5, 10), Rolls(10, 100)} + kBomberDestroyed,
         {msg + "Bf 110G-4 destroys a Lancaster from No. 97 Sqn"}},
        {"forward, 11 damages and the gunners answer", 3,
         std::vector<double>{Rolls(5, 10), Rolls(11, 100)} + kBomberDamaged + std::vector<double>{kNoGrade},
         {msg + "Bf 110G-4 damages a Lancaster from No. 97 Sqn", returns, misses}},
        {"forward, 21 fails and the gunners answer", 3, {Rolls(10, 10), Rolls(21, 100), kNoGrade},
         {"diary: " + kIndent + "Attack fails!", returns, misses}},
        {"an ace shoots down", 2, std::vector<double>{Rolls(5, 10), Rolls(1, 100)} + kBomberDestroyed,
         {msg + "An ace shoots down a Lancaster from No. 97 Sqn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        g->Units[kGruppe].Aces = 2;
        g->Units[kSquadron].Ready1 = 10;
        g->Missions[kRaid].Aircraft = 30;
        g->NachtjagdAttacks = 0;
        // The victim d100 and attack d100 come first, then the case's weapon d10, grade d100, loss
        // draws and return-fire d100; nothing remaining proves each path takes exactly those
        // draws.
        ScriptedSource& dice = Dice(std::vector<double>{kQuiet, kFirst, kSure} + c.dice);
        GermanRun(1, c.c);
        EXPECT_EQ(Outcome(), c.outcome);
        EXPECT_EQ(g->NachtjagdAttacks, 1);
        EXPECT_EQ(dice.Remaining(), 0u);
    }
}

TEST_F(AttackResolution, FirepowerBandsGradeTheHit)
{
    g->AircraftTypes[kLancaster].GUN3 = 0;  // no return fire here
    struct Case {
        int firepower, roll;
        char grade;  // 'X' destroyed, 'D' damaged, '-' nothing
    };
    const Case cases[] = {
        {0, 1, '-'},   {1, 4, 'X'},   {2, 5, 'D'},   {2, 12, 'D'},  {2, 13, '-'},  {3, 6, 'X'},
        {6, 7, 'D'},   {6, 18, 'D'},  {6, 19, '-'},  {7, 10, 'X'},  {8, 20, 'D'},  {8, 21, '-'},
        {9, 11, 'X'},  {10, 22, 'D'}, {11, 14, 'X'}, {12, 28, 'D'}, {13, 16, 'X'}, {16, 32, 'D'},
        {16, 33, '-'}, {17, 24, 'X'}, {20, 46, 'D'}, {21, 32, 'X'}, {30, 70, 'D'}, {30, 71, '-'},
        {31, 1, '-'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "firepower " << c.firepower << ", roll " << c.roll);
        Forget();
        g->AircraftTypes[kBf110].GUN1 = static_cast<int16_t>(c.firepower);
        g->Units[kSquadron].Ready1 = 10;
        g->Missions[kRaid].Aircraft = 30;
        // No weapon d10 is scripted, so these runs draw straight from the victim roll and the sure
        // hit to the grade roll.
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
        char grade;  // on the fighter: 'X' destroyed, 'D' damaged, '-' missed
        int dieRoll;  // what DieRoll holds at the end (a hit leaves the pool's d10 of 10)
    };
    const Case cases[] = {
        {6, 2, 3, 4, 'D', 10}, {6, 0, 3, 4, 'X', 10}, {6, 1, 3, 4, 'X', 10}, {6, 1, 4, 4, 'D', 10},
        {6, 0, 18, 4, 'D', 10}, {6, 0, 19, 4, '-', 19}, {6, 2, 17, 4, '-', 20}, {6, 1, 17, 4, '-', 19},
        {4, 0, 4, 4, 'X', 10}, {4, 0, 12, 4, 'D', 10}, {4, 0, 13, 4, '-', 13}, {8, 0, 7, 4, 'X', 10},
        {8, 0, 25, 4, 'D', 10}, {8, 0, 26, 4, '-', 26}, {5, 0, 1, 4, '-', 1},
        {8, 0, 1, 0, '-', 10},  // a fighter Staffel with nothing left to hit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "GUN3 " << c.gun3 << ", balance " << c.balance << ", raw " << c.raw);
        Forget();
        g->VideoPlayed.Fill(0);
        g->AircraftTypes[kLancaster].GUN3 = static_cast<int16_t>(c.gun3);
        g->DoctrineBalance = static_cast<int16_t>(c.balance);
        g->Units[kGruppe].Ready1 = static_cast<int16_t>(c.ready);
        g->Units[kGruppe].Damaged1 = 0;
        g->Missions[kGruppe].Aircraft = 8;
        // The fighter hits and grades nothing; the gunners answer.
        std::vector<double> dice{kQuiet, kFirst, kSure, kNoGrade, Rolls(c.raw, 100)};
        // The loss pool's d10 is drawn on a hit and also when the Staffel has nothing ready, which
        // is why that case's DieRoll ends on 10.
        if (c.grade != '-' || c.ready == 0) dice = dice + kFighterHit;
        ScriptedSource& source = Dice(dice);
        GermanRun(1, 4);

        Lines expected{"diary: " + kIndent + "Attack fails!", "diary: " + kIndent + "Air crew returns fire!"};
        if (c.grade == 'X') expected.push_back("msg: " + kIndent + "Lancaster destroys a Bf 110G-4 from II./NJG 1!");
        if (c.grade == 'D') expected.push_back("msg: " + kIndent + "Lancaster damages a Bf 110G-4 from II./NJG 1!");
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
        // A d100 of 100 misses, so nothing past the opening lines is written, no attack is counted
        // and no further dice are drawn.
        ScriptedSource& dice = Dice({kQuiet, kFirst, 0.999});
        GermanRun();
        EXPECT_EQ(Outcome(), Lines{});
        EXPECT_EQ(g->NachtjagdAttacks, 0);
        EXPECT_EQ(dice.Remaining(), 0u);
    }
    {
        SCOPED_TRACE("an RAF night fighter's attack draws no fire from a German flight");
        Forget();
        // The Bf 110 is given rear guns that could answer, yet no return-fire d100 is scripted,
        // and nothing remaining proves none was taken.
        g->AircraftTypes[kBf110].GUN3 = 4;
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
    // Staffel 1's victim 2 is within its 3 aces, so an ace dies; victim 4 is not. Staffel 2 has no
    // aces and draws no victim number.
    for (const Case& c : {Case{1, 2, true}, Case{1, 4, false}, Case{2, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << "Staffel " << c.ts << ", victim " << c.victim);
        Forget();
        g->VideoPlayed.Fill(0);
        g->Units[kGruppe].Aces = 3;
        g->Units[kGruppe].Ready1 = 4;
        g->Units[kGruppe].Ready2 = 4;
        std::vector<double> dice{kQuiet};
        // The victim is a roll out of the 4 ready aircraft, drawn only for Staffel 1.
        if (c.ts == 1) dice.push_back(Rolls(c.victim, 4));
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
    // A noise d20 of 1 or 2 records one sound and 3 or 4 another; a 5 records nothing.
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
