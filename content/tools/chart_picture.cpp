// The campaign chart's background, 788 x 460: the header rows over the 44 week columns, the
// four scale columns, the victory fan whose wedges are the victory levels, the 4 % loss-rate
// line and the legend strip. The game only draws over it, so every position here is one the
// game's plotting relies on: week g's column centred at 117 + 15 g, the zero line at y 397, 20
// pixels per step of every scale. Also the two bomb markers (grey: a week's points; yellow: the
// projection).
#include "content/tools/chart_picture.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "content/tools/art.h"
#include "windows/panels/chart_layout.h"

namespace kav::content {
namespace {

constexpr double kZeroY = 397;
constexpr double kFrameY = 44;
constexpr double kPlotLeft = 120;
constexpr double kPlotRight = 786;
// The header rows' tops: months, moons, illumination; the plot's frame closes the last. The
// status screen's "Campaign Summary" bar lies over the picture's rows 5 to 21, so the rows begin
// under it, in the chart's small type; the game writes each week's illumination at y 32 in
// labels 11 high, whose figures stand from row 33 down. The rows are not ruled off: the months'
// names fill their row down to the moons, and a line between them would cross the names.
constexpr double kMonthRowY = 22;
constexpr double kMoonRowY = 28;
constexpr double kIlluminationRowY = 33;
// The months' names stand on this line, their tails clear of the moons under them.
constexpr double kMonthBaseline = 27;
constexpr double kMonthType = 7;
constexpr double kMoonRadius = 1.5;
constexpr double kMoonY = 31;

double WeekX(int week) { return 117 + 15.0 * week; }

const QColor kPaper(236, 232, 218);
const QColor kGridLine(196, 190, 170);
const QColor kInk(40, 38, 32);
const QColor kSortiesBlue(33, 33, 255);
const QColor kLossRed(251, 49, 49);
const QColor kNightLossRed(128, 0, 0);
const QColor kAcresOrange(255, 120, 0);
const QColor kPointsGrey(80, 80, 80);

void Text(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, double size,
          Qt::Alignment align = Qt::AlignCenter, bool bold = false)
{
    p.setFont(art::PlainFont(size, bold));
    p.setPen(colour);
    p.drawText(box, static_cast<int>(align), text);
}

// A caption in a narrow box, centred or against the box's right edge, pressed together sideways
// when its letters would run out of the box, so that it keeps its height and leaves `clear`
// pixels at its sides.
void NarrowText(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, double size,
                Qt::Alignment align = Qt::AlignHCenter, double clear = 2)
{
    p.save();
    p.setFont(art::PlainFont(size));
    const double needs = QFontMetricsF(p.font()).horizontalAdvance(text);
    const double room = box.width() - 2 * clear;
    const double fixedX = align & Qt::AlignRight ? box.right() - clear : box.center().x();
    if (needs > room) {
        p.translate(fixedX, 0);
        p.scale(room / needs, 1);
        p.translate(-fixedX, 0);
    }
    p.setPen(colour);
    // Pressed together, the letters are wider than the box before the pressing: they are not
    // cut at its edges.
    p.drawText(align & Qt::AlignRight ? box.adjusted(0, 0, -clear, 0) : box,
               static_cast<int>(align | Qt::AlignVCenter | Qt::TextDontClip), text);
    p.restore();
}

// A bomb seen from the side, nose down, in the box.
void Bomb(QPainter& p, const QRectF& box, const QColor& body)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = box.width(), h = box.height();
    const double cx = box.center().x();
    p.setPen(QPen(QColor(20, 20, 20), 1));
    // The fins at the top.
    p.setBrush(body.darker(130));
    p.drawPolygon(QPolygonF({QPointF(cx - w * 0.42, box.top() + 0.5), QPointF(cx + w * 0.42, box.top() + 0.5),
                             QPointF(cx + w * 0.18, box.top() + h * 0.3), QPointF(cx - w * 0.18, box.top() + h * 0.3)}));
    // The body, rounded at the nose.
    p.setBrush(body);
    QPainterPath shell;
    shell.addRoundedRect(QRectF(cx - w * 0.3, box.top() + h * 0.22, w * 0.6, h * 0.76), w * 0.3, w * 0.3);
    p.drawPath(shell);
    p.setPen(QPen(body.lighter(150), 1));
    p.drawLine(QPointF(cx - w * 0.1, box.top() + h * 0.35), QPointF(cx - w * 0.1, box.top() + h * 0.8));
    p.restore();
}

void Moon(QPainter& p, QPointF c, double radius, int phase)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(QColor(60, 64, 80));
    p.drawEllipse(c, radius, radius);
    QPainterPath lit;
    lit.addEllipse(c, radius, radius);
    if (phase < 4) {
        QPainterPath shade;
        const double offset = phase == 1 ? 0 : phase == 2 ? radius : 2 * radius;
        shade.addEllipse(c - QPointF(offset, 0), radius + 0.5, radius + 0.5);
        lit = phase == 1 ? QPainterPath() : lit.subtracted(shade);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 236, 160));
    p.drawPath(lit);
    p.restore();
}

