// Catching the core's exceptions at the boundary of the front end (see core_entry.h).
#include "ui/core_entry.h"

#include <QMessageBox>
#include <QWidget>
#include <exception>

namespace kav::ui {

namespace {

// Builds a blocking warning box with Ok as its only button. The object name "coreFailure" lets the
// box be found by name while it is open. The reason is converted with fromLocal8Bit.
void ShowFailure(QWidget* parent, const QString& what, const char* why)
{
    QMessageBox box(QMessageBox::Warning, "Kavrolund", what + " failed.", QMessageBox::Ok, parent);
    box.setObjectName("coreFailure");
    box.setInformativeText(QString::fromLocal8Bit(why));
    box.exec();
}

}  // namespace

// Returns true only when `body` returns normally. A std::exception gives its what() as the reason,
// and anything else gives "an unknown error". The box is shown and closed before false is
// returned.
bool CallCore(QWidget* parent, const QString& what, const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        ShowFailure(parent, what, e.what());
    } catch (...) {
        ShowFailure(parent, what, "an unknown error");
    }
    return false;
}

bool GameApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    // Names the receiver by its object name, or by its class name when it has none, for example
    // "Handling the event of QPushButton". The text is built for every event.
    const QString what = "Handling the event of " + (receiver->objectName().isEmpty()
                                                         ? QString(receiver->metaObject()->className())
                                                         : receiver->objectName());
    // If dispatch throws, `handled` keeps its false, so the event counts as unhandled.
    CallCore(activeWindow(), what, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace kav::ui
