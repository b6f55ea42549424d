// Application-wide set-up of the Qt front end: the game's fonts and the installation folder.
#pragma once

#include <QApplication>
#include <QFont>
#include <QString>
#include <string>

namespace kav::ui {

// Applies the game's look to the application (DejaVu fonts), has it follow which of its windows
// stands in front (window_stacking.h), and keeps it running whatever window closes: only the
// main window's unload handler ends the program.
void SetUpApplication(QApplication& app);

// The faces the windows were designed with, drawn with the DejaVu faces every installation has:
// "MS Sans Serif" and "Tahoma" as DejaVu Sans, "Small Fonts" as DejaVu Sans Condensed. `points`
// is the design size at 96 dots to the inch (8.25 points are 11 pixels, 6.75 points 9); the font
// is sized in pixels so that a label fits the same box on every screen. Any other face is taken
// as "MS Sans Serif".
QFont DesignFont(const QString& face, double points, bool bold = false);

// The installation folder the game runs from: the folder of the executable, unless a test or
// tool has set another with SetInstallationFolder.
QString InstallationFolder();
void SetInstallationFolder(const QString& folder);

// A file as the game names it ("\sounds\27.wav", "\icons\city.bmp") under `folder`; the empty
// text for a name that climbs out of the folder.
QString InstalledFilePath(const QString& folder, const std::string& file);

}  // namespace kav::ui
