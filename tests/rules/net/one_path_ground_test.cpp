// The ground war's planning changes made on one computer of a network pair (airfield repairs,
// transfers, flak, unit orders and readiness, research), by the player's clicks and by the
// computer opponent, reach the other computer by the steps that make them there: after delivery
// both computers hold the same campaign, command points and weekly research points included.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "opponent/ai_research.h"
#include "opponent/computer_opponent.h"
#include "opponent/ground_management.h"
#include "opponent/map_areas.h"
#include "opponent/night_planning.h"
#include "opponent/select_targets.h"
#include "opponent/unit_readiness.h"
#include "ports/controls/frmKAVCP_controls.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/research.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/map/projection.h"
#include "rules/reference/binary_data_files.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/week/new_game.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/campaign_difference.h"
#include "tests/support/own_installation.h"
#include "tests/support/sample_campaign.h"
#include "windows/dialogs/research_window.h"
#include "windows/display/icon_clicks.h"
#include "windows/display/map_clicks.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/unit_commands.h"

namespace kav::testing {
namespace {

constexpr int kGruppe = 7;
constexpr int kSquadron = 40;
constexpr int kHomeField = 42;
constexpr int kFreeField = 43;
constexpr int kCity = 20;
constexpr int kRaid = 31;
constexpr double kSuccess = 0.0;  // a research die of 1

// Two computers holding the same campaign: the host's player German, the client's British.
struct Pair {
    Pair(const GameState& start)
    {
        static_cast<GameState&>(*host.g) = start;
        static_cast<GameState&>(*client.g) = start;
        host.g->GameType = GameTypeCode::NetworkHost;
        host.g->PlayerSide = SideCode::German;
        client.g->GameType = GameTypeCode::NetworkClient;
        client.g->PlayerSide = SideCode::British;
        // The notices that the other player joined.
        while (network.client.Receive() || network.host.Receive()) {
        }
    }

    PeerComputer& Of(int side) { return side == SideCode::German ? host : client; }
    PeerComputer& Other(int side) { return side == SideCode::German ? client : host; }

    // Carries out on the other computer everything `side`'s computer sent; the refusals.
    std::vector<std::string> Deliver(int side)
    {
        InMemoryNetwork& inbox = side == SideCode::German ? network.client : network.host;
        std::vector<std::string> refusals;
        while (std::optional<PeerDelivery> m = inbox.Receive())
            if (std::string refusal = Other(side).Receive(m->text); !refusal.empty()) refusals.push_back(refusal);
        return refusals;
    }

