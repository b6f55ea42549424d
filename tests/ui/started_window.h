// A main window after the program's start-up over an installation folder: the staged one, or a
// copy of it that a test can take files out of.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

#include "ports/game.h"
#include "tests/fakes/loaded_game_display.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "ui/application.h"
#include "ui/main/frmKAV.h"

namespace kav::test {

// Hides every shown top-level window but `keep` and takes back every cursor left set: what one
// test leaves on the screen would stand over the next one's windows.
inline void ClearTheScreen(const QWidget* keep = nullptr)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != keep && w->isVisible()) w->hide();
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

// A copy of the staged folder's data files and start file; the pictures, icons, sounds and
// clips are links to the staged ones, so a test can remove a data file without touching them.
class InstallationCopy {
public:
    InstallationCopy()
    {
        const QDir stage(KAV_STAGE_DIR);
        QDir root(dir_.path());
        root.mkpath("data/assets");
        for (const QString& f : QDir(stage.filePath("data")).entryList(QDir::Files))
            QFile::copy(stage.filePath("data/" + f), root.filePath("data/" + f));
        for (const QString& f : QDir(stage.filePath("data/assets")).entryList(QDir::Files))
            QFile::copy(stage.filePath("data/assets/" + f), root.filePath("data/assets/" + f));
        QFile::copy(stage.filePath("start.kav"), root.filePath("start.kav"));
        for (const char* d : {"bitmaps", "icons", "sounds", "video"})
            QFile::link(stage.filePath(d), root.filePath(d));
        root.mkpath("Saved Games");
        ui::SetInstallationFolder(dir_.path());
    }
    ~InstallationCopy() { ui::SetInstallationFolder(QString::fromStdString(testing::OwnInstallation())); }
    InstallationCopy(const InstallationCopy&) = delete;
    InstallationCopy& operator=(const InstallationCopy&) = delete;

    QString Path(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }
    void Remove(const QString& relative) const { QFile::remove(Path(relative)); }

private:
    QTemporaryDir dir_;
};

// The main window after Form_Load, with recording boxes and network and a process end that only
// counts. The pointer the start-up set is taken back afterwards.
struct StartedWindow {
    fakes::FakeDialogs dialogs;
    fakes::FakeNetwork network;
    fakes::LoadedGameDisplay display;
    int processEnds = 0;
    ui::frmKAV window;

    explicit StartedWindow(bool load = true)
    {
        window.game().services.dialogs = &dialogs;
        window.game().services.display = &display;
        window.game().services.network = &network;
        window.SetProcessEnd([this] { ++processEnds; });
        if (load) window.Form_Load();
    }
    ~StartedWindow()
    {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }
    Game& game() { return window.game(); }
};

}  // namespace kav::test