// The three header rows over the week columns, above the plot's frame: the months, the moon of
// each week (the moon waxes one quarter a week from a crescent in week 1), and the illumination,
// which the game writes into its row at y 32.
void HeaderRows(QPainter& p)
{
    static const char* const kMonths[] = {"Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar", "Apr", "May"};
    // First week of each month in the campaign's calendar (1 August .. 29 May, weekly).
    static const int kMonthFirstWeek[] = {1, 6, 10, 14, 19, 23, 27, 31, 36, 40, 45};
    const double rows[] = {kMonthRowY, kMoonRowY, kIlluminationRowY, kFrameY};
    const char* const captions[] = {"Month", "Moon State", "Illumination (%)"};
    for (int r = 0; r < 3; ++r)
        Text(p, QRectF(2, rows[r], 114, rows[r + 1] - rows[r]), captions[r], kInk, 6.5,
             Qt::AlignRight | Qt::AlignVCenter, true);
    // Hinted, so that the letters keep to whole pixel rows above the moons; the tips of the tall
    // letters ("b"), which the bar would hide, are left off.
    QFont monthType = art::PlainFont(kMonthType);
    monthType.setHintingPreference(QFont::PreferFullHinting);
    p.save();
    p.setClipRect(QRectF(kPlotLeft, kMonthRowY, kPlotRight - kPlotLeft, kMoonRowY - kMonthRowY + 2));
    p.setFont(monthType);
    const QFontMetricsF months(p.font());
    for (int m = 0; m < 10; ++m) {
        const double left = WeekX(kMonthFirstWeek[m]) - 7.5;
        const double right = WeekX(kMonthFirstWeek[m + 1]) - 7.5;
        p.setPen(QPen(kGridLine, 1));
        p.drawLine(QPointF(left, kMonthRowY), QPointF(left, kMoonRowY));
        const QString name = kMonths[m];
        p.setPen(kInk);
        p.drawText(QPointF((left + right - months.horizontalAdvance(name)) / 2, kMonthBaseline), name);
    }
    p.restore();
    for (int week = 1; week <= 44; ++week) Moon(p, QPointF(WeekX(week), kMoonY), kMoonRadius, week % 4 + 1);
}

// The victory points a week that bound the seven victory levels' wedges.
const double kLevelBounds[] = {0, 22, 26, 30, 32, 36, 40};

// The ground of a wedge: grey from 22 to 26, 30 to 32 and 36 to 40 points a week.
QColor WedgeGround(int wedge)
{
    const bool grey = wedge == 1 || wedge == 3 || wedge == 5;
    return grey ? QColor(208, 204, 192) : QColor(244, 242, 232);
}

// The wedge a point of the plot lies in.
int WedgeAt(QPointF at)
{
    const double week = (at.x() - 117) / 15.0;
    const double pointsPerWeek = (kZeroY - at.y()) / (0.2 * week);
    int wedge = 0;
    while (wedge < 6 && pointsPerWeek > kLevelBounds[wedge + 1]) ++wedge;
    return wedge;
}

