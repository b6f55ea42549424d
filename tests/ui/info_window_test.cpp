// The information window on the real main window: its geometry as the lists open, and the
// player's clicks on the header, a row, the status chooser and a Staffel picture.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionComboBox>
#include <QTest>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/ui/manual_clock_in_use.h"
#include "ui/main/frmKAV.h"
#include "windows/display/mission_panels.h"
#include "windows/display/panel_layout.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/unit_commands.h"

namespace {

using kav::ui::frmKAV;

class InfoWindowOnScreen : public ::testing::Test {
protected:
    InfoWindowOnScreen() : window(game)
    {
        game.PlayerSide = kav::SideCode::German;
        game.Week = 10;
        game.GamePhase = kav::GamePhaseCode::Planning;
        game.AircraftTypes.Writable()[23].NAME = "Bf 110G-4";
        game.AircraftTypes.Writable()[23].IMAGE = "212";
        for (int u = 1; u <= 3; ++u) {
            kav::Unit& unit = game.Units[u];
            unit.Side = kav::SideCode::German;
            unit.Active = 1;
            unit.ArrivalTurn = 1;
            unit.DepartureTurn = 44;
            unit.Name = "I./NJG " + std::to_string(u);
            unit.SlotType1 = unit.SlotType2 = unit.SlotType3 = unit.SlotType4 = 23;
            unit.Morale = static_cast<int16_t>(20 * u);
        }
        window.show();
        Windows(game).InfoListKind = kav::InfoList::Units;
        kav::View_Info(game);
    }
    template <class W = QWidget>
    W* Find(kav::ControlId control)
    {
        return qobject_cast<W*>(window.FindWidget(control));
    }

    kav::test::ManualClockInUse clock;  // for the game's waits
    kav::Game game;
    frmKAV window;
};

TEST_F(InfoWindowOnScreen, TheGermanUnitListOpensWithItsCommandPanel)
{
    EXPECT_EQ(Find(kav::frmKAV::picInfo)->geometry(), QRect(187, 0, 837, 214));
    auto* list = Find<QListWidget>(kav::frmKAV::lstInfo);
    // The game makes the list 210 high; the window, 214 high, shows it from 15 down, so the list
    // ends at the window's edge, where its scroll bar shows whole.
    EXPECT_EQ(kav::WindowControls(window).Height(kav::frmKAV::lstInfo), 210);
    EXPECT_EQ(list->geometry(), QRect(0, 15, 660, 199));
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Find(kav::frmKAV::picUInfo)->geometry().topLeft(), QPoint(661, 15));
    EXPECT_EQ(Find(kav::frmKAV::imgUnitS[5])->pos(), QPoint(4, 166));
    EXPECT_TRUE(Find(kav::frmKAV::imgUnitS[1])->isVisibleTo(&window));
}

TEST_F(InfoWindowOnScreen, HeaderRowAndStatusClicksReachTheCore)
{
    // Morale: 4066..5265 twips, 271..351 pixels.
    QTest::mouseClick(Find(kav::frmKAV::lblHeader), Qt::LeftButton, {}, QPoint(300, 7));
    EXPECT_EQ(Windows(game).InfoSortColumn, kav::SortColumn::Morale);
    EXPECT_EQ(Find<QLabel>(kav::frmKAV::lblMask)->text(), " Morale");
    auto* list = Find<QListWidget>(kav::frmKAV::lstInfo);
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(0)->text().startsWith("I./NJG 3"));

    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(game.SelectedUnit, 2);

    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    auto* status = Find<QComboBox>(kav::frmKAV::cboUStatus);
    emit status->activated(1);
    EXPECT_EQ(game.Units[3].Status, kav::StatusCode::Training);
    EXPECT_EQ(game.Units[1].Status, kav::StatusCode::Training);
    EXPECT_EQ(game.Units[2].Status, kav::StatusCode::Training) << "the clicked row was selected too";
    EXPECT_TRUE(list->item(2)->text().endsWith("Training"));
}

