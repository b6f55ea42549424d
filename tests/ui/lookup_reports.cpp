// Turning the front end's lookup reports into test failures (see lookup_reports.h).
#include "tests/ui/lookup_reports.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>
#include <cstring>

namespace kav::test {

namespace {

// How many ExpectLookupReports objects are alive; a report fails the test only while this is zero.
int expecting = 0;
// Reports seen since the newest ExpectLookupReports was made; each new one starts it again from
// zero.
int counted = 0;
// The handler in place before FailOnLookupReports; messages of every other category go on to it.
QtMessageHandler previous = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A message without a category is matched as an empty name, so it is passed on.
    const char* category = context.category ? context.category : "";
    if (std::strcmp(category, "kav.assets") == 0 || std::strcmp(category, "kav.controls") == 0) {
        if (expecting > 0) ++counted;
        else ADD_FAILURE() << category << ": " << message.toStdString();
        return;
    }
    if (previous) previous(type, context, message);
}

}  // namespace

void FailOnLookupReports() { previous = qInstallMessageHandler(Handle); }

ExpectLookupReports::ExpectLookupReports()
{
    ++expecting;
    counted = 0;
}

ExpectLookupReports::~ExpectLookupReports() { --expecting; }

int ExpectLookupReports::Count() const { return counted; }

}  // namespace kav::test
