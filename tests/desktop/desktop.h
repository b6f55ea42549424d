// An X server (Xvfb) of a test's own, with or without a window manager (openbox) on it, both
// stopped with it. scripts/setup installs both for the tests. It waits on the two programs in
// real time, for as long as a machine with every core busy needs.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <string>

namespace kav::test {

class Desktop {
public:
    // Long enough for the programs of a machine with every core busy.
    static constexpr int kPatienceMs = 30000;

    ~Desktop()
    {
        for (QProcess* p : {&windowManager_, &server_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(5000)) p->kill();
            p->waitForFinished(5000);
        }
    }

    // Starts the server and, when `windowManager`, openbox on it; on a failure, says why.
    bool Start(std::string& why, bool windowManager = true)
    {
        // The server writes the number of a free display to its standard output. It stays as it
        // is when its last program leaves (without a window manager, between two games of a
        // test), rather than starting anew and refusing the next one meanwhile.
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
        if (!server_.waitForStarted(kPatienceMs))
            return Fail(why, "Xvfb did not start (scripts/setup test installs it)");
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(kPatienceMs))
            number += server_.readAllStandardOutput();
        if (!number.contains('\n')) return Fail(why, "Xvfb named no display");
        display_ = ":" + QString::fromLatin1(number.trimmed());
        if (!windowManager) return true;
        // The window manager runs its start-up command once it manages the screen.
        const QString ready = QDir(folder_.path()).filePath("ready");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        environment.insert("HOME", folder_.path());
        windowManager_.setProcessEnvironment(environment);
        windowManager_.start("openbox", {"--sm-disable", "--startup", "touch " + ready});
        if (!windowManager_.waitForStarted(kPatienceMs))
            return Fail(why, "openbox did not start (scripts/setup test installs it)");
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(ready)) {
            if (waited.elapsed() > kPatienceMs || windowManager_.state() == QProcess::NotRunning)
                return Fail(why, "openbox did not take the screen");
            QThread::msleep(20);
        }
        return true;
    }

    QString Display() const { return display_; }

private:
    static bool Fail(std::string& why, const char* text)
    {
        why = text;
        return false;
    }

    QTemporaryDir folder_;
    QProcess server_;
    QProcess windowManager_;
    QString display_;
};

}  // namespace kav::test
