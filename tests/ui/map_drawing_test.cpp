// The maps' persistent drawing on the real window (boxes, circles, lines, and the clear that
// leaves the picture), sending controls to the back, and what the city icons, the world map's
// markers and the range ring leave on the maps' pictures. With KAV_SCREENSHOT_DIR set, the last
// test writes screenshots of a German night with a Gruppe's ring and of the British city list.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_route_display.h"
#include "rules/reference/binary_data_files.h"
#include "rules/week/new_game.h"
#include "tests/fakes/fake_main_window.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "tests/ui/staged_campaign.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/main/frmKAV.h"
#include "windows/display/airfield_display.h"
#include "windows/display/map_markers.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/panel_layout.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"
#include "windows/main/window_timers.h"
#include "windows/panels/info_window.h"

namespace {

using kav::Game;
using kav::kNoIndex;
using kav::Rgb;
using kav::ui::frmKAV;

QRgb Pixel(const QImage& image, double x, double y)
{
    return image.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF;
}

// The front-most visible object of the map at a point: lines and shapes count by the box they
// are drawn in, except that a line counts only on its own course.
QWidget* FrontAt(QWidget* map, QPoint at)
{
    const QObjectList& children = map->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || !w->isVisible() || !w->geometry().contains(at)) continue;
        if (auto* line = qobject_cast<kav::ui::LineItem*>(w)) {
            const QLineF course(line->Ends());
            const QPointF d = course.p2() - course.p1();
            const double length = course.length();
            if (length == 0) continue;
            const QPointF r = QPointF(at) - course.p1();
            if (std::abs(d.x() * r.y() - d.y() * r.x()) / length > 1.0) continue;
        }
        return w;
    }
    return nullptr;
}

class MapDrawing : public ::testing::Test {
protected:
    MapDrawing()
    {
        kav::ui::SetInstallationFolder(QString::fromStdString(kav::testing::OwnInstallation()));
        g.services = fakes.AsServices();
        g.services.mainWindow = window.get();
        g.services.display = &display;
        g.DayNightText = "Day";
        window->show();
    }

    QImage Image(kav::ControlId box) const
    {
        return static_cast<QLabel*>(window->FindWidget(box))->pixmap().toImage();
    }

    // A new single-player campaign from the staged data, its targets placed on both maps.
    void StartCampaign()
    {
        kav::test::StartStagedCampaign(g, fakes.platform);
        kav::test::PlaceTargets(*window, g);
    }

