// A game with recording fakes, the RAF base point at (100, 300) and target 7 at (450, 125): the
// raid that the planning, timing and route tests plan, time and show.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ports/game.h"
#include "ports/records/target.h"
#include "rules/night/raid_planning.h"
#include "tests/fakes/recording_services.h"

namespace kav::testing {

class RaidTest : public ::testing::Test {
protected:
    RaidTest()
    {
        g.services = fakes.AsServices();
        g.RafBaseX = 100;
        g.RafBaseY = 300;
        g.Targets[7].X = 450;
        g.Targets[7].Y = 125;
        g.PlayerSide = 1;
        g.GameType = 1;
        g.GamePhase = GamePhaseCode::RaidPlanner;
    }

    // A raid routed the way the planner does it, with the calls it made forgotten.
    void PlanRaid(int slot, int target = 7)
    {
        New_Raid(g, slot);
        Plot_Initial_Route(g, slot, target);
        fakes.calls.Clear();
    }

    // Gives the raid a route of the given points in flying order (W1, W2, W3, the target, R1,
    // R2, R3); the base point is the game's.
    void SetRoute(int slot, std::initializer_list<Waypoint> points)
    {
        Mission& m = g.Missions[slot];
        m.Side = 1;
        auto p = points.begin();
        for (int w : {RoutePoint::W1, RoutePoint::W2, RoutePoint::W3}) m.Waypoints[w] = *p++;
        m.TargetX = p->X;
        m.TargetY = p->Y;
        ++p;
        for (int w : {RoutePoint::R1, RoutePoint::R2, RoutePoint::R3}) m.Waypoints[w] = *p++;
    }

    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    fakes::FakeServices fakes;
    fakes::FakeMainWindow& window = fakes.mainWindow;
};

}  // namespace kav::testing
