// Landing crashes and the raid report: the crash chance of each formation, the dice of a
// landing, and the result block a finished raid writes.
#include "rules/night/landing.h"

#include <algorithm>

#include "ports/numbers/random_sources.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/raid_report.h"
#include "tests/rules/night/loss_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;

// Fixture for Resolve_Landing. It makes target 60 an airfield of kind 1 and the Gruppe's base, so
// the cases below can vary the crash chance through that target's Condition.
class Landing : public LossFixture {
protected:
    Landing()
    {
        g->TickInterval = 200;  // no clips: the landing's own dice only
        g->Targets[60].Kind = 1;
        g->Units[kGruppe].BaseAirfield = 60;
    }

    // Lands a formation of one serviceable aircraft on a d1000 of `roll`; true when it crashed
    // (a crash here always damages it).
    bool CrashesOn(int slot, int unit, int roll)
    {
        Forget();
        Unit& u = g->Units[unit];
        // All four Staffel counts are cleared, leaving only Ready1's single aircraft, so the
        // outcome can be read from Ready1 alone.
        for (int k = 1; k <= 4; ++k) {
            u.Ready(k) = 0;
            u.Damaged(k) = 0;
        }
        u.Ready1 = 1;
        u.Aces = 0;
        // Binding the unit to the slot puts it in the formation that Resolve_Landing walks. Unit
        // 42 in the raid test shows that a unit with another Mission is left alone.
        u.Mission = static_cast<int16_t>(slot);
        g->Missions[slot].Aircraft = 5;
        // d1000, the outcome (d2 or d3: damaged) and the pool's d10; then the damaged aircraft's
        // own d1000 (and d10 and one-in-five should that crash too).
        Dice({Rolls(roll, 1000), 0.99, 0.5, 0.9999, 0.5, 0.5});
        Resolve_Landing(*g, slot);
        // Ready1 drops to zero on any crash, whether the aircraft ends damaged or destroyed, so
        // this one check covers both.
        return u.Ready1 == 0;
    }
};

TEST_F(Landing, CrashChancesByWeatherCrewAndAirfield)
{
    struct Case {
        const char* weather;
        int unit;
        int experience;
        int condition;  // of the German base airfield; -1 none
        int chance;     // in thousandths
    };
    // Chances are in thousandths, and a worse airfield raises them. For example, unit 5 in Good
    // weather at experience 70 goes from 120 at condition 86 to 240 at 71 and 360 at 70.
    const Case cases[] = {
        {"Poor", kSquadron, 80, 0, 3},
        {"Very Poor", kSquadron, 70, 0, 7},
        {"Poor", kSquadron, 50, 0, 12},
        {"Very Good", kSquadron, 80, 0, 2},  // 1.5 rounds to 2
        {"Good", kSquadron, 80, 0, 2},       // 2.5 rounds to 2
        {"Good", kSquadron, 75, 0, 5},
        {"Good", kSquadron, 60, 0, 5},
        {"Good", kSquadron, 59, 0, 10},
        {"Very Good", 10, 50, 96, 60},
        {"Good", 24, 70, 80, 720},
        {"Very Good", 5, 90, 100, 15},
        {"Good", 5, 70, 86, 120},
        {"Good", 5, 70, 71, 240},
        {"Good", 5, 70, 70, 360},
        {"Good", 5, 66, 95, 120},
        {"Good", 5, 85, -1, 60},  // a Gruppe with no airfield yet
        {"Very Poor", 26, 40, 60, 1000},  // 4320, at most 1000
    };
    // Each case is checked at its boundary: a roll equal to the chance must crash and the next one
    // up must not, which pins the chance exactly. For example, Poor weather at experience 80
    // crashes on 3 and lands on 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.weather << ", unit " << c.unit << ", experience " << c.experience
                                          << ", airfield " << c.condition);
        g->LandingWeather = c.weather;
        Unit& u = g->Units[c.unit];
        // Units numbered up to 30 get side 2 and fly in the slot of their own number; the rest get
        // side 1 and fly in kRaid.
        u.Side = c.unit <= 30 ? 2 : 1;
        u.Name = "Unit";
        u.Experience = static_cast<int16_t>(c.experience);
        // A negative condition means no base. BaseAirfield becomes 0, and target 60's condition is
        // clamped to 0 so it carries no leftover value from the previous case.
        u.BaseAirfield = c.condition < 0 ? 0 : 60;
        g->Targets[60].Condition = static_cast<int16_t>(std::max(c.condition, 0));
        const int slot = c.unit <= 30 ? c.unit : kRaid;
        g->Missions[slot].Side = u.Side;
        EXPECT_TRUE(CrashesOn(slot, c.unit, c.chance));
        // A chance of 1000 has no roll above it, so only the crash side can be checked.
        if (c.chance < 1000) {
            EXPECT_FALSE(CrashesOn(slot, c.unit, c.chance + 1));
        }
    }
}

