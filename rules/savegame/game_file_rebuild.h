// What the loader derives once a game file has been read: values the file does not hold or
// that must follow the units, the airfields' units and the cities' flak, the clock's texts and
// the score. Nothing here is shown: the windows follow in Show_Loaded_Game.
#pragma once

#include <string>

namespace kav {

struct Game;
struct GameState;
struct Target;

namespace game_file {

// Empty when every record index that the campaign holds names a record or is 0 (none);
// otherwise which record holds the first one that does not. Later rules index the record arrays
// with these values, so a file that breaks one is not a campaign. `layoutLine`, when given, gets
// the line of the file's layout (from 1) that holds the record.
std::string FirstBadReference(const GameState& g, long long* layoutLine = nullptr);

// Empty when every mission and target coordinate is a number in -16384..16383; otherwise which
// record holds the first that is not. The night takes differences of two positions in 16 bits,
// which this range keeps in reach. `layoutLine` as for FirstBadReference.
std::string FirstBadCoordinate(const GameState& g, long long* layoutLine = nullptr);

// The airfields, cities and flak sites: the targets that stand on both maps.
bool IsOnTheMaps(const Target& t);

// Base command points of 0 become 10 and 7, the airfields, cities and flak sites get the
// stationed units and flak values they derive, the German sorties get their mission types from
// their units' aircraft, the week's night length and earliest take-off come from the calendar,
// then the clock's texts, the night's message lines and speed, and the
// victory status are brought up to date. True when the loaded clock turned day to night or back.
bool RebuildAfterLoad(Game& g);

}  // namespace game_file
}  // namespace kav
