// Application-wide set-up of the Qt front end (see application.h).
#include "ui/application.h"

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

}  // namespace kav::ui
