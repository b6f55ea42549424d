// Where the information lists draw the fields of a row: each tab-separated field in the column
// under its title, so that the window's painter and a check of what the player sees place them
// alike.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace kav::ui {

struct InfoListCell {
    QRect rect;    // where the field is drawn; a longer text is cut at its right edge
    QString text;
};

// The cells of one row drawn in `row` (the row's rectangle in the list). An empty field takes no
// column; the last field (a unit's status) always takes the last one.
std::vector<InfoListCell> InfoListCells(const QString& text, const QRect& row);

}  // namespace kav::ui
