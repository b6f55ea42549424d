// The night results panel and the campaign chart on seeded weekly summaries: positions of the
// five series, the last week's labels, guides and dots, the bomb markers, the projection and the
// trend, the die-roll averages, raid stepping and the chart's clearing for a new campaign.
#include "windows/display/window_state.h"
#include "windows/panels/campaign_chart.h"
#include "windows/panels/chart_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ports/game.h"
#include "ports/records/target.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

class CampaignChart : public ::testing::Test {
protected:
    CampaignChart()
    {
        g->services = fakes.AsServices();
        for (auto [n, name] : {std::pair{5, "Essen"}, std::pair{7, "Koln"}, std::pair{9, "Kassel"}}) {
            g->Targets[n].Kind = KindCode::City;
            g->Targets[n].Name = name;
        }
    }

    void Result(int16_t type, int16_t target, int16_t damage, int16_t dispatched = 100, int16_t lost = 4)
    {
        ResizeMissionResults(*g, g->MissionResultCount + 1);
        MissionResult& r = g->MissionResults.back();
        r.MissionType = type;
        r.Target = target;
        r.Damage = damage;
        r.Dispatched = dispatched;
        r.RafLost = lost;
    }

    const fakes::ControlState& Chart() const { return fakes.mainWindow.State(frmKAV::picChart); }
    std::string Caption(ControlId c) const { return fakes.mainWindow.Caption(c).value_or("<unset>"); }
    // The lines drawn in one colour and width, in drawing order.
    std::vector<Segment> Lines(uint32_t colour, int pen) const
    {
        std::vector<Segment> out;
        for (const Segment& l : AllLines())
            if (l.colour == colour && l.penWidth == pen) out.push_back(l);
        return out;
    }
    // Every line, and every dot, drawn on the chart, in drawing order.
    std::vector<Segment> AllLines() const { return Drawn<Segment>(); }
    std::vector<Circle> Dots() const { return Drawn<Circle>(); }
    template <class F>
    std::vector<F> Drawn() const
    {
        std::vector<F> out;
        for (const Figure& f : Chart().drawing)
            if (const F* figure = std::get_if<F>(&f)) out.push_back(*figure);
        return out;
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(CampaignChart, FiguresBecomePositionsClampedToThePlot)
{
    g->Week = 3;
    WeekSummary& w = g->WeekSummaries[2];
    w.Acres = 10000;
    w.Sorties = 800;
    w.LossRate = 2.5f;
    w.NightLossRate = 30.0f;
    w.VictoryPoints = 1800;
    g->WeekSummaries[1].VictoryPoints = -40;
    EXPECT_DOUBLE_EQ(BarHeight(*g, 2, ChartSeries::Acres), 197.0);
    EXPECT_DOUBLE_EQ(BarHeight(*g, 2, ChartSeries::Sorties), 237.0);
    EXPECT_DOUBLE_EQ(BarHeight(*g, 2, ChartSeries::LossRate), 347.0);
    EXPECT_DOUBLE_EQ(BarHeight(*g, 2, ChartSeries::NightLossRate), 52.0);
    EXPECT_DOUBLE_EQ(BarHeight(*g, 2, ChartSeries::VictoryPoints), 52.0);
    EXPECT_DOUBLE_EQ(BarHeight(*g, 1, ChartSeries::VictoryPoints), 397.0);
    EXPECT_DOUBLE_EQ(BarHeight(*g, 45, ChartSeries::Acres), 397.0);  // no such week: nothing
}

TEST_F(CampaignChart, PlotsThePlayedWeeksWithTheLastWeeksLabelsGuidesAndDots)
{
    g->Week = 3;
    g->WeekSummaries[1] = WeekSummary{1.5f, 4000, 600, 70, 300, 1.5f, 5, 0, 0};
    g->WeekSummaries[2] = WeekSummary{2.5f, 10000, 800, 30, 1800, 3.5f, 7, 9, 0};
    Mission_Results(*g, 1);
    const auto& w = fakes.mainWindow;

    // Week 1 is a level stub from x 125 to its column, week 2 joins on at x 147.
    const auto acres = Lines(Rgb(255, 120, 0), 3);
    ASSERT_EQ(acres.size(), 2u);
    EXPECT_EQ(acres[0], (Segment{125, 317, 132, 317, Rgb(255, 120, 0), 3}));
    EXPECT_EQ(acres[1], (Segment{132, 317, 147, 197, Rgb(255, 120, 0), 3}));
    EXPECT_EQ(Lines(Rgb(33, 33, 255), 3).back(), (Segment{132, 277, 147, 237, Rgb(33, 33, 255), 3}));
    EXPECT_EQ(Lines(Rgb(251, 49, 49), 3).back(), (Segment{132, 367, 147, 347, Rgb(251, 49, 49), 3}));
    EXPECT_EQ(Lines(Rgb(128, 0, 0), 3).back(), (Segment{132, 367, 147, 327, Rgb(128, 0, 0), 3}));
    EXPECT_EQ(Lines(Rgb(80, 80, 80), 3).back(), (Segment{132, 337, 147, 52, Rgb(80, 80, 80), 3}));
    // The series go down in the order sorties, current loss rate, average loss rate, acres, points.
    std::vector<uint32_t> order;
    for (const Segment& l : AllLines())
        if (l.penWidth == 3 && l.x1 == 125) order.push_back(l.colour);
    EXPECT_EQ(order, (std::vector<uint32_t>{Rgb(33, 33, 255), Rgb(128, 0, 0), Rgb(251, 49, 49), Rgb(255, 120, 0),
                                            Rgb(80, 80, 80)}));

    EXPECT_EQ(w.PositionOf(frmKAV::imgBomb[2]), (fakes::Position{140, 45}));  // hangs from the frame
    EXPECT_EQ(w.PositionOf(frmKAV::imgBomb[1]), (fakes::Position{125, 325}));
    EXPECT_EQ(w.PositionOf(frmKAV::Label18[2]), (fakes::Position{139, 32}));
    EXPECT_EQ(Caption(frmKAV::Label18[1]), " 70");

    // Only the last played week carries the value labels, the guides and the dots.
    EXPECT_EQ(w.PositionOf(frmKAV::lblAAR[2]), (fakes::Position{63, 192}));
    EXPECT_EQ(Caption(frmKAV::lblAAR[2]), "10000 acres");
    EXPECT_EQ(Caption(frmKAV::lblAAR[0]), "800 sorties");
    EXPECT_EQ(Caption(frmKAV::lblAAR[1]), "2.5%");
    EXPECT_EQ(Caption(frmKAV::lblAAR[5]), "3.5%");
    EXPECT_EQ(Caption(frmKAV::lblAAR[4]), "1800 Points");
    // 1800 points stand above the scale: the box hangs a little lower, over the scale's 1700 whole.
    EXPECT_EQ(w.PositionOf(frmKAV::lblAAR[4]), (fakes::Position{93, 49}));
    EXPECT_EQ(w.State(frmKAV::lblAAR[0]).backColour, Rgb(166, 166, 255));
    // The guides run level from the week's points to the scales, each passing behind the scales'
    // numbers at its height: the sorties' 800 sorties leave gaps over the 800, 8%, 8,000 and 800
    // of the four scales; the points' guide at the frame meets none of them.
    const auto guides = Lines(Rgb(0, 0, 0), 1);
    const auto at = [&](float y) {
        std::vector<Segment> level;
        for (const Segment& l : guides)
            if (l.y1 == y && l.y2 == y) level.push_back(l);
        return level;
    };
    EXPECT_EQ(at(237), (std::vector<Segment>{{147, 237, 117, 237, 0, 1}, {92, 237, 87, 237, 0, 1},
                                             {62, 237, 57, 237, 0, 1}, {32, 237, 27, 237, 0, 1}}));
    // (At the frame the trend runs on from week 2 to week 44's column.)
    EXPECT_EQ(at(52), (std::vector<Segment>{{147, 52, 122, 52, 0, 1}, {147, 52, 777, 52, 0, 1}}));
    EXPECT_EQ(at(347), (std::vector<Segment>{{147, 347, 47, 347, 0, 1}}));
    const auto dots = Dots();
    ASSERT_EQ(std::count_if(dots.begin(), dots.end(), [](const Circle& c) { return c.fillColour == Rgb(255, 255, 0); }), 4);
    EXPECT_EQ(dots[0], (Circle{147.0f, 197.0f, 3.0f, 0, 1, Rgb(255, 255, 0)}));
}

// A whole loss rate keeps its decimal ("6.0%", never "6.%"), and so does a rate below 1.
TEST_F(CampaignChart, LossRatesShowADigitOnEitherSideOfThePoint)
{
    g->Week = 2;
    g->WeekSummaries[1].LossRate = 6.0f;
    g->WeekSummaries[1].NightLossRate = 0.5f;
    Mission_Results(*g, 1);
    EXPECT_EQ(Caption(frmKAV::lblAAR[1]), "6.0%");
    EXPECT_EQ(Caption(frmKAV::lblAAR[5]), "0.5%");
}

// The last week's value labels as the window sizes them (one line 11 high, two lines 22): each
// centred on its line, none over another in the loss rates' shared column, and all of them
// between the plot's frame and its zero line, under which the picture holds the scales'
// captions. A box stands on its scale: it hides a number of the scale whole or keeps clear of it,
// a few pixels up or down from its line.
TEST_F(CampaignChart, ValueLabelsStayInThePlotClearOfEachOther)
{
    struct Case {
        const char* what;
        float lossRate, nightLossRate;
        int32_t acres;
        int16_t sorties, points;
        int averageTop, currentTop, acresTop, sortiesTop, pointsTop;
    };
    const Case cases[] = {
        // Lines at y 277 and 275: the labels' 9 rows in common are shared out, and the pair moves
        // down three rows, the upper box over the scale's 6% whole. The figures near the zero line
        // stand above the scale's noughts, their two lines over its 100 or 1%.
        {"close rates, low figures", 6.0f, 6.1f, 347, 10, 24, 280, 269, 371, 371, 371},
        // Equal rates on the zero line: one label over the other, both above the noughts.
        {"equal rates at nothing", 0.0f, 0.0f, 0, 0, 0, 382, 371, 371, 371, 371},
        // Figures beyond the scale: the labels stay under the frame, the lower one under the
        // upper one, which hides the 17% whole.
        {"rates beyond the scale", 17.0f, 30.0f, 20000, 1800, 1800, 60, 49, 45, 45, 45},
        // Far apart, each label is centred on its own line.
        {"rates apart", 2.0f, 5.0f, 10000, 800, 1000, 352, 292, 186, 226, 186},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g->Week = 2;
        g->WeekSummaries[1] = WeekSummary{};
        WeekSummary& w = g->WeekSummaries[1];
        w.LossRate = c.lossRate;
        w.NightLossRate = c.nightLossRate;
        w.Acres = c.acres;
        w.Sorties = c.sorties;
        w.VictoryPoints = c.points;
        for (int i : {0, 2, 4}) WindowControls(fakes.mainWindow).SetSize(frmKAV::lblAAR[i], 29, 22);
        for (int i : {1, 5}) WindowControls(fakes.mainWindow).SetSize(frmKAV::lblAAR[i], 29, 11);
        Mission_Results(*g, 1);
        const auto top = [&](int i) { return fakes.mainWindow.PositionOf(frmKAV::lblAAR[i]).value_or(fakes::Position{}).top; };
        EXPECT_EQ(top(1), c.averageTop);
        EXPECT_EQ(top(5), c.currentTop);
        EXPECT_EQ(top(2), c.acresTop);
        EXPECT_EQ(top(0), c.sortiesTop);
        EXPECT_EQ(top(4), c.pointsTop);
        for (int i : {0, 1, 2, 4, 5}) {
            const int height = WindowControls(fakes.mainWindow).Height(frmKAV::lblAAR[i]);
            for (int step = 0; step <= kChartScaleSteps; ++step) {
                const ChartBox number = ChartScaleNumber(0, step);
                const bool meets = top(i) < number.Bottom() && number.top < top(i) + height;
                const bool hides = top(i) <= number.top && number.Bottom() <= top(i) + height;
                EXPECT_TRUE(!meets || hides) << "lblAAR(" << i << ") cuts the scale's number of step " << step;
            }
        }
        EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::lblAAR[5])->left, 33);
    }
}