// The column titles stand apart; the yellow title of the sort column, clicked to each column in
// turn, lies exactly over the title it repeats: the same lit pixels, whole, yellow, with nothing
// of the white title under it showing. On the German black header a lit pixel is any bright
// one, and white shows as blue light, which yellow has none of.
// The transfer chooser shows the Gruppe's airfield from its first letter, though the name comes
// with the blanks of its 20 characters ("euruppin" once), and it and its list show the longest
// airfield's name whole ("Wiesb...nheim" once), inside the command panel.
TEST_F(InfoWindowOnScreen, TheTransferChooserShowsEachAirfieldWhole)
{
    for (const auto& [t, name] : {std::pair{73, "Neuruppin"}, {89, "Wiesbaden-Erbenheim"}, {56, "Kassel-Rothwesten"}}) {
        game.Targets[t].Kind = kav::KindCode::Airfield;
        game.Targets[t].Name = name;
    }
    game.Units[1].BaseAirfield = 73;
    game.Targets[73].StationedUnit = 1;
    game.GermanCP = 5;
    kav::View_Info(game);
    kav::imgUnitS_Click(game, 1);
    auto* chooser = Find<QComboBox>(kav::frmKAV::cboAirfield);
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->count(), 2);
    QLineEdit* edit = chooser->lineEdit();
    EXPECT_EQ(edit->text().trimmed(), "Neuruppin");
    window.grab();
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_LE(cursor.left(), edit->contentsRect().left() + 3) << "the name's first letter at the box's left";

    const QFontMetrics fm(chooser->font());
    const int longest = fm.horizontalAdvance("Wiesbaden-Erbenheim");
    QStyleOptionComboBox option;
    option.initFrom(chooser);
    option.editable = true;
    const QRect field = chooser->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, chooser);
    EXPECT_GE(field.width(), longest + 4) << "the longest name fits the box";
    EXPECT_GE(chooser->width(), 110) << "never narrower than its design";
    EXPECT_LE(chooser->geometry().right(), chooser->parentWidget()->width() - 1) << "inside the command panel";

    chooser->showPopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(chooser->view()->textElideMode(), Qt::ElideNone);
    EXPECT_GE(chooser->view()->viewport()->width(), chooser->view()->sizeHintForColumn(0)) << "the list shows each item whole";
    chooser->hidePopup();
}

TEST_F(InfoWindowOnScreen, TheYellowSortTitleLiesExactlyOverItsColumnTitle)
{
    auto* header = Find<QLabel>(kav::frmKAV::lblHeader);
    auto* mask = Find<QLabel>(kav::frmKAV::lblMask);
    auto* info = Find(kav::frmKAV::picInfo);
    auto lit = [](QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) > 100; };
    const std::vector<kav::HeaderTitle> titles = kav::Header_Titles(kav::InfoList::Units);
    ASSERT_EQ(titles.size(), 9u);
    mask->hide();
    const QImage plain = header->grab().toImage();
    for (std::size_t k = 1; k < titles.size(); ++k) {
        for (int x : {titles[k].left - 2, titles[k].left - 1})
            for (int y = 0; y < plain.height(); ++y)
                EXPECT_FALSE(lit(plain.pixel(x, y)))
                    << "\"" << titles[k - 1].caption << "\" runs into \"" << titles[k].caption << "\" at x " << x;
    }
    for (const kav::HeaderTitle& t : titles) {
        const std::string caption(t.caption);
        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(t.left + 10, 7));
        ASSERT_TRUE(mask->isVisibleTo(&window)) << caption;
        ASSERT_EQ(mask->text().toStdString(), caption);
        ASSERT_EQ(mask->geometry().topLeft(), QPoint(t.left, 0)) << caption;
        EXPECT_EQ(mask->height(), header->height()) << caption;
        const QImage shown = info->grab(mask->geometry()).toImage();
        const QImage under = plain.copy(mask->geometry());
        int differ = 0, white = 0, yellow = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                differ += lit(shown.pixel(x, y)) != lit(under.pixel(x, y)) ? 1 : 0;
                white += qBlue(shown.pixel(x, y)) > 60 ? 1 : 0;
                yellow += lit(shown.pixel(x, y)) ? 1 : 0;
            }
        EXPECT_EQ(differ, 0) << "the yellow \"" << caption << "\" is not drawn as its title is";
        EXPECT_EQ(white, 0) << "the white title shows under the yellow \"" << caption << "\"";
        EXPECT_GT(yellow, 0) << caption;
        // Whole: the title under it ends inside it.
        for (int y = 0; y < plain.height(); ++y)
            EXPECT_FALSE(lit(plain.pixel(mask->geometry().right() + 1, y))) << "the yellow \"" << caption << "\" is cut";
    }
}

