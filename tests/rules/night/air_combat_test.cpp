// Air combat: who attacks with what, the target drawn for every run, the speed test, the
// bookkeeping by attack class, and the German side's reports on Mosquito and night-fighter raids.
#include "rules/night/air_combat.h"

#include "ports/numbers/random_sources.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "tests/rules/night/intercept_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;
// Each run's diary line starts with these five spaces, and the expected lines below are built on
// them.
const std::string kRun(5, ' ');
// Resolve_Attack's draws for a run that misses: a silent noise d20, the victim number, a d100
// of 100.
const std::vector<double> kMissedAttack{0.99, 0.0, 0.999};

class AirCombat : public InterceptFixture {
protected:
    // Only slot 1 carries ready aircraft unless a test says otherwise. The flight's mission starts
    // at Activity 10 so a test can see whether an attack moves it. The raid's Heading of 95 lets a
    // test see whether the flight takes it over. Endurance 20 shows the one pulse of fuel spent.
    AirCombat()
    {
        g->Units[kGruppe].Ready2 = 0;
        g->Missions[kGruppe].Activity = 10;
        g->Missions[kRaid].Identified = 0;
        g->Missions[kRaid].Heading = 95;
        g->Missions[kGruppe].Endurance = 20;
        g->Illumination = 0;
    }

    // The dice: the draws of the runs in order, each run's target draw first.
    ScriptedSource& Runs(std::initializer_list<std::vector<double>> runs)
    {
        std::vector<double> all;
        for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
        return Dice(all);
    }

    // A full run that misses is four draws: the target draw, then the noise d20, the victim number
    // and a d100 of 100. An outpaced run takes only its target draw.
    static std::vector<double> Attack(double targetDraw)
    {
        std::vector<double> run{targetDraw};
        run.insert(run.end(), kMissedAttack.begin(), kMissedAttack.end());
        return run;
    }
};

TEST_F(AirCombat, EveryReadyAircraftOfAGunArmedStaffelMakesOneRun)
{
    // Slot 2 holds a type without forward guns: it takes no part, whatever it has ready.
    g->AircraftTypes.Writable()[22].NAME = "Ju 88A-4";
    g->Units[kGruppe].SlotType2 = 22;
    g->Units[kGruppe].Ready2 = 6;
    g->AircraftTypes.Writable()[kLancaster].SPEED = 320;  // every run is outpaced
    // Four draws for four runs: each run is outpaced right after its target draw, so it rolls
    // nothing more.
    ScriptedSource& dice = Dice({0.5, 0.5, 0.5, 0.5});

    Air_Combat(*g, kRaid, kGruppe, 0);

    const std::string outpaced = kRun + "Bf 110G-4 fails to intercept the faster Lancaster";
    EXPECT_EQ(Night(), (Lines{"msg: II./NJG 1 attacks Raid F",
                              "msg: 1. Staffel attacks with  4 x Bf 110G-4           ", "diary: " + outpaced,
                              "diary: " + outpaced, "diary: " + outpaced, "diary: " + outpaced}));
    EXPECT_EQ(dice.Remaining(), 0u);
    // Outpaced runs still count as interceptions and as encounters for the raid, one per run.
    EXPECT_EQ(g->NachtjagdInterceptions, 4);
    EXPECT_EQ(g->Missions[kRaid].NfEncounters, 4);
    // The flight turns onto the raid's course and spends a pulse of fuel.
    EXPECT_EQ(g->Missions[kGruppe].Heading, 95);
    EXPECT_EQ(g->Missions[kGruppe].Endurance, 19);
    // A run that never attacks leaves the flight's Activity alone and the raid unidentified.
    EXPECT_EQ(g->Missions[kGruppe].Activity, 10);
    EXPECT_EQ(g->Missions[kRaid].Identified, 0);
    // The two messages come first; the icon change for mission 31 is posted after them.
    EXPECT_EQ(fakes.notifications.calls.Entries(), (Lines{"MessagePosted", "MessagePosted", "MissionIconChanged 31"}));
}