    kav::fakes::FakeServices fakes;
    std::unique_ptr<frmKAV> window = std::make_unique<frmKAV>();
    kav::SituationDisplay display;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(MapDrawing, FiguresLieOnThePictureUntilAClearOrANewPicture)
{
    kav::WindowControls c(*window);
    c.SetPicture(kav::frmKAV::picWorld, 301);
    c.SetPicture(kav::frmKAV::picMap, 300);
    const QImage world = Image(kav::frmKAV::picWorld);
    const QImage map = Image(kav::frmKAV::picMap);

    c.Draw(kav::frmKAV::picWorld, kav::Box{40, 30, 44, 34, Rgb(0, 0, 0), 1, Rgb(255, 0, 0)});
    c.Draw(kav::frmKAV::picMap, kav::Circle{400, 400, 40, Rgb(0, 0, 0), 1, Rgb(255, 255, 0)});
    c.Draw(kav::frmKAV::picMap, kav::Circle{800, 800, 100, Rgb(0, 255, 0), 7, std::nullopt});
    c.Draw(kav::frmKAV::picMap, kav::Segment{100, 1000, 300, 1000, Rgb(0, 0, 255), 3});

    // A 5 x 5 square: black outline on both corners, red inside.
    const QImage w = Image(kav::frmKAV::picWorld);
    EXPECT_EQ(Pixel(w, 40, 30), 0x000000u);
    EXPECT_EQ(Pixel(w, 44, 34), 0x000000u);
    EXPECT_EQ(Pixel(w, 42, 32), 0xFF0000u);
    EXPECT_EQ(Pixel(w, 46, 32), world.pixel(46, 32) & 0xFFFFFF);
    // A filled circle, a hollow ring of width 7 and a line.
    const QImage m = Image(kav::frmKAV::picMap);
    EXPECT_EQ(Pixel(m, 400, 400), 0xFFFF00u);
    EXPECT_EQ(Pixel(m, 440, 400), 0x000000u);
    for (auto [x, y] : {std::pair{900, 800}, {700, 800}, {800, 700}, {800, 900}, {898, 800}, {902, 800}})
        EXPECT_EQ(Pixel(m, x, y), 0x00FF00u) << x << "," << y;
    EXPECT_EQ(Pixel(m, 800, 800), map.pixel(800, 800) & 0xFFFFFF);
    EXPECT_EQ(Pixel(m, 200, 1000), 0x0000FFu);
    EXPECT_EQ(Pixel(m, 200, 1001), 0x0000FFu);

    c.ClearDrawing(kav::frmKAV::picMap);
    EXPECT_EQ(Image(kav::frmKAV::picMap), map);
    c.SetPicture(kav::frmKAV::picWorld, 304);
    c.ClearDrawing(kav::frmKAV::picWorld);
    EXPECT_NE(Image(kav::frmKAV::picWorld), world);  // the new picture stays
    EXPECT_EQ(Pixel(Image(kav::frmKAV::picWorld), 42, 32),
              kav::ui::GamePicture(304).toImage().pixel(42, 32) & 0xFFFFFF);
}

TEST_F(MapDrawing, SendToBackPutsAControlBehindEveryOtherObjectOfItsMapAsTheFakeRecordsIt)
{
    kav::fakes::FakeMainWindow fake;
    for (kav::MainWindowService* s : {static_cast<kav::MainWindowService*>(window.get()),
                                      static_cast<kav::MainWindowService*>(&fake)}) {
        kav::WindowControls c(*s);
        c.BringToFront(kav::frmKAV::imgMission2[3]);
        c.BringToFront(kav::frmKAV::imgMission2[4]);
        c.SendToBack(kav::frmKAV::linFacing2[3]);
        c.SendToBack(kav::frmKAV::imgMission2[3]);
    }
    const QObjectList& stack = window->FindWidget(kav::frmKAV::picMap2)->children();  // bottom first
    EXPECT_EQ(stack.indexOf(window->FindWidget(kav::frmKAV::imgMission2[3])), 0);
    EXPECT_EQ(stack.indexOf(window->FindWidget(kav::frmKAV::linFacing2[3])), 1);
    EXPECT_EQ(stack.indexOf(window->FindWidget(kav::frmKAV::imgMission2[4])), stack.size() - 1);
    EXPECT_LT(fake.State(kav::frmKAV::imgMission2[3]).frontOrder, fake.State(kav::frmKAV::linFacing2[3]).frontOrder);
    EXPECT_LT(fake.State(kav::frmKAV::linFacing2[3]).frontOrder, 0);
    EXPECT_GT(fake.State(kav::frmKAV::imgMission2[4]).frontOrder, 0);
}

TEST_F(MapDrawing, CityIconsShowTheirBandPictures)
{
    StartCampaign();
    int city = 0;
    for (int t = 1; t <= 100 && city == 0; ++t)
        if (g.Targets[t].Kind == kav::KindCode::City) city = t;
    ASSERT_GT(city, 0);
    g.Targets[city].CurrentSize = static_cast<int16_t>(g.Targets[city].InitialSize * 70 / 100);
    const int band = kav::CityPicture(kav::Target_Percent_Destroyed(g, city), 1);
    ASSERT_EQ(band, 2);
    g.PlayerSide = kav::SideCode::German;
    kav::Show_Cities(g, 1);
    const auto shown = [&](kav::ControlId icon) {
        return static_cast<QLabel*>(window->FindWidget(icon))->pixmap().toImage();
    };
    EXPECT_EQ(shown(kav::frmKAV::imgTarget[city]), kav::ui::GamePictureFile("\\icons\\city2.bmp").toImage());
    EXPECT_EQ(shown(kav::frmKAV::imgTarget2[city]),
              kav::ui::GamePictureFile("\\icons\\smallcity2.bmp").toImage());
    kav::Show_Cities(g, 0);
    EXPECT_EQ(shown(kav::frmKAV::imgTarget[city]), kav::ui::GamePictureFile("\\icons\\city.bmp").toImage());
}

TEST_F(MapDrawing, TheRingsColourLiesAtItsRadiusOnBothMapsAndTheMarkersOnTheWorldMap)
{
    StartCampaign();
    g.PlayerSide = kav::SideCode::German;
    g.ShowRanges = -1;
    kav::Load_Map(g);
    int gruppe = 0;
    for (int u = 1; u <= 30 && gruppe == 0; ++u)
        if (kav::Unit_Is_Available(g, u, kav::SideCode::German) && g.Units[u].BaseAirfield > 0 &&
            kav::Unit_Range(g, u) > 4)
            gruppe = u;
    ASSERT_GT(gruppe, 0);
    g.Units[gruppe].Status = kav::StatusCode::Alert;
    kav::Draw_RangeRing(g, gruppe);
    const kav::Target& base = g.Targets[g.Units[gruppe].BaseAirfield];
    const double r = kav::RoundHalfEven((kav::Unit_Range(g, gruppe) - 3) / 2.0 * 100.0);
    const QImage large = Image(kav::frmKAV::picMap);
    const QImage overview = Image(kav::frmKAV::picMap2);
    int onRing = 0;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const double x = base.X + dx * r, y = base.Y + dy * r;
        if (large.rect().contains(int(x), int(y))) {
            EXPECT_EQ(Pixel(large, x, y), 0x00FF00u) << "large map " << dx << "," << dy;
            ++onRing;
        }
        const double hx = base.X / 2 + dx * r / 2, hy = base.Y / 2 + dy * r / 2;
        if (overview.rect().contains(int(hx), int(hy))) {
            EXPECT_EQ(Pixel(overview, hx, hy), 0x00FF00u) << "overview";
        }
    }
    EXPECT_GE(onRing, 2);

