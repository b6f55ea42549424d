// Loss assessment: where a hit falls, and what booking a damaged or destroyed aircraft does to
// the unit, the formations, the tallies, the messages, the aces and the wind-up of a formation.
#include "rules/night/loss_assessment.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ports/numbers/random_sources.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "tests/rules/night/loss_fixture.h"

namespace kav::testing {
namespace {

using Lines = std::vector<std::string>;
// Eleven spaces start each combat message line.
const std::string kIndent(11, ' ');
// An ace's death is framed in the diary between two lines of 46 plus signs.
const std::string kPlusLine(46, '+');

class LossAssessment : public LossFixture {
protected:
    LossAssessment() { fakes.notifications.showOnWindows = false; }
};

TEST_F(LossAssessment, PickCasualtyPoolRollsEveryTimeAndChoosesTheAircraftHit)
{
    struct Case {
        int ready, damaged, slot, kind, d10;
        int pool;
    };
    // Damage on a Staffel with ready aircraft moves one ready aircraft to damaged. A destroying
    // hit takes a damaged aircraft on d10 1 to 5 and a ready one on 6 to 10, falling back to
    // whichever pool is non-empty. An empty Staffel, or slot 0 or 5, gives kPoolNone.
    const Case cases[] = {
        {3, 2, 1, kHitDamage, 1, kPoolReadyDamaged},
        {3, 2, 1, kHitDestroy, 1, kPoolDamagedDestroyed},
        {3, 2, 1, kHitDestroy, 5, kPoolDamagedDestroyed},
        {3, 2, 1, kHitDestroy, 6, kPoolReadyDestroyed},
        {3, 2, 1, kHitDestroy, 10, kPoolReadyDestroyed},
        {3, 2, 1, 7, 10, kPoolReadyDestroyed},  // any kind but damage destroys
        {0, 2, 1, kHitDamage, 9, kPoolDamagedDestroyed},  // a damaged aircraft hit again is lost
        {0, 2, 1, kHitDestroy, 9, kPoolDamagedDestroyed},
        {3, 0, 1, kHitDestroy, 1, kPoolReadyDestroyed},
        {0, 0, 1, kHitDamage, 1, kPoolNone},
        {0, 0, 1, kHitDestroy, 1, kPoolNone},
        {3, 2, 5, kHitDamage, 1, kPoolNone},
        {3, 2, 0, kHitDestroy, 1, kPoolNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ready << " ready, " << c.damaged << " damaged, slot " << c.slot
                                          << ", kind " << c.kind << ", d10 " << c.d10);
        Unit& u = g->Units[kGruppe];
        u.Ready1 = static_cast<int16_t>(c.ready);
        u.Damaged1 = static_cast<int16_t>(c.damaged);
        // One d10 is scripted for every case, including those whose answer cannot depend on it.
        // The checks below show it is always drawn and left in g->dice.DieRoll.
        ScriptedSource& dice = Dice({Rolls(c.d10, 10)});
        EXPECT_EQ(Pick_Casualty_Pool(*g, kGruppe, c.slot, c.kind), c.pool);
        EXPECT_EQ(dice.Remaining(), 0u);
        EXPECT_EQ(g->dice.DieRoll, c.d10);
    }
}

TEST_F(LossAssessment, TheCountsMoveAndADestroyedAircraftLeavesUnitAndFormation)
{
    struct Case {
        int pool;
        int ready, damaged, aircraft, lossesTonight;
    };
    // Staffel 2 of the Gruppe holds 3 ready and 2 damaged; the flight 8 aircraft.
    const Case cases[] = {
        {kPoolReadyDamaged, 2, 3, 8, 0},
        {kPoolReadyDestroyed, 2, 2, 7, 1},
        {kPoolDamagedDestroyed, 3, 1, 7, 1},
    };
    // Only a destroying pool lowers the formation's Aircraft and the unit's LossesTonight. Damage
    // just moves one aircraft from Ready2 to Damaged2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pool);
        Unit& u = g->Units[kGruppe];
        u.Ready1 = 4;
        u.Ready2 = 3;
        u.Damaged2 = 2;
        u.LossesTonight = 0;
        g->Missions[kGruppe].Aircraft = 8;
        Dice();
        Assess_Loss(*g, kGruppe, kGruppe, 2, kCauseLanding, c.pool, 0, 0, 0, 0, 0, false);
        EXPECT_EQ(u.Ready2, c.ready);
        EXPECT_EQ(u.Damaged2, c.damaged);
        EXPECT_EQ(g->Missions[kGruppe].Aircraft, c.aircraft);
        EXPECT_EQ(u.LossesTonight, c.lossesTonight);
    }
}

TEST_F(LossAssessment, NightFighterMessagesNameTheAttackerOrTheAceAndTheUpwardGuns)
{
    struct Case {
        bool germanVictim;
        int pool;
        bool ace;
        int weapon;
        std::vector<double> dice;
        std::string message;
    };
    // Weapon 2 adds this suffix to a fighter's message; weapon 1 does not.
    const std::string musik = " using schr\xE4" "ge musik!";
    // A destroyed bomber draws both values, a damaged one only noClip, and a German victim
    // neither, as each case's dice list shows.
    const double noFifth = 0.5, noClip = 0.99;
    const Case cases[] = {
        {false, kPoolReadyDestroyed, true, 1, {noFifth, noClip},
         kIndent + "An ace shoots down a Lancaster from No. 97 Sqn"},
        {false, kPoolReadyDestroyed, false, 2, {noFifth, noClip},
         kIndent + "Bf 110G-4 destroys a Lancaster from No. 97 Sqn" + musik},
        {false, kPoolReadyDamaged, true, 2, {noClip},
         kIndent + "An ace damages a Lancaster from No. 97 Sqn" + musik},
        {false, kPoolReadyDamaged, false, 1, {noClip},
         kIndent + "Bf 110G-4 damages a Lancaster from No. 97 Sqn"},
        {true, kPoolReadyDestroyed, false, 1, {}, kIndent + "Mosquito destroys a Bf 110G-4 from II./NJG 1"},
        {true, kPoolReadyDamaged, true, 1, {}, kIndent + "An ace damages a Bf 110G-4 from II./NJG 1"},
    };
    // An RAF night-fighter raid in slot 32 flies Mosquitos of squadron 110.
    g->Units[110].SlotType1 = kMosquito;
    // Slot 32 is the RAF night-fighter mission that attacks the Gruppe in the two German-victim
    // cases.
    g->Units[110].Side = 1;
    g->Missions[32].Side = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Forget();
        g->VideoPlayed.Fill(0);  // the first showing of a clip rolls nothing
        ScriptedSource& dice = Dice(c.dice);
        // German victims go straight through Assess_Loss: aircraft 5 of Staffel 1 is hit by unit
        // 110's Staffel 1 flying from slot 32. RAF victims go through the fixture's
        // FighterHitsBomber.
        if (c.germanVictim)
            Assess_Loss(*g, kGruppe, kGruppe, 1, kCauseNightFighter, c.pool, 5, 32, 110, 1, c.weapon, c.ace);
        else
            FighterHitsBomber(c.pool, c.weapon, c.ace);
        EXPECT_EQ(Messages(), Lines{c.message});
        EXPECT_EQ(dice.Remaining(), 0u);
    }
    // Tallies: two RAF aircraft destroyed and two damaged by German fighters, one German of
    // each on the Mosquito raid; the kills credited to the attackers.
    EXPECT_EQ(g->Missions[kRaid].LostNf, 2);
    EXPECT_EQ(g->Missions[kRaid].DamNf, 2);
    EXPECT_EQ(g->RafNfDamagedTonight, 2);
    EXPECT_EQ(g->Missions[32].GerLostNf, 1);
    EXPECT_EQ(g->Missions[32].GerDamNf, 1);
    EXPECT_EQ(g->LwLossesNightfighters, 1);
    EXPECT_EQ(g->LwDamagedNightfighters, 1);
    // The Gruppe is credited with both RAF aircraft destroyed, ace or not, and unit 110 with its
    // one kill. BritishLosses and GermanLosses count destroyed aircraft only.
    EXPECT_EQ(g->Units[kGruppe].KillsTonight, 2);
    EXPECT_EQ(g->Units[110].KillsTonight, 1);
    EXPECT_EQ(g->BritishLosses, 2);
    EXPECT_EQ(g->GermanLosses, 1);
}