    InMemoryNetworkPair network;
    PeerComputer host{"host", GameTypeCode::NetworkHost, network.host};
    PeerComputer client{"client", GameTypeCode::NetworkClient, network.client};
};

void AvailableUnit(Unit& u, int16_t side)
{
    u.Side = side;
    u.Active = 1;
    u.ArrivalTurn = 1;
    u.DepartureTurn = 44;
    u.Status = StatusCode::Alert;
    u.Mission = 0;
    u.Morale = 50;
    u.Experience = 60;
}

Target& Place(GameState& g, int t, int16_t kind, const char* name)
{
    Target& target = g.Targets[t];
    target.Kind = kind;
    target.Name = name;
    return target;
}

// The sample campaign with a Gruppe on its airfield beside a free one, a damaged airfield, a
// city with flak, and a British squadron that is the only one of its raid.
std::unique_ptr<GameState> ClickCampaign()
{
    auto game = std::make_unique<GameState>();
    GameState& g = *game;
    sample::FillCampaign(g, 12, 3, 0);
    WholeLosses(g);
    g.ComputerSide = ComputerSideCode::None;
    g.GamePhase = GamePhaseCode::Planning;
    g.GermanCP = 6;
    g.BritishCP = 6;
    g.GermanResearchPoints = 0;
    g.BritishResearchPoints = 0;

    AvailableUnit(g.Units[kGruppe], SideCode::German);
    g.Units[kGruppe].BaseAirfield = kHomeField;
    Place(g, kHomeField, KindCode::Airfield, "Deelen").StationedUnit = kGruppe;
    Place(g, kFreeField, KindCode::Airfield, "Venlo").StationedUnit = 0;
    g.Targets[kHomeField].Condition = 50;

    Target& city = Place(g, kCity, KindCode::City, "Essen");
    city.Flak = 4;
    city.FlakMax = 6;
    g.FlakReserve = 5;
    g.FlakInTransit = 0;
    g.FlakTransitLimit = 3;

    AvailableUnit(g.Units[kSquadron], SideCode::British);
    g.Units[kSquadron].Mission = kRaid;
    g.Units[kSquadron].Ready1 = 16;
    g.Missions[kRaid].Squadrons = 1;
    g.Missions[kRaid].Aircraft = 16;

    for (int16_t* level : {&g.GermanGroundRadar, &g.GermanAirborneRadar, &g.GermanDoctrine, &g.BritishGroundRadarCM,
                           &g.BritishAirborneRadarCM, &g.BritishDoctrine})
        *level = 2;
    return game;
}

// The research window of the player's side: points put on row `row` (0..3 of its buttons), then
// Complete with the research die scripted.
void Research(Game& g, std::initializer_list<int> buttons)
{
    fakes::FakeMainWindow form{frmKAVCP::AllControls()};
    ResearchWindow window(g, form);
    window.Form_Load();
    for (int button : buttons) {
        window.imgMore_MouseDown(button);
        window.imgMore_MouseUp(button);
    }
    g.dice.Script({kSuccess, kSuccess});
    window.imgButton_MouseDown(0);
    window.imgButton_MouseUp(0);
}

struct Click {
    const char* what;
    int side;                                  // whose player clicks
    std::function<void(Game&)> prepare;  // on both computers, before the click
    std::function<void(Game&)> click;
    std::function<bool(const GameState&)> done;  // the change happened
};

TEST(OnePathGround, EveryPlanningClickLeavesTheSameCampaignOnBothComputers)
{
    const std::unique_ptr<GameState> start = ClickCampaign();
    const auto nothing = [](Game&) {};
    const Click clicks[] = {
        {"airfield repair", SideCode::German,
         [](Game& g) { Windows(g).SelectedTarget = kHomeField; }, [](Game& g) { imgRepair_MouseUp(g); },
         [](const GameState& g) { return g.Targets[kHomeField].Condition == 65 && g.GermanCP == 5; }},
        {"transfer on the map", SideCode::German,
         [](Game& g) {
             g.SelectedUnit = kGruppe;
             Windows(g).MapClickMode = MapClickCode::Transfer;
         },
         [](Game& g) { imgTarget_MouseDown(g, kFreeField, 1, 0, 0); },
         [](const GameState& g) { return g.Units[kGruppe].BaseAirfield == kFreeField && g.GermanCP == 5; }},
        {"transfer in the chooser", SideCode::German, [](Game& g) { g.SelectedUnit = kGruppe; },
         [](Game& g) { cboAirfield_Click(g, "Venlo"); },
         [](const GameState& g) { return g.Targets[kFreeField].StationedUnit == kGruppe && g.GermanCP == 5; }},
        {"free transfer of the directed set-up", SideCode::German,
         [](Game& g) {
             g.SelectedUnit = kGruppe;
             g.Week = 1;
             g.GermanSetup = GermanSetupCode::PlayerDirected;
         },
         [](Game& g) { cboAirfield_Click(g, "Venlo"); },
         [](const GameState& g) { return g.Units[kGruppe].BaseAirfield == kFreeField && g.GermanCP == 6; }},
        {"flak to a city", SideCode::German, [](Game& g) { Windows(g).SelectedTarget = kCity; },
         [](Game& g) { imgChangeFlak_Click(g, 0); },
         [](const GameState& g) { return g.Targets[kCity].Flak == 5 && g.FlakReserve == 4; }},
        {"flak from a city", SideCode::German, [](Game& g) { Windows(g).SelectedTarget = kCity; },
         [](Game& g) { imgChangeFlak_Click(g, 1); },
         [](const GameState& g) { return g.Targets[kCity].Flak == 3 && g.FlakInTransit == 1; }},
        {"German effectiveness", SideCode::German, [](Game& g) { g.SelectedUnit = kGruppe; },
         [](Game& g) { imgUnitS_Click(g, 0); },
         [](const GameState& g) { return g.Units[kGruppe].Morale == 65 && g.GermanCP == 5; }},
        {"British effectiveness", SideCode::British, [](Game& g) { g.SelectedUnit = kSquadron; },
         [](Game& g) { imgUnitS_Click(g, 0); },
         [](const GameState& g) { return g.Units[kSquadron].Experience == 70 && g.BritishCP == 5; }},
        {"status of a squadron in a raid", SideCode::British,
         [](Game& g) {
             g.UnitListCount = 1;
             g.UnitListMap.At(1) = kSquadron;
         },
         [](Game& g) { cboUStatus_Click(g, StatusCode::Rest, {0}); },
         [](const GameState& g) {
             return g.Units[kSquadron].Status == StatusCode::Rest && g.Units[kSquadron].Mission == 0 &&
                    g.BritishCP == 8;
         }},
        {"German research", SideCode::German, nothing, [](Game& g) { Research(g, {1, 1}); },
         [](const GameState& g) {
             return g.GermanAirborneRadar == 3 && g.GermanResearchPoints == 2 && g.GermanCP == 4;
         }},
        {"British research, a German lead cut", SideCode::British,
         [](Game& g) { g.GermanDoctrine = 7; },
         [](Game& g) { Research(g, {4}); },
         [](const GameState& g) {
             return g.BritishGroundRadarCM == 3 && g.GermanDoctrine == 5 && g.BritishResearchPoints == 1 &&
                    g.BritishCP == 5;
         }},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        Pair pair(*start);
        c.prepare(*pair.host.g);
        c.prepare(*pair.client.g);
        Game& player = *pair.Of(c.side).g;
        c.click(player);
        EXPECT_TRUE(c.done(player)) << "the click changed nothing";
        EXPECT_EQ(pair.Deliver(c.side), std::vector<std::string>{});
        EXPECT_EQ(CampaignDifference(*pair.host.g, *pair.client.g), "");
        EXPECT_EQ(Campaign_Digest(*pair.host.g), Campaign_Digest(*pair.client.g));
    }
}

// The computer opponent plans one side on its computer, as a network game with a computer side
// has it: the side is that computer's player's too.
class OpponentOnePath : public ::testing::Test {
protected:
    OpponentOnePath()
    {
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g->services = fakes.AsServices();
        g->AircraftFilePath = std::string(KAV_STAGE_DIR) + "/data/aircraft.dat";
        Binary_Data_Files(*g, BinaryDataOperation::LoadAircraft);
        g->GameType = GameTypeCode::SinglePlayer;
        g->RafBaseX = static_cast<float>(RafBaseMap.x);
        g->RafBaseY = static_cast<float>(RafBaseMap.y);
        g->dice.Seed(1944);
        New_Game(*g);
        Init_Map_Areas(*g);
    }

