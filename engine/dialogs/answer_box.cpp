// The message and question box, asked of the front end.
#include "engine/dialogs/answer_box.h"

#include "engine/game.h"

namespace kav {

std::string ShowAnswerBox(Game& g, const std::string& title, const std::string& text, const std::string& buttons,
                          int style)
{
    g.DialogTitle = title;
    g.DialogText = text;
    g.DialogButtons = buttons;
    g.DialogStyle = static_cast<int16_t>(style);
    g.DialogAnswer = g.services.dialogs->ShowAnswer(AnswerBox{title, text, buttons, style});
    return g.DialogAnswer;
}

}  // namespace kav
