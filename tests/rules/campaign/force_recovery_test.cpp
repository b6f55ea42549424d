// Force recovery with scripted dice: write-offs of tonight's damaged aircraft, rest, training and
// the wear of the units that flew, the loss bands and kills, the new ace, the report lines and
// where they go, what a host sends its client, and the Luftwaffe's maintenance benefit.
#include "rules/campaign/force_recovery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/numbers/random_sources.h"
#include "ports/records/unit.h"
#include "tests/rules/night/night_fixture.h"
#include "tests/support/scripted_dice.h"

namespace kav::testing {
namespace {

// The Rnd value that makes Int(Rnd x n) come up k.
double Draw(int k, int n) { return (k + 0.5) / n; }
// The d20 of the ace roll.
double D20(int roll) { return Draw(roll - 1, 20); }

constexpr int kSquadron = 31;
constexpr int kGruppe = 2;

class ForceRecovery : public NightFixture {
protected:
    ForceRecovery()
    {
        // Week 10 lies inside the span of 1 to 44 that InPlay gives each unit, so a unit that
        // arrives in week 12 or departs in week 9 falls outside it.
        g->Week = 10;
        g->PlayerSide = SideCode::British;
        g->ComputerSide = 2;
    }

    // Puts a unit in play with morale 70 and experience 60, the baselines the expected numbers
    // below start from. The padded names let tests see that report lines and notices trim them.
    // The returned reference lets a test set the remaining fields.
    Unit& InPlay(int index, int16_t side, int16_t status)
    {
        Unit& u = g->Units[index];
        u.Name = side == SideCode::German ? "  II./NJG 3 " : " 106 Sqn";
        u.Side = side;
        u.Active = 1;
        u.ArrivalTurn = 1;
        u.DepartureTurn = 44;
        u.Status = status;
        u.Morale = 70;
        u.Experience = 60;
        u.SlotType1 = side == SideCode::German ? 26 : 4;
        u.TotalSorties = 100;
        return u;
    }

    // Scripts the dice and keeps sight of them, so a test can tell that no roll was left over.
    void Dice(std::vector<double> values) { script = ScriptDice(*g, std::move(values)); }
    // Needs Dice to have been called first. A zero after the phase shows that every scripted roll
    // was used.
    std::size_t DiceLeft() const { return script->Remaining(); }

    // The recorded diary texts of one side (" 1", " 2" or "0"), without the "260¦side¦" frame.
    std::vector<std::string> LinesOf(const std::string& side) const
    {
        // Keeps only entries that begin with the frame, since rfind at 0 is a prefix test. It then
        // drops the frame and the closing bar, so "260¦ 1¦No. 106 Squadron¦" gives "No. 106
        // Squadron".
        std::vector<std::string> lines;
        const std::string head = std::string("260") + kBar + side + kBar;
        for (const std::string& t : Transcript()) {
            if (t.rfind(head, 0) == 0) lines.push_back(t.substr(head.size(), t.size() - head.size() - 1));
        }
        return lines;
    }

