// Dropping the offscreen platform's notes about what it cannot do (see platform_notes.h).
#include "tests/ui/platform_notes.h"

#include <QString>
#include <QtGlobal>

namespace kav::test {

namespace {

QtMessageHandler previous = nullptr;

// Exactly the texts of the platform's base window for calls a window system would carry out.
bool IsWindowSystemNote(QtMsgType type, const QString& message)
{
    return type == QtWarningMsg && (message == QLatin1String("This plugin does not support propagateSizeHints()") ||
                                    message == QLatin1String("This plugin does not support raise()"));
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (IsWindowSystemNote(type, message)) return;
    if (previous) previous(type, context, message);
    else qt_message_output(type, context, message);
}

}  // namespace

void DropWindowSystemNotes()
{
    const QtMessageHandler before = qInstallMessageHandler(Handle);
    if (before != Handle) previous = before;
}

}  // namespace kav::test
