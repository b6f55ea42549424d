// Application-wide set-up of the Qt front end: the game's font and the installation folder.
#pragma once

#include <QApplication>
#include <QString>

namespace kav::ui {

// Applies the game's look to the application (DejaVu fonts).
void SetUpApplication(QApplication& app);

// The installation folder the game runs from: the folder of the executable, unless a test or
// tool has set another with SetInstallationFolder.
QString InstallationFolder();
void SetInstallationFolder(const QString& folder);

}  // namespace kav::ui
