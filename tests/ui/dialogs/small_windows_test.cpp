// The war-diary viewer, the About box and the planning assistant, and the texts the build
// stages for them.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ports/controls/frmKAV_controls.h"
#include "ports/records/handler_gate.h"
#include "rules/files/file_helpers.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmKAVAbout.h"
#include "ui/dialogs/frmKAVReport.h"
#include "ui/dialogs/frmPopUp.h"
#include "ui/main/frmKAV.h"
#include "windows/dialogs/small_windows.h"

namespace kav::ui::testing {
namespace {


// A text file in a fresh folder.
class TextFile {
public:
    // An empty byte array still makes an empty file; if the open fails, no file is made.
    explicit TextFile(const QByteArray& bytes)
    {
        QFile file(Path());
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    QString Path() const { return dir_.filePath("text.txt"); }
    QString Folder() const { return dir_.path(); }

private:
    // Removed with the TextFile, so the file lasts as long as the object.
    QTemporaryDir dir_;
};

// What a tool of the poppler utilities says about a file, however long a busy machine takes to
// run it.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    // waitForFinished(-1) waits with no time limit; if the tool cannot start or crashes it returns
    // false, and the returned text names the tool, so the test's contains() checks fail and print
    // that text.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(-1)) return "(" + tool + " did not run)";
    return QString::fromUtf8(process.readAllStandardOutput());
}

using WarDiaryTest = DialogFixture;

TEST_F(WarDiaryTest, ShowsTheDiaryUnderTheSidesHeader)
{
    // CRLF line ends, which the viewer shows as plain newlines.
    const TextFile diary("1600 hrs Raid 31 takes off\r\n1830 hrs Flak over Essen\r\n");
    struct Case {
        int side;
        const char* header;
        QColor back;
    };
    // Side 1 gets the brown header and side 2 a black one.
    for (const Case& c : {Case{1, "  Bomber Command War Diary", kBrown}, Case{2, "  Nachtjagd War Diary", Qt::black}}) {
        g->PlayerSide = static_cast<int16_t>(c.side);
        frmKAVReport viewer(*g, diary.Path());
        viewer.show();
        EXPECT_EQ(viewer.size(), QSize(464, 461));
        EXPECT_EQ(viewer.Header()->text(), c.header);
        EXPECT_EQ(viewer.Header()->palette().color(QPalette::Window), c.back);
        EXPECT_TRUE(viewer.TextView()->isVisible());
        EXPECT_EQ(viewer.TextView()->geometry(), QRect(3, 16, 457, 441));
        EXPECT_EQ(viewer.TextView()->toPlainText(), "1600 hrs Raid 31 takes off\n1830 hrs Flak over Essen\n");
        EXPECT_EQ(viewer.PrintButton()->geometry(), QRect(437, 2, 11, 11));
        EXPECT_EQ(viewer.PrintButton()->toolTip(), "Print War Diary");
        EXPECT_EQ(viewer.CloseMark()->geometry(), QRect(451, 2, 11, 11));
        // Centred on the 1024 x 768 screen.
        EXPECT_EQ(viewer.pos(), QPoint(280, 153));
    }
}

TEST_F(WarDiaryTest, AMissingDiaryHidesTheTextView)
{
    // Only the folder is used; the file named below is never created there.
    const TextFile folder("");
    frmKAVReport viewer(*g, folder.Folder() + "/no night yet.txt");
    viewer.show();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(viewer.TextView()->isVisible());
}

TEST_F(WarDiaryTest, TheCoreOpensTheViewerOnTheDiaryFile)
{
    UseRealBoxes();
    const TextFile diary("1600 hrs The night begins\r\n");
    // The call goes through the services, not the viewer itself; the gate stays at 0 because the
    // viewer opens without a modal loop.
    g->services.dialogs->ShowWarDiary(diary.Path().toStdString());
    ASSERT_NE(dialogs.OpenWarDiary(), nullptr);
    EXPECT_TRUE(dialogs.OpenWarDiary()->isVisible());
    EXPECT_EQ(g->gate->modalWindowsOpen, 0) << "the viewer does not wait";
    QTest::mouseClick(dialogs.OpenWarDiary()->CloseMark(), Qt::LeftButton);
    // The closed viewer is deleted only when deferred deletes run, and only then does OpenWarDiary
    // return null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs.OpenWarDiary(), nullptr);
}

// Each print goes to its own numbered PDF, so several prints in one test never overwrite each
// other, and a missing file means that print produced nothing.
class PrintTest : public DialogFixture {
protected:
    // Prints through the print button to a PDF file, the player answering `answer`; returns
    // the PDF's path (absent when nothing was printed).
    QString PrintWith(frmKAVReport& viewer, const char* answer)
    {
        const QString pdf = output_.filePath(QString("print%1.pdf").arg(++prints_));
        // The lambda captures the path by value because the viewer keeps it beyond this call; it
        // hands the viewer a PDF printer in place of a real one.
        viewer.printerFor = [pdf] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return printer;
        };
        // The single answer the fake question box gives to the print confirmation.
        fakes.dialogs.answers = {answer};
        QTest::mouseClick(viewer.PrintButton(), Qt::LeftButton);
        return pdf;
    }