TEST_F(LossAssessment, AnAceDiesWithOneOfTheFirstAircraftOfStaffelOne)
{
    struct Case {
        const char* what;
        int cause, v;
        bool aceKilled;
    };
    // With 3 aces, return fire destroying aircraft 2 or 3 kills an ace and aircraft 4 does not. A
    // landing crash passes aircraft 0 and kills none.
    const Case cases[] = {
        {"return fire on aircraft 2 of 3 aces", kCauseReturnFire, 2, true},
        {"return fire on aircraft 3, the last ace's", kCauseReturnFire, 3, true},
        {"return fire on aircraft 4", kCauseReturnFire, 4, false},
        {"a landing crash names no aircraft", kCauseLanding, 0, false},
    };
    const std::string returnFire = kIndent + "Lancaster destroys a Bf 110G-4 from II./NJG 1!";
    const std::string crash = "II./NJG 1 Bf 110G-4 crashes during landing and is destroyed!";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        g->Units[kGruppe].Aces = 3;
        g->Units[kGruppe].Ready1 = 4;
        g->VideoPlayed.Fill(0);
        Dice();
        if (c.cause == kCauseReturnFire) ReturnFire(kPoolReadyDestroyed, c.v);
        else Assess_Loss(*g, kGruppe, kGruppe, 1, c.cause, kPoolReadyDestroyed, c.v, 0, 0, 0, 0, false);
        const std::string loss = "msg: " + (c.cause == kCauseReturnFire ? returnFire : crash);
        if (c.aceKilled) {
            const std::string aceKilled = "msg: " + kIndent + "II./NJG 1 ace has been killed!";
            // The ace's death follows the loss message and is framed in the diary by two plus
            // lines.
            EXPECT_EQ(Night(), (Lines{loss, "diary: " + kPlusLine, aceKilled, "diary: " + kPlusLine}));
            EXPECT_EQ(g->Units[kGruppe].Aces, 2);
        } else {
            EXPECT_EQ(Night(), Lines{loss});
            EXPECT_EQ(g->Units[kGruppe].Aces, 3);
        }
    }
}

