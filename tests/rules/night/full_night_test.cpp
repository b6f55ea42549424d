// A whole night fought on the game timer: German radar, a night-fighter Gruppe and a Wilde Sau
// Gruppe against a main-force raid, an intruder raid on their airfield and an RAF night-fighter
// raid, with flak along the route and over the targets, the bombing, the landings and the
// refuelling, to the end of the night. The sanitizer build runs it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/week/night_opening.h"
#include "rules/week/pulse.h"
#include "tests/rules/night/pulse_fixture.h"

namespace kav::testing {
namespace {

constexpr int kNightCity = 7;  // the fixture's target, Essen
constexpr int kNightFlakCity = 8;
constexpr int kRadarSite = 20;
constexpr int kNightfighterField = 30;
constexpr int kWildeSauField = 31;
constexpr int kNightfighterGruppe = 3;
constexpr int kWildeSauGruppe = 4;

constexpr int kNightLancaster = 5;
constexpr int kMosquitoFB = 7;
constexpr int kMosquitoNF = 8;
constexpr int kBf110 = 12;
constexpr int kFw190 = 20;

class FullNight : public PulseFixture {
protected:
    FullNight()
    {
        g->ComputerSide = ComputerSideCode::German;
        g->GameType = GameTypeCode::SinglePlayer;
        g->SunsetText = "1900";  // the raid flies its first pulses in daylight
        g->GroundRadarBalance = 0;
        g->DoctrineBalance = 0;
        g->NightfighterAttackLimit = 4;
        g->LowCloud = 1;
        g->BombingWeather = 80;
        Types();
        Map();
        Raids();
        Sorties();
    }

    void Type(int id, const char* name, int side, int speed, int gun1, int gun3, int range, float bomb, int family,
              int kind = 0)
    {
        AircraftType& t = g->AircraftTypes.Writable()[id];
        t.NAME = name;
        t.SIDE = static_cast<int16_t>(side);
        t.SPEED = static_cast<int16_t>(speed);
        t.GUN1 = static_cast<int16_t>(gun1);
        t.GUN3 = static_cast<int16_t>(gun3);
        t.RANGE = static_cast<int16_t>(range);
        t.RANGEMIN = static_cast<int16_t>(range);
        t.BOMB = bomb;
        t.BOMBMIN = bomb;
        t.BTYPE = static_cast<int16_t>(family);
        t.TYPE = static_cast<int16_t>(kind);
        t.EW1 = gun1 > 0 ? 2 : 0;
    }

    void Types()
    {
        Type(kNightLancaster, "Lancaster I", 1, 240, 0, 8, 40, 4.0f, FamilyCode::LancasterIII);
        Type(kMosquitoFB, "Mosquito FB VI", 1, 360, 4, 2, 40, 0.5f, FamilyCode::Mosquito);
        Type(kMosquitoNF, "Mosquito NF II", 1, 370, 6, 0, 40, 0, FamilyCode::Mosquito);
        Type(kBf110, "Bf 110G-4", 2, 300, 8, 2, 24, 0, FamilyCode::Bf110);
        Type(kFw190, "Fw 190A-5", 2, 380, 10, 0, 14, 0, FamilyCode::Fw190, 1);
    }

    Target& Place(int t, const char* name, int16_t kind, float x, float y, int16_t flak)
    {
        Target& p = g->Targets[t];
        p.Name = name;
        p.Kind = kind;
        p.X = x;
        p.Y = y;
        p.Flak = flak;
        p.Condition = 100;
        return p;
    }

    void Map()
    {
        Target& essen = Place(kNightCity, "Essen", KindCode::City, 450, 125, 2);
        essen.InitialSize = 2000;
        essen.CurrentSize = 2000;
        essen.IndustryType[1] = 10;
        essen.IndustryInitial[1] = 500;
        essen.IndustryCurrent[1] = 500;
        Place(kNightFlakCity, "Duisburg", KindCode::City, 405, 160, 1);
        // Out of reach of the RAF base point and of the map's corner, in reach of the route.
        Place(kRadarSite, "Freya Nord", KindCode::RadarSite, 700, 600, 0);
        Place(kNightfighterField, "Venlo", KindCode::Airfield, 520, 180, 1).StationedUnit = kNightfighterGruppe;
        Place(kWildeSauField, "Rheine", KindCode::Airfield, 560, 260, 0).StationedUnit = kWildeSauGruppe;
    }

    // A unit in play all campaign, flying `type` in its first Staffel on `mission`.
    Unit& InPlay(int n, const char* name, int16_t side, int type, int16_t ready, int mission)
    {
        Unit& u = g->Units[n];
        u.Name = name;
        u.Side = side;
        u.Active = 1;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.SlotType1 = static_cast<int16_t>(type);
        u.Ready1 = ready;
        u.Mission = static_cast<int16_t>(mission);
        return u;
    }

