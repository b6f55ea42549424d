// Reading the asset manifest tables.
#include "content/tables/asset_manifest.h"

#include <cctype>
#include <set>

#include "content/tables/table.h"

namespace kav::content {
namespace {

// "bitmaps/201..275.png" gives prefix "bitmaps/", first 201, last 275, suffix ".png".
struct FileRange {
    std::string prefix, suffix;
    int first = 0, last = -1;
};

// The range is taken around the first "..": digits are walked back from it and forward past it.
// For "bitmaps/201..275.png" the dots sit at index 11, begin walks back to 8 and end forward to
// 16. That gives prefix "bitmaps/", first 201, last 275 and suffix ".png", and the range holds 75
// files.
bool ParseRange(const std::string& file, FileRange& range) {
    const size_t dots = file.find("..");
    if (dots == std::string::npos) return false;
    size_t begin = dots;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(file[begin - 1]))) --begin;
    size_t end = dots + 2;
    while (end < file.size() && std::isdigit(static_cast<unsigned char>(file[end]))) ++end;
    // Both sides need digits, and at most 10 digits in all. With each side non-empty, neither has
    // more than 9, so stoi stays within int.
    if (begin == dots || end == dots + 2 || end - begin > 12) return false;
    range.prefix = file.substr(0, begin);
    range.suffix = file.substr(end);
    range.first = std::stoi(file.substr(begin, dots - begin));
    range.last = std::stoi(file.substr(dots + 2, end - dots - 2));
    // A reversed range, or one of 1000 or more files, returns false. The caller then takes the
    // whole text as a single file name.
    return range.first <= range.last && range.last - range.first < 1000;
}

// The bitmap number of "bitmaps/123.png", or 0.
int NumberOf(const std::string& file) {
    // The name needs at least one character between "bitmaps/" and ".png". So "bitmaps/42.png"
    // gives 42, while "sounds/42.png" or "bitmaps/x.png" give 0.
    const std::string prefix = "bitmaps/", suffix = ".png";
    if (file.size() <= prefix.size() + suffix.size() || file.compare(0, prefix.size(), prefix) != 0 ||
        file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    // Five digits at most keeps stoi within int.
    if (digits.empty() || digits.size() > 5) return 0;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    return std::stoi(digits);
}

// seen is shared by all rows of one manifest, so a file repeated anywhere fails the row that
// repeats it, even when it came from a range.
void CheckUnique(std::set<std::string>& seen, const Table::Row& row, const std::string& file) {
    if (!seen.insert(file).second) row.Fail("the file " + file + " is listed twice");
}

}  // namespace

// Each row yields one entry, or one per number of its File range. The entry is reused, so every
// file of a range shares the row's sizes, look, face, label and role.
std::vector<PictureEntry> ReadPictureManifest(const std::string& assetsDir) {
    std::vector<PictureEntry> out;
    std::set<std::string> seen;
    const Table table = Table::Read(assetsDir + "/pictures.tsv");
    for (const Table::Row& row : table.Rows()) {
        PictureEntry e;
        e.width = static_cast<int>(row.Number("Width", 1, 4096));
        e.height = static_cast<int>(row.Number("Height", 1, 4096));
        e.look = row.Text("Look");
        e.face = row.Text("Face");
        e.label = row.Text("Label");
        e.role = row.Text("Role");
        // The face must be one of five words; "-" is the only other value accepted besides the
        // four named faces.
        if (e.face != "up" && e.face != "down" && e.face != "grey" && e.face != "lit" && e.face != "-")
            row.Fail("the face must be up, down, grey, lit or -");
        const std::string& file = row.Text("File");
        FileRange range;
        if (ParseRange(file, range)) {
            for (int n = range.first; n <= range.last; ++n) {
                e.file = range.prefix + std::to_string(n) + range.suffix;
                e.number = NumberOf(e.file);
                CheckUnique(seen, row, e.file);
                out.push_back(e);
            }
        } else {
            e.file = file;
            e.number = NumberOf(file);
            CheckUnique(seen, row, e.file);
            out.push_back(e);
        }
    }
    return out;
}

std::vector<SoundEntry> ReadSoundManifest(const std::string& assetsDir) {
    std::vector<SoundEntry> out;
    std::set<std::string> seen;
    const Table table = Table::Read(assetsDir + "/sounds.tsv");
    for (const Table::Row& row : table.Rows()) {
        SoundEntry e;
        e.file = row.Text("File");
        e.seconds = row.Real("Seconds", 0.01, 60);
        const std::string& loop = row.Text("Loop");
        // Loop accepts only the exact words yes and no, and loop is true only for yes.
        if (loop != "yes" && loop != "no") row.Fail("Loop must be yes or no");
        e.loop = loop == "yes";
        e.recipe = row.Text("Sound");
        e.role = row.Text("Role");
        CheckUnique(seen, row, e.file);
        out.push_back(e);
    }
    return out;
}

std::vector<ClipEntry> ReadClipManifest(const std::string& assetsDir) {
    std::vector<ClipEntry> out;
    std::set<std::string> seen;
    const Table table = Table::Read(assetsDir + "/clips.tsv");
    for (const Table::Row& row : table.Rows()) {
        ClipEntry e;
        e.file = row.Text("File");
        e.width = static_cast<int>(row.Number("Width", 16, 1024));
        e.height = static_cast<int>(row.Number("Height", 16, 768));
        e.playMs = static_cast<int>(row.Number("PlayMs", 500, 60000));
        e.seconds = row.Real("Seconds", 0.5, 60);
        // The play time must outlast the clip. Seconds 2.5 is 2500 ms, so PlayMs 2500 fails and
        // 2501 passes.
        if (e.seconds * 1000 >= e.playMs) row.Fail("the clip must end before its play time");
        e.scene = row.Text("Scene");
        e.role = row.Text("Role");
        CheckUnique(seen, row, e.file);
        out.push_back(e);
    }
    return out;
}

}  // namespace kav::content
