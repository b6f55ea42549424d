// An exception from the core, called from a Qt handler, ends in a box naming what failed and
// never reaches Qt's event loop.
#include "ui/core_entry.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "ports/game.h"

namespace kav::ui {
namespace {

// Closes the next modal box once it shows and keeps its texts.
struct BoxWatcher {
    QString text, informative, title;
    void Arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << "no box was shown";
            title = box->windowTitle();
            text = box->text();
            informative = box->informativeText();
            box->button(QMessageBox::Ok)->click();
        });
    }
};

TEST(CallCore, AThrowingCoreProcedureShowsABoxNamingWhatFailed)
{
    auto game = std::make_unique<Game>();
    QWidget parent;
    BoxWatcher watcher;
    watcher.Arm();
    const bool done = CallCore(&parent, "Clearing unit 201", [&] { Zero_Unit(*game, 201); });
    EXPECT_FALSE(done);
    EXPECT_EQ(watcher.title, "Kavrolund");
    EXPECT_EQ(watcher.text, "Clearing unit 201 failed.");
    EXPECT_TRUE(watcher.informative.contains("201")) << watcher.informative.toStdString();

    EXPECT_TRUE(CallCore(&parent, "Clearing unit 7", [&] { Zero_Unit(*game, 7); }));
}

// A widget whose handler calls the core without CallCore.
class CarelessWidget : public QWidget {
public:
    Game* game = nullptr;

protected:
    void mousePressEvent(QMouseEvent*) override { Zero_Unit(*game, 0 - 1); }
};

TEST(GameApplication, AnExceptionThatReachesAnEventHandlerIsCaughtThere)
{
    auto* app = qobject_cast<GameApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr) << "the test main runs a GameApplication";
    auto game = std::make_unique<Game>();
    CarelessWidget w;
    w.setObjectName("carelessWidget");
    w.game = game.get();
    w.show();
    BoxWatcher watcher;
    watcher.Arm();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    EXPECT_EQ(watcher.text, "Handling the event of carelessWidget failed.");
}

}  // namespace
}  // namespace kav::ui