    Unit& Squadron(int u, const char* name, int type, int slot, int16_t ready)
    {
        Unit& s = InPlay(u, name, SideCode::British, type, ready, slot);
        s.Morale = 80;
        s.Experience = 70;
        s.Effectiveness = 56;
        return s;
    }

    void Raids()
    {
        AddRaid(31, 2, 40, 12).Name = "A";
        Squadron(40, "No. 97 Sqn", kNightLancaster, 31, 12);
        Squadron(41, "No. 44 Sqn", kNightLancaster, 31, 10);
        Squadron(42, "No. 157 Sqn", kMosquitoNF, 31, 2);  // an escort flying with the bombers

        Mission& intruder = AddRaid(32, 3, 106, 6, TypeCode::Intruder);
        intruder.Name = "B";
        intruder.Target = kNightfighterField;
        intruder.TargetX = 520;
        intruder.TargetY = 180;
        Squadron(106, "No. 605 Sqn", kMosquitoFB, 32, 6);

        Mission& nightfighters = AddRaid(33, 3, 107, 4, TypeCode::RafNightfighter);
        nightfighters.Name = "C";
        nightfighters.Target = kNightfighterField;
        nightfighters.TargetX = 520;
        nightfighters.TargetY = 180;
        Squadron(107, "No. 141 Sqn", kMosquitoNF, 33, 4);
    }

    Unit& Gruppe(int n, const char* name, int type, int airfield)
    {
        Unit& u = InPlay(n, name, SideCode::German, type, 4, n);
        u.SlotType2 = static_cast<int16_t>(type);
        u.Ready2 = 4;
        u.BaseAirfield = static_cast<int16_t>(airfield);
        u.Morale = 80;
        u.Experience = 80;
        u.Effectiveness = 64;
        u.Status = StatusCode::Committed;
        return u;
    }

    // A sortie ordered before the night to patrol a point on the raid's way.
    void Sortie(int n, int16_t type, int16_t takeoff, float x, float y, int16_t endurance)
    {
        Mission& m = g->Missions[n];
        m.Side = SideCode::German;
        m.Name = g->Units[n].Name.Trimmed();
        m.MissionType = type;
        m.Activity = ActivityCode::Ordered;
        m.TakeoffPulse = takeoff;
        m.Order = OrderCode::Patrol;
        m.DestX = x;
        m.DestY = y;
        m.Speed = 270;
        m.Unit = static_cast<int16_t>(n);
        m.Endurance = endurance;
        m.Aircraft = 8;
    }

    void Sorties()
    {
        Gruppe(kNightfighterGruppe, "II./NJG 1", kBf110, kNightfighterField);
        Gruppe(kWildeSauGruppe, "I./JG 300", kFw190, kWildeSauField);
        Sortie(kNightfighterGruppe, TypeCode::GermanNightfighter, 5, 330, 230, 24);
        Sortie(kWildeSauGruppe, TypeCode::WildeSau, 6, 450, 140, 14);
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& part)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

TEST_F(FullNight, RaidsAndSortiesFightTheNightToItsEnd)
{
    // A steady source that is not 0.5 everywhere, so dice differ from roll to roll.
    g->dice.Seed(19431103);
    WatchForNewTurn();
    OpenNight(*g);
    TickThroughTheNight();

    ASSERT_TRUE(atNewTurn.has_value());
    const GameState& end = *atNewTurn;
    EXPECT_LT(end.Pulse, kForcedLandingPulse);
    // The computer directed the German fighters in every pulse it resolved.
    EXPECT_GE(fakes.opponent.calls.CountStartingWith("AI_Control_Fighters"), end.Pulse - 2);
    // Radar found the main force and announced it once.
    EXPECT_EQ(end.Missions[31].DetectionAnnounced, 1);
    EXPECT_EQ(end.PatrolStartPulse, 0);
    // The main force bombed; every formation is down or off the map.
    EXPECT_EQ(end.Missions[31].HasBombed, 1);
    for (int slot = 1; slot <= 45; ++slot) {
        const int a = end.Missions[slot].Activity;
        EXPECT_FALSE(a >= 1 && a <= 19) << "slot " << slot << " still busy";
    }

    const std::vector<std::string> diary = DiaryLines();
    EXPECT_TRUE(Has(diary, "Fighter controllers direct II./NJG 1 to Raid A"));
    EXPECT_TRUE(Has(diary, "Raid A encounters flak over Essen"));
    EXPECT_TRUE(Has(diary, "Bombers attack Essen!"));
    EXPECT_TRUE(Has(diary, "Raid B encounters light flak over Venlo"));
    EXPECT_TRUE(Has(diary, "has spotted the enemy and is now attacking!"));
    EXPECT_TRUE(Has(diary, "All air units have landed!"));
}

}  // namespace
}  // namespace kav::testing