TEST_F(AirCombat, OutpacedRunsTellTheGermansOfMosquitos)
{
    g->AircraftTypes.Writable()[kLancaster].SPEED = 320;
    g->Units[kGruppe].Ready1 = 1;
    struct Case {
        int before;
        const char* report;  // "" for none
    };
    // Reports fire only when the raised count lands on a threshold. 19 becomes 20 and reports
    // Mosquitos; 39 becomes 40 and reports numerous. 59, 79 and 99 become 60, 80 and 100 and
    // report many. 20 becomes 21 and 100 becomes 101, and neither reports anything.
    const Case cases[] = {
        {19, "RAID F HAS MOSQUITOS!"},
        {20, ""},
        {39, "RAID F HAS NUMEROUS MOSQUITOS!"},
        {59, "RAID F HAS MANY MOSQUITOS!"},
        {79, "RAID F HAS MANY MOSQUITOS!"},
        {99, "RAID F HAS MANY MOSQUITOS!"},
        {100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // Forget clears what the last case recorded, so each case compares only its own lines.
        Forget();
        g->Missions[kRaid].NfEncounters = static_cast<int16_t>(c.before);
        Dice({0.5});
        Air_Combat(*g, kRaid, kGruppe, kGruppe);
        Lines expected{"msg: II./NJG 1 attacks Raid F",
                       "msg: 1. Staffel attacks with  1 x Bf 110G-4           "};
        // A report line sits between the attack messages and the diary line, and only non-empty
        // reports add one.
        if (*c.report) expected.push_back(std::string("msg: ") + c.report);
        expected.push_back("diary: " + kRun + "Bf 110G-4 fails to intercept the faster Lancaster");
        EXPECT_EQ(Night(), expected);
        EXPECT_EQ(g->Missions[kRaid].NfEncounters, c.before + 1);
    }
}

TEST_F(AirCombat, AFasterRaidIsCaughtWhileTakingOffOrReturning)
{
    g->AircraftTypes.Writable()[kLancaster].SPEED = 320;
    g->Units[kGruppe].Ready1 = 1;
    // At raid Activity 2, 17, 18 and 19 the faster Lancaster does not outpace the run. The run
    // takes its full four draws and attacks.
    for (int activity : {2, 17, 18, 19}) {
        SCOPED_TRACE(activity);
        Forget();
        g->Missions[kRaid].Activity = static_cast<int16_t>(activity);
        // A case's attack identifies the raid, so Identified is reset to show that each case sets
        // it again.
        g->Missions[kRaid].Identified = 0;
        ScriptedSource& dice = Runs({Attack(0.5)});
        Air_Combat(*g, kRaid, kGruppe, kGruppe);
        EXPECT_EQ(DiaryOnly().at(0), kRun + "Bf 110G-4 attempts to attack Lancaster from No. 97 Sqn");
        EXPECT_EQ(g->Missions[kRaid].Identified, 1);
        EXPECT_EQ(dice.Remaining(), 0u);
    }
}

TEST_F(AirCombat, NachtjagdFlightsGoOverToTheAttackOtherGruppenKeepTheirActivity)
{
    // Gruppe 26 is a copy of Gruppe 3 flying as slot 26.
    g->Units[26] = g->Units[kGruppe];
    g->Missions[26] = g->Missions[kGruppe];
    // Without its own Mission number the copy would share Gruppe 3's mission record, and the
    // Activity check could not tell the two flights apart.
    g->Units[26].Mission = 26;
    for (int unit : {kGruppe, 26}) {
        g->Units[unit].Ready1 = 1;
        g->Units[unit].Aces = 0;
    }
    struct Case {
        int flight;
        int activity;
    };
    // After attacking, the Nachtjagd Gruppe's mission moves from the fixture's Activity 10 to 12,
    // while the copy flying as slot 26 keeps 10.
    for (const Case& c : {Case{kGruppe, 12}, Case{26, 10}}) {
        SCOPED_TRACE(c.flight);
        Forget();
        ScriptedSource& dice = Runs({Attack(0.5)});
        Air_Combat(*g, kRaid, c.flight, c.flight);
        EXPECT_EQ(g->Missions[c.flight].Activity, c.activity);
        EXPECT_EQ(dice.Remaining(), 0u);
    }
}

TEST_F(AirCombat, AFlightWoundUpByReturnFireStaysWoundUp)
{
    g->Units[kGruppe].Ready1 = 1;
    g->Units[kGruppe].Aces = 0;
    g->Missions[kGruppe].Aircraft = 1;
    // The run hits (d100 1) but its grade is nothing; the Lancaster's gunners destroy the
    // fighter (d100 1, then the pool's d10).
    ScriptedSource& dice = Dice({0.5, 0.99, 0.0, Rolls(1, 100), 0.999, Rolls(1, 100), Rolls(6, 10)});
    Air_Combat(*g, kRaid, kGruppe, kGruppe);
    // Activity ends at 20, not the 12 an attacking Nachtjagd flight otherwise takes, and the loss
    // empties the mission's one aircraft.
    EXPECT_EQ(g->Missions[kGruppe].Activity, 20);
    EXPECT_EQ(g->Missions[kGruppe].Aircraft, 0);
    EXPECT_EQ(dice.Remaining(), 0u);
}

TEST_F(AirCombat, ASquadronWithOnlyDamagedAircraftIsStillAttacked)
{
    g->Units[kGruppe].Ready1 = 1;
    g->Units[kSquadron].Ready1 = 0;
    // Damaged aircraft alone keep the squadron in the target draw, so the run still names it.
    g->Units[kSquadron].Damaged1 = 2;
    ScriptedSource& dice = Runs({Attack(0.5)});
    Air_Combat(*g, kRaid, kGruppe, kGruppe);
    EXPECT_EQ(DiaryOnly().at(0), kRun + "Bf 110G-4 attempts to attack Lancaster from No. 97 Sqn");
    EXPECT_EQ(dice.Remaining(), 0u);
}

TEST_F(AirCombat, ARunWithNothingToHitFailsToIntercept)
{
    g->Units[kGruppe].Ready1 = 1;
    {
        SCOPED_TRACE("a raid without squadrons still draws its die");
        g->Units[kSquadron].Mission = 0;
        // With no squadron on the raid, the single target draw is still taken, and the run fails
        // to intercept with an empty type name.
        ScriptedSource& dice = Dice({0.7});
        Air_Combat(*g, kRaid, kGruppe, kGruppe);
        EXPECT_EQ(DiaryOnly(), Lines{kRun + "Bf 110G-4 fails to intercept "});
        EXPECT_EQ(dice.Remaining(), 0u);
        // The drawn die is kept in DieRoll even though nothing was hit.
        EXPECT_EQ(g->dice.DieRoll, 1);
        // The squadron rejoins the raid so that the following cases start from the usual target.
        g->Units[kSquadron].Mission = kRaid;
    }
    {
        SCOPED_TRACE("a squadron with nothing left in slot 1");
        Forget();
        // The squadron stays the target, so its type is named, but with no ready aircraft in slot
        // 1 the run fails.
        g->Units[kSquadron].Ready1 = 0;
        Dice({0.5});
        Air_Combat(*g, kRaid, kGruppe, kGruppe);
        EXPECT_EQ(DiaryOnly(), Lines{kRun + "Bf 110G-4 fails to intercept Lancaster"});
    }
    {
        SCOPED_TRACE("a German flight without types stops after 100 draws");
        Forget();
        Unit& gruppe = g->Units[kGruppe];
        gruppe.SlotType1 = gruppe.SlotType2 = gruppe.SlotType3 = gruppe.SlotType4 = 0;
        ScriptedSource& dice = Dice(std::vector<double>(100, 0.3));
        // The roles are swapped: the RAF night-fighter raid attacks Gruppe 3's mission. With no
        // slot types on the Gruppe, the target draw is retried until exactly 100 draws are spent,
        // and then the run fails.
        Air_Combat(*g, kGruppe, kNightfighterRaid, kNightfighterSquadron);
        EXPECT_EQ(DiaryOnly(), Lines{kRun + "Mosquito NF fails to intercept "});
        EXPECT_EQ(dice.Remaining(), 0u);
    }
}

TEST_F(AirCombat, ARaidOfManySquadronsCanBeHitInItsLast)
{
    // Every British squadron 31..200 flies with the raid; the 170th draw is squadron 200.
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
        g->Units[u].Mission = kRaid;
        g->Units[u].SlotType1 = kLancaster;
        g->Units[u].Ready1 = 1;
    }
    // Only squadron 200 gets this name, so the diary line proves the last of the 170 squadrons was
    // chosen.
    g->Units[200].Name = "No. 200 Sqn";
    g->Units[kGruppe].Ready1 = 1;
    // A target draw of 170 out of 170 picks the last squadron with the raid.
    ScriptedSource& dice = Runs({Attack(Rolls(170, 170))});
    Air_Combat(*g, kRaid, kGruppe, kGruppe);
    EXPECT_EQ(DiaryOnly().at(0), kRun + "Bf 110G-4 attempts to attack Lancaster from No. 200 Sqn");
    EXPECT_EQ(dice.Remaining(), 0u);
}

