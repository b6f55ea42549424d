// The modal question and message box: Yes and No, or OK, under a title strip coloured by the
// style and the player's side. The caller (ShowAnswerBox in the core) has set the dialog
// variables and passes their values.
#pragma once

#include <string>

#include "ports/services/dialog_service.h"
#include "ui/controls/window_look.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class frmAnswer : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 389;
    static constexpr int kHeight = 104;

    // Loads the box: title, colours, buttons and text, and the opening sound.
    frmAnswer(Game& g, const AnswerBox& box, QWidget* parent = nullptr);

    // "Yes", "No" or "OK" once a button was chosen; empty when the box was closed with its
    // close mark.
    const std::string& Answer() const { return answer_; }

    PictureButton* Button(int index) const { return buttons_[index]; }
    PictureButton* CloseMark() const { return picExit_; }
    QLabel* Title() const { return lblTopic_; }
    QLabel* Message() const { return lblMsg_; }

private:
    void Choose(const char* answer);

    Game& g_;
    std::string answer_;
    bool choosing_ = false;
    QLabel* lblTopic_;
    QLabel* lblMsg_;
    PictureButton* picExit_;
    PictureButton* buttons_[4] = {};  // imgButton 1 OK, 2 Yes, 3 No
};

}  // namespace kav::ui
