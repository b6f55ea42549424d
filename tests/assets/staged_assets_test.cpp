// Checks the staged installation folder against the asset manifest: every picture, sound and
// clip the manifest names is there, at its size and in its format; button faces can be told
// apart; every badge and aircraft picture the campaign's content refers to exists; sounds are
// plain PCM that Qt's sound effect loads, loops join without a click; the game's clip player
// reads every clip's pictures, which end within the time the game gives them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "content/tables/asset_manifest.h"
#include "content/tools/content_tables.h"
#include "ui/media/avi_pictures.h"
#include "windows/panels/chart_layout.h"

namespace {

using namespace kav::content;

const std::string Stage = KAV_STAGE_DIR;
const std::string Content = KAV_SOURCE_DIR "/content";

QString StagedPath(const std::string& relative) { return QString::fromStdString(Stage + "/" + relative); }

// Runs the event loop until `done` or `timeoutMs` pass, sleeping while no event comes (a
// processEvents with a time limit returns at once when nothing waits, and would spin).
void WaitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(20);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

TEST(StagedPictures, EveryListedPictureIsThereAtItsSizeAndFormat) {
    const auto pictures = ReadPictureManifest(Content + "/assets");
    ASSERT_FALSE(pictures.empty());
    for (const PictureEntry& e : pictures) {
        QImageReader reader(StagedPath(e.file));
        const QByteArray expected = e.file.ends_with(".ico") ? "ico" : e.file.ends_with(".bmp") ? "bmp" : "png";
        EXPECT_EQ(reader.format(), expected) << e.file;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << e.file << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(e.width, e.height)) << e.file;
    }
}

// Faces of one button (same label, look and size) must differ from one another, and a picture
// must not be a single flat colour.
TEST(StagedPictures, ButtonFacesDifferAndNoPictureIsBlank) {
    std::map<std::string, std::map<std::string, QImage>> faces;
    for (const PictureEntry& e : ReadPictureManifest(Content + "/assets")) {
        const QImage image(StagedPath(e.file));
        ASSERT_FALSE(image.isNull()) << e.file;
        const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
        std::set<QRgb> colours;
        for (int y = 0; y < plain.height() && colours.size() < 3; ++y)
            for (int x = 0; x < plain.width() && colours.size() < 3; ++x) colours.insert(plain.pixel(x, y));
        EXPECT_GE(colours.size(), 3u) << e.file << " is nearly blank";
        if (e.face == "-") continue;
        const std::string key = e.look + "|" + e.label + "|" + std::to_string(e.width) + "x" + std::to_string(e.height);
        faces[key][e.face + " " + e.file] = plain;
    }
    for (const auto& [key, group] : faces) {
        for (auto a = group.begin(); a != group.end(); ++a)
            for (auto b = std::next(a); b != group.end(); ++b)
                if (a->first.substr(0, a->first.find(' ')) != b->first.substr(0, b->first.find(' '))) {
                    EXPECT_NE(a->second, b->second) << key << ": " << a->first << " and " << b->first << " look the same";
                }
    }
}

