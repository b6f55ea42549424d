// The information window's lists over the staged campaign, where the player looks: the enlarged
// unit lists can be read to their last row, the title marks leave the column titles free, and the
// German airfield list's repair panel hides the flak panel under it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/staged_campaign.h"
#include "ui/main/frmKAV.h"
#include "windows/display/window_state.h"
#include "windows/main/close_buttons.h"
#include "windows/main/situation_display.h"
#include "windows/panels/info_window.h"
#include "windows/panels/unit_commands.h"

namespace {

using kav::Game;
using kav::ui::frmKAV;

class InfoListsOnScreen : public ::testing::Test {
protected:
    InfoListsOnScreen()
    {
        g.services = fakes.AsServices();
        g.services.mainWindow = window.get();
        g.services.display = &display;
        kav::test::StartStagedCampaign(g, fakes.platform);
        kav::test::PlaceTargets(*window, g);
        g.GamePhase = kav::GamePhaseCode::Planning;
        window->show();
    }

    template <class W = QWidget>
    W* Find(kav::ControlId control)
    {
        return qobject_cast<W*>(window->FindWidget(control));
    }
    void Open(int side, int kind, int target = 0)
    {
        g.PlayerSide = static_cast<int16_t>(side);
        Windows(g).InfoListKind = static_cast<int16_t>(kind);
        if (target) Windows(g).SelectedTarget = static_cast<int16_t>(target);
        kav::View_Info(g);
        QCoreApplication::processEvents();
    }

    kav::test::ManualClockInUse clock;
    kav::fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    std::unique_ptr<frmKAV> window = std::make_unique<frmKAV>(g);
    kav::SituationDisplay display;
};

// The part of a child that its container shows, in the container's pixels.
QRect Seen(const QWidget* child)
{
    return child->geometry() & child->parentWidget()->rect();
}

TEST_F(InfoListsOnScreen, TheEnlargedUnitListsCanBeReadToTheirLastRow)
{
    // Every Gruppe in service: more rows than the German window's height holds.
    for (int u = 1; u <= 30; ++u) {
        g.Units[u].ArrivalTurn = 1;
        g.Units[u].DepartureTurn = 44;
    }
    const auto within = [](const QRect& outer, const QRect& inner) {
        return inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
    };
    for (int side : {kav::SideCode::German, kav::SideCode::British}) {
        Open(side, kav::InfoList::Units);
        kav::imgExit_Click(g, 9);  // enlarge
        QCoreApplication::processEvents();
        auto* list = Find<QListWidget>(kav::frmKAV::lstInfo);
        ASSERT_GT(list->count(), 0);
        const QRect seen = Seen(list);
        const QScrollBar* bar = list->verticalScrollBar();
        const QRect last = list->visualItemRect(list->item(list->count() - 1)).translated(list->viewport()->pos() + list->pos());
        if (within(seen, last)) continue;  // every row fits
        ASSERT_TRUE(bar->isVisible()) << "side " << side << ": rows cut off and no scroll bar";
        const QRect barSeen(bar->mapTo(list->parentWidget(), QPoint(0, 0)), bar->size());
        EXPECT_TRUE(within(seen, barSeen)) << "side " << side << ": the scroll bar ends outside the window";
        // Scrolled to its end, the last row shows whole.
        list->scrollToBottom();
        QCoreApplication::processEvents();
        const QRect end = list->visualItemRect(list->item(list->count() - 1)).translated(list->viewport()->pos() + list->pos());
        EXPECT_TRUE(within(seen, end)) << "side " << side << ": the last row is cut";
    }
}

// The command panel beside the British unit list, as tall as the list, is a panel with its
// picture down to the window's bottom edge, its commands at its top and bottom; not a black gap.
TEST_F(InfoListsOnScreen, TheBritishCommandPanelShowsItsPictureToItsFullHeight)
{
    Open(kav::SideCode::British, kav::InfoList::Units);
    auto* panel = Find<QLabel>(kav::frmKAV::picUInfo);
    EXPECT_EQ(panel->geometry(), QRect(661, 15, 176, 753));
    const QRect seen = Seen(panel);
    EXPECT_GE(seen.height(), 740);
    const QImage shown = panel->grab(QRect(QPoint(0, 0), seen.size())).toImage();
    int ground = 0, black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (panel->childAt(x, y)) continue;
            ++ground;
            if ((shown.pixel(x, y) & 0xFFFFFF) == 0) ++black;
        }
    EXPECT_LT(black, ground / 100) << "of " << ground << " pixels of the panel's ground, " << black << " are black";
    EXPECT_EQ(Find(kav::frmKAV::imgUnitS[5])->pos(), QPoint(4, 717));
    EXPECT_TRUE(seen.contains(Find(kav::frmKAV::imgUnitS[5])->geometry().translated(panel->pos())));
}

