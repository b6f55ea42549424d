// RAF night fighters pouncing near German airfields, escorts turning on the hunters, and day
// fighters striking raids caught in daylight far from home.
#include "rules/night/raf_fighters.h"

#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "tests/rules/night/intercept_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr int kHe219 = 14;
constexpr int kEscortSquadron = 112;
constexpr int kHe219Gruppe = 4;

// The sighting line keeps the squadron's name at its stored width of 20 characters.
std::string Spotted(const std::string& name)
{
    return name + std::string(20 - name.size(), ' ') + " has spotted the enemy and is now attacking!";
}

class RafFighters : public InterceptFixture {
protected:
    RafFighters()
    {
        g->NightfighterAttackLimit = 3;
        g->GameType = 1;
        g->TickInterval = 200;  // accelerated play: no clips, only the rules' own dice
        g->AircraftTypes.Writable()[kHe219].NAME = "He 219A-0";
        g->AircraftTypes.Writable()[kHe219].BTYPE = FamilyCode::He219;
        g->AircraftTypes.Writable()[kHe219].SPEED = 400;
        g->AircraftTypes.Writable()[kHe219].GUN1 = 12;
        // The attackers have no aircraft ready, so the combats they open make no runs: what is
        // tested is who attacks whom.
        g->Units[kNightfighterSquadron].Ready1 = 0;
    }

    Unit& Squadron(int u, const char* name, int type, int raid, int attacksTonight = 0)
    {
        Unit& s = g->Units[u];
        s.Name = name;
        s.Side = SideCode::British;
        s.Active = 1;
        s.SlotType1 = static_cast<int16_t>(type);
        s.Mission = static_cast<int16_t>(raid);
        s.AttacksTonight = static_cast<int16_t>(attacksTonight);
        return s;
    }

    std::vector<int> Sounds() const
    {
        std::vector<int> out;
        for (const std::string& line : Recorded("240")) out.push_back(std::stoi(line.substr(4)));
        return out;
    }
};