    ScriptedSource* script = nullptr;
};

TEST_F(ForceRecovery, ABritishSquadronWritesOffAtMostOneDamagedBomberOnAOneInThree)
{
    // A 1 on the d3 writes off one of the 3 damaged bombers, adds it to the day's losses (5 to 6)
    // and sends the other 2 to repair. Any other face sends all 3 to repair, and the damaged count
    // is emptied either way.
    struct Case { int d3; int16_t damagedLeft, repair, lossesToday; bool reported; } cases[] = {
        {1, 0, 2, 6, true},
        {2, 0, 3, 5, false},
        {3, 0, 3, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("d3 " + std::to_string(c.d3));
        // Emptying the transcript keeps the previous case's lines out of LinesOf.
        g->TranscriptCount = 0;
        g->TurnTranscript.resize(1);
        g->RafLossesToday = 5;
        Unit& u = InPlay(kSquadron, SideCode::British, StatusCode::Training);
        u.Ready1 = 10;
        u.Repair1 = 0;
        u.Damaged1 = 3;
        // Draw(d3 - 1, 3) makes the die show d3. A Training unit rolls nothing else, so this
        // single draw is the write-off roll.
        Dice({Draw(c.d3 - 1, 3)});
        Force_Recovery_Phase(*g);
        EXPECT_EQ(u.Damaged1, c.damagedLeft);
        EXPECT_EQ(u.Repair1, c.repair);
        // TotalAircraft is ready plus repair: 10 + 2 after a write-off, 10 + 3 without one.
        EXPECT_EQ(u.TotalAircraft, 10 + c.repair);
        EXPECT_EQ(g->RafLossesToday, c.lossesToday);
        const auto lines = LinesOf(" 1");
        ASSERT_GE(lines.size(), 2u);
        // Entry 0 is the unit's name, so the write-off notice, when there is one, comes right
        // after it.
        EXPECT_EQ(lines[1] == "     Maintenance Losses:  1 x badly damaged aircraft will never fly again", c.reported);
        EXPECT_EQ(DiceLeft(), 0u);
    }
}

TEST_F(ForceRecovery, AGermanStaffelLosesUpToTheRollOfItsDamagedAircraft)
{
    // Slot 1 holds 1 damaged and rolls 2, 1 or 0; slot 3 holds 3 damaged and rolls 2; slots 2
    // and 4 have none and roll nothing.
    struct Case { int roll; int16_t slot1Lost; } cases[] = {{2, 1}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("roll " + std::to_string(c.roll));
        g->GermanLosses = 100;
        g->GermanLossesToday = 4;
        Unit& u = InPlay(kGruppe, SideCode::German, StatusCode::Training);
        u.Ready1 = 8;
        u.Repair1 = 0;
        u.Damaged1 = 1;
        u.Ready3 = 5;
        u.Repair3 = 0;
        u.Damaged3 = 3;
        // Draws are taken slot by slot, the first for slot 1 and the second for slot 3. A roll of
        // 2 against slot 1's single damaged aircraft loses just that 1, while slot 3 loses 2 of
        // its 3 and repairs 1.
        Dice({Draw(c.roll, 3), Draw(2, 3)});
        Force_Recovery_Phase(*g);
        EXPECT_EQ(u.Repair1, 1 - c.slot1Lost);
        EXPECT_EQ(u.Repair3, 1);
        EXPECT_EQ(u.Damaged1 + u.Damaged3, 0);
        // The campaign total and the day's German losses both grow by everything written off: 1 +
        // 2 = 3 when slot 1 loses its aircraft.
        EXPECT_EQ(g->GermanLosses, 100 + c.slot1Lost + 2);
        EXPECT_EQ(g->GermanLossesToday, 4 + c.slot1Lost + 2);
        EXPECT_EQ(DiceLeft(), 0u);
    }
}

TEST_F(ForceRecovery, AUnitAtRestRecoversMoraleAndRepairsFourToSixAStaffel)
{
    g->PlayerSide = SideCode::German;
    Unit& u = InPlay(kGruppe, SideCode::German, StatusCode::Rest);
    u.Morale = 85;
    u.Repair1 = 3;
    u.Repair2 = 5;
    u.Repair3 = 9;
    u.Ready4 = 2;
    // Repair crews of 4, 4, 6 and 5.
    Dice({Draw(0, 3), Draw(0, 3), Draw(2, 3), Draw(1, 3)});
    // Each slot's crew moves up to its size from repair to ready. Slot 1 moves all 3, slot 2 moves
    // 4 of 5 and slot 3 moves 6 of 9. Slot 4's crew of 5 has nothing to repair, yet its die is
    // still rolled.
    Force_Recovery_Phase(*g);
    EXPECT_EQ(u.Ready1, 3);
    EXPECT_EQ(u.Ready2, 4);
    EXPECT_EQ(u.Repair2, 1);
    EXPECT_EQ(u.Ready3, 6);
    EXPECT_EQ(u.Repair3, 3);
    EXPECT_EQ(u.Ready4, 2);
    EXPECT_EQ(u.Status, StatusCode::Rest);
    EXPECT_EQ(u.Morale, 88);  // 85 + 5 to 90, then 2 for the week
    // The report gives the 13 repaired (3 + 4 + 6) and the net morale change, not the 5 from rest
    // alone.
    EXPECT_EQ(LinesOf(" 2"), (std::vector<std::string>{
                                 "II./NJG 3",
                                 "     Maintenance Report:  13 x aircraft were repaired",
                                 "     Morale Gained:  3 points",
                                 "     Experience: No change",
                             }));
}

TEST_F(ForceRecovery, AUnitThatFlewWearsOutAircraftBeforeAnyComeBack)
{
    // Wear 3, 2, 0, 0 comes first, slot by slot; then one aircraft back in slots 1 and 2. Slot 1
    // has only 2 ready, so the wear of 3 takes none, and with none in repair none comes back.
    Unit& u = InPlay(kGruppe, SideCode::German, StatusCode::Committed);
    u.Ready1 = 2;
    u.Ready2 = 5;
    // Four d4 draws set the wear of slots 1 to 4, then four d2 draws decide whether one aircraft
    // comes back to each slot.
    Dice({Draw(3, 4), Draw(2, 4), Draw(0, 4), Draw(0, 4), Draw(1, 2), Draw(1, 2), Draw(0, 2), Draw(0, 2)});
    Force_Recovery_Phase(*g);
    EXPECT_EQ(u.Ready1, 2);
    EXPECT_EQ(u.Repair1, 0);
    // In slot 2, wear of 2 takes 5 ready down to 3 and puts 2 in repair; one then comes back,
    // leaving 4 ready and 1 in repair.
    EXPECT_EQ(u.Ready2, 4);
    EXPECT_EQ(u.Repair2, 1);
    // A Committed unit ends the phase on Alert.
    EXPECT_EQ(u.Status, StatusCode::Alert);
    // Only the net 1 left in repair is reported, not the 2 that wore out.
    EXPECT_EQ(LinesOf(" 2").at(1), "     Maintenance Report:  1 x aircraft needs maintenance");
    EXPECT_EQ(DiceLeft(), 0u);
}

TEST_F(ForceRecovery, EveryStatusHasItsEffect)
{
    // Every case loses 2 morale for the week and Alert loses 1 more. Rest adds 5 only up to 90, so
    // a unit at 95 just loses the 2. Recovery turns into Rest and status 9 stays as it is.
    // Training adds 15 experience from 40, 10 from 80 and none from 95.
    struct Case {
        int16_t status, morale, experience;
        int16_t statusAfter, moraleAfter, experienceAfter;
        std::string moraleLine, experienceLine;
    } cases[] = {
        {StatusCode::Alert, 70, 60, StatusCode::Alert, 67, 60, "     Morale Lost:  3 points", "     Experience: No change"},
        {StatusCode::Training, 70, 80, StatusCode::Training, 68, 90, "     Morale Lost:  2 points",
         "     Experience Gained:  10 points"},
        {StatusCode::Training, 70, 95, StatusCode::Training, 68, 95, "     Morale Lost:  2 points",
         "     Experience: No change"},
        {StatusCode::Training, 70, 40, StatusCode::Training, 68, 55, "     Morale Lost:  2 points",
         "     Experience Gained:  15 points"},
        {StatusCode::Rest, 95, 60, StatusCode::Rest, 93, 60, "     Morale Lost:  2 points", "     Experience: No change"},
        {StatusCode::Recovery, 70, 60, StatusCode::Rest, 68, 60, "     Morale Lost:  2 points",
         "     Experience: No change"},
        {9, 70, 60, 9, 68, 60, "     Morale Lost:  2 points", "     Experience: No change"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status) + ", experience " + std::to_string(c.experience));
        g->TranscriptCount = 0;
        g->TurnTranscript.resize(1);
        Unit& u = InPlay(kSquadron, SideCode::British, c.status);
        u.Morale = c.morale;
        u.Experience = c.experience;
        // Rest rolls four repair crews even with nothing in repair, and the other statuses here
        // roll no die.
        Dice(std::vector<double>(c.status == StatusCode::Rest ? 4 : 0, Draw(0, 3)));
        Force_Recovery_Phase(*g);
        EXPECT_EQ(u.Status, c.statusAfter);
        EXPECT_EQ(u.Morale, c.moraleAfter);
        EXPECT_EQ(u.Experience, c.experienceAfter);
        const auto lines = LinesOf(" 1");
        // Each unit reports four lines: name, maintenance, morale and experience.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2], c.moraleLine);
        EXPECT_EQ(lines[3], c.experienceLine);
    }
}

TEST_F(ForceRecovery, TheNightsLossesAgainstTheSortiesToDateCostMorale)
{
    // An Alert unit loses 1 for its status and its loss band on top.
    struct Case { int16_t losses, sorties, aircraft; std::string line; } cases[] = {
        {3, 20, 12, "     Morale Lost:  9 points"},   // 15 %
        {3, 0, 12, "     Morale Lost:  3 points"},    // no sortie on record: no rate
        {4, 40, 20, "     Morale Lost:  6 points"},   // 10 %
        {4, 200, 20, "     Morale Lost:  3 points"},  // 2 %
        {1, 20, 12, "     Morale Lost:  6 points"},   // 5 %
        {3, 10, 12, "     Morale Lost:  16 points"},  // 30 %
        {9, 20, 0, "     Morale Lost:  3 points"},    // nothing left: no rate
        {1, 8, 12, "     Morale Lost:  9 points"},    // 12.5 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.losses) + " lost of " + std::to_string(c.sorties));
        g->TranscriptCount = 0;
        g->TurnTranscript.resize(1);
        Unit& u = InPlay(kSquadron, SideCode::British, StatusCode::Alert);
        u.LossesTonight = c.losses;
        u.TotalSorties = c.sorties;
        u.Ready1 = c.aircraft;
        u.TotalAircraft = c.aircraft;
        // 3 lost of 20 sorties is 15 %, which costs 6 on top of the 3 an Alert unit loses with no
        // rate, giving 9. 30 % costs 13 more and 2 % nothing more. With no sorties on record or no
        // aircraft left there is no rate, so only the 3 is lost.
        Force_Recovery_Phase(*g);
        EXPECT_EQ(LinesOf(" 1").at(2), c.line);
        // The night's losses are cleared once they have been counted.
        EXPECT_EQ(u.LossesTonight, 0);
    }
}

TEST_F(ForceRecovery, KillsRaiseMoraleAndExperienceAndTheReportShowsTheWholeGain)
{
    Unit& u = InPlay(kSquadron, SideCode::British, StatusCode::Alert);
    u.Morale = 98;
    u.Experience = 97;
    u.KillsTonight = 8;
    // Eight kills take both values to the limit of 100, yet the report states the whole gain. It
    // shows 5 for morale, where an Alert unit without kills reports a loss of 3, and 8 for
    // experience.
    Force_Recovery_Phase(*g);
    EXPECT_EQ(u.Morale, 100);
    EXPECT_EQ(u.Experience, 100);
    const auto lines = LinesOf(" 1");
    EXPECT_EQ(lines.at(2), "     Morale Gained:  5 points");
    EXPECT_EQ(lines.at(3), "     Experience Gained:  8 points");
    EXPECT_EQ(u.KillsTonight, 0);
}

TEST_F(ForceRecovery, FiveKillsInANightMayMakeAnAceInAFighterUnit)
{
    // Training units roll nothing else, so the only die is the ace roll.
    struct Case { int16_t side, slotType1, kills; bool rolls; } cases[] = {
        {SideCode::German, 26, 5, true},
        {SideCode::German, 26, 4, false},
        {SideCode::British, 5, 9, false},  // a bomber squadron never
        {SideCode::British, 6, 5, true},   // a night-fighter squadron does
    };
    for (const auto& c : cases) {
        for (int d20 : {4, 5}) {
            SCOPED_TRACE("side " + std::to_string(c.side) + ", kills " + std::to_string(c.kills) + ", d20 " +
                         std::to_string(d20));
            const int index = c.side == SideCode::German ? kGruppe : kSquadron;
            Unit& u = InPlay(index, c.side, StatusCode::Training);
            u.SlotType1 = c.slotType1;
            u.KillsTonight = c.kills;
            u.Aces = 2;
            // The d20 is scripted only where a roll is expected, so a leftover or missing draw
            // shows up. With 5 or more kills in a unit whose first slot type is 26 or 6, a 4 adds
            // an ace and a 5 does not; 4 kills or slot type 5 draws no die.
            Dice(c.rolls ? std::vector<double>{D20(d20)} : std::vector<double>{});
            Force_Recovery_Phase(*g);
            EXPECT_EQ(u.Aces, c.rolls && d20 == 4 ? 3 : 2);
            EXPECT_EQ(DiceLeft(), 0u);
            // Clearing the unit keeps its aces and kills out of the next case.
            g->Units[index] = Unit{};
        }
    }
}

TEST_F(ForceRecovery, TheNewAceNoticeWaitsForThePlayerOfThatSideOnly)
{
    struct Case { int16_t playerSide, computerSide; bool shown; } cases[] = {
        {SideCode::German, 1, true},
        {SideCode::British, 2, false},
        {SideCode::German, 3, false},
    };
    for (const auto& c : cases) {
        // Fresh fake services for each case mean only this case's notices are counted.
        fakes::FakeServices fresh;
        g->services = fresh.AsServices();
        g->PlayerSide = c.playerSide;
        g->ComputerSide = c.computerSide;
        Unit& u = InPlay(kGruppe, SideCode::German, StatusCode::Training);
        u.KillsTonight = 6;
        Dice({D20(1)});
        Force_Recovery_Phase(*g);
        ASSERT_EQ(fresh.dialogs.notices.size(), c.shown ? 1u : 0u) << "player " << c.playerSide;
        if (!c.shown) continue;
        const NoticeBox& n = fresh.dialogs.notices[0];
        EXPECT_EQ(n.title, "  Kavrolund");
        EXPECT_EQ(n.text, " A new ace joins the ranks of II./NJG 3");
        EXPECT_EQ(n.style, SideCode::German);
        EXPECT_TRUE(n.modal);
        // The box is centred on a 15360 by 11520 area: left is (15360 - 5550) / 2 = 4905 and top
        // is (11520 - 930) / 2 = 5295.
        EXPECT_EQ(n.width, 5550);
        EXPECT_EQ(n.height, 930);
        EXPECT_EQ(n.left, (15360 - 5550) / 2);
        EXPECT_EQ(n.top, (11520 - 930) / 2);
    }
}

TEST_F(ForceRecovery, TheReportGoesToThePeerWithItsSideAndIntoTheDiaryForThePlayersSideOnly)
{
    OpenDiary();
    InPlay(kGruppe, SideCode::German, StatusCode::Alert);
    InPlay(kSquadron, SideCode::British, StatusCode::Alert).Name = "  No. 106 Squadron  ";
    Unit& away = InPlay(kSquadron + 1, SideCode::British, StatusCode::Alert);
    // Departure 9 comes before week 10, so the unit is out of play and its losses stay at 4.
    away.DepartureTurn = 9;  // withdrawn last week: not touched
    away.LossesTonight = 4;
    Force_Recovery_Phase(*g);

    const std::string header = "************ Force Recovery Phase **************";
    const std::vector<std::string> british = {
        "No. 106 Squadron", "     Maintenance Report: No change", "     Morale Lost:  3 points",
        "     Experience: No change"};
    // The side "0" entries are shared: an empty line and the phase header.
    EXPECT_EQ(LinesOf("0"), (std::vector<std::string>{"", header}));
    EXPECT_EQ(LinesOf(" 1"), british);
    EXPECT_EQ(LinesOf(" 2").size(), 4u);
    // There are ten entries in all: 2 shared, 4 for the squadron and 4 for the German unit, with
    // none from the withdrawn squadron.
    EXPECT_EQ(Transcript().size(), 10u);

    std::vector<std::string> diary = {"", header};
    diary.insert(diary.end(), british.begin(), british.end());
    // The diary gets the shared lines and the British player's own report, not the German one.
    EXPECT_EQ(DiaryLines(), diary);
    EXPECT_EQ(away.LossesTonight, 4);
}

TEST_F(ForceRecovery, AHostSendsEachUnitsOutcomeSoItsClientRollsNothing)
{
    g->GameType = 2;
    g->PlayerSide = SideCode::German;
    Unit& u = InPlay(kGruppe, SideCode::German, StatusCode::Training);
    u.Ready1 = 9;
    u.Repair1 = 2;
    u.Ready2 = 3;
    u.KillsTonight = 5;
    u.Aces = 1;
    u.TotalKills = 40;
    u.TotalLosses = 12.5f;
    u.TotalSorties = 300;
    u.Effectiveness = 42;
    u.Mission = 2;
    u.Spare3 = 7;
    // D20(2) makes an ace, taking the unit's Aces from 1 to 2.
    Dice({D20(2)});
    Force_Recovery_Phase(*g);

    const std::string b = kBar;
    const auto live = fakes.network.Texts(5);
    // The unit's outcome goes as a run of messages that opens with 123 and closes with 122. 120
    // carries the slot counts 9, 2 and 3. 121 carries, among others, the 2 aces, 40 kills, 12.5
    // losses, 300 sorties, 14 aircraft (9 + 2 + 3) and effectiveness 42.
    EXPECT_EQ(live, (std::vector<std::string>{
                        "123" + b + " 2" + b + " 2" + b,
                        "120" + b + " 2" + b + " 9" + b + " 2" + b + " 3" + b + " 0" + b + " 0" + b + " 0" + b +
                            " 0" + b + " 0" + b,
                        "121" + b + " 2" + b + " 80" + b + " 73" + b + " 2" + b + " 40" + b + " 12.5" + b + " 300" +
                            b + " 14" + b + " 42" + b + " 1" + b,
                        "122" + b + " 2" + b,
                    }));
    // The report lines go separately: the shared empty line first, then the header and the German
    // unit's four lines.
    EXPECT_EQ(fakes.network.Texts(6).front(), "260" + b + "0" + b + b);
    EXPECT_EQ(fakes.network.Texts(6).size(), 6u);
    // The phase clears Mission and Spare3.
    EXPECT_EQ(u.Mission, 0);
    EXPECT_EQ(u.Spare3, 0);
}

TEST_F(ForceRecovery, AClientOnlySendsItsReportLines)
{
    g->GameType = 3;
    Unit& u = InPlay(kGruppe, SideCode::German, StatusCode::Training);
    u.KillsTonight = 5;
    Dice({D20(1)});
    Force_Recovery_Phase(*g);
    // The client sends no unit outcome, only its six report lines.
    EXPECT_TRUE(fakes.network.Texts(5).empty());
    EXPECT_EQ(fakes.network.Texts(6).size(), 6u);
    EXPECT_EQ(Transcript().size(), 0u);  // the client's receiver records what it hears
}

TEST_F(ForceRecovery, TheMaintenanceBenefitLeavesNoDamagedGermanAircraftToWriteOff)
{
    g->LowActivityState = 2;
    Unit& gruppe = InPlay(kGruppe, SideCode::German, StatusCode::Alert);
    gruppe.Morale = 90;
    gruppe.Damaged1 = 3;
    gruppe.Repair2 = 2;
    gruppe.Ready3 = 4;
    gruppe.Damaged4 = 7;
    Unit& tired = InPlay(kGruppe + 1, SideCode::German, StatusCode::Alert);
    tired.Morale = 97;
    Unit& squadron = InPlay(kSquadron, SideCode::British, StatusCode::Alert);
    squadron.Damaged1 = 2;
    Unit& absent = InPlay(kGruppe + 2, SideCode::German, StatusCode::Alert);
    absent.ArrivalTurn = 12;
    absent.Morale = 150;
    absent.Damaged1 = 1;

    // Repair crews of 4, 6, 5 and 4 for the first Gruppe, four of 4 for the second.
    Dice({Draw(0, 3), Draw(2, 3), Draw(1, 3), Draw(0, 3), Draw(0, 3), Draw(0, 3), Draw(0, 3), Draw(0, 3)});
    // Each German unit in play rolls four repair crews, including the second unit with nothing to
    // repair. Damaged aircraft are repaired like those in repair: slot 1's 3 damaged all become
    // ready, and slot 4's 7 give 4 ready and 3 still in repair.
    Luftwaffe_Maint_Benefit(*g);
    EXPECT_EQ(DiceLeft(), 0u);
    // Morale rises by 5, from 90 to 95, while the unit at 97 is left at 97.
    EXPECT_EQ(gruppe.Morale, 95);
    EXPECT_EQ(tired.Morale, 97);
    EXPECT_EQ(gruppe.Ready1, 3);
    EXPECT_EQ(gruppe.Ready2, 2);
    EXPECT_EQ(gruppe.Ready3, 4);
    EXPECT_EQ(gruppe.Ready4, 4);
    EXPECT_EQ(gruppe.Repair4, 3);
    // The 3 + 2 + 4 + 4 ready and the 3 in repair make 16.
    EXPECT_EQ(gruppe.TotalAircraft, 16);
    // The British squadron and the unit not yet arrived keep their damaged aircraft.
    EXPECT_EQ(squadron.Damaged1, 2);
    EXPECT_EQ(absent.Damaged1, 1);
    EXPECT_EQ(absent.Morale, 100);  // not in play, yet held to the limits

    Dice({Draw(0, 3)});  // the squadron's write-off roll is the only one
    // With no German aircraft left damaged, only the squadron rolls for a write-off, and the 1
    // drawn writes one off.
    Force_Recovery_Phase(*g);
    EXPECT_EQ(DiceLeft(), 0u);
    EXPECT_EQ(LinesOf(" 2").size(), 8u);  // name and three reports for each Gruppe
    EXPECT_EQ(LinesOf(" 1").at(1), "     Maintenance Losses:  1 x badly damaged aircraft will never fly again");
}

TEST_F(ForceRecovery, ADamagedCampaignsCountsNeitherFailNorWrap)
{
    Unit& u = InPlay(kSquadron, SideCode::British, StatusCode::Rest);
    u.Ready2 = 32000;
    u.Repair2 = 32000;
    u.Morale = -32768;
    u.LossesTonight = 32767;
    u.TotalSorties = 1;
    u.KillsTonight = 32767;
    u.Experience = 32767;
    // Rest rolls four crews, and Draw(2, 3) makes each of them a 6.
    Dice(std::vector<double>(4, Draw(2, 3)));
    EXPECT_NO_THROW(Force_Recovery_Phase(*g));
    // 32000 ready plus 32000 in repair exceeds 32767, so TotalAircraft stops there, while morale
    // and experience are brought back within 0 and 100.
    EXPECT_EQ(u.TotalAircraft, 32767);
    EXPECT_EQ(u.Morale, 0);
    EXPECT_EQ(u.Experience, 100);
}

}  // namespace
}  // namespace kav::testing
