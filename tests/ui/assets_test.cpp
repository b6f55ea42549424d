// Finding the game's files through the staged manifests.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPixmapCache>

#include "tests/support/own_installation.h"
#include "tests/ui/lookup_reports.h"
#include "ui/application.h"
#include "ui/assets.h"

namespace {

// The game's installation folder in these tests, which links the staged pictures, sounds and clips.
QString Installed(const QString& relative)
{
    return QDir(QString::fromStdString(kav::testing::OwnInstallation())).filePath(relative);
}

// The game writes its names with backslashes and in any case; each finds the one file on disk.
TEST(Assets, AGameNameFindsItsListedFileInAnyCase)
{
    struct Case {
        const char* gameName;
        const char* onDisk;
    };
    for (const Case& c : {Case{"\\icons\\KAVMouse1a.ico", "icons/KAVMouse1a.ico"},
                          Case{"\\icons\\kavmouse1A.ICO", "icons/KAVMouse1a.ico"},
                          Case{"\\ICONS\\City5.bmp", "icons/city5.bmp"}, Case{"bitmaps/300.png", "bitmaps/300.png"},
                          Case{"\\sounds\\26b.wav", "sounds/26b.wav"},
                          Case{"\\video\\KAV_Opening.avi", "video/KAV_Opening.avi"}}) {
        EXPECT_EQ(kav::ui::AssetPath(c.gameName), Installed(c.onDisk)) << c.gameName;
        EXPECT_TRUE(QFileInfo::exists(kav::ui::AssetPath(c.gameName))) << c.gameName;
    }
    EXPECT_FALSE(kav::ui::GamePicture(126).isNull());
    EXPECT_EQ(kav::ui::GamePicture(126).size(), QSize(1024, 768));
    EXPECT_TRUE(kav::ui::GameCursorFile("\\icons\\kavMouse6.ico").has_value());
}

// A picture shown in two places is held once: the second load shares the first one's pixels, also
// when Qt's own small cache of loaded files no longer has it, and a change to one copy leaves the
// other as it was.
TEST(Assets, APictureInUseIsHeldOnce)
{
    // Qt's cache kept empty, as it is for a picture larger than it.
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(0);
    QPixmapCache::clear();
    QPixmap first = kav::ui::GamePicture(126);
    const QPixmap second = kav::ui::GamePicture(126);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    first.fill(Qt::red);
    EXPECT_NE(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(kav::ui::GamePicture(126).cacheKey(), second.cacheKey());
    EXPECT_NE(kav::ui::GamePicture(126).toImage().pixel(0, 0), QColor(Qt::red).rgb());
    QPixmapCache::setCacheLimit(limit);
}

// A name no manifest lists is reported and finds nothing, also one that would reach a real file
// by climbing out of a folder.
TEST(Assets, UnlistedNamesAreReportedAndFindNothing)
{
    kav::test::ExpectLookupReports reports;
    const char* names[] = {"\\icons\\rafbase.ico", "bitmaps/99999.png", "\\sounds\\26.wav",
                           "\\icons\\..\\bitmaps\\300.png", "data/aircraft.dat", "", "\\"};
    for (const char* n : names) EXPECT_TRUE(kav::ui::AssetPath(n).isEmpty()) << n;
    EXPECT_EQ(reports.Count(), static_cast<int>(std::size(names)));
    EXPECT_TRUE(kav::ui::GamePicture(99999).isNull());
    EXPECT_FALSE(kav::ui::GameCursorFile("\\icons\\nothing.ico").has_value());
}

// The design's faces map to the DejaVu faces at the design's sizes.
TEST(Assets, DesignFontsMapToDejaVuAtTheirPixelSizes)
{
    struct Case {
        const char* face;
        double points;
        const char* family;
        int pixels;
    };
    for (const Case& c : {Case{"MS Sans Serif", 8.25, "DejaVu Sans", 11}, Case{"Tahoma", 8.25, "DejaVu Sans", 11},
                          Case{"Small Fonts", 6.75, "DejaVu Sans Condensed", 9},
                          Case{"MS Sans Serif", 12, "DejaVu Sans", 16}}) {
        const QFont f = kav::ui::DesignFont(c.face, c.points);
        EXPECT_EQ(f.family(), c.family) << c.face;
        EXPECT_EQ(f.pixelSize(), c.pixels) << c.face << " " << c.points;
    }
}

}  // namespace