    QTemporaryDir output_;
    int prints_ = 0;
    const TextFile diary_{"1600 hrs Raid 31 departs for Essen\r\n2140 hrs Raid 31 bombs Essen\r\n"};
};

TEST_F(PrintTest, AsksThenPrintsTheDiaryOnLetterPortrait)
{
    frmKAVReport viewer(*g, diary_.Path());
    const QString pdf = PrintWith(viewer, "Yes");
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "Are you sure you want to print the War Diary?");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].buttons, "Yes/No");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  Kavrolund");
    ASSERT_TRUE(QFile::exists(pdf));
    // With "-" as the output file, pdftotext writes the text to standard output.
    const QString text = Poppler("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("1600 hrs Raid 31 departs for Essen")) << text.toStdString();
    EXPECT_TRUE(text.contains("2140 hrs Raid 31 bombs Essen")) << text.toStdString();
    // 612 by 792 points is US Letter in portrait.
    EXPECT_TRUE(Poppler("pdfinfo", {pdf}).contains("612 x 792 pts (letter)")) << "Letter, portrait";
    EXPECT_TRUE(fakes.dialogs.notices.empty()) << "printed, and no notice says otherwise";
    // The hourglass while printing, the default pointer after.
    EXPECT_LT(fakes.calls.IndexOf("Load_Cursor 2"), fakes.calls.IndexOf("Load_Cursor 0"));
    // IndexOf gives -1 for a missing call, which would also satisfy the EXPECT_LT above, so the
    // hourglass call must be shown to exist.
    EXPECT_GE(fakes.calls.IndexOf("Load_Cursor 2"), 0);
}

TEST_F(PrintTest, PrintsOnlyTheSelectionWhenThereIsOne)
{
    frmKAVReport viewer(*g, diary_.Path());
    // Selects the whole second line: move to the next block, then extend to its end with the
    // anchor left at its start.
    QTextCursor cursor = viewer.TextView()->textCursor();
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    viewer.TextView()->setTextCursor(cursor);
    const QString text = Poppler("pdftotext", {PrintWith(viewer, "Yes"), "-"});
    EXPECT_TRUE(text.contains("2140 hrs Raid 31 bombs Essen")) << text.toStdString();
    EXPECT_FALSE(text.contains("departs")) << text.toStdString();
}

