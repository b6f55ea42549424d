// The situation display on the real main window: the arcs drawn into both maps' pictures, the
// maps shown unscaled, and the panels laid out by phase and side. With KAV_SCREENSHOT_DIR set,
// the last test also writes screenshots of the window in the planning and night layouts.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "tests/ui/staged_campaign.h"
#include "ui/application.h"
#include "ui/main/frmKAV.h"
#include "windows/display/airfield_display.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/panel_layout.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"

namespace {

using kav::Game;
using kav::ui::frmKAV;

constexpr double kTwoPi = 6.283185307179586;

// The installation folder of the build while a test runs, so that the window finds its pictures.
class StagedFolder {
public:
    StagedFolder() { kav::ui::SetInstallationFolder(QString::fromStdString(kav::testing::OwnInstallation())); }
    ~StagedFolder() { kav::ui::SetInstallationFolder(QString::fromStdString(kav::testing::OwnInstallation())); }
};

class SituationOnWindow : public ::testing::Test {
protected:
    SituationOnWindow()
    {
        g.services = fakes.AsServices();
        g.services.mainWindow = window.get();
        g.services.display = &display;
        g.DayNightText = "Day";
        window->show();
    }

    void StartCampaign() { kav::test::StartStagedCampaign(g, fakes.platform); }
    void PlaceTargets() { kav::test::PlaceTargets(*window, g); }

    QImage MapImage(kav::ControlId map) const
    {
        return static_cast<QLabel*>(window->FindWidget(map))->pixmap().toImage();
    }

