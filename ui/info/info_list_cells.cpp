// The columns of the information lists' rows (see info_list_cells.h).
#include "ui/info/info_list_cells.h"

#include <QStringList>
#include <algorithm>

namespace kav::ui {

std::vector<InfoListCell> InfoListCells(const QString& text, const QRect& row)
{
    std::vector<QString> texts;
    for (const QString& f : text.split('\t'))
        if (!f.isEmpty()) texts.push_back(f);
    std::vector<int> columns;
    if (texts.size() <= 3) columns = {3, 108, 189};                     // airfields
    else if (texts.size() == 4) columns = {3, 84, 172, 285};            // cities
    else columns = {3, 100, 152, 190, 288, 368, 434, 478, 573};         // units
    std::vector<InfoListCell> cells;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const bool last = k + 1 == texts.size();
        const int x = last && texts.size() > 4 ? columns.back() : columns[std::min(k, columns.size() - 1)];
        // A field never runs into the next column.
        const int next = k + 1 < columns.size() && !last ? columns[k + 1] - 2 : row.width();
        cells.push_back({QRect(row.left() + x, row.top(), std::max(0, next - x), row.height()), texts[k]});
    }
    return cells;
}

}  // namespace kav::ui