TEST_F(AirCombat, NightFighterRaidsGiveThemselvesAwayByTheirAttacks)
{
    struct Case {
        int before;
        std::optional<int> size;
        Lines reports;
        int perceivedType;
    };
    // Thresholds on the raised count: 1 means the raid contains night fighters, 40 numerous, 60,
    // 80 and 100 many. At 60, 80 and 100 the size estimate also runs. A size of 1 gives "not main
    // force" and PerceivedType 3, and 2 or 3 give "may be main force" and 10. A size of 4 gives no
    // belief line and PerceivedType 1, and no size leaves 7.
    const Case cases[] = {
        {0, std::nullopt, {"RAID NF CONTAINS NIGHTFIGHTERS!"}, 7},
        {1, std::nullopt, {}, 7},
        {39, std::nullopt, {"RAID NF HAS NUMEROUS NIGHFIGHTERS!"}, 7},
        {59,
         1,
         {"RAID NF HAS MANY NIGHTFIGHTERS!", "FIGHTER COMMAND BELIEVES RAID NF IS NOT MAIN FORCE!"},
         3},
        {79,
         2,
         {"RAID NF HAS MANY NIGHTFIGHTERS!", "FIGHTER COMMAND BELIEVES RAID NF MAY BE MAIN FORCE!"},
         10},
        {99,
         3,
         {"RAID NF HAS MANY NIGHTFIGHTERS!", "FIGHTER COMMAND BELIEVES RAID NF MAY BE MAIN FORCE!"},
         10},
        {59, 4, {"RAID NF HAS MANY NIGHTFIGHTERS!"}, 1},
        {59, std::nullopt, {"RAID NF HAS MANY NIGHTFIGHTERS!"}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " encounters, size " << c.size.value_or(0));
        Forget();
        // This is the size the fake opponent hands back when the estimate is asked for; nullopt
        // means it gives none.
        fakes.opponent.raidSizes = {c.size};
        Mission& nfRaid = g->Missions[kNightfighterRaid];
        nfRaid.NfEncounters = static_cast<int16_t>(c.before);
        nfRaid.NfAttacks = 0;
        nfRaid.PerceivedType = 7;
        g->Units[kNightfighterSquadron].AttacksTonight = 0;
        // The whole state is copied before the run so that the German counters can be checked
        // against it afterwards.
        const GameState before = *g;
        // The d4 picks the flight's Staffel 1; the Mosquito NF is faster than the Bf 110.
        ScriptedSource& dice = Runs({Attack(Rolls(1, 4))});

        Air_Combat(*g, kGruppe, kNightfighterRaid, kNightfighterSquadron);

        Lines expected{"No. 25 Sqn attacks II./NJG 1", "No. 25 Sqn attacks with  1 x Mosquito NF         "};
        expected.insert(expected.end(), c.reports.begin(), c.reports.end());
        EXPECT_EQ(Messages(), expected);
        EXPECT_EQ(nfRaid.NfEncounters, c.before + 1);
        EXPECT_EQ(nfRaid.NfAttacks, 1);
        EXPECT_EQ(g->Units[kNightfighterSquadron].AttacksTonight, 1);
        EXPECT_EQ(nfRaid.PerceivedType, c.perceivedType);
        const int after = c.before + 1;
        const bool estimated = after == 60 || after == 80 || after == 100;
        // Only counts that land on 60, 80 or 100 call the estimate, once each.
        EXPECT_EQ(fakes.opponent.calls.CountStartingWith("Estimate_Raid_Size 32"), estimated ? 1 : 0);
        // The call log is cleared so the next case counts its own calls.
        fakes.opponent.calls.Clear();
        // An RAF attack counts no German interception and leaves the German flight's course.
        EXPECT_EQ(g->NachtjagdInterceptions, before.NachtjagdInterceptions);
        EXPECT_EQ(g->Missions[kGruppe].Heading, before.Missions[kGruppe].Heading);
        EXPECT_EQ(dice.Remaining(), 0u);
    }
}

}  // namespace
}  // namespace kav::testing
