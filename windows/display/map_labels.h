// Where the names of the airfields, cities and flak sites stand on the two maps. A name stands
// beside its icon, where the maps have always put it, wherever it keeps clear there of the names
// shown with it, of every icon and of the map's edge; otherwise it takes the nearest clear place
// around its icon, if need be a little apart with a leader line to the icon. A name with no room
// on the overview is left to the large map. The places follow from the targets' positions and
// names and the labels' sizes alone, so a campaign shows its names alike whenever it is loaded.
#pragma once

#include <optional>
#include <vector>

namespace kav {

struct Game;

struct MapBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const MapBox&) const = default;
};

struct LeaderLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const LeaderLine&) const = default;
};

// One name to place on one map.
struct MapName {
    int group = 0;  // the names of one group are shown together and keep clear of each other
    MapBox icon;    // its target's icon, which no other name may cover either
    int width = 0;  // its label's size
    int height = 0;
    int left = 0;  // its place beside the icon
    int top = 0;
};

struct NamePlace {
    bool shown = false;  // false: no room for it on this map
    int left = 0;
    int top = 0;
    std::optional<LeaderLine> leader;
    bool operator==(const NamePlace&) const = default;
};

struct MapRoom {
    MapBox seen;              // the part of the map where a name can be read
    int gap = 0;              // between an icon and a name beside it
    std::vector<int> reaches; // how far from its icon's centre a name may stand with a leader line, nearest first
};

// A place for every name, in the order given: the names whose place beside their icon is clear
// keep it; the others, in order, take the first clear place around their icons.
std::vector<NamePlace> Place_Names(const std::vector<MapName>& names, const MapRoom& room);

// Places the name labels of every airfield, city and flak site on both maps, with their leader
// lines; a name without room on the overview is moved off it. Called whenever the maps show a
// loaded game and whenever the developers' tools add, move, rename or delete a target.
void Place_Target_Labels(Game& g);

}  // namespace kav
