// Application-wide set-up of the Qt front end (see application.h).
#include "ui/application.h"

#include <QDir>
#include <QFont>
#include <cmath>

namespace kav::ui {

namespace {

QString& FolderOverride()
{
    static QString folder;
    return folder;
}

}  // namespace

void SetUpApplication(QApplication& app)
{
    app.setFont(DesignFont("MS Sans Serif", 8.25));
    app.setApplicationName("Kavrolund");
}

QFont DesignFont(const QString& face, double points, bool bold)
{
    QFont font(face == "Small Fonts" ? "DejaVu Sans Condensed" : "DejaVu Sans");
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setBold(bold);
    return font;
}

QString InstallationFolder()
{
    const QString& folder = FolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetInstallationFolder(const QString& folder) { FolderOverride() = folder; }

QString InstalledFilePath(const QString& folder, const std::string& file)
{
    QString path = QString::fromStdString(file);
    path.replace('\\', '/');
    while (path.startsWith('/')) path.remove(0, 1);
    if (path.contains("..")) return {};
    return QDir(folder).filePath(path);
}

}  // namespace kav::ui