TEST_F(CampaignChart, ProjectionAndTrendStandInWeek44sColumn)
{
    g->Week = 11;
    g->VictoryPoints = 250;
    Mission_Results(*g, 1);
    EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::imgPBomb), (fakes::Position{770, 186}));

    // 100 and 120 points in weeks 3 and 4: the trend carries +20 a week to 880 points.
    g->Week = 5;
    g->VictoryPoints = 120;
    g->WeekSummaries[3].VictoryPoints = 100;
    g->WeekSummaries[4].VictoryPoints = 120;
    Mission_Results(*g, 1);
    const Circle trendDot = Dots().back();
    EXPECT_EQ(trendDot, (Circle{777.0f, 221.0f, 3.0f, 0, 1, Rgb(255, 0, 0)}));
    EXPECT_EQ(AllLines().back(), (Segment{177, 373, 777, 221, 0, 1}));

    // A rising trend ahead of the average ends green.
    g->WeekSummaries[3].VictoryPoints = 40;
    Mission_Results(*g, 1);
    EXPECT_EQ(Dots().back().fillColour, Rgb(0, 192, 0));
}

// A week's bomb marker has its points 12 pixels under its top, the projected one its level 11
// pixels under; both keep inside the plot, between its frame (y 44) and its zero line (y 397): at
// no points a marker stands on the zero line, clear of the week numbers under it, and at the top
// of the scale it hangs from the frame, clear of the illumination row.
TEST_F(CampaignChart, BombMarkersStayInsideThePlot)
{
    struct Case {
        const char* what;
        int16_t weekPoints, points;
        int bombTop, projectedTop;
    };
    const Case cases[] = {
        {"no points", 0, 0, 376, 376},
        {"a few points", 30, 1, 376, 376},  // the points at y 391, the projection (22 points) at 392.6
        {"points in the middle", 1000, 40, 185, 210},  // 880 points projected, at y 221
        {"points beyond the scale", 1800, 2000, 45, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g->Week = 2;
        g->WeekSummaries[1] = WeekSummary{};
        g->WeekSummaries[1].VictoryPoints = c.weekPoints;
        g->VictoryPoints = c.points;
        Mission_Results(*g, 1);
        EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::imgBomb[1]), (fakes::Position{125, c.bombTop}));
        EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::imgPBomb), (fakes::Position{770, c.projectedTop}));
    }
}

