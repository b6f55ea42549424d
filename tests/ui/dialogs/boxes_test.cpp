// The question box and the notice box on screen: their layout, title colours, sounds, answers
// and the style they take from each other.
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ports/controls/answer_box.h"
#include "ports/controls/notice_box.h"
#include "ports/records/handler_gate.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/wait.h"
#include "rules/savegame/campaign_digest.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "tests/ui/label_lines.h"
#include "ui/dialogs/frmAMessage.h"
#include "ui/dialogs/frmAnswer.h"

namespace kav::ui::testing {
namespace {

QColor StripBack(const QLabel* strip) { return strip->palette().color(QPalette::Window); }
QColor StripText(const QLabel* strip) { return strip->palette().color(QPalette::WindowText); }

const QColor kNeutral(155, 176, 180);

using BoxTest = DialogFixture;

TEST_F(BoxTest, QuestionBoxPlacesItsButtonsByTheButtonSet)
{
    struct Case {
        const char* buttons;
        bool ok, yes, no;
    };
    for (const Case& c : {Case{"Yes/No", false, true, true}, Case{"OK", true, false, false}}) {
        frmAnswer box(*g, AnswerBox{"  Kavrolund", "Quit?", c.buttons, 0});
        box.show();
        EXPECT_EQ(box.size(), QSize(389, 104));
        EXPECT_EQ(box.Button(1)->isVisible(), c.ok) << c.buttons;
        EXPECT_EQ(box.Button(2)->isVisible(), c.yes) << c.buttons;
        EXPECT_EQ(box.Button(3)->isVisible(), c.no) << c.buttons;
        EXPECT_EQ(box.Button(1)->geometry(), QRect(152, 64, 75, 28));
        EXPECT_EQ(box.Button(2)->geometry(), QRect(88, 64, 75, 28));
        EXPECT_EQ(box.Button(3)->geometry(), QRect(216, 64, 75, 28));
        EXPECT_EQ(box.CloseMark()->geometry(), QRect(375, 2, 11, 11));
        EXPECT_EQ(box.Title()->geometry(), QRect(0, 0, 389, 15));
        EXPECT_EQ(box.Message()->geometry(), QRect(16, 32, 353, 33));
        EXPECT_TRUE(box.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    }
}

// A file error names the path and, on a line of its own, the reason. The box grows to show
// both whole, with the OK button and the frame below them.
TEST_F(BoxTest, AFileErrorShowsItsReasonWholeUnderThePath)
{
    const std::string path = "/home/player/Kavrolund/Saved Games/A campaign of the winter with a long name.btl";
    const std::string padded = path + std::string(path.size() < 100 ? 100 - path.size() : 0, ' ');
    for (const std::string& reason : {std::string("The file was not found."), std::string("The disk is full."),
                                      std::string("No permission: the file or its folder is protected.")}) {
        SCOPED_TRACE(reason);
        frmAnswer box(*g, AnswerBox{"  File Error!", "Cannot save ... " + padded + "\n" + reason, "OK", 1});
        box.show();
        const QLabel* message = box.Message();
        const QRect needed = message->fontMetrics().boundingRect(
            QRect(0, 0, message->width(), 1000), Qt::TextWordWrap | Qt::AlignHCenter, message->text());
        EXPECT_GT(needed.height(), 33) << "more than the design's two lines";
        EXPECT_LE(needed.height(), message->height()) << "shown whole";
        EXPECT_EQ(message->geometry().topLeft(), QPoint(16, 32));
        EXPECT_EQ(message->width(), 353);
        EXPECT_TRUE(message->text().endsWith("\n" + QString::fromStdString(reason)));
        EXPECT_FALSE(message->text().contains(" \n")) << "the path's padding does not push the reason down";
        const int extra = message->height() - 33;
        EXPECT_EQ(box.size(), QSize(389, 104 + extra));
        EXPECT_EQ(box.Button(1)->geometry(), QRect(152, 64 + extra, 75, 28));
        EXPECT_GE(box.Button(1)->y(), message->geometry().bottom());
    }
}

// A path wider than the box, as a long installation folder gives one, is broken after a "/"
// that fits on the line: every folder's name reads whole on one line, and no line runs past the
// box's edges.
TEST_F(BoxTest, AFileErrorBreaksALongPathBetweenItsFolders)
{
    const QStringList folders = {"home", "player", "games_installed_for_testing_the_boxes",
                                 "Kavrolund_the_night_offensive_1943_44", "Saved Games"};
    const std::string path = "/" + folders.join('/').toStdString() + "/A campaign of the winter.btl";
    frmAnswer box(*g, AnswerBox{"  File Error!", "Cannot load ... " + path + "\nThe file is not a game file.",
                                "OK", 1});
    box.show();
    const kav::test::LabelLines shown = kav::test::LinesShown(*box.Message());
    for (const QString& folder : folders) {
        const bool whole =
            std::any_of(shown.lines.begin(), shown.lines.end(),
                        [&](const kav::test::LabelLine& l) { return l.text.contains(folder); });
        EXPECT_TRUE(whole) << folder.toStdString() << " is broken in " << box.Message()->text().toStdString();
    }
    for (const kav::test::LabelLine& line : shown.lines)
        EXPECT_LE(line.width, shown.room) << line.text.toStdString();
}

// A question longer than the design's two lines shows its last line above the buttons, which
// move down with the box's foot; one of two lines keeps the design's size. No line runs past the
// box's edges.
TEST_F(BoxTest, ALongQuestionShowsItsLastLineAboveTheButtons)
{
    struct Case {
        const char* text;
        bool grows;
    };
    const Case cases[] = {
        {"Are you sure you want to quit the planning phase?", false},
        {"This turn file belongs to another campaign than your turns saved in this folder (it is of week 44). "
         "Load it anyway?",
         true},
        {"The two computers no longer agree about the campaign (week 44, after the week's roll-over). This "
         "computer's copy was saved as /home/player/Kavrolund/Saved Games/Disagreement Week 44 Point 3 Client.btl. "
         "The other computer saved its copy as Disagreement Week 44 Point 3 Host.btl in its saved-games folder.",
         true},
        // A file name the other computer sent, without a blank to break it at: wrapped inside
        // the box where a line is full.
        {"Received game saved as \"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW (2).btl\" "
         "beside the file of that name.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        frmAnswer box(*g, AnswerBox{"  Kavrolund", c.text, "Yes/No", 1});
        box.show();
        const QLabel* message = box.Message();
        const QRect needed = message->fontMetrics().boundingRect(QRect(0, 0, message->width(), 1000),
                                                                 Qt::TextWordWrap | Qt::AlignHCenter, message->text());
        EXPECT_LE(needed.height(), message->height()) << "shown whole";
        EXPECT_LE(needed.width(), message->width()) << "inside the box's edges";
        EXPECT_EQ(box.height() > 104, c.grows);
        const int extra = box.height() - 104;
        EXPECT_EQ(message->geometry(), QRect(16, 32, 353, 33 + extra));
        for (int button : {2, 3}) {
            EXPECT_EQ(box.Button(button)->y(), 64 + extra);
            EXPECT_GE(box.Button(button)->y(), message->y() + needed.height()) << "the last line above the buttons";
        }
    }
}

TEST_F(BoxTest, QuestionBoxTitleIsColouredByStyleAndSide)
{
    struct Case {
        int style, side;
        QColor back, text;
    };
    for (const Case& c : {Case{0, 1, kBrown, Qt::white}, Case{0, 2, Qt::black, Qt::white},
                          Case{0, 0, Qt::black, Qt::white}, Case{0, 3, Qt::black, Qt::white},
                          Case{1, 1, kNeutral, Qt::black}, Case{1, 2, kNeutral, Qt::black},
                          Case{2, 0, kNeutral, Qt::black}}) {
        g->PlayerSide = static_cast<int16_t>(c.side);
        frmAnswer box(*g, AnswerBox{"  Kavrolund", "Quit?", "OK", c.style});
        EXPECT_EQ(StripBack(box.Title()), c.back) << "style " << c.style << ", side " << c.side;
        EXPECT_EQ(StripText(box.Title()), c.text) << "style " << c.style << ", side " << c.side;
    }
}

// Shows a question through the core and returns its title colour and answer.
struct Shown {
    QColor back;
    std::string answer;
};

class ShownBoxTest : public DialogFixture {
protected:
    // Shows a question through the core; `act` clicks or closes the box, and the title colour
    // it had is kept.
    Shown Ask(const std::string& buttons, std::optional<int> style, std::function<void(frmAnswer*)> act)
    {
        Shown shown;
        WhenShown<frmAnswer>([&](frmAnswer* box) {
            shown.back = StripBack(box->Title());
            act(box);
        });
        shown.answer = style ? ShowAnswerBox(*g, "  Kavrolund", "Are you sure?", buttons, *style)
                             : ShowAnswerBox(*g, "  Kavrolund", "Are you sure?", buttons);
        return shown;
    }
    static std::function<void(frmAnswer*)> Click(int button)
    {
        return [button](frmAnswer* box) { QTest::mouseClick(box->Button(button), Qt::LeftButton); };
    }
    static void CloseMark(frmAnswer* box) { QTest::mouseClick(box->CloseMark(), Qt::LeftButton); }

    void SetUp() override
    {
        UseRealBoxes();
        g->PlayerSide = 1;
    }
};

// The box that tells either computer that the two no longer hold the same campaign: one line for
// each thing it says, and the copies' names, which the player needs to find them again, shown
// whole. The box keeps the design's width and grows from its height of 104 by what its text
// needs, its OK button below the text.
TEST_F(ShownBoxTest, TheDisagreementBoxShowsItsWholeTextWithTheCopiesNames)
{
    QTemporaryDir installation;
    ASSERT_TRUE(QDir(installation.path()).mkpath("Saved Games"));
    fakes.platform.installationFolder = installation.path().toStdString();
    for (const int16_t gameType : {GameTypeCode::NetworkHost, GameTypeCode::NetworkClient}) {
        const bool host = gameType == GameTypeCode::NetworkHost;
        SCOPED_TRACE(host ? "host" : "client");
        g->GameType = gameType;
        g->Week = 44;
        g->AwaitingHostCopy = false;
        // The host sent its digest and the client's answer differs; the client's own differs from
        // the host's.
        if (host) Send_Campaign_Digest(*g, DigestPoint::AfterRollOver);
        const std::string other =
            NetMessage(MessageCode::CampaignDigest).Number(DigestPoint::AfterRollOver).Number(44).Number(1).Number(2).Finish();
        bool shown = false;
        WhenShown<frmAnswer>([&](frmAnswer* box) {
            shown = true;
            const QLabel* message = box->Message();
            const QString text = message->text();
            for (const bool hostsCopy : {true, false})
                EXPECT_TRUE(text.contains(QString::fromStdString(DisagreementCopyName(44, DigestPoint::AfterRollOver, hostsCopy))))
                    << text.toStdString();
            EXPECT_TRUE(text.contains(installation.path())) << "this computer's copy by its path";
            EXPECT_TRUE(text.endsWith(host ? "which the other computer loads now." : "which is loaded here as it arrives."));
            const QRect needed = message->fontMetrics().boundingRect(
                QRect(0, 0, message->width(), 4000), Qt::TextWordWrap | Qt::AlignHCenter, text);
            EXPECT_LE(needed.height(), message->height()) << "shown whole";
            EXPECT_EQ(box->width(), 389);
            EXPECT_GT(box->height(), 104);
            EXPECT_GE(box->Button(1)->y(), message->geometry().bottom()) << "the OK button below the text";
            EXPECT_LE(box->Button(1)->geometry().bottom(), box->height() - 3) << "inside the frame";
            QTest::mouseClick(box->Button(1), Qt::LeftButton);
        });
        EXPECT_EQ(Process_Net_Message(*g, other), "");
        EXPECT_TRUE(shown);
    }
}

TEST_F(ShownBoxTest, AStyledBoxIsFollowedByOneInTheSideColours)
{
    EXPECT_EQ(Ask("OK", 1,
                  [](frmAnswer* box) {
                      // Centred on the main window: (1024 - 389) / 2, (768 - 104) / 2.
                      EXPECT_EQ(box->pos(), QPoint(317, 332));
                      QTest::mouseClick(box->Button(1), Qt::LeftButton);
                  })
                  .back,
              kNeutral);
    EXPECT_EQ(Ask("OK", std::nullopt, Click(1)).back, kBrown);
}

TEST_F(ShownBoxTest, ANoticeLendsItsStyleToTheNextQuestionAndKeepsIt)
{
    WhenShown<frmAMessage>([](frmAMessage* notice) {
        EXPECT_EQ(StripBack(notice->Title()), Qt::black);
        notice->close();
    });
    ShowNoticeBox(*g, "  Kavrolund", " A new ace joins the ranks of I./NJG 1", 2, 5550, 930, true);
    EXPECT_EQ(g->DialogStyle, 2);
    EXPECT_EQ(Ask("OK", std::nullopt, Click(1)).back, kNeutral);
    EXPECT_EQ(g->DialogStyle, 0);
}

TEST_F(ShownBoxTest, TheCloseMarkAnswersNoEvenAfterAnEarlierYes)
{
    EXPECT_EQ(Ask("Yes/No", 0, Click(2)).answer, "Yes");
    EXPECT_EQ(Ask("Yes/No", 0, CloseMark).answer, "No");
    EXPECT_EQ(g->DialogAnswer, "No");
    EXPECT_EQ(Ask("Yes/No", 0, Click(3)).answer, "No");
    EXPECT_EQ(Ask("OK", 0, Click(1)).answer, "OK");
}

// The opening sound and the click are heard with sound effects off; the answer follows the
// click after the 200 ms wait.
TEST_F(ShownBoxTest, PlaysTheOpeningSoundAndTheClickWithSoundOff)
{
    g->SoundOn = 0;
    fakes.calls.Clear();
    EXPECT_EQ(Ask("Yes/No", 0, Click(2)).answer, "Yes");
    const int opened = fakes.calls.IndexOf("Play_SoundBuffer 33 restart once");
    const int clicked = fakes.calls.IndexOf("Play_SoundBuffer 18 restart once");
    const int waited = fakes.calls.IndexOf("Wait_Ms 200");
    ASSERT_GE(opened, 0);
    EXPECT_GT(clicked, opened);
    EXPECT_GT(waited, clicked);
    EXPECT_EQ(fakes.calls.CountStartingWith("Play_SoundBuffer"), 2) << "the close mark is silent";
}

TEST_F(ShownBoxTest, PeerMessagesWaitWhileTheBoxIsOpen)
{
    std::vector<std::string> ran;
    EXPECT_EQ(Ask("OK", 0,
                  [&](frmAnswer* box) {
                      EXPECT_EQ(g->gate->modalWindowsOpen, 1);
                      RunGatedHandler(*g, GatedHandler::PeerMessage, 0, [&] { ran.push_back("message"); });
                      EXPECT_TRUE(ran.empty());
                      QTest::mouseClick(box->Button(1), Qt::LeftButton);
                  })
                  .answer,
              "OK");
    EXPECT_EQ(ran, std::vector<std::string>{"message"});
    EXPECT_EQ(g->gate->modalWindowsOpen, 0);
}

TEST_F(BoxTest, NoticeBoxTakesItsSizeFramesListAndColoursFromTheStyle)
{
    struct Case {
        int style, side, heightTwips;
        QSize size;
        bool list;
        QColor back;
    };
    for (const Case& c : {Case{0, 1, 1600, QSize(370, 107), true, kBrown}, Case{0, 2, 1600, QSize(370, 107), true, Qt::black},
                          Case{1, 2, 930, QSize(370, 62), false, kBrown}, Case{2, 1, 930, QSize(370, 62), false, Qt::black}}) {
        g->PlayerSide = static_cast<int16_t>(c.side);
        const NoticeBox notice{"  Kavrolund", "New arrivals this week:", c.style, 5550, c.heightTwips, 0, 0, true,
                               {"No. 7 Squadron", "No. 35 Squadron"}};
        frmAMessage box(*g, notice);
        box.show();
        EXPECT_EQ(box.size(), c.size) << "style " << c.style;
        EXPECT_EQ(box.List()->isVisible(), c.list) << "style " << c.style;
        EXPECT_EQ(StripBack(box.Title()), c.back) << "style " << c.style << ", side " << c.side;
        EXPECT_EQ(StripText(box.Title()), Qt::white);
        EXPECT_EQ(box.CloseMark()->geometry(), QRect(357, 2, 11, 11));
        EXPECT_EQ(box.Message()->geometry(), QRect(0, 32, 369, 17));
        EXPECT_EQ(box.List()->count(), 2);
    }
}

// The notice of the units transferred from the British command is wider than its box: it goes
// on over a second line inside the frames, and the list, the frames and the box's foot move
// down with it. The weekly notice takes its next text in the same window, which fits itself to
// that text again.
TEST_F(BoxTest, ANoticeLongerThanItsBoxShowsWholeOverMoreLines)
{
    g->PlayerSide = 1;
    const std::string transferred = "The following units have been transferred from your command:";
    const NoticeBox notice{"  Kavrolund", transferred, 0, 5550, 1600, 0, 0, false, {"No. 100 Squadron"}};
    frmAMessage box(*g, notice);
    box.show();
    const QLabel* message = box.Message();
    const QRect room = message->contentsRect();
    const QFontMetrics fm = message->fontMetrics();
    EXPECT_GT(fm.horizontalAdvance(message->text()), 369) << "longer than the design's line";
    const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap | Qt::AlignHCenter, message->text());
    EXPECT_LE(needed.height(), room.height()) << "shown whole";
    EXPECT_LE(needed.width(), room.width());
    EXPECT_GE(room.left(), 3) << "clear of the inner frame";
    const int extra = message->height() - 17;
    EXPECT_GT(extra, 0);
    EXPECT_EQ(message->geometry(), QRect(0, 32, 369, 17 + extra));
    EXPECT_EQ(box.List()->geometry(), QRect(96, 60 + extra, 161, 30));
    EXPECT_EQ(box.size(), QSize(370, 107 + extra));

    // The shorter arrivals' text in the same window: back to the design's size.
    box.Fill(NoticeBox{"  Kavrolund", "Arrivals:", 0, 5550, 1600, 0, 0, false, {"No. 7 Squadron"}});
    EXPECT_EQ(message->geometry(), QRect(0, 32, 369, 17));
    EXPECT_EQ(box.List()->geometry(), QRect(96, 60, 161, 30));
    EXPECT_EQ(box.size(), QSize(370, 107));
}

// A notice is read and put away with one click: on its text, on a line of its list, on its
// background or on its close mark. Its title strip, and the scroll bar of a list longer than the
// box shows, keep it open.
TEST_F(BoxTest, NoticeBoxClosesAtAClickOnItsTextListBackgroundOrCloseMark)
{
    g->PlayerSide = SideCode::British;
    const std::vector<std::string> units = {"No. 7 Squadron",  "No. 35 Squadron",  "No. 83 Squadron",
                                            "No. 97 Squadron", "No. 156 Squadron", "No. 405 Squadron"};
    const NoticeBox notice{"  Kavrolund", "The following units have been assigned to your command:", 0, 5550, 1600, 0,
                           0, false, units};
    struct Case {
        const char* what;
        std::function<QWidget*(frmAMessage&)> at;
        std::function<QPoint(QWidget*)> point;
        bool closes;
    };
    const auto middle = [](QWidget* w) { return w->rect().center(); };
    const Case cases[] = {
        {"the text", [](frmAMessage& b) { return b.Message(); }, middle, true},
        {"a line of the list", [](frmAMessage& b) { return b.List()->viewport(); },
         [](QWidget*) { return QPoint(20, 5); }, true},
        {"the background", [](frmAMessage& b) { return static_cast<QWidget*>(&b); },
         [](QWidget* w) { return QPoint(20, w->height() - 8); }, true},
        {"the close mark", [](frmAMessage& b) { return static_cast<QWidget*>(b.CloseMark()); }, middle, true},
        {"the title strip", [](frmAMessage& b) { return static_cast<QWidget*>(b.Title()); },
         [](QWidget*) { return QPoint(100, 7); }, false},
        {"the list's scroll bar",
         [](frmAMessage& b) { return static_cast<QWidget*>(b.List()->verticalScrollBar()); }, middle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmAMessage box(*g, notice);
        box.show();
        QWidget* target = c.at(box);
        ASSERT_TRUE(target->isVisible());
        QTest::mouseClick(target, Qt::LeftButton, {}, c.point(target));
        EXPECT_EQ(box.isVisible(), !c.closes);
    }
}

TEST_F(BoxTest, TheWeeklyNoticeStaysOpenAndTakesTheNextListInTheSameWindow)
{
    UseRealBoxes();
    g->PlayerSide = 1;
    ShowNoticeBox(*g, "  Kavrolund", "New squadrons this week:", 0, 5550, 1600, false, {"No. 7 Squadron"});
    frmAMessage* open = dialogs.OpenNotice();
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisible());
    EXPECT_EQ(g->gate->modalWindowsOpen, 0);
    ShowNoticeBox(*g, "  Kavrolund", "Squadrons leaving this week:", 0, 5550, 1600, false,
                  {"No. 90 Squadron", "No. 620 Squadron"});
    EXPECT_EQ(dialogs.OpenNotice(), open);
    EXPECT_EQ(open->Message()->text(), "Squadrons leaving this week:");
    EXPECT_EQ(open->List()->count(), 2);
    // Centred on the main window: (1024 - 370) / 2, (768 - 106 2/3) / 2.
    EXPECT_EQ(open->pos(), QPoint(327, 330));

    // Closed by the player, and the next notice comes before the closed window is deleted: it
    // opens a window the player sees.
    open->close();
    ShowNoticeBox(*g, "  Kavrolund", "New squadrons this week:", 0, 5550, 1600, false, {"No. 7 Squadron"});
    ASSERT_NE(dialogs.OpenNotice(), nullptr);
    EXPECT_TRUE(dialogs.OpenNotice()->isVisible());
    EXPECT_EQ(dialogs.OpenNotice()->Message()->text(), "New squadrons this week:");
}

}  // namespace
}  // namespace kav::ui::testing
