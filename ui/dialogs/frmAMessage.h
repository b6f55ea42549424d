// The notice box: a text under a title strip, in style 0 with a list of units, closed by a
// click on it (its text, its list's lines, its background) or on its close mark. It never
// answers and leaves the dialog style as it found it.
#pragma once

#include <string>
#include <vector>

#include "ports/services/dialog_service.h"
#include "ui/controls/window_look.h"

class QListWidget;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmAMessage : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 370;

    // Loads the box in the notice's style at the notice's size, and plays the opening sound.
    frmAMessage(Game& g, const NoticeBox& notice, QWidget* parent = nullptr);

    // Puts another notice's text, title and list into the box that is open (the weekly
    // arrivals and departures share one window).
    void Fill(const NoticeBox& notice);

    QLabel* Title() const { return lblTopic_; }
    QLabel* Message() const { return lblMsg_; }
    QListWidget* List() const { return List1_; }
    PictureButton* CloseMark() const { return picExit_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The design's height of the message line, and the room the wrapped text keeps from either
    // side of the box, clear of its frames.
    static constexpr int kMessageHeight = 17;
    static constexpr int kTextMargin = 4;

    void FitToMessage();

    int designHeight_;
    bool withList_;
    QLabel* lblTopic_;
    QLabel* lblMsg_;
    QListWidget* List1_;
    PictureButton* picExit_;
    bool pressed_ = false;  // a press that closes the box once released over it
};

}  // namespace kav::ui
