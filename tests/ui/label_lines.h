// The lines a word-wrapped label shows its plain text in, laid out as the label draws them:
// broken at the text's own line breaks and where a line is full. Shared by the boxes' test and
// the window audit.
#pragma once

#include <QLabel>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <vector>

namespace kav::test {

struct LabelLine {
    QString text;  // with the break that ends it (a line separator) when the text broke there
    qreal width;   // as drawn, without the blanks that end it
};

struct LabelLines {
    std::vector<LabelLine> lines;
    int room = 0;  // the width the lines are laid out in
};

inline LabelLines LinesShown(const QLabel& label)
{
    QString text = label.text();
    text.replace(QChar('\n'), QChar::LineSeparator);
    QRect room = label.contentsRect();
    const int margin = label.margin() + std::max(0, label.indent());
    room.adjust(margin, margin, -margin, -margin);
    QTextLayout layout(text, label.font());
    QTextOption option(label.alignment());
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    LabelLines shown;
    shown.room = room.width();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        shown.lines.push_back({text.mid(line.textStart(), line.textLength()), line.naturalTextWidth()});
    }
    layout.endLayout();
    return shown;
}

}  // namespace kav::test
