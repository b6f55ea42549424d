// A developer window set by its catalogue (see editor_window.h).
#include "devtools/ui/editor_window.h"

#include <QIcon>
#include <QLabel>

#include "ui/assets.h"
#include "ui/controls/window_look.h"

namespace kav::ui {

namespace {

constexpr std::string_view kCaption = "Caption";
constexpr std::string_view kIcon = "Icon";

}  // namespace

EditorWindow::EditorWindow(QWidget* parent) : QWidget(parent), NamedControls(static_cast<QWidget&>(*this)) {}

QLabel* EditorWindow::AddText(QWidget* parent, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    // The label takes the size of its text before it is moved, so callers give only its position.
    l->adjustSize();
    l->move(left, top);
    return l;
}

void EditorWindow::SetCaption(std::string_view control, int index, const std::string& text)
{
    // The match is exact and the index is ignored for "Caption"; any other name goes to the common
    // setter with its index.
    if (control == kCaption) setWindowTitle(FromGameText(text));
    else NamedControls::SetCaption(control, index, text);
}

void EditorWindow::LoadPicture(std::string_view control, int index, const std::string& file)
{
    if (control != kIcon) {
        NamedControls::LoadPicture(control, index, file);
        return;
    }
    // The file is resolved through GamePictureFile. A picture that fails to load leaves the
    // current icon in place.
    const QPixmap picture = GamePictureFile(file);
    if (!picture.isNull()) setWindowIcon(QIcon(picture));
}

}  // namespace kav::ui