TEST_F(CampaignChart, TrendOfALargeChangeIsClampedInsteadOfOverflowing)
{
    g->Week = 3;
    g->WeekSummaries[1].VictoryPoints = 0;
    g->WeekSummaries[2].VictoryPoints = 30000;  // 30000 + 30000 x 40 does not fit 16 bits
    EXPECT_DOUBLE_EQ(BarHeight(*g, 0, ChartSeries::Trend), 52.0);
    g->WeekSummaries[1].VictoryPoints = 30000;
    g->WeekSummaries[2].VictoryPoints = -30000;
    EXPECT_DOUBLE_EQ(BarHeight(*g, 0, ChartSeries::Trend), 397.0);
}

TEST_F(CampaignChart, NoProjectionOrTrendInTheLastTwoWeeksAndAfter)
{
    for (int16_t week : {43, 44, 45}) {
        g->Week = week;
        g->VictoryPoints = 1000;
        Mission_Results(*g, 1);
        EXPECT_TRUE(fakes.mainWindow.IsParked(frmKAV::imgPBomb)) << week;
        // Only the last week's guides, level lines (no trend).
        const auto black = Lines(0, 1);
        EXPECT_GE(black.size(), 5u) << week;
        EXPECT_TRUE(std::all_of(black.begin(), black.end(), [](const Segment& l) { return l.y1 == l.y2; })) << week;
        const auto& dots = Dots();
        EXPECT_TRUE(std::all_of(dots.begin(), dots.end(), [](const Circle& c) { return c.fillColour == Rgb(255, 255, 0); }));
    }
    EXPECT_TRUE(fakes.mainWindow.Visible(frmKAV::imgBomb[44]).value_or(false));
}

