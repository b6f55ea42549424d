// Takes pictures of the special-events card, the forecast card and the campaign status screen
// with its chart, for a person to compare with the windows' layouts. Run it under an X server
// (Xvfb) of 1024x768x24:
//     kav_briefing_shots OUTDIR [GAMEFILE...]
// Each game file given (a saved campaign) is loaded and its status screen shot as
// status_<file name>.png; without one, a campaign of plausible weekly figures is made up, at
// week 20 and after its last week, for both sides.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/campaign/calendar_weather.h"
#include "engine/files/game_file.h"
#include "engine/game.h"
#include "engine/panels/campaign_status.h"
#include "engine/panels/special_events.h"
#include "engine/panels/weather_briefing.h"
#include "engine/records/night_week.h"
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/dialogs/frmKAVCP.h"
#include "ui/main/frmKAV.h"

namespace {

using namespace kav;

QString outDir;

void Shoot(const QString& name)
{
    for (int i = 0; i < 30; ++i) QGuiApplication::processEvents();
    const QString file = QDir(outDir).filePath(name + ".png");
    const bool ok = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1024, 768).save(file);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
}

// A made-up campaign that stands at `week`: the figures a player would see after weeks of
// raids, with a dip in the middle and three raids last night.
void MakeUpCampaign(Game& g, int week)
{
    g.Week = static_cast<int16_t>(week);
    int acres = 0;
    double lost = 0, flown = 0;
    int points = 0;
    for (int w = 1; w < week && w <= CampaignWeeks; ++w) {
        WeekSummary& s = g.WeekSummaries[w];
        const int sorties = 420 + (w * 37) % 380 + w * 6;
        const double nightRate = 2.2 + 2.4 * std::fabs(std::sin(w * 0.9)) + (w > 14 && w < 22 ? 2.5 : 0.0);
        flown += sorties;
        lost += sorties * nightRate / 100.0;
        acres += static_cast<int>(sorties * (0.35 + 0.15 * std::cos(w * 0.7)));
        points += 24 + (w * 13) % 17 - (w > 14 && w < 22 ? 12 : 0);
        s.Sorties = static_cast<int16_t>(sorties);
        s.NightLossRate = static_cast<float>(nightRate);
        s.LossRate = static_cast<float>(100.0 * lost / flown);
        s.Acres = acres;
        s.VictoryPoints = static_cast<int16_t>(points);
        s.Illumination = static_cast<int16_t>(10 * ((w * 3) % 11));
        s.Raid31Target = static_cast<int16_t>(1 + (w * 7) % 40);
        s.Raid32Target = static_cast<int16_t>(w % 3 == 0 ? 0 : 1 + (w * 11) % 40);
    }
    // The tallies the score is computed from: every 10 acres a point, a loss rate of 4 % neither
    // adds nor costs.
    g.AreaDestroyed = points * 10;
    g.BritishLossRate = 4.0f;
    g.VictoryPoints = static_cast<int16_t>(points);
    if (const CalendarWeek* row = CalendarRow(week)) {
        g.DayOfMonth = row->Day;
        g.MonthName = std::string(row->Month);
    }
    g.MainForceDieSum = static_cast<int16_t>(week * 9);
    g.MainForceDieCount = static_cast<int16_t>(week * 2);
    g.OtherRaidDieSum = static_cast<int16_t>(week * 5);
    g.OtherRaidDieCount = static_cast<int16_t>(week * 2);
    ResizeMissionResults(g, 3);
    g.MissionResults[1] = MissionResult{31, static_cast<int16_t>(week - 1), 1, 12, 350, 14, 6, 2, 3, 412};
    g.MissionResults[2] = MissionResult{32, static_cast<int16_t>(week - 1), 3, 0, 0, 1, 0, 0, 0, 24};
    g.MissionResults[3] = MissionResult{33, static_cast<int16_t>(week - 1), 4, 55, 40, 0, 1, 1, 0, 12};
    g.RafLossesToday = 15;
    g.GermanLossesToday = 9;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: kav_briefing_shots OUTDIR [GAMEFILE...]\n");
        return 2;
    }
    ui::GameApplication app(argc, argv);
    ui::SetUpApplication(app);
    ui::SetInstallationFolder(KAV_STAGE_DIR);
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    Game game;
    ui::frmKAV window(game);
    window.SetProcessEnd([] {});
    window.Form_Load();
    QTimer::singleShot(300, &window, [&] { window.CloseTitle(); });
    QTimer::singleShot(1500, &window, [&] {
        Game& g = window.game();
        ui::CallCore(&window, "Taking the pictures", [&] {
            if (argc > 2) {
                for (int i = 2; i < argc; ++i) {
                    SetGameFilePath(g, argv[i]);
                    if (!Game_File(g, 1)) continue;
                    Ops_Briefing(g);
                    Shoot("status_" + QFileInfo(QString::fromLocal8Bit(argv[i])).completeBaseName());
                }
                return;
            }
            g.PlayerSide = SideCode::British;
            MakeUpCampaign(g, 20);
            g.BritishCP = 14;
            g.CurrentEvent = 8;
            g.DemandedTarget = 12;
            g.DemandedBombers = 150;
            CommandP(g);
            Shoot("special_events_british_demand");
            window.imgExit_Click(11);

            g.PlayerSide = SideCode::German;
            g.GermanCP = 9;
            g.CurrentEvent = 5;
            CommandP(g);
            Shoot("special_events_german_daylight_losses");

            g.MoonPhase = 3;
            g.HighCloud = 2;
            g.LowCloud = 3;
            g.Illumination = 50;
            g.BombingWeather = 75;
            g.LandingWeather = "Good";
            g.SunsetText = "1724";
            g.SunriseText = "0748";
            WX_Briefing(g);
            Shoot("weather_briefing");

            g.PlayerSide = SideCode::British;
            Ops_Briefing(g);
            Shoot("campaign_status_british_week20");

            g.PlayerSide = SideCode::German;
            MakeUpCampaign(g, 45);
            EndofGame(g);
            Shoot("campaign_status_german_end");

            // The research window for each side: points placed, then after Complete.
            g.Week = 20;
            g.GermanGroundRadar = 3;
            g.GermanAirborneRadar = 2;
            g.GermanDoctrine = 4;
            g.BritishGroundRadarCM = 2;
            g.BritishAirborneRadarCM = 3;
            g.BritishDoctrine = 1;
            g.KnownBritishGroundRadarCM = 2;
            g.KnownBritishAirborneRadarCM = 2;
            g.KnownBritishDoctrine = 1;
            g.KnownGermanGroundRadar = 3;
            g.KnownGermanAirborneRadar = 2;
            g.KnownGermanDoctrine = 3;
            for (int16_t side : {SideCode::British, SideCode::German}) {
                g.PlayerSide = side;
                g.BritishCP = 8;
                g.GermanCP = 7;
                g.BritishResearchPoints = 0;
                g.GermanResearchPoints = 0;
                const QString name = side == SideCode::British ? "british" : "german";
                ui::frmKAVCP research(g, &window);
                research.show();
                const int first = side == SideCode::British ? 5 : 1;
                research.Rules().imgMore_MouseUp(first);
                research.Rules().imgMore_MouseUp(first + 1);
                Shoot("research_" + name + "_points_placed");
                research.Rules().imgButton_MouseUp(0);
                Shoot("research_" + name + "_completed");
            }
        });
        app.quit();
    });
    app.exec();
    return 0;
}
