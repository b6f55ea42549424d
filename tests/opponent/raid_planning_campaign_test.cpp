// The British computer's raids planned on the shipped start campaign, over many seeds: every raid
// that has a target is routed and timed within the night, carries exactly the squadrons
// committed to it, of the kind it takes, and a small raid flies empty only when no squadron it
// could take is left on Alert.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "opponent/computer_opponent.h"
#include "opponent/map_areas.h"
#include "opponent/raid_planning.h"
#include "opponent/select_targets.h"
#include "opponent/unit_readiness.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/map/projection.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/game_tick.h"
#include "rules/week/new_game.h"
#include "rules/week/night_opening.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/game_timer.h"
#include "tests/support/own_installation.h"

namespace kav {
namespace {

const std::string Stage = KAV_STAGE_DIR;

constexpr int16_t MosquitoBomber = 5;

int Guns(const Game& g, int u) { return g.AircraftTypes[g.Units[u].SlotType1].GUN1; }

// British squadrons in play still on Alert that `fits`.
template <class Fits>
int LeftOnAlert(const Game& g, Fits fits)
{
    int n = 0;
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u)
        if (Unit_Is_Available(g, u, SideCode::British) && g.Units[u].Status == StatusCode::Alert && fits(u)) ++n;
    return n;
}

class CampaignNight : public ::testing::Test {
protected:
    // Week 1 of a new campaign against a British computer, planned up to its raids as the
    // night's planning pass does: map areas, force scores and targets, readiness.
    void NewCampaign(uint64_t seed, int16_t lowCloud)
    {
        game = std::make_unique<Game>();
        Game& g = *game;
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g.services = fakes.AsServices();
        g.services.opponent = &opponent;
        g.AircraftFilePath = Stage + "/data/aircraft.dat";
        Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
        g.GameType = GameTypeCode::SinglePlayer;
        g.PlayerSide = SideCode::German;
        g.ComputerSide = ComputerSideCode::British;
        g.RafBaseX = static_cast<float>(RafBaseMap.x);
        g.RafBaseY = static_cast<float>(RafBaseMap.y);
        g.dice.Seed(seed);
        New_Game(g);
        g.GamePhase = GamePhaseCode::RaidPlanner;
        Init_Map_Areas(g);
        AI_Select_Targets(g);
        AI_Review_Readiness(g);
        g.LowCloud = lowCloud;
        g.RaidPoints = 8;
    }

    fakes::FakeServices fakes;
    ComputerOpponent opponent;
    std::unique_ptr<Game> game;
};

TEST_F(CampaignNight, EveryRaidWithATargetIsRoutedTimedAndMannedByItsKind)
{
    int raidsWithTarget = 0, smallRaidsManned = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        for (int16_t cloud : {1, 4}) {
            NewCampaign(seed, cloud);
            Game& g = *game;
            ASSERT_GE(g.BForces, 25) << "the opening force is strong enough to fly";
            AI_Mission_Planning(g);
            const auto label = ::testing::Message() << "seed " << seed << " cloud " << cloud;

            int madeHere = 0;
            for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
                const Mission& m = g.Missions[slot];
                if (m.MissionType == TypeCode::None) continue;
                ++madeHere;
                int aircraft = 0, squadrons = 0;
                for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
                    const Unit& unit = g.Units[u];
                    if (unit.Mission != slot) continue;
                    EXPECT_EQ(unit.Status, StatusCode::Committed) << label << " unit " << u;
                    const bool mosquito = unit.SlotType1 == MosquitoBomber;
                    if (m.MissionType == TypeCode::MainForce) {
                        EXPECT_FALSE(mosquito) << label << " unit " << u;
                    } else if (m.MissionType == TypeCode::RafNightfighter) {
                        EXPECT_GT(Guns(g, u), 0) << label << " unit " << u;
                    } else {
                        EXPECT_TRUE(mosquito) << label << " unit " << u;
                    }
                    aircraft += unit.Ready1;
                    ++squadrons;
                }
                EXPECT_EQ(m.Aircraft, aircraft) << label << " slot " << slot;
                EXPECT_EQ(m.Squadrons, squadrons) << label << " slot " << slot;
                if (m.Target == 0) continue;  // an intruder with no airfield to go to

                ++raidsWithTarget;
                EXPECT_GE(m.TakeoffPulse, std::max<int>(g.SunsetPulse, 1)) << label << " slot " << slot;
                EXPECT_LE(m.TakeoffPulse, g.NightLength) << label << " slot " << slot;
                EXPECT_GT(m.Endurance, 0) << label << " slot " << slot;
                // A later raid on the same target (a spoof on the primary) may have timed it since.
                EXPECT_GT(g.Targets[m.Target].PulsesToTarget, 0) << label << " slot " << slot;
                switch (m.MissionType) {
                case TypeCode::MainForce: EXPECT_GT(m.Aircraft, 0) << label; break;
                case TypeCode::RafNightfighter:
                    // In the first weeks the night-fighter squadrons are still training.
                    if (m.Squadrons == 0) {
                        EXPECT_EQ(LeftOnAlert(g, [&](int u) { return Guns(g, u) > 0; }), 0) << label;
                    }
                    break;
                default:
                    // There are fewer Mosquito squadrons than a night can ask for.
                    if (m.Squadrons == 0) {
                        EXPECT_EQ(LeftOnAlert(g, [&](int u) { return g.Units[u].SlotType1 == MosquitoBomber; }), 0) << label;
                    } else {
                        ++smallRaidsManned;
                    }
                }
            }
            EXPECT_GE(madeHere, 2) << label;
        }
    }
    EXPECT_GT(raidsWithTarget, 0);
    EXPECT_GT(smallRaidsManned, 0);
}

// The planned night then flies in the night engine as a player's would: each raid that has a
// target and crews leaves at the pulse the planning gave it, and the night runs to its end.
TEST_F(CampaignNight, ThePlannedRaidsTakeOffAtTheirPulsesInTheNightEngine)
{
    const auto folder = std::filesystem::temp_directory_path() / ("kav-ai-night-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Saved Games");
    int raidsFlown = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        NewCampaign(seed, 1);
        Game& g = *game;
        AI_Mission_Planning(g);
        fakes.platform.installationFolder = folder.string();
        const auto label = ::testing::Message() << "seed " << seed;

        std::map<int, int> planned;  // slot -> take-off pulse
        for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot) {
            const Mission& m = g.Missions[slot];
            if (m.MissionType != TypeCode::None && m.Target != 0 && m.Aircraft > 0) planned[slot] = m.TakeoffPulse;
        }
        ASSERT_FALSE(planned.empty()) << label;

        OpenNight(g);
        std::map<int, int> tookOff;
        auto look = [&] {
            for (const auto& [slot, pulse] : planned)
                if (!tookOff.contains(slot) && g.Missions[slot].Activity >= 2) tookOff[slot] = g.Pulse;
        };
        look();
        int ticks = 0;
        while (fakes.mainWindow.Timer(frmKAV::tmrGame).enabled.value_or(false) && ticks < 8 * 100) {
            kav::testing::FireGameTimer(g);
            look();
            ++ticks;
        }
        EXPECT_FALSE(fakes.mainWindow.Timer(frmKAV::tmrGame).enabled.value_or(false)) << label << ": the night ends";
        for (const auto& [slot, pulse] : planned) {
            ASSERT_TRUE(tookOff.contains(slot)) << label << " slot " << slot << " never left";
            EXPECT_EQ(tookOff[slot], pulse) << label << " slot " << slot;
            ++raidsFlown;
        }
    }
    EXPECT_GT(raidsFlown, 6);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kav
