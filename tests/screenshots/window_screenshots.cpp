// Takes screenshots of the game's boxes and small windows over the main window, for a person
// to compare with the windows' designs. Run it from the staged folder under a virtual display:
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/stage/kav_window_screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "ports/controls/answer_box.h"
#include "ports/controls/notice_box.h"
#include "ports/game.h"
#include "rules/files/file_helpers.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/savegame/file_transfer.h"
#include "rules/savegame/game_file.h"
#include "tests/fakes/recording_services.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/dialogs/frmAMessage.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmKAVAbout.h"
#include "ui/dialogs/frmKAVReport.h"
#include "ui/dialogs/frmPopUp.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"

namespace {

using namespace kav;
using namespace kav::ui;

QString outputFolder;

// Lets the windows draw, then saves the main window's area of the screen.
void Shoot(const QString& name)
{
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1024, 768);
    const QString file = QDir(outputFolder).filePath(name + ".png");
    std::printf("%s %s\n", shot.save(file) ? "wrote" : "could not write", qPrintable(file));
}

// Shoots the next modal window once it is shown, then closes it.
void ShootModal(const QString& name)
{
    QTimer::singleShot(300, [name] {
        Shoot(name);
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    GameApplication app(argc, argv);
    SetUpApplication(app);
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(outputFolder);

    fakes::FakeServices fakes;
    auto g = std::make_unique<Game>();
    g->services = fakes.AsServices();
    fakes.platform.installationFolder = InstallationFolder().toStdString();

    kav::ui::frmKAV mainWindow;
    mainWindow.move(0, 0);
    mainWindow.show();
    GameDialogs dialogs(*g, &mainWindow);
    g->services.dialogs = &dialogs;

    // The question box in both sides' colours and the neutral one.
    g->PlayerSide = 1;
    ShootModal("question_box_british_yes_no");
    ShowAnswerBox(*g, "  Kavrolund", "Are you sure you want to quit this game?", "Yes/No", 0);
    g->PlayerSide = 2;
    ShootModal("question_box_german_ok");
    ShowAnswerBox(*g, "  Kavrolund", "Cannot load help file!", "OK", 0);
    ShootModal("question_box_neutral");
    ShowAnswerBox(*g, "  Kavrolund", "Password is Incorrect!", "OK", 1);

    // File error boxes: the path, then the reason on a line of its own.
    g->PlayerSide = 1;
    SetGameFilePath(*g, InstallationFile(*g, "\\Saved Games\\") + "/Week 12.btl");
    ShootModal("file_error_box_not_found");
    Game_File(*g, GameFileMode::Load);
    SetGameFilePath(*g, InstallationFile(*g, "\\Saved Games\\") + "/A campaign of the winter with a long name.btl");
    ShootModal("file_error_box_long_path");
    Game_File(*g, GameFileMode::Load);

    // A game file from the other player that had to take a free name.
    ShootModal("received_game_box");
    TellKeptName(*g, "Week 12.btl", "Week 12 (2).btl", "Received game saved");

    // The notice box: the weekly list (not modal) and a German notice.
    g->PlayerSide = 1;
    ShowNoticeBox(*g, "  Kavrolund", "New squadrons join Bomber Command this week:", 0, 5550, 1600, false,
                  {"No. 7 Squadron", "No. 35 Squadron", "No. 156 Squadron"});
    Shoot("notice_box_british_list");
    dialogs.OpenNotice()->close();
    g->PlayerSide = 2;
    ShootModal("notice_box_german");
    ShowNoticeBox(*g, "  Kavrolund", " A new ace joins the ranks of II./NJG 1", 2, 5550, 930, true);

    // The longest notice and the longest question of the file window: the squadron transferred
    // from the British command, and a turn file of another campaign.
    g->PlayerSide = 1;
    ShowNoticeBox(*g, "  Kavrolund", "The following units have been transferred from your command:", 0, 5550, 1600,
                  false, {"No. 100 Squadron"});
    // A window opened again after one was closed is mapped a moment later.
    QElapsedTimer mapped;
    mapped.start();
    while (mapped.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 20);
    Shoot("notice_box_transferred");
    dialogs.OpenNotice()->close();
    ShootModal("question_box_another_campaign");
    ShowAnswerBox(*g, "  Kavrolund",
                  "This turn file belongs to another campaign than your turns saved in this folder (it is of week 44). "
                  "Load it anyway?",
                  "Yes/No", 1);

    // The About box and the planning assistant.
    dialogs.ShowAbout();
    Shoot("about_box");
    dialogs.OpenAbout()->close();
    g->PlayerSide = 1;
    g->Week = 1;
    g->BritishDifficulty = 1;
    dialogs.ShowPlanningAssistant();
    Shoot("planning_assistant_british");
    dialogs.ClosePlanningAssistant();

    // The box of two computers that no longer agree about the campaign, on the host and on the
    // client: late in the campaign, after the week's roll-over, the copies' names in full. The
    // copies go to a folder of their own, not into the installation.
    QTemporaryDir copies;
    QDir(copies.path()).mkpath("Saved Games");
    fakes.platform.installationFolder = copies.path().toStdString();
    g->Week = 44;
    for (const int16_t type : {GameTypeCode::NetworkHost, GameTypeCode::NetworkClient}) {
        const bool host = type == GameTypeCode::NetworkHost;
        g->GameType = type;
        if (host) Send_Campaign_Digest(*g, DigestPoint::AfterRollOver);
        ShootModal(host ? "disagreement_box_host" : "disagreement_box_client");
        Process_Net_Message(
            *g, NetMessage(MessageCode::CampaignDigest).Number(DigestPoint::AfterRollOver).Number(44).Number(1).Number(2).Finish());
    }
    return 0;
}