    // A German flight and a detected raid on the world map, 17.83 large-map pixels to one.
    kav::Mission& flight = g.Missions[gruppe];
    flight.Side = kav::SideCode::German;
    flight.Activity = kav::ActivityCode::Flying;
    flight.X = 713.2f;
    flight.Y = 356.6f;
    kav::Mission& raid = g.Missions[31];
    raid.Side = kav::SideCode::British;
    raid.Activity = kav::ActivityCode::Flying;
    raid.Detected = 1;
    raid.X = 356.6f;
    raid.Y = 713.2f;
    kav::Draw_SUnits(g);
    const QImage world = Image(kav::frmKAV::picWorld);
    EXPECT_EQ(Pixel(world, 40, 20), 0x00FF00u);
    EXPECT_EQ(Pixel(world, 20, 40), 0xFF0000u);
    EXPECT_EQ(Pixel(world, 38, 18), 0x000000u);
}

// The Gruppe the player picks in the unit list is shown beside it with its range ring on both
// maps; when he closes the list with its close button the ring leaves the maps with it.
TEST_F(MapDrawing, AGruppesRangeRingLeavesTheMapsWithTheUnitList)
{
    kav::test::StartStagedCampaign(g, fakes.platform);
    frmKAV played(g);  // the window the player clicks, on this game
    played.show();
    g.PlayerSide = kav::SideCode::German;
    g.GamePhase = kav::GamePhaseCode::Planning;
    g.ShowRanges = -1;
    kav::Load_Map(g);
    int gruppe = 0;
    for (int u = 1; u <= 30 && gruppe == 0; ++u)
        if (kav::Unit_Is_Available(g, u, kav::SideCode::German) && g.Units[u].BaseAirfield > 0 &&
            g.Units[u].Status == kav::StatusCode::Alert && kav::Unit_Range(g, u) > 4)
            gruppe = u;
    ASSERT_GT(gruppe, 0);
    Windows(g).InfoListKind = kav::InfoList::Units;
    kav::View_Info(g);
    auto* list = static_cast<QListWidget*>(played.FindWidget(kav::frmKAV::lstInfo));
    int row = 0;
    while (row < list->count() && g.UnitListMap.At(row + 1) != gruppe) ++row;
    ASSERT_LT(row, list->count());
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    ASSERT_EQ(g.SelectedUnit, gruppe);

    // Where the ring crosses the axes through the Gruppe's airfield, on each map.
    const kav::Target& base = g.Targets[g.Units[gruppe].BaseAirfield];
    const double r = kav::RoundHalfEven((kav::Unit_Range(g, gruppe) - 3) / 2.0 * 100.0);
    auto ringColours = [&] {
        std::vector<QRgb> colours;
        const QImage large = static_cast<QLabel*>(played.FindWidget(kav::frmKAV::picMap))->pixmap().toImage();
        const QImage overview = static_cast<QLabel*>(played.FindWidget(kav::frmKAV::picMap2))->pixmap().toImage();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const double x = base.X + dx * r, y = base.Y + dy * r;
            if (large.rect().contains(int(x), int(y))) colours.push_back(Pixel(large, x, y));
            const double hx = base.X / 2 + dx * r / 2, hy = base.Y / 2 + dy * r / 2;
            if (overview.rect().contains(int(hx), int(hy))) colours.push_back(Pixel(overview, hx, hy));
        }
        return colours;
    };
    const std::vector<QRgb> shown = ringColours();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0x00FF00u), static_cast<long>(shown.size())) << "no ring drawn";

    QWidget* close = played.FindWidget(kav::frmKAV::imgExit[7]);
    ASSERT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(played.FindWidget(kav::frmKAV::picInfo)->isVisible()) << "the list did not close";
    const std::vector<QRgb> left = ringColours();
    EXPECT_EQ(std::count(left.begin(), left.end(), 0x00FF00u), 0) << "the ring stayed on the maps";
}

