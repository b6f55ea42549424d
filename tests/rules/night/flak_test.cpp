// Flak: which cities' guns reach a raid, how many rolls a squadron draws, what a roll does by
// site and raid kind, and the summary messages.
#include "rules/night/flak.h"
#include "rules/reports/event_clips.h"

#include "ports/numbers/fixed_text.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/rules/night/night_fixture.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {
namespace {

// Slot numbers used throughout: the raid 31, the city 12, the airfield 60 and the first squadron
// 40.
constexpr int kFlakRaid = 31;
constexpr int kFlakCity = 12;
constexpr int kFlakAirfield = 60;
constexpr int kFlakSquadron = 40;

// The scripted value that a d1000 draw reads as the given roll.
double Flak(int roll) { return Face(roll, 1000); }
// The draws of loss assessment after a hit: where it falls (d10), and for a destroyed bomber
// the one-in-five sound draw and the d100 of its clip (5 and 100: no sound, no clip).
const std::vector<double> kDamageDraws{Face(5, 10)};
const std::vector<double> kDestroyDraws{Face(5, 10), Face(5, 5), Face(100, 100)};

// The clock text 2200 prefixes every summary message. The raid is a British main force of 100
// aircraft at (100, 100), right on Essen with 2 flak points. Venlo is an airfield whose flak is
// left unset.
class FlakTest : public NightFixture {
protected:
    FlakTest()
    {
        // Accelerated play shows no clips, so every scripted value is one the flak draws.
        g->TickInterval = 200;
        fakes.notifications.showOnWindows = false;
        g->ClockText = "2200";
        g->Week = 10;
        g->LowCloud = 1;
        g->AircraftTypes.Writable()[10].NAME = "Lancaster";

        Mission& m = g->Missions[kFlakRaid];
        m.Side = SideCode::British;
        m.Activity = 6;
        m.Name = "A";
        m.MissionType = TypeCode::MainForce;
        m.X = 100;
        m.Y = 100;
        m.Aircraft = 100;

        City(kFlakCity, "Essen", 2, 100, 100);
        Target& field = g->Targets[kFlakAirfield];
        field.Name = "Venlo";
        field.Kind = KindCode::Airfield;
    }

    // Overwrites the slot's name, kind, flak and position and returns it, so a test can adjust it
    // further.
    Target& City(int i, const char* name, int flak, float x, float y)
    {
        Target& t = g->Targets[i];
        t.Name = name;
        t.Kind = KindCode::City;
        t.Flak = static_cast<int16_t>(flak);
        t.X = x;
        t.Y = y;
        return t;
    }

    // Puts the squadron in service with all aircraft of type 10 in slot 1. Its Mission field ties
    // it to the raid, which is how the flak finds aircraft to roll for. Arrival 1 and departure 44
    // bracket the fixture's week 10.
    Unit& Squadron(int u, int ready, int damaged = 0)
    {
        Unit& s = g->Units[u];
        s.Active = 1;
        s.Side = SideCode::British;
        s.Name = "No. " + std::to_string(u) + " Sqn";
        s.SlotType1 = 10;
        s.Ready1 = static_cast<int16_t>(ready);
        s.Damaged1 = static_cast<int16_t>(damaged);
        s.TotalAircraft = static_cast<int16_t>(ready + damaged);
        s.Morale = 100;
        s.Experience = 100;
        s.ArrivalTurn = 1;
        s.DepartureTurn = 44;
        s.Mission = kFlakRaid;
        return s;
    }

    // n rolls that miss everywhere.
    static std::vector<double> Misses(int n) { return std::vector<double>(static_cast<std::size_t>(n), Flak(1000)); }

    // The night's messages in the order they came, each posted to the windows as it came.
    std::vector<std::string> ListShown() const
    {
        // Collects the in-use message lines, trimmed, and checks there was one MessagePosted for
        // each.
        std::vector<std::string> lines;
        for (int i : g->MessageLines.Indices())
            if (g->MessageLines[i].InUse != 0) lines.push_back(Trim(g->MessageLines[i].Text));
        EXPECT_EQ(fakes.notifications.calls.CountStartingWith("MessagePosted"), static_cast<int>(lines.size()));
        return lines;
    }

    Mission& Raid() { return g->Missions[kFlakRaid]; }

