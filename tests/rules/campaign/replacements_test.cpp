// The week's replacements and the types entering service: the pools by family, the month rows,
// the He 219 settings, the events that stop one side's replacements, the opening week, flak into
// the reserve, the new-aircraft notice and the production schedule.
#include "rules/campaign/replacements.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/special_event.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

// Pools as (Bf 110, Do 217, Ju 88, He 219, Bf 109, Fw 190, Stirling III, Wellington X, Halifax,
// Lancaster III, Mosquito, Fortress III), by family.
using Pools = std::array<int, 12>;
// Maps each index of a Pools array to its family code, in the order given by the Pools comment.
constexpr int kFamilies[12] = {FamilyCode::Bf110,       FamilyCode::Do217,    FamilyCode::Ju88,
                               FamilyCode::He219,       FamilyCode::Bf109,    FamilyCode::Fw190,
                               FamilyCode::StirlingIII, FamilyCode::WellingtonX, FamilyCode::Halifax,
                               FamilyCode::LancasterIII, FamilyCode::Mosquito, FamilyCode::FortressIII};

// Every test starts with a German player in December (week 20), current event 2, and every pool at
// 100. Events 1 to 15 are all type 1, which stops nothing.
class Replacements : public ::testing::Test {
protected:
    Replacements()
    {
        g->services = fakes.AsServices();
        g->GameType = 1;
        g->PlayerSide = SideCode::German;
        g->Week = 20;
        g->MonthName = "Dec";
        g->CurrentEvent = 2;
        for (int e = 1; e <= 15; ++e) g->SpecialEvents.Writable()[e].TYPE = 1;
        SetPools({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    }

    // Writes through ReplacementPool, so each value lands in the slot that family maps to.
    void SetPools(const Pools& p)
    {
        for (int k = 0; k < 12; ++k) *g->ReplacementPool(kFamilies[k]) = static_cast<int16_t>(p[k]);
    }
    Pools PoolsNow() const
    {
        Pools p{};
        for (int k = 0; k < 12; ++k) p[k] = *std::as_const(*g).ReplacementPool(kFamilies[k]);
        return p;
    }
    // ProductionTypes is read from indices 1 to 6 into a zero-based array.
    std::array<int, 6> Production() const
    {
        std::array<int, 6> p{};
        for (int k = 1; k <= 6; ++k) p[k - 1] = g->ProductionTypes[k];
        return p;
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

// Twelve families have a pool. Families without one, zero, 16 and -1 all give a null pointer.
// NewFlakPoints is pinned to index 7 of the pool array.
TEST_F(Replacements, EachFamilyHasItsPoolInTheStoredOrder)
{
    struct Case { int family; int pool; } cases[] = {
        {FamilyCode::Bf110, Pool::Bf110},         {FamilyCode::Do217, Pool::Do217},
        {FamilyCode::Ju88, Pool::Ju88},           {FamilyCode::He219, Pool::He219},
        {FamilyCode::Bf109, Pool::Bf109},         {FamilyCode::Fw190, Pool::Fw190},
        {FamilyCode::StirlingIII, Pool::Stirling}, {FamilyCode::WellingtonX, Pool::Wellington},
        {FamilyCode::Halifax, Pool::Halifax},     {FamilyCode::LancasterIII, Pool::Lancaster},
        {FamilyCode::Mosquito, Pool::Mosquito},   {FamilyCode::FortressIII, Pool::Fortress},
    };
    for (const auto& c : cases) EXPECT_EQ(g->ReplacementPool(c.family), &g->ReplacementPools[c.pool]) << c.family;
    for (int none : {0, FamilyCode::Beaufighter, FamilyCode::Do215, FamilyCode::Ta154, 16, -1})
        EXPECT_EQ(g->ReplacementPool(none), nullptr) << none;
    EXPECT_EQ(Pool::NewFlakPoints, 7);
}

TEST_F(Replacements, EachMonthFeedsThePoolsAndTheFlakReserve)
{
    struct Case { std::string month; int16_t week; Pools added; int flak; } cases[] = {
        {"Aug", 2, {13, 1, 12, 1, 0, 0, 0, 5, 15, 18, 8, 0}, 1},
        {"Nov", 14, {22, 8, 5, 2, 3, 0, 0, 0, 15, 20, 10, 0}, 1},
        {"Jan", 25, {22, 3, 12, 1, 1, 0, 0, 0, 15, 23, 13, 0}, 2},
        {"Jan", 26, {22, 3, 12, 1, 1, 0, 0, 0, 15, 23, 13, 1}, 2},
        {"Apr", 37, {22, 4, 14, 6, 25, 4, 0, 0, 15, 25, 15, 1}, 2},
        {"May", 42, {7, 0, 10, 2, 2, 2, 0, 0, 13, 25, 15, 1}, 2},
        {"Jun", 45, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    // The pools start at zero, so each case reads the month's row directly. The flak reserve gains
    // the month's flak plus the 3 in transit: for January, 10 + 2 + 3 = 15.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month + " week " + std::to_string(c.week));
        g->MonthName = c.month;
        g->Week = c.week;
        g->He219Production = 0;
        g->FlakReserve = 10;
        g->FlakInTransit = 3;
        SetPools({});
        Weekly_Replacements(*g);
        EXPECT_EQ(PoolsNow(), c.added);
        EXPECT_EQ(g->FlakReserve, 10 + c.flak + 3);
        EXPECT_EQ(g->FlakInTransit, 0);
        EXPECT_EQ(g->NewFlakPoints(), 0);
    }
}

TEST_F(Replacements, TheHe219SettingSharesTheJu88AndHe219Production)
{
    // December: Ju 88 base 5, He 219 extra 1; research has reached He 219 production level 2.
    struct Case { int16_t setting; int ju88, he219; } cases[] = {
        {0, 105, 103},
        {1, 101, 102},
        {2, 109, 0},
        {7, 105, 100},
    };
    // Production level 2 on top of December's base gives these results. Setting 0: Ju 88 +5, He
    // 219 +1+2. Setting 1: Ju 88 +1, He 219 +2. Setting 2: Ju 88 +5+4, He 219 zeroed. Setting 7:
    // Ju 88 +5, He 219 unchanged.
    for (const auto& c : cases) {
        g->He219Availability = c.setting;
        g->He219Production = 2;
        SetPools({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
        Weekly_Replacements(*g);
        EXPECT_EQ(*g->ReplacementPool(FamilyCode::Ju88), c.ju88) << "setting " << c.setting;
        EXPECT_EQ(*g->ReplacementPool(FamilyCode::He219), c.he219) << "setting " << c.setting;
    }
}

TEST_F(Replacements, AnEventCanStopOneSidesAircraftButNeverTheFlak)
{
    // December adds 13, 1, 5 + 4 (He 219 None), 0 (zeroed), 12, 1 and 0, 15, 20, 10, 0.
    struct Case { int16_t type; Pools after; } cases[] = {
        {4, {100, 100, 100, 100, 100, 100, 100, 100, 115, 120, 110, 100}},
        {5, {113, 101, 109, 0, 112, 101, 100, 100, 100, 100, 100, 100}},
        {1, {113, 101, 109, 0, 112, 101, 100, 100, 115, 120, 110, 100}},
    };
    // Type 4 leaves the six German pools and the Fortress pool at 100. Type 5 leaves the six
    // British pools at 100. Type 1 feeds both sides. Flak rises from 0 to 1 every time.
    for (const auto& c : cases) {
        g->He219Availability = 2;
        g->SpecialEvents.Writable()[2].TYPE = c.type;
        g->FlakReserve = 0;
        SetPools({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
        Weekly_Replacements(*g);
        EXPECT_EQ(PoolsNow(), c.after) << "event type " << c.type;
        EXPECT_EQ(g->FlakReserve, 1) << "event type " << c.type;
    }
}

TEST_F(Replacements, AWeekWithoutAnEventTakesTheFirstEvent)
{
    // With no current event, event 1 is chosen. Its type 5 holds the Lancaster pool at 100 while
    // Bf 110 still gains 13.
    g->CurrentEvent = 0;
    g->SpecialEvents.Writable()[1].TYPE = 5;
    Weekly_Replacements(*g);
    EXPECT_EQ(g->CurrentEvent, 1);
    EXPECT_EQ(*g->ReplacementPool(FamilyCode::LancasterIII), 100);
    EXPECT_EQ(*g->ReplacementPool(FamilyCode::Bf110), 113);
}

TEST_F(Replacements, AnEventNumberThatNamesNoEventStopsNothing)
{
    // No event numbered 99 exists, so both sides are fed as normal: Lancaster +20 and Bf 110 +13.
    g->CurrentEvent = 99;
    Weekly_Replacements(*g);
    EXPECT_EQ(*g->ReplacementPool(FamilyCode::LancasterIII), 120);
    EXPECT_EQ(*g->ReplacementPool(FamilyCode::Bf110), 113);
}

TEST_F(Replacements, TheFirstWeekOpensWithFixedPoolsWhateverTheEventAndSettings)
{
    for (int16_t type : {1, 4, 5}) {
        for (int16_t setting : {0, 1, 2}) {
            SCOPED_TRACE("event type " + std::to_string(type) + ", He 219 " + std::to_string(setting));
            g->Week = 1;
            g->MonthName = "Aug";
            g->SpecialEvents.Writable()[2].TYPE = type;
            g->He219Availability = setting;
            g->He219Production = 3;
            g->FlakReserve = 20;
            g->FlakInTransit = 2;
            SetPools({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
            // Week 1 overwrites the pools with August's row instead of adding to them (50 becomes
            // 13). It also sets the opening production. The reserve becomes 20 + 1 + 2 = 23.
            Weekly_Replacements(*g);
            EXPECT_EQ(PoolsNow(), (Pools{13, 1, 12, 1, 0, 0, 0, 5, 15, 18, 8, 0}));
            EXPECT_EQ(Production(), (std::array<int, 6>{12, 26, 34, 38, 47, 49}));
            EXPECT_EQ(g->FlakReserve, 23);
            EXPECT_EQ(g->NewFlakPoints(), 0);
        }
    }
}

TEST_F(Replacements, PoolsHoldAtTheirLimitRatherThanWrap)
{
    // Adding 13 would carry 32760 past the int16 limit, so the pool must stop at 32767. A full
    // flak reserve also stays put.
    SetPools({32760, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    g->FlakReserve = 32767;
    EXPECT_NO_THROW(Weekly_Replacements(*g));
    EXPECT_EQ(*g->ReplacementPool(FamilyCode::Bf110), 32767);
    EXPECT_EQ(g->FlakReserve, 32767);
}

TEST_F(Replacements, TheProductionTypesFollowTheWeek)
{
    struct Case { int16_t week; std::array<int, 6> types; } cases[] = {
        {0, {12, 26, 34, 38, 47, 49}},  {3, {12, 26, 34, 38, 47, 49}},  {4, {14, 26, 34, 38, 47, 49}},
        {5, {14, 26, 34, 38, 47, 49}},  {6, {14, 29, 34, 38, 47, 49}},  {9, {14, 29, 34, 38, 47, 49}},
        {10, {14, 30, 34, 39, 47, 49}}, {14, {14, 30, 34, 39, 47, 49}}, {15, {14, 31, 34, 39, 47, 49}},
        {22, {14, 31, 34, 39, 47, 49}}, {23, {14, 31, 36, 39, 47, 49}}, {24, {14, 31, 36, 39, 48, 50}},
        {27, {14, 31, 36, 39, 48, 50}}, {28, {14, 31, 36, 42, 48, 50}}, {35, {14, 31, 36, 42, 48, 50}},
        {36, {14, 31, 37, 42, 48, 50}}, {45, {14, 31, 37, 42, 48, 50}},
    };
    // Each case expects the listed production types for its week: no change through week 3, then
    // changes at weeks 4, 6, 10, 15, 23, 24, 28 and 36.
    for (const auto& c : cases) {
        g->Week = c.week;
        New_Aircraft_Check(*g);
        EXPECT_EQ(Production(), c.types) << "week " << c.week;
    }
}

TEST_F(Replacements, ThePlayerHearsOfHisSidesNewTypesBeforeProductionChanges)
{
    // Writes one aircraft record's name, side and week of entry into service.
    auto type = [&](int id, const char* name, int16_t side, int16_t week) {
        g->AircraftTypes.Writable()[id].NAME = name;
        g->AircraftTypes.Writable()[id].SIDE = side;
        g->AircraftTypes.Writable()[id].ATURN = week;
    };
    // A British type, so a German player is not told of it.
    type(4, "Lancaster III", SideCode::British, 24);
    type(39, "He 219 A-2  ", SideCode::German, 24);
    type(48, "Bf 109 G-14", SideCode::German, 24);
    // Enters service in week 25, so it is not announced in week 24.
    type(50, "Fw 190 A-8", SideCode::German, 25);
    type(53, "Me 262 A-1a", SideCode::German, 24);  // beyond the announced ids
    g->Week = 24;
    std::array<int, 6> productionWhenShown{};
    fakes.notifications.showOnWindows = false;
    // Captures production at the moment of notification. All zeros means the notice came before
    // ProductionTypes was updated.
    fakes.notifications.onCall = [&](const std::string&) { productionWhenShown = Production(); };

    New_Aircraft_Check(*g);

    // The padded He 219 name appears trimmed in the notification.
    EXPECT_EQ(fakes.notifications.calls.Entries(),
              (std::vector<std::string>{"NewAircraftEntered \"He 219 A-2\" \"Bf 109 G-14\""}));
    EXPECT_EQ(productionWhenShown, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Production(), (std::array<int, 6>{14, 31, 36, 39, 48, 50}));

    // As a British player in week 25, no British type enters service, so no second notification is
    // expected.
    g->PlayerSide = SideCode::British;
    g->Week = 25;
    New_Aircraft_Check(*g);
    EXPECT_EQ(fakes.notifications.calls.Entries().size(), 1u);  // nothing British enters service
}

}  // namespace
}  // namespace kav
