// The picture buttons of the game's windows: a picture the player presses, which shows a
// pressed face while held.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <functional>

namespace kav::ui {

// A picture with a raised and a pressed face. It shows the pressed face while a mouse button
// is held on it and the raised face again on release; `onPress` runs as it is pressed and
// `onAct` after the release: only when the release is over the picture (a click), or wherever
// the mouse is released when `actAnywhere` is set.
class PictureButton : public QLabel {
    Q_OBJECT

public:
    PictureButton(QWidget* parent, const char* name, int raised, int pressed, QRect geometry);

    std::function<void()> onPress;
    std::function<void()> onAct;
    bool actAnywhere = false;

    // New faces; the raised one shows.
    void SetFaces(int raised, int pressed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowFace(bool pressed);

    QPixmap raised_;
    QPixmap pressedFace_;
    bool pressed_ = false;
};

}  // namespace kav::ui
