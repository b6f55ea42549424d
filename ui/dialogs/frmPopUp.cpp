// The planning assistant (see frmPopUp.h).
#include "ui/dialogs/frmPopUp.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextEdit>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav::ui {

// Builds a header strip in the player side's colour, the hints view read from `path`, a close mark
// and two outlines, then moves the window to kPlace. When GameDialogs opens it, it is placed again
// with PlaceOnGame.
frmPopUp::frmPopUp(Game& g, const QString& path, QWidget* parent)
    : GameWindow(parent, "frmPopUp", QSize(kWidth, kHeight)), g_(g)
{
    // The hints serve raid planning; a German player (who plans no raids) sees the same
    // header on black.
    lblHeader_ = AddTitleStrip("lblHeader", QRect(0, 0, 673, kTitleHeight), "  Raid Planning",
                               g.PlayerSide == SideCode::British ? FromBgr(kBritishTitle) : FromBgr(kGermanTitle),
                               QApplication::palette().color(QPalette::Window));
    // Sends the header's mouse events through eventFilter so the header can drag the window.
    lblHeader_->installEventFilter(this);

    RichTextBox1_ = AddTextFileView(this, QRect(4, 16, 290, 89), path);

    closeMark_ = AddCloseMark("imgExit", 284, 2);
    closeMark_->setProperty("index", 0);
    closeMark_->actAnywhere = false;
    closeMark_->onAct = [this] {
        Play_Sound(g_, Sound::Click);
        // GameDialogs opens the window with WA_DeleteOnClose, so this close also deletes it.
        close();
    };

    AddOutline(QRect(0, 0, 299, 109));
    AddOutline(QRect(3, 15, 294, 92));
    move(kPlace);
}

// Dragging the header moves the window with the mouse.
bool frmPopUp::eventFilter(QObject* watched, QEvent* event)
{
    // Events of every other watched object go to the base class.
    if (watched != lblHeader_) return GameWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press starts a drag; other buttons pass through.
        if (mouse->button() != Qt::LeftButton) return false;
        // The offset is the pointer's distance from the window's corner. A press at (250, 90) with
        // the window at (200, 80) gives (50, 10); a move to (400, 300) then places the window at
        // (350, 290).
        dragOffset_ = mouse->globalPosition().toPoint() - pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Moves the window only after the header recorded a left press and while the left button
        // is still held.
        if (!dragOffset_ || !(mouse->buttons() & Qt::LeftButton)) return false;
        move(mouse->globalPosition().toPoint() - *dragOffset_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Ends the drag but returns false, so the label still receives the release.
        dragOffset_.reset();
        return false;
    default: return false;
    }
}

}  // namespace kav::ui
