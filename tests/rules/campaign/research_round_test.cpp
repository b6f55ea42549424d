// A research round of the player's side: the points placed and given back, and the round
// completed with its rolls (one die for each area that holds points), its levels and the cap on
// a pair's lead. The window that places the points is tested in tests/windows/dialogs/.
#include "rules/campaign/research_round.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ports/game.h"
#include "rules/campaign/research.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

using kav::testing::ScriptDiceThen;
using kav::testing::ScriptThenTail;

constexpr double kSuccess = 0.0;  // a d8 or d12 of 1
constexpr double kFailure = 0.99;

class ResearchRoundRules : public ::testing::Test {
protected:
    ResearchRoundRules()
    {
        fakes.notifications.showOnWindows = false;
        g->services = fakes.AsServices();
        g->GameType = GameTypeCode::SinglePlayer;
        g->PlayerSide = SideCode::German;
        g->GermanCP = 1;
        g->BritishCP = 6;
        for (int area = 1; area <= 8; ++area) ResearchLevel(*g, area) = 2;
    }

    ScriptThenTail* Dice(std::vector<double> values) { return &ScriptDiceThen(*g, std::move(values), kFailure); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(ResearchRoundRules, PointsPlacedComeFromTheSideAndGoBackWhenTheRoundIsGivenUp)
{
    g->GermanResearchPoints = 1;
    Begin_Research_Round(*g);
    EXPECT_EQ(g->ResearchPointsUsed, 1);
    EXPECT_TRUE(Place_Research_Point(*g));
    EXPECT_FALSE(Place_Research_Point(*g));  // the side has no point left
    EXPECT_EQ(g->GermanCP, 0);
    EXPECT_EQ(g->ResearchPointsUsed, 2);
    Take_Back_Research_Point(*g);
    EXPECT_EQ(g->GermanCP, 1);
    EXPECT_EQ(g->ResearchPointsUsed, 1);
    EXPECT_TRUE(Place_Research_Point(*g));
    Give_Up_Research_Round(*g, 1);
    EXPECT_EQ(g->GermanCP, 1);
    EXPECT_EQ(g->ResearchPointsUsed, 1);
    EXPECT_EQ(g->GermanResearchPoints, 1);
    EXPECT_EQ(g->BritishCP, 6);
}

TEST_F(ResearchRoundRules, EachAreaWithPointsRollsOnceInRowOrderAndALeadIsCut)
{
    g->GermanGroundRadar = 6;  // four above the British 2
    g->ResearchProgress[6] = 3;
    g->ResearchProgress[7] = 1;
    Begin_Research_Round(*g);
    ScriptThenTail* dice = Dice({kSuccess, kFailure});
    const ResearchRound round = Complete_Research_Round(*g, {0, 0, 1, 1, 0});
    EXPECT_EQ(dice->Drawn(), 2);
    EXPECT_TRUE(round.success[2]);
    EXPECT_FALSE(round.success[3]);
    EXPECT_TRUE(round.anySuccess);
    EXPECT_EQ(round.level[1], 6);  // the level the roll left, before the cut
    EXPECT_EQ(round.level[2], 3);
    EXPECT_EQ(g->GermanAirborneRadar, 3);
    EXPECT_EQ(g->ResearchProgress[6], 0);
    EXPECT_EQ(g->GermanDoctrine, 2);
    EXPECT_EQ(g->ResearchProgress[7], 2);
    EXPECT_EQ(g->GermanGroundRadar, 5);  // cut to three above the British countermeasures
}

}  // namespace
}  // namespace kav
