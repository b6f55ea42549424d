// The campaign the game ships: the start file, the aircraft and events files, the default
// preferences and the map pictures that the build writes into the staged installation folder,
// read back through the game's own readers and held to every rule the game's fixed indexes,
// codes and the computer opponent's fixed routes and areas place on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "content/tools/computer_raid.h"
#include "opponent/map_regions.h"
#include "opponent/raid_routes.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/files/file_io.h"
#include "rules/reference/binary_data_files.h"
#include "rules/savegame/game_file.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"

namespace kav {
namespace {

const std::string Stage = KAV_STAGE_DIR;

// One game holding the whole shipped campaign, loaded once for all the tests here.
class ShippedCampaign : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fakes = new fakes::FakeServices;
        fakes->platform.installationFolder = kav::testing::OwnInstallation();
        game = new Game;
        Game& g = *game;
        g.services = fakes->AsServices();
        g.AircraftFilePath = Stage + "/data/aircraft.dat";
        Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
        Binary_Data_Files(g, BinaryDataOperation::LoadEvents);
        SetGameFilePath(g, Stage + "/start.kav");
        Game_File(g, GameFileMode::Load);
    }
    static void TearDownTestSuite()
    {
        delete game;
        delete fakes;
    }

    static fakes::FakeServices* fakes;
    static Game* game;
    Game& g = *game;

    const AircraftType& TypeOf(int id) { return g.AircraftTypes[id]; }
};

fakes::FakeServices* ShippedCampaign::fakes = nullptr;
Game* ShippedCampaign::game = nullptr;