TEST_F(LossAssessment, ReturnFireBooksOnTheHuntedRaidAndOnNoRaidWhenTheFlightHasNone)
{
    g->TickInterval = 200;  // no clips
    Dice();
    // While the flight hunts kRaid, return fire is booked on that raid's German gun tallies.
    ReturnFire(kPoolReadyDestroyed, 5);
    ReturnFire(kPoolReadyDamaged, 6);
    EXPECT_EQ(g->Missions[kRaid].GerLostGuns, 1);
    EXPECT_EQ(g->Missions[kRaid].GerDamGuns, 1);

    // Released from its raid: the campaign's tallies and the kill still count, no raid's tallies
    // change and slot 0 is never touched.
    g->Missions[kGruppe].TargetRaid = 0;
    const Mission raidBefore = g->Missions[kRaid];
    const Mission slot0Before = g->Missions[0];
    ReturnFire(kPoolReadyDestroyed, 5);
    ReturnFire(kPoolReadyDamaged, 6);
    EXPECT_EQ(g->Missions[kRaid], raidBefore);
    EXPECT_EQ(g->Missions[0], slot0Before);
    EXPECT_EQ(g->LwLossesBomberFire, 2);
    EXPECT_EQ(g->LwDamagedBomberFire, 2);
    EXPECT_EQ(g->Units[kSquadron].KillsTonight, 2);
    EXPECT_EQ(g->Units[kSquadron].TotalKills, 2);
}