    StagedFolder folder;
    kav::fakes::FakeServices fakes;
    std::unique_ptr<frmKAV> window = std::make_unique<frmKAV>();
    kav::SituationDisplay display;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

struct DrawnArc {
    double x, y, radius, start, end;
    QRgb colour;
};

// Points along the arc from start to end (counter-clockwise on the screen, so y goes up as the
// angle grows) that lie inside the picture; most of them must carry the arc's colour (a few may
// lie where another arc crosses).
void ExpectArcOnPicture(const QImage& image, const DrawnArc& a, const std::string& what)
{
    double span = std::fmod(a.end - a.start, kTwoPi);
    if (span < 0) span += kTwoPi;
    int inside = 0;
    int coloured = 0;
    for (int k = 1; k < 40; ++k) {
        const double angle = a.start + span * k / 40.0;
        const int px = static_cast<int>(std::lround(a.x + a.radius * std::cos(angle)));
        const int py = static_cast<int>(std::lround(a.y - a.radius * std::sin(angle)));
        if (!image.rect().contains(px, py)) continue;
        ++inside;
        if ((image.pixel(px, py) & 0xFFFFFF) == (a.colour & 0xFFFFFF)) ++coloured;
    }
    EXPECT_GE(inside, 4) << what;
    EXPECT_GE(coloured * 10, inside * 8) << what << ": " << coloured << " of " << inside;
}

TEST_F(SituationOnWindow, ArcsHaveTheirColoursOnBothMapPictures)
{
    g.Targets[83].X = 900.0f;
    g.Targets[83].Y = 500.0f;
    g.Targets[84].X = 700.0f;
    g.Targets[84].Y = 1300.0f;
    g.Targets[85].X = 1500.0f;
    g.Targets[85].Y = 700.0f;
    kav::Load_Map(g);

    const QImage large = MapImage(kav::frmKAV::picMap);
    const QImage overview = MapImage(kav::frmKAV::picMap2);
    ASSERT_EQ(large.size(), QSize(1783, 1588));
    ASSERT_EQ(overview.size(), QSize(892, 794));
    // The large map is sized by its picture; the overview shows its picture unscaled.
    EXPECT_EQ(window->FindWidget(kav::frmKAV::picMap)->size(), QSize(1783, 1588));
    EXPECT_EQ(window->FindWidget(kav::frmKAV::picMap2)->size(), QSize(920, 760));

    const QRgb blue = qRgb(0, 0, 128);
    const QRgb red = qRgb(197, 0, 0);
    const DrawnArc arcs[] = {
        {40, 555, 320, 4.0, 0.9, blue},    {-60, 250, 300, 6.1, 3.0, blue},   {900, 500, 600, 1.1, 3.5, red},
        {700, 1300, 600, 1.6, 2.72, red},  {1500, 700, 600, 1.87, 3.0, red},
    };
    for (const DrawnArc& a : arcs) {
        const std::string name = "arc about (" + std::to_string(int(a.x)) + ", " + std::to_string(int(a.y)) + ")";
        ExpectArcOnPicture(large, a, "large map " + name);
        const DrawnArc half{double(kav::Half_Scale(float(a.x))), double(kav::Half_Scale(float(a.y))), a.radius / 2,
                            a.start, a.end, a.colour};
        ExpectArcOnPicture(overview, half, "overview " + name);
    }

    // The picture under the arcs is the day map; a clear takes the arcs away again.
    kav::WindowControls(*window).ClearDrawing(kav::frmKAV::picMap);
    const QImage cleared = MapImage(kav::frmKAV::picMap);
    const double mid = 4.0 + (0.9 + kTwoPi - 4.0) / 2.0;
    const QPoint onArc(int(std::lround(40 + 320 * std::cos(mid))), int(std::lround(555 - 320 * std::sin(mid))));
    EXPECT_NE(cleared.pixel(onArc) & 0xFFFFFF, blue & 0xFFFFFF);
}

TEST_F(SituationOnWindow, PanelsByPhaseAndSideOnTheRealWindow)
{
    g.Week = 5;
    g.GameType = kav::GameTypeCode::SinglePlayer;
    g.PlayerSide = kav::SideCode::German;
    g.GamePhase = kav::GamePhaseCode::Planning;
    kav::Setup_GUI(g);
    EXPECT_EQ(window->FindWidget(kav::frmKAV::imgPButton[6])->geometry(), QRect(10, 216, 143, 28));
    EXPECT_TRUE(window->FindWidget(kav::frmKAV::picPlanning)->isVisible());
    EXPECT_FALSE(window->FindWidget(kav::frmKAV::picRaids)->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(window->FindWidget(kav::frmKAV::lblGameT))->text(),
              "Single-player - Historical");

    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    kav::Setup_GUI(g);
    EXPECT_FALSE(window->FindWidget(kav::frmKAV::picPlanning)->isVisible());
    EXPECT_EQ(window->FindWidget(kav::frmKAV::picRaids)->geometry(), QRect(20, 193, 165, 250));
    EXPECT_EQ(window->FindWidget(kav::frmKAV::picUnitData)->geometry(), QRect(20, 350, 165, 60));
    EXPECT_EQ(window->FindWidget(kav::frmKAV::PicUnitData2)->geometry(), QRect(20, 410, 165, 345));
    EXPECT_TRUE(window->FindWidget(kav::frmKAV::picUnitData)->isVisible());
    EXPECT_TRUE(window->FindWidget(kav::frmKAV::picMessages)->isVisible());

    g.PlayerSide = kav::SideCode::British;
    g.GamePhase = kav::GamePhaseCode::PulseResolving;
    kav::Setup_GUI(g);
    EXPECT_EQ(window->FindWidget(kav::frmKAV::picRaids)->geometry(), QRect(20, 193, 165, 320));
    EXPECT_FALSE(window->FindWidget(kav::frmKAV::picUnitData)->isVisible());
}

// The unit panel heads the Staffel lines with its fixed yellow heading, for either side and in
// the planning and the night, between the kills line and the first Staffel's picture.
TEST_F(SituationOnWindow, TheStaffelLinesStandUnderTheirHeading)
{
    StartCampaign();
    const struct {
        int16_t side;
        int16_t phase;
        int unit;
    } cases[] = {{kav::SideCode::German, kav::GamePhaseCode::Planning, 1},
                 {kav::SideCode::German, kav::GamePhaseCode::BetweenPulses, 1},
                 {kav::SideCode::British, kav::GamePhaseCode::Planning, 31}};
    for (const auto& c : cases) {
        g.PlayerSide = c.side;
        g.GamePhase = c.phase;
        kav::Setup_GUI(g);
        kav::Get_Unit(g, c.unit);
        QWidget* body = window->FindWidget(kav::frmKAV::PicUnitData2);
        body->show();
        auto* heading = static_cast<QLabel*>(window->FindWidget(kav::frmKAV::lblNAircraft));
        auto* kills = static_cast<QLabel*>(window->FindWidget(kav::frmKAV::lblNkills));
        QWidget* firstStaffel = window->FindWidget(kav::frmKAV::imgAirplane[1]);
        const std::string what = "side " + std::to_string(c.side) + ", phase " + std::to_string(c.phase);
        EXPECT_EQ(heading->text(), "Available Aircraft:") << what;
        EXPECT_TRUE(heading->isVisibleTo(body)) << what;
        EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::yellow)) << what;
        EXPECT_GE(heading->y(), kills->y() + 16) << what;
        EXPECT_LE(heading->geometry().bottom(), firstStaffel->y()) << what;
    }
}

