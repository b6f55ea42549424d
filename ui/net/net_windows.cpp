// The chat and status windows (see net_windows.h).
#include "ui/net/net_windows.h"

#include "ui/controls/window_look.h"
#include "ui/net/frmKAVCommo.h"
#include "ui/net/frmKAVLobby.h"

namespace kav::ui {

NetWindows::NetWindows(Game& g, QWidget* mainWindow) : g_(g), mainWindow_(mainWindow) {}

NetWindows::~NetWindows() { Unload(); }

frmKAVCommo* NetWindows::Chat() const { return chat_; }
frmKAVLobby* NetWindows::Status() const { return status_; }

QPoint NetWindows::ScreenPoint(QPoint p) const
{
    // Window points are offsets from the game area's corner, e.g. a point (10, 20) lands 10 px
    // right of and 20 px below that corner.
    return GameArea(mainWindow_).topLeft() + p;
}

frmKAVCommo& NetWindows::LoadChat()
{
    // With WA_DeleteOnClose, closing the chat deletes it and the QPointer turns null, so the next
    // call builds a new one at kHome.
    if (!chat_) {
        chat_ = new frmKAVCommo(g_, mainWindow_);
        chat_->setAttribute(Qt::WA_DeleteOnClose);
        chat_->move(ScreenPoint(frmKAVCommo::kHome));
        chat_->show();
    }
    return *chat_;
}

void NetWindows::ShowChat(bool home)
{
    // A chat built just now is already shown at kHome; only one that existed but was hidden is
    // moved (when home is set) and shown again.
    const bool wasLoaded = chat_;
    frmKAVCommo& chat = LoadChat();
    if (wasLoaded && !chat.isVisible()) {
        if (home) chat.move(ScreenPoint(frmKAVCommo::kHome));
        chat.show();
    }
    chat.raise();
}

void NetWindows::ListChat(const std::vector<std::string>& rows) { LoadChat().List(rows); }

void NetWindows::StartChatBlink() { LoadChat().StartBlink(); }

frmKAVLobby& NetWindows::LoadStatus()
{
    // Loaded hidden: only the developer key shows it.
    if (!status_) status_ = new frmKAVLobby(g_, mainWindow_);
    return *status_;
}

void NetWindows::RefreshStatus() { LoadStatus().Refresh(); }

void NetWindows::ShowStatus()
{
    frmKAVLobby& status = LoadStatus();
    status.Refresh();
    status.move(ScreenPoint(frmKAVLobby::kShownAt));
    status.show();
    status.raise();
}

void NetWindows::Unload()
{
    // A window that was closed and deleted has a null pointer here, and deleting null does
    // nothing.
    delete chat_;
    delete status_;
}

}  // namespace kav::ui
