// The chat and status windows as the core asks for them (the chat and status part of
// DialogService): each is loaded on demand and kept until it is closed or the game is quit.
#pragma once

#include <QPoint>
#include <QPointer>
#include <string>
#include <vector>

class QWidget;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAVCommo;
class frmKAVLobby;

class NetWindows {
public:
    // Positions are taken from `mainWindow`'s corner (may be null: the screen's).
    NetWindows(Game& g, QWidget* mainWindow);
    ~NetWindows();
    NetWindows(const NetWindows&) = delete;
    NetWindows& operator=(const NetWindows&) = delete;

    void ShowChat(bool home);
    void ListChat(const std::vector<std::string>& rows);
    void StartChatBlink();
    void RefreshStatus();
    void ShowStatus();
    void Unload();

    // The windows while they are loaded, or null.
    frmKAVCommo* Chat() const;
    frmKAVLobby* Status() const;

private:
    frmKAVCommo& LoadChat();
    frmKAVLobby& LoadStatus();
    QPoint ScreenPoint(QPoint p) const;

    Game& g_;
    QPointer<QWidget> mainWindow_;
    QPointer<frmKAVCommo> chat_;
    QPointer<frmKAVLobby> status_;
};

}  // namespace kav::ui
