// Week 1 of a new campaign from the shipped start file in the staged installation, as the main
// window leaves it, for tests that need the real units, targets and aircraft.
#pragma once

#include <cstdint>
#include <string>

#include "opponent/computer_opponent.h"
#include "opponent/map_areas.h"
#include "ports/game.h"
#include "rules/map/projection.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"

namespace kav::testing {

// `g` runs on `fakes` (installed in the staged folder) and `opponent`; the dice are seeded first.
inline void StartShippedCampaign(Game& g, fakes::FakeServices& fakes, ComputerOpponent& opponent, uint64_t seed)
{
    fakes.platform.installationFolder = kav::testing::OwnInstallation();
    g.services = fakes.AsServices();
    g.services.opponent = &opponent;
    g.AircraftFilePath = std::string(KAV_STAGE_DIR) + "/data/aircraft.dat";
    Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
    g.GameType = GameTypeCode::SinglePlayer;
    g.RafBaseX = static_cast<float>(RafBaseMap.x);
    g.RafBaseY = static_cast<float>(RafBaseMap.y);
    g.dice.Seed(seed);
    New_Game(g);
    Init_Map_Areas(g);
}

}  // namespace kav::testing