TEST_F(CampaignChart, AverageDieRollsByOneDecimal)
{
    g->Week = 4;
    g->MainForceDieSum = 45;
    g->MainForceDieCount = 10;
    g->OtherRaidDieSum = 0;
    g->OtherRaidDieCount = 3;
    Mission_Results(*g, 1);
    EXPECT_EQ(Caption(frmKAV::lblDieroll[0]), "4.5");
    EXPECT_EQ(Caption(frmKAV::lblDieroll[1]), " 0");
    // A whole average keeps its decimal: "3.0", never "3.".
    g->MainForceDieSum = 30;
    Mission_Results(*g, 1);
    EXPECT_EQ(Caption(frmKAV::lblDieroll[0]), "3.0");
    EXPECT_EQ(fakes.mainWindow.PositionOf(frmKAV::lblDieroll[1]), (fakes::Position{755, 439}));
    EXPECT_EQ(fakes.mainWindow.Visible(frmKAV::lblDieroll[0]), true);
}

TEST_F(CampaignChart, WeekOneAndStepsLeaveTheChartAndHideTheDieRolls)
{
    g->Week = 1;
    Mission_Results(*g, 1);
    EXPECT_TRUE(fakes.calls.CountStartingWith("ClearDrawing") == 0);
    EXPECT_EQ(fakes.mainWindow.Visible(frmKAV::lblDieroll[0]), false);

    g->Week = 6;
    Mission_Results(*g, 1);
    const size_t drawn = AllLines().size();
    Mission_Results(*g, 2);
    EXPECT_EQ(AllLines().size(), drawn);
    EXPECT_EQ(fakes.mainWindow.Visible(frmKAV::lblDieroll[1]), false);
}

