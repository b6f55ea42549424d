// The drawn controls of the windows' maps and panels: lines and shapes, which Qt has no
// widget for. Each is a transparent child widget of its container that paints itself.
#pragma once

#include <QColor>
#include <QWidget>

namespace kav::ui {

// A line between two points given in its container's pixels; the widget covers the line's
// bounding box so that stacking (front, back) works as for any other control.
class LineItem : public QWidget {
    Q_OBJECT

public:
    LineItem(QWidget* parent, QColor colour, int width);
    void SetEnds(int x1, int y1, int x2, int y2);
    void SetColour(QColor colour);
    QLine Ends() const { return ends_; }
    QColor Colour() const { return colour_; }
    int PenWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLine ends_;
    QColor colour_;
    int width_;
};

// A rectangle or circle with a border and a fill (solid, none, or hatched diagonal lines).
class ShapeItem : public QWidget {
    Q_OBJECT

public:
    enum class Form { Rectangle, Circle };
    ShapeItem(QWidget* parent, Form form, QColor border, int borderWidth, QColor fill, Qt::BrushStyle fillStyle);
    void SetBorder(QColor colour, int width);
    void SetFill(QColor colour, Qt::BrushStyle style);
    void SetForm(Form form) { form_ = form; update(); }
    Form GetForm() const { return form_; }
    QColor Border() const { return border_; }
    int BorderWidth() const { return borderWidth_; }
    QColor Fill() const { return fill_; }
    Qt::BrushStyle FillStyle() const { return fillStyle_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Form form_;
    QColor border_;
    int borderWidth_;
    QColor fill_;
    Qt::BrushStyle fillStyle_;
};

}  // namespace kav::ui
