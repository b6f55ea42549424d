// The question box (see frmAnswer.h).
#include "ui/dialogs/frmAnswer.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav::ui {

namespace {

constexpr int kMessageWidth = 353;
constexpr int kMessageHeight = 33;

// A word wider than the message is broken so that it is wrapped inside the box rather than
// running past both its edges: a path (a long installation folder) after the last "/" or "\"
// that fits on the line, between two folders' names; a word without one (a file name without a
// blank, as the other computer may send one) where the line is full.
QString BreakLongWords(const QString& text)
{
    const QFontMetrics fm(BoxFont());
    QString shown;
    QString word;
    const auto endWord = [&] {
        while (fm.horizontalAdvance(word) > kMessageWidth) {
            qsizetype fits = 1;
            while (fits < word.size() && fm.horizontalAdvance(word.left(fits + 1)) <= kMessageWidth) ++fits;
            const qsizetype folder =
                std::max(word.lastIndexOf('/', fits - 1), word.lastIndexOf('\\', fits - 1));
            if (folder > 0) fits = folder + 1;
            shown += word.left(fits) + '\n';
            word.remove(0, fits);
        }
        shown += word;
        word.clear();
    };
    for (QChar c : text) {
        if (c == ' ' || c == '\n') {
            endWord();
            shown += c;
        } else {
            word += c;
        }
    }
    endWord();
    return shown;
}

// The text as the label shows it. A text with a line break of its own (a file error's reason
// under its path) loses the blanks before each break, which would only push the break onto a
// line of its own.
QString ShownText(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        if (c == '\n')
            while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        shown += c;
    }
    return BreakLongWords(FromGameText(shown));
}

// The design's message label holds two lines. A longer message (a file error's reason under its
// path, a question about a turn file) is shown whole: the label, and the box under it, grow by
// the lines it needs beyond those two, and the buttons move down with them, as far under its
// last line as they stand under the second.
int ExtraMessageHeight(const std::string& text)
{
    const QFontMetrics fm(BoxFont());
    const QRect room(0, 0, kMessageWidth, 4096);
    const int needed = fm.boundingRect(room, Qt::TextWordWrap | Qt::AlignHCenter, ShownText(text)).height();
    const int twoLines = fm.boundingRect(room, Qt::AlignHCenter, "A\nA").height();
    return std::max(0, needed - twoLines);
}

}  // namespace

frmAnswer::frmAnswer(Game& g, const AnswerBox& box, QWidget* parent)
    : GameWindow(parent, "frmAnswer", QSize(kWidth, kHeight + ExtraMessageHeight(box.text))), g_(g)
{
    constexpr int W = kWidth;
    const int extra = height() - kHeight;
    const int H = height();

    // Style 0 takes the side's colours, white on brown or on black (also before a side is
    // chosen); any other style the neutral strip with black text.
    const bool neutral = box.style != 0;
    lblTopic_ = AddTitleStrip("lblTopic", QRect(0, 0, W, kTitleHeight), FromGameText(box.title),
                              neutral ? QColor(kNeutralTitle) : SideTitleColour(g.PlayerSide),
                              neutral ? QColor(Qt::black) : QColor(Qt::white));

    lblMsg_ = new QLabel(ShownText(box.text), this);
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setGeometry(16, 32, kMessageWidth, kMessageHeight + extra);
    lblMsg_->setFont(BoxFont());
    lblMsg_->setWordWrap(true);
    lblMsg_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette palette = lblMsg_->palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::HighlightedText));
    lblMsg_->setPalette(palette);

    struct ButtonDesign {
        int index, raised, pressed, x;
        const char* answer;
    };
    const bool yesNo = box.buttons == "Yes/No";
    const bool ok = box.buttons == "OK";
    for (const ButtonDesign& b : {ButtonDesign{1, 104, 105, 152, "OK"}, ButtonDesign{2, 100, 101, 88, "Yes"},
                                  ButtonDesign{3, 102, 103, 216, "No"}}) {
        auto* button = new PictureButton(this, "imgButton", b.raised, b.pressed, QRect(b.x, 64 + extra, 75, 28));
        button->setProperty("index", b.index);
        const char* answer = b.answer;
        button->onAct = [this, answer] { Choose(answer); };
        button->setVisible(b.index == 1 ? ok : yesNo);
        buttons_[b.index] = button;
    }

    picExit_ = AddCloseMark("picExit", W - 14, 2);
    // The close mark closes at once, without a sound and without an answer.
    picExit_->onAct = [this] {
        if (!choosing_) reject();
    };

    AddOutline(QRect(0, 0, W, H));
    AddLine(QLine(2, 15, W - 2, 15));
    AddLine(QLine(2, 15, 2, H - 3));
    AddLine(QLine(W - 3, 15, W - 3, H - 3));
    AddLine(QLine(2, H - 3, W - 3, H - 3));

    Play_Sound(g_, Sound::Buzzer);
}

void frmAnswer::Choose(const char* answer)
{
    // A second click during the wait after the first changes nothing.
    if (choosing_) return;
    choosing_ = true;
    Play_Sound(g_, Sound::Click);
    answer_ = answer;
    Wait_Ms(g_, kAfterClickMs);
    accept();
}

}  // namespace kav::ui
