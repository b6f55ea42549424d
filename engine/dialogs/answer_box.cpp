// The message and question box, asked of the front end.
#include "engine/dialogs/answer_box.h"

#include "engine/game.h"

namespace kav {

namespace {

// The answer a box closed without a button gives: the refusal of a question, nothing for an
// "OK" box.
std::string ClosedAnswer(const std::string& buttons)
{
    if (buttons == "Yes/No") return "No";
    if (buttons == "OK/Cancel") return "Cancel";
    return {};
}

}  // namespace

std::string ShowAnswerBox(Game& g, const std::string& title, const std::string& text, const std::string& buttons)
{
    g.DialogTitle = title;
    g.DialogText = text;
    g.DialogButtons = buttons;
    const AnswerBox box{title, text, buttons, g.DialogStyle};
    // The box takes its style as it opens; the next box without a style of its own is
    // coloured by the player's side.
    g.DialogStyle = 0;
    std::string answer = g.services.dialogs->ShowAnswer(box);
    if (answer.empty()) answer = ClosedAnswer(buttons);
    if (!answer.empty()) g.DialogAnswer = answer;
    return g.DialogAnswer;
}

std::string ShowAnswerBox(Game& g, const std::string& title, const std::string& text, const std::string& buttons,
                          int style)
{
    g.DialogStyle = static_cast<int16_t>(style);
    return ShowAnswerBox(g, title, text, buttons);
}

}  // namespace kav
