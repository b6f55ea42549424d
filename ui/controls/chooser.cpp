// The drop-down choosers (see chooser.h).
#include "ui/controls/chooser.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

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

// A chooser shows every name whole: the text it shows from its first letter (an airfield's
// name comes with the blanks of its 20 characters after it, and the box would keep its end in
// view: "euruppin"), and, where the design's width is too narrow for its text or its longest
// item ("Wiesbaden-Erbenheim"), the box grows to the right as far as its panel lets it. Its
// drop-down list is as wide as its longest item.
class WholeNames : public QObject {
public:
    explicit WholeNames(QComboBox* box) : QObject(box), box_(box), designWidth_(box->width())
    {
        QLineEdit* edit = box->lineEdit();
        box->view()->setTextElideMode(Qt::ElideNone);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            edit->setCursorPosition(0);
            Fit();
        });
        connect(box->model(), &QAbstractItemModel::rowsInserted, this, &WholeNames::Fit);
        connect(box->model(), &QAbstractItemModel::rowsRemoved, this, &WholeNames::Fit);
        connect(box->model(), &QAbstractItemModel::modelReset, this, &WholeNames::Fit);
    }

private:
    void Fit()
    {
        const QFontMetrics fm(box_->font());
        QString shown = box_->lineEdit()->text();
        while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
        int widest = fm.horizontalAdvance(shown);
        for (int i = 0; i < box_->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(box_->itemText(i)));
        // The edit keeps two pixels either side of its text, and the box its frame and arrow.
        QStyleOptionComboBox option;
        option.initFrom(box_);
        option.editable = true;
        const int needed =
            box_->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest + 4, fm.height()), box_).width();
        int width = std::max(designWidth_, needed);
        if (const QWidget* panel = box_->parentWidget()) width = std::min(width, std::max(designWidth_, panel->width() - box_->x()));
        box_->resize(width, box_->height());
        QAbstractItemView* list = box_->view();
        list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth());
    }

    QComboBox* box_;
    int designWidth_;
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
    new WholeNames(combo);
}

}  // namespace kav::ui
