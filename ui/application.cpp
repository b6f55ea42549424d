// Application-wide set-up of the Qt front end (see application.h).
#include "ui/application.h"

#include <QFont>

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
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    app.setFont(font);
    app.setApplicationName("Kavrolund");
}

QString InstallationFolder()
{
    const QString& folder = FolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetInstallationFolder(const QString& folder) { FolderOverride() = folder; }

}  // namespace kav::ui
