// Ending the planning in a network game: which computer tells the other what, and what the
// windows are left to show.
#include "rules/protocol/session_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/week/quit_game.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

std::string Session(int sub) { return "0" + std::string(1, kFieldSeparator) + std::to_string(sub) + std::string(1, kFieldSeparator); }

TEST(PlanningHandover, EachComputerTellsItsHalfAndTheSecondStartsTheNight)
{
    struct Case {
        const char* what;
        int16_t gameType;
        int16_t handoverBefore;
        std::vector<std::string> sent;
        int16_t handoverAfter;
        PlanningHandoverStep step;
    };
    const Case cases[] = {
        {"client first", GameTypeCode::NetworkClient, 0, {Session(SessionControlCode::ClientPlanningDone)}, 1,
         PlanningHandoverStep::WaitForHost},
        {"client second", GameTypeCode::NetworkClient, 2, {Session(SessionControlCode::BothPlanningDone)}, 2,
         PlanningHandoverStep::BothDone},
        {"host first", GameTypeCode::NetworkHost, 0, {Session(SessionControlCode::HostPlanningDone)}, 2,
         PlanningHandoverStep::WaitForClient},
        {"host second", GameTypeCode::NetworkHost, 1, {}, 1, PlanningHandoverStep::StartNight},
        {"against the computer", GameTypeCode::SinglePlayer, 0, {}, 0, PlanningHandoverStep::StartNight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FakeServices fakes;
        auto g = std::make_unique<Game>();
        g->services = fakes.AsServices();
        g->GameType = c.gameType;
        g->PlanningHandover = c.handoverBefore;
        EXPECT_EQ(Hand_Over_Planning(*g), c.step);
        EXPECT_EQ(fakes.network.Texts(), c.sent);
        EXPECT_EQ(g->PlanningHandover, c.handoverAfter);
    }
}

// However a game ends on a computer, the next game's end of planning there is a first one: the
// last game's hand-over, whoever had ended his planning, starts no night and says "both done" to
// no one. The game's start and its settings are taken afresh, and a game file the last game left
// on its way is gone.
TEST(PlanningHandover, EveryEndOfAGameForgetsTheLastGamesHandOver)
{
    struct End {
        const char* what;
        int16_t gameType;
        void (*end)(Game&);
    };
    const End ends[] = {
        {"the host's Quit This Game", GameTypeCode::NetworkHost, [](Game& g) { Quit_Game(g); }},
        {"the client's Quit This Game", GameTypeCode::NetworkClient, [](Game& g) { Quit_Game(g); }},
        {"the client's quit, on the host", GameTypeCode::NetworkHost,
         [](Game& g) { Process_Net_Message(g, Session(SessionControlCode::QuitGame)); }},
        {"the host's quit, on the client", GameTypeCode::NetworkClient,
         [](Game& g) { Process_Net_Message(g, Session(SessionControlCode::QuitGame)); }},
        {"the host's new campaign, on the client", GameTypeCode::NetworkClient,
         [](Game& g) { Process_Net_Message(g, "7" + std::string(1, kFieldSeparator)); }},
    };
    for (const End& e : ends) {
        for (int16_t last : {PlanningHandoverCode::ClientDone, PlanningHandoverCode::HostDone}) {
            SCOPED_TRACE(std::string(e.what) + ", the last game's hand-over " + std::to_string(last));
            fakes::FakeServices fakes;
            auto g = std::make_unique<Game>();
            g->services = fakes.AsServices();
            g->GameType = e.gameType;
            g->InSession = true;
            g->GamePhase = GamePhaseCode::Planning;
            g->PlanningHandover = last;
            g->peerAnswers.gameStartTaken = g->peerAnswers.settingsClosedTaken = true;
            g->receivedFile.open = true;
            e.end(*g);
            EXPECT_EQ(g->PlanningHandover, PlanningHandoverCode::None);
            EXPECT_FALSE(g->peerAnswers.gameStartTaken);
            EXPECT_FALSE(g->peerAnswers.settingsClosedTaken);
            EXPECT_FALSE(g->receivedFile.open);
            // The next game, on the same computer.
            g->GameType = e.gameType;
            fakes.network.sent.clear();
            const bool host = e.gameType == GameTypeCode::NetworkHost;
            EXPECT_EQ(Hand_Over_Planning(*g), host ? PlanningHandoverStep::WaitForClient : PlanningHandoverStep::WaitForHost);
            EXPECT_EQ(fakes.network.Texts(), std::vector<std::string>{Session(host ? SessionControlCode::HostPlanningDone
                                                                                   : SessionControlCode::ClientPlanningDone)});
        }
    }
}

}  // namespace
}  // namespace kav
