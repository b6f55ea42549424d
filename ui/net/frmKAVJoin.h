// The join window: a 195 x 493 window that searches for a session (the local network, or a
// typed address), joins the one picked with the session key and waits for the host. Its rules
// are the core's (windows/dialogs/session_windows.h); the session is the TcpSession it is given.
// The search's second request follows a second later on a timer, and the join's outcome arrives
// as an event: no handler sleeps or nests a receive loop.
#pragma once

#include "rules/protocol/session_protocol.h"
#include "ui/net/catalogue_window.h"

namespace kav {
struct Game;
}

namespace kav::ui {

class TcpSession;

class frmKAVJoin : public CatalogueWindow {
public:
    // How long after the first search request the second is sent, and then how long its
    // answers may take before the list is shown.
    static constexpr int kSecondRequestMs = 1000;
    static constexpr int kAnswersMs = 300;

    frmKAVJoin(Game& g, TcpSession& session, session::SessionKey key, QWidget* parent = nullptr);

    // The handlers, as the window's controls run them (the tests call them too).
    void Connect();
    void PickSession(int row);
    void Join();
    void CloseClicked();
    // Closed by the game (the host's start of the game, a quit): no question is asked.
    void CloseForGame();
    void TimerTick();
    void IPClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Text(const char* name) const;
    // Asks for the sessions afresh: the list holds those that answer this search.
    void SearchSessions();
    void ListSessions();
    void WatchJoin();
    // The close question; true when the player quit the session.
    bool AskToLeave();

    Game& g_;
    TcpSession& session_;
    session::SessionKey key_;
    int picked_ = -1;
    bool unloaded_ = false;
    bool closingForGame_ = false;
};

}  // namespace kav::ui