TEST_F(RafFighters, ANightFighterRaidStrikesAFormationLandingWithin60UnitsOnA1To89)
{
    // 108 flies bombers and never attacks; 109 has used up its attacks and only rolls its d30.
    Squadron(108, "No. 9 Sqn", kLancaster, kNightfighterRaid);
    Squadron(109, "No. 23 Sqn", kRafNightfighter, kNightfighterRaid, 3);
    Squadron(111, "No. 29 Sqn", kRafNightfighter, kNightfighterRaid);
    struct Case {
        float distance;
        int roll;
        bool strikes;
    };
    const Case cases[] = {{59, 89, true}, {59.9f, 1, true}, {59, 90, false}, {60, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("distance " + std::to_string(c.distance) + ", roll " + std::to_string(c.roll));
        Forget();
        Mission& flight = g->Missions[kGruppe];
        flight.Activity = 18;
        Mission& nf = g->Missions[kNightfighterRaid];
        nf.X = flight.X + c.distance;
        nf.Y = flight.Y;
        std::vector<double> dice{Rolls(c.roll, 100)};
        // 109: d30; 110: d30 of 1 (engines heard) and d10; 111: d30 and d10 of 2 (attack sound).
        if (c.strikes) dice.insert(dice.end(), {Rolls(30, 30), Rolls(1, 30), Rolls(10, 10), Rolls(30, 30), Rolls(2, 10)});
        ScriptedSource& script = Dice(dice);

        RAF_Nightfighter_Check(*g, kNightfighterRaid, kGruppe);

        EXPECT_EQ(script.Remaining(), 0u);
        if (c.strikes) {
            EXPECT_EQ(Messages(), (Lines{Spotted("No. 25 Sqn"), "No. 25 Sqn attacks II./NJG 1", Spotted("No. 29 Sqn"),
                                         "No. 29 Sqn attacks II./NJG 1"}));
            EXPECT_EQ(Sounds(), (std::vector<int>{39, 32}));
        } else {
            EXPECT_TRUE(Messages().empty());
        }
    }
}

TEST_F(RafFighters, EscortsTurnOnHuntersButNotOnHe219s)
{
    Squadron(kEscortSquadron, "No. 157 Sqn", kRafNightfighter, kRaid);
    Mission& raid = g->Missions[kRaid];
    raid.Activity = 6;
    Mission& hunter = g->Missions[kGruppe];
    hunter.MissionType = TypeCode::GermanNightfighter;
    hunter.TargetRaid = kRaid;
    // A second hunter flies He 219s in its second Staffel: the escort cannot catch it, so it is
    // no candidate and the one left is drawn on any value.
    Unit& he219s = g->Units[kHe219Gruppe];
    he219s.Name = "I./NJG 1";
    he219s.Side = SideCode::German;
    he219s.SlotType1 = kBf110;
    he219s.SlotType2 = kHe219;
    Mission& second = g->Missions[kHe219Gruppe];
    second.Side = SideCode::German;
    second.Name = "I./NJG 1";
    second.MissionType = TypeCode::GermanNightfighter;
    second.Activity = 12;
    second.TargetRaid = kRaid;
    second.X = raid.X;
    second.Y = raid.Y;

    struct Case {
        int16_t activity;
        float distance;
        std::vector<double> rolls;  // after the draw of the hunter
        bool engages;
    };
    const Case cases[] = {
        {12, 500, {Rolls(1, 3)}, true},  // attacking the bombers: a d3 whatever the distance
        {12, 10, {Rolls(2, 3)}, false},
        {10, 59, {Rolls(89, 100)}, true},
        {10, 59, {Rolls(90, 100)}, false},
        {10, 60, {Rolls(1, 100)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("activity " + std::to_string(c.activity) + ", distance " + std::to_string(c.distance));
        Forget();
        hunter.Activity = c.activity;
        hunter.X = raid.X + c.distance;
        hunter.Y = raid.Y;
        std::vector<double> dice{0.9};  // the hunter drawn: the first of one, the second of two
        dice.insert(dice.end(), c.rolls.begin(), c.rolls.end());
        if (c.engages) dice.insert(dice.end(), {Rolls(30, 30), Rolls(10, 10)});
        ScriptedSource& script = Dice(dice);

        RAF_Escort_Defence(*g, kRaid);

        EXPECT_EQ(script.Remaining(), 0u);
        const Lines expected = c.engages ? Lines{Spotted("No. 157 Sqn"), "No. 157 Sqn attacks II./NJG 1"} : Lines{};
        EXPECT_EQ(Messages(), expected);
    }

    // Hunters that all fly He 219s leave the escort nothing to do: not even a die is rolled.
    Forget();
    g->Units[kGruppe].SlotType1 = kHe219;
    ScriptedSource& none = Dice();
    RAF_Escort_Defence(*g, kRaid);
    EXPECT_EQ(none.Remaining(), 0u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RafFighters, DayFightersStrikeDetectedRaidsBeyond180UnitsOnceASquadron)
{
    g->RafBaseX = 100;
    g->RafBaseY = 500;
    Squadron(41, "No. 44 Sqn", kLancaster, kRaid).Ready1 = 6;
    Squadron(42, "No. 49 Sqn", kLancaster, kRaid).Ready1 = 6;
    Mission& raid = g->Missions[kRaid];
    raid.Aircraft = 22;
    raid.Y = 500;

    struct Case {
        float distance;
        int16_t detected;
        bool strikes;
    };
    const Case cases[] = {{180.5f, 1, false} /* rounds to 180 */, {181, 0, false}, {181, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("distance " + std::to_string(c.distance) + ", detected " + std::to_string(c.detected));
        raid.X = 100 + c.distance;
        raid.Detected = c.detected;
        raid.Identified = 0;
        const Mission before = raid;
        // 40: 12 destroys (the pool's d10, the one-in-five and the clip's d100); 41: 24 damages
        // (the pool's d10); 42: 25 misses.
        ScriptedSource& script = Dice(c.strikes ? std::vector<double>{Rolls(12, 100), Rolls(5, 10), Rolls(5, 5),
                                                                      Rolls(100, 100), Rolls(24, 100), Rolls(5, 10),
                                                                      Rolls(25, 100)}
                                                : std::vector<double>{});

        Day_Fighter_Attacks(*g, kRaid);

        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(raid.Identified, 1);
        EXPECT_EQ(raid.LostDay - before.LostDay, c.strikes ? 1 : 0);
        EXPECT_EQ(raid.DamDay - before.DamDay, c.strikes ? 1 : 0);
    }
}

}  // namespace
}  // namespace kav::testing