// The overview disables the world map (its clicks then do nothing), and a new campaign starts
// on the overview; a disabled picture box still shows its picture as it is, not greyed.
TEST_F(MapDrawing, TheWorldMapKeepsItsColoursWhileTheOverviewDisablesIt)
{
    StartCampaign();
    kav::Load_Map(g);
    kav::Switch_Maps(g);
    kav::Switch_Maps(g);
    auto* world = static_cast<QLabel*>(window->FindWidget(kav::frmKAV::picWorld));
    ASSERT_FALSE(world->isEnabled());
    ASSERT_EQ(Windows(g).MapShown, 0);
    const QImage picture = world->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = world->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int greyed = 0;
    for (int y = 0; y < std::min(picture.height(), shown.height()); ++y)
        for (int x = 0; x < std::min(picture.width(), shown.width()); ++x)
            if (shown.pixel(x, y) != picture.pixel(x, y)) ++greyed;
    EXPECT_EQ(greyed, 0) << "pixels of the world map drawn otherwise than its picture";
}

// The game in a German night with a Gruppe's ring and the world map's markers, on both maps,
// and the British player's city list with damaged cities. Written only when
// KAV_SCREENSHOT_DIR names a folder.
TEST_F(MapDrawing, Screenshots)
{
    const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "KAV_SCREENSHOT_DIR not set";
    StartCampaign();
    QDir().mkpath(out);
    auto shoot = [&](const char* name) {
        window->repaint();
        EXPECT_TRUE(window->grab().save(QDir(out).filePath(name))) << name;
    };

    // A German night: two raids over the sea, one Gruppe on alert with its ring, one in the air.
    g.PlayerSide = kav::SideCode::German;
    g.GamePhase = kav::GamePhaseCode::BetweenPulses;
    g.DayNightText = "Night";
    g.ShowRanges = -1;
    kav::Load_Map(g);
    kav::Update_Airfield_Icons(g);
    kav::Setup_GUI(g);
    int gruppen[2] = {0, 0};
    for (int u = 1, found = 0; u <= 30 && found < 2; ++u)
        if (kav::Unit_Is_Available(g, u, kav::SideCode::German) && g.Units[u].BaseAirfield > 0) gruppen[found++] = u;
    ASSERT_GT(gruppen[1], 0);
    const float raids[2][2] = {{520.0f, 520.0f}, {430.0f, 700.0f}};
    for (int i = 0; i < 2; ++i) {
        kav::Mission& m = g.Missions[31 + i];
        m.Side = kav::SideCode::British;
        m.MissionType = kav::TypeCode::MainForce;
        m.Name = i == 0 ? "A" : "B";
        m.Activity = kav::ActivityCode::Flying;
        m.Detected = 1;
        m.Aircraft = 300;
        m.X = raids[i][0];
        m.Y = raids[i][1];
    }
    kav::Mission& flight = g.Missions[gruppen[1]];
    g.Units[gruppen[1]].Status = kav::StatusCode::Committed;
    flight.Side = kav::SideCode::German;
    flight.Activity = kav::ActivityCode::Flying;
    flight.X = 640.0f;
    flight.Y = 520.0f;
    flight.Endurance = 12;
    flight.PulsesFlown = 7;
    for (int n : {31, 32, gruppen[1]}) {
        kav::Set_Mission_Icon(g, n);
        const kav::Mission& m = g.Missions[n];
        kav::WindowControls c(*window);
        c.Move(kav::frmKAV::imgMission[n], kav::Store32(m.X) - 12, kav::Store32(m.Y) - 12);
        c.Move(kav::frmKAV::imgMission2[n], kav::Half_Scale(m.X) - 12, kav::Half_Scale(m.Y) - 12);
        c.BringToFront(kav::frmKAV::imgMission[n]);
        c.BringToFront(kav::frmKAV::imgMission2[n]);
    }
    g.Units[gruppen[0]].Status = kav::StatusCode::Alert;
    kav::Draw_RangeRing(g, gruppen[0]);
    kav::Draw_SUnits(g);
    shoot("range-ring-german-night-overview.png");
    kav::Draw_RangeRing(g, gruppen[1]);
    kav::Switch_Maps(g);
    shoot("range-ring-german-night-large-airborne.png");
    kav::Switch_Maps(g);

    // The British player choosing among damaged cities (the damage view).
    g.PlayerSide = kav::SideCode::British;
    g.GamePhase = kav::GamePhaseCode::Planning;
    g.DayNightText = "Day";
    kav::Load_Map(g);
    kav::Update_Airfield_Icons(g);
    kav::Setup_GUI(g);
    int shade = 0;
    for (int t = 1; t <= 100; ++t) {
        kav::Target& target = g.Targets[t];
        if (target.Kind != kav::KindCode::City) continue;
        const int destroyed[] = {0, 25, 60, 95, 5};
        target.CurrentSize = static_cast<int16_t>(target.InitialSize * (100 - destroyed[shade++ % 5]) / 100);
    }
    for (int t = 1; t <= 100 && g.DemandedTarget == 0; ++t)
        if (g.Targets[t].Kind == kav::KindCode::City) g.DemandedTarget = static_cast<int16_t>(t);
    kav::Show_City_Labels(g, -1);
    kav::Show_Cities(g, 1);
    shoot("city-icons-british-damage-view.png");
}

}  // namespace