double Distance(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

std::string FileBytes(const std::string& path) { return ReadFileBytes(path, std::size_t{1} << 24).value_or(std::string()); }

TEST_F(ShippedCampaign, FilesHaveTheirExactSizesAndLoadWithoutAnError)
{
    EXPECT_EQ(FileBytes(Stage + "/data/aircraft.dat").size(), 7350u);
    EXPECT_EQ(FileBytes(Stage + "/data/Events.dat").size(), 2342u);
    const std::string start = FileBytes(Stage + "/start.kav");
    EXPECT_EQ(std::count(start.begin(), start.end(), '\n'), 394);
    EXPECT_EQ(std::count(start.begin(), start.end(), '\r'), 394);
    EXPECT_TRUE(fakes->dialogs.answerBoxes.empty()) << fakes->dialogs.answerBoxes.front().text;
    EXPECT_EQ(g.Week, 1);
    EXPECT_EQ(g.MissionResultCount, 0);
    EXPECT_EQ(g.TranscriptCount, 0);
    EXPECT_EQ(g.BritishBaseCP, 10);
    EXPECT_EQ(g.GermanBaseCP, 7);
}

TEST_F(ShippedCampaign, DefaultPreferencesAreTheFirstRunsOptions)
{
    EXPECT_EQ(FileBytes(Stage + "/data/KAV.dat"), std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0\0", 12));
}

// ---- Targets ----

TEST_F(ShippedCampaign, FixedTargetIndexesHoldTheirKinds)
{
    for (int t : {1, 3, 4, 5, 7, 8, 10, 11, 14, 17, 18, 19, 24, 25, 28, 29, 31, 32, 33, 41})
        EXPECT_EQ(g.Targets[t].Kind, KindCode::City) << "target " << t;
    // The computer's planned airfields of Gruppen 1 and 11, the Wilde Sau airfields of choice and
    // the airfields on the computer's intruder routes.
    for (int t : {42, 43, 44, 46, 50, 54, 56, 57, 71, 76, 80, 81, 82})
        EXPECT_EQ(g.Targets[t].Kind, KindCode::Airfield) << "target " << t;
    // The centres of the map's three red arcs are the German radar sites, 250 miles (600 pixels) deep.
    for (int t : {83, 84, 85}) {
        EXPECT_EQ(g.Targets[t].Kind, KindCode::RadarSite) << "target " << t;
        EXPECT_EQ(g.Targets[t].RadarRange, 600) << "target " << t;
    }
}

TEST_F(ShippedCampaign, NamesAreUniqueShortAndSafe)
{
    std::set<std::string> targetNames;
    for (int t = 1; t <= 100; ++t) {
        const Target& x = g.Targets[t];
        if (x.Kind == KindCode::None) continue;
        const std::string name = x.Name.Trimmed();
        EXPECT_FALSE(name.empty()) << "target " << t;
        EXPECT_LE(name.size(), 20u) << name;
        EXPECT_EQ(name.find('"'), std::string::npos) << name;
        EXPECT_EQ(name.find('\xA6'), std::string::npos) << name;
        // The lists show 18 characters of a name.
        EXPECT_TRUE(targetNames.insert(name.substr(0, 18)).second) << name;
    }
    std::set<std::string> unitNames;
    for (int u = 1; u <= 200; ++u) {
        if (g.Units[u].Active <= 0) continue;
        const std::string name = g.Units[u].Name.Trimmed();
        EXPECT_FALSE(name.empty()) << "unit " << u;
        EXPECT_EQ(name.find('"'), std::string::npos) << name;
        EXPECT_TRUE(unitNames.insert(name).second) << name;
    }
}

TEST_F(ShippedCampaign, NoRadarSiteSeesTheBasePointOrTheMapCorner)
{
    // Raids wait at the base point before take-off and free raid slots stand at (0, 0): no radar
    // site may reach either at the largest radar range, 750.
    for (int t = 1; t <= 100; ++t) {
        const Target& x = g.Targets[t];
        if (x.Kind != KindCode::RadarSite) continue;
        EXPECT_GT(Distance(x.X, x.Y, 208, 556), 750) << x.Name.Trimmed();
        EXPECT_GT(Distance(x.X, x.Y, 0, 0), 750) << x.Name.Trimmed();
        // Each stands east of England, so that its arc faces the raids coming in from the west.
        EXPECT_GT(x.X, 208) << x.Name.Trimmed();
    }
}

TEST_F(ShippedCampaign, EveryTargetLiesWhereTheComputersRouteLeads)
{
    // Beyond the last outbound point of the route the computer plans for it, whichever route
    // the die chooses where it chooses one, and nearer to that point than to the base.
    auto probe = std::make_unique<Game>();
    probe->Targets = g.Targets;
    for (int t = 1; t <= 100; ++t) {
        const Target& x = g.Targets[t];
        if (x.Kind == KindCode::None) continue;
        for (int d6 = 1; d6 <= (RollsRouteDie(t) ? 6 : 1); ++d6) {
            const Waypoint w3 = content::PlanComputerRaid(*probe, t, d6).Waypoints[RoutePoint::W3];
            const double fromBase = Distance(208, 556, x.X, x.Y);
            EXPECT_GT(fromBase, Distance(208, 556, w3.X, w3.Y)) << x.Name.Trimmed() << " lies short of W3, d6 " << d6;
            EXPECT_LT(Distance(w3.X, w3.Y, x.X, x.Y), fromBase)
                << x.Name.Trimmed() << " lies nearer the base than W3, d6 " << d6;
        }
        EXPECT_GE(x.X, 0);
        EXPECT_LE(x.X, 1783);
        EXPECT_GE(x.Y, 0);
        EXPECT_LE(x.Y, 1588);
    }
}

TEST_F(ShippedCampaign, CitiesAndAirfieldsStartWithTheirRoundTripAlongTheComputersRoute)
{
    // Where a die chooses the route, the first choice.
    auto probe = std::make_unique<Game>();
    probe->Targets = g.Targets;
    for (int t = 1; t <= 100; ++t) {
        const Target& x = g.Targets[t];
        if (x.Kind != KindCode::City && x.Kind != KindCode::Airfield) continue;
        EXPECT_EQ(x.PulsesToTarget, content::PlanComputerRaid(*probe, t).Endurance) << x.Name.Trimmed();
        // Within a week-1 night's reach of the computer's target choice.
        EXPECT_LT(x.PulsesToTarget, 50 + 12) << x.Name.Trimmed();
    }
    // The deep capital lies beyond a moonlit night's short trips; the Ruhr within them.
    EXPECT_GT(g.Targets[3].PulsesToTarget, 40);
    for (int t : {1, 4, 8, 10, 14, 41}) EXPECT_LE(g.Targets[t].PulsesToTarget, 40) << t;
}

int AreaOf(double x, double y) { return FirstMapAreaAtPosition(x, y); }

TEST_F(ShippedCampaign, GermanCitiesLieInTheAreasTheComputerSearches)
{
    // The computer's target choice never searches areas 1 (England and the northern sea) and 5
    // (France); the German cities it may choose stand in the others, and every city and airfield
    // lies in some area.
    for (int t = 1; t <= 41; ++t) {
        const int area = AreaOf(g.Targets[t].X, g.Targets[t].Y);
        EXPECT_TRUE(area != 0 && area != 1 && area != 5) << g.Targets[t].Name.Trimmed() << " in area " << area;
    }
    for (int t = 1; t <= 100; ++t) {
        if (g.Targets[t].Kind == KindCode::City || g.Targets[t].Kind == KindCode::Airfield) {
            EXPECT_NE(AreaOf(g.Targets[t].X, g.Targets[t].Y), 0) << g.Targets[t].Name.Trimmed();
        }
    }
}

// ---- Units ----

bool IsGruppe(int u) { return u >= 1 && u <= 30; }

TEST_F(ShippedCampaign, UnitIndexesHoldTheirRoles)
{
    for (int u = 1; u <= 200; ++u) {
        const Unit& x = g.Units[u];
        SCOPED_TRACE("unit " + std::to_string(u) + " " + x.Name.Trimmed());
        if (IsGruppe(u)) {
            EXPECT_GT(x.Active, 0);
            EXPECT_EQ(x.Side, SideCode::German);
            EXPECT_GE(x.PrimaryType, 9);
            EXPECT_LE(x.PrimaryType, 15);
            // Gruppen 24..30 fly single-engine Wilde Sau fighters only, the others twin-engine
            // night fighters only.
            EXPECT_EQ(Has_Wilde_Sau_Aircraft(g, u), u >= 24);
            // Loading the campaign gave each Gruppe its sortie by the same rule.
            EXPECT_EQ(g.Missions[u].MissionType == TypeCode::WildeSau, u >= 24);
            for (int16_t t : {x.SlotType1, x.SlotType2, x.SlotType3, x.SlotType4}) {
                if (t != 0) {
                    EXPECT_EQ(TypeOf(t).TYPE == 1, u >= 24) << TypeOf(t).NAME.Trimmed();
                }
            }
            continue;
        }
        EXPECT_NE(x.Side, SideCode::German);
        if (u >= 113) {
            EXPECT_LE(x.Active, 0);  // the game lists no unit above 112
            continue;
        }
        ASSERT_GT(x.Active, 0);
        EXPECT_EQ(x.Side, SideCode::British);
        EXPECT_EQ(x.SlotType2 + x.SlotType3 + x.SlotType4, 0);
        EXPECT_EQ(x.Ready2 + x.Ready3 + x.Ready4 + x.Repair2 + x.Repair3 + x.Repair4, 0);
        const AircraftType& type = TypeOf(x.SlotType1);
        if (u == 91 || u == 92) {
            // Nos. 605 and 418, the intruders, hunt the night fighters over their airfields.
            EXPECT_EQ(x.SlotType1, 6) << "the Mosquito II NF";
            EXPECT_GT(type.GUN1, 0);
        } else if (u <= 105) {
            EXPECT_GT(type.BOMB, 0) << "bomber and Pathfinder squadrons carry bombs";
        } else if (u <= 111) {
            EXPECT_GT(type.GUN1, 0) << "night-fighter squadrons are armed";
            EXPECT_TRUE(x.SlotType1 >= 6 && x.SlotType1 <= 8);
        }
    }
}

TEST_F(ShippedCampaign, UnitsAreCompleteAndWithinTheirLimits)
{
    for (int u = 1; u <= 112; ++u) {
        const Unit& x = g.Units[u];
        SCOPED_TRACE("unit " + std::to_string(u) + " " + x.Name.Trimmed());
        EXPECT_GE(x.ArrivalTurn, 1);
        EXPECT_LE(x.ArrivalTurn, x.DepartureTurn);
        EXPECT_LE(x.DepartureTurn, 44);
        EXPECT_GT(x.Insignia, 0);
        EXPECT_GT(x.UnitPriority, 0);
        EXPECT_EQ(x.Effectiveness, x.Morale * x.Experience / 100);
        EXPECT_FALSE(x.LongName.Trimmed().empty());
        // Nothing for the strength limits to cut.
        Game probe;
        probe.Units[u] = x;
        Check_Unit_Limits(probe, u);
        EXPECT_EQ(probe.Units[u], x);
        EXPECT_GT(x.TotalAircraft, 0);
    }
}

TEST_F(ShippedCampaign, EveryUnitFliesTypesThatFitIt)
{
    for (int u = 1; u <= 112; ++u) {
        const Unit& x = g.Units[u];
        SCOPED_TRACE("unit " + std::to_string(u) + " " + x.Name.Trimmed());
        const int16_t types[4] = {x.SlotType1, x.SlotType2, x.SlotType3, x.SlotType4};
        const int16_t aircraft[4] = {int16_t(x.Ready1 + x.Repair1), int16_t(x.Ready2 + x.Repair2),
                                     int16_t(x.Ready3 + x.Repair3), int16_t(x.Ready4 + x.Repair4)};
        ASSERT_GT(types[0], 0);
        // The unit is built around the family of its first Staffel.
        if (x.Side == SideCode::German) {
            EXPECT_EQ(x.PrimaryType, TypeOf(types[0]).BTYPE);
        }
        for (int k = 0; k < 4; ++k) {
            const int t = types[k];
            EXPECT_EQ(t == 0, aircraft[k] == 0)
                << "slot " << k + 1 << ": a Staffel has a type exactly when it has aircraft";
            if (t == 0) continue;
            const AircraftType& type = TypeOf(t);
            SCOPED_TRACE("slot " + std::to_string(k + 1) + " type " + std::to_string(t) + " " +
                         type.NAME.Trimmed());
            // Units fly only the types the unit list and the editor name.
            EXPECT_LE(t, 50);
            EXPECT_EQ(type.SIDE, x.Side);
            EXPECT_LE(type.ATURN, x.ArrivalTurn) << "in service when the unit arrives";
            // Loading a campaign takes every type above 42 for a single-engine fighter.
            EXPECT_EQ(t > 42, type.TYPE == 1);
        }
    }
}

TEST_F(ShippedCampaign, GruppenAndAirfieldsPointAtEachOther)
{
    for (int u = 1; u <= 30; ++u) {
        const Unit& x = g.Units[u];
        SCOPED_TRACE(x.Name.Trimmed());
        EXPECT_EQ(g.Targets[x.AiAirfield].Kind, KindCode::Airfield);
        if (x.ArrivalTurn > 1) {
            // A Gruppe that arrives later is given a free airfield when it comes.
            EXPECT_EQ(x.BaseAirfield, 0);
            continue;
        }
        ASSERT_GT(x.BaseAirfield, 0);
        EXPECT_EQ(g.Targets[x.BaseAirfield].Kind, KindCode::Airfield);
        EXPECT_EQ(g.Targets[x.BaseAirfield].StationedUnit, u);
    }
    for (int t = 1; t <= 100; ++t) {
        const int u = g.Targets[t].StationedUnit;
        if (u != 0) { EXPECT_EQ(g.Units[u].BaseAirfield, t) << g.Targets[t].Name.Trimmed(); }
    }
}

TEST_F(ShippedCampaign, ThereAreFreeAirfieldsForEveryGruppeOfTheFirstWeek)
{
    int free = 0, gruppen = 0;
    for (int t = 1; t <= 100; ++t) free += g.Targets[t].Kind == KindCode::Airfield && g.Targets[t].StationedUnit == 0;
    for (int u = 1; u <= 30; ++u) gruppen += Unit_Is_Available(g, u, SideCode::German);
    EXPECT_GE(free, gruppen);
}

TEST_F(ShippedCampaign, GruppenWithFixedRolesFitThem)
{
    // Gruppe 1 flies the He 219 in its first Staffel (re-equipped with Bf 110s when the scenario
    // has no He 219); the computer plans it onto 44, 46 or 82 and Gruppe 11 onto 81 or 57.
    EXPECT_EQ(TypeOf(g.Units[1].SlotType1).BTYPE, 12);
    EXPECT_EQ(g.Units[1].PrimaryType, 12);
    EXPECT_TRUE(g.Units[1].AiAirfield == 44 || g.Units[1].AiAirfield == 46 || g.Units[1].AiAirfield == 82);
    EXPECT_TRUE(g.Units[11].AiAirfield == 81 || g.Units[11].AiAirfield == 57);
    // Gruppen 1 and 5, which take the He 219 Staffel by Staffel, fly from the first week.
    EXPECT_EQ(g.Units[1].ArrivalTurn, 1);
    EXPECT_EQ(g.Units[5].ArrivalTurn, 1);
}

TEST_F(ShippedCampaign, TheComputersSpoofsIntrudersAndPatrolsHaveUnitsFromTheFirstWeek)
{
    int mosquitoBombers = 0;
    for (int u = 31; u <= 112; ++u)
        mosquitoBombers += g.Units[u].SlotType1 == 5 && Unit_Is_Available(g, u, SideCode::British);
    EXPECT_GE(mosquitoBombers, 2);

    // A standing patrol needs an ordinary Gruppe other than Gruppe 1 based in area 2 or 3 within
    // 350 of (850, 330).
    int patrols = 0;
    for (int u = 2; u <= 30; ++u) {
        const Unit& x = g.Units[u];
        if (!Unit_Is_Available(g, u, SideCode::German) || Has_Wilde_Sau_Aircraft(g, u) || x.BaseAirfield == 0)
            continue;
        const Target& base = g.Targets[x.BaseAirfield];
        const int area = AreaOf(base.X, base.Y);
        patrols += (area == 2 || area == 3) && std::nearbyint(Distance(base.X, base.Y, 850, 330)) < 350;
    }
    EXPECT_GE(patrols, 1);
}

TEST_F(ShippedCampaign, NoWeekBringsMoreUnitsOfASideThanTheNoticeLists)
{
    std::map<std::pair<int, int>, int> arrivals;
    for (int u = 1; u <= 112; ++u)
        if (g.Units[u].Active > 0 && g.Units[u].ArrivalTurn > 1) ++arrivals[{g.Units[u].Side, g.Units[u].ArrivalTurn}];
    for (const auto& [key, count] : arrivals) EXPECT_LE(count, 10) << "side " << key.first << " week " << key.second;
}

// ---- Aircraft ----

std::string WithoutBlanks(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

TEST_F(ShippedCampaign, TypesOneToFiftyAreTheTypesTheGameNamesByTheirIds)
{
    // The names the unit list and the unit editor give ids 0..50, spaced as the unit list writes them.
    const char* const names[51] = {
        "None",
        "Wellington X", "Stirling III", "Halifax II", "Lancaster III", "Mosquito IX", "Mosquito II NF",
        "Mosquito XIX NF", "Beaufighter VIF NF", "Fortress III",
        "Do 215B-5",
        "Do 217J-2", "Do 217N-1/U1", "Do 217N-2/R22", "Do 217N-2",
        "Bf 110C", "Bf 110D", "Bf 110D-1/U1", "Bf 110E", "Bf 110E-1/U1", "Bf 110F-4", "Bf 110F-4/U1",
        "Bf 110F-4a", "Bf 110G-4", "Bf 110G-4/U1", "Bf 110G-4/U5", "Bf 110G-4/U6", "Bf 110G-4a",
        "Bf 110G-4a/R1", "Bf 110G-4a/R3", "Bf 110G-4b/R3", "Bf 110G-4c/R3",
        "Ju 88C-2", "Ju 88C-4", "Ju 88C-6b", "Ju 88R-1", "Ju 88C-6c", "Ju 88G-1",
        "He 219A-0", "He 219A-2", "He 219A-5", "He 219A-6", "He 219A-7",
        "Ta 154A-1",
        "Bf 109E", "Bf 109F", "Bf 109G-5", "Bf 109G-6", "Bf 109G-10",
        "Fw 190A-5", "Fw 190A-8"};
    // The family codes of the editor's family list, by the name each family's types begin with.
    const std::pair<const char*, int> families[] = {
        {"Wellington", 1},  {"Stirling", 2}, {"Halifax", 3}, {"Lancaster", 4}, {"Mosquito", 5},
        {"Beaufighter", 6}, {"Fortress", 7}, {"Do 215", 8},  {"Do 217", 9},    {"Bf 110", 10},
        {"Ju 88", 11},      {"He 219", 12},  {"Ta 154", 13}, {"Bf 109", 14},   {"Fw 190", 15}};
    for (int id = 1; id <= 50; ++id) {
        const AircraftType& t = TypeOf(id);
        SCOPED_TRACE(std::to_string(id) + " " + names[id]);
        EXPECT_EQ(WithoutBlanks(t.NAME.Trimmed()), WithoutBlanks(names[id]));
        EXPECT_EQ(t.SIDE, id <= 9 ? SideCode::British : SideCode::German);
        int family = 0;
        for (const auto& [prefix, code] : families)
            if (std::string(names[id]).rfind(prefix, 0) == 0) family = code;
        EXPECT_EQ(t.BTYPE, family);
    }
    EXPECT_EQ(TypeOf(5).TYPE, 5) << "the Mosquito IX is the light bomber of the spoof and intruder raids";
    EXPECT_EQ(TypeOf(9).TYPE, 9) << "the Fortress squadrons jam the German radio";
}

TEST_F(ShippedCampaign, TypesKeepTheirHistoricalService)
{
    // The Ta 154 reached no unit before late 1944: it enters service after the campaign's last
    // week (and the week the campaign rolls over to), so no notice announces it and no unit flies it.
    EXPECT_GT(TypeOf(43).ATURN, 45);
    for (int u = 1; u <= 200; ++u)
        for (int16_t t :
             {g.Units[u].SlotType1, g.Units[u].SlotType2, g.Units[u].SlotType3, g.Units[u].SlotType4})
            EXPECT_NE(t, 43) << g.Units[u].Name.Trimmed();
    // The Ju 88 C-4 was a heavy fighter without radar.
    EXPECT_EQ(TypeOf(33).EW1, 0);
}

TEST_F(ShippedCampaign, GermanProductionTypesBelongToTheirFamilies)
{
    const std::map<int, std::vector<int>> production = {
        {9, {12, 14}}, {10, {26, 29, 30, 31}}, {11, {34, 36, 37}}, {12, {38, 39, 42}}, {14, {47, 48}}, {15, {49, 50}}};
    // The week each production type takes over, as the weekly production schedule has it.
    const std::map<int, int> firstWeek = {{12, 0},  {14, 4},  {26, 0},  {29, 6},  {30, 10}, {31, 15}, {34, 0}, {36, 23},
                                          {37, 36}, {38, 0},  {39, 10}, {42, 28}, {47, 0},  {48, 24}, {49, 0}, {50, 24}};
    for (const auto& [family, ids] : production)
        for (int id : ids) {
            EXPECT_EQ(TypeOf(id).BTYPE, family) << id;
            EXPECT_LE(TypeOf(id).ATURN, firstWeek.at(id)) << TypeOf(id).NAME.Trimmed() << " built before it exists";
        }
    // The reinforcement of Bf 110 Staffeln needs airborne radar of at least 4 in the types built.
    for (int id : production.at(10)) EXPECT_GE(TypeOf(id).EW1, 4) << id;
}

TEST_F(ShippedCampaign, AircraftTypesAreConsistent)
{
    std::map<int, int> lastWeekOfFamily;
    for (int id = 1; id <= 75; ++id) {
        const AircraftType& t = TypeOf(id);
        SCOPED_TRACE(std::to_string(id) + " " + t.NAME.Trimmed());
        EXPECT_FALSE(t.NAME.Trimmed().empty());
        EXPECT_GT(t.RANGE, t.RANGEMIN);
        EXPECT_TRUE(t.IMAGE.Text()[0] >= '1' && t.IMAGE.Text()[0] <= '9') << "the picture number leads";
        EXPECT_GE(t.BTYPE, 1);
        EXPECT_LE(t.BTYPE, 15);
        EXPECT_LE(t.BOMBMIN, t.BOMB);
        if (id >= 10 && id <= 50) {
            // The single-engine Wilde Sau fighters are 44..50; 43 is the twin-engine Ta 154. All
            // are armed.
            EXPECT_EQ(t.TYPE == 1, id > 43);
            EXPECT_GT(t.GUN1, 0);
            EXPECT_EQ(t.BOMB, 0);
            // The older model has the lower id in its family.
            const auto [last, first] = lastWeekOfFamily.try_emplace(t.BTYPE, t.ATURN);
            if (!first) { EXPECT_GE(t.ATURN, last->second); }
            last->second = t.ATURN;
        }
        // The new-aircraft notice looks at ids up to 52: the others of 51 and 52 never show.
        if (id >= 51 && id <= 52) { EXPECT_FALSE(t.ATURN >= 1 && t.ATURN <= 44); }
    }
    for (int id : {6, 7, 8}) EXPECT_GT(TypeOf(id).GUN1, 0);
}

TEST_F(ShippedCampaign, TheMainForceCanReachEveryGermanCity)
{
    // The heavy bombers reach every city of the Reich, the deep ones with less than a full load;
    // the Wellington cannot reach Berlin.
    for (int t = 1; t <= 41; ++t) {
        EXPECT_LE(g.Targets[t].PulsesToTarget, TypeOf(4).RANGE) << g.Targets[t].Name.Trimmed();
        EXPECT_LE(g.Targets[t].PulsesToTarget, TypeOf(3).RANGE) << g.Targets[t].Name.Trimmed();
    }
    EXPECT_GT(g.Targets[3].PulsesToTarget, TypeOf(1).RANGE);
    EXPECT_GT(g.Targets[3].PulsesToTarget, TypeOf(4).RANGEMIN);
}

// ---- Special events ----

TEST_F(ShippedCampaign, SpecialEventsHaveTheirFixedRoles)
{
    EXPECT_EQ(g.EventCP, 10);
    EXPECT_EQ(g.SpecialEvents[7].TYPE, 6);
    EXPECT_EQ(g.SpecialEvents[7].SIDE, SideCode::British);
    EXPECT_EQ(g.SpecialEvents[8].TYPE, 8);
    // The demand's text is shown, with the city and the bombers added, to the British side.
    EXPECT_EQ(g.SpecialEvents[8].SIDE, SideCode::British);
    for (int e = 1; e <= 15; ++e) {
        const SpecialEvent& x = g.SpecialEvents[e];
        SCOPED_TRACE("event " + std::to_string(e));
        EXPECT_GE(x.TYPE, 0);
        EXPECT_LE(x.TYPE, 8);
        EXPECT_FALSE(x.MSG.Trimmed().empty());
        EXPECT_EQ(x.MSG.Text().find('"'), std::string::npos);
        if (e != 7) { EXPECT_NE(x.TYPE, 6) << "the research event happens once"; }
        if (e != 8) { EXPECT_NE(x.TYPE, 8) << "only event 8 is the demand"; }
        // The daylight losses are the German player's, whose side alone sees the text.
        if (x.TYPE == 1 || x.TYPE == 2) { EXPECT_EQ(x.SIDE, SideCode::German); }
        // A week without "Increase Effectiveness" or without replacements is told to the side
        // it stops, which alone sees the text.
        if (x.TYPE == 3 || x.TYPE == 5) { EXPECT_EQ(x.SIDE, SideCode::British); }
        if (x.TYPE == 4 || x.TYPE == 7) { EXPECT_EQ(x.SIDE, SideCode::German); }
    }
    // Event 1 is the first week's, whose card nobody sees, and stands in for every withdrawn
    // draw: it stops nothing.
    EXPECT_EQ(g.SpecialEvents[1].TYPE, 0);
}

// ---- Map pictures ----

// Width and height from a PNG file's header.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path)
{
    const std::string bytes = FileBytes(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

TEST(ShippedMapPictures, HaveTheSizesOfTheirViews)
{
    if (!std::ifstream(Stage + "/bitmaps/300.png")) GTEST_SKIP() << "built without Qt: no map pictures";
    const struct {
        int number;
        uint32_t width, height;
    } pictures[] = {{300, 1783, 1588}, {303, 1783, 1588}, {302, 892, 794}, {305, 892, 794}, {301, 100, 89}, {304, 100, 89}};
    for (const auto& p : pictures)
        EXPECT_EQ(PngSize(Stage + "/bitmaps/" + std::to_string(p.number) + ".png"), std::make_pair(p.width, p.height))
            << p.number;
}

}  // namespace
}  // namespace kav