TEST_F(Landing, AGruppesAcesAreOnlyEverDamaged)
{
    g->LandingWeather = "Very Good";
    g->Targets[60].Condition = 100;
    Unit& u = g->Units[kGruppe];
    u.Experience = 90;  // 15 in a thousand
    // Staffel 1 holds three serviceable aircraft, two of them flown by the two aces, and Staffel 2
    // holds one.
    u.Ready1 = 3;
    u.Ready2 = 1;
    u.Aces = 2;
    g->Missions[kGruppe].Aircraft = 4;
    // Rolls(15, 1000) sits exactly on the 15-in-a-thousand chance and Rolls(16, 1000) just above
    // it. destroyedRoll is the outcome the aces survive as damaged while aircraft 3 does not.
    const double crash = Rolls(15, 1000), safe = Rolls(16, 1000), destroyedRoll = Rolls(1, 3);
    ScriptedSource& dice = Dice({
        crash, destroyedRoll, Rolls(1, 10),   // the first ace: damaged all the same
        crash, destroyedRoll, Rolls(1, 10),   // the second ace: damaged
        crash, destroyedRoll, Rolls(10, 10),  // aircraft 3: destroyed, a serviceable one
        safe, safe,                            // the two damaged aircraft land safely
        crash, Rolls(2, 3), Rolls(1, 10),      // Staffel 2: damaged
        safe,                                  // and its damaged aircraft lands
    });
    Resolve_Landing(*g, kGruppe);
    // A zero Remaining() shows the landing drew exactly the scripted dice, no fewer and no more.
    EXPECT_EQ(dice.Remaining(), 0u);
    EXPECT_EQ(u.Ready1, 0);
    EXPECT_EQ(u.Damaged1, 2);
    EXPECT_EQ(u.Ready2, 0);
    EXPECT_EQ(u.Damaged2, 1);
    // Aces stays at 2 even though both aces crashed, because a landing crash here only damages an
    // ace's aircraft.
    EXPECT_EQ(u.Aces, 2);
    // Three damaged aircraft and one destroyed are booked on the flight's own German tallies; the
    // destroyed one also counts once in LwLossesLanding.
    EXPECT_EQ(g->Missions[kGruppe].GerLost3, 1);
    EXPECT_EQ(g->Missions[kGruppe].GerDam3, 3);
    EXPECT_EQ(g->LwLossesLanding, 1);
    const std::string damaged = "II./NJG 1 Bf 110G-4 crashes during landing and is damaged!";
    const std::string destroyed = "II./NJG 1 Bf 110G-4 crashes during landing and is destroyed!";
    // Messages follow the dice order: the two aces damaged, aircraft 3 destroyed, then Staffel 2's
    // aircraft damaged.
    EXPECT_EQ(Messages(), (Lines{damaged, damaged, destroyed, damaged}));
    ASSERT_FALSE(Transcript().empty());
    EXPECT_EQ(Transcript().front(), "240\xA6 7\xA6") << "the landing is heard first";
}