// The shown raid's route on both maps as the player sees it: each route-point, target and
// destination marker carries its picture at the picture's size, centred on its point; the legs
// are 3 pixels wide, green on the way out and dark green on the way home; the bomb burst shows
// its whole picture.
TEST_F(MapDrawing, TheRouteItsMarkersAndTheBombBurstShowWholeOnBothMaps)
{
    StartCampaign();
    g.PlayerSide = kav::SideCode::British;
    g.GamePhase = kav::GamePhaseCode::Planning;
    int city = 1;
    while (g.Targets[city].Kind != kav::KindCode::City) ++city;
    kav::New_Raid(g, 31);
    kav::Plot_Initial_Route(g, 31, city);
    kav::Draw_Raid_Route(g, 31, kav::kShowRoute);
    const kav::Mission& raid = g.Missions[31];

    struct Marker {
        kav::ControlId onMap, onOverview;
        QPointF point;  // on the large map
        QSize size;
    };
    std::vector<Marker> markers;
    int seenMarkers = 0;
    int seenLegs = 0;
    for (int k = 1; k <= 6; ++k)
        markers.push_back({kav::frmKAV::imgCP[k],
                           kav::frmKAV::imgCP2[k],
                           {raid.Waypoints[k].X, raid.Waypoints[k].Y},
                           {10, 10}});
    markers.push_back(
        {kav::frmKAV::imgTargetM, kav::frmKAV::imgTargetM2, {raid.TargetX, raid.TargetY}, {14, 14}});
    for (const bool overview : {false, true}) {
        QWidget* map = window->FindWidget(overview ? kav::frmKAV::picMap2 : kav::frmKAV::picMap);
        const QImage seen = map->grab().toImage();
        for (const Marker& m : markers) {
            const kav::ControlId control = overview ? m.onOverview : m.onMap;
            auto* marker = static_cast<QLabel*>(window->FindWidget(control));
            const std::string what = std::string(control.name) + "(" + std::to_string(control.index) + ")";
            ASSERT_FALSE(marker->pixmap().isNull()) << what << " has no picture";
            EXPECT_EQ(marker->size(), m.size) << what;
            EXPECT_EQ(marker->pixmap().size(), m.size) << what;
            const QPointF point = overview ? m.point / 2 : m.point;
            EXPECT_LE(std::abs(marker->geometry().center().x() - point.x()), 1.5) << what;
            EXPECT_LE(std::abs(marker->geometry().center().y() - point.y()), 1.5) << what;
            // What the map shows at the marker's middle is the marker's own picture, where no
            // other marker or icon lies over it: an opaque pixel of the picture near its middle.
            const QImage picture = marker->pixmap().toImage();
            QPoint inPicture(-1, -1);
            const QPoint centre = picture.rect().center();
            for (int x = 0; x < picture.width(); ++x)
                for (int y = 0; y < picture.height(); ++y)
                    if (qAlpha(picture.pixel(x, y)) == 255 &&
                        (inPicture.x() < 0 || (QPoint(x, y) - centre).manhattanLength() <
                                                   (inPicture - centre).manhattanLength()))
                        inPicture = QPoint(x, y);
            ASSERT_GE(inPicture.x(), 0) << what << ": a picture without an opaque pixel";
            const QPoint at = marker->pos() + inPicture;
            if (FrontAt(map, at) != marker) continue;
            ++seenMarkers;
            EXPECT_EQ(seen.pixel(at) & 0xFFFFFF, picture.pixel(inPicture) & 0xFFFFFF) << what;
        }
        for (int k = 1; k <= 8; ++k) {
            auto* leg = static_cast<kav::ui::LineItem*>(
                window->FindWidget(overview ? kav::frmKAV::linRaid2[k] : kav::frmKAV::linRaid[k]));
            const QColor colour = k <= 4 ? QColor(0, 192, 0) : QColor(0, 64, 0);
            EXPECT_EQ(leg->Colour(), colour) << "leg " << k;
            EXPECT_EQ(leg->PenWidth(), 3) << "leg " << k;
            // Long legs are drawn in their colour across their middle, away from the markers.
            const QLine ends = leg->Ends();
            const QPointF middle = QLineF(ends).center();
            if (QLineF(ends).length() < 40 || FrontAt(map, middle.toPoint()) != leg) continue;
            ++seenLegs;
            EXPECT_EQ(seen.pixel(middle.toPoint()) & 0xFFFFFF, colour.rgb() & 0xFFFFFF) << "leg " << k;
        }
    }
    EXPECT_GE(seenMarkers, 4);
    EXPECT_GE(seenLegs, 4);
    for (const auto control : {kav::frmKAV::imgD, kav::frmKAV::ImgD2}) {
        auto* marker = static_cast<QLabel*>(window->FindWidget(control));
        ASSERT_FALSE(marker->pixmap().isNull()) << control.name;
        EXPECT_EQ(marker->size(), QSize(16, 16)) << control.name;
    }

    kav::Show_Bomb_Burst(g, g.Targets[city].X, g.Targets[city].Y);
    kav::tmrBomb_Timer(g);
    for (const auto control : {kav::frmKAV::imgBombing, kav::frmKAV::imgBombing2}) {
        auto* burst = static_cast<QLabel*>(window->FindWidget(control));
        ASSERT_FALSE(burst->pixmap().isNull()) << control.name;
        EXPECT_EQ(burst->size(), QSize(32, 32)) << control.name << ": the whole burst";
        EXPECT_EQ(burst->pixmap().size(), QSize(32, 32)) << control.name;
    }
}