TEST_F(LossAssessment, DestroyingADamagedAircraftTakesBackTheRightDamageTally)
{
    // Flak damages a Lancaster, then destroys that damaged aircraft.
    Dice({Rolls(3, 5), Rolls(99, 100)});
    Assess_Loss(*g, kRaid, kSquadron, 1, kCauseFlak, kPoolReadyDamaged, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(g->Missions[kRaid].DamFlak, 1);
    EXPECT_EQ(g->RafFlakDamagedTonight, 1);
    Assess_Loss(*g, kRaid, kSquadron, 1, kCauseFlak, kPoolDamagedDestroyed, 0, 0, 0, 0, 0, false);
    // Destroying the damaged aircraft takes the flak damage back from both the raid and the
    // night's tally, and books the loss under LostFlak.
    EXPECT_EQ(g->Missions[kRaid].DamFlak, 0);
    EXPECT_EQ(g->RafFlakDamagedTonight, 0);
    EXPECT_EQ(g->Missions[kRaid].LostFlak, 1);
    EXPECT_EQ(g->Units[kSquadron].Damaged1, 0);

    // Any night-fighter damage tonight is taken back first, even from a raid that has none.
    g->Missions[kRaid].DamFlak = 1;
    g->RafFlakDamagedTonight = 1;
    g->RafNfDamagedTonight = 1;
    g->Units[kSquadron].Damaged1 = 1;
    Dice({Rolls(3, 5), Rolls(99, 100)});
    Assess_Loss(*g, kRaid, kSquadron, 1, kCauseFlak, kPoolDamagedDestroyed, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(g->RafNfDamagedTonight, 0);
    // The raid's DamNf goes from 0 to -1 while DamFlak keeps its 1. The take-back is applied
    // whatever the tally holds, and the report test shows such a negative printed as 0.
    EXPECT_EQ(g->Missions[kRaid].DamNf, -1);
    EXPECT_EQ(g->Missions[kRaid].DamFlak, 1);

    // A German flight takes back from the raid it hunts: night-fighter damage first.
    g->LwDamagedNightfighters = 1;
    g->LwDamagedBomberFire = 1;
    g->Units[kGruppe].Damaged1 = 2;
    Dice();
    // Two damaged aircraft are destroyed. The first takes back the night-fighter damage and the
    // second the bomber-fire damage, both on the campaign and on the hunted raid's tallies, which
    // go from 0 to -1.
    Assess_Loss(*g, kGruppe, kGruppe, 1, kCauseLanding, kPoolDamagedDestroyed, 0, 0, 0, 0, 0, false);
    Assess_Loss(*g, kGruppe, kGruppe, 1, kCauseLanding, kPoolDamagedDestroyed, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(g->LwDamagedNightfighters, 0);
    EXPECT_EQ(g->LwDamagedBomberFire, 0);
    EXPECT_EQ(g->Missions[kRaid].GerDamNf, -1);
    EXPECT_EQ(g->Missions[kRaid].GerDamGuns, -1);
}

TEST_F(LossAssessment, AnRafLossMayBeHeardAndShownByItsCause)
{
    struct Case {
        int cause;
        int fifth, d100;
        bool sound21;
        int clip;  // 0: none
        std::string caption;
        std::string message;
    };
    const std::string fighter = kIndent + "Bf 110G-4 destroys a Lancaster from No. 97 Sqn";
    const std::string day = "Day fighter destroys a Lancaster from No. 97 Sqn";
    // Buffer 15 plays only when the one-in-five comes up 1 for a fighter cause, never for flak.
    // The d100 picks the clip: a night-fighter kill shows clip 45 captioned with the raid on 30
    // and none on 31, a day-fighter kill shows 45 on 20 and none on 21. Flak writes no message.
    const Case cases[] = {
        {kCauseNightFighter, 1, 10, true, 40, "II./NJG 1: Horrido!", fighter},
        {kCauseNightFighter, 2, 11, false, 41, "II./NJG 1: Horrido!", fighter},
        {kCauseNightFighter, 5, 30, false, 45, "Raid F", fighter},
        {kCauseNightFighter, 1, 31, true, 0, "", fighter},
        {kCauseFlak, 1, 35, false, 45, "Raid F", ""},
        {kCauseFlak, 1, 5, false, 0, "", ""},
        {kCauseDayFighters, 1, 1, true, 42, "", day},
        {kCauseDayFighters, 3, 20, false, 45, "Raid F", day},
        {kCauseDayFighters, 3, 21, false, 0, "", day},
    };
    g->SoundOn = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cause " << c.cause << " d100 " << c.d100);
        Forget();
        g->VideoPlayed.Fill(0);
        g->Missions[kRaid].Aircraft = 10;
        g->Units[kSquadron].Ready1 = 10;
        ScriptedSource& dice = Dice({Rolls(c.fifth, 5), Rolls(c.d100, 100)});
        const bool fighterCause = c.cause == kCauseNightFighter;
        // Only a night-fighter cause names an attacker, the Gruppe's slot, unit and Staffel 1; the
        // other causes pass zeros.
        Assess_Loss(*g, kRaid, kSquadron, 1, c.cause, kPoolReadyDestroyed, 3, fighterCause ? kGruppe : 0,
                    fighterCause ? kGruppe : 0, fighterCause ? 1 : 0, 0, false);
        EXPECT_EQ(dice.Remaining(), 0u);
        EXPECT_EQ(fakes.media.buffers.count(15) == 1 && fakes.media.buffers[15].playing, c.sound21);
        // Buffers are cleared so the next case's sound check sees only its own playback.
        fakes.media.buffers.clear();
        if (c.clip == 0) EXPECT_TRUE(ClipsTold().empty());
        else EXPECT_EQ(ClipsTold(), (std::vector<std::pair<int, std::string>>{{c.clip, c.caption}}));
        EXPECT_EQ(Messages(), c.message.empty() ? Lines{} : Lines{c.message});
    }
    // Return fire and landings draw the one-in-five too, though they are never heard.
    ScriptedSource& dice = Dice({Rolls(1, 5)});
    Assess_Loss(*g, kRaid, kSquadron, 1, kCauseLanding, kPoolReadyDestroyed, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(dice.Remaining(), 0u);
    EXPECT_EQ(fakes.media.buffers.count(15), 0u);
}

TEST_F(LossAssessment, AFighterDamagingABomberIsSometimesHeard)
{
    struct Case { int d100; int buffer; };
    // A damaged bomber plays buffer 28 on a d100 of 1 to 3, buffer 29 on 4 to 6, and nothing from
    // 7 up.
    const Case cases[] = {{1, 28}, {3, 28}, {4, 29}, {6, 29}, {7, 0}};
    g->SoundOn = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d100);
        fakes.media.buffers.clear();
        Dice({Rolls(c.d100, 100)});
        FighterHitsBomber(kPoolReadyDamaged);
        if (c.buffer == 0) EXPECT_TRUE(fakes.media.buffers.empty());
        else EXPECT_TRUE(fakes.media.buffers[c.buffer].playing);
    }
}

TEST_F(LossAssessment, TheLastAircraftOfAGruppeStandsTheUnitDownAndLandsItsFlight)
{
    Unit& u = g->Units[kGruppe];
    u.Ready1 = 1;
    u.Ready2 = 0;
    u.SlotType2 = 0;
    u.Repair1 = 2;  // aircraft in repair do not keep a Gruppe flying
    g->Missions[kGruppe].Aircraft = 1;
    Dice();
    ReturnFire(kPoolReadyDestroyed, 5);

    EXPECT_EQ(Messages(), (Lines{kIndent + "Lancaster destroys a Bf 110G-4 from II./NJG 1!",
                                 "All II./NJG 1 planes have been destroyed!",
                                 "All II./NJG 1 planes have been destroyed!"}));
    // Standing down sets Status to Recovery with fixed Morale, Experience and Effectiveness, and
    // unlinks the unit from its flight. The flight gets Activity 20, the same value a wiped-out
    // raid gets below.
    EXPECT_EQ(u.Status, StatusCode::Recovery);
    EXPECT_EQ(u.Morale, 70);
    EXPECT_EQ(u.Experience, 75);
    EXPECT_EQ(u.Effectiveness, 53);
    EXPECT_EQ(u.Mission, 0);
    EXPECT_EQ(u.TotalAircraft, 0);
    EXPECT_EQ(g->Missions[kGruppe].Activity, 20);
    EXPECT_EQ(g->Missions[kGruppe].Aircraft, 0);
    EXPECT_TRUE(fakes.notifications.calls.Contains("MissionLeftMaps " + std::to_string(kGruppe)))
        << "the flight is taken off both maps";
}

// Fixture for a raid of one bomber in squadron 40, plus a squadron 41 with none in the air. The
// raid is hunted by the Gruppe and by a copy of it in slot 4.
class RaidWipedOut : public LossFixture {
protected:
    RaidWipedOut()
    {
        fakes.notifications.showOnWindows = false;
        OpenDiary();
        g->Units[kSquadron].Ready1 = 1;
        g->Missions[kRaid].Aircraft = 1;
        Unit& empty = g->Units[41];  // a squadron of the raid with nothing left in the air
        empty = g->Units[kSquadron];
        empty.Name = "No. 12 Sqn";
        empty.Ready1 = 0;
        // A second flight hunts the raid.
        g->Units[4] = g->Units[kGruppe];
        g->Units[4].Name = "III./NJG 1";
        g->Missions[4] = g->Missions[kGruppe];
        // Slot 4's position differs from its destination, so the release to patrol can be seen
        // moving Dest onto the current position.
        g->Missions[4].X = 250;
        g->Missions[4].Y = 180;
        g->Missions[4].DestX = 400;
    }

    // Flak destroys the raid's only ready aircraft, leaving the raid with nothing in the air.
    void FlakDestroysTheLastBomber()
    {
        Dice({Rolls(3, 5), Rolls(99, 100)});
        Assess_Loss(*g, kRaid, kSquadron, 1, kCauseFlak, kPoolReadyDestroyed, 0, 0, 0, 0, 0, false);
    }
};

TEST_F(RaidWipedOut, ItsReportComesFirstThenTheRaidTheSquadronsAndTheHunters)
{
    FlakDestroysTheLastBomber();

    const Lines night = Night();
    // Returns the first matching line's index, or night.size() when absent. An absent line would
    // then sort last and break the ordering checks, and the ASSERT guards the final one.
    auto at = [&](const std::string& line) {
        return std::find(night.begin(), night.end(), line) - night.begin();
    };
    const auto report = at("diary: " + std::string(30, '*') + "Raid F" + std::string(30, '*'));
    const auto unitGone = at("msg: All No. 97 Sqn planes have been destroyed!");
    const auto raidGone = at("msg: Raid F has been destroyed!");
    const auto squadron = at("msg: All planes from No. 12 Sqn in this raid have been destroyed!");
    const auto hunter1 = at("msg: II./NJG 1 is now patrolling!");
    const auto hunter2 = at("msg: III./NJG 1 is now patrolling!");
    ASSERT_LT(hunter2, static_cast<long>(night.size()));
    // Order: the squadron stands down, the raid report is written, then the raid, squadron 41 and
    // each hunter in slot order are wound up.
    EXPECT_LT(unitGone, report);
    EXPECT_LT(report, raidGone);
    EXPECT_LT(raidGone, squadron);
    EXPECT_LT(squadron, hunter1);
    EXPECT_LT(hunter1, hunter2);
    EXPECT_EQ(Messages().size(), 5u) << "the stood-down No. 97 Sqn is not named again";

    // Both hunters are released: no target raid, Activity 11, patrol order, and a destination
    // equal to where they stand.
    for (int f : {kGruppe, 4}) {
        const Mission& m = g->Missions[f];
        EXPECT_EQ(m.TargetRaid, 0);
        EXPECT_EQ(m.Activity, 11);
        EXPECT_EQ(m.Order, OrderCode::Patrol);
        EXPECT_EQ(m.DestX, m.X);
        EXPECT_EQ(m.DestY, m.Y);
    }
    // Squadron 41 is stood down too, though it lost nothing tonight.
    EXPECT_EQ(g->Units[41].Status, StatusCode::Recovery);
    EXPECT_EQ(g->Units[41].Mission, 0);
    EXPECT_EQ(g->Missions[kRaid].Activity, 20);
    EXPECT_TRUE(fakes.notifications.calls.Contains("MissionLeftMaps " + std::to_string(kRaid)))
        << "the raid is taken off both maps";
}

TEST_F(RaidWipedOut, NotWhileASquadronStillHasAircraftInRepair)
{
    // GameType 2 is the one game type in which strength texts go to the peer, as the host test
    // below shows.
    g->GameType = 2;
    // One aircraft in repair in squadron 41 keeps the raid from being wound up: Activity stays 5
    // and the Gruppe keeps hunting it.
    g->Units[41].Repair1 = 1;
    FlakDestroysTheLastBomber();

    EXPECT_EQ(Messages(), Lines{"All No. 97 Sqn planes have been destroyed!"});
    EXPECT_EQ(DiaryLines(), Lines{"All No. 97 Sqn planes have been destroyed!"});
    EXPECT_EQ(g->Missions[kRaid].Activity, 5);
    EXPECT_EQ(g->Missions[kGruppe].TargetRaid, kRaid);
    // The raid flies on with no aircraft, and the peer hears that it has none (it once heard
    // nothing and kept the last one).
    std::vector<std::string> strengths;
    // Only texts starting with 112 are kept; exactly one must come, carrying the raid's slot and a
    // strength of 0.
    for (const auto& m : fakes.network.Texts(5))
        if (m.rfind("112", 0) == 0) strengths.push_back(m);
    EXPECT_EQ(strengths, (std::vector<std::string>{"112\xA6 " + std::to_string(kRaid) + "\xA6 0\xA6"}));
}

TEST_F(LossAssessment, TheHostTellsThePeerTheFormationsNewStrength)
{
    struct Case { int16_t gameType; Lines sent; };
    // Only GameType 2 sends. The text carries the raid's slot and the 9 aircraft left from 10
    // after the flak loss.
    const Case cases[] = {
        {1, {}},
        {2, {"112\xA6 31\xA6 9\xA6"}},
        {3, {}},
        {4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameType);
        Forget();
        g->GameType = c.gameType;
        g->Missions[kRaid].Aircraft = 10;
        Dice({Rolls(3, 5), Rolls(99, 100)});
        Assess_Loss(*g, kRaid, kSquadron, 1, kCauseFlak, kPoolReadyDestroyed, 0, 0, 0, 0, 0, false);
        EXPECT_EQ(fakes.network.Texts(5), c.sent);
    }
}

}  // namespace
}  // namespace kav::testing
