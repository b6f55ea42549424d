// The notice box (see frmAMessage.h).
#include "ui/dialogs/frmAMessage.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/controls/window_layout.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/assets.h"

namespace kav::ui {

namespace {

// The caller's height in twips, in whole pixels (1600 twips, 106 2/3 pixels, fill 107).
int PixelsOf(int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; }

}  // namespace

frmAMessage::frmAMessage(Game& g, const NoticeBox& notice, QWidget* parent)
    : GameWindow(parent, "frmAMessage", QSize(kWidth, 62)),
      designHeight_(PixelsOf(notice.height)),
      withList_(notice.style == 0)
{
    setFixedSize(PixelsOf(notice.width), designHeight_);
    Play_Sound(g, Sound::Buzzer);

    // Style 0 takes the player's side (brown for the British, black otherwise), 1 is British
    // and 2 German; the title text is white in all three.
    const QColor back = notice.style == 1   ? FromBgr(kBritishTitle)
                        : notice.style == 0 ? SideTitleColour(g.PlayerSide)
                                            : FromBgr(kGermanTitle);
    lblTopic_ = AddTitleStrip("lblTopic", QRect(0, 0, 495, kTitleHeight), QString(), back, Qt::white);

    lblMsg_ = new QLabel(this);
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setGeometry(0, 32, 369, kMessageHeight);
    lblMsg_->setFont(BoxFont());
    lblMsg_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A text longer than the box is wide goes on over more lines, inside the inner frame.
    lblMsg_->setWordWrap(true);
    lblMsg_->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
    QPalette palette = lblMsg_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    lblMsg_->setPalette(palette);

    List1_ = new QListWidget(this);
    List1_->setObjectName("List1");
    List1_->setGeometry(96, 60, 161, 30);
    List1_->setFrameShape(QFrame::Box);
    QPalette listPalette = List1_->palette();
    listPalette.setColor(QPalette::Base, QColor(0xd4, 0xd0, 0xc8));  // the inactive-border grey
    List1_->setPalette(listPalette);
    List1_->setFont(BoxFont(8.25, false));
    List1_->setVisible(withList_);
    List1_->viewport()->installEventFilter(this);

    picExit_ = AddCloseMark("picExit", width() - 13, 2);
    picExit_->onAct = [this] { close(); };

    Fill(notice);
}

void frmAMessage::Fill(const NoticeBox& notice)
{
    lblMsg_->setText(FromGameText(notice.text));
    lblTopic_->setText(FromGameText(notice.title));
    List1_->clear();
    for (const std::string& line : notice.listLines) List1_->addItem(FromGameText(line));
    FitToMessage();
}

// The design's message line is 17 high. A message that takes more lines ("The following units
// have been transferred from your command:") is shown whole: the label grows by what its
// lines need, and the list, the frames and the box's foot move down by as much. The box's
// texture covers it however tall it grows.
void frmAMessage::FitToMessage()
{
    const QRect room = lblMsg_->contentsRect();
    const int needed = lblMsg_->fontMetrics()
                           .boundingRect(QRect(0, 0, room.width(), 4096), Qt::TextWordWrap | Qt::AlignHCenter, lblMsg_->text())
                           .height();
    const int extra = std::max(0, needed - kMessageHeight);
    lblMsg_->resize(lblMsg_->width(), kMessageHeight + extra);
    List1_->move(96, 60 + extra);
    setFixedSize(width(), designHeight_ + extra);

    const QPixmap texture = GamePicture(Picture::MessageBackground);
    QPixmap background(size());
    background.fill(QColor(kBoxGrey));
    if (!texture.isNull()) {
        QPainter p(&background);
        p.drawTiledPixmap(background.rect(), texture);
    }
    SetBackgroundPicture(background);

    ClearFrame();
    AddOutline(QRect(0, 0, kWidth, (withList_ ? 107 : 62) + extra));
    AddOutline(QRect(2, 15, 366, (withList_ ? 90 : 45) + extra));
}

// A click on the box closes it, on its surface, its text or a line of its list: the player puts
// the notice he has read away with one click wherever he clicks it, for it may lie over what he
// wants to read next. The title strip keeps it open, and so does the list's scroll bar, which
// shows the rest of a long list; the close mark closes it by itself.
void frmAMessage::mousePressEvent(QMouseEvent* event)
{
    QWidget* at = childAt(event->position().toPoint());
    pressed_ = at == nullptr || at == lblMsg_;
    event->accept();
}

void frmAMessage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) close();
}

bool frmAMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != List1_->viewport()) return GameWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        pressed_ = true;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool click = pressed_ && List1_->viewport()->rect().contains(
                                           static_cast<QMouseEvent*>(event)->position().toPoint());
        pressed_ = false;
        if (click) close();
        return true;
    }
    return GameWindow::eventFilter(watched, event);
}

}  // namespace kav::ui