TEST_F(CampaignChart, ANewCampaignStartsWithAnEmptyChart)
{
    g->Week = 6;
    for (int week = 0; week <= 5; ++week) g->WeekSummaries[week].VictoryPoints = static_cast<int16_t>(100 * week);
    Mission_Results(*g, 1);
    Clear_History_Chart(*g);
    const auto& w = fakes.mainWindow;
    EXPECT_TRUE(AllLines().empty());
    EXPECT_TRUE(Dots().empty());
    for (int week = 1; week <= 44; ++week) {
        EXPECT_TRUE(w.IsParked(frmKAV::imgBomb[week])) << week;
        EXPECT_TRUE(w.IsParked(frmKAV::Label18[week])) << week;
        EXPECT_EQ(g->WeekSummaries[week], WeekSummary{}) << week;
    }
    EXPECT_TRUE(w.IsParked(frmKAV::imgPBomb));
    EXPECT_EQ(g->WeekSummaries[0].VictoryPoints, 0);  // entry 0 held nothing to begin with
}

TEST_F(CampaignChart, ResultsPanelShowsTheResultInItsUnits)
{
    g->RafLossesToday = 12;
    g->GermanLossesToday = 70000;
    Result(1, 5, 350, 220, 9);
    Result(4, 9, 40);
    Windows(*g).ShownResult = 1;
    g->Week = 1;
    Mission_Results(*g, 1);
    EXPECT_EQ(Caption(frmKAV::lblTypeM), "Mission Type: Main Force");
    EXPECT_EQ(Caption(frmKAV::lblTName2), "Target: Essen");
    EXPECT_EQ(Caption(frmKAV::lblTDamage), "Target Damage:  350 acres");
    EXPECT_EQ(Caption(frmKAV::lblNUnits), "Number of Bombers:  220");
    EXPECT_EQ(Caption(frmKAV::lblFLosses), "Mission Combat Losses:  9");
    EXPECT_EQ(Caption(frmKAV::lblFLossesT), "Total RAF Losses for Today:  12");
    EXPECT_EQ(Caption(frmKAV::lblELosses), "Total Luftwaffe Losses for Today:  70000");
    Windows(*g).ShownResult = 2;
    Mission_Results(*g, 2);
    EXPECT_EQ(Caption(frmKAV::lblTDamage), "Target Damage:  40%");
    EXPECT_EQ(Caption(frmKAV::lblTName2), "Target: Kassel");
}

