// The question box (see frmAnswer.h).
#include "ui/dialogs/frmAnswer.h"

#include <QApplication>

#include "engine/game.h"
#include "engine/night/sounds_and_clips.h"
#include "engine/night/wait.h"

namespace kav::ui {

frmAnswer::frmAnswer(Game& g, const AnswerBox& box, QWidget* parent)
    : GameWindow(parent, "frmAnswer", QSize(kWidth, kHeight)), g_(g)
{
    constexpr int W = kWidth;
    constexpr int H = kHeight;

    // Style 0 takes the side's colours, white on brown or on black (also before a side is
    // chosen); any other style the neutral strip with black text.
    const bool neutral = box.style != 0;
    lblTopic_ = AddTitleStrip("lblTopic", QRect(0, 0, W, kTitleHeight), FromGameText(box.title),
                              neutral ? QColor(kNeutralTitle) : SideTitleColour(g.PlayerSide),
                              neutral ? QColor(Qt::black) : QColor(Qt::white));

    lblMsg_ = new QLabel(FromGameText(box.text), this);
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setGeometry(16, 32, 353, 33);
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
        auto* button = new PictureButton(this, "imgButton", b.raised, b.pressed, QRect(b.x, 64, 75, 28));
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

    Play_Sound(g_, kBoxOpensSound);
}

void frmAnswer::Choose(const char* answer)
{
    // A second click during the wait after the first changes nothing.
    if (choosing_) return;
    choosing_ = true;
    Play_Sound(g_, kButtonClickSound);
    answer_ = answer;
    Wait_Ms(g_, kAfterClickMs);
    accept();
}

}  // namespace kav::ui
