// The Qt side of the dialog service (see game_dialogs.h).
#include "ui/dialogs/game_dialogs.h"

#include "ui/dialogs/frmKAVCP.h"

#include <QTimer>
#include <QWidget>

#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "rules/files/file_helpers.h"
#include "ui/dialogs/frmAMessage.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVAbout.h"
#include "ui/dialogs/frmKAVFile.h"
#include "ui/dialogs/frmKAVOptions.h"
#include "ui/dialogs/frmKAVReport.h"
#include "ui/dialogs/frmKAVTitle.h"
#include "ui/dialogs/frmNAircraft.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/frmPopUp.h"
#include "ui/dialogs/modal_windows.h"
#include "ui/net/frmKAVHost.h"
#include "ui/net/frmKAVJoin.h"
#include "ui/net/net_windows.h"
#include "windows/dialogs/session_windows.h"
#include "windows/dialogs/small_windows.h"
#include "windows/display/window_state.h"

namespace kav::ui {

GameDialogs::GameDialogs(Game& g, QWidget* mainWindow)
    : g_(g), mainWindow_(mainWindow), net_(std::make_unique<NetWindows>(g, mainWindow))
{
}

GameDialogs::~GameDialogs()
{
    for (QWidget* w : std::initializer_list<QWidget*>{notice_, warDiary_, about_, assistant_, playerSide_, host_, join_})
        delete w;
}

frmAMessage* GameDialogs::OpenNotice() const { return notice_; }
frmKAVReport* GameDialogs::OpenWarDiary() const { return warDiary_; }
frmKAVAbout* GameDialogs::OpenAbout() const { return about_; }
frmPopUp* GameDialogs::OpenPlanningAssistant() const { return assistant_; }
frmPlayerSide* GameDialogs::OpenPlayerSide() const { return playerSide_; }

QPoint GameDialogs::ScreenPoint(int leftTwips, int topTwips) const
{
    return GameArea(mainWindow_).topLeft() + QPoint(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
}

std::string GameDialogs::ShowAnswer(const AnswerBox& box)
{
    frmAnswer answer(g_, box, mainWindow_);
    answer.move(ScreenPoint(Dialog_Left(1, frmAnswer::kWidth * kTwipsPerPixel).value_or(0),
                            Dialog_Top(box.topMode, answer.height() * kTwipsPerPixel).value_or(0)));
    ShowModal(g_, answer);
    return answer.Answer();
}

void GameDialogs::ShowNotice(const NoticeBox& notice)
{
    if (notice.modal) {
        frmAMessage box(g_, notice, mainWindow_);
        box.move(ScreenPoint(notice.left, notice.top));
        ShowModal(g_, box);
        return;
    }
    // The weekly arrivals and departures share one window that stays open while play goes on.
    // One the player has closed is gone, even while it waits to be deleted: the next notice opens
    // a window of its own rather than filling one no one sees.
    if (notice_ && notice_->isVisible()) {
        notice_->Fill(notice);
        notice_->raise();
        return;
    }
    notice_ = new frmAMessage(g_, notice, mainWindow_);
    notice_->setAttribute(Qt::WA_DeleteOnClose);
    notice_->move(ScreenPoint(notice.left, notice.top));
    notice_->show();
}

void GameDialogs::ShowNewAircraft(int playerSide, const std::vector<std::string>& aircraftNames)
{
    frmNAircraft notice(g_, playerSide, aircraftNames, mainWindow_);
    CentreOnGame(notice);
    ShowModal(g_, notice);
}

void GameDialogs::ShowOptions()
{
    frmKAVOptions options(g_, mainWindow_);
    ShowModal(g_, options);
}

bool GameDialogs::ShowFileWindow(bool saveMode)
{
    Windows(g_).FileDialogMode = saveMode ? FileWindowMode::Save : FileWindowMode::Load;
    frmKAVFile window(g_, mainWindow_);
    ShowModal(g_, window);
    return window.Wrote();
}

void GameDialogs::ShowWarDiary(const std::string& path)
{
    // One viewer at a time: a new showing reads the file again.
    delete warDiary_;
    warDiary_ = new frmKAVReport(g_, QString::fromStdString(path), mainWindow_);
    warDiary_->setAttribute(Qt::WA_DeleteOnClose);
    warDiary_->show();
}

void GameDialogs::ShowPlayerSide()
{
    if (!playerSide_) {
        playerSide_ = new frmPlayerSide(g_, mainWindow_);
        playerSide_->onOptions = [this] { ShowOptions(); };
        playerSide_->onAbout = [this] { ShowAbout(); };
    }
    playerSide_->ShowAtGameType();
    if (mainWindow_) mainWindow_->hide();
}

void GameDialogs::ShowScenario()
{
    // On a network client the window opens without waiting: its planning goes on beneath it.
    if (g_.GameType == GameTypeCode::NetworkClient) {
        scenario_ = new frmGLevel(g_, mainWindow_);
        scenario_->setAttribute(Qt::WA_DeleteOnClose);
        scenario_->show();
        return;
    }
    frmGLevel window(g_, mainWindow_);
    ShowModal(g_, window);
}

void GameDialogs::ShowClosingScreen()
{
    auto* title = new frmKAVTitle(g_, mainWindow_);
    title->ShowClosingPicture();
}

// On a network client the scenario window opens without waiting already.
void GameDialogs::ShowScenarioWithoutWaiting() { ShowScenario(); }

void GameDialogs::CloseScenario()
{
    if (!scenario_) return;
    // Without the window's own closing steps: they tell a peer whose game is gone that this
    // player's settings are done.
    scenario_->hide();
    scenario_->deleteLater();
}

void GameDialogs::ShowResearch() { ShowResearchWindow(g_, mainWindow_); }

void GameDialogs::ShowChat(bool home) { net_->ShowChat(home); }
void GameDialogs::ListChat(const std::vector<std::string>& rows) { net_->ListChat(rows); }
void GameDialogs::StartChatBlink() { net_->StartChatBlink(); }
void GameDialogs::RefreshStatus() { net_->RefreshStatus(); }
void GameDialogs::ShowStatus() { net_->ShowStatus(); }
void GameDialogs::UnloadNetWindows() { net_->Unload(); }

void GameDialogs::HideNotice()
{
    if (notice_) notice_->hide();
}

void GameDialogs::ShowAbout()
{
    if (!about_) {
        about_ = new frmKAVAbout(g_, mainWindow_);
        about_->setAttribute(Qt::WA_DeleteOnClose);
    }
    about_->show();
    about_->raise();
}

void GameDialogs::ShowPlanningAssistant()
{
    if (!PlanningAssistantWanted(g_)) return;
    if (!assistant_) {
        assistant_ = new frmPopUp(g_, QString::fromStdString(InstallationFile(g_, kAssistantFile)), mainWindow_);
        assistant_->setAttribute(Qt::WA_DeleteOnClose);
    }
    PlaceOnGame(*assistant_, frmPopUp::kPlace);
    assistant_->show();
    assistant_->raise();
}

void GameDialogs::ClosePlanningAssistant()
{
    if (assistant_) assistant_->close();
}

void GameDialogs::SetSession(TcpSession* session, const session::SessionKey& key)
{
    session_ = session;
    sessionKey_ = key;
}

frmKAVHost* GameDialogs::HostWindow() const { return host_; }
frmKAVJoin* GameDialogs::JoinWindow() const { return join_; }
MainWindowService* GameDialogs::OpenHostWindow() { return host_ && host_->isVisible() ? host_.data() : nullptr; }

void GameDialogs::ShowSessionWindow(bool host)
{
    if (session_ == nullptr) return;
    CloseSessionWindows();
    if (host) {
        host_ = new frmKAVHost(g_, *session_, sessionKey_, mainWindow_);
        host_->move(ScreenPoint(kHostWindowLeft * kTwipsPerPixel, kHostWindowTop * kTwipsPerPixel));
        host_->show();
    } else {
        join_ = new frmKAVJoin(g_, *session_, sessionKey_, mainWindow_);
        join_->move(ScreenPoint(kJoinWindowLeft * kTwipsPerPixel, kJoinWindowTop * kTwipsPerPixel));
        join_->show();
    }
}

void GameDialogs::CloseSessionWindows()
{
    // A window may be closed from inside one of its own handlers (its close question quits the
    // game): it is hidden now and deleted once that handler has returned.
    if (host_) host_->CloseForGame();
    if (join_) join_->CloseForGame();
    for (CatalogueWindow* w : std::initializer_list<CatalogueWindow*>{host_, join_})
        if (w != nullptr) w->deleteLater();
    host_ = nullptr;
    join_ = nullptr;
}

}  // namespace kav::ui