    // The dice hand out exactly these values; DiceLeft tells how many were not drawn.
    void Script(std::vector<double> values) { script_ = ScriptDice(*g, std::move(values)); }
    // Counts the scripted values not yet drawn; zero means the code drew exactly the planned
    // rolls.
    std::size_t DiceLeft() const { return script_->Remaining(); }

private:
    ScriptedSource* script_ = nullptr;
};

// One aircraft against 2 flak points makes 2 rolls when the city fires, and none otherwise.
// Distance is rounded half to even, so 28.5 reads 28 and fires, while 28.51 reads 29 and does not.
// The offset (20, 21) is √841 = 29. Only cities with guns that are not the raid's own target fire
// here.
TEST_F(FlakTest, ACityFiresAtARaidWithin28Units)
{
    struct Case {
        float dx, dy;
        int16_t kind;
        int flak;
        bool ownTarget;
        int rolls;  // one squadron of one aircraft
    };
    const Case cases[] = {
        {28, 0, KindCode::City, 2, false, 2},
        {29, 0, KindCode::City, 2, false, 0},
        {28.5f, 0, KindCode::City, 2, false, 2},   // rounds half to even: 28
        {28.51f, 0, KindCode::City, 2, false, 0},  // 29
        {20, 21, KindCode::City, 2, false, 0},     // 29 on the diagonal
        {0, 0, KindCode::City, 2, true, 0},        // the raid's own target: fires over it, not here
        {0, 0, KindCode::Airfield, 2, false, 0},
        {0, 0, KindCode::FlakSite, 2, false, 0},
        {0, 0, KindCode::City, 0, false, 0},
    };
    Squadron(kFlakSquadron, 1);
    for (const Case& c : cases) {
        Target& t = City(kFlakCity, "Essen", c.flak, 100 + c.dx, 100 + c.dy);
        t.Kind = c.kind;
        // Target 0 otherwise, so the city is never the raid's own target by chance.
        Raid().Target = c.ownTarget ? static_cast<int16_t>(kFlakCity) : static_cast<int16_t>(0);
        Script(Misses(c.rolls));
        Check_Flak_Zones(*g, kFlakRaid);
        EXPECT_EQ(DiceLeft(), 0u) << "offset " << c.dx << ", " << c.dy;
    }
}

// Essen (0 away), Duisburg (20) and Dortmund (25) fire in slot order, and Bochum at 50 stays
// silent. Essen's five rolls kill one on the first. The four survivors then draw four rolls each
// from Duisburg and Dortmund, and Dortmund's first of those does damage.
TEST_F(FlakTest, EveryCityInReachFiresInTheSamePulse)
{
    City(20, "Duisburg", 1, 120, 100);
    City(30, "Dortmund", 1, 100, 75);
    City(31, "Bochum", 1, 100, 50);  // 50 away
    g->Targets[kFlakCity].Flak = 1;
    Squadron(kFlakSquadron, 5);
    std::vector<double> dice{Flak(1)};
    dice.insert(dice.end(), kDestroyDraws.begin(), kDestroyDraws.end());
    for (int n = 0; n < 4 + 4; ++n) dice.push_back(Flak(1000));  // Essen's and Duisburg's misses at the four left
    dice.push_back(Flak(4));
    dice.insert(dice.end(), kDamageDraws.begin(), kDamageDraws.end());
    for (int n = 0; n < 3; ++n) dice.push_back(Flak(1000));
    Script(dice);
    Check_Flak_Zones(*g, kFlakRaid);
    EXPECT_EQ(DiceLeft(), 0u);
    EXPECT_EQ(ListShown(), (std::vector<std::string>{"2200:  Flak at Essen shoots down  1 aircraft!",
                                                     "2200:  Flak at Dortmund damages  1 aircraft!"}));
}

TEST_F(FlakTest, ASquadronRollsOncePerAircraftAndFlakPointOutOfAThousandOrFifteenHundred)
{
    // 22 aircraft (20 ready, 2 damaged) times 3 flak points is 66 rolls.
    Squadron(kFlakSquadron, 20, 2);
    g->Targets[kFlakCity].Flak = 3;
    Script(Misses(66));
    Flak_Results(*g, kFlakRaid, kFlakCity);
    EXPECT_EQ(DiceLeft(), 0u);
    EXPECT_TRUE(ListShown().empty()) << "no message when every roll misses";

    // The same draw is a kill out of 1000 (3) and only damage out of 1500 under overcast (4).
    struct Case {
        int16_t lowCloud;
        int lost, damaged;
    };
    for (const Case& c : {Case{3, 1, 0}, Case{4, 0, 1}}) {
        Squadron(kFlakSquadron, 1);
        Raid().LostFlak = Raid().DamFlak = 0;
        g->Targets[kFlakCity].Flak = 1;
        // Low cloud 4 draws the roll out of 1500 instead of 1000.
        g->LowCloud = c.lowCloud;
        std::vector<double> dice{0.0025};
        const auto& after = c.lost ? kDestroyDraws : kDamageDraws;
        dice.insert(dice.end(), after.begin(), after.end());
        Script(dice);
        Flak_Results(*g, kFlakRaid, kFlakCity);
        EXPECT_EQ(Raid().LostFlak, c.lost) << "low cloud " << c.lowCloud;
        EXPECT_EQ(Raid().DamFlak, c.damaged) << "low cloud " << c.lowCloud;
        EXPECT_EQ(DiceLeft(), 0u);
    }

    // Over an airfield one roll per aircraft, whatever its guns.
    Squadron(kFlakSquadron, 7, 1);
    Script(Misses(8));
    Flak_Results(*g, kFlakRaid, kFlakAirfield);
    EXPECT_EQ(DiceLeft(), 0u);
}

// Only the first of five rolls varies; the rest miss. Over an airfield, an intruder is destroyed
// on 1–30 and damaged on 101–200. Over a city, a main force is destroyed on 1–3 and damaged on
// 4–15. A RAF night fighter there is destroyed on 1–2 and damaged on 3–10, and a pathfinder misses
// even on 1 and 4.
TEST_F(FlakTest, WhatARollDoesBySiteAndRaid)
{
    enum Result { Miss, Damage, Destroy };
    struct Case {
        int site;
        int16_t type;
        int roll;
        Result result;
    };
    const Case cases[] = {
        {kFlakAirfield, TypeCode::Intruder, 1, Destroy},     {kFlakAirfield, TypeCode::Intruder, 30, Destroy},
        {kFlakAirfield, TypeCode::Intruder, 31, Miss},       {kFlakAirfield, TypeCode::Intruder, 100, Miss},
        {kFlakAirfield, TypeCode::Intruder, 101, Damage},    {kFlakAirfield, TypeCode::Intruder, 200, Damage},
        {kFlakAirfield, TypeCode::Intruder, 201, Miss},      {kFlakAirfield, TypeCode::Pathfinder, 1, Destroy},
        {kFlakCity, TypeCode::MainForce, 3, Destroy},        {kFlakCity, TypeCode::MainForce, 4, Damage},
        {kFlakCity, TypeCode::MainForce, 15, Damage},        {kFlakCity, TypeCode::MainForce, 16, Miss},
        {kFlakCity, TypeCode::Spoof, 1, Destroy},            {kFlakCity, TypeCode::Intruder, 15, Damage},
        {kFlakCity, TypeCode::RafNightfighter, 2, Destroy},  {kFlakCity, TypeCode::RafNightfighter, 3, Damage},
        {kFlakCity, TypeCode::RafNightfighter, 10, Damage},  {kFlakCity, TypeCode::RafNightfighter, 11, Miss},
        {kFlakCity, TypeCode::Pathfinder, 1, Miss},          {kFlakCity, TypeCode::Pathfinder, 4, Miss},
    };
    for (const Case& c : cases) {
        Squadron(kFlakSquadron, 5);
        Raid().MissionType = c.type;
        Raid().LostFlak = Raid().DamFlak = 0;
        g->Targets[kFlakCity].Flak = 1;
        std::vector<double> dice;
        for (int n = 0; n < 5; ++n) {
            dice.push_back(n == 0 ? Flak(c.roll) : Flak(1000));
            // A hit is followed straight away by its loss draws, before the next aircraft's roll.
            if (n == 0 && c.result != Miss) {
                const auto& after = c.result == Destroy ? kDestroyDraws : kDamageDraws;
                dice.insert(dice.end(), after.begin(), after.end());
            }
        }
        Script(dice);
        Flak_Results(*g, kFlakRaid, c.site);
        const std::string what = "site " + std::to_string(c.site) + ", type " + std::to_string(c.type) +
                                 ", roll " + std::to_string(c.roll);
        EXPECT_EQ(Raid().LostFlak, c.result == Destroy ? 1 : 0) << what;
        EXPECT_EQ(Raid().DamFlak, c.result == Damage ? 1 : 0) << what;
        EXPECT_EQ(DiceLeft(), 0u) << what;
    }
}

// Squadron 40's six rolls go kill (2), damage (9), damage (10) and three misses (500). This leaves
// Ready1 at 6 − 1 − 2 = 3 and Damaged1 at 2. Squadron 41's one roll of 12 would be damage, but it
// hits an already damaged aircraft, so that aircraft is destroyed and the kills reach 2.
TEST_F(FlakTest, TheSummaryCountsKillsAndDamageInThatOrder)
{
    g->Targets[kFlakCity].Flak = 1;
    Squadron(kFlakSquadron, 6);
    Squadron(kFlakSquadron + 1, 0, 1);  // only a damaged aircraft: a damage roll destroys it
    std::vector<double> dice{Flak(2)};
    dice.insert(dice.end(), kDestroyDraws.begin(), kDestroyDraws.end());
    dice.push_back(Flak(9));
    dice.insert(dice.end(), kDamageDraws.begin(), kDamageDraws.end());
    dice.push_back(Flak(10));
    dice.insert(dice.end(), kDamageDraws.begin(), kDamageDraws.end());
    for (int n = 0; n < 3; ++n) dice.push_back(Flak(500));
    dice.push_back(Flak(12));  // the next squadron's one roll, a damage roll
    dice.insert(dice.end(), kDestroyDraws.begin(), kDestroyDraws.end());
    Script(dice);

    Flak_Results(*g, kFlakRaid, kFlakCity);

    EXPECT_EQ(DiceLeft(), 0u);
    const auto list = ListShown();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[list.size() - 2], "2200:  Flak at Essen shoots down  2 aircraft!");
    EXPECT_EQ(list.back(), "2200:  Flak at Essen damages  2 aircraft!");
    EXPECT_EQ(Raid().LostFlak, 2);
    EXPECT_EQ(g->Units[kFlakSquadron].Ready1, 3);
    EXPECT_EQ(g->Units[kFlakSquadron].Damaged1, 2);
}

