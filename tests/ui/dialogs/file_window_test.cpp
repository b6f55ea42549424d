// The file window on the screen: its rows by mode and game, the lists of a folder, the key
// filters, and Cancel.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ports/controls/setup_windows_controls.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/frmKAVFile.h"
#include "windows/display/window_state.h"

namespace kav::ui::testing {
namespace {

class FileWindowUiTest : public DialogFixture {
protected:
    FileWindowUiTest()
    {
        for (const char* f : {"week1.btl", "Week2.BTL", "raid.raf", "reply.njg"}) {
            QFile file(QDir(folder.path()).filePath(f));
            file.open(QIODevice::WriteOnly);
        }
        QDir(folder.path()).mkdir("old games");
        g->SavedGamesFolder = folder.path().toStdString();
        g->SavedGamesDrive = "/";
    }
    QStringList Files(const frmKAVFile& w) const
    {
        QStringList out;
        for (int i = 0; i < w.Files()->count(); ++i) out << w.Files()->item(i)->text();
        return out;
    }

    QTemporaryDir folder;
};

TEST_F(FileWindowUiTest, ListsTheFilesOfTheModesPatternInAnyCase)
{
    struct Case {
        int mode, gameType, side;
        QStringList files;
        bool nameRow, passwordRow;
    };
    for (const Case& c : {Case{1, 1, 1, {"week1.btl", "Week2.BTL"}, false, false},
                          Case{1, 4, 1, {"reply.njg"}, false, true}, Case{2, 4, 1, {"raid.raf"}, true, true},
                          Case{1, 4, 2, {"raid.raf"}, false, true}}) {
        Windows(*g).FileDialogMode = static_cast<int16_t>(c.mode);
        g->GameType = static_cast<int16_t>(c.gameType);
        g->PlayerSide = static_cast<int16_t>(c.side);
        frmKAVFile window(*g);
        window.show();
        EXPECT_EQ(Files(window), c.files);
        EXPECT_EQ(window.NameBox()->isVisible(), c.nameRow);
        EXPECT_EQ(window.PasswordBox()->isVisible(), c.passwordRow);
        for (const CatalogueEntry& e : kav::frmKAVFile::AllControls().controls)
            EXPECT_FALSE(window.findChildren<QObject*>(QString::fromLatin1(e.name.data(), e.name.size())).isEmpty())
                << e.name;
        EXPECT_EQ(window.Folders()->height(), c.mode == 2 || c.gameType == 4 ? 96 : 156);
        EXPECT_EQ(window.Title()->palette().color(QPalette::Window),
                  c.side == 1 ? QColor(107, 99, 74) : QColor(Qt::black));
        // Another folder and back keeps the pattern.
        window.ShowFolder(folder.filePath("old games"));
        EXPECT_TRUE(Files(window).isEmpty());
        window.ShowFolder(folder.path());
        EXPECT_EQ(Files(window), c.files);
        window.reject();
    }
}

// The window opens in the game's "Saved Games" folder and names it: its folder list holds the
// folders from the drive down to it, the open one selected and in view, then its own folders; a
// double-click on a folder above moves the lists there.
TEST_F(FileWindowUiTest, TheFolderListNamesTheFolderItOpensIn)
{
    QDir games(folder.path());
    ASSERT_TRUE(games.mkdir("Saved Games"));
    games.cd("Saved Games");
    games.mkdir("campaign two");
    QFile saved(games.filePath("Week 3.btl"));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    g->SavedGamesFolder = games.absolutePath().toStdString();
    Windows(*g).FileDialogMode = 1;
    g->GameType = 1;
    frmKAVFile window(*g);
    window.show();
    EXPECT_EQ(window.Folder(), games.absolutePath());
    EXPECT_EQ(Files(window), QStringList{"Week 3.btl"});

    QListWidget* folders = window.Folders();
    QStringList above;
    for (QDir up(games.absolutePath()); up.cdUp();) above.prepend(up.isRoot() ? QDir::toNativeSeparators(up.absolutePath()) : up.dirName());
    const int open = static_cast<int>(above.size());
    ASSERT_EQ(folders->count(), open + 2);
    for (int i = 0; i < open; ++i) EXPECT_EQ(folders->item(i)->text().trimmed(), above[i]) << i;
    EXPECT_EQ(folders->currentRow(), open);
    EXPECT_EQ(folders->item(open)->text().trimmed(), "Saved Games");
    EXPECT_TRUE(folders->item(open)->isSelected());
    EXPECT_TRUE(folders->viewport()->rect().contains(folders->visualItemRect(folders->item(open))));
    EXPECT_EQ(folders->item(open + 1)->text().trimmed(), "campaign two");
    // Each line a step further in than the one above it, the folder's own one more.
    const auto indent = [&](int row) { return folders->item(row)->text().indexOf(QRegularExpression("\\S")); };
    for (int i = 1; i <= open; ++i) EXPECT_GT(indent(i), indent(i - 1)) << i;
    EXPECT_GT(indent(open + 1), indent(open));

    // Up to the folder that holds it, by a double-click on its line.
    emit folders->itemActivated(folders->item(open - 1));
    EXPECT_EQ(window.Folder(), folder.path());
    EXPECT_EQ(Files(window), (QStringList{"week1.btl", "Week2.BTL"}));
    EXPECT_EQ(folders->currentItem()->text().trimmed(), QDir(folder.path()).dirName());
    window.reject();
}

// The box under "Save in..." names the folder the lists are open on, not the drive alone ("/"
// on a system of one root, which reads as the place the game goes): its list holds the folders
// from the drive down to it, and a folder chosen there opens the lists on it.
TEST_F(FileWindowUiTest, TheSaveInBoxNamesTheFolderTheListsShow)
{
    QDir games(folder.path());
    ASSERT_TRUE(games.mkdir("Saved Games"));
    games.cd("Saved Games");
    g->SavedGamesFolder = games.absolutePath().toStdString();
    Windows(*g).FileDialogMode = 2;
    g->GameType = 1;
    frmKAVFile window(*g);
    window.show();
    auto* box = window.findChild<QComboBox*>("Drive1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentText(), "Saved Games");

    QStringList steps{"Saved Games"};
    for (QDir up(games.absolutePath()); up.cdUp();) steps.prepend(up.isRoot() ? QDir::toNativeSeparators(up.absolutePath()) : up.dirName());
    ASSERT_GE(box->count(), steps.size());
    for (int i = 0; i < steps.size(); ++i) EXPECT_EQ(box->itemText(i), steps[i]) << i;
    EXPECT_EQ(box->currentIndex(), steps.size() - 1);

    // The folder that holds it, chosen in the box.
    const int above = static_cast<int>(steps.size()) - 2;
    box->setCurrentIndex(above);
    emit box->activated(above);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Folder(), folder.path());
    EXPECT_EQ(Files(window), (QStringList{"week1.btl", "Week2.BTL"}));
    EXPECT_EQ(box->currentText(), QDir(folder.path()).dirName());
    EXPECT_EQ(window.Folders()->currentItem()->text().trimmed(), QDir(folder.path()).dirName());
    window.reject();
}

TEST_F(FileWindowUiTest, TheNameBoxDropsPathCharactersWithTheNoticeSound)
{
    Windows(*g).FileDialogMode = 2;
    g->GameType = 1;
    g->SoundOn = -1;
    frmKAVFile window(*g);
    window.show();
    window.NameBox()->setFocus();
    fakes.calls.Clear();
    QTest::keyClicks(window.NameBox(), "ra;id?12");
    EXPECT_EQ(window.NameBox()->text(), "raid12");
    EXPECT_EQ(fakes.calls.CountStartingWith("Play_SoundBuffer 33"), 2);
    EXPECT_EQ(window.Extension()->text(), ".btl");
    window.reject();
}

TEST_F(FileWindowUiTest, CancelOnALoadReturnsToTheSetUp)
{
    Windows(*g).FileDialogMode = 1;
    g->GameType = 1;
    frmKAVFile window(*g);
    window.show();
    QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Windows(*g).ReturnToSetup, -1);
    EXPECT_TRUE(fakes.calls.Contains("SetTimerEnabled Timer1 on"));
}

}  // namespace
}  // namespace kav::ui::testing
