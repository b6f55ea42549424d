// The drawing kit shared by the picture and clip tools: the game's 1940s palette (map paper,
// olive, khaki, field grey), stencilled lettering cut from DejaVu Sans Bold, the national
// markings, aircraft silhouettes and the night-sky elements of the clips.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace kav::content::art {

namespace colour {
inline const QColor Paper(222, 211, 178);
inline const QColor PaperDark(196, 182, 142);
inline const QColor Olive(86, 90, 52);
inline const QColor OliveDark(52, 56, 32);
inline const QColor Khaki(168, 152, 104);
inline const QColor FieldGrey(104, 112, 98);
inline const QColor FieldGreyDark(62, 68, 60);
inline const QColor Ink(34, 32, 26);
inline const QColor Cream(236, 226, 196);
inline const QColor RoundelRed(160, 36, 30);
inline const QColor RoundelBlue(36, 52, 104);
inline const QColor RoundelYellow(214, 176, 50);
inline const QColor NightSky(14, 20, 34);
inline const QColor Fire(242, 140, 40);
}  // namespace colour

// Loads the DejaVu faces once; exits with a message when they are missing, since every picture
// with lettering needs them.
void LoadFonts();
QFont StencilFont(double pixelSize);
QFont PlainFont(double pixelSize, bool bold = false);

// The outline of text in stencil letters: DejaVu Sans Bold with the bridges a stencil cutter
// leaves across closed letters. The path starts at the baseline's left end.
QPainterPath StencilPath(const QString& text, double pixelSize);
// Draws stencilled text centred in a box, shrunk until it fits.
void DrawStencil(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, double maxPixelSize);
// Draws plain DejaVu text centred in a box.
void DrawPlain(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, double pixelSize,
               bool bold = false);

// The national markings: the RAF roundel and the Luftwaffe's Balkenkreuz.
void DrawRoundel(QPainter& p, QPointF centre, double radius, bool withYellowRing = false);
void DrawBalkenkreuz(QPainter& p, QPointF centre, double half);

// Aircraft silhouettes, nose to the right. engines: 1, 2 or 4; heavy: a big four-engined bomber.
void DrawAircraftSide(QPainter& p, const QRectF& box, int engines, bool heavy, const QColor& body, bool british);
// Seen from above, nose pointing up, centred in the box.
void DrawAircraftPlan(QPainter& p, const QRectF& box, int engines, const QColor& body);

// Speckled grain over a picture, so flat fills read as paper or painted metal.
void Grain(QPainter& p, const QRectF& box, int seed, int strength);
// Four rivets inset in the corners of a plate.
void Rivets(QPainter& p, const QRectF& box, double inset, double radius);

}  // namespace kav::content::art
