// Draws every picture of content/assets/pictures.tsv into the staged installation folder: the
// numbered bitmaps as PNG files, the icons folder's cursors and icons as ICO files and its city
// pictures as BMP files. The aircraft pictures take their silhouettes from content/aircraft.tsv.
// Run by the build:
//   render_pictures CONTENTDIR INSTALLDIR
// A contact sheet of every picture with its name, for a person to look at:
//   render_pictures --sheet CONTENTDIR INSTALLDIR OUT.png
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>
#include <exception>
#include <map>

#include "content/tools/art.h"
#include "content/tables/asset_manifest.h"
#include "content/tools/content_tables.h"
#include "content/tools/picture_looks.h"

namespace {

using kav::content::AircraftLook;
using kav::content::PictureEntry;

std::map<int, AircraftLook> ReadAircraftLooks(const std::string& contentDir) {
    std::map<int, AircraftLook> looks;
    const auto table = kav::content::Table::Read(contentDir + "/aircraft.tsv");
    for (const auto& row : table.Rows()) {
        const int role = static_cast<int>(row.Number("Role", 0, 9));
        AircraftLook look;
        look.heavy = role == 4 || role == 9;
        look.engines = role == 1 ? 1 : look.heavy ? 4 : 2;
        look.british = row.Text("Side") == "British";
        look.name = row.Text("Name");
        looks[static_cast<int>(row.Number("Picture", 1, 32767))] = look;
    }
    return looks;
}

// An icon file with one 32-bit picture (with its alpha) and an empty AND mask, written here
// because the image library's writer leaves padding bytes unset, which would make two builds
// differ.
bool SaveIcon(const QImage& source, const QString& path) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    const int maskRow = ((w + 31) / 32) * 4;
    const uint32_t dataSize = static_cast<uint32_t>(40 + w * h * 4 + maskRow * h);
    QByteArray out;
    auto u16 = [&](uint16_t v) {
        out.append(static_cast<char>(v & 0xff));
        out.append(static_cast<char>(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(static_cast<uint16_t>(v & 0xffff));
        u16(static_cast<uint16_t>(v >> 16));
    };
    u16(0);
    u16(1);  // an icon
    u16(1);  // one picture
    out.append(static_cast<char>(w >= 256 ? 0 : w));
    out.append(static_cast<char>(h >= 256 ? 0 : h));
    out.append('\0');
    out.append('\0');
    u16(1);
    u16(32);
    u32(dataSize);
    u32(22);
    u32(40);
    u32(static_cast<uint32_t>(w));
    u32(static_cast<uint32_t>(h * 2));
    u16(1);
    u16(32);
    u32(0);
    u32(static_cast<uint32_t>(w * h * 4 + maskRow * h));
    for (int i = 0; i < 4; ++i) u32(0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb px = image.pixel(x, y);
            out.append(static_cast<char>(qBlue(px)));
            out.append(static_cast<char>(qGreen(px)));
            out.append(static_cast<char>(qRed(px)));
            out.append(static_cast<char>(qAlpha(px)));
        }
    }
    out.append(QByteArray(maskRow * h, '\0'));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

bool Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "bmp") {
        // A BMP carries no transparency: the icon is laid on black, as the map would show it.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::black);
        QPainter p(&flat);
        p.drawImage(0, 0, image);
        p.end();
        return flat.save(path, "BMP");
    }
    if (suffix == "ico") return SaveIcon(image, path);
    return image.save(path, "PNG");
}

// Pages of at most 9 rows of 12 pictures, written as OUT-1.png, OUT-2.png, ...
int ContactSheet(const std::vector<PictureEntry>& entries, const QString& install, const QString& out) {
    const int cell = 140, columns = 12, perPage = columns * 9;
    const int pages = (static_cast<int>(entries.size()) + perPage - 1) / perPage;
    for (int page = 0; page < pages; ++page) {
        const int first = page * perPage;
        const int count = std::min(perPage, static_cast<int>(entries.size()) - first);
        QImage sheet(columns * cell, (count + columns - 1) / columns * cell, QImage::Format_RGB32);
        sheet.fill(QColor(90, 90, 90));
        QPainter p(&sheet);
        p.setFont(kav::content::art::PlainFont(10));
        for (int i = 0; i < count; ++i) {
            const PictureEntry& entry = entries[static_cast<size_t>(first + i)];
            const QRect box(i % columns * cell, i / columns * cell, cell, cell);
            const QImage image(install + "/" + QString::fromStdString(entry.file));
            if (!image.isNull()) {
                const QImage shown = image.width() > cell - 8 || image.height() > cell - 24
                                         ? image.scaled(cell - 8, cell - 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                         : image;
                p.drawImage(box.left() + (cell - shown.width()) / 2, box.top() + 4 + (cell - 24 - shown.height()) / 2, shown);
            }
            p.setPen(Qt::white);
            p.drawText(box.adjusted(2, 0, -2, -2), Qt::AlignBottom | Qt::AlignHCenter,
                       QFileInfo(QString::fromStdString(entry.file)).fileName());
        }
        p.end();
        QString name = out;
        name.replace(QRegularExpression("\\.png$"), QString("-%1.png").arg(page + 1));
        if (!sheet.save(name)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool sheet = argc == 5 && std::string(argv[1]) == "--sheet";
    if (argc != 3 && !sheet) {
        std::fprintf(stderr, "usage: render_pictures CONTENTDIR INSTALLDIR | --sheet CONTENTDIR INSTALLDIR OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string contentDir = argv[sheet ? 2 : 1];
    const QString install = QString::fromLocal8Bit(argv[sheet ? 3 : 2]);
    try {
        kav::content::art::LoadFonts();
        const auto entries = kav::content::ReadPictureManifest(contentDir + "/assets");
        if (sheet) return ContactSheet(entries, install, QString::fromLocal8Bit(argv[4]));
        const auto aircraft = ReadAircraftLooks(contentDir);
        for (const PictureEntry& entry : entries) {
            if (entry.look == "map") continue;  // the theatre maps are render_map's
            QImage image(entry.width, entry.height, QImage::Format_ARGB32_Premultiplied);
            if (!kav::content::DrawPicture(entry, aircraft, image)) {
                std::fprintf(stderr, "render_pictures: %s has an unknown look %s\n", entry.file.c_str(), entry.look.c_str());
                return 1;
            }
            if (!Save(image, install + "/" + QString::fromStdString(entry.file))) {
                std::fprintf(stderr, "render_pictures: cannot write %s\n", entry.file.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
