// The game's state at program start, its index ranges, the growing lists of the night, and
// the snapshot and comparison the file tests rely on.
#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/savegame/same_campaign.h"

using namespace kav;

// A fresh Game's night lists are one longer than their counts, because element 0 always exists; a
// count of 0 therefore means a size of 1.
TEST(GameState, StartsWithEveryNumberZeroAndTheListsHoldingOnlyElementZero)
{
    auto g = std::make_unique<Game>();
    EXPECT_EQ(g->Week, 0);
    EXPECT_EQ(g->GamePhase, 0);
    EXPECT_EQ(g->TickInterval, 0);
    EXPECT_EQ(g->Units[200].Active, 0);
    EXPECT_EQ(g->Missions[45].TimeOverTarget, "");
    EXPECT_EQ(g->ReplacementPools[13], 0);
    EXPECT_FALSE(g->GruppeStrategy.has_value()) << "no campaign yet: no Gruppe policy";
    EXPECT_EQ(g->MissionResultCount, 0);
    EXPECT_EQ(g->MissionResults.size(), 1u);
    EXPECT_EQ(g->TranscriptCount, 0);
    EXPECT_EQ(g->TurnTranscript.size(), 1u);
    EXPECT_EQ(g->GameFilePath.Text(), std::string(100, ' '));
}

// Each array accepts its last index and throws IndexError one past it, and the records' own inner
// arrays are checked the same way; Waypoints runs to 6, which the snapshot test below writes.
TEST(GameState, RecordArraysHaveTheGamesIndexRanges)
{
    auto g = std::make_unique<Game>();
    EXPECT_NO_THROW(g->Units[200]);
    EXPECT_THROW(g->Units[201], IndexError);
    EXPECT_NO_THROW(g->Targets[100]);
    EXPECT_THROW(g->Targets[101], IndexError);
    EXPECT_NO_THROW(g->Missions[45]);
    EXPECT_THROW(g->Missions[46], IndexError);
    EXPECT_NO_THROW(g->WeekSummaries[44]);
    EXPECT_THROW(g->WeekSummaries[45], IndexError);
    EXPECT_FALSE(decltype(g->WeekSummaries)::IsValid(0)) << "week 0 is never a week";
    EXPECT_THROW(g->Targets[1].IndustryType[9], IndexError);
    EXPECT_THROW(g->Missions[31].Waypoints[7], IndexError);
    EXPECT_THROW(g->ResearchProgress[9], IndexError);
    EXPECT_THROW(g->ProductionTypes[7], IndexError);
    EXPECT_THROW(g->Units[-1], IndexError);
}

// NewFlakPoints() is a reference into ReplacementPools at Pool::NewFlakPoints, which is 7, so a
// write through either name shows in the other.
TEST(GameState, NewFlakPointsIsTheSeventhPool)
{
    auto g = std::make_unique<Game>();
    g->NewFlakPoints() = 4;
    EXPECT_EQ(g->ReplacementPools[7], 4);
    EXPECT_EQ(g->ReplacementPools[Pool::NewFlakPoints], 4);
}

// A target name is padded to its fixed width, and RTrimmed gives back just the name; a
// 120-character path keeps only GameFilePath's first 100.
TEST(GameState, TargetAndPathTextsArePaddedAndCut)
{
    auto g = std::make_unique<Game>();
    g->Targets[3].Name = "Berlin";
    EXPECT_EQ(g->Targets[3].Name.Text(), "Berlin              ");
    EXPECT_EQ(g->Targets[3].Name.RTrimmed(), "Berlin");
    g->GameFilePath = std::string(120, 'p');
    EXPECT_EQ(g->GameFilePath.Text(), std::string(100, 'p'));
}

// WaypointIndex maps the numbers from 10 to 15 onto the named route slots W1..W3 and R1..R3, and
// returns 0 for anything else, such as 9, 16 or 0.
TEST(GameState, WaypointNumbersNameTheSixRoutePoints)
{
    const std::pair<int, int> cases[] = {{9, 0},  {10, RoutePoint::W1}, {12, RoutePoint::W3},
                                         {13, RoutePoint::R1}, {15, RoutePoint::R3}, {16, 0}, {0, 0}};
    for (const auto& [number, index] : cases) EXPECT_EQ(WaypointIndex(number), index) << number;
}

