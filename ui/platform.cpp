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
#include <algorithm>
#include <chrono>

#include "rules/protocol/wait.h"
#include "ui/application.h"

namespace kav::ui {

namespace {

// The manual clock in use, or null for the steady clock; set only through UseManualClock.
ManualClock* manualClock = nullptr;

// Milliseconds on the steady clock from its own epoch: only differences between two readings mean
// anything.
double SteadyMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void ManualClock::Advance(int64_t ms)
{
    // A negative `ms` counts as zero, so the clock never runs backwards.
    const int64_t end = now_ + std::max<int64_t>(ms, 0);
    for (;;) {
        // The earliest timer due by the end; a tick may start or stop timers, so look again
        // after each.
        std::erase_if(due_, [](const auto& d) { return d.first.isNull(); });
        auto next = std::min_element(due_.begin(), due_.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        if (next == due_.end() || next->second > end) break;
        QTimer* timer = next->first;
        // An overdue timer fires at the current time rather than moving the clock back.
        now_ = std::max(now_, next->second);
        if (timer->isSingleShot()) due_.erase(next);
        else next->second = now_ + std::max(timer->interval(), 1);
        // Emits the timer's timeout directly, as if its time had come, without Qt's own timer ever
        // running.
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        QCoreApplication::processEvents();
    }
    now_ = std::max(now_, end);
    QCoreApplication::processEvents();
}

void ManualClock::Start(QTimer* timer)
{
    // Stopping first makes a restart replace the timer's entry instead of adding a second one.
    Stop(timer);
    due_.emplace_back(timer, now_ + std::max(timer->interval(), 1));
}

void ManualClock::Stop(QTimer* timer)
{
    std::erase_if(due_, [timer](const auto& d) { return d.first == timer; });
}

bool ManualClock::Runs(const QTimer* timer) const
{
    return std::any_of(due_.begin(), due_.end(), [timer](const auto& d) { return d.first == timer; });
}

void UseManualClock(ManualClock* clock) { manualClock = clock; }

ManualClock* TheManualClock() { return manualClock; }

void SingleShot(int ms, QObject* context, std::function<void()> fire)
{
    if (!manualClock) {
        QTimer::singleShot(ms, context, std::move(fire));
        return;
    }
    // Parented to `context`, so deleting the context deletes the timer and nulls its entry in the
    // clock.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    QObject::connect(timer, &QTimer::timeout, context, [timer, fire = std::move(fire)] {
        // The timer removes itself after firing; Advance then erases its null entry.
        timer->deleteLater();
        fire();
    });
    manualClock->Start(timer);
}

void QtPlatform::Wait_Ms(double ms)
{
    if (manualClock) {
        // Fractions of a millisecond are dropped: a wait of 2.7 ms moves the clock 2 ms.
        manualClock->Advance(static_cast<int64_t>(ms));
        return;
    }
    // Each pass runs the event loop for a millisecond, sleeping in it while nothing happens,
    // rather than spinning on processEvents for the whole wait.
    WaitProcessingEvents(ms, SteadyMs, [] {
        QEventLoop pass;
        QTimer::singleShot(1, Qt::PreciseTimer, &pass, &QEventLoop::quit);
        pass.exec();
    });
}

int64_t QtPlatform::NowMs() { return manualClock ? manualClock->NowMs() : static_cast<int64_t>(SteadyMs()); }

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
    // Created on the first call and shared by every caller after it.
    static QtPlatform platform;
    return platform;
}

}  // namespace kav::ui
