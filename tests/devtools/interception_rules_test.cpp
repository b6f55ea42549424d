// The interception calculator's rules as tables over a small set of aircraft types: the light
// bands, the speed table, whole calculations with their labels and log, the kill and damage
// bands, the boxes' numbers and the two analysis tables.
#include "devtools/rules/interception_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/rules/interception_window.h"

namespace kav {
namespace {

// These are type numbers in the fixture's table. The calculator's type lists are zero-based, so
// type n is chosen at position n - 1.
constexpr int kBomber = 1;
constexpr int kLongNamed = 12;  // a name of the full 20 characters
constexpr int kUnarmed = 14;    // GUN1 0, no radar
constexpr int kArmed = 15;      // GUN1 9, radar 2, 5 mph over the bomber

// Only name, speed, GUN1 and EW1 are set; every other field keeps AircraftType's default.
AircraftType Plane(const char* name, int16_t speed, int16_t gun = 0, int16_t ew = 0)
{
    AircraftType t;
    t.NAME = name;
    t.SPEED = speed;
    t.GUN1 = gun;
    t.EW1 = ew;
    return t;
}

class InterceptionRules : public ::testing::Test {
protected:
    InterceptionRules()
    {
        types[kBomber] = Plane("Halifax", 250);
        types[2] = Plane("Lancaster", 260);
        types[3] = Plane("Stirling", 230);
        types[4] = Plane("Wellington", 240);
        types[5] = Plane("Mosquito", 380);
        types[kLongNamed] = Plane("Messerschmitt Bf110G", 255, 13, 2);
        types[kUnarmed] = Plane("Dornier", 260);
        types[kArmed] = Plane("Junkers", 255, 9, 2);
        // Eleven box texts in box order: box 0 is air-to-air, boxes 1–3 are light, speed and
        // radar, and boxes 4 and 5 are morale and experience, at 90 each. The rest are zero.
        boxes = {"9", "", "", "", "90", "90", "0", "0", "0", "0", "0"};
    }

    // The light chosen through the moon and cloud lists, as the developer does.
    void Light(int moonPosition, int cloudPosition)
    {
        ChooseInCalculatorList(calc, 2, moonPosition, 0);
        ChooseInCalculatorList(calc, 3, cloudPosition, 0);
    }
    // Box texts go through ReadModifierBoxes, and the breakdown is appended to the fixture's log.
    InterceptionResults Calculate() { return calc.CalculateResults(ReadModifierBoxes(boxes), log); }

    AircraftTypeTable types;
    // Members are built in declaration order, so `types` exists before calc is constructed from
    // it.
    InterceptionCalculator calc{types};
    ModifierBoxTexts boxes;
    std::vector<std::string> log;
};

TEST_F(InterceptionRules, LightBandsFollowTheMoonAndClouds)
{
    struct Case {
        int moon, cloud;  // list positions
        int16_t level, modifier;
    };
    const Case cases[] = {
        {1, 2, 50, 0},   {2, 0, 100, 10}, {1, 1, 60, 0},  {0, 3, 0, -10}, {0, 1, 20, -10},
        {0, 0, 30, -5},  {1, 3, 40, -5},  {1, 0, 70, 5},  {2, 2, 80, 5},  {2, 1, 90, 10},
    };
    for (const Case& c : cases) {
        ChooseInCalculatorList(calc, 2, c.moon, 0);
        const std::vector<BoxText> shown = ChooseInCalculatorList(calc, 3, c.cloud, 0);
        SCOPED_TRACE(::testing::Message() << "moon " << c.moon << " cloud " << c.cloud);
        EXPECT_EQ(calc.LightLevel, c.level);
        // Non-negative modifiers show with a leading space and negative ones with their sign: 10
        // appears as " 10", and -5 as "-5".
        const std::string text = (c.modifier < 0 ? "" : " ") + std::to_string(c.modifier);
        EXPECT_EQ(shown, (std::vector<BoxText>{{1, text}}));
        EXPECT_EQ(calc.Get_LightF(), c.modifier);
    }
}

TEST_F(InterceptionRules, SpeedAdvantageTable)
{
    struct Case {
        int advantage;
        int16_t modifier;
    };
    const Case cases[] = {{-20, -10}, {0, -10}, {1, 1},   {2, 1},   {3, 2},   {4, 3},
                          {5, 10},    {6, 11},  {7, 15},  {30, 15}, {31, 25}, {200, 25}};
    calc.AttackerType = kArmed;
    for (const Case& c : cases) {
        // Bomber speed is set so attacker minus bomber equals the case's advantage exactly. At the
        // points tested, 0 or less gives -10, 1–2 gives 1, 5 gives 10, 7–30 gives 15 and 31 or
        // more gives 25.
        types[kBomber].SPEED = static_cast<int16_t>(types[kArmed].SPEED - c.advantage);
        // Choosing the bomber recalculates the speed modifier and returns only box 2.
        const std::vector<BoxText> shown = ChooseInCalculatorList(calc, 1, kBomber - 1, 0);
        EXPECT_EQ(calc.SpeedD(), c.modifier) << "advantage " << c.advantage;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].box, 2);
    }
}