// The window in a real campaign: planning and night for both sides, on the day and the night
// map. Written only when KAV_SCREENSHOT_DIR names a folder.
TEST_F(SituationOnWindow, Screenshots)
{
    const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KAV_SCREENSHOT_DIR not set";
    StartCampaign();
    ASSERT_EQ(g.Week, 1);

    PlaceTargets();
    // The planning menu's pictures, which the side's look gives them.
    const int buttons[8] = {370, 372, 374, 376, 378, 380, 523, 620};
    for (int b = 0; b <= 7; ++b)
        kav::WindowControls(*window).SetPicture(kav::frmKAV::imgPButton[b], buttons[b]);

    QDir().mkpath(out);
    auto shoot = [&](const char* name) {
        window->repaint();
        EXPECT_TRUE(window->grab().save(QDir(out).filePath(name))) << name;
    };
    for (int16_t side : {kav::SideCode::British, kav::SideCode::German}) {
        const std::string s = side == kav::SideCode::British ? "british" : "german";
        g.PlayerSide = side;
        g.GamePhase = kav::GamePhaseCode::Planning;
        g.DayNightText = "Day";
        kav::Load_Map(g);
        kav::Update_Airfield_Icons(g);
        kav::Setup_GUI(g);
        kav::Show_City(g, 2);
        window->FindWidget(kav::frmKAV::picTarget)->setVisible(true);
        shoot(("planning-" + s + "-day-overview.png").c_str());

        g.GamePhase = kav::GamePhaseCode::BetweenPulses;
        g.DayNightText = "Night";
        kav::Load_Map(g);
        kav::Update_Airfield_Icons(g);
        kav::Setup_GUI(g);
        kav::Update_Alert_Counts(g);
        kav::Show_Bomb_Burst(g, g.Targets[2].X, g.Targets[2].Y);
        shoot(("night-" + s + "-night-overview.png").c_str());
        kav::Switch_Maps(g);
        shoot(("night-" + s + "-night-large.png").c_str());
        kav::Switch_Maps(g);
    }
}