TEST_F(Landing, ARaidsSquadronsLandAndItsDamageIsSettledAfterAll)
{
    g->LandingWeather = "Poor";
    g->Missions[kRaid].Aircraft = 3;
    Unit& a = g->Units[kSquadron];  // experience 70: 6 in a thousand
    a.Ready1 = 2;
    a.Damaged1 = 1;
    // AttacksTonight starts at 4 so the test can see landing reset it to 0.
    a.AttacksTonight = 4;
    Unit& b = g->Units[41];
    // Squadron 41 copies 40's fields, so it flies in the same raid with the same experience. It is
    // then left with one damaged aircraft only.
    b = a;
    b.Name = "No. 12 Sqn";
    b.Ready1 = 0;
    b.Damaged1 = 1;
    // Unit 42 copies 41 but belongs to slot 32. No dice are scripted for it, so any draw for it
    // would break the exact count checked below.
    g->Units[42] = b;  // a squadron of another raid
    g->Units[42].Mission = 32;

    const double crash = Rolls(6, 1000), safe = Rolls(7, 1000);
    ScriptedSource& dice = Dice({
        crash, Rolls(2, 2), Rolls(1, 10),  // squadron 40: a ready aircraft damaged
        safe,                              // its second ready aircraft lands
        crash, Rolls(1, 10),               // damaged ones (two by now): the crash falls on the ready one
        safe,
        crash, Rolls(1, 10), Rolls(5, 5),  // squadron 41's damaged aircraft is destroyed
    });
    Resolve_Landing(*g, kRaid);
    EXPECT_EQ(dice.Remaining(), 0u);
    // The counts after landing: squadron 40's two ready aircraft have become damaged (1 + 2 = 3),
    // and 41's damaged one is gone. The raid books 2 damaged and 1 lost on landing, and RafDamaged
    // ends at 3, equal to the damaged aircraft still held.
    EXPECT_EQ(a.AttacksTonight, 0);
    EXPECT_EQ(a.Ready1, 0);
    EXPECT_EQ(a.Damaged1, 3);
    EXPECT_EQ(b.Damaged1, 0);
    EXPECT_EQ(g->Missions[kRaid].DamLanding, 2);
    EXPECT_EQ(g->Missions[kRaid].LostLanding, 1);
    EXPECT_EQ(g->Missions[kRaid].RafDamaged, 3);
}

// Fixture for Raid_Report: a finished Main Force raid on Kassel with a known spread of losses and
// a result row at index 1 with 3 dispatched, so each expected line can be read off these fields.
class RaidReport : public LossFixture {
protected:
    RaidReport()
    {
        OpenDiary();
        g->Targets[12].Name = "Kassel";
        Mission& m = g->Missions[kRaid];
        m.Target = 12;
        m.TimeOverTarget = "2250";
        m.BombResult = 140;
        m.MissionType = TypeCode::MainForce;
        m.RafLost = 1;
        m.LostFlak = 1;
        m.RafDamaged = 2;
        m.DamNf = 1;
        m.DamNf2 = 1;
        m.GerLostGuns = 1;
        m.GerDamNf = 2;
        g->NachtjagdInterceptions = 7;
        g->NachtjagdAttacks = 4;
        // ResizeMissionResults makes row 1 available, and ResultIndex points the raid at it.
        ResizeMissionResults(*g, 1);
        g->MissionResults[1].Dispatched = 3;
        m.ResultIndex = 1;
    }
};

