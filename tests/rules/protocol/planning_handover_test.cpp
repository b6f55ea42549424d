// Ending the planning in a network game: which computer tells the other what, and what the
// windows are left to show.
#include "rules/protocol/session_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ports/game.h"
#include "rules/protocol/message_codec.h"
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

}  // namespace
}  // namespace kav
