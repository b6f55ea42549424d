// Films the game's clips into the staged installation folder's "video" folder: every line of
// content/assets/clips.tsv drawn frame by frame, each frame stored as a JPEG picture, with its
// synthesised sound track, in an AVI file of our own writer. Run by the build:
//   make_clips ASSETSDIR INSTALLDIR
// A few frames of a clip as PNG pictures, for a person to look at:
//   make_clips --frames ASSETSDIR FILE OUTPREFIX
#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <exception>

#include "content/tools/art.h"
#include "content/tables/asset_manifest.h"
#include "content/tools/avi_writer.h"
#include "content/tools/clip_scenes.h"
#include "rules/files/file_io.h"

namespace {

// The small event clips run at 12 frames a second; the full-screen opening at 8, which keeps
// its file and the build's time modest.
int FramesPerSecond(const kav::content::ClipEntry& clip) { return clip.width > 400 ? 8 : 12; }

QImage Frame(const kav::content::ClipEntry& clip, double t) {
    QImage image(clip.width, clip.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    if (!kav::content::DrawClipFrame(p, clip.scene, t, clip.seconds, QSizeF(clip.width, clip.height)))
        throw std::runtime_error("unknown scene " + clip.scene + " of " + clip.file);
    return image;
}

std::string Jpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", quality)) throw std::runtime_error("cannot encode a JPEG frame");
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    const bool frames = argc == 5 && std::string(argv[1]) == "--frames";
    if (argc != 3 && !frames) {
        std::fprintf(stderr, "usage: make_clips ASSETSDIR INSTALLDIR | --frames ASSETSDIR FILE OUTPREFIX\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        kav::content::art::LoadFonts();
        const auto clips = kav::content::ReadClipManifest(argv[frames ? 2 : 1]);
        if (frames) {
            for (const auto& clip : clips) {
                if (clip.file != argv[3]) continue;
                for (int i = 0; i < 4; ++i)
                    Frame(clip, clip.seconds * (i + 0.5) / 4).save(QString("%1-%2.png").arg(argv[4]).arg(i + 1));
                return 0;
            }
            std::fprintf(stderr, "make_clips: no clip %s\n", argv[3]);
            return 1;
        }
        const QString folder = QString::fromLocal8Bit(argv[2]) + "/video";
        QDir().mkpath(folder);
        for (const auto& clip : clips) {
            kav::content::AviClip avi;
            avi.width = clip.width;
            avi.height = clip.height;
            avi.framesPerSecond = FramesPerSecond(clip);
            const int count = static_cast<int>(std::floor(clip.seconds * avi.framesPerSecond));
            for (int i = 0; i < count; ++i)
                avi.jpegFrames.push_back(Jpeg(Frame(clip, static_cast<double>(i) / avi.framesPerSecond), clip.width > 400 ? 55 : 70));
            const double length = static_cast<double>(count) / avi.framesPerSecond;
            avi.pcm16 = kav::content::Pcm16Bytes(kav::content::ClipSound(clip.scene, length, avi.sampleRate));
            const std::string path = (folder + "/" + QString::fromStdString(clip.file)).toStdString();
            if (!kav::ReplaceFileContents(path, kav::content::AviFileBytes(avi))) {
                std::fprintf(stderr, "make_clips: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_clips: %s\n", e.what());
        return 1;
    }
    return 0;
}