TEST_F(RaidReport, WritesTheBlockAndCopiesTheFigures)
{
    g->Missions[kRaid].DamFlak = -1;  // taken back by a later loss of another raid
    // Reading the figures off the fixture: the loss rate is 1 lost of 3 dispatched, 33.3%. The
    // nightfighter damage line is DamNf + DamNf2 = 2, and GerLostGuns shows as Bomber Fire.
    Raid_Report(*g, kRaid);
    const std::string stars30(30, '*');
    EXPECT_EQ(DiaryLines(), (Lines{
                                "",
                                stars30 + "Raid F" + stars30,
                                "Target Name: Kassel              ",
                                "Time Over Target: 2250",
                                "Target Damage:  140 acres",
                                "Raid Loss Rate:  33.3%",
                                "",
                                "RAF Aircraft Destroyed:  1",
                                "    Flak:             1",
                                "    Nightfighter:  0",
                                "    Day Fighter:  0",
                                "    Landing:       0",
                                "",
                                "RAF Aircraft Damaged:  2",
                                "    Flak:             0",
                                "    Nightfighter:  2",
                                "    Day Fighter:  0",
                                "    Landing:       0",
                                "",
                                "German Aircraft Destroyed:  1",
                                "    Bomber Fire:   1",
                                "    Nightfighters:  0",
                                "",
                                "German Aircraft Damaged:  2",
                                "    Bomber Fire:   0",
                                "    Nightfighters:  2",
                                "",
                                "Nachtjagd Interceptions:  7",
                                "Nachtjagd Attacks:          4",
                                std::string(70, '*'),
                                "",
                            }));
    // The negative DamFlak is shown as 0 on the Flak damage line and also written back as 0.
    EXPECT_EQ(g->Missions[kRaid].DamFlak, 0);
    // The raid's totals are copied into the result row that its ResultIndex names.
    const MissionResult& r = g->MissionResults[1];
    EXPECT_EQ(r.Damage, 140);
    EXPECT_EQ(r.RafLost, 1);
    EXPECT_EQ(r.RafDamaged, 2);
    EXPECT_EQ(r.GermanLost, 1);
    EXPECT_EQ(r.GermanDamaged, 2);
}

TEST_F(RaidReport, TheLossRateAndTheDamageLine)
{
    struct Case {
        int lost, dispatched;
        int16_t missionType;
        std::string rate, damage;
    };
    // The rate is lost over dispatched, printed without a leading zero (1 of 200 gives .5%) and
    // with a trailing point at 100. No dispatched aircraft gives 0% rather than a division. An
    // Intruder raid shows its damage as a percentage instead of acres.
    const Case cases[] = {
        {3, 40, TypeCode::MainForce, "Raid Loss Rate:  7.5%", "Target Damage:  140 acres"},
        {0, 40, TypeCode::MainForce, "Raid Loss Rate:  0%", "Target Damage:  140 acres"},
        {1, 0, TypeCode::MainForce, "Raid Loss Rate:  0%", "Target Damage:  140 acres"},
        {1, 200, TypeCode::Intruder, "Raid Loss Rate:  .5%", "Target Damage:  140%"},
        {5, 5, TypeCode::MainForce, "Raid Loss Rate:  100.%", "Target Damage:  140 acres"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        OpenDiary();
        g->Missions[kRaid].RafLost = static_cast<int16_t>(c.lost);
        g->Missions[kRaid].MissionType = c.missionType;
        g->MissionResults[1].Dispatched = static_cast<int16_t>(c.dispatched);
        Raid_Report(*g, kRaid);
        const Lines lines = DiaryLines();
        ASSERT_GT(lines.size(), 5u);
        EXPECT_EQ(lines[4], c.damage);
        EXPECT_EQ(lines[5], c.rate);
    }
}

TEST_F(RaidReport, AResultIndexThatNamesNoResultStillReportsButCopiesNothing)
{
    // Index 9 names no row of the results the fixture sized.
    g->Missions[kRaid].ResultIndex = 9;
    const auto before = g->MissionResults;
    Raid_Report(*g, kRaid);
    // The report keeps all 31 lines of the full block even with no row to copy into.
    EXPECT_EQ(DiaryLines().size(), 31u);
    EXPECT_EQ(g->MissionResults, before);
}

TEST_F(RaidReport, NothingIsWrittenDuringAReplay)
{
    // ReplayActive -1 suppresses the diary block and the transcript. The copy into the result row
    // still happens, as the last check shows.
    g->ReplayActive = -1;
    Raid_Report(*g, kRaid);
    EXPECT_TRUE(DiaryLines().empty());
    EXPECT_TRUE(Transcript().empty());
    EXPECT_EQ(g->MissionResults[1].RafLost, 1) << "the raid's result is still copied";
}

}  // namespace
}  // namespace kav::testing
