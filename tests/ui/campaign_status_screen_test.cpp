// The campaign status screen on the real main window, as the player sees it: the research
// picture shown whole from its top left with each row under its level labels, and the upper
// bar's two headings inside the bar and over the panels they head.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <algorithm>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/started_window.h"
#include "ui/assets.h"
#include "ui/main/frmKAV.h"
#include "windows/panels/campaign_status.h"

namespace {

using kav::ui::frmKAV;

class StatusScreenOnWindow : public ::testing::Test {
protected:
    StatusScreenOnWindow()
    {
        s.window.CloseTitle();
        s.window.show();
    }
    QLabel* Label(kav::ControlId c) { return qobject_cast<QLabel*>(s.window.FindWidget(c)); }
    void Open(int side)
    {
        s.game().PlayerSide = static_cast<int16_t>(side);
        kav::Ops_Briefing(s.game());
    }

    kav::test::ManualClockInUse clock;
    kav::test::StartedWindow s;
};

// The rows of pixels of `picture`, between x0 and x1, that hold anything but the ground's tone.
std::vector<int> InkedRows(const QImage& picture, int x0, int x1, int y0, int y1)
{
    std::vector<int> rows;
    for (int y = std::max(0, y0); y < std::min(y1, picture.height()); ++y) {
        for (int x = x0; x < x1; ++x) {
            if (qGray(picture.pixel(x, y)) > 150) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

TEST_F(StatusScreenOnWindow, TheResearchPanelShowsItsPictureUnsqueezedWithEachRowUnderItsLevels)
{
    for (int side : {kav::SideCode::British, kav::SideCode::German}) {
        Open(side);
        QLabel* panel = Label(kav::frmKAV::picRandD);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), QRect(133, 140, 241, 144));
        const QImage file = kav::ui::GamePicture(side == kav::SideCode::British ? 628 : 629).toImage();
        ASSERT_EQ(file.size(), QSize(320, 144));
        // What the panel shows is the picture's left 241 pixels, pixel for pixel.
        const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), QSize(241, 144));
        const QImage left = file.copy(0, 0, 241, 144).convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < 144; ++y)
            for (int x = 0; x < 241; ++x)
                if (shown.pixel(x, y) != left.pixel(x, y) && !panel->childAt(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << "side " << side;

        // Each row's icon and name lie in the band of the row's level labels.
        const int own[] = {111, 112, 113, 0};
        for (int row = 0; row < 4; ++row) {
            const QRect value = Label(kav::frmKAV::lblValue[own[row]])->geometry();
            const std::vector<int> ink = InkedRows(file, 4, 188, value.top() - 6, value.bottom() + 8);
            ASSERT_FALSE(ink.empty()) << "side " << side << " row " << row;
            EXPECT_GE(ink.front(), value.top()) << "side " << side << " row " << row;
            EXPECT_LE(ink.back(), value.bottom()) << "side " << side << " row " << row;
        }
        // The column heads, the two national markings, stand over the own and the known columns.
        for (int column : {111, 211}) {
            const QRect value = Label(kav::frmKAV::lblValue[column])->geometry();
            int left = 320, right = -1;
            for (int y = 2; y < 24; ++y)
                for (int x = 188; x < 241; ++x)
                    if (qGray(file.pixel(x, y)) > 150 || qRed(file.pixel(x, y)) > 150) {
                        if (x >= value.left() && x <= value.right()) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                    }
            ASSERT_LE(left, right) << "side " << side << " column " << column;
            EXPECT_NEAR((left + right) / 2.0, value.center().x(), 2.0) << "side " << side << " column " << column;
        }
    }
}

TEST_F(StatusScreenOnWindow, TheUpperBarsHeadingsFitTheBarOverTheirPanels)
{
    Open(kav::SideCode::British);
    QLabel* bar = Label(kav::frmKAV::Label19);
    ASSERT_NE(bar, nullptr);
    const QString caption = bar->text();
    ASSERT_TRUE(caption.startsWith("          Research and Development"));
    const QFontMetrics fm(bar->font());
    // Left-aligned: the leading blanks take their room too.
    EXPECT_LE(fm.horizontalAdvance(caption), bar->contentsRect().width()) << "the caption runs off the bar";
    const auto extent = [&](const QString& heading) {
        const int at = static_cast<int>(caption.indexOf(heading));
        const int left = bar->x() + fm.horizontalAdvance(caption.left(at));
        return std::pair{left, left + fm.horizontalAdvance(heading)};
    };
    const auto [researchLeft, researchRight] = extent("Research and Development");
    const auto [summaryLeft, summaryRight] = extent("Summary of Last Week's Missions");
    const QRect research = Label(kav::frmKAV::picRandD)->geometry();
    const QRect results = s.window.FindWidget(kav::frmKAV::picOpsBriefing)->geometry();
    EXPECT_GE(researchLeft, research.left());
    EXPECT_LE(researchRight, research.right());
    EXPECT_GE(summaryLeft, results.left());
    EXPECT_LE(summaryRight, results.right());
    // The victory text over the bar's middle covers neither heading.
    const QRect victory = Label(kav::frmKAV::Label23)->geometry();
    EXPECT_LT(researchRight, victory.left());
    EXPECT_GT(summaryLeft, victory.right());
}

}  // namespace
