// The Qt implementation of the platform service (see platform.h).
#include "ui/platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <chrono>

#include "engine/night/wait.h"
#include "ui/application.h"

namespace kav::ui {

namespace {

double SteadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void QtPlatform::Wait_Ms(double ms)
{
    // Each pass runs the event loop for a millisecond, sleeping in it while nothing happens,
    // rather than spinning on processEvents for the whole wait.
    WaitProcessingEvents(ms, SteadyMs, [] {
        QEventLoop pass;
        QTimer::singleShot(1, Qt::PreciseTimer, &pass, &QEventLoop::quit);
        pass.exec();
    });
}

int64_t QtPlatform::NowMs() { return static_cast<int64_t>(SteadyMs()); }

LocalDateTime QtPlatform::Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

std::string QtPlatform::ComputerName() { return QSysInfo::machineHostName().toStdString(); }

std::string QtPlatform::InstallationFolder() { return ui::InstallationFolder().toStdString(); }

bool QtPlatform::OpenDocument(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    if (!file.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void QtPlatform::OpenMailClient() { QDesktopServices::openUrl(QUrl("mailto:")); }

QtPlatform& ThePlatform()
{
    static QtPlatform platform;
    return platform;
}

}  // namespace kav::ui
