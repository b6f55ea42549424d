// What a player can read of the airfields' and cities' names on one of the main window's two
// maps, taken from the controls as the window shows them. Shared by the map names' own test and
// the window audit.
#pragma once

#include <set>
#include <string>
#include <vector>

class QWidget;

namespace kav::test {

struct MapNameProblem {
    std::string control;
    std::string what;
};

struct MapNamesRead {
    std::vector<MapNameProblem> problems;
    std::set<int> readable;  // the target indexes whose names can be read on this map
};

// Every name shown on `map` (the large map picMap or the overview picMap2, shown or not) is
// looked at as the player reads it: it must lie where the map can be seen (on the large map,
// which scrolls, anywhere clear of the view's border; on the overview, inside its viewport),
// cover no other name shown and no icon, lie under no city's hatched ring, stand at its icon or be
// joined to it by its leader line, and have no leader line run through it. A leader line must lead to a name shown and run
// through no other name or icon. A name with no problem is readable.
MapNamesRead ReadMapNames(const QWidget& map);

}  // namespace kav::test
