// The main window's fixed layout and its way out.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ui/main/frmKAV.h"

TEST(frmKAV, OpensAtTheFixedLayoutSizeOnA1024x768Screen)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    kav::ui::frmKAV w;
    w.show();
    EXPECT_EQ(w.size(), QSize(1024, 768));
    EXPECT_EQ(w.objectName(), "frmKAV");
}

TEST(frmKAV, EscapeClosesTheWindow)
{
    kav::ui::frmKAV w;
    w.show();
    ASSERT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}
