// The week's command points and special event with scripted dice: the base points by week,
// the forced and the one-time events, the head of government's demand, what goes to the peer
// for each kind of game, and spending and refunding points.
#include "rules/campaign/command_points.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

// The Rnd values that make a d15 and a d20 come up `roll`.
double D15(int roll) { return (roll - 0.5) / 15.0; }
// D15(8) is 0.5 and D20(20) is 0.975, the top twentieth of the range.
double D20(int roll) { return (roll - 0.5) / 20.0; }

// Events used below: 2 changes nobody's points, 3 costs the Germans 2, 4 gives the British 3,
// 7 is the one-time British research event and 8 the demand. The rest give the Germans 1.
class CommandPoints : public ::testing::Test {
protected:
    // Single player, the British played against a German computer, week 20, base points 10 British
    // and 7 German, and victory level 4, at which the tests below keep a drawn demand.
    CommandPoints()
    {
        g->services = fakes.AsServices();
        fakes.notifications.showOnWindows = false;
        g->GameType = 1;
        g->PlayerSide = SideCode::British;
        g->ComputerSide = 2;
        g->Week = 20;
        g->BritishBaseCP = 10;
        g->GermanBaseCP = 7;
        g->VictoryLevel = 4;
        // Every event starts as a German gain of 1 of type 1; the next five lines overwrite events
        // 2, 3, 4, 7 and 8.
        for (int e = 1; e <= 15; ++e) Event(e, 2, 1, 1);
        Event(2, 1, 0, 3);
        Event(3, 2, -2, 4);
        Event(4, 1, 3, 5);
        Event(7, 1, 0, 6);
        Event(8, 1, 0, 8);
        // Ten cities of 250 acres, all standing; the demand picks its target from these.
        for (int city : {3, 7, 11, 19, 24, 28, 29, 31, 32, 33}) {
            g->Targets[city].Kind = KindCode::City;
            g->Targets[city].InitialSize = 250;
            g->Targets[city].CurrentSize = 250;
        }
        // Two RAF squadrons in play with 10 and 7 ready bombers; one withdrawn, one not yet
        // arrived and a German Gruppe, none of which count towards a demand.
        Squadron(31, SideCode::British, 10, 1, 44);
        // At week 20, squadron 32 (weeks 10 to 30) is in play, 33 left after week 19 and 34
        // arrives in week 21; later weeks shift which of them count.
        Squadron(32, SideCode::British, 7, 10, 30);
        Squadron(33, SideCode::British, 20, 1, 19);
        Squadron(34, SideCode::British, 20, 21, 44);
        Squadron(1, SideCode::German, 12, 1, 44);
    }

    void Event(int e, int16_t side, int16_t value, int16_t type)
    {
        SpecialEvent& event = g->SpecialEvents.Writable()[e];
        event.SIDE = side;
        event.VALUE = value;
        event.TYPE = type;
    }

    // Sets only the fields that decide whether a unit counts towards a demand: active, side, ready
    // bombers and the weeks it is in play.
    void Squadron(int unit, int16_t side, int16_t ready, int16_t arrival, int16_t departure)
    {
        Unit& u = g->Units[unit];
        u.Active = 1;
        u.Side = side;
        u.Ready1 = ready;
        u.ArrivalTurn = arrival;
        u.DepartureTurn = departure;
    }

