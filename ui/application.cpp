// Application-wide set-up of the Qt front end (see application.h).
#include "ui/application.h"

#include <QDir>
#include <QFont>
#include <QProxyStyle>
#include <cmath>

#include "ui/window_stacking.h"

namespace kav::ui {

namespace {

// The game's pictures keep their look when their control is disabled: a disabled map (the world
// map beside the overview, the maps of a paused night) still shows its picture, and a button
// that can be disabled shows the greyed face the game gives it, not one greyed again.
class PicturesKeepTheirLook : public QProxyStyle {
public:
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        if (mode == QIcon::Disabled) return pixmap;
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }
};

QString& FolderOverride()
{
    static QString folder;
    return folder;
}

}  // namespace

void SetUpApplication(QApplication& app)
{
    app.setFont(DesignFont("MS Sans Serif", 8.25));
    app.setStyle(new PicturesKeepTheirLook);
    app.setApplicationName("Kavrolund");
    // The program ends only in the main window's unload handler, by the player's own exit: no
    // window that opens or closes ends it. A developer run has no black screen behind its
    // windows, so when the title closed it was the last window Qt counted (the game set-up,
    // which opens over it, belongs to it) and Qt ended the program under the set-up.
    app.setQuitOnLastWindowClosed(false);
    app.setQuitLockEnabled(false);
    FollowWindowStacking(app);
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