// Before the unit list is first opened, the lists and the forecast card open with only their
// close mark on the header: the help and size marks, which the unit list places at its own
// header's end, cover none of the titles ("Size (acres)", "Status (%)", "Tonight's Forecast").
TEST_F(InfoListsOnScreen, TheTitleMarksCoverNoTitleOfTheHeader)
{
    struct Case {
        int side, kind, target;
    };
    for (const Case& c : {Case{kav::SideCode::British, kav::InfoList::Cities, 1},
                          Case{kav::SideCode::German, kav::InfoList::Airfields, 42},
                          Case{kav::SideCode::British, kav::InfoList::Weather, 0}}) {
        Open(c.side, c.kind, c.target);
        auto* header = Find<QLabel>(kav::frmKAV::lblHeader);
        auto* info = Find(kav::frmKAV::picInfo);
        std::vector<QRect> titles;
        const QFontMetrics titleType(Find<QLabel>(kav::frmKAV::lblMask)->font());
        for (const kav::HeaderTitle& t : kav::Header_Titles(c.kind)) {
            const QString caption = QString::fromLatin1(t.caption.data(), qsizetype(t.caption.size())).trimmed();
            titles.push_back(QRect(t.left, 0, titleType.horizontalAdvance(caption), header->height()));
        }
        if (titles.empty()) {
            const QFontMetrics type(header->font());
            titles.push_back(type.boundingRect(header->contentsRect(), int(header->alignment()), header->text()));
        }
        for (int mark = 7; mark <= 11; ++mark) {
            QWidget* m = window->FindWidget(kav::frmKAV::imgExit[mark]);
            if (m->parentWidget() != info || !m->isVisibleTo(info) || !info->rect().intersects(m->geometry())) continue;
            for (const QRect& title : titles)
                EXPECT_FALSE(title.translated(header->pos()).intersects(m->geometry()))
                    << "kind " << c.kind << ": mark " << mark << " covers a title of the header";
        }
        kav::imgExit_Click(g, 11);
    }
}

// The repair panel lies over the flak panel in the German airfield list: after the city list has
// filled the flak captions, nothing of them shows through the repair panel.
TEST_F(InfoListsOnScreen, TheRepairPanelHidesTheFlakPanelUnderIt)
{
    g.GermanCP = 5;
    Open(kav::SideCode::German, kav::InfoList::Cities, 1);
    kav::imgExit_Click(g, 11);
    Open(kav::SideCode::German, kav::InfoList::Airfields, 42);
    auto* info = Find(kav::frmKAV::picInfo);
    QWidget* repairPanel = Find(kav::frmKAV::picAirfield);
    ASSERT_TRUE(repairPanel->isVisibleTo(info));
    ASSERT_FALSE(Find<QLabel>(kav::frmKAV::lblFlak)->text().isEmpty());
    const QRect area = repairPanel->geometry() & info->rect();
    const QImage withFlak = info->grab(area).toImage();
    Find(kav::frmKAV::picFlak)->hide();
    const QImage withoutFlak = info->grab(area).toImage();
    EXPECT_EQ(withFlak, withoutFlak) << "the flak panel shows through the repair panel";
}

// The pool caption and count of the replacement commands: for replacements the caption shows
// whole beside its count; for a change of type the type box opens over the caption, which then
// lies wholly under the box, so that no stray end of it shows beside the box.
TEST_F(InfoListsOnScreen, ThePoolCaptionShowsWholeOrLiesWhollyUnderTheTypeBox)
{
    g.BritishCP = 5;
    Open(kav::SideCode::British, kav::InfoList::Units);
    QWidget* panel = Find(kav::frmKAV::picUInfo);
    auto* caption = Find<QLabel>(kav::frmKAV::lblReplaceA[1]);
    auto* count = Find<QLabel>(kav::frmKAV::lblReplaceA[0]);
    QWidget* types = Find(kav::frmKAV::cboReplaceA);

    kav::imgUnitS_Click(g, 3);
    ASSERT_TRUE(caption->isVisibleTo(panel));
    ASSERT_TRUE(caption->text().startsWith("Available ")) << caption->text().toStdString();
    const QFontMetrics type(caption->font());
    const QRect text(caption->pos(), QSize(type.horizontalAdvance(caption->text()), caption->height()));
    EXPECT_LE(text.width(), caption->contentsRect().width()) << caption->text().toStdString();
    EXPECT_FALSE(text.intersects(count->geometry())) << "the count lies on the caption";
    EXPECT_FALSE(types->isVisibleTo(panel));

    kav::imgUnitS_Click(g, 4);
    ASSERT_TRUE(types->isVisibleTo(panel));
    ASSERT_TRUE(caption->isVisibleTo(panel));
    const QImage shown = panel->grab().toImage();
    caption->hide();
    const QImage without = panel->grab().toImage();
    EXPECT_EQ(shown, without) << "part of \"" << caption->text().toStdString() << "\" shows beside the type box";
}

}  // namespace
