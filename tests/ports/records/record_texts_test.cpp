// The texts shown for the codes of targets, mission activities and types, and the aircraft names.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"

using namespace kav;

using Case = std::pair<int, std::string_view>;

// Codes 0..4 have a text; every other code, negative ones included, gives an empty string.
TEST(RecordTexts, TargetKinds)
{
    const Case cases[] = {{0, "None"},      {1, "Airfield"},   {2, "City"},
                          {3, "Flak Site"}, {4, "Radar Site"}, {5, ""},  {-1, ""}};
    for (const auto& [code, text] : cases) EXPECT_EQ(TargetKindName(code), text) << code;
}

TEST(RecordTexts, MissionActivities)
{
    // Several codes share a text, such as 0 and 1 On-ground, 3 and 5 Assembling, 18 and 19
    // Landing, and 21 and 45 Refueling, while codes such as 8, 9, 13, 16, -1 and 46 give an empty
    // string.
    const Case cases[] = {{-1, ""},           {0, "On-ground"},     {1, "On-ground"},
                          {2, "Taking-off"},  {3, "Assembling"},    {5, "Assembling"},
                          {6, "Flying"},      {7, "Bombing"},       {8, ""},
                          {9, ""},            {10, "Intercepting"}, {11, "Patrolling"},
                          {12, "Attacking"},  {13, ""},             {16, ""},
                          {17, "Flying"},     {18, "Landing"},      {19, "Landing"},
                          {20, "Landed"},     {21, "Refueling"},    {45, "Refueling"},
                          {46, ""}};
    for (const auto& [code, text] : cases) EXPECT_EQ(Mission_Status_Text(code), text) << code;
}

TEST(RecordTexts, MissionTypes)
{
    // Nightfighter stands for both 5 and 15, the codes between them give nothing, and 16 is Wilde
    // Sau.
    const Case cases[] = {{0, "None"},  {1, "Main Force"},    {2, "Pathfinder"},
                          {3, "Spoof"}, {4, "Intruder"},      {5, "Nightfighter"},
                          {6, ""},      {14, ""},             {15, "Nightfighter"},
                          {16, "Wilde Sau"}, {17, ""},        {-1, ""}};
    for (const auto& [code, text] : cases) EXPECT_EQ(Mission_Type_Text(code), text) << code;
}

// The names keep their blanks: the unit list relies on them for its column.
TEST(RecordTexts, AircraftNamesAreTheFixedTableNotTheAircraftFile)
{
    // Each expected text is compared blank for blank, and the widths differ from entry to entry;
    // ids 51, 75 and -1 fall outside the table and give an empty string.
    const Case cases[] = {{0, "None     "},         {1, "Wellington X "},   {2, "Stirling III  "},
                          {7, "Mosquito XIX NF"},   {8, "Beaufigher VIF NF"}, {9, "Fortress III"},
                          {10, "Do 215B-5    "},    {13, "Do 217N-2/R22"},  {31, "Bf 110G-4c/R3"},
                          {38, "He 219A-0    "},    {43, "Ta 154A-1    "},  {50, "Fw 190A-8    "},
                          {51, ""},                 {75, ""},               {-1, ""}};
    for (const auto& [id, text] : cases) EXPECT_EQ(Aircraft_Name(id), text) << id;
}
