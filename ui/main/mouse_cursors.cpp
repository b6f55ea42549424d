// The program-wide mouse pointer of the main window: Load_Cursor by pointer kind.
#include <QGuiApplication>

#include "ports/game.h"
#include "ui/assets.h"
#include "ui/main/frmKAV.h"

namespace kav::ui {

namespace {

// One pointer for the whole program: Qt's override cursor, replaced, never stacked.
void SetProgramPointer(const QCursor& cursor)
{
    if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(cursor);
    else QGuiApplication::setOverrideCursor(cursor);
}

bool IsNight(int16_t phase)
{
    return phase == GamePhaseCode::PulseResolving || phase == GamePhaseCode::Replay ||
           phase == GamePhaseCode::BetweenPulses;
}

}  // namespace

void frmKAV::Load_Cursor(int kind)
{
    // A pointer file is read anew on every call. One that is missing or unreadable gives the
    // arrow, and the custom pointer loaded before stays the one the edge-scroll pointer falls back on.
    auto custom = [this](const char* file) {
        if (std::optional<QCursor> cursor = GameCursorFile(file)) {
            customCursor_ = cursor;
            SetProgramPointer(*cursor);
        } else {
            SetProgramPointer(Qt::ArrowCursor);
        }
    };
    switch (kind) {
    case kArrowPointer:
    case kArrowPointerAlso: return SetProgramPointer(Qt::ArrowCursor);
    case kDefaultPointer:
        if (IsNight(game_.GamePhase)) return custom("\\icons\\KAVMouse1a.ico");
        return SetProgramPointer(Qt::ArrowCursor);
    case kHourglass:
    case kHourglassAlso: return SetProgramPointer(Qt::WaitCursor);
    case kPatrolPointer: return custom("\\icons\\KAVMouse3.ico");
    case kInterceptPointer: return custom("\\icons\\KAVMouse4.ico");
    case kEdgeScrollPointer:
        if (game_.PlayerSide == SideCode::British) return custom("\\icons\\KAVMouse5d.ico");
        if (game_.PlayerSide == SideCode::German) return custom("\\icons\\KAVMouse5c.ico");
        // Any other side switches on the custom pointer as it was last loaded.
        return SetProgramPointer(customCursor_.value_or(QCursor(Qt::ArrowCursor)));
    case kRaidTargetPointer: return custom("\\icons\\kavMouse6.ico");
    case kTransferPointer: return custom("\\icons\\kavMouse2.ico");
    default: return;  // any other kind leaves the pointer as it is
    }
}

}  // namespace kav::ui
