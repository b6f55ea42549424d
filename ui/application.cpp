// Application-wide set-up of the Qt front end (see application.h).
#include "ui/application.h"

#include <QDir>
#include <QFont>

namespace kav::ui {

void SetUpApplication(QApplication& app)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    app.setFont(font);
    app.setApplicationName("Kavrolund");
}

QString InstallationFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString InstalledFilePath(const QString& folder, const std::string& file)
{
    QString path = QString::fromStdString(file);
    path.replace('\\', '/');
    while (path.startsWith('/')) path.remove(0, 1);
    if (path.contains("..")) return {};
    return QDir(folder).filePath(path);
}

}  // namespace kav::ui
