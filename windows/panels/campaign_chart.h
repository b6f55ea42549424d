// The last night's results and the campaign chart of the status screen: one raid's result at a
// time with its step buttons, and five weekly figures drawn as lines over the chart's fixed
// background, with a bomb marker on each week's victory points, the projected final score, the
// current trend and the campaign's average bombing rolls.
#pragma once

namespace kav {

struct Game;

// The chart's size once the status screen has placed it; its background picture has this size.
inline constexpr int kChartWidth = 788;
inline constexpr int kChartHeight = 460;
// The chart's zero line and the highest position a figure is drawn at.
inline constexpr double kChartZeroY = 397.0;
inline constexpr double kChartTopY = 52.0;
// The line that closes the plot at the top, under the header rows. The last week's value labels
// stand between it and the zero line: below the zero line the picture holds the scales' captions
// and the week axis, above the frame the header rows.
inline constexpr int kChartFrameY = 44;

// Week g's column on the chart, centred at 117 + 15 g (week 1 at 132, week 44 at 777).
constexpr int ChartWeekX(int week) { return 117 + 15 * week; }

// The chart's series as BarHeight numbers them.
namespace ChartSeries {
inline constexpr int Acres = 0;
inline constexpr int Sorties = 1;
inline constexpr int LossRate = 2;
inline constexpr int VictoryPoints = 3;
inline constexpr int NightLossRate = 4;
inline constexpr int Projection = 6;  // the points so far carried on at their average to week 44
inline constexpr int Trend = 7;       // last week's change carried on to the end
}  // namespace ChartSeries

// The y position of one figure: 397 less 20 pixels per 1,000 acres, 100 sorties, 100 points or
// 1 % of loss rate, kept within 52..397. Series 0..4 read the week's summary (0..44); 6 and 7
// ignore the week.
double BarHeight(const Game& g, int week, int series);

// Fills the results panel and its buttons; any mode but 2 also redraws the chart.
void Mission_Results(Game& g, int mode);

// The results panel's buttons: 0 previous raid, 1 next raid, 2 the war diary.
void imgChange_Click(Game& g, int index);
void imgChange_MouseDown(Game& g, int index);
void imgChange_MouseUp(Game& g, int index);

// The tooltip of week g's bomb marker: the targets of that week's first three raid slots.
void imgBomb_MouseMove(Game& g, int week);

// Empties the weekly figures and the chart for a new campaign.
void Clear_History_Chart(Game& g);

}  // namespace kav
