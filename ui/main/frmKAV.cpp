// The main window of the game (see frmKAV.h).
#include "ui/main/frmKAV.h"

#include <QKeyEvent>
#include <QPalette>

namespace kav::ui {

frmKAV::frmKAV(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmKAV");
    setWindowTitle("Kavrolund");
    setFixedSize(LayoutWidth, LayoutHeight);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
}

void frmKAV::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kav::ui