// A diary longer than a page goes on over as many pages, each line printed once.
TEST_F(PrintTest, ALongDiaryGoesOnOverMorePages)
{
    // 150 lines, more than one Letter page holds in the viewer's print.
    QByteArray lines;
    for (int i = 1; i <= 150; ++i) lines += "2200 hrs Raid 31 reports line " + QByteArray::number(i) + "\r\n";
    const TextFile diary(lines);
    frmKAVReport viewer(*g, diary.Path());
    const QString pdf = PrintWith(viewer, "Yes");
    const QRegularExpressionMatch pages =
        QRegularExpression("Pages:\\s+(\\d+)").match(Poppler("pdfinfo", {pdf}));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_GE(pages.captured(1).toInt(), 2);
    const QString text = Poppler("pdftotext", {pdf, "-"});
    for (int i : {1, 75, 150})
        EXPECT_EQ(text.count(QRegularExpression(QString("line %1\\b").arg(i))), 1) << "line " << i;
    EXPECT_TRUE(fakes.dialogs.notices.empty());
}

TEST_F(PrintTest, NoOrTheCloseMarkPrintsNothing)
{
    frmKAVReport viewer(*g, diary_.Path());
    EXPECT_FALSE(QFile::exists(PrintWith(viewer, "No")));
    // An earlier Yes is left in DialogAnswer; the empty answer, the close mark's, must still print
    // nothing.
    g->DialogAnswer = "Yes";
    EXPECT_FALSE(QFile::exists(PrintWith(viewer, ""))) << "closed with the close mark after an earlier Yes";
    // Nothing printed, so the pointer never changes.
    EXPECT_EQ(fakes.calls.CountStartingWith("Load_Cursor"), 0);
}

// Where no printer can print, the player answers Yes and is told in a notice of his side that
// the diary was not printed, once the pointer is back: on a computer without a printer (Qt then
// prints to a file without a name) and on a printer whose output cannot be written.
TEST_F(PrintTest, TellsThePlayerWhenNoPrinterCouldPrintTheDiary)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<QPrinter>()> printer;
    };
    // A folder that does not exist, so the PDF cannot be written.
    const QString nowhere = output_.filePath("no such folder/print.pdf");
    const Case cases[] = {
        {"no printer installed", [] { return std::make_unique<QPrinter>(QPrinter::HighResolution); }},
        {"an output that cannot be written",
         [nowhere] {
             auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
             printer->setOutputFormat(QPrinter::PdfFormat);
             printer->setOutputFileName(nowhere);
             return printer;
         }},
    };
    for (int side : {SideCode::British, SideCode::German}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // A computer with a printer would print on it.
            if (std::string(c.what) == "no printer installed" && !QPrinterInfo::availablePrinters().isEmpty())
                continue;
            g->PlayerSide = static_cast<int16_t>(side);
            frmKAVReport viewer(*g, diary_.Path());
            viewer.printerFor = c.printer;
            fakes.dialogs.answers = {"Yes"};
            fakes.dialogs.notices.clear();
            QTest::mouseClick(viewer.PrintButton(), Qt::LeftButton);
            ASSERT_EQ(fakes.dialogs.notices.size(), 1u) << "the player was not told";
            const NoticeBox& notice = fakes.dialogs.notices[0];
            EXPECT_EQ(notice.text, " The War Diary could not be printed.");
            EXPECT_EQ(notice.title, "  Kavrolund");
            // The notice's style is the side number, 1 or 2.
            EXPECT_EQ(notice.style, side);
            EXPECT_TRUE(notice.modal);
            EXPECT_FALSE(QFile::exists(nowhere));
        }
    }
}

using AboutTest = DialogFixture;

TEST_F(AboutTest, ShowsTheVersionAndItsButtonsInPlace)
{
    frmKAVAbout about(*g);
    about.show();
    EXPECT_EQ(about.size(), QSize(390, 235));
    // The About box shows "Version 1.0.1".
    EXPECT_EQ(about.Version()->text(), "Version 1.0.1");
    EXPECT_EQ(about.Version()->geometry(), QRect(72, 96, 235, 15));
    EXPECT_EQ(about.SystemButton()->geometry(), QRect(104, 192, 75, 28));
    EXPECT_EQ(about.OkButton()->geometry(), QRect(208, 192, 75, 28));
    EXPECT_EQ(about.CloseMark()->geometry(), QRect(376, 2, 11, 11));
}

