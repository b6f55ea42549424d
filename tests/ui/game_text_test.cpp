// The game's texts (Windows-1252 bytes) on the screen: one conversion, the same in every window,
// and every byte the game can hold comes back unchanged from what the screen shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "ports/controls/controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/services/dialog_service.h"
#include "tests/ui/started_window.h"
#include "ui/dialogs/frmAMessage.h"
#include "ui/game_text.h"
#include "ui/main/frmKAV.h"

namespace {

using kav::ui::FromGameText;
using kav::ui::ToGameText;

// The night's message of an upward-firing attack, as the rules write it.
const std::string kUpwardGuns = "0130: II./NJG 1 attacks using schr\xE4ge Musik";
const QString kUpwardGunsShown = QString::fromUtf8("0130: II./NJG 1 attacks using schräge Musik");

TEST(GameText, WindowsCodePageBytesShowAsTheirCharactersAndComeBack)
{
    struct Case {
        std::string bytes;
        const char* shown;  // UTF-8
    };
    const Case cases[] = {
        {"schr\xE4ge Musik", "schräge Musik"},
        {"K\xF6ln, D\xFCsseldorf", "Köln, Düsseldorf"},
        {"\x80 \x85 \x96 \x9F", "€ … – Ÿ"},  // the bytes where Windows-1252 is not Latin-1
        {"Ma\xDF", "Maß"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromGameText(c.bytes), QString::fromUtf8(c.shown)) << c.shown;
        EXPECT_EQ(ToGameText(QString::fromUtf8(c.shown)), c.bytes) << c.shown;
    }
    // Every byte, the five the code page leaves undefined too, survives the screen.
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(ToGameText(FromGameText(all)), all);
    // What the game cannot hold becomes a question mark, one for each character.
    EXPECT_EQ(ToGameText(QString::fromUtf8("a→b")), "a?b");
}

// The main window, its information list's header and a notice box show the same game text the
// same way.
TEST(GameText, EveryWindowShowsTheGamesTextTheSameWay)
{
    kav::test::StartedWindow s;
    kav::ui::frmKAV& w = s.window;
    kav::WindowControls c(w);
    c.ListAddItem(kav::frmKAV::lstMessages, kUpwardGuns);
    auto* messages = qobject_cast<QListWidget*>(w.FindWidget(kav::frmKAV::lstMessages));
    ASSERT_NE(messages, nullptr);
    ASSERT_GE(messages->count(), 1);
    EXPECT_EQ(messages->item(messages->count() - 1)->text(), kUpwardGunsShown);
    c.ListSetItem(kav::frmKAV::lstMessages, messages->count() - 1, "M\xFCnchen");
    EXPECT_EQ(messages->item(messages->count() - 1)->text(), QString::fromUtf8("München"));

    c.SetCaption(kav::frmKAV::lblTarget[7], "K\xF6ln");
    EXPECT_EQ(static_cast<QLabel*>(w.FindWidget(kav::frmKAV::lblTarget[7]))->text(),
              QString::fromUtf8("Köln"));
    c.SetToolTip(kav::frmKAV::lblTarget[7], "D\xFCren");
    EXPECT_EQ(w.FindWidget(kav::frmKAV::lblTarget[7])->toolTip(), QString::fromUtf8("Düren"));
    c.ListAddItem(kav::frmKAV::cboAirfield, "L\xFC" "beck");
    auto* airfields = qobject_cast<QComboBox*>(w.FindWidget(kav::frmKAV::cboAirfield));
    ASSERT_NE(airfields, nullptr);
    EXPECT_EQ(airfields->itemText(airfields->count() - 1), QString::fromUtf8("Lübeck"));
    c.SetCaption(kav::frmKAV::cboAirfield, "L\xFC" "beck");
    EXPECT_EQ(airfields->currentText(), QString::fromUtf8("Lübeck"));

    kav::NoticeBox notice;
    notice.title = "  Kavrolund";
    notice.text = kUpwardGuns;
    notice.listLines = {"M\xFCnchen"};
    kav::ui::frmAMessage box(w.game(), notice, &w);
    EXPECT_EQ(box.Message()->text(), kUpwardGunsShown);
    EXPECT_EQ(box.List()->item(0)->text(), QString::fromUtf8("München"));
}

}  // namespace
