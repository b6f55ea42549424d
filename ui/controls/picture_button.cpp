// A picture with a raised and a pressed face (see picture_button.h).
#include "ui/controls/picture_button.h"

#include <QMouseEvent>

#include "ui/assets.h"

namespace kav::ui {

// Both faces are loaded here, and the raised one shows from the start, as it does again after
// SetFaces.
PictureButton::PictureButton(QWidget* parent, const char* name, int raised, int pressed, QRect geometry)
    : QLabel(parent), raised_(GamePicture(raised)), pressedFace_(GamePicture(pressed))
{
    setObjectName(name);
    setGeometry(geometry);
    ShowFace(false);
}

void PictureButton::SetFaces(int raised, int pressed)
{
    raised_ = GamePicture(raised);
    pressedFace_ = GamePicture(pressed);
    // Clearing the press means that a release following a press made before the faces changed runs
    // no onAct and leaves the new raised face showing.
    pressed_ = false;
    ShowFace(false);
}

void PictureButton::ShowFace(bool pressed)
{
    setPixmap(pressed ? pressedFace_ : raised_);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // The event is accepted, so it goes no further up to the parent window.
    event->accept();
    pressed_ = true;
    ShowFace(true);
    if (onPress) onPress();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Only a release after a press that SetFaces has not since cleared acts.
    if (!pressed_) return;
    pressed_ = false;
    ShowFace(false);
    // The position is relative to the button, so rect() tests whether the release fell on the
    // picture.
    if (onAct && (actAnywhere || rect().contains(event->position().toPoint()))) onAct();
}

}  // namespace kav::ui
