// Finding the installation folder's assets through their manifests (see assets.h).
#include "ui/assets.h"

#include <QDir>
#include <QImageReader>
#include <exception>
#include <map>
#include <mutex>

#include "content/tables/asset_manifest.h"
#include "ui/application.h"

namespace kav::ui {

Q_LOGGING_CATEGORY(lcAssets, "kav.assets")

namespace {

// Where the build stages the manifests beside the assets they list.
constexpr const char* kManifestFolder = "data/assets";

// The files the manifests list, by their lower-case name under the installation folder, each
// with its name on disk.
using Listing = std::map<QString, QString>;

std::mutex listingsMutex;
std::map<QString, Listing> listings;  // by installation folder

// The pictures loaded, by file. A picture shown in several places (a window's background, a
// button face, a panel's icon) is then held once: QPixmap copies share their pixels, and one a
// control changes gets pixels of its own. A picture that only this holds any more is let go at
// the next load. Pictures live on the GUI thread only.
std::map<QString, QPixmap> loadedPictures;

Listing ReadListing(const QString& folder)
{
    Listing listing;
    const std::string manifests = QDir(folder).filePath(kManifestFolder).toStdString();
    auto add = [&](const std::string& relative) {
        const QString name = QString::fromStdString(relative);
        listing[name.toLower()] = name;
    };
    // A damaged or absent manifest lists nothing of its kind: every lookup of that kind then
    // fails as unlisted, which the tests catch, and the game shows empty pictures.
    try {
        for (const auto& e : content::ReadPictureManifest(manifests)) add(e.file);
    } catch (const std::exception& e) {
        qCWarning(lcAssets, "picture manifest unreadable: %s", e.what());
    }
    try {
        for (const auto& e : content::ReadSoundManifest(manifests)) add("sounds/" + e.file);
    } catch (const std::exception& e) {
        qCWarning(lcAssets, "sound manifest unreadable: %s", e.what());
    }
    try {
        for (const auto& e : content::ReadClipManifest(manifests)) add("video/" + e.file);
    } catch (const std::exception& e) {
        qCWarning(lcAssets, "clip manifest unreadable: %s", e.what());
    }
    return listing;
}

const Listing& ListingOf(const QString& folder)
{
    std::lock_guard lock(listingsMutex);
    auto it = listings.find(folder);
    if (it == listings.end()) it = listings.emplace(folder, ReadListing(folder)).first;
    return it->second;
}

// "\icons\City1.BMP" as "icons/city1.bmp"; empty for a name that leaves the folder.
QString Canonical(const std::string& gameName)
{
    QString name = QString::fromStdString(gameName);
    name.replace('\\', '/');
    while (name.startsWith('/')) name.remove(0, 1);
    const QStringList parts = name.split('/');
    if (name.isEmpty() || parts.contains("..") || parts.contains(".") || parts.contains("")) return {};
    return name.toLower();
}

}  // namespace

QString AssetPath(const std::string& gameName)
{
    const QString folder = InstallationFolder();
    const QString key = Canonical(gameName);
    const Listing& listing = ListingOf(folder);
    const auto it = key.isEmpty() ? listing.end() : listing.find(key);
    if (it == listing.end()) {
        qCWarning(lcAssets, "no asset is listed as %s", gameName.c_str());
        return {};
    }
    return QDir(folder).filePath(it->second);
}

QPixmap GamePicture(int number)
{
    return GamePictureFile("bitmaps/" + std::to_string(number) + ".png");
}

QPixmap GamePictureFile(const std::string& gameName)
{
    const QString path = AssetPath(gameName);
    if (path.isEmpty()) return QPixmap();
    if (const auto it = loadedPictures.find(path); it != loadedPictures.end()) return it->second;
    std::erase_if(loadedPictures, [](const auto& entry) { return entry.second.isDetached(); });
    const QPixmap picture(path);
    if (!picture.isNull()) loadedPictures.emplace(path, picture);
    return picture;
}

std::optional<QCursor> GameCursorFile(const std::string& gameName)
{
    const QPixmap picture = GamePictureFile(gameName);
    if (picture.isNull()) return std::nullopt;
    return QCursor(picture);
}

}  // namespace kav::ui
