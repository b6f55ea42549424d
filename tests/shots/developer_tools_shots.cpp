// Pictures of the developers' tools in a developer run on the shipped campaign, for a person to
// compare with their layouts: the tool bar on the main window, the unit editor on a German Gruppe
// with several Staffeln and the target editor on a city. Run it under an X server (Xvfb) of
// 1280x1024x24:  kav_developer_tools_shots OUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "devtools/ui/developer_tools.h"
#include "devtools/ui/frmTarget.h"
#include "devtools/ui/frmUBuilder.h"
#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"
#include "windows/display/side_look.h"
#include "windows/main/situation_display.h"
#include "windows/panels/game_panels.h"

namespace {

// The first German Gruppe with aircraft in more than one Staffel.
int GruppeWithStaffeln(const kav::Game& g)
{
    for (int u = 1; u <= 30; ++u) {
        const kav::Unit& unit = g.Units[u];
        int staffeln = 0;
        for (int k = 1; k <= 4; ++k) staffeln += unit.SlotType(k) > 0 ? 1 : 0;
        if (unit.Active > 0 && unit.Side == kav::SideCode::German && staffeln > 1) return u;
    }
    return 1;
}

int FirstCity(const kav::Game& g)
{
    for (int t = 1; t <= kav::LastTarget; ++t)
        if (g.Targets[t].Kind == kav::KindCode::City && g.Targets[t].IndustryType[2] > 0) return t;
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kav_developer_tools_shots OUT_FOLDER\n");
        return 2;
    }
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::ui::SetInstallationFolder(KAV_STAGE_DIR);
    kav::Game game;
    game.LogLevel = kav::LogLevelCode::Developer;
    kav::ui::frmKAV window(game);
    kav::SituationDisplay display;
    game.services.display = &display;
    kav::GamePanels panels;
    game.services.panels = &panels;
    auto tools = kav::ui::InstallDeveloperTools(window);
    window.SetProcessEnd([] {});
    window.Form_Load();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int status = 0;
    auto save = [&](const QPixmap& p, const char* name) {
        if (!p.save(out.filePath(name))) status = 1;
    };
    QTimer::singleShot(300, &window, [&] {
        window.CloseTitle();
        kav::ui::CallCore(&window, "Showing the German planning", [&] {
            game.GameType = kav::GameTypeCode::SinglePlayer;
            game.PlayerSide = kav::SideCode::German;
            game.ComputerSide = kav::ComputerSideCode::British;
            game.GamePhase = kav::GamePhaseCode::Planning;
            // The command bar where the game set-up leaves it when it hands over to the game.
            kav::WindowControls bar(window);
            bar.Move(kav::frmKAV::picMainMenu, 770, 5);
            bar.SetSize(kav::frmKAV::picMainMenu, 216, 27);
            bar.BringToFront(kav::frmKAV::picMainMenu);
            kav::Select_Side(game);
        });
        window.show();
    });
    QTimer::singleShot(1500, &window, [&] {
        save(QGuiApplication::primaryScreen()->grabWindow(0), "developer_tool_bar.png");
        tools->ShowUnitEditor(game);
        kav::ui::frmUBuilder* units = tools->UnitEditor();
        game.SelectedUnit = static_cast<int16_t>(GruppeWithStaffeln(game));
        units->Rules().Update_Data();
        units->move(40, 40);
        game.TargetIndex = static_cast<int16_t>(FirstCity(game));
        tools->ShowTargetEditor(game, false);
        tools->TargetEditor()->move(420, 120);
    });
    QTimer::singleShot(2500, &window, [&] {
        save(tools->UnitEditor()->grab(), "unit_editor.png");
        save(tools->TargetEditor()->grab(), "target_editor.png");
        save(QGuiApplication::primaryScreen()->grabWindow(0), "developer_tools_screen.png");
        app.quit();
    });
    app.exec();
    return status;
}
