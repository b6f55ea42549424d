// Clearing a unit, its Staffel slots by number and its status texts.
#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

using namespace kav;

namespace {

// A unit in which every field holds a value of its own, none of them 0 or blank.
Unit FullUnit()
{
    Unit u;
    u.LongName = "I./Nachtjagdgeschwader 1";
    u.Name = "I./NJG 1";
    u.Side = 2;
    u.Spare1 = 200;
    u.Active = 3;
    u.SpareLong = 70000;
    u.Spare2 = 5;
    // SlotType(k), Ready(k), Repair(k) and Damaged(k) are references to the numbered fields, so
    // this loop fills SlotType1..4 with 11..14, Ready1..4 with 21..24, and so on.
    for (int k = 1; k <= 4; ++k) {
        u.SlotType(k) = static_cast<int16_t>(10 + k);
        u.Ready(k) = static_cast<int16_t>(20 + k);
        u.Repair(k) = static_cast<int16_t>(30 + k);
        u.Damaged(k) = static_cast<int16_t>(40 + k);
    }
    u.Morale = 80;
    u.Experience = 70;
    u.BaseAirfield = 12;
    u.Effectiveness = 56;
    u.Mission = 1;
    u.TotalAircraft = 210;
    u.Status = 3;
    u.Spare3 = 9;
    u.ArrivalTurn = 1;
    u.DepartureTurn = 44;
    u.Ace1 = 2;
    u.Ace2 = 4;
    u.AiAirfield = 14;
    u.UnitPriority = 6;
    u.PrimaryType = 10;
    u.Aces = 2;
    u.TotalKills = 33;
    u.TotalLosses = 7.5f;
    u.TotalSorties = 400;
    u.Insignia = 301;
    u.LossesTonight = 3;
    u.KillsTonight = 4;
    u.MapArea = 5;
    u.AttacksTonight = 6;
    u.MixKey = 50;
    return u;
}

}  // namespace

TEST(ZeroUnit, BlanksTheUnitButKeepsItsMapAreaAndAttacksTonight)
{
    auto g = std::make_unique<Game>();
    g->Units[7] = FullUnit();
    g->Units[8] = FullUnit();
    g->Targets[12].StationedUnit = 7;

    Zero_Unit(*g, 7);

    // Comparing with a default Unit that carries only MapArea 5 and AttacksTonight 6 checks every
    // other field at once, names included.
    Unit expected;  // every number 0 ...
    expected.MapArea = 5;  // ... but these two as they were
    expected.AttacksTonight = 6;
    EXPECT_EQ(g->Units[7], expected);
    EXPECT_EQ(g->Units[7].Name.Text(), std::string(20, ' '));
    EXPECT_EQ(g->Units[7].LongName.Text(), std::string(40, ' '));
    // The neighbouring unit and the target's StationedUnit link stay unchanged, so the clearing
    // stays inside the one record.
    EXPECT_EQ(g->Units[8], FullUnit()) << "another unit changed";
    EXPECT_EQ(g->Targets[12].StationedUnit, 7) << "the airfield is not the editor's to clear";
    EXPECT_THROW(Zero_Unit(*g, 201), IndexError);
}

// The numbered accessors reach the named fields on both the mutable and the const unit; any number
// outside 1..4 throws IndexError.
TEST(Unit, StaffelSlotsByNumberAreTheNamedFields)
{
    Unit u = FullUnit();
    EXPECT_EQ(u.SlotType1, 11);
    EXPECT_EQ(u.Ready2, 22);
    EXPECT_EQ(u.Repair3, 33);
    EXPECT_EQ(u.Damaged4, 44);
    const Unit& c = u;
    EXPECT_EQ(c.Ready(4), u.Ready4);
    for (int bad : {0, 5, -1}) {
        EXPECT_THROW(u.Ready(bad), IndexError) << bad;
        EXPECT_THROW(c.SlotType(bad), IndexError) << bad;
    }
}

// Name holds 20 characters and LongName 40, so the longer squadron name keeps only its first 20.
TEST(Unit, NamesArePaddedToTheirLengthAndCut)
{
    Unit u;
    u.Name = "II./NJG 3";
    EXPECT_EQ(u.Name.Text(), "II./NJG 3           ");
    u.Name = "No. 617 Squadron Dambusters";
    EXPECT_EQ(u.Name.Text(), "No. 617 Squadron Dam");
    u.LongName = std::string(45, 'x');
    EXPECT_EQ(u.LongName.Text(), std::string(40, 'x'));
}

// Each band's upper end is its own; outside 0..100 the number is framed with Str's blank.
TEST(Unit, RatingTexts)
{
    // Each band takes in its upper value: 5 is still Shattered and 6 Broken, while 95 is Excellent
    // and 96 Superior. Outside the bands the text is "** " + Str(value) + " **", so 101 gains a
    // second blank from Str while -4 has its sign there instead.
    const std::pair<int, std::string_view> cases[] = {
        {0, "Shattered"}, {5, "Shattered"}, {6, "Broken"},     {15, "Broken"},   {16, "Terrible"},
        {35, "Very Bad"}, {45, "Bad"},      {46, "Poor"},      {65, "Marginal"}, {75, "Average"},
        {76, "Good"},     {95, "Excellent"}, {96, "Superior"}, {100, "Superior"},
        {101, "**  101 **"}, {120, "**  120 **"}, {-4, "** -4 **"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Rating_Text(value), text) << value;
}

TEST(Unit, StatusTexts)
{
    // Only codes 0..6 have a text; 7 and -1 give an empty string.
    const std::pair<int, std::string_view> cases[] = {
        {0, "Alert"},    {1, "Training"},          {2, "Rest"},
        {3, "Committed"}, {4, "Recovery"},         {5, "Returning to Base"},
        {6, "Readying Aircraft"}, {7, ""},         {-1, ""},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(Unit_Status_Text(code), text) << code;
}