// A night in a real campaign with three raids and two Gruppen up, from both sides: the mission
// icons on both maps, the raid panel and the unit panel filled. Written only when
// KAV_SCREENSHOT_DIR names a folder.
TEST_F(SituationOnWindow, MissionScreenshots)
{
    const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KAV_SCREENSHOT_DIR not set";
    StartCampaign();
    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    g.DayNightText = "Night";
    Windows(g).MapShown = 0;
    PlaceTargets();

    // Three raids over the North Sea and the Low Countries, and two Gruppen sent against the
    // main force.
    struct RaidSetup {
        int slot;
        int16_t type;
        const char* letter;
        float x, y;
        int16_t aircraft, heading, contacts, identified;
    };
    const RaidSetup raids[] = {{31, kav::TypeCode::MainForce, "A", 520.0f, 520.0f, 640, 110, 2, 1},
                               {32, kav::TypeCode::Spoof, "B", 430.0f, 700.0f, 40, 135, 0, 0},
                               {33, kav::TypeCode::Pathfinder, "C", 600.0f, 430.0f, 120, 95, 0, 1}};
    int target = 0;
    for (int t = 1; t <= 100 && target == 0; ++t)
        if (g.Targets[t].Kind == kav::KindCode::City) target = t;
    for (const RaidSetup& r : raids) {
        kav::Mission& m = g.Missions[r.slot];
        m.Side = kav::SideCode::British;
        m.MissionType = r.type;
        m.Name = r.letter;
        m.X = r.x;
        m.Y = r.y;
        m.Aircraft = r.aircraft;
        m.Heading = r.heading;
        m.ContactCount = r.contacts;
        m.Identified = r.identified;
        m.Detected = 1;
        m.Activity = 6;
        m.Target = static_cast<int16_t>(target);
        m.TargetX = g.Targets[target].X;
        m.TargetY = g.Targets[target].Y;
    }
    int gruppen[2] = {0, 0};
    for (int u = 1, found = 0; u <= 30 && found < 2; ++u)
        if (g.Units[u].Active > 0 && g.Units[u].Side == kav::SideCode::German && g.Units[u].BaseAirfield > 0)
            gruppen[found++] = u;
    ASSERT_GT(gruppen[1], 0);
    const float fighterPlaces[2][2] = {{560.0f, 500.0f}, {700.0f, 560.0f}};
    for (int i = 0; i < 2; ++i) {
        kav::Mission& m = g.Missions[gruppen[i]];
        g.Units[gruppen[i]].Status = kav::StatusCode::Committed;
        m.Side = kav::SideCode::German;
        m.Activity = i == 0 ? kav::ActivityCode::Flying : kav::ActivityCode::Patrolling;
        m.Order = i == 0 ? kav::OrderCode::Hunt : kav::OrderCode::Patrol;
        m.TargetRaid = i == 0 ? 31 : 0;
        m.X = fighterPlaces[i][0];
        m.Y = fighterPlaces[i][1];
        m.DestX = 520.0f;
        m.DestY = 520.0f;
    }
    auto placeIcons = [&] {
        for (int n = 1; n <= 45; ++n) {
            const kav::Mission& m = g.Missions[n];
            const bool flying = (n >= 31 && m.Side == kav::SideCode::British) || n == gruppen[0] || n == gruppen[1];
            if (!flying) continue;
            kav::Set_Mission_Icon(g, n);
            const int x = kav::Store32(m.X);
            const int y = kav::Store32(m.Y);
            kav::WindowControls c(*window);
            const auto mapIcon = kav::frmKAV::imgMission[n], overviewIcon = kav::frmKAV::imgMission2[n];
            c.Move(mapIcon, x - c.Width(mapIcon) / 2, y - c.Height(mapIcon) / 2);
            c.Move(overviewIcon, kav::Half_Scale(m.X) - c.Width(overviewIcon) / 2,
                   kav::Half_Scale(m.Y) - c.Height(overviewIcon) / 2);
            c.SetVisible(mapIcon, true);
            c.SetVisible(overviewIcon, true);
            c.BringToFront(mapIcon);
            c.BringToFront(overviewIcon);
        }
    };
    QDir().mkpath(out);
    auto shoot = [&](const std::string& name) {
        window->repaint();
        EXPECT_TRUE(window->grab().save(QDir(out).filePath(QString::fromStdString(name)))) << name;
    };
    for (int16_t side : {kav::SideCode::British, kav::SideCode::German}) {
        const std::string s = side == kav::SideCode::British ? "british" : "german";
        g.PlayerSide = side;
        // One computer plays one side: the German player's panel starts from the design caption.
        kav::WindowControls(*window).SetCaption(kav::frmKAV::lblMTarget, "Target:");
        kav::Load_Map(g);
        kav::Update_Airfield_Icons(g);
        kav::Setup_GUI(g);
        g.SelectedMission = 31;
        g.PreviousMission = 31;
        // The British player's selected unit is one of his squadrons.
        g.SelectedUnit = static_cast<int16_t>(side == kav::SideCode::German ? gruppen[0] : 50);
        placeIcons();
        kav::Get_Raid(g, 31);
        if (side == kav::SideCode::German) kav::Get_Unit(g, gruppen[0]);
        kav::Update_Alert_Counts(g);
        shoot("mission-panels-" + s + "-overview.png");
    }
}

}  // namespace