    // The start campaign at `week`; from week 2 on with worn airfields, a ruined city with flak to
    // give, units in want of rest and points to spend.
    std::unique_ptr<GameState> AtWeek(int16_t week) const
    {
        auto copy = std::make_unique<GameState>(*g);
        GameState& s = *copy;
        s.Week = week;
        s.GermanCP = 12;
        s.BritishCP = 12;
        if (week == 1) return copy;
        int airfields = 0;
        for (int t = 1; t <= 100; ++t) {
            Target& target = s.Targets[t];
            if (target.Kind == KindCode::Airfield && airfields < 4) target.Condition = static_cast<int16_t>(40 + 20 * airfields++);
            if (target.Kind == KindCode::City && target.Flak > 2) {
                target.CurrentSize = static_cast<int16_t>(target.InitialSize / 20);
                target.FlakMax = target.Flak;
            }
        }
        s.FlakTransitLimit = 4;
        for (int u : s.Units.Indices()) {
            Unit& unit = s.Units[u];
            if (u % 3 == 0) unit.Morale = 60;
            if (u % 4 == 0) unit.Repair1 = 6;
        }
        return copy;
    }

    // Plans `side` on its computer with the steps given, delivers, and compares; the planner's
    // campaign as the planning left it.
    std::unique_ptr<GameState> PlanAndCompare(int16_t week, int side, const std::function<void(Game&)>& plan)
    {
        SCOPED_TRACE(::testing::Message() << "week " << week << (side == SideCode::German ? ", German" : ", British"));
        Pair pair(*AtWeek(week));
        Game& planner = *pair.Of(side).g;
        planner.services.opponent = &opponent;
        planner.ComputerSide = static_cast<int16_t>(side);
        pair.Other(side).g->ComputerSide = static_cast<int16_t>(side);
        planner.dice.Seed(static_cast<uint64_t>(week * 31 + side));
        const uint64_t before = Campaign_Digest(planner);
        plan(planner);
        EXPECT_NE(Campaign_Digest(planner), before) << "the opponent planned nothing";
        EXPECT_EQ(pair.Deliver(side), std::vector<std::string>{});
        EXPECT_EQ(CampaignDifference(*pair.host.g, *pair.client.g), "");
        EXPECT_EQ(Campaign_Digest(*pair.host.g), Campaign_Digest(*pair.client.g));
        return std::make_unique<GameState>(planner);
    }

    fakes::FakeServices fakes;
    ComputerOpponent opponent;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

// The German planning pass in its order; its replacements and re-equipment travel by their own
// steps.
TEST_F(OpponentOnePath, TheGermanPlanningLeavesTheSameCampaignOnBothComputers)
{
    for (int16_t week : {1, 3, 12}) {
        const std::unique_ptr<GameState> planned = PlanAndCompare(week, SideCode::German, [](Game& g) {
            AI_Research(g);
            AI_Select_Targets(g);
            ChooseStrategyAndRaidPoints(g);
            AI_Repair_Airfields(g);
            AI_Transfer_Gruppen(g);
            AI_Assign_Flak(g);
            AI_Increase_Effectiveness(g);
            AI_Review_Readiness(g);
        });
        if (week == 1) continue;
        // The worn campaign took every German step: repairs, flak from the ruined cities.
        const std::unique_ptr<GameState> worn = AtWeek(week);
        int repaired = 0;
        for (int t = 1; t <= 100; ++t) repaired += planned->Targets[t].Condition > worn->Targets[t].Condition;
        EXPECT_GT(repaired, 0) << week;
        EXPECT_GT(planned->FlakInTransit, worn->FlakInTransit) << week;
    }
}

// The British planning's raids, replacements and re-equipment travel by their own steps; these
// are the rest of it.
TEST_F(OpponentOnePath, TheBritishResearchEffectivenessAndReadinessLeaveTheSameCampaignOnBothComputers)
{
    for (int16_t week : {1, 12}) {
        PlanAndCompare(week, SideCode::British, [](Game& g) {
            AI_Research(g);
            AI_Increase_Effectiveness(g);
            AI_Review_Readiness(g);
            AI_Rest_Unassigned(g);
        });
    }
}

}  // namespace
}  // namespace kav::testing
