// The display mode on a fake screen: a screen that holds the 1024 x 768 game gets a black
// full-screen window with the game centred on it; a smaller one gets one box, and the game
// goes on in a window. The screen's own mode is never touched.
#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "ui/media/display_mode.h"

namespace {

using kav::ui::DisplayMode;

class FakeScreen : public kav::ui::DisplayScreen {
public:
    explicit FakeScreen(QRect geometry) : geometry_(geometry) {}
    QRect Geometry() override { return geometry_; }
    void ShowBox(const QString& text, const QString& title) override { boxes.push_back({text, title}); }

    std::vector<std::pair<QString, QString>> boxes;

private:
    QRect geometry_;
};

TEST(DisplayMode, TooSmallAScreenGetsOneBoxAndTheGameStaysAWindow)
{
    for (const QRect screen : {QRect(0, 0, 800, 600), QRect(0, 0, 1280, 720), QRect(0, 0, 1023, 1024)}) {
        FakeScreen fake(screen);
        QWidget game;
        game.resize(1024, 768);
        DisplayMode mode(fake);
        mode.Init_DirectDraw(game);
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].first, "Video Display Error!");
        EXPECT_EQ(fake.boxes[0].second, "Kavrolund");
        EXPECT_FALSE(mode.IsFullScreen());
        EXPECT_FALSE(game.windowFlags() & Qt::FramelessWindowHint);
        game.show();
        EXPECT_TRUE(game.isVisible()) << "the game goes on";
        mode.Restore_DisplayMode();
        EXPECT_EQ(fake.boxes.size(), 1u);
    }
}

TEST(DisplayMode, ALargeEnoughScreenIsBlackWithTheGameCentred)
{
    struct Case {
        QRect screen;
        QPoint origin;
    };
    const Case cases[] = {
        {QRect(0, 0, 1024, 768), QPoint(0, 0)},
        {QRect(0, 0, 1280, 1024), QPoint(128, 128)},
        {QRect(0, 0, 1920, 1080), QPoint(448, 156)},
    };
    for (const Case& c : cases) {
        FakeScreen fake(c.screen);
        QWidget game;
        game.resize(1024, 768);
        DisplayMode mode(fake);
        mode.Init_DirectDraw(game);
        EXPECT_TRUE(fake.boxes.empty());
        ASSERT_TRUE(mode.IsFullScreen());
        EXPECT_EQ(mode.Backdrop()->geometry(), c.screen);
        EXPECT_TRUE(mode.Backdrop()->isVisible());
        EXPECT_EQ(mode.Backdrop()->palette().color(QPalette::Window), QColor(Qt::black));
        EXPECT_EQ(mode.GameOrigin(), c.origin);
        EXPECT_EQ(game.pos(), c.origin);
        EXPECT_TRUE(game.windowFlags() & Qt::FramelessWindowHint);

        mode.Restore_DisplayMode();
        EXPECT_FALSE(mode.IsFullScreen());
        EXPECT_FALSE(game.windowFlags() & Qt::FramelessWindowHint);
    }
}

}  // namespace