// The seven victory levels as wedges from the zero point of week 0: the lines of 22, 26, 30,
// 32, 36 and 40 points a week, grey between 22 and 26, 30 and 32, 36 and 40.
void VictoryFan(QPainter& p)
{
    const QPointF origin(117, kZeroY);
    auto edge = [&](double pointsPerWeek) {
        // Where the line of that many points a week leaves the plot on the right.
        const double week = (kPlotRight - 117) / 15.0;
        return QPointF(kPlotRight, kZeroY - 0.2 * pointsPerWeek * week);
    };
    p.save();
    p.setClipRect(QRectF(kPlotLeft, kFrameY, kPlotRight - kPlotLeft, kZeroY - kFrameY));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int wedge = 0; wedge < 7; ++wedge) {
        p.setBrush(WedgeGround(wedge));
        // The highest level has no upper line: its wedge fills the plot above 40 points a week
        // up to the frame, over the first weeks as well.
        const QPolygonF area = wedge < 6 ? QPolygonF({origin, edge(kLevelBounds[wedge]), edge(kLevelBounds[wedge + 1])})
                                         : QPolygonF({origin, edge(kLevelBounds[wedge]), QPointF(kPlotRight, kFrameY),
                                                      QPointF(origin.x(), kFrameY)});
        p.drawPolygon(area);
    }
    p.setPen(QPen(QColor(150, 146, 130), 1));
    for (int b = 1; b <= 6; ++b) p.drawLine(origin, edge(kLevelBounds[b]));
    p.restore();
}

// The four scale columns at the left: sorties, loss rate, acres and points, one step each 20
// pixels, each captioned below the zero line.
void ScaleColumns(QPainter& p)
{
    struct Column {
        const QColor& colour;
        const char* caption[2];
    };
    const Column columns[] = {{kSortiesBlue, {"Number of", "Sorties"}},
                              {kLossRed, {"Bomber", "Loss Rate"}},
                              {kAcresOrange, {"Acres", "Destroyed"}},
                              {kPointsGrey, {"Victory", "Points"}}};
    for (int c = 0; c < 4; ++c) {
        const double left = 30.0 * c;
        const QColor tint = columns[c].colour.lighter(c == 3 ? 260 : 185);
        p.fillRect(QRectF(left + 1, kFrameY, 28, kZeroY - kFrameY), QColor(tint.red(), tint.green(), tint.blue(), 70));
        p.setPen(QPen(columns[c].colour, 1));
        p.drawLine(QPointF(left + 29.5, kFrameY), QPointF(left + 29.5, kZeroY));
        for (int step = 0; step <= 17; ++step) {
            const double y = kZeroY - 20.0 * step;
            p.setPen(QPen(columns[c].colour, 1));
            p.drawLine(QPointF(left + 25, y), QPointF(left + 29, y));
            QString mark;
            if (c == 0 || c == 3) mark = QString::number(step * 100);
            else if (c == 1) mark = QString::number(step) + "%";
            else mark = step == 0 ? "0" : QString::number(step) + ",000";
            // Within the column's room for numbers, clear of the value box of the column to
            // the left, which stands out over this column's first pixels.
            const ChartBox room = ChartScaleNumber(c, step);
            NarrowText(p, QRectF(room.left, y - 5, room.width, 10), mark, columns[c].colour.darker(120), 6.5, Qt::AlignRight, 0);
        }
        NarrowText(p, QRectF(left, kZeroY + 2, 30, 8), columns[c].caption[0], columns[c].colour.darker(120), 5.5);
        NarrowText(p, QRectF(left, kZeroY + 9, 30, 8), columns[c].caption[1], columns[c].colour.darker(120), 5.5);
    }
}

void PlotFrame(QPainter& p)
{
    p.setPen(QPen(kGridLine, 1));
    for (int week = 0; week <= 44; ++week) {
        const double x = WeekX(week) + 7.5;
        p.drawLine(QPointF(x, kFrameY), QPointF(x, kZeroY));
    }
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(0, kFrameY), QPointF(kPlotRight, kFrameY));
    p.drawLine(QPointF(0, kZeroY), QPointF(kPlotRight, kZeroY));
    p.drawLine(QPointF(kPlotRight, kFrameY), QPointF(kPlotRight, kZeroY));
    // The week axis.
    for (int week = 1; week <= 44; ++week)
        Text(p, QRectF(WeekX(week) - 8, kZeroY + 2, 16, 9), QString::number(week), kInk, 7);
    Text(p, QRectF(kPlotLeft, kZeroY + 10, kPlotRight - kPlotLeft, 9), "Game Turn", kInk, 7.5, Qt::AlignCenter, true);
}