namespace {

// Whether the player sees the control at its middle: nothing else drawn over it there.
bool SeenAtItsMiddle(frmKAV& window, kav::ControlId control)
{
    QWidget* w = window.FindWidget(control);
    if (!w || !w->isVisible()) return false;
    QWidget* top = window.childAt(w->mapTo(&window, w->rect().center()));
    return top == w || w->isAncestorOf(top);
}

QString Caption(frmKAV& window, kav::ControlId label)
{
    return static_cast<QLabel*>(window.FindWidget(label))->text();
}

}  // namespace

// At night the German player sees the Gruppen he sent against a raid and nothing of its British
// plan (the target, its times), whatever a game played before in this window showed; the British
// player sees his raid's times.
TEST_F(SituationOnWindow, TheGermanRaidPanelShowsHisInterceptorsAndNothingOfTheBritishPlan)
{
    // A new game's night for one side, with raid C of 120 Main Force bombers in slot 31.
    auto nightWithRaid = [&](int16_t side) -> kav::Mission& {
        StartCampaign();
        g.GameType = kav::GameTypeCode::SinglePlayer;
        g.PlayerSide = side;
        g.GamePhase = kav::GamePhaseCode::BetweenPulses;
        kav::Setup_GUI(g);
        kav::Mission& raid = g.Missions[31];
        raid.Name = "C";
        raid.Side = kav::SideCode::British;
        raid.MissionType = kav::TypeCode::MainForce;
        raid.Aircraft = 120;
        return raid;
    };
    nightWithRaid(kav::SideCode::British).Target = 5;
    kav::Get_Raid(g, 31);
    EXPECT_EQ(Caption(*window, kav::frmKAV::lblMType), "Raid Type: Main Force");
    using namespace kav::frmKAV;
    for (kav::ControlId label : {lblTakeoff, lblTOT, lblLanding, lblTDistance, lblMTarget})
        EXPECT_TRUE(SeenAtItsMiddle(*window, label)) << "British player: " << label.name;

    // A German game begun in the same window.
    kav::Mission& unseen = nightWithRaid(kav::SideCode::German);
    kav::Get_Raid(g, 31);
    EXPECT_EQ(Caption(*window, kav::frmKAV::lblRaidNumber), "Unknown");
    EXPECT_EQ(Caption(*window, kav::frmKAV::lblMType), "Raid Type:") << "a type from the game played before";
    EXPECT_EQ(Caption(*window, kav::frmKAV::lblMTarget), "Target:") << "a target from the game played before";

    g.Missions[4].TargetRaid = 31;
    g.Missions[4].Side = kav::SideCode::German;
    unseen.Detected = 1;
    kav::Get_Raid(g, 31);
    auto* list = static_cast<QListWidget*>(window->FindWidget(kav::frmKAV::lstInterceptors));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().trimmed(), QString::fromStdString(g.Units[4].Name.Trimmed()));
    for (kav::ControlId control : std::initializer_list<kav::ControlId>{lstInterceptors, lblInterceptors,
                                                                        lblRaidNumber, lblMType, lblMHeading})
        EXPECT_TRUE(SeenAtItsMiddle(*window, control)) << "German player: " << control.name;
    for (kav::ControlId label : {lblTakeoff, lblTOT, lblLanding, lblTDistance, lblMTarget, Label7, Label6})
        EXPECT_FALSE(SeenAtItsMiddle(*window, label)) << "German player: " << label.name;
}