    // The points the windows were last told the player has; none when they were told nothing.
    static std::optional<std::string> PointsTold(const fakes::FakeServices& f)
    {
        // Only the last match is kept, so a later change of points overrides an earlier one.
        std::optional<std::string> last;
        for (const auto& call : f.notifications.calls.Entries())
            if (call.starts_with("CommandPointsChanged ")) last = call.substr(std::string("CommandPointsChanged ").size());
        return last;
    }
    std::optional<std::string> Label() const { return PointsTold(fakes); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(CommandPoints, BritishPointsGrowInWeeks15And28AndWeekOneDrawsNothing)
{
    // The British base grows by 2 at week 15 and by 2 more at week 28: 10, 12, 14. The drawn event
    // 2 changes no points, so German points stay at 7.
    struct Case { int week; int british; } cases[] = {{1, 10}, {14, 10}, {15, 12}, {27, 12}, {28, 14}, {44, 14}};
    for (auto c : cases) {
        g->Week = static_cast<int16_t>(c.week);
        g->LowActivityState = 1;
        g->CurrentEvent = 0;
        fakes.calls.Clear();
        fakes.notifications.calls.Clear();
        // Week 1 draws no event, so it also keeps event 0 and low-activity state 1, and nothing
        // announces an event.
        if (c.week > 1) g->dice.Script({D15(2)});  // week 1 draws nothing: no value to take
        Calculate_Command_Points(*g);
        EXPECT_EQ(g->BritishCP, c.british) << "week " << c.week;
        EXPECT_EQ(g->GermanCP, 7) << "week " << c.week;
        EXPECT_EQ(Label(), std::to_string(c.british)) << "week " << c.week;
        bool week1 = c.week == 1;
        EXPECT_EQ(g->CurrentEvent, week1 ? 0 : 2) << "week " << c.week;
        EXPECT_EQ(g->LowActivityState, week1 ? 1 : 0) << "week " << c.week;
        EXPECT_EQ(fakes.notifications.calls.Contains("WeekEventDrawn"), !week1) << "week " << c.week;
    }
}

TEST_F(CommandPoints, TheEventsPointsGoToItsSideAndTheLabelShowsThePlayersOwn)
{
    // In week 20 the British have 12: event 3 takes the German 7 to 5 and event 4 the British 12
    // to 15. The label follows the player's side, and with side 0 no label is posted.
    struct Case { int event; int16_t playerSide; int british, german; std::optional<std::string> label; } cases[] = {
        {2, 1, 12, 7, "12"},
        {3, 1, 12, 5, "12"},
        {3, 2, 12, 5, "5"},
        {4, 1, 15, 7, "15"},
        {4, 0, 15, 7, std::nullopt},  // no side chosen: no label
    };
    for (const auto& c : cases) {
        fakes::FakeServices fresh;
        fresh.notifications.showOnWindows = false;
        g->services = fresh.AsServices();
        g->PlayerSide = c.playerSide;
        g->dice.Script({D15(c.event)});
        Calculate_Command_Points(*g);
        EXPECT_EQ(g->BritishCP, c.british) << "event " << c.event;
        EXPECT_EQ(g->GermanCP, c.german) << "event " << c.event;
        EXPECT_EQ(PointsTold(fresh), c.label) << "event " << c.event << ", side " << c.playerSide;
    }
}

TEST_F(CommandPoints, ForcedDemandAndOneTimeResearchEvent)
{
    // Each case fixes the sides, the low-activity state, whether the research event is used and
    // the victory level, then the d15 draw and the event expected. In these cases a level of 3 or
    // below turns a demand into event 1.
    struct Case {
        const char* what;
        int16_t playerSide, computerSide;
        int16_t lowActivity, researchUsed, victoryLevel;
        int drawn, event;
        int16_t researchUsedAfter;
    } cases[] = {
        {"a failed morale check forces the demand", 1, 2, 2, 0, 5, 2, 8, 0},
        {"a failed morale check of state 3 as well", 1, 2, 3, 0, 4, 2, 8, 0},
        {"a morale state of 1 forces nothing", 1, 2, 1, 0, 5, 2, 2, 0},
        {"the forced demand at a draw becomes event 1", 1, 2, 2, 0, 3, 2, 1, 0},
        {"a drawn demand while the Germans win becomes event 1", 1, 2, 0, 0, 1, 8, 1, 0},
        {"a drawn demand while the British win stays", 1, 2, 0, 0, 6, 8, 8, 0},
        {"the research event once used becomes event 1", 1, 2, 0, 1, 5, 7, 1, 1},
        {"the research event not yet used stays, and is held as used from its draw", 1, 2, 0, 0, 5, 7, 7, 1},
        {"the computer playing the British forces the demand", 2, 1, 2, 0, 5, 2, 8, 0},
        {"the computer playing both sides forces it too", 0, 3, 2, 0, 5, 2, 8, 0},
        {"where only the Germans are played nothing is forced", 2, 0, 2, 1, 5, 2, 2, 1},
        {"nor is the used research event withdrawn", 2, 0, 2, 1, 5, 7, 7, 1},
        {"nor is an unused one noted: the British computer notes it", 2, 0, 0, 0, 5, 7, 7, 0},
        {"but the demand still needs the British winning", 2, 0, 0, 0, 3, 8, 1, 0},
    };
    for (const auto& c : cases) {
        g->PlayerSide = c.playerSide;
        g->ComputerSide = c.computerSide;
        g->LowActivityState = c.lowActivity;
        g->ResearchEventUsed = c.researchUsed;
        g->VictoryLevel = c.victoryLevel;
        // A demand where the British are played rolls its d20 after the event.
        g->dice.Script({D15(c.drawn), D20(20)});
        Calculate_Command_Points(*g);
        EXPECT_EQ(g->CurrentEvent, c.event) << c.what;
        EXPECT_EQ(g->LowActivityState, 0) << c.what;
        EXPECT_EQ(g->ResearchEventUsed, c.researchUsedAfter) << c.what;
    }
}

TEST_F(CommandPoints, TheDemandedCityAndBombers)
{
    struct Case {
        const char* what;
        int week, d20;
        // The acres still standing in city 31. At 37 of 250, 213 are destroyed, 85.2 percent; at
        // 50, 200 are destroyed, exactly 80.
        int16_t standing31;  // of 250 acres
        int target;
    } cases[] = {
        {"d20 1", 20, 1, 250, 7},
        {"d20 2", 20, 2, 250, 11},
        {"d20 3", 20, 3, 250, 19},
        {"d20 4", 20, 4, 250, 24},
        {"d20 5", 20, 5, 250, 32},
        {"d20 6", 20, 6, 250, 33},
        {"d20 7", 20, 7, 250, 28},
        {"d20 8", 20, 8, 250, 28},
        {"d20 9", 20, 9, 250, 29},
        {"d20 10", 20, 10, 250, 29},
        {"d20 11", 20, 11, 250, 31},
        {"d20 20", 20, 20, 250, 31},
        {"85 percent destroyed goes to target 3", 20, 15, 37, 3},
        {"exactly 80 percent destroyed is not more than 80", 20, 15, 50, 31},
        {"week 38 still draws", 38, 15, 250, 31},
        {"from week 39 every demand is target 3", 39, 1, 250, 3},
        {"and in the last week", 44, 20, 250, 3},
    };
    for (const auto& c : cases) {
        g->Week = static_cast<int16_t>(c.week);
        g->Targets[31].CurrentSize = c.standing31;
        // Event 8 forces the demand, so the d20 picks the target, and DieRoll keeps that last
        // roll.
        g->dice.Script({D15(8), D20(c.d20)});
        Calculate_Command_Points(*g);
        EXPECT_EQ(g->DemandedTarget, c.target) << c.what;
        EXPECT_EQ(g->dice.DieRoll, c.d20) << c.what;
        // Half the 17 ready bombers of squadrons 31 and 32 in week 20; from week 31 squadron
        // 32 has gone and 34 with its 20 has come.
        EXPECT_EQ(g->DemandedBombers, c.week <= 30 ? 8 : 15) << c.what;
    }
}

// A demand is made only if the event is drawn first. In the other order, 0.5 would be the d15,
// giving event 1 and no demand.
TEST_F(CommandPoints, TheEventIsDrawnBeforeTheDemandsDie)
{
    // Swapped, the first value would make a d15 of 1 and no demand at all.
    g->dice.Script({D15(8), D20(1)});
    Calculate_Command_Points(*g);
    EXPECT_EQ(g->CurrentEvent, 8);
    EXPECT_EQ(g->DemandedTarget, 7);
}

TEST_F(CommandPoints, NoDemandOnTheGermanComputerNorWithoutSquadronsAnyBombers)
{
    g->DemandedTarget = 29;
    g->DemandedBombers = 40;
    // The Germans are played and the computer takes side 1. The demand is still drawn, but the
    // target and bombers are cleared, and no d20 is rolled.
    g->PlayerSide = SideCode::German;
    g->ComputerSide = 1;
    g->dice.Script({D15(8)});  // a d20 would run the script dry
    Calculate_Command_Points(*g);
    EXPECT_EQ(g->CurrentEvent, 8);
    EXPECT_EQ(g->DemandedTarget, 0);
    EXPECT_EQ(g->DemandedBombers, 0);

    g->PlayerSide = SideCode::British;
    // With no British squadron active, the d20 of 11 still names city 31, but half of no ready
    // bombers is 0.
    for (int unit : {31, 32, 33, 34}) g->Units[unit].Active = 0;
    g->dice.Script({D15(8), D20(11)});
    Calculate_Command_Points(*g);
    EXPECT_EQ(g->DemandedTarget, 31);
    EXPECT_EQ(g->DemandedBombers, 0);
}

// In week 5 the British have squadron 31 (10 bombers) and 33 (20 bombers), so half of 30 gives the
// 15 bombers in the host's message 162.
TEST_F(CommandPoints, MessagesToThePeerByKindOfGame)
{
    using fakes::SentMessage;
    const std::string bar = "\xA6";
    struct Case {
        const char* what;
        int16_t gameType;
        int week, event;
        std::vector<SentMessage> sent;
        std::vector<std::string> recorded;
    } cases[] = {
        {"single player records the research event", 1, 5, 7, {}, {"48" + bar}},
        {"single player: a demand stays here", 1, 5, 8, {}, {}},
        // A host draws for both sides and sends its draw: the event, the demand, no withdrawal.
        {"a host sends and records the research event, then its draw", 2, 5, 7,
         {{6, "48" + bar}, {5, "162" + bar + " 7" + bar + " 0" + bar + " 0" + bar}}, {"48" + bar}},
        {"a host makes the demand and sends its draw", 2, 5, 8,
         {{5, "162" + bar + " 8" + bar + " 31" + bar + " 15" + bar}}, {}},
        // A client takes the host's draw and sends nothing.
        {"a client sends nothing", 3, 5, 7, {}, {}},
        {"a client sends nothing with a demand", 3, 5, 8, {}, {}},
        {"nothing in week 1", 3, 1, 7, {}, {}},
    };
    for (const auto& c : cases) {
        fakes.network.sent.clear();
        // Entry 0 stays as filler, so the entries after it are only those this call recorded.
        g->TurnTranscript.resize(1);
        g->TranscriptCount = 0;
        g->GameType = c.gameType;
        g->Week = static_cast<int16_t>(c.week);
        g->ResearchEventUsed = 0;
        // A client reads the host's draw from weekDraw and gets an empty script, so any die it
        // drew would show up.
        if (c.gameType == GameTypeCode::NetworkClient) {
            g->weekDraw = HostWeekDraw{static_cast<int16_t>(c.event), 0, 0, 0};
            g->dice.Script({});
        } else {
            g->dice.Script({D15(c.event), D20(20)});
        }
        Calculate_Command_Points(*g);
        EXPECT_EQ(fakes.network.sent, c.sent) << c.what;
        std::vector<std::string> recorded(g->TurnTranscript.begin() + 1, g->TurnTranscript.end());
        EXPECT_EQ(recorded, c.recorded) << c.what;
    }
}

TEST_F(CommandPoints, TheSpecialEventsListOpensAfterTheLabelEvenWhenTheComputerPlaysBoth)
{
    g->PlayerSide = SideCode::British;
    g->ComputerSide = 3;
    // Even with the computer on both sides, the label of 12 is posted before the event list opens.
    g->dice.Script({D15(2)});
    Calculate_Command_Points(*g);
    int label = fakes.notifications.calls.IndexOf("CommandPointsChanged 12");
    int list = fakes.notifications.calls.IndexOf("WeekEventDrawn");
    ASSERT_GE(label, 0);
    EXPECT_GT(list, label);
}

TEST_F(CommandPoints, AnEventNumberFromOutsideNamesNoEvent)
{
    // Only event numbers 1 to 15 name an event, and the pointer must lead into SpecialEvents
    // itself.
    struct Case { int16_t event; bool named; } cases[] = {{-1, false}, {0, false}, {1, true}, {15, true}, {16, false}, {32767, false}};
    for (auto c : cases) {
        g->CurrentEvent = c.event;
        const SpecialEvent* event = Current_Special_Event(*g);
        EXPECT_EQ(event != nullptr, c.named) << c.event;
        if (event != nullptr) {
            EXPECT_EQ(event, &g->SpecialEvents[c.event]);
        }
    }
}

TEST_F(CommandPoints, SpendingAndRefunding)
{
    // A positive amount spends and a negative one refunds. The result is held between 0 and 32767,
    // so spending 3 of 2 leaves 0 and a refund of 30000 onto 30000 stops at 32767.
    struct Case {
        const char* what;
        int side, amount;
        int16_t before, after;
        bool clickModeCleared, flashes;
        std::optional<std::string> label;
    } cases[] = {
        {"spending 3 with 2 left", 1, 3, 2, 0, true, true, "0"},
        {"a refund of 2", 1, -2, 5, 7, false, false, "7"},
        {"a German spend", 2, 1, 3, 2, false, true, "2"},
        {"spending the last point", 2, 4, 4, 0, true, true, "0"},
        {"spending nothing with nothing left", 1, 0, 0, 0, true, false, "0"},
        {"a refund beyond the field's top", 1, -30000, 30000, 32767, false, false, "32767"},
        {"no side", 0, 3, 2, 2, false, false, std::nullopt},
        {"both sides", 3, 3, 2, 2, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        fakes::FakeServices fresh;
        fresh.notifications.showOnWindows = false;
        g->services = fresh.AsServices();
        // The side not being changed starts at 9, so any write to it shows up.
        g->BritishCP = c.side == 2 ? 9 : c.before;
        g->GermanCP = c.side == 2 ? c.before : 9;
        Adjust_CommandPoints(*g, c.side, c.amount);
        // A side of 0 or 3 leaves both counts as they were and posts no label.
        EXPECT_EQ(g->BritishCP, c.side == 1 ? c.after : c.side == 2 ? 9 : c.before) << c.what;
        EXPECT_EQ(g->GermanCP, c.side == 2 ? c.after : 9) << c.what;
        // Reaching 0 ends the click mode, even after spending nothing, while only a real spend
        // flashes and plays the sound.
        EXPECT_EQ(fresh.notifications.calls.Contains("CommandPointsRanOut"), c.clickModeCleared) << c.what;
        EXPECT_EQ(fresh.notifications.calls.Contains("CommandPointsSpent"), c.flashes) << c.what;
        // The acknowledgement sound 100 plays in buffer 7.
        EXPECT_EQ(fresh.media.calls.CountStartingWith("Play_SoundBuffer 7 "), c.flashes ? 1 : 0) << c.what;
        EXPECT_EQ(PointsTold(fresh), c.label) << c.what;
    }
}

TEST_F(CommandPoints, AnEndedCampaignLeavesNoPoints)
{
    // Only a week past CampaignWeeks is ended; the last campaign week itself keeps its points.
    struct Case { int16_t week; bool ended; } cases[] = {{1, false}, {CampaignWeeks, false}, {CampaignWeeks + 1, true}, {CampaignWeeks + 5, true}};
    for (auto c : cases) {
        g->Week = c.week;
        g->EventCP = 2;
        g->BritishCP = 12;
        g->GermanCP = 9;
        Close_Points_Of_Ended_Campaign(*g);
        EXPECT_EQ(g->EventCP, c.ended ? 0 : 2) << c.week;
        EXPECT_EQ(g->BritishCP, c.ended ? 0 : 12) << c.week;
        EXPECT_EQ(g->GermanCP, c.ended ? 0 : 9) << c.week;
    }
}

}  // namespace
}  // namespace kav
