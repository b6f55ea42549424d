// A developer window set by its catalogue (see editor_window.h).
#include "devtools/ui/editor_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

#include "ui/assets.h"
#include "ui/dialogs/window_look.h"

namespace kav::ui {

namespace {

constexpr std::string_view kCaption = "Caption";
constexpr std::string_view kIcon = "Icon";

}  // namespace


EditorWindow::EditorWindow(QWidget* parent) : QWidget(parent) {}

QLabel* EditorWindow::AddText(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->adjustSize();
    l->move(left, top);
    return l;
}

QWidget* EditorWindow::Control(std::string_view name, int index) const
{
    const auto found = controls_.find({QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), index});
    return found == controls_.end() ? nullptr : found->second;
}

void EditorWindow::SetCaption(std::string_view control, int index, const std::string& text)
{
    const QString shown = FromGameText(text);
    if (control == kCaption) {
        setWindowTitle(shown);
        return;
    }
    QWidget* w = Control(control, index);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(combo->findText(shown, Qt::MatchExactly));
        if (combo->isEditable()) combo->setEditText(shown);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(shown);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(shown);
    }
}

void EditorWindow::LoadPicture(std::string_view control, int, const std::string& file)
{
    // A missing icon file leaves the window's icon as it was.
    const QPixmap picture = GamePictureFile(file);
    if (control == kIcon && !picture.isNull()) setWindowIcon(QIcon(picture));
}

void EditorWindow::Move(std::string_view control, int index, int left, int top)
{
    if (QWidget* w = Control(control, index)) w->move(left, top);
}

void EditorWindow::SetSize(std::string_view control, int index, int width, int height)
{
    if (QWidget* w = Control(control, index)) w->resize(width, height);
}

void EditorWindow::SetVisible(std::string_view control, int index, bool visible)
{
    if (QWidget* w = Control(control, index)) w->setVisible(visible);
}

void EditorWindow::SetEnabled(std::string_view control, int index, bool enabled)
{
    if (QWidget* w = Control(control, index)) w->setEnabled(enabled);
}

void EditorWindow::BringToFront(std::string_view control, int index)
{
    if (QWidget* w = Control(control, index)) w->raise();
}

void EditorWindow::SetToolTip(std::string_view control, int index, const std::string& text)
{
    if (QWidget* w = Control(control, index)) w->setToolTip(FromGameText(text));
}

void EditorWindow::SetForeColour(std::string_view control, int index, uint32_t colour)
{
    QWidget* w = Control(control, index);
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff));
    w->setPalette(p);
}

void EditorWindow::ListClear(std::string_view control, int index)
{
    if (auto* combo = qobject_cast<QComboBox*>(Control(control, index))) combo->clear();
}

void EditorWindow::ListAddItem(std::string_view control, int index, const std::string& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(Control(control, index))) combo->addItem(FromGameText(text));
}

void EditorWindow::ListSelect(std::string_view control, int index, int item)
{
    if (auto* combo = qobject_cast<QComboBox*>(Control(control, index))) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(item);
    }
}

int EditorWindow::Width(std::string_view control, int index)
{
    QWidget* w = Control(control, index);
    return w ? w->width() : 0;
}

int EditorWindow::Height(std::string_view control, int index)
{
    QWidget* w = Control(control, index);
    return w ? w->height() : 0;
}

}  // namespace kav::ui
