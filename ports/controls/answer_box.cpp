// The message and question box, asked of the front end.
#include "ports/controls/answer_box.h"

#include "ports/game.h"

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

std::string Ask(Game& g, const std::string& title, const std::string& text, const std::string& buttons, int topMode)
{
    g.DialogTitle = title;
    g.DialogText = text;
    g.DialogButtons = buttons;
    const AnswerBox box{title, text, buttons, g.DialogStyle, topMode};
    // The box takes its style as it opens; the next box without a style of its own is
    // coloured by the player's side.
    g.DialogStyle = 0;
    std::string answer = g.services.dialogs->ShowAnswer(box);
    if (answer.empty()) answer = ClosedAnswer(buttons);
    if (!answer.empty()) g.DialogAnswer = answer;
    return g.DialogAnswer;
}

}  // namespace

std::string ShowAnswerBox(Game& g, const std::string& title, const std::string& text, const std::string& buttons)
{
    return Ask(g, title, text, buttons, 0);
}

std::string ShowAnswerBox(Game& g, const std::string& title, const std::string& text, const std::string& buttons,
                          int style, int topMode)
{
    g.DialogStyle = static_cast<int16_t>(style);
    return Ask(g, title, text, buttons, topMode);
}

}  // namespace kav