// 4 % on the loss-rate scale: below it the British are ahead on losses.
void LossRateLine(QPainter& p)
{
    const double y = kZeroY - 20 * 4;
    p.setPen(QPen(QColor(220, 30, 30), 1));
    p.drawLine(QPointF(kPlotLeft, y), QPointF(kPlotRight, y));
}

// The captions inside the plot, the loss-rate line's and the victory levels', each on a patch of
// the ground round it that hides the week columns' lines behind its letters.
void PlotCaptions(QPainter& p)
{
    for (const ChartCaption& c : kChartCaptions) {
        const QRectF patch(c.patch.left, c.patch.top, c.patch.width, c.patch.height);
        p.fillRect(patch, WedgeGround(WedgeAt(patch.center())));
        const QString text = QString::fromLatin1(c.text);
        const bool lossRate = text.startsWith("Loss Rate");
        const QColor ink = lossRate ? QColor(180, 20, 20) : QColor(90, 86, 74);
        // The letters stand in a line as high as the patch, from two pixels inside its left edge
        // or about its middle.
        const QRectF line = c.centred ? QRectF(patch.center().x() - 70, patch.top(), 140, 10)
                                      : QRectF(patch.left() + 1, patch.top(), 200, 10);
        Text(p, line, text, ink, 7, (c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter, true);
    }
}

// The legend strip: two rows whose die-roll values the game writes at (755, 424) and (755, 439).
void Legend(QPainter& p)
{
    const double rows[2] = {424, 439};
    auto lineKey = [&](double x, double row, const QString& caption, const QColor& colour, double width) {
        Text(p, QRectF(x, row, 104, 13), caption, kInk, 7.5, Qt::AlignRight | Qt::AlignVCenter);
        p.setPen(QPen(colour, width));
        p.drawLine(QPointF(x + 108, row + 6.5), QPointF(x + 130, row + 6.5));
    };
    lineKey(0, rows[0], "Number of Sorties:", kSortiesBlue, 3);
    lineKey(140, rows[0], "Average Loss Rate:", kLossRed, 3);
    lineKey(280, rows[0], "Current Loss Rate:", kNightLossRed, 3);
    lineKey(420, rows[0], "Acres Destroyed:", kAcresOrange, 3);

    Text(p, QRectF(0, rows[1], 104, 13), "Victory Points:", kInk, 7.5, Qt::AlignRight | Qt::AlignVCenter);
    Bomb(p, QRectF(112, rows[1] - 1, 11, 15), QColor(150, 150, 150));
    Text(p, QRectF(140, rows[1], 124, 13), "Projected Victory Level:", kInk, 7.5, Qt::AlignRight | Qt::AlignVCenter);
    Bomb(p, QRectF(272, rows[1] - 1, 11, 15), QColor(250, 220, 40));
    Text(p, QRectF(300, rows[1], 124, 13), "Current Victory Trend:", kInk, 7.5, Qt::AlignRight | Qt::AlignVCenter);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(430, rows[1] + 10), QPointF(450, rows[1] + 4));
    p.setBrush(QColor(0, 192, 0));
    p.drawEllipse(QPointF(450, rows[1] + 4), 3, 3);
    p.setRenderHint(QPainter::Antialiasing, false);

    Text(p, QRectF(540, rows[0], 212, 13), "Average Bombing Dieroll (Main Force):", kInk, 7.5,
         Qt::AlignRight | Qt::AlignVCenter);
    Text(p, QRectF(540, rows[1], 212, 13), "Average Bombing Dieroll (Other Raids):", kInk, 7.5,
         Qt::AlignRight | Qt::AlignVCenter);
}

void ChartLook(QPainter& p, const QRectF& r)
{
    p.fillRect(r, kPaper);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    VictoryFan(p);
    PlotFrame(p);
    ScaleColumns(p);
    HeaderRows(p);
    LossRateLine(p);
    PlotCaptions(p);
    Legend(p);
}

}  // namespace

bool DrawChartPicture(const PictureEntry& e, QPainter& p, const QRectF& r)
{
    if (e.look == "chart") {
        ChartLook(p, r);
        return true;
    }
    if (e.look == "chartbomb") {
        Bomb(p, r.adjusted(1, 0, -1, 0), e.label == "yellow" ? QColor(250, 220, 40) : QColor(150, 150, 150));
        return true;
    }
    return false;
}

}  // namespace kav::content