TEST_F(AboutTest, SystemTellsOnceThatThereIsNoToolAndTheBoxStaysOpen)
{
    UseRealBoxes();
    frmKAVAbout about(*g);
    about.show();
    int boxes = 0;
    // Runs when an answer box opens; its one button is clicked, and boxes counts how many opened.
    WhenShown<frmAnswer>([&](frmAnswer* box) {
        ++boxes;
        EXPECT_EQ(box->Message()->text(), "System Information Is Unavailable At This Time");
        EXPECT_TRUE(box->Button(1)->isVisible());
        QTest::mouseClick(box->Button(1), Qt::LeftButton);
    });
    // Press and release are sent apart: the click sound plays on the press, and the box opens only
    // on the release.
    QTest::mousePress(about.SystemButton(), Qt::LeftButton);
    EXPECT_EQ(fakes.calls.CountStartingWith("Play_SoundBuffer 18"), 1) << "the click sounds on the press";
    QTest::mouseRelease(about.SystemButton(), Qt::LeftButton);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutTest, OkClosesAfterTheReleaseWhereverItComes)
{
    frmKAVAbout about(*g);
    about.show();
    QTest::mousePress(about.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    // Released 40 pixels above and to the left of the button, outside it, and Ok still closes the
    // box after a 200 ms wait.
    QTest::mouseRelease(about.OkButton(), Qt::LeftButton, {}, QPoint(-40, -40));
    EXPECT_FALSE(about.isVisible());
    EXPECT_GE(fakes.calls.IndexOf("Wait_Ms 200"), 0);
}

using AssistantTest = DialogFixture;

TEST_F(AssistantTest, OpensInTheFirstEasyWeekAtItsPlaceAndFollowsItsHeader)
{
    const TextFile hints("Create a raid first.\r\n");
    fakes.platform.installationFolder = hints.Folder().toStdString();
    QDir(hints.Folder()).mkpath("data");
    // The hint file is copied to data/assistant.txt under the folder the fake platform names as
    // the installation.
    QFile::copy(hints.Path(), hints.Folder() + "/data/assistant.txt");

    // Week 2 with BritishDifficulty 1 opens no assistant.
    g->Week = 2;
    g->BritishDifficulty = 1;
    dialogs.ShowPlanningAssistant();
    EXPECT_EQ(dialogs.OpenPlanningAssistant(), nullptr);

    // Week 1 as side 1 opens it at 200,80, 300 by 110, under a brown header.
    g->Week = 1;
    g->PlayerSide = 1;
    dialogs.ShowPlanningAssistant();
    frmPopUp* assistant = dialogs.OpenPlanningAssistant();
    ASSERT_NE(assistant, nullptr);
    EXPECT_EQ(assistant->geometry(), QRect(200, 80, 300, 110));
    EXPECT_EQ(assistant->Header()->text(), "  Raid Planning");
    EXPECT_EQ(assistant->Header()->palette().color(QPalette::Window), kBrown);
    EXPECT_EQ(assistant->TextView()->toPlainText(), "Create a raid first.\n");

    // A drag by the header from (50,5) to (80,45) moves the window by (30,40), from 200,80 to
    // 230,120; the move is sent by hand so that the left button counts as held during it.
    QTest::mousePress(assistant->Header(), Qt::LeftButton, {}, QPoint(50, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 45), assistant->Header()->mapToGlobal(QPointF(80, 45)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(assistant->Header(), &move);
    QTest::mouseRelease(assistant->Header(), Qt::LeftButton, {}, QPoint(80, 45));
    EXPECT_EQ(assistant->pos(), QPoint(230, 120));

    // Closing the planner closes it; opening the planner again shows it at its place.
    dialogs.ClosePlanningAssistant();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs.OpenPlanningAssistant(), nullptr);
    dialogs.ShowPlanningAssistant();
    ASSERT_NE(dialogs.OpenPlanningAssistant(), nullptr);
    // Opened again, it stands at 200,80, not where it was dragged.
    EXPECT_EQ(dialogs.OpenPlanningAssistant()->pos(), QPoint(200, 80));
}

TEST_F(AssistantTest, AMissingHintFileHidesTheTextView)
{
    const TextFile folder("");
    frmPopUp assistant(*g, folder.Folder() + "/missing.txt");
    assistant.show();
    EXPECT_FALSE(assistant.TextView()->isVisible());
}

// The texts the build stages where the game looks for them.
TEST(StagedTexts, TheHelpAndTheHintsAreWhereTheGameNamesThem)
{
    // Uses its own fakes and Game rather than the fixture; KAV_STAGE_DIR names the folder the
    // build stages files into.
    fakes::FakeServices fakes;
    auto g = std::make_unique<Game>();
    g->services = fakes.AsServices();
    fakes.platform.installationFolder = KAV_STAGE_DIR;
    const std::string help = InstallationFile(*g, kHelpDocument);
    EXPECT_EQ(help, std::string(KAV_STAGE_DIR) + "/Help/KAV Help.html");
    EXPECT_TRUE(std::filesystem::is_regular_file(help));
    EXPECT_TRUE(std::filesystem::is_regular_file(InstallationFile(*g, kAssistantFile)));
}

// The hints and the help tell the British player of the raid kinds the planner's kind list offers,
// and no other: Pathfinder squadrons are no kind of their own, they join a Main Force raid through
// the squadron filter "Pathfinders".
TEST(StagedTexts, TheHintsAndTheHelpNameOnlyTheKindsThePlannerOffers)
{
    // The main window is built only to read its two combo boxes.
    frmKAV window;
    auto* kinds = qobject_cast<QComboBox*>(window.FindWidget(kav::frmKAV::CboMissionT));
    ASSERT_NE(kinds, nullptr);
    QStringList offered;
    for (int i = 0; i < kinds->count(); ++i) offered << kinds->itemText(i);
    ASSERT_TRUE(offered.filter("Pathfinder").isEmpty()) << "the planner offers a Pathfinder kind";
    auto* filter = qobject_cast<QComboBox*>(window.FindWidget(kav::frmKAV::cboPlaneT));
    ASSERT_NE(filter, nullptr);
    ASSERT_GE(filter->findText("Pathfinders"), 0);

    for (const char* file : {"data/assistant.txt", "Help/KAV Help.html"}) {
        QFile f(QDir(KAV_STAGE_DIR).filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        QString text = QString::fromLatin1(f.readAll());
        // Tags are stripped so that the help page's markup is not read as words; assistant.txt has
        // none to strip.
        text.remove(QRegularExpression("<[^>]*>"));
        // Splits at a period followed by white space, or at a blank line, and drops empty pieces.
        const QStringList sentences = text.split(QRegularExpression("\\.\\s|\\n\\s*\\n"), Qt::SkipEmptyParts);
        bool joinTold = false;
        for (QString sentence : sentences) {
            sentence = sentence.simplified();
            // Any sentence that speaks of a kind must not name Pathfinders.
            if (sentence.contains("kind", Qt::CaseInsensitive)) {
                EXPECT_FALSE(sentence.contains("Pathfinder")) << file << ": \"" << sentence.toStdString() << "\"";
            }
            // At least one sentence must name both Pathfinders and Main Force.
            if (sentence.contains("Pathfinders") && sentence.contains("Main Force")) joinTold = true;
        }
        EXPECT_TRUE(joinTold) << file << " does not tell how Pathfinders join a Main Force raid";
    }
}

}  // namespace
}  // namespace kav::ui::testing
