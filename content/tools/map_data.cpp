// Reading the geography files of content/map (see map_data.h).
#include "content/tools/map_data.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kav::content {

// Reads the file line by line. A line whose first non-blank character is a letter opens a new
// feature. Any other line that is not blank and not a comment adds one point to the feature opened
// last.
std::vector<MapFeature> ReadMapFeatures(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<MapFeature> features;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Drops a trailing carriage return, so files with CR-LF line ends read the same as plain
        // ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        // Blank lines, and lines whose first non-blank character is '#', are skipped but still
        // counted for error messages.
        if (first == std::string::npos || line[first] == '#') continue;
        if (std::isalpha(static_cast<unsigned char>(line[first]))) {
            std::istringstream words(line.substr(first));
            MapFeature f;
            words >> f.kind;
            // The name is the rest of the line after the kind, inner spaces kept. It may be empty.
            std::getline(words >> std::ws, f.name);
            features.push_back(std::move(f));
            continue;
        }
        std::istringstream numbers(line);
        GeoPoint p;
        // A point line with no feature before it, or one that does not start with two numbers, is
        // an error naming the line counted from 1. Anything after the two numbers is not checked.
        if (!(numbers >> p.lon >> p.lat) || features.empty())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": expected \"longitude latitude\"");
        features.back().points.push_back(p);
    }
    return features;
}

}  // namespace kav::content