TEST_F(InterceptionRules, CalculationsGiveTheLabelsAndTheBreakdown)
{
    struct Case {
        const char* what;
        int attacker;
        const char* airToAir;
        const char* moraleAndExperience;
        int moon, cloud;
        const char* interception;
        const char* killDamage;
    };
    const Case cases[] = {
        // 0.8 x 0.8 x (12 + 0 + 2 + 10) = 15.36; kill and damage from the shown 15.4.
        {"German +1 at half-moon and broken cloud", kLongNamed, "12", "80", 1, 2, "15.4", "2.5% / 4.9%"},
        // 0.9 x 0.9 x (9 - 10 - 5 + 15) = 7.29; no radar counts -5; .11 and .22 of 7.3.
        {"parity in the dark without radar", kUnarmed, "9", "90", 0, 3, "7.3", ".% / .%"},
        {"a sum below 1 counts 1", kLongNamed, "-40", "90", 0, 3, "1.", ".2% / .3%"},
        {"an empty morale box counts 1", kArmed, "9", "", 2, 0, "1.", ".1% / .2%"},
    };
    types[kUnarmed].SPEED = 265;  // 15 mph over the bomber: 15
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseInCalculatorList(calc, 0, c.attacker - 1, 0);
        ChooseInCalculatorList(calc, 1, kBomber - 1, 0);
        Light(c.moon, c.cloud);
        boxes[0] = c.airToAir;
        // The same text goes into both boxes: "80" gives a factor of .8 for each, as the breakdown
        // log shows.
        boxes[4] = boxes[5] = c.moraleAndExperience;
        const InterceptionResults r = Calculate();
        EXPECT_EQ(r.interception, c.interception);
        EXPECT_EQ(r.killDamage, c.killDamage);
    }
}

TEST_F(InterceptionRules, TheBreakdownGoesToTheLogLineByLine)
{
    ChooseInCalculatorList(calc, 0, kLongNamed - 1, 0);
    Light(1, 2);
    boxes = {"12", "99", "99", "99", "80", "80", "-15", "30", "5", "7", "2"};
    Calculate();
    // 0.8 x 0.8 x (12 + 0 + 2 - 15 + 30 + 5 + 7 + 2 + 10) = 33.92; the rows typed into the
    // light, speed and radar boxes count nothing, handicap, AI factor and additions are not logged.
    const std::vector<std::string> expected = {
        "-------------------------------", "Messerschmitt Bf110G vs. Halifax", "Air-to-Air:  12",
        "Illumination:  0", "Speed:  10", "EW:  2", "Morale:  .8", "Experience:  .8", "Small Raid: -15",
        "Ace Factor:  30", "IP: 33.9"};
    // The log starts empty in the fixture, so the whole vector equals one breakdown, opening with
    // its separator.
    EXPECT_EQ(log, expected);
}

TEST_F(InterceptionRules, KillAndDamageBandsByForwardFirepower)
{
    struct Case {
        int16_t gun;
        float kill, damage;
    };
    // Bands by GUN1 at the points tested: 1–2 give .04/.08, 3–6 give .06/.12, 13–16 give .16/.32,
    // and 21–30 give .32/.38. A GUN1 of 0, a negative value or 31 gives nothing.
    const Case cases[] = {{1, .04f, .08f},  {2, .04f, .08f},  {3, .06f, .12f},  {6, .06f, .12f},
                          {7, .08f, .16f},  {9, .11f, .22f},  {11, .14f, .28f}, {13, .16f, .32f},
                          {16, .16f, .32f}, {17, .24f, .46f}, {21, .32f, .38f}, {30, .32f, .38f},
                          {0, 0, 0},        {-3, 0, 0},       {31, 0, 0}};
    calc.AttackerType = kArmed;
    for (const Case& c : cases) {
        types[kArmed].GUN1 = 13;
        calc.PHitKill();  // an earlier attacker's fractions must not carry over
        types[kArmed].GUN1 = c.gun;
        calc.PHitKill();
        // The 13-gun call beforehand leaves non-zero fractions, so the zero cases show that
        // PHitKill resets them.
        EXPECT_FLOAT_EQ(calc.KillFraction, c.kill) << "GUN1 " << c.gun;
        EXPECT_FLOAT_EQ(calc.DamageFraction, c.damage) << "GUN1 " << c.gun;
    }
}

