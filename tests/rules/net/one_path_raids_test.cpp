// The raids, their squadrons and routes, replacements and re-equipment have one path: the player's
// clicks and the computer opponent's planning make each change by its message's steps, and the
// peer runs the same steps. From the same campaign on both computers of a pair, every click and
// every planning pass on one computer leaves the same campaign on the other once delivered,
// command points included.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "opponent/computer_opponent.h"
#include "opponent/night_planning.h"
#include "opponent/raid_planning.h"
#include "opponent/select_targets.h"
#include "opponent/unit_readiness.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/night/raid_planning.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/week/unit_upgrades.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/campaign_difference.h"
#include "tests/support/shipped_campaign.h"
#include "windows/display/window_state.h"
#include "windows/main/close_buttons.h"
#include "windows/panels/game_panels.h"
#include "windows/panels/raid_planner.h"
#include "windows/panels/unit_commands.h"

namespace kav::testing {
namespace {

constexpr int kReplacementsCommand = 3;
constexpr int kReequipCommand = 4;
constexpr int kAssistedReplacementsCommand = 5;
constexpr int kAssistedUpgradeCommand = 6;

// A new campaign from the shipped start file at `week`, its targets chosen and its units made
// ready as the planning pass finds them, with points to spend on both sides.
GameState NewCampaign(int16_t week)
{
    fakes::FakeServices fakes;
    ComputerOpponent opponent;
    auto game = std::make_unique<Game>();
    Game& g = *game;
    StartShippedCampaign(g, fakes, opponent, 1944);
    g.Week = week;
    g.GamePhase = GamePhaseCode::RaidPlanner;
    AI_Select_Targets(g);
    AI_Review_Readiness(g);
    g.GamePhase = GamePhaseCode::Planning;
    g.BritishCP = 20;
    g.GermanCP = 20;
    g.LowCloud = 1;
    return static_cast<const GameState&>(g);
}

const GameState& CampaignOfWeek(int16_t week)
{
    static const GameState weekOne = NewCampaign(1);
    static const GameState later = NewCampaign(31);
    return week == 1 ? weekOne : later;
}

class OnePathRaids : public ::testing::Test {
protected:
    // Both computers from `start`: the host's player has the German side, the client's the
    // British, each with its own planner panels.
    void Begin(const GameState& start)
    {
        for (PeerComputer* peer : {&host, &client}) {
            const int16_t gameType = peer->g->GameType;
            static_cast<GameState&>(*peer->g) = start;
            peer->g->GameType = gameType;
            peer->g->ComputerSide = ComputerSideCode::None;
            peer->g->services.opponent = &opponent;
            peer->g->dice.Seed(peer == &host ? 7 : 11);
        }
        host.g->PlayerSide = SideCode::German;
        host.g->services.panels = &hostPanels;
        client.g->PlayerSide = SideCode::British;
        client.g->services.panels = &clientPanels;
        Deliver();
    }

    void Deliver()
    {
        while (host.ReceiveAll() + client.ReceiveAll() > 0) {
        }
    }

    // The two copies hold the same campaign; on a difference the lines that differ.
    void ExpectSameCampaign() const
    {
        EXPECT_EQ(Campaign_Digest(*host.g), Campaign_Digest(*client.g))
            << "host against client:\n" << CampaignDifference(*host.g, *client.g);
    }

