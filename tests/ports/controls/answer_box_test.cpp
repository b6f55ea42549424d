// The question box as the core shows it: the style it takes and leaves, the answer a close
// mark gives, and where the box goes.
#include <gtest/gtest.h>

#include <memory>

#include "ports/controls/answer_box.h"
#include "ports/controls/notice_box.h"
#include "ports/game.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

class AnswerBoxTest : public ::testing::Test {
protected:
    AnswerBoxTest() { g->services = fakes.AsServices(); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

// The close mark (the front end answers nothing) refuses a question, so an earlier "Yes" can
// never overwrite a file or quit a game; an "OK" box closed that way leaves the answer alone.
TEST_F(AnswerBoxTest, TheCloseMarkRefusesAQuestionAndLeavesAnOkAnswerAlone)
{
    fakes.dialogs.answers = {"Yes", "", "", ""};
    EXPECT_EQ(ShowAnswerBox(*g, "  Kavrolund", "Quit?", "Yes/No", 1), "Yes");
    EXPECT_EQ(ShowAnswerBox(*g, "  Kavrolund", "Overwrite the current file?", "Yes/No", 1), "No");
    EXPECT_EQ(g->DialogAnswer, "No");

    g->DialogAnswer = "Yes";
    EXPECT_EQ(ShowAnswerBox(*g, "  Kavrolund", "Saved.", "OK", 0), "Yes");
    g->DialogAnswer = "Yes";
    EXPECT_EQ(ShowAnswerBox(*g, "  Kavrolund", "Print?", "OK/Cancel", 0), "Cancel");
}

TEST_F(AnswerBoxTest, TheBoxTakesTheStyleInForceAndLeavesZero)
{
    ShowAnswerBox(*g, "  File Error!", "Cannot open file", "OK", 1);
    EXPECT_EQ(g->DialogStyle, 0);
    ShowAnswerBox(*g, "  Kavrolund PBEM", "Press OK when you are ready to play-back PBEM file.", "OK");
    // A notice keeps its style, so the next question without a style of its own shows it.
    ShowNoticeBox(*g, "  Kavrolund", " A new ace joins the ranks of I./NJG 1", 2, 5550, 930, true);
    EXPECT_EQ(g->DialogStyle, 2);
    ShowAnswerBox(*g, "  Kavrolund PBEM", "Press OK when you are ready to play-back PBEM file.", "OK");
    EXPECT_EQ(g->DialogStyle, 0);

    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 3u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].style, 1);
    EXPECT_EQ(fakes.dialogs.answerBoxes[1].style, 0) << "after a question box the side's colours";
    EXPECT_EQ(fakes.dialogs.answerBoxes[2].style, 2) << "after a notice its style";
}

}  // namespace
}  // namespace kav