TEST_F(InterceptionRules, AnAttackerWithoutGunsKillsNothingHoweverOftenCalculated)
{
    ChooseInCalculatorList(calc, 0, kLongNamed - 1, 0);
    // An armed attacker first produces real fractions. Switching to the gunless type then shows
    // zero fractions as bare points on every repeat.
    EXPECT_NE(Calculate().killDamage, ".% / .%");
    ChooseInCalculatorList(calc, 0, kUnarmed - 1, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Calculate().killDamage, ".% / .%");
}

TEST_F(InterceptionRules, BoxesReadTheirLeadingNumberUnrounded)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"12", 12},     {" 12.5x", 12.5}, {"-7", -7},  {"2.25", 2.25}, {"", 0},
                          {"abc", 0},     {"x12", 0},       {".5", 0.5}, {"&H10", 16},   {"1e400", 0},
                          {"1,5", 1}};
    // Leading spaces are skipped and trailing text is ignored. A text with no leading number gives
    // 0, "&H10" reads as hex 16, an out-of-range "1e400" gives 0, and a comma ends the number.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(BoxNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(InterceptionRules, HugeBoxesGiveAFigureNotAFault)
{
    ChooseInCalculatorList(calc, 0, kArmed - 1, 0);
    boxes = {"9e10", "", "", "", "9e10", "9e10", "0", "0", "0", "0", "0"};
    const InterceptionResults r = Calculate();
    // The huge product still comes back as a figure: a digit string over 20 characters ending in
    // the point, not a failure.
    EXPECT_EQ(r.interception.back(), '.');
    EXPECT_GT(r.interception.size(), 20u);
}