// The white frame marks the selected Staffel: round its picture and inside the unit panel, from
// the opening of the list on, and never over the unit's status lines.
TEST_F(InfoWindowOnScreen, TheStaffelFrameSurroundsTheSelectedStaffelsPicture)
{
    kav::Setup_GUI(game);  // the German planning layout: the unit panel holds four Staffeln
    QWidget* frame = Find(kav::frmKAV::shpStaffel);
    QWidget* panel = Find(kav::frmKAV::PicUnitData2);
    EXPECT_TRUE(frame->isVisibleTo(panel));
    for (int staffel : {1, 2, 4}) {
        SCOPED_TRACE(staffel);
        if (staffel != 1) QTest::mouseClick(Find(kav::frmKAV::imgAirplane[staffel]), Qt::LeftButton);
        const QRect picture = Find(kav::frmKAV::imgAirplane[staffel])->geometry();
        EXPECT_EQ(frame->geometry(), picture.adjusted(-2, -2, 2, 2));
        EXPECT_TRUE(panel->rect().contains(frame->geometry())) << "the frame runs out of the panel";
        for (kav::ControlId line : {kav::frmKAV::lblFuel, kav::frmKAV::lblAirfield, kav::frmKAV::lblNSorties})
            EXPECT_FALSE(frame->geometry().intersects(Find(line)->geometry())) << line.name;
    }
}

// A Staffel's line under its picture names its ready aircraft, the type and, in the planning,
// its whole strength: with the longest type names the numbers at both ends must still show.
TEST_F(InfoWindowOnScreen, AStaffelLineShowsItsNumbersWithTheLongestTypeNames)
{
    game.PlayerSide = kav::SideCode::British;
    kav::Setup_GUI(game);
    kav::AircraftType& beaufighter = game.AircraftTypes.Writable()[8];
    beaufighter.NAME = "Beaufighter VIF NF";
    beaufighter.IMAGE = "208";
    kav::Unit& squadron = game.Units[31];
    squadron.Side = kav::SideCode::British;
    squadron.Active = 1;
    squadron.Name = "No. 141 Squadron";
    squadron.SlotType1 = 8;
    squadron.Ready1 = 12;
    squadron.Repair1 = 2;
    for (int16_t phase : {kav::GamePhaseCode::Planning, kav::GamePhaseCode::PulseResolving}) {
        SCOPED_TRACE(phase);
        game.GamePhase = phase;
        kav::Get_Unit(game, 31);
        auto* line = Find<QLabel>(kav::frmKAV::lblAC[1]);
        ASSERT_TRUE(line->text().trimmed().startsWith("12 x Beaufighter VIF NF")) << line->text().toStdString();
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->contentsRect().width())
            << "\"" << line->text().toStdString() << "\" is cut at both ends";
    }
}

// Each of the player's buttons reaches a Staffel picture as the game's own: every button selects
// the Staffel; the right one opens its data window, any other (the middle and a side button
// too) closes it.
TEST_F(InfoWindowOnScreen, EachMouseButtonReachesAStaffelAsItsOwn)
{
    kav::Setup_GUI(game);  // the German planning layout: the unit panel holds four Staffeln
    struct Case {
        const char* what;
        Qt::MouseButton button;
        int staffel;
        bool dataWindow;
    };
    const Case cases[] = {{"right", Qt::RightButton, 2, true},
                          {"middle", Qt::MiddleButton, 3, false},
                          {"side", Qt::BackButton, 4, false},
                          {"left", Qt::LeftButton, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(Find(kav::frmKAV::imgAirplane[1]), Qt::RightButton);
        ASSERT_TRUE(Find(kav::frmKAV::picPlaneData)->isVisible()) << "the data window open before";
        QTest::mouseClick(Find(kav::frmKAV::imgAirplane[c.staffel]), c.button);
        EXPECT_EQ(Windows(game).SelectedStaffel, c.staffel);
        EXPECT_EQ(Find(kav::frmKAV::picPlaneData)->isVisible(), c.dataWindow);
    }
}

TEST_F(InfoWindowOnScreen, ARightClickOnAStaffelOpensTheSingleDataWindow)
{
    QTest::mouseClick(Find(kav::frmKAV::imgAirplane[1]), Qt::RightButton);
    EXPECT_EQ(Find(kav::frmKAV::picPlaneData)->geometry(), QRect(200, 400, 152, 158));
    EXPECT_EQ(Find<QLabel>(kav::frmKAV::lblPData[0])->text(), "Bf 110G-4");
}

}  // namespace
