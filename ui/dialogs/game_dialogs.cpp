// The Qt side of the dialog service (see game_dialogs.h).
#include "ui/dialogs/game_dialogs.h"

#include <QWidget>

#include "engine/dialogs/small_windows.h"
#include "engine/display/window_layout.h"
#include "engine/files/file_helpers.h"
#include "engine/game.h"
#include "ui/dialogs/frmAMessage.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmKAVAbout.h"
#include "ui/dialogs/frmKAVReport.h"
#include "ui/dialogs/frmPopUp.h"
#include "ui/dialogs/modal_windows.h"

namespace kav::ui {

GameDialogs::GameDialogs(Game& g, QWidget* mainWindow) : g_(g), mainWindow_(mainWindow) {}

GameDialogs::~GameDialogs()
{
    for (QWidget* w : std::initializer_list<QWidget*>{notice_, warDiary_, about_, assistant_}) delete w;
}

frmAMessage* GameDialogs::OpenNotice() const { return notice_; }
frmKAVReport* GameDialogs::OpenWarDiary() const { return warDiary_; }
frmKAVAbout* GameDialogs::OpenAbout() const { return about_; }
frmPopUp* GameDialogs::OpenPlanningAssistant() const { return assistant_; }

QPoint GameDialogs::ScreenPoint(int leftTwips, int topTwips) const
{
    const QPoint origin = mainWindow_ ? mainWindow_->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    return origin + QPoint(leftTwips / kTwipsPerPixel, topTwips / kTwipsPerPixel);
}

std::string GameDialogs::ShowAnswer(const AnswerBox& box)
{
    frmAnswer answer(g_, box, mainWindow_);
    answer.move(ScreenPoint(Dialog_Left(1, frmAnswer::kWidth * kTwipsPerPixel).value_or(0),
                            Dialog_Top(0, frmAnswer::kHeight * kTwipsPerPixel).value_or(0)));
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
    if (notice_) {
        notice_->Fill(notice);
        notice_->raise();
        return;
    }
    notice_ = new frmAMessage(g_, notice, mainWindow_);
    notice_->setAttribute(Qt::WA_DeleteOnClose);
    notice_->move(ScreenPoint(notice.left, notice.top));
    notice_->show();
}

void GameDialogs::ShowNewAircraft(int, const std::vector<std::string>&)
{
    // Placeholder until "The file dialog with turn-file passwords, the options window and the
    // new-aircraft notice" lands.
}

void GameDialogs::ShowFileWindow(bool)
{
    // Placeholder until "The file dialog with turn-file passwords, the options window and the
    // new-aircraft notice" lands.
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
    // Placeholder until "Title window, game set-up and scenario settings: starting a game" lands.
}

void GameDialogs::ShowScenario()
{
    // Placeholder until "Title window, game set-up and scenario settings: starting a game" lands.
}

void GameDialogs::ShowScenarioWithoutWaiting()
{
    // Placeholder until "Title window, game set-up and scenario settings: starting a game" lands.
}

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
    assistant_->move(frmPopUp::kPlace);
    assistant_->show();
    assistant_->raise();
}

void GameDialogs::ClosePlanningAssistant()
{
    if (assistant_) assistant_->close();
}

}  // namespace kav::ui
