// Planning a raid as the computer does (see computer_raid.h).
#include "content/tools/computer_raid.h"

#include <memory>
#include <vector>

#include "opponent/raid_routes.h"
#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "rules/map/projection.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_timing.h"

namespace kav::content {

Mission PlanComputerRaid(Game& g, int index, int d6)
{
    const int16_t phase = g.GamePhase, dieRoll = g.dice.DieRoll;
    const float baseX = g.RafBaseX, baseY = g.RafBaseY;
    // The die's value is taken from the middle of its sixth of the fraction range.
    auto ownDice = g.dice.Use(std::make_unique<ScriptedSource>(std::vector<double>{(d6 - 0.5) / 6}));
    g.RafBaseX = static_cast<float>(RafBaseMap.x);
    g.RafBaseY = static_cast<float>(RafBaseMap.y);
    g.GamePhase = GamePhaseCode::RaidPlanner;  // the computer lays out its routes as the planner would

    const int slot = FirstRaidSlot;
    Clear_Mission(g, slot);
    New_Raid(g, slot);
    Plot_Initial_Route(g, slot, index);
    // Timed once on the default route, which a target without a fixed route keeps.
    Calculate_Raid_Times(g, slot);
    AI_Route_Planning(g, slot, index);
    const Mission planned = g.Missions[slot];
    Clear_Mission(g, slot);

    g.dice.Use(std::move(ownDice));
    g.dice.DieRoll = dieRoll;
    g.GamePhase = phase;
    g.RafBaseX = baseX;
    g.RafBaseY = baseY;
    return planned;
}

}  // namespace kav::content
