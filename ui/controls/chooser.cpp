// The drop-down choosers (see chooser.h).
#include "ui/controls/chooser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace kav::ui {

namespace {

// The box's own events: a press on its text opens the list, a turn of the wheel over the closed
// box picks nothing.
class ChooserEvents : public QObject {
public:
    explicit ChooserEvents(QComboBox* box) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        // While the list is open its rows and its frame take every mouse event.
        QAbstractItemView* list = box->view();
        list->viewport()->installEventFilter(this);
        if (QWidget* frame = list->parentWidget()) frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == box_) return type == QEvent::Wheel && !box_->view()->isVisible();
        if (watched == box_->lineEdit()) {
            // The text shows what the game chose; a press there is a press on the box, never the
            // start of typing or of marking text.
            if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
            if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                box_->isEnabled()) {
                box_->showPopup();
                openingRelease_ = box_->view()->isVisible();
            }
            return true;
        }
        // The release of the press that opened the list reaches the open list: it ends the click
        // that opened it, and neither picks a row nor counts as a click beside the list that
        // would shut it again.
        if (type == QEvent::MouseButtonPress) openingRelease_ = false;
        if (type != QEvent::MouseButtonRelease || !openingRelease_) return false;
        openingRelease_ = false;
        return true;
    }

private:
    QComboBox* box_;
    bool openingRelease_ = false;
};

}  // namespace

void MakeChooser(QComboBox* combo)
{
    combo->setEditable(true);
    combo->lineEdit()->setReadOnly(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // An editable box would also take its shown text as a pick when it loses the focus (another
    // window comes up) or on Return, and choose again what the game has already carried out: a
    // raid's target chosen again resets its route.
    QObject::disconnect(combo->lineEdit(), SIGNAL(editingFinished()), combo, nullptr);
    QObject::disconnect(combo->lineEdit(), SIGNAL(returnPressed()), combo, nullptr);
    new ChooserEvents(combo);
}

}  // namespace kav::ui
