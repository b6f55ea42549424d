// The names of the airfields and cities on the real main window's two maps, as each side's
// planning shows them: every name of the campaign can be read on the large map or the overview,
// none covers another or an icon, and a name the developers' tools move or rename finds its room
// again. With KAV_SCREENSHOT_DIR set, pictures of both maps of either side are written there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <memory>
#include <sstream>
#include <string>

#include "devtools/rules/frmTarget_controls.h"
#include "devtools/rules/target_editor.h"
#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "tests/fakes/fake_main_window.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "tests/ui/map_names.h"
#include "tests/ui/staged_campaign.h"
#include "ui/application.h"
#include "ui/main/frmKAV.h"
#include "windows/display/developer_clicks.h"
#include "windows/display/panel_layout.h"
#include "windows/display/target_stepping.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"

namespace {

using kav::Game;
using kav::test::MapNamesRead;

class MapNames : public ::testing::Test {
protected:
    MapNames()
    {
        kav::ui::SetInstallationFolder(QString::fromStdString(kav::testing::OwnInstallation()));
        g.services = fakes.AsServices();
        g.services.mainWindow = window.get();
        g.services.display = &display;
        window->show();
    }

    // A new campaign from the staged start file, loaded onto the window as the game loads it,
    // in the planning of `side`: the British player sees the cities' names, the German player
    // the airfields'.
    void PlanningOf(int side)
    {
        g.PlayerSide = static_cast<int16_t>(side);
        kav::test::StartStagedCampaign(g, fakes.platform);
        g.GamePhase = kav::GamePhaseCode::Planning;
        kav::Setup_GUI(g);
        QCoreApplication::processEvents();
    }

    MapNamesRead Read(kav::ControlId map) { return kav::test::ReadMapNames(*window->FindWidget(map)); }

    static std::string Problems(const MapNamesRead& read)
    {
        std::ostringstream s;
        for (const auto& p : read.problems) s << p.control << ": " << p.what << "\n";
        return s.str();
    }

    bool ReadableSomewhere(int target)
    {
        return Read(kav::frmKAV::picMap).readable.contains(target) || Read(kav::frmKAV::picMap2).readable.contains(target);
    }

    // With KAV_SCREENSHOT_DIR set, the whole large map and the overview's view.
    void Shoot(const std::string& name)
    {
        const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
        if (out.isEmpty()) return;
        window->FindWidget(kav::frmKAV::picMap)->grab().save(QDir(out).filePath(QString::fromStdString(name + "-large-map.png")));
        window->FindWidget(kav::frmKAV::PicParent2)->grab().save(QDir(out).filePath(QString::fromStdString(name + "-overview.png")));
    }

