// Where the campaign chart's fixed picture writes inside and beside its plot: the numbers of the
// four scale columns and the captions of the loss-rate line and of the victory levels. The picture
// tool writes them there, each caption on a clear patch of its own, and the game keeps what it
// draws and places over the picture off them, so that every one of them reads whole.
#pragma once

#include <array>

namespace kav {

// A box of the chart's pixels.
struct ChartBox {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int Right() const { return left + width; }    // one past the last column
    constexpr int Bottom() const { return top + height; }   // one past the last row
};

// The four scale columns at the chart's left, 30 pixels each (sorties, loss rate, acres, points),
// with a number every 20 pixels up from the zero line: 0 to 17 steps.
inline constexpr int kChartScaleColumns = 4;
inline constexpr int kChartScaleColumnWidth = 30;
inline constexpr int kChartScaleSteps = 17;
inline constexpr int kChartScaleStep = 20;

constexpr int ChartScaleStepY(int step) { return 397 - kChartScaleStep * step; }

// The letters of a scale's number: right-aligned before the column's tick marks, from four rows
// above the step's line to two below it (a comma's tail), and clear of the column's first four
// pixels, over which the value box of the column to the left stands out.
constexpr ChartBox ChartScaleNumber(int column, int step)
{
    return {kChartScaleColumnWidth * column + 4, ChartScaleStepY(step) - 4, 21, 7};
}

// A caption the picture writes inside the plot, on a patch of the ground it stands on that holds
// its letters with their soft edges and a pixel round them, which no line of the picture crosses.
struct ChartCaption {
    const char* text;
    ChartBox patch;
    bool centred;  // in its patch; otherwise from its patch's left
};

// The loss-rate line's two captions lie above and below it at the plot's right end, where the
// weeks' lines come last and the projection's column still lies clear to the right; the seven
// victory levels' captions stand in their wedges from the bottom, over week 38.
inline constexpr std::array<ChartCaption, 9> kChartCaptions = {{
    {"Loss Rate - German Advantage", {632, 306, 124, 10}, false},
    {"Loss Rate - British Advantage", {632, 318, 119, 10}, false},
    {"Decisive German", {653, 366, 68, 10}, true},
    {"Major German", {658, 210, 58, 10}, true},
    {"Minor German", {658, 180, 58, 10}, true},
    {"Draw", {676, 157, 22, 10}, true},
    {"Minor British Victory", {645, 134, 84, 10}, true},
    {"Major British", {660, 104, 53, 10}, true},
    {"Decisive British", {655, 68, 64, 10}, true},
}};

}  // namespace kav
