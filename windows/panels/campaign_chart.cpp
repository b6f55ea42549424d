// The night results panel and the campaign chart (see campaign_chart.h).
#include "windows/panels/campaign_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ports/controls/colours.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/reports/war_diary.h"
#include "windows/display/window_state.h"
#include "windows/panels/chart_layout.h"

namespace kav {
namespace {

constexpr uint32_t kDotFill = Rgb(255, 255, 0);
constexpr uint32_t kTrendBelow = Rgb(255, 0, 0);   // the trend ends at or below the projection
constexpr uint32_t kTrendAbove = Rgb(0, 192, 0);
constexpr int kSeriesPen = 3;
constexpr float kDotRadius = 3.0f;
// The bomb markers' pictures are 21 pixels high.
constexpr int kMarkerHeight = 21;

// How one weekly series is drawn and labelled in the last played week.
struct SeriesLook {
    int series;
    uint32_t colour;
    int guideEndX;   // the level guide runs from the week's point to this x
    int labelIndex;  // lblAAR element
    int labelLeft;
    uint32_t labelBack;
};

constexpr SeriesLook kAcres{ChartSeries::Acres, Rgb(255, 120, 0), 77, 2, 63, Rgb(255, 182, 147)};
constexpr SeriesLook kSorties{ChartSeries::Sorties, Rgb(33, 33, 255), 17, 0, 3, Rgb(166, 166, 255)};
constexpr SeriesLook kLossRate{ChartSeries::LossRate, Rgb(251, 49, 49), 47, 1, 33, Rgb(255, 176, 176)};
constexpr SeriesLook kPoints{ChartSeries::VictoryPoints, Rgb(80, 80, 80), 122, 4, 93, Rgb(230, 230, 230)};
constexpr SeriesLook kNightLossRate{ChartSeries::NightLossRate, Rgb(128, 0, 0), 47, 5, 33, Rgb(255, 176, 176)};

// The order the lines are drawn in, each over the ones before.
constexpr std::array<SeriesLook, 5> kLineOrder = {kSorties, kNightLossRate, kLossRate, kAcres, kPoints};
// The order of the last week's guide lines, and the series that get a dot (the victory points
// carry the bomb marker instead).
constexpr std::array<SeriesLook, 5> kGuideOrder = {kSorties, kLossRate, kAcres, kPoints, kNightLossRate};
constexpr std::array<SeriesLook, 4> kDotOrder = {kAcres, kSorties, kLossRate, kNightLossRate};

// A week's summary; an empty one outside 0..44, so a week taken from a file reads as nothing.
WeekSummary SummaryOf(const Game& g, int week)
{
    if (!decltype(g.WeekSummaries)::IsValid(week)) return {};
    return g.WeekSummaries[week];
}

double Clamp(double y) { return std::clamp(y, kChartTopY, kChartZeroY); }

int Pixel(double v) { return Store32(v); }

// The top of a bomb marker whose point lies `down` pixels under its top, at a figure's height y.
// The marker stays inside the plot: at the lowest and the highest figures it stands on the zero
// line or hangs from the frame, rather than covering the week numbers under the zero line or the
// illumination row over the frame.
int MarkerTop(double y, int down)
{
    return std::clamp(Pixel(y - down), kChartFrameY + 1, static_cast<int>(kChartZeroY) - kMarkerHeight);
}

// What the chart's picture writes on and beside its plot, as a line of this pen must keep clear
// of it: every scale's number, widened by the pen's half and two pixels round its letters, and
// every caption's patch, which holds its letters with a pixel round them, by the pen's half.
std::vector<ChartBox> WrittenOnThePicture(int pen)
{
    const auto widened = [&](const ChartBox& b, int margin) {
        return ChartBox{b.left - margin, b.top - margin, b.width + 2 * margin, b.height + 2 * margin};
    };
    std::vector<ChartBox> boxes;
    for (int column = 0; column < kChartScaleColumns; ++column)
        for (int step = 0; step <= kChartScaleSteps; ++step) boxes.push_back(widened(ChartScaleNumber(column, step), pen / 2 + 2));
    for (const ChartCaption& c : kChartCaptions) boxes.push_back(widened(c.patch, (pen + 1) / 2));
    return boxes;
}

// The part of a segment, from 0 at its start to 1 at its end, that runs inside the box; empty
// (first not below second) where it does not.
std::pair<double, double> PartInside(double x1, double y1, double x2, double y2, const ChartBox& b)
{
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const std::array<std::pair<double, double>, 4> edges = {{{-dx, x1 - b.left},
                                                             {dx, b.Right() - x1},
                                                             {-dy, y1 - b.top},
                                                             {dy, b.Bottom() - y1}}};
    for (const auto& [p, q] : edges) {
        if (p == 0.0) {
            if (q < 0.0) return {1.0, 0.0};
            continue;
        }
        const double r = q / p;
        if (p < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
    }
    return {t0, t1};
}

// A line of the chart, in whole pixels as the chart's figures are placed. It passes behind what
// the picture writes: where it would cross a scale's number or a caption it leaves a gap, so that
// the number or the caption reads whole.
void Line(WindowControls& window, double x1, double y1, double x2, double y2, uint32_t colour, int pen)
{
    const auto at = [](double v) { return static_cast<float>(Pixel(v)); };
    x1 = at(x1), y1 = at(y1), x2 = at(x2), y2 = at(y2);
    std::vector<std::pair<double, double>> hidden;
    for (const ChartBox& b : WrittenOnThePicture(pen))
        if (const auto part = PartInside(x1, y1, x2, y2, b); part.first < part.second) hidden.push_back(part);
    std::sort(hidden.begin(), hidden.end());
    double from = 0.0;
    const auto draw = [&](double t0, double t1) {
        const float ax = at(x1 + (x2 - x1) * t0), ay = at(y1 + (y2 - y1) * t0);
        const float bx = at(x1 + (x2 - x1) * t1), by = at(y1 + (y2 - y1) * t1);
        if (t1 > t0 && (ax != bx || ay != by || hidden.empty()))
            window.Draw(frmKAV::picChart, Segment{ax, ay, bx, by, colour, pen});
    };
    for (const auto& [t0, t1] : hidden) {
        if (t0 > from) draw(from, t0);
        from = std::max(from, t1);
    }
    if (from < 1.0 || hidden.empty()) draw(from, 1.0);
}

void Dot(WindowControls& window, double x, double y, uint32_t fill)
{
    window.Draw(frmKAV::picChart, Circle{static_cast<float>(x), static_cast<float>(y), kDotRadius, kBlack, 1, fill});
}

std::string TargetName(const Game& g, int target)
{
    return g.Targets[target].Name.Trimmed();
}

bool IsTarget(const Game& g, int target) { return target > 0 && g.Targets.IsValid(target); }

// --- The results panel ---

void ShowResult(Game& g, WindowControls& window)
{
    const int count = g.MissionResultCount;
    if (count < 1) {
        window.SetCaption(frmKAV::lblTypeM, "Mission Type: None");
        window.SetCaption(frmKAV::lblTName2, "Target: None");
        window.SetCaption(frmKAV::lblTDamage, "Target Damage: 0");
        window.SetCaption(frmKAV::lblNUnits, "Number of Bombers: 0");
        window.SetCaption(frmKAV::lblFLosses, "Mission Combat Losses: 0");
        window.SetCaption(frmKAV::lblFLossesT, "Total RAF Losses for Today: 0");
        window.SetCaption(frmKAV::lblELosses, "Total Luftwaffe Losses for Today: 0");
        return;
    }
    if (!IsMissionResultInUse(g, Windows(g).ShownResult)) Windows(g).ShownResult = 1;
    const MissionResult& r = g.MissionResults[static_cast<size_t>(Windows(g).ShownResult)];
    constexpr int kIntruder = 4;  // an intruder's damage is an airfield's, in percent
    window.SetCaption(frmKAV::lblTypeM, "Mission Type: " + std::string(Mission_Type_Text(r.MissionType)));
    window.SetCaption(frmKAV::lblTName2, IsTarget(g, r.Target) ? "Target: " + TargetName(g, r.Target) : "Target: None");
    window.SetCaption(frmKAV::lblTDamage,
                      "Target Damage: " + Str(r.Damage) + (r.MissionType == kIntruder ? "%" : " acres"));
    window.SetCaption(frmKAV::lblNUnits, "Number of Bombers: " + Str(r.Dispatched));
    window.SetCaption(frmKAV::lblFLosses, "Mission Combat Losses: " + Str(r.RafLost));
    window.SetCaption(frmKAV::lblFLossesT, "Total RAF Losses for Today: " + Str(g.RafLossesToday));
    window.SetCaption(frmKAV::lblELosses, "Total Luftwaffe Losses for Today: " + Str(static_cast<int64_t>(g.GermanLossesToday)));
}

void ShowButtons(const Game& g, WindowControls& window)
{
    const int count = g.MissionResultCount;
    for (int i = 0; i <= 2; ++i) {
        // Stepping needs two raids; the war diary needs one.
        const bool enabled = i == 2 ? count >= 1 : count >= 2;
        window.SetEnabled(frmKAV::imgChange[i], enabled);
        window.SetPicture(frmKAV::imgChange[i], enabled ? Picture::ChartButtons[static_cast<size_t>(i)] : Picture::ChartButtonsGreyed[static_cast<size_t>(i)]);
    }
}

// --- The chart ---

// The loss rates by one decimal with a digit on either side of the point ("6.0%", not "6.%").
std::string ValueCaption(const WeekSummary& w, int series)
{
    switch (series) {
    case ChartSeries::Sorties: return std::to_string(w.Sorties) + " sorties";
    case ChartSeries::NightLossRate: return FormatOneDecimal(w.NightLossRate) + "%";
    case ChartSeries::LossRate: return FormatOneDecimal(w.LossRate) + "%";
    case ChartSeries::Acres: return std::to_string(w.Acres) + " acres";
    default: return std::to_string(w.VictoryPoints) + " Points";
    }
}

// A value label's height as the window shows its caption: one line of the chart's small type,
// or two where the figure and its unit take two ("1325" over "Points").
constexpr int kValueLabelHeight = 11;

struct ValueLabel {
    Control<ControlKind::Label> label;
    int left;
    int top;
    int height;
};

// Whether a value box of this top and height, over its scale's column, cuts no number of the
// scale: each number lies wholly under the box or wholly clear of it.
bool CutsNoNumber(int top, int height)
{
    for (int step = 0; step <= kChartScaleSteps; ++step) {
        const ChartBox number = ChartScaleNumber(0, step);
        const bool meets = top < number.Bottom() && number.top < top + height;
        const bool holds = top <= number.top && number.Bottom() <= top + height;
        if (meets && !holds) return false;
    }
    return true;
}

// The top nearest to `top`, a pixel up first, at which a box cuts no scale's number and stays
// between `ceiling` and `floor`; the nearest top between them when there is none within a step.
int NearestTopOnTheScale(int top, int height, int ceiling, int floor)
{
    for (int d = 0; d <= kChartScaleStep; ++d)
        for (int candidate : {top - d, top + d})
            if (candidate >= ceiling && candidate + height <= floor && CutsNoNumber(candidate, height)) return candidate;
    return std::clamp(top, ceiling, std::max(ceiling, floor - height));
}

// The labels of one column (the average and the current loss rate share theirs) stand in the
// order of their lines without covering each other: two that would overlap move apart by
// equal shares, and the column is kept inside the plot. A label on the zero line would cover
// the scales' captions under it ("347 acres" over "Acres Destroyed"); one at the top stays
// under the frame.
void StackColumn(std::vector<ValueLabel*> column)
{
    // Labels of equal height keep the order of their lines. A column holds two or three labels, so
    // an insertion sort does it; std::stable_sort would do the same, but the standard library's
    // version calls a function clang 19 calls deprecated, which fails the sanitizer build.
    for (std::size_t i = 1; i < column.size(); ++i)
        for (std::size_t j = i; j > 0 && column[j]->top < column[j - 1]->top; --j) std::swap(column[j], column[j - 1]);
    for (std::size_t i = 1; i < column.size(); ++i) {
        ValueLabel& upper = *column[i - 1];
        ValueLabel& lower = *column[i];
        const int overlap = upper.top + upper.height - lower.top;
        if (overlap <= 0) continue;
        upper.top -= overlap / 2;
        lower.top += overlap - overlap / 2;
    }
    // From the bottom up, then from the top down: the plot is far taller than any column.
    int floor = static_cast<int>(kChartZeroY);
    for (auto it = column.rbegin(); it != column.rend(); ++it) {
        (*it)->top = std::min((*it)->top, floor - (*it)->height);
        floor = (*it)->top;
    }
    int ceiling = kChartFrameY + 1;
    for (ValueLabel* l : column) {
        l->top = std::max(l->top, ceiling);
        ceiling = l->top + l->height;
    }
    // Each box stands on its scale: it hides a number of the scale whole or keeps clear of it,
    // never cuts one, a few pixels up or down from where it would stand: from the bottom up, as
    // the noughts on the zero line keep the lowest boxes above them, and again from the top
    // down, as the frame keeps the highest under it.
    floor = static_cast<int>(kChartZeroY);
    for (auto it = column.rbegin(); it != column.rend(); ++it) {
        (*it)->top = NearestTopOnTheScale((*it)->top, (*it)->height, kChartFrameY + 1, floor);
        floor = (*it)->top;
    }
    ceiling = kChartFrameY + 1;
    for (ValueLabel* l : column) {
        l->top = NearestTopOnTheScale(l->top, l->height, ceiling, static_cast<int>(kChartZeroY));
        ceiling = l->top + l->height;
    }
}

// The last week's value labels, each centred on its line's level at its column's left.
void PlaceValueLabels(const Game& g, WindowControls& window, int week)
{
    const WeekSummary w = SummaryOf(g, week);
    std::vector<ValueLabel> labels;
    for (const SeriesLook& s : kLineOrder) {
        const auto label = frmKAV::lblAAR[s.labelIndex];
        window.SetBackColour(label, s.labelBack);
        window.SetCaption(label, ValueCaption(w, s.series));
        const int shown = window.Height(label);
        const int height = shown > 0 ? shown : kValueLabelHeight;
        labels.push_back({label, s.labelLeft, Pixel(BarHeight(g, week, s.series)) - height / 2, height});
    }
    for (ValueLabel& l : labels) {
        std::vector<ValueLabel*> column;
        for (ValueLabel& other : labels)
            if (other.left == l.left) column.push_back(&other);
        if (column.front() == &l) StackColumn(column);
    }
    for (const ValueLabel& l : labels) window.Move(l.label, l.left, l.top);
}

// The last played week: value labels after each line, the level guides and the dots.
void MarkLastWeek(const Game& g, WindowControls& window, int week)
{
    const int x = ChartWeekX(week);
    PlaceValueLabels(g, window, week);
    for (const SeriesLook& s : kGuideOrder) {
        const double y = BarHeight(g, week, s.series);
        Line(window, x, y, s.guideEndX, y, kBlack, 1);
    }
    for (const SeriesLook& s : kDotOrder) Dot(window, x, BarHeight(g, week, s.series), kDotFill);
}

void PlotWeek(Game& g, WindowControls& window, int week, int lastWeek)
{
    const auto label = frmKAV::Label18[week];
    window.Move(label, 109 + 15 * week, 32);
    window.SetVisible(label, true);
    window.SetCaption(label, Str(SummaryOf(g, week).Illumination));
    window.BringToFront(label);

    // Week 1 starts with a short level stub from x 125.
    const double fromX = week == 1 ? 125 : ChartWeekX(week - 1);
    const int fromWeek = week == 1 ? 1 : week - 1;
    for (const SeriesLook& s : kLineOrder)
        Line(window, fromX, BarHeight(g, fromWeek, s.series), ChartWeekX(week), BarHeight(g, week, s.series), s.colour,
             kSeriesPen);
    if (week == lastWeek) MarkLastWeek(g, window, week);

    const auto bomb = frmKAV::imgBomb[week];
    window.Move(bomb, ChartWeekX(week) - 7, MarkerTop(BarHeight(g, week, ChartSeries::VictoryPoints), 12));
    window.BringOut(bomb);
}

// The projected final score and, from week 3, the trend, both in week 44's column.
void Project(Game& g, WindowControls& window)
{
    const int week = g.Week;
    if (week >= 43) {
        window.Park(frmKAV::imgPBomb);
        return;
    }
    const double projectionY = BarHeight(g, 0, ChartSeries::Projection);
    const double trendY = BarHeight(g, 0, ChartSeries::Trend);
    window.Move(frmKAV::imgPBomb, 770, MarkerTop(projectionY, 11));
    window.BringOut(frmKAV::imgPBomb);
    if (week < 3) return;
    const int trendX = ChartWeekX(CampaignWeeks);
    Line(window, ChartWeekX(week - 1), BarHeight(g, week - 1, ChartSeries::VictoryPoints), trendX, trendY,
         kBlack, 1);
    Dot(window, trendX, trendY, trendY >= projectionY ? kTrendBelow : kTrendAbove);
}

std::string AverageRoll(int sum, int count)
{
    if (count < 1 || sum < 1) return " 0";
    return FormatOneDecimal(static_cast<double>(sum) / count);
}

void ShowDieRolls(Game& g, WindowControls& window)
{
    window.Move(frmKAV::lblDieroll[0], 755, 424);
    window.BringOut(frmKAV::lblDieroll[0]);
    window.SetCaption(frmKAV::lblDieroll[0], AverageRoll(g.MainForceDieSum, g.MainForceDieCount));
    window.Move(frmKAV::lblDieroll[1], 755, 439);
    window.BringOut(frmKAV::lblDieroll[1]);
    window.SetCaption(frmKAV::lblDieroll[1], AverageRoll(g.OtherRaidDieSum, g.OtherRaidDieCount));
}

void DrawChart(Game& g, WindowControls& window, int mode)
{
    if (mode == 2 || g.Week < 2) {
        window.SetVisible(frmKAV::lblDieroll[0], false);
        window.SetVisible(frmKAV::lblDieroll[1], false);
        return;
    }
    window.ClearDrawing(frmKAV::picChart);
    // A week beyond the campaign (from a file) plots no more than its 44 weeks.
    const int lastWeek = std::min(g.Week - 1, CampaignWeeks);
    for (int week = 1; week <= lastWeek; ++week) PlotWeek(g, window, week, lastWeek);
    Project(g, window);
    ShowDieRolls(g, window);
    for (int i = 0; i <= 3; ++i) window.BringToFront(frmKAV::lblAAR[i]);
}

void Step(Game& g, int direction)
{
    const int count = g.MissionResultCount;
    if (!IsMissionResultInUse(g, Windows(g).ShownResult)) Windows(g).ShownResult = 1;
    for (int steps = 0; steps < count + 2; ++steps) {
        Windows(g).ShownResult = static_cast<int16_t>(Windows(g).ShownResult + direction);
        if (Windows(g).ShownResult > count) Windows(g).ShownResult = 1;
        if (Windows(g).ShownResult < 1) Windows(g).ShownResult = static_cast<int16_t>(count);
        if (g.MissionResults[static_cast<size_t>(Windows(g).ShownResult)].Target > 0) break;
    }
    if (g.MissionResults[static_cast<size_t>(Windows(g).ShownResult)].Target > 0) Mission_Results(g, 2);
}

}  // namespace

double BarHeight(const Game& g, int week, int series)
{
    const WeekSummary w = SummaryOf(g, week);
    double pixels = 0.0;
    switch (series) {
    case ChartSeries::Acres: pixels = 20.0 / 1000.0 * w.Acres; break;
    case ChartSeries::Sorties: pixels = 20.0 / 100.0 * w.Sorties; break;
    case ChartSeries::LossRate: pixels = 20.0f * w.LossRate; break;
    case ChartSeries::VictoryPoints: pixels = 20.0 / 100.0 * w.VictoryPoints; break;
    case ChartSeries::NightLossRate: pixels = 20.0f * w.NightLossRate; break;
    case ChartSeries::Projection: {
        const double projected =
            g.Week == 0 ? 0.0 : std::floor(static_cast<double>(g.VictoryPoints) / g.Week * CampaignWeeks);
        pixels = 20.0 / 100.0 * projected;
        break;
    }
    case ChartSeries::Trend: {
        // Wide enough for any change of a 16-bit score over the weeks left.
        const int64_t last = SummaryOf(g, g.Week - 1).VictoryPoints;
        const int64_t before = SummaryOf(g, g.Week - 2).VictoryPoints;
        const int64_t trend = last + (last - before) * (43 - g.Week);
        pixels = 20.0 / 100.0 * static_cast<double>(trend);
        break;
    }
    default: break;
    }
    return Clamp(kChartZeroY - pixels);
}

void Mission_Results(Game& g, int mode)
{
    WindowControls window = MainWindow(g);
    ShowResult(g, window);
    ShowButtons(g, window);
    DrawChart(g, window, mode);
}

void imgChange_Click(Game& g, int index)
{
    Play_Sound(g, Sound::Click);
    if (g.MissionResultCount < 1) return;
    if (index == 2) g.services.dialogs->ShowWarDiary(WarDiaryPath(g).string());
    else if (index == 1) Step(g, +1);
    else if (index == 0) Step(g, -1);
}

void imgChange_MouseDown(Game& g, int index)
{
    if (index < 0 || index > 2) return;
    MainWindow(g).SetPicture(frmKAV::imgChange[index], Picture::ChartButtonsPressed[static_cast<size_t>(index)]);
}

void imgChange_MouseUp(Game& g, int index)
{
    if (index < 0 || index > 2) return;
    MainWindow(g).SetPicture(frmKAV::imgChange[index], Picture::ChartButtons[static_cast<size_t>(index)]);
}

void imgBomb_MouseMove(Game& g, int week)
{
    if (week < 1 || week > CampaignWeeks) return;
    const WeekSummary w = SummaryOf(g, week);
    std::string tip;
    // A week without a raid in the first slot names nobody, even when later slots flew.
    if (IsTarget(g, w.Raid31Target)) {
        tip = TargetName(g, w.Raid31Target);
        if (IsTarget(g, w.Raid32Target)) tip += ", " + TargetName(g, w.Raid32Target);
        if (IsTarget(g, w.Raid33Target)) tip += ", " + TargetName(g, w.Raid33Target);
    }
    MainWindow(g).SetToolTip(frmKAV::imgBomb[week], tip);
}

void Clear_History_Chart(Game& g)
{
    WindowControls window = MainWindow(g);
    for (int week = 1; week <= CampaignWeeks; ++week) {
        g.WeekSummaries[week] = WeekSummary{};
        window.Park(frmKAV::imgBomb[week]);
        window.Park(frmKAV::Label18[week]);
    }
    window.Park(frmKAV::imgPBomb);
    window.ClearDrawing(frmKAV::picChart);
}

}  // namespace kav
