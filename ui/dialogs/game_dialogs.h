// The game's boxes and small windows as the core asks for them: the Qt side of DialogService,
// and the small windows the other windows open (About box, planning assistant).
//
//     GameDialogs dialogs(game, &mainWindow);
//     game.services.dialogs = &dialogs;
#pragma once

#include <QPointer>
#include <memory>

#include "ports/services/dialog_service.h"
#include "rules/protocol/session_protocol.h"

class QWidget;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmAMessage;
class frmGLevel;
class frmKAVAbout;
class frmKAVReport;
class frmPopUp;
class frmPlayerSide;
class NetWindows;
class frmKAVHost;
class frmKAVJoin;
class TcpSession;

class GameDialogs : public DialogService {
public:
    // Boxes are placed relative to `mainWindow` (may be null: then to the screen's corner).
    GameDialogs(Game& g, QWidget* mainWindow);
    ~GameDialogs() override;
    GameDialogs(const GameDialogs&) = delete;
    GameDialogs& operator=(const GameDialogs&) = delete;

    std::string ShowAnswer(const AnswerBox& box) override;
    void ShowNotice(const NoticeBox& notice) override;
    void ShowNewAircraft(int playerSide, const std::vector<std::string>& aircraftNames) override;
    bool ShowFileWindow(bool saveMode) override;
    void ShowWarDiary(const std::string& path) override;
    void ShowPlayerSide() override;
    void ShowScenario() override;
    void ShowClosingScreen() override;
    void ShowScenarioWithoutWaiting() override;
    void CloseScenario() override;
    void HideNotice() override;

    // The chat and status windows of a network game (ui/net/net_windows.h).
    void ShowChat(bool home) override;
    void ListChat(const std::vector<std::string>& rows) override;
    void StartChatBlink() override;
    void RefreshStatus() override;
    void ShowStatus() override;
    void UnloadNetWindows() override;
    NetWindows& Net() { return *net_; }

    void ShowOptions() override;
    void ShowResearch() override;
    // The About box, not modal; a second call brings the open one to the front.
    void ShowAbout();
    // The raid planner's call as it opens or creates a raid: shows the planning assistant at
    // its place (or brings it back into view) when the campaign wants it.
    void ShowPlanningAssistant() override;
    // The raid planner's call as it closes.
    void ClosePlanningAssistant() override;

    // The windows that are open without waiting, or null.
    frmAMessage* OpenNotice() const;
    frmKAVReport* OpenWarDiary() const;
    frmKAVAbout* OpenAbout() const;
    frmPopUp* OpenPlanningAssistant() const;
    // The game-setup window once it has been shown, or null.
    frmPlayerSide* OpenPlayerSide() const;

    // The network session the host and join windows open, and the key they prove.
    void SetSession(TcpSession* session, const session::SessionKey& key);
    void ShowSessionWindow(bool host) override;
    void CloseSessionWindows() override;
    MainWindowService* OpenHostWindow() override;
    frmKAVHost* HostWindow() const;
    frmKAVJoin* JoinWindow() const;

private:
    // A point given in twips from the main window's corner, on the screen.
    QPoint ScreenPoint(int leftTwips, int topTwips) const;

    Game& g_;
    QPointer<QWidget> mainWindow_;
    QPointer<frmAMessage> notice_;
    QPointer<frmKAVReport> warDiary_;
    QPointer<frmKAVAbout> about_;
    QPointer<frmPopUp> assistant_;
    QPointer<frmPlayerSide> playerSide_;
    QPointer<frmGLevel> scenario_;  // the client's, shown without waiting
    std::unique_ptr<NetWindows> net_;
    TcpSession* session_ = nullptr;
    session::SessionKey sessionKey_{};
    QPointer<frmKAVHost> host_;
    QPointer<frmKAVJoin> join_;
};

}  // namespace kav::ui
