// The program-wide mouse pointer by pointer kind, phase and side.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "ports/game.h"
#include "tests/ui/started_window.h"

namespace {

using kav::test::StartedWindow;

// The pointer picture as the program shows it, or a null image for a shape of the system.
QImage PointerPicture()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::BitmapCursor ? c->pixmap().toImage().convertToFormat(QImage::Format_ARGB32)
                                               : QImage();
}

QImage Icon(const char* file)
{
    return QImage(QString(KAV_STAGE_DIR) + "/icons/" + file).convertToFormat(QImage::Format_ARGB32);
}

struct CursorCase {
    int kind;
    int16_t phase;
    int16_t side;
    Qt::CursorShape shape;  // Qt::BitmapCursor for a pointer file
    const char* file;       // the pointer file, for a BitmapCursor
};

TEST(MouseCursors, EachKindGivesItsPointerByPhaseAndSide)
{
    namespace P = kav::GamePhaseCode;
    const CursorCase cases[] = {
        {0, P::BetweenPulses, 1, Qt::ArrowCursor, nullptr},
        {100, P::Planning, 1, Qt::ArrowCursor, nullptr},
        {1, P::Planning, 1, Qt::ArrowCursor, nullptr},
        {1, P::RaidPlanner, 2, Qt::ArrowCursor, nullptr},
        {1, P::PulseResolving, 1, Qt::BitmapCursor, "KAVMouse1a.ico"},
        {1, P::Replay, 2, Qt::BitmapCursor, "KAVMouse1a.ico"},
        {1, P::BetweenPulses, 2, Qt::BitmapCursor, "KAVMouse1a.ico"},
        {2, P::Planning, 1, Qt::WaitCursor, nullptr},
        {11, P::BetweenPulses, 2, Qt::WaitCursor, nullptr},
        {3, P::BetweenPulses, 2, Qt::BitmapCursor, "KAVMouse3.ico"},
        {4, P::BetweenPulses, 2, Qt::BitmapCursor, "KAVMouse4.ico"},
        {5, P::BetweenPulses, 1, Qt::BitmapCursor, "KAVMouse5d.ico"},
        {5, P::BetweenPulses, 2, Qt::BitmapCursor, "KAVMouse5c.ico"},
        {6, P::RaidPlanner, 1, Qt::BitmapCursor, "kavMouse6.ico"},
        {10, P::Planning, 2, Qt::BitmapCursor, "kavMouse2.ico"},
    };
    StartedWindow s(false);
    for (const CursorCase& c : cases) {
        s.game().GamePhase = c.phase;
        s.game().PlayerSide = c.side;
        s.window.Load_Cursor(0);
        s.window.Load_Cursor(c.kind);
        const QCursor* shown = QGuiApplication::overrideCursor();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->shape(), c.shape) << "kind " << c.kind << " phase " << c.phase;
        if (c.file) {
            EXPECT_EQ(PointerPicture(), Icon(c.file)) << "kind " << c.kind << " phase " << c.phase;
        }
    }
}

// The pointer is one for the whole program: every call replaces it, none stacks another; kinds
// the table lacks leave it as it is; kind 5 for no side shows the pointer loaded last.
TEST(MouseCursors, OnePointerReplacedNeverStackedAndUnknownKindsChangeNothing)
{
    StartedWindow s(false);
    s.game().GamePhase = kav::GamePhaseCode::BetweenPulses;
    s.window.Load_Cursor(4);
    for (int kind : {7, 8, 9, 12, -1, 99}) {
        s.window.Load_Cursor(kind);
        EXPECT_EQ(PointerPicture(), Icon("KAVMouse4.ico")) << kind;
    }
    s.game().PlayerSide = 0;
    s.window.Load_Cursor(3);
    s.window.Load_Cursor(2);
    s.window.Load_Cursor(5);
    EXPECT_EQ(PointerPicture(), Icon("KAVMouse3.ico"));
    for (int i = 0; i < 5; ++i) s.window.Load_Cursor(i % 2 ? 2 : 3);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A pointer file that is missing or unreadable gives the arrow.
TEST(MouseCursors, AMissingOrDamagedPointerFileGivesTheArrow)
{
    kav::test::InstallationCopy copy;
    QFile::remove(copy.Path("icons"));
    QDir(copy.Path("")).mkpath("icons");
    QFile damaged(copy.Path("icons/KAVMouse4.ico"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    StartedWindow s(false);
    for (int kind : {3, 4}) {
        s.window.Load_Cursor(2);
        s.window.Load_Cursor(kind);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor) << kind;
    }
}

}  // namespace
