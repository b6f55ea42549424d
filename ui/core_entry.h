// Where the Qt front end enters the game core. An exception from the core (IndexError,
// NumericOverflow, a damaged value) must never travel through Qt's event loop: every window
// handler that calls the core does so through CallCore, which catches it and shows a box naming
// what failed. Nothing is saved on the way out, and the core replaces a saved file only once
// its new bytes are complete, so the files on disk stay as they were.
//
//     CallCore(this, "Closing the file window", [&] { FileWindow_Cancel(g_); });  // frmKAVFile::Cancel
//
// GameApplication is the safety net under it: an exception that still reaches an event handler
// is caught in notify() and shown the same way.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

class QWidget;

namespace kav::ui {

// Runs `body`; when it throws, shows a modal warning box over `parent` titled "Kavrolund" that
// says what failed (`what`) and why, and returns false.
bool CallCore(QWidget* parent, const QString& what, const std::function<void()>& body);

class GameApplication : public QApplication {
    Q_OBJECT

public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kav::ui
