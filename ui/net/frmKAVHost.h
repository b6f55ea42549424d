// The host window: a 190 x 333 window that starts a network session, waits for the other
// player, chooses the campaign and starts the game. Its rules are the core's
// (windows/dialogs/session_windows.h); the session itself is the TcpSession it is given. Every
// handler returns to the event loop: the receive pump takes the peer's messages meanwhile.
#pragma once

#include "rules/protocol/session_protocol.h"
#include "ui/net/catalogue_window.h"

class QListWidget;

namespace kav {
struct Game;
}

namespace kav::ui {

class TcpSession;

class frmKAVHost : public CatalogueWindow {
public:
    frmKAVHost(Game& g, TcpSession& session, session::SessionKey key, QWidget* parent = nullptr);

    // The handlers, as the window's buttons run them (the tests call them too).
    void StartSession();
    void CampaignClick(int index);
    void FileClick(const QString& fileName);
    void SideClick(int listIndex);
    void StartGame();
    void CloseClicked();
    void TimerTick();
    // Closed by the game (its start, a quit): no question is asked.
    void CloseForGame();

    bool ChatShown() const { return chatShown_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString Text(const char* name) const;
    void FillFileList();
    // The close question; true when the player quit the session.
    bool AskToLeave();

    Game& g_;
    TcpSession& session_;
    session::SessionKey key_;
    bool chatShown_ = false;
    bool unloaded_ = false;
    bool closingForGame_ = false;
};

}  // namespace kav::ui