// The lines of one table: its header, then per bomber the separator, the bomber's line and one
// row per attacker, a row that wraps taking two lines.
TEST_F(InterceptionRules, PrintAnalysisWritesBothTablesAndKeepsTheChoice)
{
    types[kUnarmed].SPEED = 265;
    ChooseInCalculatorList(calc, 0, kArmed - 1, 0);
    ChooseInCalculatorList(calc, 1, 2 - 1, 0);
    // Moon position 2 with cloud 0 is light level 100, modifier +10.
    Light(2, 0);
    const InterceptionResults before = Calculate();

    // Clearing puts the first table's header at log.begin(), which the ASSERT below requires.
    log.clear();
    calc.PrintAnalysis(ReadModifierBoxes(boxes), log);
    // PrintAnalysis walks every attacker and bomber but must leave both choices as they were. A
    // fresh calculation then matches the earlier results exactly.
    EXPECT_EQ(calc.AttackerType, kArmed);
    EXPECT_EQ(calc.DefenderType, 2);
    std::vector<std::string> after;
    const InterceptionResults again = calc.CalculateResults(ReadModifierBoxes(boxes), after);
    EXPECT_EQ(again.interception, before.interception);
    EXPECT_EQ(again.killDamage, before.killDamage);

    const auto intercept = std::find(log.begin(), log.end(), "------------------KAV INTERCEPT PROBABLITIES--------------------");
    const auto kill = std::find(log.begin(), log.end(), "-------------KAV KILL/DAMAGED PROBABLITIES---------------");
    ASSERT_EQ(intercept, log.begin());
    ASSERT_NE(kill, log.end());
    const std::vector<std::string> settings = {"Technical Advantage:  9%", "Experience:  90%", "Morale:  90%",
                                               "Ace Factor:  0%", "AI Fighter Factor:  0%", "Additional Modifiers:  0%"};
    // Each header is followed by six setting lines taken from the boxes: air-to-air 9, experience
    // and morale 90, the rest 0.
    EXPECT_TRUE(std::equal(settings.begin(), settings.end(), intercept + 1));
    EXPECT_TRUE(std::equal(settings.begin(), settings.end(), kill + 1));

    // Each bomber's block: separator, the bomber's line, 21 rows (the 20-character name wraps).
    auto checkTable = [&](auto first, auto last, const std::string& separator, const std::string& heading) {
        int bombers = 0, rows = 0;
        for (auto it = first; it != last; ++it) {
            if (*it == separator) {
                ++bombers;
                ASSERT_NE(it + 1, last);
                // Bombers are types 1 to 5 in list order, so the count so far is also the type
                // number. The name is padded to 19 columns before the heading.
                EXPECT_EQ(*(it + 1), (std::string(types[bombers].NAME.Trimmed()) + std::string(19 - types[bombers].NAME.Trimmed().size(), ' ') + heading));
            } else if (it->rfind("   ", 0) == 0 && it->back() == '%') {
                ++rows;
            }
        }
        EXPECT_EQ(bombers, 5);
        EXPECT_EQ(rows, 5 * 21);
    };
    // Each table starts seven lines after its header, past the header itself and the six settings.
    checkTable(intercept + 7, kill, "---------------------BOMBER--------------------------", "Bad   Good  Best");
    checkTable(kill + 7, log.end(), "------------------------BOMBER--------------------------------",
               "Bad          Good             Best");

    // Halifax's rows of the long-named type (wrapped) and of two short-named ones.
    // The first line from `from` on that starts with `start`, and the line after it.
    const auto row = [&](auto from, const std::string& start, int after = 0) {
        const auto it = std::find_if(from, log.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        // If no line matches, or the offset runs past the end, this returns "(none)", so the
        // comparison fails instead of reading out of range.
        return log.end() - it > after ? *(it + after) : std::string("(none)");
    };
    EXPECT_EQ(row(intercept, "   Messerschmitt"), "   Messerschmitt Bf110G");
    EXPECT_EQ(row(intercept, "   Messerschmitt", 1), "                   8.9%  17.%  25.1%");
    EXPECT_EQ(row(intercept, "   Dornier"), "   Dornier         7.3%  15.4% 23.5%");
    // Junkers shares speed 255 and radar 2 with the long-named type, so their interception figures
    // match. Dornier, at 265 mph with no radar, differs.
    EXPECT_EQ(row(intercept, "   Junkers"), "   Junkers         8.9%  17.%  25.1%");
    EXPECT_EQ(row(kill, "   Dornier"), "   Dornier         .%/.%        .%/.%            .%/.%");
    // Kill and damage use the shown interception figures: 8.9 × .11 = .979 and × .22 = 1.958,
    // giving "1.%/2.%"; 17.0 gives 1.9/3.7; and 25.1 gives 2.8/5.5.
    EXPECT_EQ(row(kill, "   Junkers"), "   Junkers         1.%/2.%      1.9%/3.7%        2.8%/5.5%");
}

TEST_F(InterceptionRules, LoadAndChoicesFillTheBoxes)
{
    const std::vector<BoxText> load = LoadCalculator(calc);
    // Before the load's attacker choice both lists stand at type 1: equal speeds.
    const std::vector<BoxText> expected = {{0, "9"},  {1, "-5"}, {2, "-10"}, {3, "0"}, {4, "90"}, {5, "90"},
                                           {6, "0"},  {7, "0"},  {8, "0"},   {9, "0"}, {10, "0"}};
    EXPECT_EQ(load, expected);
    // Choosing the load's attacker picks type 12. At 255 mph against the Halifax's 250, the
    // advantage of 5 shows " 10" in the speed box, and its EW1 shows " 2" in the radar box.
    EXPECT_EQ(ChooseInCalculatorList(calc, 0, kLoadAttackerPosition, 0),
              (std::vector<BoxText>{{2, " 10"}, {3, " 2"}}));
    EXPECT_EQ(calc.AttackerType, 12);

    struct Case {
        int list, position;
        BoxText box;
    };
    // Each list fills one box: list 6 fills box 0, list 4 the small-raid box 6, list 5 the ace box
    // 7, list 7 box 8 and list 8 box 9. At position 1, list 8 shows 23, the number passed as the
    // call's last argument.
    const Case cases[] = {{6, 0, {0, "3"}},  {6, 4, {0, "15"}}, {4, 1, {6, "-15"}}, {5, 1, {7, "30"}},
                          {7, 1, {8, "-5"}}, {7, 2, {8, "5"}},  {8, 1, {9, "23"}},  {8, 0, {9, "0"}}};
    for (const Case& c : cases)
        EXPECT_EQ(ChooseInCalculatorList(calc, c.list, c.position, 23), std::vector<BoxText>{c.box})
            << "list " << c.list << " position " << c.position;

    // A position the list does not hold changes nothing.
    for (int list : {0, 2, 3, 6, 8, 9})
        EXPECT_TRUE(ChooseInCalculatorList(calc, list, list < 2 ? kCalculatorTypeCount : 5, 0).empty());
    // Positions past either end of a list return no boxes and leave the chosen attacker at 12.
    EXPECT_TRUE(ChooseInCalculatorList(calc, 1, -1, 0).empty());
    EXPECT_EQ(calc.AttackerType, 12);
}

}  // namespace
}  // namespace kav