// Flak 3 against one aircraft fixes three rolls at the start. The count is not cut when the
// aircraft is lost partway.
TEST_F(FlakTest, RollsAreFixedWhenASquadronsTurnStarts)
{
    Squadron(kFlakSquadron, 1);
    g->Targets[kFlakCity].Flak = 3;
    // The first roll destroys the only aircraft; the second hits but finds nothing; the third
    // is still drawn.
    std::vector<double> dice{Flak(1)};
    dice.insert(dice.end(), kDestroyDraws.begin(), kDestroyDraws.end());
    dice.push_back(Flak(1));
    // The second hit draws only where it falls (d10), with no destroy draws, because no aircraft
    // is left.
    dice.push_back(Face(5, 10));
    dice.push_back(Flak(1000));
    Script(dice);
    Flak_Results(*g, kFlakRaid, kFlakCity);
    EXPECT_EQ(DiceLeft(), 0u);
    EXPECT_EQ(Raid().LostFlak, 1);
    EXPECT_EQ(ListShown().back(), "2200:  Flak at Essen shoots down  1 aircraft!");
}

TEST_F(FlakTest, TheSitesClipNamesItAndNoSiteMeansNoGuns)
{
    // Normal speed with videos on for player side 1, so each flak site reports its clip: 55 with
    // the airfield's name, 60 with the city's.
    g->TickInterval = 1000;
    g->VideosOn = -1;
    g->PlayerSide = 1;
    // No squadron is attached to the raid yet at this point.
    Script({});
    Flak_Results(*g, kFlakRaid, kFlakAirfield);
    // Lets the clip timer run so the next flak call can show its own clip.
    tmrVideo_Timer(*g);  // the next clip may play
    Flak_Results(*g, kFlakRaid, kFlakCity);
    tmrVideo_Timer(*g);
    g->Targets[kFlakCity].Flak = 0;
    Flak_Results(*g, kFlakRaid, kFlakCity);  // a city without guns over the target shows nothing
    EXPECT_EQ(ClipsTold(), (std::vector<std::pair<int, std::string>>{{55, "Venlo"}, {60, "Essen"}}));

    Squadron(kFlakSquadron, 5);
    GameState before = *g;
    // Sites 0, -3 and 101 name no target, so they change nothing and add no clip.
    for (int site : {0, -3, 101}) Flak_Results(*g, kFlakRaid, site);
    EXPECT_TRUE(SameState(*g, before)) << "a raid without a target meets no guns over it";
    EXPECT_EQ(ClipsTold().size(), 2u);
}

}  // namespace
}  // namespace kav::testing
