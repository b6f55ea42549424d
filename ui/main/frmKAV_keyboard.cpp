// The main window's keys: every key pressed or released while the window or one of its controls
// has the focus is seen here first, once, and carried out by the core
// (windows/main/keyboard.h); the focused control still gets it afterwards. And who may hold the
// keyboard, so that a key reaches no control but the one the player sees and has chosen.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "ports/game.h"
#include "rules/protocol/wait.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"
#include "windows/main/keyboard.h"

namespace kav::ui {

namespace {

int GameKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape: return KeyCode::Escape;
    case Qt::Key_Space: return KeyCode::Space;
    case Qt::Key_Left: return KeyCode::Left;
    case Qt::Key_Up: return KeyCode::Up;
    case Qt::Key_Right: return KeyCode::Right;
    case Qt::Key_Down: return KeyCode::Down;
    default: break;
    }
    // Digits and capital letters carry the same codes in both.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
    return 0;
}

int GameShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? kShiftKey : 0) + (m & Qt::ControlModifier ? kCtrlKey : 0) +
           (m & Qt::AltModifier ? kAltKey : 0);
}

// The window's key preview. A key event that no control takes travels up to its parents; it is
// carried out for the first of them only.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(frmKAV& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->window() != &window_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key == last_ && key->timestamp() == lastTime_ && key->type() == lastType_) return false;
        last_ = key;
        lastTime_ = key->timestamp();
        lastType_ = key->type();
        if (key->isAutoRepeat() && key->type() == QEvent::KeyRelease) return false;
        const int code = GameKey(key->key());
        if (code == 0) return false;
        if (key->type() == QEvent::KeyPress) window_.Form_KeyDown(code, GameShift(key->modifiers()));
        else window_.Form_KeyUp(code, GameShift(key->modifiers()));
        return false;
    }

private:
    frmKAV& window_;
    const QKeyEvent* last_ = nullptr;
    quint64 lastTime_ = 0;
    QEvent::Type lastType_ = QEvent::None;
};

// A control that goes out of sight, itself or with its panel, gives the keyboard back to the
// window: a list or a box the player no longer sees must not go on taking the arrows. Qt moves
// the focus off a hidden control only while the window is the active one, and then to the next
// control in the window, which the player has not chosen either.
class KeyboardBack : public QObject {
public:
    explicit KeyboardBack(frmKAV& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || w->isWindow() || w->window() != &window_) return false;
        QWidget* focus = window_.focusWidget();
        if (focus && focus != &window_ && (focus == w || w->isAncestorOf(focus)))
            window_.setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    frmKAV& window_;
};

// In a list of the window, the letters, digits and Space are the window's command keys and
// nothing else: a list left to itself would jump its selection to the next row starting with
// the letter, or toggle its current row on Space, so that the next status key or order acted on
// a row the player never chose. Only Up and Down step a list, and the window shows the unit of
// the row they reach; Home, End and the page keys would move the list's highlight away from the
// unit the panel shows, and the next command would act on one and the status keys on the other.
class CommandKeysOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: break;
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString text = key->text();
        return !text.isEmpty() && text.at(0).isPrint();
    }
};

}  // namespace

void frmKAV::ConnectKeyboard()
{
    qApp->installEventFilter(new KeyPreview(*this));
    qApp->installEventFilter(new KeyboardBack(*this));
    // The handler above sees every key first and the focused control acts on it afterwards, so a
    // control may hold the keyboard only while the player sees it and has chosen it. A drop-down
    // box never holds it: it takes the keys only while its list is open (a window of its own),
    // so that a box closed after a pick cannot turn the next arrow into another pick: a raid's
    // target picked again resets its route and take-off, a status picked again orders the
    // Gruppen chosen in the list. A list holds it once the player clicks it, never by Tab or
    // because the focus passed on from a control that was hidden or disabled.
    auto* commandKeysOnly = new CommandKeysOnly(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractItemView*>(w)) w->installEventFilter(commandKeysOnly);
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            box->setFocusPolicy(Qt::NoFocus);
            if (QLineEdit* text = box->lineEdit()) text->setFocusPolicy(Qt::NoFocus);
        } else if (w->focusPolicy() & Qt::TabFocus) {
            w->setFocusPolicy(Qt::ClickFocus);
        }
    }
}

// A key the player presses while a peer's message is carried out follows that message, in its
// turn with his clicks (rules/protocol/wait.h). The list's rows are read as the key comes: the
// list moves its own highlight by the key at once, and the key shows the row it moved to.
void frmKAV::Form_KeyDown(int key, int shift)
{
    InfoListRows rows;
    if (auto* list = qobject_cast<QListWidget*>(FindControl("lstInfo"))) {
        rows.highlighted = list->currentRow();
        rows.count = list->count();
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->isSelected()) rows.selected.push_back(r);
    }
    CallCore(this, "Carrying out the key", [&] {
        RunGatedHandler(game_, GatedHandler::Key, key, [this, key, shift, rows] {
            KeyResult result = KeyResult::Done;
            CallCore(this, "Carrying out the key", [&] { result = kav::Form_KeyDown(game_, key, shift, rows); });
            if (result == KeyResult::Unload) close();
        });
    });
}

void frmKAV::Form_KeyUp(int key, int shift)
{
    CallCore(this, "Carrying out the key", [&] {
        RunGatedHandler(game_, GatedHandler::Key, key, [this, key, shift] {
            CallCore(this, "Carrying out the key", [&] { kav::Form_KeyUp(game_, key, shift); });
        });
    });
}

}  // namespace kav::ui
