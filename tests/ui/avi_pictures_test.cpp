// Reading a clip's pictures: a staged clip reads whole, and a damaged one (cut short, a chunk's
// size past the end, no rate, no AVI at all) never leads the reader outside the file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <optional>

#include "ui/media/avi_pictures.h"

namespace {

using kav::ui::AviPictures;
using kav::ui::ReadAviPictures;

QByteArray StagedClip()
{
    QFile file(KAV_STAGE_DIR "/video/Pauke1.avi");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PutU32(QByteArray& bytes, qsizetype at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// Every frame the reader gives lies within the bytes it read.
void ExpectFramesWithin(const std::optional<AviPictures>& pictures, const QByteArray& bytes, const std::string& what)
{
    if (!pictures) return;
    EXPECT_FALSE(pictures->frames.empty()) << what;
    EXPECT_GT(pictures->microsecondsPerFrame, 0) << what;
    for (const AviPictures::Frame& f : pictures->frames) {
        EXPECT_GT(f.size, 0) << what;
        EXPECT_GE(f.offset, 0) << what;
        EXPECT_LE(f.offset + f.size, bytes.size()) << what;
    }
}

TEST(AviPictures, AStagedClipReadsWholeAndDecodes)
{
    const QByteArray clip = StagedClip();
    ASSERT_FALSE(clip.isEmpty());
    const std::optional<AviPictures> pictures = ReadAviPictures(clip);
    ASSERT_TRUE(pictures);
    // Pauke1 lasts about three seconds.
    EXPECT_GT(pictures->DurationMicroseconds(), 2'000'000);
    EXPECT_LT(pictures->DurationMicroseconds(), 4'000'000);
    EXPECT_FALSE(kav::ui::DecodeAviFrame(clip, *pictures, 0).isNull());
    EXPECT_FALSE(kav::ui::DecodeAviFrame(clip, *pictures, pictures->frames.size() - 1).isNull());
    EXPECT_TRUE(kav::ui::DecodeAviFrame(clip, *pictures, pictures->frames.size()).isNull());
}

TEST(AviPictures, ADamagedClipNeverLeadsOutsideTheFile)
{
    const QByteArray clip = StagedClip();
    ASSERT_GT(clip.size(), 4096);
    const size_t whole = ReadAviPictures(clip)->frames.size();

    // Cut short anywhere: the frames that are whole, never more.
    for (qsizetype length = 0; length < clip.size(); length += 211) {
        const QByteArray cut = clip.left(length);
        const std::optional<AviPictures> pictures = ReadAviPictures(cut);
        ExpectFramesWithin(pictures, cut, "cut at " + std::to_string(length));
        if (pictures) {
            EXPECT_LE(pictures->frames.size(), whole);
        }
    }

    // Any four bytes of the headers and the first chunks made the largest size there is, or zero.
    for (qsizetype at = 4; at + 4 <= 4096; at += 2)
        for (const uint32_t v : {0xffffffffu, 0x7ffffff0u, 0u}) {
            QByteArray damaged = clip;
            PutU32(damaged, at, v);
            ExpectFramesWithin(ReadAviPictures(damaged), damaged, "bytes " + std::to_string(at) + " = " + std::to_string(v));
        }

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray noRate = clip;
    PutU32(noRate, clip.indexOf("avih") + 8, 0);
    for (const Case& c : {Case{"nothing", QByteArray()}, Case{"no RIFF", QByteArray("RIFX") + clip.mid(4)},
                          Case{"no AVI", clip.left(8) + QByteArray("WAVE") + clip.mid(12)},
                          Case{"the headers alone", clip.left(clip.indexOf("movi") - 8)}, Case{"no frame rate", noRate}})
        EXPECT_FALSE(ReadAviPictures(c.bytes)) << c.what;
}

}  // namespace
