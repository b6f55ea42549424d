// The computer opponent's stock-taking before it plans a night, whichever side it plays: where
// each German Gruppe is based, one force score per side, and the cities in the order in which
// the British target choice examines them; in a British pass, that choice.
#pragma once

namespace kav {

struct Game;

// Places every available Gruppe in the map area of its base airfield (Unit.MapArea), scores both
// sides (GForces, BForces, RafNightfighterSquadrons) and lists the cities in TargetListMap
// positions 1..AiTargetListCount, least destroyed first and then highest area first. In a pass
// for the British side (ComputerSide 1) it goes on to choose the night's targets
// (ChooseBritishTargets). TargetIndex is left as the counter of the last loop: in a German pass
// the sorts' (AiTargetListCount, or 1 with fewer than two cities).
void AI_Select_Targets(Game& g);

}  // namespace kav
