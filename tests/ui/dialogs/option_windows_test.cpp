// The options window and the new-aircraft notice on the screen.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ports/controls/setup_windows_controls.h"
#include "ports/records/aircraft_type.h"
#include "rules/campaign/replacements.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/frmKAVOptions.h"
#include "ui/dialogs/frmNAircraft.h"

namespace kav::ui::testing {
namespace {

// An installation folder of its own, holding only a preferences file.
class OptionsTest : public DialogFixture {
protected:
    // Gives each test its own temporary installation folder with a data subfolder, points the fake
    // platform at it and installs the fakes as the game's services, so the window reads and writes
    // data/KAV.dat there and nowhere else.
    OptionsTest()
    {
        QDir(folder.path()).mkpath("data");
        fakes.platform.installationFolder = folder.path().toStdString();
        g->services = fakes.AsServices();
        // A pointer-to-member loop sets each of the four flags to -1 through the PreferenceFlags
        // part of *g, so every test starts with all four at the same value.
        for (int16_t PreferenceFlags::*flag : {&PreferenceFlags::SoundOn, &PreferenceFlags::VideosOn,
                                               &PreferenceFlags::OpeningVideoOn, &PreferenceFlags::ShowRanges})
            static_cast<PreferenceFlags&>(*g).*flag = -1;
        // Twelve 0x11 bytes, none of them the FF or 00 bytes the expectations look for, so
        // ReadFile can tell a rewritten file from the untouched one.
        WriteFile(QByteArray(12, '\x11'));
    }
    QByteArray ReadFile() const
    {
        QFile f(QDir(folder.path()).filePath("data/KAV.dat"));
        // An unopenable file reads as empty, which matches none of the twelve-byte expectations.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& bytes) const
    {
        QFile f(QDir(folder.path()).filePath("data/KAV.dat"));
        // WriteOnly truncates the file first; a failed open writes nothing and reports nothing.
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }

    // Removed with the fixture, so no test sees another's preferences file.
    QTemporaryDir folder;
};

TEST_F(OptionsTest, TheBoxesStandInTheirOrderTickedByTheFlags)
{
    frmKAVOptions window(*g);
    EXPECT_EQ(window.size(), QSize(253, 184));
    int top = 32;
    // The boxes in their top-to-bottom order, each 20 pixels below the last from 32: box 2 at 32,
    // 3 at 52, 0 at 72, 4 at 92, 5 at 112.
    for (int index : {2, 3, 0, 4, 5}) {
        EXPECT_EQ(window.Box(index)->geometry(), QRect(56, top, 15, 17)) << index;
        top += 20;
    }
    // With the four flags at -1, box 2 shows ticked and box 5 does not.
    EXPECT_TRUE(window.Box(2)->isChecked());
    EXPECT_FALSE(window.Box(5)->isChecked());
    EXPECT_EQ(window.OkButton()->geometry(), QRect(64, 144, 121, 28));
    EXPECT_EQ(window.CloseMark()->geometry(), QRect(240, 2, 11, 11));
    // findChildren searches the whole tree, so a catalogue control nested inside a frame still
    // counts.
    for (const CatalogueEntry& e : kav::frmKAVOptions::AllControls().controls)
        EXPECT_FALSE(window.findChildren<QObject*>(QString::fromLatin1(e.name.data(), e.name.size())).isEmpty())
            << e.name;
}

// Each box's caption shows whole in its label, in its lettering, and inside the window's frame.
TEST_F(OptionsTest, EveryCaptionFitsItsLabel)
{
    frmKAVOptions window(*g);
    window.show();
    // All five captions share the object name "Label1", so the count of 5 finds them all.
    const QList<QLabel*> captions = window.findChildren<QLabel*>("Label1");
    ASSERT_EQ(captions.size(), 5);
    for (const QLabel* caption : captions) {
        // Pixels the caption needs in its own font; these must fit inside the label's content
        // width and end at least 3 pixels short of the window's right edge.
        const int needs = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
        EXPECT_LE(needs, caption->contentsRect().width()) << caption->text().toStdString();
        EXPECT_LE(caption->x() + needs, window.width() - 3) << caption->text().toStdString();
    }
}

TEST_F(OptionsTest, OkWritesTheFlagsAndTheCloseBoxKeepsTheChangeForTheRunOnly)
{
    {
        frmKAVOptions window(*g);
        window.show();
        QTest::mouseClick(window.Box(4), Qt::LeftButton);
        QTest::mouseClick(window.Box(5), Qt::LeftButton);
        QTest::mouseClick(window.OkButton(), Qt::LeftButton);
    }
    // Twelve bytes read as six 16-bit values: -1, -1, -1, 0, -1, 0.
    EXPECT_EQ(ReadFile(), QByteArray::fromHex("FFFFFFFFFFFF0000FFFF0000"));
    {
        frmKAVOptions window(*g);
        window.show();
        QTest::mouseClick(window.Box(2), Qt::LeftButton);
        // The close mark keeps box 2's change in memory (SoundOn goes to 0) but leaves the file as
        // Ok wrote it.
        QTest::mouseClick(window.CloseMark(), Qt::LeftButton);
    }
    EXPECT_EQ(g->SoundOn, 0);
    EXPECT_EQ(ReadFile(), QByteArray::fromHex("FFFFFFFFFFFF0000FFFF0000"));
}

TEST_F(OptionsTest, OpeningTheWindowInANetworkGameSendsNothing)
{
    // A host network game, with GermanPause and SelectedUnit set, must still open the window
    // without sending anything or drawing a range ring.
    g->GameType = GameTypeCode::NetworkHost;
    g->GermanPause = -1;
    g->SelectedUnit = 3;
    frmKAVOptions window(*g);
    window.show();
    EXPECT_TRUE(fakes.network.sent.empty());
    EXPECT_EQ(fakes.calls.CountStartingWith("Draw_RangeRing"), 0);
}

using NewAircraftTest = DialogFixture;

TEST_F(NewAircraftTest, ListsTheNamesUnderTheSidesTitleWithTheSidesSound)
{
    struct Case {
        int side;
        QColor title;
        const char* sound;
    };
    // Side 1 has a brown-grey title and side 2 a black one; both sides play one sound through
    // Play_SoundBuffer.
    for (const Case& c : {Case{1, QColor(107, 99, 74), "Play_SoundBuffer"}, Case{2, Qt::black, "Play_SoundBuffer"}}) {
        // Cleared for each case, so the count covers only that case's notice.
        fakes.calls.Clear();
        g->SoundOn = -1;
        frmNAircraft notice(*g, c.side, {"Lancaster III", "Mosquito XIII"});
        EXPECT_EQ(notice.size(), QSize(292, 103));
        EXPECT_EQ(notice.Title()->palette().color(QPalette::Window), c.title);
        ASSERT_EQ(notice.List()->count(), 2);
        EXPECT_EQ(notice.List()->item(0)->text(), "Lancaster III");
        EXPECT_EQ(notice.List()->item(1)->text(), "Mosquito XIII");
        EXPECT_EQ(notice.List()->geometry(), QRect(72, 56, 145, 30));
        EXPECT_EQ(fakes.calls.CountStartingWith(c.sound), 1) << c.side;
    }
}

// The week's check lists the player's side's new types in id order and no other side's.
TEST_F(NewAircraftTest, TheWeeksCheckShowsOnlyThePlayersSideInIdOrder)
{
    g->Week = 7;
    g->PlayerSide = SideCode::German;
    // Gives the type id an ATURN equal to the week set above, a side and a name.
    const auto type = [&](int id, int side, const char* name) {
        g->AircraftTypes.Writable()[id].ATURN = 7;
        g->AircraftTypes.Writable()[id].SIDE = static_cast<int16_t>(side);
        g->AircraftTypes.Writable()[id].NAME = name;
    };
    // Ids are given out of order and the names carry stray spaces; the result comes back in id
    // order (4, then 9) with the names trimmed, and id 5, of side 1, is left out.
    type(9, 2, "He 219 A-0 ");
    type(4, 2, " Ju 88 G-1");
    type(5, 1, "Mosquito II");
    New_Aircraft_Check(*g);
    ASSERT_EQ(fakes.dialogs.newAircraftLists.size(), 1u);
    EXPECT_EQ(fakes.dialogs.newAircraftLists[0], (std::vector<std::string>{"Ju 88 G-1", "He 219 A-0"}));
}

}  // namespace
}  // namespace kav::ui::testing
