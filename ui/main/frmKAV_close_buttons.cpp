// The close and size buttons of the main window's panels (imgExit 0..13): where each sits, its
// tooltip, and the mouse on it. What a click does is the core's (windows/main/close_buttons.h).
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

#include "ports/controls/pictures.h"
#include "ui/assets.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"
#include "windows/main/close_buttons.h"

namespace kav::ui {

namespace {

// The button's place in its panel's title bar (the quit button's place is the window-button
// box's, set with it), its size and its tooltip.
struct ExitButton {
    int index;
    const char* panel;
    QRect geometry;
    int picture;
    const char* toolTip;
};

constexpr int kMark = 11;   // the small close, help and size marks
constexpr int kPlate = 27;  // the large plates

const ExitButton kExitButtons[] = {
    {0, "picMenu1", {555, 2, kMark, kMark}, Picture::CloseMark, "Close Developer Tool"},
    {3, "picPlanning", {149, 2, kMark, kMark}, Picture::CloseMark, "Exit Planning Phase"},
    {4, "picMessages", {548, 0, kPlate, kPlate}, Picture::EnlargeMark, "Enlarge Report Window"},
    {5, "picMessages", {548, 0, kPlate, kPlate}, Picture::ReduceMark, "Reduce Report Window"},
    {6, "picBMission", {150, 2, kMark, kMark}, Picture::CloseMark, "Exit Raid Planning"},
    {7, "picUnitData", {151, 2, kMark, kMark}, Picture::CloseMark, "Exit Unit Status"},
    {8, "picInfo", {88, 2, kMark, kMark}, Picture::HelpMark, "Help"},
    {9, "picInfo", {101, 2, kMark, kMark}, Picture::EnlargeMark, "Enlarge Information Window"},
    {10, "picInfo", {101, 2, kMark, kMark}, Picture::ReduceMark, "Reduce Information Window"},
    {11, "picInfo", {115, 2, kMark, kMark}, Picture::CloseMark, "Close Information Window"},
    {12, "picVStatus", {990, 6, kPlate, kPlate}, Picture::StatusClose, "Close Campaign Status"},
    {13, "picPlaneData", {130, 2, kMark, kMark}, Picture::CloseMark, "Close Information Window"},
};

// The mouse on a close button: pressed and released pictures, and the click when the release
// is over the button, in the order press, release, click.
class ExitButtonMouse : public QObject {
public:
    ExitButtonMouse(frmKAV& window, int index) : QObject(&window), window_(window), index_(index) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QWidget*>(watched);
        if (!button || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
            return false;
        // A close mark disabled with its panel (the planning menu under the week's card) closes
        // nothing: its filter sees the press before the button is asked whether it takes one.
        if (!button->isEnabled()) return true;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        Game& g = window_.game();
        if (event->type() == QEvent::MouseButtonPress) {
            CallCore(&window_, "Pressing a close button", [&] { imgExit_MouseDown(g, index_); });
            return true;
        }
        const bool click = button->rect().contains(mouse->position().toPoint());
        CallCore(&window_, "Releasing a close button", [&] { imgExit_MouseUp(g, index_); });
        if (click) window_.imgExit_Click(index_);
        return true;
    }

private:
    frmKAV& window_;
    int index_;
};

}  // namespace

void frmKAV::SetUpCloseButtons()
{
    // What the size buttons size with their panels: the message list's frames, the
    // information window's list.
    QWidget* messages = FindWidget("picMessages");
    for (auto [name, frame] : {std::pair{"Shape1", QRect(0, 0, 577, 75)}, std::pair{"Shape2", QRect(4, 16, 569, 58)}}) {
        if (auto* shape = qobject_cast<ShapeItem*>(FindWidget(name)); shape && messages) {
            shape->setParent(messages);
            shape->SetForm(ShapeItem::Form::Rectangle);
            shape->SetBorder(QColor(Qt::black), 1);
            shape->SetFill(QColor(), Qt::NoBrush);
            shape->setGeometry(frame);
            shape->show();
        }
    }
    QWidget* info = FindWidget("picInfo");
    if (QWidget* list = FindWidget("lstInfo"); list && info) {
        list->setParent(info);
        list->setGeometry(2, 15, 125, 56);
        list->show();
    }

    for (const ExitButton& b : kExitButtons) {
        auto* button = qobject_cast<QLabel*>(FindWidget("imgExit", b.index));
        QWidget* panel = FindWidget(b.panel);
        if (!button || !panel) continue;
        button->setParent(panel);
        button->setGeometry(b.geometry);
        button->setPixmap(FittedPicture(GamePicture(b.picture), b.geometry.size()));
        button->setToolTip(b.toolTip);
        button->show();
    }
    // The information window's help and size marks wait for the unit list, which places them
    // at the end of its own header and shows them; until then they would lie on the titles of
    // the other lists' headers.
    for (int waiting : {8, 9, 10})
        if (QWidget* w = FindWidget("imgExit", waiting)) w->hide();
    // The enlarge buttons lie over the reduce buttons at the start; every mark above its title.
    for (int onTop : {4, 9})
        if (QWidget* w = FindWidget("imgExit", onTop)) w->raise();
    for (const ExitButton& b : kExitButtons) KeepCloseMarksOnTop(FindWidget(b.panel));

    for (int i = 0; i <= 13; ++i)
        if (QWidget* w = FindWidget("imgExit", i)) w->installEventFilter(new ExitButtonMouse(*this, i));
    if (auto* quit = FindWidget("imgExit", 1)) quit->setToolTip("End Kavrolund");
}

void frmKAV::imgExit_Click(int index)
{
    CallCore(this, "Closing a panel", [&] { kav::imgExit_Click(game_, index); });
}

}  // namespace kav::ui