// Each resize sets the count and resizes the list to count + 1 in one step, keeping the entries
// below the new size: after growing to 3 the list holds 4 and record 2 still names mission 32.
TEST(NightRecords, ResizingKeepsTheCountAndListInStepAndKeepsTheRecords)
{
    auto g = std::make_unique<Game>();
    ResizeMissionResults(*g, 2);
    g->MissionResults[2].Mission = 32;
    ResizeMissionResults(*g, 3);
    EXPECT_EQ(g->MissionResultCount, 3);
    EXPECT_EQ(g->MissionResults.size(), 4u);
    EXPECT_EQ(g->MissionResults[2].Mission, 32) << "growing keeps the records";
    // Only 1..MissionResultCount are in use: element 0 and anything past the count are not.
    EXPECT_TRUE(IsMissionResultInUse(*g, 3));
    EXPECT_FALSE(IsMissionResultInUse(*g, 0));
    EXPECT_FALSE(IsMissionResultInUse(*g, 4));

    ResizeTurnTranscript(*g, 1);
    g->TurnTranscript[1] = "250\xA6" "0\xA6" "1610 Raid A, detected\xA6";
    ResizeTurnTranscript(*g, 2);
    EXPECT_EQ(g->TranscriptCount, 2);
    EXPECT_EQ(g->TurnTranscript[1], "250\xA6" "0\xA6" "1610 Raid A, detected\xA6");
    EXPECT_EQ(g->TurnTranscript.size(), 3u);

    // Emptying at the start of a night leaves only element 0.
    ResizeMissionResults(*g, 0);
    // Resizing to 0 is how a night's lists are emptied, so element 0 survives while every recorded
    // entry goes.
    ResizeTurnTranscript(*g, 0);
    EXPECT_EQ(g->MissionResults.size(), 1u);
    EXPECT_EQ(g->TurnTranscript.size(), 1u);

    // A count that cannot be is refused and changes nothing.
    EXPECT_THROW(ResizeMissionResults(*g, -1), IndexError);
    // A refused count throws before anything is changed, so the count stays 0 and the list keeps
    // its single element.
    EXPECT_THROW(ResizeMissionResults(*g, 40000), IndexError);
    EXPECT_THROW(ResizeTurnTranscript(*g, -5), IndexError);
    EXPECT_EQ(g->MissionResultCount, 0);
    EXPECT_EQ(g->TurnTranscript.size(), 1u);
}

// GameState is the part of Game that a copy takes as a snapshot. SameState compares all of it,
// while SameCampaign compares only the fields the game file saves; the dice sit outside GameState,
// so a roll leaves SameState true.
TEST(GameState, SnapshotComparesEveryPartButTheDiceAndServices)
{
    auto g = std::make_unique<Game>();
    g->Week = 5;
    auto before = std::make_unique<GameState>(*g);
    EXPECT_TRUE(SameState(*g, *before));
    EXPECT_TRUE(SameCampaign(*g, *before));

    g->dice.Script({0.5});
    g->dice.Roll(6);
    EXPECT_TRUE(SameState(*g, *before)) << "the dice are not part of the game's state";

    // A change in any part of the state is seen by SameState; SameCampaign sees only what the
    // game file saves.
    struct Change {
        // Each change carries whether the file saves that field: every change must make SameState
        // false, while SameCampaign must turn false only for a saved one.
        const char* what;
        void (*change)(GameState&);
        bool saved;
    };
    // Fields of one record fall on both sides, such as a unit's TotalSorties (saved) and its
    // MapArea (not saved), so the saved split runs inside records and not only between them.
    const Change changes[] = {
        {"a saved unit field", [](GameState& s) { s.Units[200].TotalSorties = 1; }, true},
        {"a unit's map area", [](GameState& s) { s.Units[200].MapArea = 1; }, false},
        {"an industry slot", [](GameState& s) { s.Targets[1].IndustryCurrent[8] = 1; }, true},
        {"a target's map area", [](GameState& s) { s.Targets[1].MapArea = 1; }, false},
        {"a route point", [](GameState& s) { s.Missions[45].Waypoints[6].Y = 1.0f; }, true},
        {"a raid's flown pulses", [](GameState& s) { s.Missions[45].PulsesFlown = 1; }, false},
        {"a week summary", [](GameState& s) { s.WeekSummaries[44].NightLossRate = 0.5f; }, true},
        {"the transcript", [](GameState& s) { ResizeTurnTranscript(s, 1); }, true},
        {"the Gruppe policy", [](GameState& s) { s.GruppeStrategy = 0; }, true},
        {"the game file path", [](GameState& s) { s.GameFilePath = "x.btl"; }, true},
        {"the victory score", [](GameState& s) { s.VictoryPoints = 3; }, false},
        {"the week's event", [](GameState& s) { s.CurrentEvent = 2; }, false},
        {"the selection", [](GameState& s) { s.SelectedMission = 31; }, false},
        {"a box's answer", [](GameState& s) { s.DialogAnswer = "Yes"; }, false},
        {"an option", [](GameState& s) { s.GermanUnitsVisible = -1; }, false},
        {"the network session", [](GameState& s) { s.PlayerNick = "Kurt"; }, false},
        {"an aircraft type", [](GameState& s) { s.AircraftTypes.Writable()[3].RANGE = 9; }, false},
    };
    for (const Change& c : changes) {
        // Each change works on its own fresh copy of the snapshot, so no earlier change can cause
        // or hide the difference being checked.
        auto copy = std::make_unique<GameState>(*before);
        c.change(*copy);
        EXPECT_FALSE(SameState(*copy, *before)) << c.what;
        EXPECT_EQ(SameCampaign(*copy, *before), !c.saved) << c.what;
    }
}