    InMemoryNetworkPair pair;
    PeerComputer host{"host", GameTypeCode::NetworkHost, pair.host};
    PeerComputer client{"client", GameTypeCode::NetworkClient, pair.client};
    GamePanels hostPanels;
    GamePanels clientPanels;
    ComputerOpponent opponent;
};

// --- The player's clicks ---

int FirstOfKind(const Game& g, int kind, int after = 0)
{
    for (int t = after + 1; t <= LastTarget; ++t)
        if (g.Targets[t].Kind == kind) return t;
    return 0;
}

// The squadrons the raid planner offers for the selected raid, and those on it: the names the
// player clicks in its two lists.
std::vector<std::string> Squadrons(const Game& g, bool onTheRaid)
{
    const int raid = g.SelectedMission;
    std::vector<std::string> names;
    for (int n = 1; n <= LastBritishUnit; ++n) {
        const Unit& u = g.Units[n];
        const bool listed = onTheRaid ? u.Mission == raid && u.Active > 0 : IsEligibleSquadron(g, raid, n);
        if (listed) names.push_back(u.Name.Trimmed());
    }
    return names;
}

// A Main Force made, aimed at the first city and given every squadron that can fly it.
void MannedRaid(Game& g)
{
    imgNewM_Click(g);
    CboMissionT_Click(g, 0);
    const int city = FirstOfKind(g, KindCode::City);
    cboTargets_Click(g, g.Targets[city].Name.Text());
    imgAddAll_Click(g, 0);
}

// The first British squadron in play (on raid `raid`, when given) with aircraft in a pool and
// room for them, selected in the unit panel.
int SelectSquadronWithAPool(Game& g, int raid = -1)
{
    for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u) {
        const Unit& unit = g.Units[u];
        const int16_t* pool = g.ReplacementPool(FamilyOfType(g, unit.SlotType1));
        if (unit.Side != SideCode::British || unit.Active <= 0 || !pool || *pool < 1 || unit.TotalAircraft >= 20 ||
            (raid >= 0 && unit.Mission != raid))
            continue;
        g.SelectedUnit = static_cast<int16_t>(u);
        Windows(g).SelectedStaffel = 1;
        return u;
    }
    return 0;
}

int SelectGruppeWithAPool(Game& g)
{
    for (int u = 1; u <= LastGermanUnit; ++u) {
        const Unit& unit = g.Units[u];
        const int16_t* pool = g.ReplacementPool(FamilyOfType(g, unit.SlotType1));
        if (unit.Side != SideCode::German || unit.Active <= 0 || !pool || *pool < 1 || unit.Ready1 + unit.Repair1 >= 12)
            continue;
        g.SelectedUnit = static_cast<int16_t>(u);
        Windows(g).SelectedStaffel = 1;
        return u;
    }
    return 0;
}

TEST_F(OnePathRaids, EveryPlanningClickLeavesTheSameCampaignOnBothComputers)
{
    struct Click {
        const char* what;
        bool british;  // the client's British player clicks; otherwise the host's German player
        std::function<void(fakes::FakeServices&, Game&)> click;
        bool leavesAChange = true;
    };
    const Click clicks[] = {
        {"a raid made", true, [](fakes::FakeServices&, Game& g) { imgNewM_Click(g); }},
        {"a raid given its kind", true,
         [](fakes::FakeServices&, Game& g) {
             imgNewM_Click(g);
             CboMissionT_Click(g, 0);
         }},
        {"a raid aimed, its take-off later and a route point moved", true,
         [](fakes::FakeServices&, Game& g) {
             imgNewM_Click(g);
             CboMissionT_Click(g, 0);
             const int city = FirstOfKind(g, KindCode::City);
             cboTargets_Click(g, g.Targets[city].Name.Text());
             imgMTime_Click(g, 1);
             const int raid = g.SelectedMission;
             const Waypoint w3 = g.Missions[raid].Waypoints[RoutePoint::W3];
             Set_Waypoint(g, raid, 12, w3.X + 37.4f, w3.Y - 21.6f);
         }},
        {"a squadron put on a raid", true,
         [](fakes::FakeServices&, Game& g) {
             imgNewM_Click(g);
             CboMissionT_Click(g, 0);
             cboTargets_Click(g, g.Targets[FirstOfKind(g, KindCode::City)].Name.Text());
             const std::vector<std::string> offered = Squadrons(g, false);
             ASSERT_FALSE(offered.empty());
             lstAvailableU_Click(g, offered.front());
         }},
        {"every squadron put on a raid and one taken off", true,
         [](fakes::FakeServices&, Game& g) {
             MannedRaid(g);
             const std::vector<std::string> assigned = Squadrons(g, true);
             ASSERT_GT(assigned.size(), 1u);
             lstAssignedU_Click(g, assigned.front());
         }},
        {"a manned raid aimed at another city", true,
         [](fakes::FakeServices&, Game& g) {
             MannedRaid(g);
             const int other = FirstOfKind(g, KindCode::City, FirstOfKind(g, KindCode::City));
             cboTargets_Click(g, g.Targets[other].Name.Text());
         }},
        {"every squadron taken off again", true,
         [](fakes::FakeServices&, Game& g) {
             MannedRaid(g);
             imgAddAll_Click(g, 1);
         }},
        {"a manned raid cancelled", true,
         [](fakes::FakeServices&, Game& g) {
             MannedRaid(g);
             imgBMenu_Click(g, 3);
         }},
        {"a raid without aircraft given up for the next", true,
         [](fakes::FakeServices&, Game& g) {
             imgNewM_Click(g);
             CboMissionT_Click(g, 0);
             imgNewM_Click(g);
         }},
        {"the planner left with a raid never manned", true,
         [](fakes::FakeServices& f, Game& g) {
             imgNewM_Click(g);
             CboMissionT_Click(g, 1);
             f.dialogs.answers.push_back("Yes");
             LeaveRaidPlanner(g);
         },
         false},  // made and given up again: its points are back and its slot is free
        {"a squadron given replacements", true,
         [](fakes::FakeServices&, Game& g) {
             ASSERT_GT(SelectSquadronWithAPool(g), 0);
             imgUnitS_Click(g, kReplacementsCommand);
             imgRAc_Click(g);
             imgRAc_Click(g);
         }},
        {"a squadron on a raid given a replacement", true,
         [](fakes::FakeServices&, Game& g) {
             MannedRaid(g);
             const int raid = g.SelectedMission;
             ASSERT_GT(SelectSquadronWithAPool(g, raid), 0);
             imgUnitS_Click(g, kReplacementsCommand);
             imgRAc_Click(g);
             int aircraft = 0;
             for (int u = FirstBritishUnit; u <= LastBritishUnit; ++u)
                 if (g.Units[u].Mission == raid) aircraft += g.Units[u].Ready1;
             EXPECT_EQ(g.Missions[raid].Aircraft, aircraft) << "the raid counts the new aircraft";
         }},
        {"a squadron re-equipped", true,
         [](fakes::FakeServices&, Game& g) {
             const int u = SelectSquadronWithAPool(g);
             ASSERT_GT(u, 0);
             imgUnitS_Click(g, kReequipCommand);
             cboReplaceA_Click(g, g.Units[u].SlotType1 == 4 ? 2 : 3);  // Halifax or Lancaster
             imgRAc_Click(g);
             imgRAc_Click(g);
         }},
        {"a Gruppe given replacements", false,
         [](fakes::FakeServices&, Game& g) {
             ASSERT_GT(SelectGruppeWithAPool(g), 0);
             imgUnitS_Click(g, kReplacementsCommand);
             imgRAc_Click(g);
         }},
        {"a Gruppe re-equipped", false,
         [](fakes::FakeServices&, Game& g) {
             ASSERT_GT(SelectGruppeWithAPool(g), 0);
             imgUnitS_Click(g, kReequipCommand);
             cboReplaceA_Click(g, 2);
             imgRAc_Click(g);
         }},
        {"British replacements and upgrades by the assistant", true,
         [](fakes::FakeServices&, Game& g) {
             imgUnitS_Click(g, kAssistedUpgradeCommand);
             imgUnitS_Click(g, kAssistedReplacementsCommand);
         }},
        {"German replacements and upgrades by the assistant", false,
         [](fakes::FakeServices&, Game& g) {
             imgUnitS_Click(g, kAssistedUpgradeCommand);
             imgUnitS_Click(g, kAssistedReplacementsCommand);
         }},
    };
    for (int16_t week : {1, 31}) {
        for (const Click& c : clicks) {
            SCOPED_TRACE(std::string(c.what) + ", week " + std::to_string(week));
            Begin(CampaignOfWeek(week));
            PeerComputer& clicking = c.british ? client : host;
            Game& g = *clicking.g;
            const uint64_t before = Campaign_Digest(g);
            c.click(clicking.fakes, g);
            Deliver();
            if (c.leavesAChange) {
                EXPECT_NE(Campaign_Digest(g), before) << "the click changed nothing";
            }
            ExpectSameCampaign();
        }
    }
}

// --- The computer opponent's planning ---

TEST_F(OnePathRaids, TheComputersPlanningOfOneSideLeavesTheSameCampaignOnBothComputers)
{
    struct Pass {
        const char* what;
        int side;
        int16_t lowCloud;
        std::function<void(Game&)> plan;
    };
    const Pass passes[] = {
        {"the British raids", SideCode::British, 1,
         [](Game& g) {
             AI_Select_Targets(g);
             ChooseStrategyAndRaidPoints(g);
             AI_Mission_Planning(g);
         }},
        {"the British night cancelled for the weather", SideCode::British, 5,
         [](Game& g) {
             AI_Select_Targets(g);
             ChooseStrategyAndRaidPoints(g);
             AI_Mission_Planning(g);
         }},
        {"the British replacements and upgrades", SideCode::British, 1,
         [](Game& g) {
             Auto_Upgrade_Units(g, SideCode::British);
             Auto_Add_Reinforcements(g, SideCode::British);
         }},
        {"the German replacements and upgrades", SideCode::German, 1,
         [](Game& g) {
             Auto_Upgrade_Units(g, SideCode::German);
             Auto_Add_Reinforcements(g, SideCode::German);
         }},
    };
    for (int16_t week : {1, 31}) {
        for (const Pass& p : passes) {
            SCOPED_TRACE(std::string(p.what) + ", week " + std::to_string(week));
            Begin(CampaignOfWeek(week));
            // Each side is planned by the computer opponent on the computer that has it, as the
            // soak plays: the host German, the client British.
            PeerComputer& planner = p.side == SideCode::British ? client : host;
            Game& g = *planner.g;
            g.ComputerSide = static_cast<int16_t>(p.side);
            host.g->LowCloud = client.g->LowCloud = p.lowCloud;
            const uint64_t before = Campaign_Digest(g);
            p.plan(g);
            Deliver();
            EXPECT_NE(Campaign_Digest(g), before) << "the pass changed nothing";
            ExpectSameCampaign();
            if (std::string(p.what) == "the British raids") {
                int raids = 0;
                for (int slot = FirstRaidSlot; slot <= LastRaidSlot; ++slot)
                    if (host.g->Missions[slot].MissionType != TypeCode::None && host.g->Missions[slot].Aircraft > 0)
                        ++raids;
                EXPECT_GT(raids, 0) << "the German computer holds the British raids, manned";
            }
        }
    }
}

}  // namespace
}  // namespace kav::testing
