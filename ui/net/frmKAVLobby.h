// The network status window: the players of the session and a line for every message received.
// A diagnostic view that the game fills in every network game and that only the developer key
// shows; it mirrors the two lists the core keeps (rules/protocol/status_list.h).
#pragma once

#include <QDialog>

class QListWidget;
class QPlainTextEdit;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAVLobby : public QDialog {
    Q_OBJECT

public:
    // Laid out 566 x 55; loading widens it to 572.
    static constexpr int kWidth = 572;
    static constexpr int kHeight = 55;
    // Where the developer key shows it on the 1024 x 768 screen.
    static constexpr QPoint kShownAt{333, 533};

    frmKAVLobby(Game& g, QWidget* parent = nullptr);

    // Both lists shown again as the game holds them.
    void Refresh();

    QListWidget* Players() const { return lstPlayers_; }
    QListWidget* StatusLines() const { return List1_; }

private:
    Game& g_;
    QListWidget* lstPlayers_;
    QListWidget* List1_;
    QPlainTextEdit* txtMsg_;
};

}  // namespace kav::ui
