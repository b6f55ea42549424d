// The main window's keys: every key pressed or released while the window or one of its controls
// has the focus is seen here first, once, and carried out by the core
// (windows/main/keyboard.h); the focused control still gets it afterwards.
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include "ports/game.h"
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

}  // namespace

void frmKAV::ConnectKeyboard() { qApp->installEventFilter(new KeyPreview(*this)); }

void frmKAV::Form_KeyDown(int key, int shift)
{
    InfoListRows rows;
    if (auto* list = qobject_cast<QListWidget*>(FindControl("lstInfo"))) {
        rows.highlighted = list->currentRow();
        rows.count = list->count();
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->isSelected()) rows.selected.push_back(r);
    }
    KeyResult result = KeyResult::Done;
    CallCore(this, "Carrying out the key", [&] { result = kav::Form_KeyDown(game_, key, shift, rows); });
    if (result == KeyResult::Unload) close();
}

void frmKAV::Form_KeyUp(int key, int shift)
{
    CallCore(this, "Carrying out the key", [&] { kav::Form_KeyUp(game_, key, shift); });
}

}  // namespace kav::ui
