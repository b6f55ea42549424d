// The computer opponent installed as a game's opponent service answers the night engine from its
// own regions, its own raid estimate and its own target timing, on that game's records and dice.
#include "opponent/computer_opponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav {
namespace {

TEST(ComputerOpponent, AnswersTheEnginesQuestionsForItsGame)
{
    auto g = std::make_unique<Game>();
    ComputerOpponent opponent;
    g->services.opponent = &opponent;
    OpponentService& service = *g->services.opponent;

    // Areas are numbered 1..9, the same numbers Target.MapArea and Unit.MapArea hold.
    EXPECT_TRUE(service.PointInMapArea(1, 100, 100));
    EXPECT_FALSE(service.PointInMapArea(2, 100, 100));
    EXPECT_TRUE(service.PointInMapArea(8, 100, 100));
    EXPECT_TRUE(service.PointInMapArea(7, 1200, 1300));
    EXPECT_FALSE(service.PointInMapArea(0, 100, 100));
    EXPECT_FALSE(service.PointInMapArea(10, 100, 100));

    g->Missions[33].Aircraft = 150;
    g->dice.Script({0.9});
    EXPECT_EQ(service.Estimate_Raid_Size(*g, 33), 1);
    EXPECT_EQ(g->dice.DieRoll, 6);
    g->Missions[33].Aircraft = 0;
    g->dice.Script({0.1});
    EXPECT_EQ(service.Estimate_Raid_Size(*g, 33), std::nullopt);

    // A new campaign gives the targets their flight times and route groups through the service.
    service.Set_Target_Routes(*g);
    EXPECT_EQ(g->Targets[19].FlightPulses, 10);
    EXPECT_EQ(g->Targets[19].RouteGroup, 6);
}

TEST(ComputerOpponent, ControlsTheGermanFightersThroughTheService)
{
    auto g = std::make_unique<Game>();
    ComputerOpponent opponent;
    g->services.opponent = &opponent;
    g->Week = 1;
    g->AircraftTypes.Writable()[20].RANGE = 30;
    Unit& gruppe = g->Units[2];
    gruppe.Active = 1;
    gruppe.Side = SideCode::German;
    gruppe.ArrivalTurn = 1;
    gruppe.DepartureTurn = 44;
    gruppe.SlotType1 = 20;
    gruppe.BaseAirfield = 60;
    g->Targets[60].X = 1200;
    g->Targets[60].Y = 1000;
    Mission& raid = g->Missions[33];
    raid.Side = SideCode::British;
    raid.Detected = 1;
    raid.X = 1200;
    raid.Y = 900;
    raid.Aircraft = 200;

    // The standing patrol's delay, the raid's target guess and the d10 of sending one Gruppe.
    g->dice.Script({0.0, 0.95, 0.95});
    g->services.opponent->AI_Control_Fighters(*g);

    EXPECT_EQ(g->Missions[2].TargetRaid, 33);
    EXPECT_EQ(raid.FightersAssigned, 1);
}

}  // namespace
}  // namespace kav