    kav::fakes::FakeServices fakes;
    std::unique_ptr<kav::ui::frmKAV> window = std::make_unique<kav::ui::frmKAV>();
    kav::SituationDisplay display;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(MapNames, EveryNameEachSideSeesReadsOnTheLargeMapOrTheOverview)
{
    struct Side {
        int side;
        int16_t kind;
        const char* name;
    };
    for (const Side& s : {Side{kav::SideCode::British, kav::KindCode::City, "british"},
                          Side{kav::SideCode::German, kav::KindCode::Airfield, "german"}}) {
        SCOPED_TRACE(s.name);
        PlanningOf(s.side);
        Shoot(std::string("names-") + s.name);
        const MapNamesRead large = Read(kav::frmKAV::picMap);
        const MapNamesRead overview = Read(kav::frmKAV::picMap2);
        EXPECT_TRUE(large.problems.empty()) << Problems(large);
        EXPECT_TRUE(overview.problems.empty()) << Problems(overview);
        int shown = 0;
        for (int t = 1; t <= 100; ++t) {
            if (g.Targets[t].Kind != s.kind) continue;
            ++shown;
            EXPECT_TRUE(large.readable.contains(t) || overview.readable.contains(t)) << g.Targets[t].Name.Trimmed();
        }
        EXPECT_GT(shown, 20);
    }
}

// Where a name has room beside its icon it stands where the maps have always put it: 12 pixels
// right of the target and 6 above it on the large map, and at half of 20 right and 6 above on
// the overview.
TEST_F(MapNames, ANameWithRoomKeepsItsPlaceBesideItsIcon)
{
    struct Lone {
        int side;
        int target;
    };
    for (const Lone& l : {Lone{kav::SideCode::British, 17}, {kav::SideCode::British, 25}, {kav::SideCode::German, 47},
                          {kav::SideCode::German, 81}}) {
        PlanningOf(l.side);
        const kav::Target& t = g.Targets[l.target];
        SCOPED_TRACE(t.Name.Trimmed());
        const QWidget* large = window->FindWidget(kav::frmKAV::lblTarget[l.target]);
        const QWidget* overview = window->FindWidget(kav::frmKAV::lblTarget2[l.target]);
        EXPECT_EQ(large->pos(), QPoint(kav::Store32(t.X + 12.0f), kav::Store32(t.Y - 6.0f)));
        EXPECT_EQ(overview->pos(), QPoint(kav::Half_Scale(t.X + 20.0f), kav::Half_Scale(t.Y - 6.0f)));
        EXPECT_FALSE(window->FindWidget(kav::frmKAV::linTarget[l.target])->geometry().intersects(QRect(0, 0, 1783, 1588)));
    }
}

// The developers' tools move a target onto another's place, rename it and delete the other: the
// names on the maps make room each time, and a deleted target's name and line leave the maps.
TEST_F(MapNames, NamesMakeRoomForATargetTheDevelopersMoveRenameOrDelete)
{
    constexpr int kTwente = 46, kRheine = 82;
    PlanningOf(kav::SideCode::German);
    kav::Windows(g).MapClickMode = kav::MapClickCode::MoveTarget;
    ASSERT_TRUE(kav::Developer_Target_Click(g, kRheine));
    ASSERT_TRUE(kav::Developer_Map_Click(g, g.Targets[kTwente].X + 6.0f, g.Targets[kTwente].Y + 4.0f, false));
    QCoreApplication::processEvents();
    for (kav::ControlId map : {kav::ControlId(kav::frmKAV::picMap), kav::ControlId(kav::frmKAV::picMap2)}) {
        const MapNamesRead read = Read(map);
        EXPECT_TRUE(read.problems.empty()) << Problems(read);
    }
    EXPECT_TRUE(ReadableSomewhere(kTwente));
    EXPECT_TRUE(ReadableSomewhere(kRheine));

    kav::fakes::FakeMainWindow editorWindow{kav::frmTarget::AllControls()};
    kav::TargetEditor editor(g, editorWindow);
    editor.Get_Target(kRheine);
    editor.txtTName_LostFocus("Rheine-Hopsten Nord");
    QCoreApplication::processEvents();
    for (kav::ControlId map : {kav::ControlId(kav::frmKAV::picMap), kav::ControlId(kav::frmKAV::picMap2)}) {
        const MapNamesRead read = Read(map);
        EXPECT_TRUE(read.problems.empty()) << Problems(read);
    }
    EXPECT_TRUE(ReadableSomewhere(kTwente));
    EXPECT_TRUE(ReadableSomewhere(kRheine));

    kav::Delete_Target(g, kTwente);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Read(kav::frmKAV::picMap).readable.contains(kTwente));
    EXPECT_FALSE(Read(kav::frmKAV::picMap2).readable.contains(kTwente));
    for (kav::ControlId line : {kav::ControlId(kav::frmKAV::linTarget[kTwente]), kav::ControlId(kav::frmKAV::linTarget2[kTwente])})
        EXPECT_LT(window->FindWidget(line)->geometry().right(), 0);
    for (kav::ControlId map : {kav::ControlId(kav::frmKAV::picMap), kav::ControlId(kav::frmKAV::picMap2)}) {
        const MapNamesRead read = Read(map);
        EXPECT_TRUE(read.problems.empty()) << Problems(read);
    }
    EXPECT_TRUE(ReadableSomewhere(kRheine));
}

}  // namespace
