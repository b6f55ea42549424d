// The war-diary viewer (see frmKAVReport.h).
#include "ui/dialogs/frmKAVReport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "ports/controls/answer_box.h"
#include "ports/controls/notice_box.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav::ui {

// The header reads British only when PlayerSide is British; any other side gets the German title
// and colour.
frmKAVReport::frmKAVReport(Game& g, const QString& path, QWidget* parent)
    : GameWindow(parent, "frmKAVReport", QSize(kWidth, kHeight)), g_(g)
{
    const bool british = g.PlayerSide == SideCode::British;
    lblHeader_ = AddTitleStrip("lblHeader", QRect(0, 0, 673, kTitleHeight),
                               british ? "  Bomber Command War Diary" : "  Nachtjagd War Diary",
                               british ? FromBgr(kBritishTitle) : FromBgr(kGermanTitle),
                               QApplication::palette().color(QPalette::Window));

    // With no night played yet, or a diary that cannot be read, only the header and the frame.
    RichTextBox1_ = AddTextFileView(this, QRect(3, 16, 457, 441), path);

    // The print button and the close mark both sit on the title strip, at x 437 and 451.
    printButton_ = new PictureButton(this, "imgExit", Picture::PrintMark, Picture::PrintMarkPressed, QRect(437, 2, 11, 11));
    printButton_->setProperty("index", 1);
    printButton_->setToolTip("Print War Diary");
    printButton_->onAct = [this] {
        Play_Sound(g_, Sound::Click);
        Print();
    };
    closeMark_ = AddCloseMark("imgExit", 451, 2);
    closeMark_->setProperty("index", 0);
    closeMark_->actAnywhere = false;
    closeMark_->onAct = [this] {
        Play_Sound(g_, Sound::Click);
        close();
    };

    AddOutline(QRect(0, 0, kWidth, kHeight));
    AddOutline(QRect(2, 15, 460, 444));

    // A fresh printer is made for each Print; a replacement that returns null is treated by Print
    // as a failure to print.
    printerFor = [] { return std::make_unique<QPrinter>(QPrinter::HighResolution); };
    CentreOnGame(*this);
}

// Any answer but "Yes" returns before the cursor changes; once past the question, the arrow comes
// back before the notice, whether or not the diary printed.
void frmKAVReport::Print()
{
    if (ShowAnswerBox(g_, "  Kavrolund", "Are you sure you want to print the War Diary?", "Yes/No", 0) != "Yes")
        return;
    g_.services.mainWindow->Load_Cursor(kHourglass);
    const QTextCursor cursor = RichTextBox1_->textCursor();
    const QString text = cursor.hasSelection() ? cursor.selection().toPlainText() : RichTextBox1_->toPlainText();
    const std::unique_ptr<QPrinter> printer = printerFor();
    const bool printed = printer && PrintText(*printer, text);
    g_.services.mainWindow->Load_Cursor(kArrowPointer);
    // Where no printer could take the diary the player is told, rather than left waiting for
    // pages that never come.
    if (!printed) {
        // A German player keeps the German notice; any other side is shown the British one.
        ShowNoticeBox(g_, "  Kavrolund", " The War Diary could not be printed.",
                      g_.PlayerSide == SideCode::German ? SideCode::German : SideCode::British, 5550, 930,
                      true);
    }
}

// Nothing is drawn when the printer is invalid after being set to portrait Letter, or when the
// painter cannot begin on it.
bool PrintText(QPrinter& printer, const QString& text)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    if (!printer.isValid()) return false;
    // A printer that cannot begin (none installed, an output that cannot be written) prints
    // nothing: the painter tells, where the text document's own printing would not.
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QTextDocument document;
    // The layout measures fonts on the printer, so line breaks and page breaks follow its
    // resolution rather than the screen's.
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(QFont("DejaVu Sans", 9));
    document.setPlainText(text);
    // As a text document prints itself: 2 cm round the text, the page's number at its foot.
    const QRectF paper(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    // 2 cm in device pixels: at 1200 dpi, 2 / 2.54 * 1200 is about 945.
    const qreal margin = 2 / 2.54 * printer.resolution();
    const QRectF body = paper.adjusted(margin, margin, -margin, -margin);
    // With the document's page set to the body's size, pageCount counts pages of exactly one body
    // height each.
    document.setPageSize(body.size());
    painter.setFont(document.defaultFont());
    // The number's baseline lies one ascent plus 5 points below the body; at 1200 dpi the 5 points
    // are 5 * 1200 / 72 = 83 pixels in integer arithmetic.
    const int numberBelow = painter.fontMetrics().ascent() + 5 * printer.resolution() / 72;
    for (int i = 0; i < document.pageCount(); ++i) {
        // Every page after the first needs a new sheet; when the printer refuses one, printing
        // stops and reports failure.
        if (i > 0 && !printer.newPage()) return false;
        painter.save();
        // Shifting up by i body heights brings page i's slice of the laid-out document into the
        // body; the clip, in document coordinates, keeps the next page's lines off this sheet,
        // e.g. page 2 (i 1) draws y from one body height to two.
        painter.translate(body.left(), body.top() - i * body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * body.height(), body.width(), body.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        const QString number = QString::number(i + 1);
        // The page number is right-aligned with the body's right edge.
        const qreal numberLeft = body.right() - painter.fontMetrics().horizontalAdvance(number);
        painter.drawText(QPointF(numberLeft, body.bottom() + numberBelow), number);
    }
    // Success needs both a clean end of the painter and a printer not left in its error state.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace kav::ui