// The campaign chart's background under what the game puts on and over it: week g's column
// centred at x 117 + 15 g; the status screen's "Campaign Summary" bar over rows 5 to 21 (from
// x 15 to 772), which must hide nothing; the header rows under the bar and above the plot's frame
// line at y 44, with the rows where the game writes each week's illumination (labels at y 32,
// 11 high) left clear; and the plot's top, where the highest values are drawn, clear of every
// header mark.
TEST(StagedPictures, TheChartsHeaderRowsStandBetweenTheBarAndThePlot) {
    const QImage chart = QImage(StagedPath("bitmaps/chart.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(chart.size(), QSize(788, 460));
    auto weekX = [](int week) { return 117 + 15 * week; };
    for (int x = weekX(0) + 4; x <= weekX(44) + 7; ++x) EXPECT_LT(qGray(chart.pixel(x, 44)), 100) << "frame at x " << x;
    int underTheBar = 0;
    for (int y = 5; y <= 21; ++y)
        for (int x = 15; x <= 772; ++x) underTheBar += chart.pixel(x, y) != chart.pixel(400, 12) ? 1 : 0;
    EXPECT_EQ(underTheBar, 0) << "pixels drawn where the bar hides them";

    for (int week = 1; week <= 44; ++week) {
        SCOPED_TRACE(week);
        const int centre = weekX(week);
        const QRgb ground = chart.pixel(centre, 38);
        int markedFigures = 0, headerMarks = 0, markedPlotTop = 0;
        for (int x = centre - 5; x <= centre + 5; ++x) {
            for (int y = 33; y <= 43; ++y) markedFigures += chart.pixel(x, y) != ground ? 1 : 0;
            for (int y = 22; y <= 32; ++y) headerMarks += chart.pixel(x, y) != ground ? 1 : 0;
            // Up to week 28 the plot's top lies wholly in the highest victory wedge: nothing but
            // the wedge stands between the frame and the top of the scales.
            if (week > 28) continue;
            for (int y = 45; y <= 56; ++y) markedPlotTop += chart.pixel(x, y) != chart.pixel(x, 120) ? 1 : 0;
        }
        EXPECT_EQ(markedFigures, 0) << "pixels marked where the week's illumination is written";
        EXPECT_GE(headerMarks, 8) << "the week's moon, under the bar";
        EXPECT_EQ(markedPlotTop, 0) << "pixels marked at the plot's top";
    }
}

// The chart's header rows hold the month names, the weeks' moons and their illumination, each
// read on its own: no line runs along a header row through the month names or over the moons.
// A line shows as a long run of marked pixels across the week columns; the longest mark a row
// may hold is a month's name, far shorter than the 60 pixels of the shortest month.
TEST(StagedPictures, NoLineRunsThroughTheChartsHeaderRows) {
    const QImage chart = QImage(StagedPath("bitmaps/chart.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(chart.size(), QSize(788, 460));
    for (int y = 22; y <= 43; ++y) {
        const QRgb paper = chart.pixel(119, y);
        int run = 0, longest = 0;
        for (int x = 125; x <= 784; ++x) {
            run = chart.pixel(x, y) != paper ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LT(longest, 30) << "a line " << longest << " pixels long along row " << y;
    }
}

// The four scale columns' captions under the zero line each stay inside their own 30 pixels:
// no caption is cut at the chart's left edge or runs into the next one.
TEST(StagedPictures, EachScaleCaptionStaysInsideItsColumn) {
    const QImage chart = QImage(StagedPath("bitmaps/chart.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(chart.size(), QSize(788, 460));
    for (int column = 0; column < 4; ++column) {
        for (const int x : {30 * column, 30 * column + 29}) {
            int marked = 0;
            for (int y = 399; y <= 415; ++y) marked += chart.pixel(x, y) != chart.pixel(x, 399) ? 1 : 0;
            EXPECT_EQ(marked, 0) << "caption pixels at x " << x;
        }
    }
}

// The game draws its lines behind the chart's scale numbers and captions and stands its value
// boxes by the numbers where windows/panels/chart_layout.h says they are: every number's letters
// lie in its box there, and every caption's letters inside its patch, whose edge pixels are all of
// the ground the patch is filled with.
TEST(StagedPictures, TheChartsNumbersAndCaptionsStandWhereTheGameLooksForThem) {
    const QImage chart = QImage(StagedPath("bitmaps/chart.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(chart.size(), QSize(788, 460));
    const auto differs = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 30;
    };
    for (int column = 0; column < kav::kChartScaleColumns; ++column) {
        for (int step = 0; step <= kav::kChartScaleSteps; ++step) {
            const kav::ChartBox box = kav::ChartScaleNumber(column, step);
            const int y0 = kav::ChartScaleStepY(step);
            int letters = 0;
            // Up to the next numbers, and at the foot down to the scales' captions under the zero
            // line, which is no letter.
            for (int y = y0 - 9; y <= std::min(y0 + 9, kav::ChartScaleStepY(0) + 2); ++y) {
                if (y == kav::ChartScaleStepY(0)) continue;
                const QRgb ground = chart.pixel(column * kav::kChartScaleColumnWidth + 1, y);
                for (int x = column * kav::kChartScaleColumnWidth + 1; x < column * kav::kChartScaleColumnWidth + 25; ++x) {
                    if (!differs(chart.pixel(x, y), ground)) continue;
                    ++letters;
                    EXPECT_TRUE(x >= box.left && x < box.Right() && y >= box.top && y < box.Bottom())
                        << "column " << column << ", step " << step << ": a letter's pixel at " << x << "," << y;
                }
            }
            EXPECT_GT(letters, 0) << "column " << column << ", step " << step;
        }
    }
    for (const kav::ChartCaption& c : kav::kChartCaptions) {
        const QRgb ground = chart.pixel(c.patch.left, c.patch.top);
        int letters = 0;
        for (int y = c.patch.top; y < c.patch.Bottom(); ++y)
            for (int x = c.patch.left; x < c.patch.Right(); ++x) {
                const bool edge = y == c.patch.top || y == c.patch.Bottom() - 1 || x == c.patch.left || x == c.patch.Right() - 1;
                if (chart.pixel(x, y) == ground) continue;
                ++letters;
                EXPECT_FALSE(edge) << c.text << ": marked at " << x << "," << y << " on its patch's edge";
            }
        EXPECT_GT(letters, 20) << c.text;
    }
}

TEST(StagedPictures, EveryBadgeAndAircraftPictureOfTheContentExists) {
    const CampaignSource source = ReadCampaignSource(Content);
    std::set<int> badges, aircraft;
    for (const UnitSource& u : source.units)
        if (u.insignia > 0) badges.insert(u.insignia);
    for (const auto& type : source.aircraft) {
        const std::string image = type.IMAGE.Trimmed();
        if (!image.empty() && std::isdigit(static_cast<unsigned char>(image[0]))) aircraft.insert(std::stoi(image));
    }
    ASSERT_FALSE(badges.empty());
    ASSERT_FALSE(aircraft.empty());
    for (int n : badges) {
        const QImage image(StagedPath("bitmaps/" + std::to_string(n) + ".png"));
        EXPECT_FALSE(image.isNull()) << "badge " << n;
        if (n != 114 && n != 115) {
            EXPECT_EQ(image.size(), QSize(107, 142)) << "badge " << n;
        }
    }
    for (int n : aircraft) EXPECT_EQ(QImage(StagedPath("bitmaps/" + std::to_string(n) + ".png")).size(), QSize(120, 32)) << "aircraft " << n;
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

Wav ReadWav(const QString& path) {
    QFile file(path);
    Wav wav;
    if (!file.open(QIODevice::ReadOnly)) return wav;
    const QByteArray bytes = file.readAll();
    auto u32 = [&](qsizetype at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    auto u16 = [&](qsizetype at) { return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8); };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return wav;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        if (at + 8 + size > bytes.size()) break;
        if (id == "fmt " && size >= 16) {
            wav.format = u16(at + 8);
            wav.channels = u16(at + 10);
            wav.rate = static_cast<int>(u32(at + 12));
            wav.bits = u16(at + 22);
        } else if (id == "data") {
            wav.samples.resize(static_cast<size_t>(size / 2));
            std::memcpy(wav.samples.data(), bytes.constData() + at + 8, wav.samples.size() * 2);
        }
        at += 8 + size + (size % 2);
    }
    return wav;
}

TEST(StagedSounds, EverySoundIsPlainPcmOfItsLength) {
    for (const SoundEntry& e : ReadSoundManifest(Content + "/assets")) {
        const Wav wav = ReadWav(StagedPath("sounds/" + e.file));
        EXPECT_EQ(wav.format, 1) << e.file << " is not plain PCM";
        EXPECT_EQ(wav.channels, 1) << e.file;
        EXPECT_EQ(wav.bits, 16) << e.file;
        ASSERT_GT(wav.rate, 0) << e.file;
        EXPECT_NEAR(static_cast<double>(wav.samples.size()) / wav.rate, e.seconds, 0.01) << e.file;
    }
}

// Qt's sound effect loads each of them; it waits on the media back end (CTest label realtime).
TEST(StagedSoundsInQt, EverySoundLoads) {
    for (const SoundEntry& e : ReadSoundManifest(Content + "/assets")) {
        QSoundEffect effect;
        effect.setSource(QUrl::fromLocalFile(StagedPath("sounds/" + e.file)));
        WaitFor([&] { return effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error; }, 5000);
        EXPECT_EQ(effect.status(), QSoundEffect::Ready) << e.file;
    }
}

// A looping sound joins its end to its start: the step there is no larger than the steps
// inside the sound, so the loop does not click.
TEST(StagedSounds, LoopsJoinWithoutAClick) {
    int loops = 0;
    for (const SoundEntry& e : ReadSoundManifest(Content + "/assets")) {
        if (!e.loop) continue;
        ++loops;
        const Wav wav = ReadWav(StagedPath("sounds/" + e.file));
        ASSERT_GT(wav.samples.size(), 2u) << e.file;
        int largestStep = 0;
        for (size_t i = 1; i < wav.samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
        EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep) << e.file;
    }
    EXPECT_GT(loops, 0);
}

// Every clip reads in the game's clip player: its pictures are of the clip's size, the first and
// the last decode, and at the clip's rate they end within its play time.
TEST(StagedClips, EveryClipsPicturesReadAndEndWithinItsPlayTime) {
    for (const ClipEntry& e : ReadClipManifest(Content + "/assets")) {
        QFile file(StagedPath("video/" + e.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << e.file;
        const QByteArray bytes = file.readAll();
        const std::optional<kav::ui::AviPictures> pictures = kav::ui::ReadAviPictures(bytes);
        ASSERT_TRUE(pictures) << e.file;
        EXPECT_GT(pictures->DurationMicroseconds(), 0) << e.file;
        EXPECT_LE(pictures->DurationMicroseconds(), int64_t{e.playMs} * 1000) << e.file;
        for (const size_t i : {size_t{0}, pictures->frames.size() - 1})
            EXPECT_EQ(kav::ui::DecodeAviFrame(bytes, *pictures, i).size(), QSize(e.width, e.height))
                << e.file << ", picture " << i;
    }
}

}  // namespace
