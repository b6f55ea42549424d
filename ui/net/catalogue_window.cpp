// A window whose controls the core sets by name (see catalogue_window.h).
#include "ui/net/catalogue_window.h"

#include <QLabel>
#include <QPalette>

#include "ui/assets.h"
#include "ui/controls/lines_and_shapes.h"

namespace kav::ui {

// A fixed table from a raised face to its pressed face: 364 gives 365 and 492 gives 495. Any value
// outside the table comes back unchanged.
int PressedFace(int raised)
{
    switch (raised) {
    case 364: return 365;
    case 492: return 495;
    case 491: return 497;
    case 598: return 599;
    case 601: return 602;
    case 498: return 501;
    case 499: return 502;
    default: return raised;
    }
}

// The label is registered first, so that Register places it at `geometry` on `parent`. The font,
// wrapping, alignment and colour are then set on the placed label.
QLabel* CatalogueWindow::AddLabel(QWidget* parent, const char* name, int index, QRect geometry, const QString& text,
                                  QColor colour)
{
    auto* l = Register(new QLabel(text, parent), name, index, geometry);
    // The design's lettering is narrower than the shipped face at its size.
    l->setFont(BoxFont(7.5));
    // Without wrapping, a caption wider than its box is cut off instead of spilling onto a second
    // line.
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DimTextWhenDisabled(l);
    SetTextColour(l, colour);
    return l;
}

// The same `name` is both the widget's name and its catalogue name, so buttons that share a name,
// such as "imgButton", are told apart only by `index`.
PictureButton* CatalogueWindow::AddButton(QWidget* parent, const char* name, int index, QRect geometry, int raised)
{
    return Register(new PictureButton(parent, name, raised, PressedFace(raised), geometry), name, index, geometry);
}

// The Base role paints the box's background and the Text role its letters. Boxes use the 8.25 face
// rather than the labels' 7.5.
void CatalogueWindow::DarkBox(QWidget* w, QColor text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(64, 64, 64));
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
    w->setFont(BoxFont(8.25, false));
}

// The strip spans the whole window width. The text stops 16 pixels short of the right edge, which
// leaves room for a close mark such as the host window's at width - 13.
void CatalogueWindow::AddTitle(const char* strip, const char* label, int textLeft, const QString& text)
{
    auto* s = Register(new QLabel(this), strip, kNoIndex, {0, 0, width(), kTitleHeight});
    SetBackground(s, QColor(kNeutralTitle));
    AddLabel(this, label, kNoIndex, {textLeft, 0, width() - textLeft - 16, kTitleHeight}, text, Qt::black);
}

// The shape and the four lines cover the whole window and are transparent to the mouse, so clicks
// still reach the controls under them even after they are raised above them.
void CatalogueWindow::AddFrame()
{
    Register(new ShapeItem(this, ShapeItem::Form::Rectangle, Qt::black, 1, QColor(), Qt::NoBrush), "shpWindow",
             kNoIndex, rect())
        ->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i <= 3; ++i)
        Register(new LineItem(this, Qt::black, 1), "linWindow", i, rect())->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// GameWindow is built first, so the widget already exists when NamedControls takes a reference to
// it.
CatalogueWindow::CatalogueWindow(QWidget* parent, const char* name, QSize size)
    : GameWindow(parent, name, size), NamedControls(static_cast<QWidget&>(*this))
{
}

}  // namespace kav::ui
