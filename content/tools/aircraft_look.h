// What an aircraft picture needs from the campaign tables, shared by the manifest's looks and
// the larger scenes that draw aircraft cards.
#pragma once

#include <string>

namespace kav::content {

// For an aircraft picture number: the type's engines, whether it is a heavy bomber and its side.
struct AircraftLook {
    int engines = 2;
    bool heavy = false;
    bool british = true;
    std::string name;
};

}  // namespace kav::content
