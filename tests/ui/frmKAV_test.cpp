// The main window's controls, its start layout and the service the core sets them through.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "rules/map/projection.h"
#include "tests/fakes/fake_main_window.h"
#include "tests/support/layout_only_controls.h"
#include "tests/ui/lookup_reports.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/started_window.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/controls/window_look.h"
#include "ui/main/frmKAV.h"
#include "ui/media/display_mode.h"

namespace {

using kav::kNoIndex;
using kav::kParked;
using kav::ui::frmKAV;

// The start-up sizes the window to 15360 x 11500 twips at the screen's corner.
TEST(frmKAV, StandsAt1024x766InTheCornerOfA1024x768Screen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    kav::test::StartedWindow s;
    frmKAV& w = s.window;
    w.CloseTitle();
    EXPECT_EQ(w.geometry(), QRect(0, 0, 1024, 766));
    EXPECT_EQ(w.objectName(), "frmKAV");
}

// On a screen larger than the game the display mode centres the game's 1024 x 768 area; the
// start-up lays the window out in that area, and the windows placed on the game follow it.
TEST(frmKAV, StandsInTheCentredGameAreaOfALargerScreenWithTheWindowsPlacedOnIt)
{
    class LargeScreen : public kav::ui::DisplayScreen {
    public:
        QRect Geometry() override { return {0, 0, 1280, 1024}; }
        void ShowBox(const QString&, const QString&) override {}
    } screen;
    kav::test::StartedWindow s(false);
    kav::ui::DisplayMode mode(screen);
    frmKAV& w = s.window;
    w.SetLayers({[&] { mode.Init_DirectDraw(w); }, {}, [&] { mode.Restore_DisplayMode(); }});
    w.Form_Load();
    w.CloseTitle();
    ASSERT_TRUE(mode.IsFullScreen());
    EXPECT_EQ(w.pos(), QPoint(128, 128));
    EXPECT_EQ(kav::ui::GameArea(&w), QRect(128, 128, 1024, 768));
    QWidget box;
    box.resize(200, 100);
    kav::ui::CentreOnGame(box);
    EXPECT_EQ(box.pos(), QPoint(128 + 412, 128 + 334));
}

// Escape is the quit button: it asks first, and only a yes ends the program.
TEST(frmKAV, EscapeAsksAndAYesEndsTheProgram)
{
    kav::test::ManualClockInUse clock;
    kav::test::StartedWindow s;
    s.window.CloseTitle();
    s.window.show();  // as the game set-up's closing shows it
    ASSERT_TRUE(s.window.isVisible());
    s.dialogs.answers = {"No"};
    QTest::keyClick(&s.window, Qt::Key_Escape);
    EXPECT_EQ(s.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(s.processEnds, 0);
    s.dialogs.answers = {"Yes"};
    QTest::keyClick(&s.window, Qt::Key_Escape);
    clock.Advance(4999);  // the closing screen stands for its five seconds
    EXPECT_TRUE(s.window.isVisible());
    EXPECT_EQ(s.processEnds, 0);
    clock.Advance(1);
    EXPECT_FALSE(s.window.isVisible());
    EXPECT_EQ(s.processEnds, 1);
}

// Every control the core may set exists as a widget (or timer) of that object name, with each
// element of an array carrying its index.
TEST(frmKAV, HoldsEveryControlOfTheCatalogueByObjectName)
{
    frmKAV w;
    for (const kav::CatalogueEntry& e : kav::frmKAV::AllControls().controls) {
        const int first = e.IsArray() ? e.first : kNoIndex;
        const int last = e.IsArray() ? e.last : kNoIndex;
        const QString name = QString::fromUtf8(e.name.data(), qsizetype(e.name.size()));
        const QList<QObject*> found = w.findChildren<QObject*>(name);
        EXPECT_EQ(found.size(), e.IsArray() ? e.last - e.first + 1 : 1) << e.name;
        for (int i = first; i <= last; ++i) {
            QObject* c = w.FindControl(e.name, i);
            ASSERT_NE(c, nullptr) << e.name << "(" << i << ")";
            EXPECT_EQ(c->objectName(), name);
            if (e.IsArray()) {
                EXPECT_EQ(c->property("index").toInt(), i) << e.name;
            }
            EXPECT_EQ(e.kind == kav::ControlKind::Timer, qobject_cast<QTimer*>(c) != nullptr) << e.name;
        }
    }
}

// The panels as the start-up leaves them: place, size and whether shown.
TEST(frmKAV, PanelsStandAtTheirStartPlaces)
{
    kav::test::StartedWindow s;
    frmKAV& w = s.window;
    w.CloseTitle();
    using namespace kav::frmKAV;
    struct Row {
        kav::ControlId control;
        QRect geometry;
        bool shown;
    };
    const Row rows[] = {
        {picOpns, {20, 0, 156, 100}, true},
        {lblCPoints, {20, 100, 156, 15}, true},  // as wide as the operations panel it hangs from
        {picPlanning, {20, 120, 163, 279}, false},
        {picBMission, {20, 120, 164, 623}, false},
        {picUnitData, {20, 120, 165, 190}, false},
        {picRaids, {20, 193, 165, 200}, false},
        {PicUnitData2, {20, 310, 165, 330}, false},
        {picTarget, {20, 665, 165, 68}, false},
        {picVFrame, {20, 5, 164, 181}, false},
        {imgTitle, {190, 15, 290, 38}, true},
        {lblGameT, {190, 52, 290, 17}, true},
        {PicParent2, {190, 70, 805, 690}, true},
        {shpOutline, {188, 68, 809, 694}, true},
        {picMessages, {187, -1, 577, 75}, false},
        {picPlane, {500, 6, 250, 56}, true},
        {lblMPStatus, {800, 40, 137, 15}, false},
        {kav::test::frmKAVLayoutOnly::picMenu3, {992, 5, 27, 27}, true},
        {picVStatus, {0, 0, 1024, 768}, false},
        {picPlaneData, {kParked, kParked, 144, 70}, false},
        {picMenu1, {kParked, kParked, 569, 89}, false},
        {imgPoster, {45, 600, 107, 142}, true},
        {imgPicture, {28, 460, 145, 109}, true},
        {imgUKBase, {178, 541, 60, 30}, true},
        {imgUKBase2, {89, 270, 30, 15}, true},
    };
    for (const Row& r : rows) {
        QWidget* c = w.FindWidget(r.control);
        ASSERT_NE(c, nullptr) << r.control.name;
        EXPECT_EQ(c->geometry(), r.geometry) << r.control.name;
        EXPECT_EQ(c->isVisibleTo(c->parentWidget()), r.shown) << r.control.name;
    }
    // Only the quit button lies inside the 27-pixel window-button box.
    QWidget* box = w.FindWidget(kav::test::frmKAVLayoutOnly::picMenu3);
    EXPECT_TRUE(box->rect().contains(w.FindWidget(kav::frmKAV::imgExit[1])->geometry()));
    EXPECT_FALSE(box->rect().intersects(w.FindWidget(kav::test::frmKAVLayoutOnly::imgMainMenu)->geometry()));
    EXPECT_FALSE(box->rect().intersects(w.FindWidget(kav::test::frmKAVLayoutOnly::imgMaxW)->geometry()));
    // The route's base point is the centre of the large map's RAF base icon, and it is where the
    // content's routes start.
    EXPECT_EQ(w.RafBaseX(), int(kav::RafBaseMap.x));
    EXPECT_EQ(w.RafBaseY(), int(kav::RafBaseMap.y));
    EXPECT_EQ(s.game().RafBaseX, kav::RafBaseMap.x);
    EXPECT_EQ(s.game().RafBaseY, kav::RafBaseMap.y);
    // What the start-up brings to the front is a control of the window (a name that finds none
    // brings nothing forward), and, once the start-up is done, lies above every other control it
    // overlaps but those brought forward after it.
    const auto& front = frmKAV::kStartUpFront;
    for (auto n = front.begin(); n != front.end(); ++n) {
        QWidget* c = w.FindWidget(*n);
        ASSERT_NE(c, nullptr) << *n << " is no control of the main window";
        QWidget* parent = c->parentWidget();
        const QObjectList siblings = parent->children();
        for (qsizetype k = siblings.indexOf(c) + 1; k < siblings.size(); ++k) {
            auto* other = qobject_cast<QWidget*>(siblings[k]);
            if (!other || !other->isVisibleTo(parent) || !other->geometry().intersects(c->geometry())) continue;
            EXPECT_NE(std::find(n + 1, front.end(), other->objectName().toStdString()), front.end())
                << *n << " lies under " << other->objectName().toStdString();
        }
    }
}

// Right after the layout, before a campaign is loaded, no map object lies inside a viewport.
TEST(frmKAV, MapObjectsStartOutOfSightAndTheFrameIsTheGreyViewportBorder)
{
    kav::test::StartedWindow s(false);
    frmKAV& w = s.window;
    w.LayOut();
    const QRect view(0, 0, 805, 690);
    const auto expectOffView = [&](auto array) {
        for (int i = 1; i <= array.High; ++i) {
            QWidget* c = w.FindWidget(array[i]);
            QWidget* map = c->parentWidget();
            EXPECT_FALSE(view.intersects(QRect(map->mapTo(map->parentWidget(), c->pos()), c->size())))
                << array.name << "(" << i << ")";
        }
    };
    expectOffView(kav::frmKAV::imgMission);
    expectOffView(kav::frmKAV::imgMission2);
    expectOffView(kav::frmKAV::imgTarget);
    expectOffView(kav::frmKAV::imgTarget2);
    expectOffView(kav::frmKAV::lblTarget);
    expectOffView(kav::frmKAV::lblTarget2);
    expectOffView(kav::frmKAV::shpRCircle);
    expectOffView(kav::frmKAV::shpRCircle2);
    expectOffView(kav::frmKAV::linTarget);
    expectOffView(kav::frmKAV::linTarget2);
    for (int i = 1; i <= 100; ++i) {
        auto* circle = qobject_cast<kav::ui::ShapeItem*>(w.FindWidget(kav::frmKAV::shpRCircle[i]));
        EXPECT_EQ(circle->GetForm(), kav::ui::ShapeItem::Form::Circle);
        EXPECT_EQ(circle->Fill(), QColor(Qt::red));
        EXPECT_EQ(circle->FillStyle(), Qt::BDiagPattern);
    }
    auto* frame = qobject_cast<kav::ui::ShapeItem*>(w.FindWidget(kav::frmKAV::shpRCircle[0]));
    EXPECT_EQ(frame->GetForm(), kav::ui::ShapeItem::Form::Rectangle);
    EXPECT_EQ(frame->size(), QSize(805, 690));
    EXPECT_EQ(frame->BorderWidth(), 18);
    EXPECT_EQ(frame->Border(), QColor(0x737373));
    EXPECT_EQ(frame->FillStyle(), Qt::NoBrush);
}

// The same calls through the typed controls leave the fake and the real window in the same state.
TEST(frmKAV, TheFakeAndTheWindowReadBackTheSameState)
{
    kav::test::StartedWindow s;
    frmKAV& w = s.window;
    kav::fakes::FakeMainWindow fake;
    for (kav::MainWindowService* s : {static_cast<kav::MainWindowService*>(&w), static_cast<kav::MainWindowService*>(&fake)}) {
        kav::WindowControls c(*s);
        c.SetCaption(kav::frmKAV::lblTarget[7], "Essen");
        c.Move(kav::frmKAV::imgTarget[7], 300, 200);
        c.SetSize(kav::frmKAV::imgTarget[7], 16, 16);
        c.SetVisible(kav::frmKAV::lblMPStatus, true);
        c.SetLine(kav::frmKAV::linFacing[3], 10, 20, 30, 40);
        c.ListAddItem(kav::frmKAV::lstMessages, "2200 hrs: raid crosses the coast");
    }
    EXPECT_EQ(static_cast<QLabel*>(w.FindWidget(kav::frmKAV::lblTarget[7]))->text().toStdString(),
              fake.Caption(kav::frmKAV::lblTarget[7]).value());
    const auto pos = fake.State(kav::frmKAV::imgTarget[7]).position;
    ASSERT_TRUE(pos.has_value());
    EXPECT_EQ(w.FindWidget(kav::frmKAV::imgTarget[7])->pos(), QPoint(pos->left, pos->top));
    EXPECT_EQ(kav::WindowControls(w).Width(kav::frmKAV::imgTarget[7]),
              kav::WindowControls(fake).Width(kav::frmKAV::imgTarget[7]));
    EXPECT_EQ(w.FindWidget(kav::frmKAV::lblMPStatus)->isVisibleTo(&w),
              fake.State(kav::frmKAV::lblMPStatus).visible.value());
    const auto ends = fake.State(kav::frmKAV::linFacing[3]).line;
    ASSERT_TRUE(ends.has_value());
    EXPECT_EQ(qobject_cast<kav::ui::LineItem*>(w.FindWidget(kav::frmKAV::linFacing[3]))->Ends(),
              QLine(ends->x1, ends->y1, ends->x2, ends->y2));
}

TEST(frmKAV, TimersRunOnlyWhenEnabledWithAnIntervalAboveZero)
{
    frmKAV w;
    auto* t = qobject_cast<QTimer*>(w.FindControl(kav::frmKAV::tmrGame));
    const kav::ui::ManualClock& clock = *kav::ui::TheManualClock();
    kav::WindowControls(w).SetTimerInterval(kav::frmKAV::tmrGame, 100);
    EXPECT_FALSE(clock.Runs(t));
    kav::WindowControls(w).SetTimerEnabled(kav::frmKAV::tmrGame, true);
    EXPECT_TRUE(clock.Runs(t));
    kav::WindowControls(w).SetTimerInterval(kav::frmKAV::tmrGame, 0);
    EXPECT_FALSE(clock.Runs(t));
    kav::WindowControls(w).SetTimerInterval(kav::frmKAV::tmrGame, 50);
    EXPECT_TRUE(clock.Runs(t));
    kav::WindowControls(w).SetTimerEnabled(kav::frmKAV::tmrGame, false);
    EXPECT_FALSE(clock.Runs(t));
}

// A picture number or file the game has no asset for, and a control the window lacks, are
// reported (failing a test that did not expect it) and ignored: an icon keeps its picture, a
// numbered picture shows empty.
TEST(frmKAV, UnlistedPicturesAndMissingControlsAreReportedAndIgnored)
{
    frmKAV w;
    kav::WindowControls(w).LoadPicture(kav::frmKAV::imgTarget[3], "\\icons\\city2.bmp");
    const qint64 city = static_cast<QLabel*>(w.FindWidget(kav::frmKAV::imgTarget[3]))->pixmap().cacheKey();
    kav::WindowControls(w).SetPicture(kav::frmKAV::imgPoster, 117);
    kav::test::ExpectLookupReports reports;
    kav::WindowControls(w).SetPicture(kav::frmKAV::imgPoster, 99999);
    kav::WindowControls(w).LoadPicture(kav::frmKAV::imgTarget[3], "\\icons\\no-such-file.ico");
    kav::WindowControls(w).LoadPicture(kav::frmKAV::imgTarget[3], "\\..\\..\\etc\\passwd");
    w.SetCaption("noSuchControl", kNoIndex, "ignored");
    EXPECT_EQ(reports.Count(), 4);
    EXPECT_TRUE(static_cast<QLabel*>(w.FindWidget(kav::frmKAV::imgPoster))->pixmap().isNull());
    EXPECT_EQ(static_cast<QLabel*>(w.FindWidget(kav::frmKAV::imgTarget[3]))->pixmap().cacheKey(), city);
}

// A listed picture that is missing from the disk is no fault of the code: an icon keeps its
// picture, a numbered picture shows empty, and nothing is reported.
TEST(frmKAV, AListedPictureMissingFromTheDiskFallsBackQuietly)
{
    kav::test::InstallationCopy copy;
    QFile::remove(copy.Path("icons"));
    QFile::remove(copy.Path("bitmaps"));
    QDir(copy.Path("")).mkpath("icons");
    QDir(copy.Path("")).mkpath("bitmaps");
    QFile::copy(QString(KAV_STAGE_DIR) + "/icons/city2.bmp", copy.Path("icons/city2.bmp"));
    frmKAV w;
    kav::WindowControls(w).LoadPicture(kav::frmKAV::imgTarget[3], "\\icons\\city2.bmp");
    auto* icon = static_cast<QLabel*>(w.FindWidget(kav::frmKAV::imgTarget[3]));
    ASSERT_FALSE(icon->pixmap().isNull());
    const qint64 city = icon->pixmap().cacheKey();
    kav::WindowControls(w).LoadPicture(kav::frmKAV::imgTarget[3], "\\icons\\city4.bmp");
    EXPECT_EQ(icon->pixmap().cacheKey(), city);
    kav::WindowControls(w).SetPicture(kav::frmKAV::imgPicture, 201);  // an aircraft picture
    EXPECT_TRUE(static_cast<QLabel*>(w.FindWidget(kav::frmKAV::imgPicture))->pixmap().isNull());
}

}  // namespace
