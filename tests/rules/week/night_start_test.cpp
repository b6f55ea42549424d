// The start of a night: the computer's planning between the autosave and the night's opening, in
// the British-then-German order when it plays both sides; the first week's unbased Gruppen
// stationed before the autosave; the technology balance brought up to date for the night.
#include "rules/week/night_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/savegame/game_file.h"
#include "tests/rules/night/pulse_fixture.h"

namespace kav::testing {
namespace {

class NightStartTest : public PulseFixture {
protected:
    NightStartTest()
    {
        // What the windows are told, in order with the other services' calls.
        fakes.notifications.showOnWindows = false;
        fakes.notifications.ShareLog(&fakes.calls);
    }

    std::filesystem::path Autosave() const { return folder / "Saved Games" / "AutoSave1.btl"; }

    std::unique_ptr<Game> LoadAutosave()
    {
        auto saved = std::make_unique<Game>();
        saved->services = g->services;
        SetGameFilePath(*saved, Autosave().string());
        Game_File(*saved, GameFileMode::Load);
        return saved;
    }
};

TEST_F(NightStartTest, WithTheComputerOnBothSidesTheBritishPlanFirstAfterTheAutosave)
{
    g->ComputerSide = ComputerSideCode::Both;
    g->BritishCP = 17;
    std::vector<std::string> seen;
    fakes.opponent.onGameTurn = [&](Game& game) {
        seen.push_back(std::to_string(game.ComputerSide) +
                       (std::filesystem::exists(Autosave()) ? " after the autosave" : " before the autosave"));
        game.BritishCP = 3;  // what a pass spends is not in the autosave
    };

    StartNight(*g);

    EXPECT_EQ(seen, (std::vector<std::string>{"1 after the autosave", "2 after the autosave"}));
    EXPECT_EQ(g->ComputerSide, ComputerSideCode::Both);
    // The planning comes before the night is opened, and the autosave holds the campaign as the
    // planning found it.
    EXPECT_LT(fakes.calls.IndexOf("AI_Game_Turn 2"), fakes.calls.IndexOf("PhaseChanged"));
    EXPECT_EQ(LoadAutosave()->BritishCP, 17);
    // The player waits through the autosave, and again through the computer's planning.
    const std::vector<std::string>& calls = fakes.calls.Entries();
    std::vector<std::string> waits;
    for (const std::string& call : calls)
        if (call == "WaitBegan" || call == "WaitEnded" || call.rfind("AI_Game_Turn", 0) == 0) waits.push_back(call);
    ASSERT_GE(waits.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(waits.begin(), waits.begin() + 5),
              (std::vector<std::string>{"WaitBegan", "WaitEnded", "WaitBegan", "AI_Game_Turn 1", "AI_Game_Turn 2"}));
}

TEST_F(NightStartTest, TheComputerPlansOnlyInAGameAgainstIt)
{
    struct Case {
        int16_t gameType;
        int16_t computerSide;
        std::vector<std::string> passes;
    };
    const Case cases[] = {
        {GameTypeCode::SinglePlayer, ComputerSideCode::British, {"AI_Game_Turn 1"}},
        {GameTypeCode::SinglePlayer, ComputerSideCode::German, {"AI_Game_Turn 2"}},
        {GameTypeCode::SinglePlayer, ComputerSideCode::None, {}},
        {GameTypeCode::NetworkHost, ComputerSideCode::German, {}},
        {GameTypeCode::PlayByEmail, ComputerSideCode::Both, {}},
    };
    for (const Case& c : cases) {
        fakes.calls.Clear();
        g->GameType = c.gameType;
        g->ComputerSide = c.computerSide;
        g->GamePhase = GamePhaseCode::Planning;
        StartNight(*g);
        std::vector<std::string> passes;
        for (const std::string& call : fakes.calls.Entries())
            if (call.rfind("AI_Game_Turn", 0) == 0) passes.push_back(call);
        EXPECT_EQ(passes, c.passes) << "game type " << c.gameType << " computer side " << c.computerSide;
        EXPECT_TRUE(std::filesystem::exists(Autosave()));
        std::filesystem::remove(Autosave());
    }
}

TEST_F(NightStartTest, FirstWeekGruppenWithoutABaseAreStationedBeforeTheAutosave)
{
    for (int16_t week : {1, 2}) {
        g->Week = week;
        g->GermanSetup = GermanSetupCode::PlayerDirected;
        Unit& gruppe = g->Units[5];
        gruppe.Name = "III./NJG 1";
        gruppe.Side = SideCode::German;
        gruppe.Active = 1;
        gruppe.ArrivalTurn = 1;
        gruppe.DepartureTurn = 44;
        gruppe.BaseAirfield = 0;
        g->Targets[60].Name = "Twente";
        g->Targets[60].Kind = KindCode::Airfield;
        g->Targets[60].StationedUnit = 0;

        StartNight(*g);

        const int16_t expected = week == 1 ? 60 : 0;
        EXPECT_EQ(g->Units[5].BaseAirfield, expected) << "week " << week;
        EXPECT_EQ(LoadAutosave()->Units[5].BaseAirfield, expected) << "week " << week;
    }
}

TEST_F(NightStartTest, TheNightFliesWithTheTechnologyBalanceOfTheResearchDone)
{
    g->ComputerSide = ComputerSideCode::German;
    g->GroundRadarBalance = 0;
    // The German pass researched ground radar two levels past the British countermeasures.
    fakes.opponent.onGameTurn = [](Game& game) { game.GermanGroundRadar = 3; game.BritishGroundRadarCM = 1; };
    int16_t balanceAtFirstPulse = -99;
    fakes.notifications.onCall = [&](const std::string& call) {
        if (call == "PhaseChanged" && balanceAtFirstPulse == -99) balanceAtFirstPulse = g->GroundRadarBalance;
    };

    StartNight(*g);

    EXPECT_EQ(balanceAtFirstPulse, 2);
    EXPECT_EQ(g->GroundRadarBalance, 2);
}

}  // namespace
}  // namespace kav::testing
