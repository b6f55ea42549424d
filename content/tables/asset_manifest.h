// The asset manifest: the readable tables under content/assets that name every picture, sound and
// clip the game loads from its installation folder, with its size and what it is for. The
// generators draw from it, the game finds its installation's assets through it, and the asset test
// checks the staged folder against it.
#pragma once

#include <string>
#include <vector>

namespace kav::content {

struct PictureEntry {
    std::string file;  // path under the installation folder, "bitmaps/100.png"
    int number = 0;    // the bitmap number, 0 for a picture named otherwise
    int width = 0, height = 0;
    std::string look, face, label, role;
};

struct SoundEntry {
    std::string file;  // name in the sounds folder
    double seconds = 0;
    bool loop = false;
    std::string recipe, role;
};

struct ClipEntry {
    std::string file;  // name in the video folder
    int width = 0, height = 0;
    int playMs = 0;
    double seconds = 0;
    std::string scene, role;
};

// Each reader throws TableError naming the file and line of a bad row. A File cell with a range
// "bitmaps/201..275.png" or "bitmaps/burst1..9.png" stands for one picture per number.
std::vector<PictureEntry> ReadPictureManifest(const std::string& assetsDir);
std::vector<SoundEntry> ReadSoundManifest(const std::string& assetsDir);
std::vector<ClipEntry> ReadClipManifest(const std::string& assetsDir);

}  // namespace kav::content
