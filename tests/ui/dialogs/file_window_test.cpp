// The file window on the screen: its rows by mode and game, the lists of a folder, the key
// filters, and Cancel.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ports/controls/setup_windows_controls.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/frmKAVFile.h"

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
        g->FileDialogMode = static_cast<int16_t>(c.mode);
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

TEST_F(FileWindowUiTest, TheNameBoxDropsPathCharactersWithTheNoticeSound)
{
    g->FileDialogMode = 2;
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
    g->FileDialogMode = 1;
    g->GameType = 1;
    frmKAVFile window(*g);
    window.show();
    QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(g->ReturnToSetup, -1);
    EXPECT_TRUE(fakes.calls.Contains("SetTimerEnabled Timer1 on"));
}

}  // namespace
}  // namespace kav::ui::testing