TEST_F(CampaignChart, ButtonsFollowTheNumberOfResults)
{
    struct Case {
        int results;
        std::array<const char*, 3> pictures;
        std::array<bool, 3> enabled;
    };
    for (const Case& c : {Case{0, {"617", "618", "619"}, {false, false, false}},
                          Case{1, {"617", "618", "504"}, {false, false, true}},
                          Case{2, {"437", "439", "504"}, {true, true, true}}}) {
        ResizeMissionResults(*g, 0);
        for (int i = 0; i < c.results; ++i) Result(1, 5, 10);
        Windows(*g).ShownResult = 1;
        Mission_Results(*g, 2);
        for (int b = 0; b <= 2; ++b) {
            EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgChange[b]), c.pictures[static_cast<size_t>(b)]) << c.results;
            EXPECT_EQ(fakes.mainWindow.Enabled(frmKAV::imgChange[b]), c.enabled[static_cast<size_t>(b)]) << c.results;
        }
    }
    EXPECT_EQ(Caption(frmKAV::lblTypeM), "Mission Type: Main Force");
    ResizeMissionResults(*g, 0);
    Mission_Results(*g, 2);
    EXPECT_EQ(Caption(frmKAV::lblTypeM), "Mission Type: None");
    EXPECT_EQ(Caption(frmKAV::lblTDamage), "Target Damage: 0");
    EXPECT_EQ(Caption(frmKAV::lblELosses), "Total Luftwaffe Losses for Today: 0");
}

TEST_F(CampaignChart, SteppingSkipsRaidsWithoutATargetAndOpensTheDiary)
{
    Result(1, 5, 100);
    Result(3, 0, 0);
    Result(1, 7, 200);
    Windows(*g).ShownResult = 1;
    imgChange_Click(*g, 1);
    EXPECT_EQ(Windows(*g).ShownResult, 3);
    EXPECT_EQ(Caption(frmKAV::lblTName2), "Target: Koln");
    imgChange_Click(*g, 1);
    EXPECT_EQ(Windows(*g).ShownResult, 1);
    imgChange_Click(*g, 0);
    EXPECT_EQ(Windows(*g).ShownResult, 3);
    EXPECT_EQ(fakes.calls.CountStartingWith("Play_SoundBuffer"), 3);
    imgChange_Click(*g, 2);
    EXPECT_EQ(fakes.calls.CountStartingWith("ShowWarDiary"), 1);

    // No raid with a target: the steps give up and the panel is left as it was.
    ResizeMissionResults(*g, 0);
    Result(3, 0, 0);
    Result(3, 0, 0);
    Windows(*g).ShownResult = 1;
    fakes.calls.Clear();
    imgChange_Click(*g, 1);
    EXPECT_EQ(fakes.calls.CountStartingWith("SetCaption"), 0);
}

TEST_F(CampaignChart, PressedAndReleasedFaces)
{
    imgChange_MouseDown(*g, 1);
    EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgChange[1]), "440");
    imgChange_MouseUp(*g, 1);
    EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgChange[1]), "439");
    imgChange_MouseDown(*g, 2);
    EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgChange[2]), "503");
}

TEST_F(CampaignChart, BombTooltipNamesTheWeeksFirstRaids)
{
    struct Case {
        int16_t raids[3];
        const char* tip;
    };
    for (const Case& c : {Case{{5, 7, 9}, "Essen, Koln, Kassel"}, Case{{5, 0, 9}, "Essen, Kassel"},
                          Case{{0, 7, 9}, ""}, Case{{9, 0, 0}, "Kassel"}}) {
        g->WeekSummaries[4].Raid31Target = c.raids[0];
        g->WeekSummaries[4].Raid32Target = c.raids[1];
        g->WeekSummaries[4].Raid33Target = c.raids[2];
        imgBomb_MouseMove(*g, 4);
        EXPECT_EQ(fakes.mainWindow.State(frmKAV::imgBomb[4]).toolTip, c.tip);
    }
}

}  // namespace
}  // namespace kav
