// What must hold of a campaign after every night and weekly roll-over, whoever plays it: no
// negative aircraft, every index naming what it should, ratings and pools within the game's own
// ranges. A check names the record and field that broke, so a failure can be found again.
#pragma once

#include <string>
#include <vector>

namespace kav {
struct Game;
}

namespace kav::tools {

struct Violation {
    std::string record;  // "Units[12]", "Missions[33]", "Targets[40]", "Game"
    std::string field;   // "Ready1"
    std::string value;   // the value found, and what was wanted
};

// Every broken rule of the campaign's records and variables; empty when all hold.
std::vector<Violation> CheckCampaign(const Game& g);

}  // namespace kav::tools
