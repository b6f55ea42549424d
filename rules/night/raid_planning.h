// A British raid's record-level planning: putting a raid slot into its starting state, giving
// it a target and its default route, moving one waypoint, and emptying any mission slot.
#pragma once

#include <cstdint>

#include "rules/night/raid_route.h"

namespace kav {

struct Game;

// The British command points a raid costs when it is made, given back when it is cancelled or
// left without squadrons.
inline constexpr int RaidCommandPoints = 2;

// Puts a raid slot (31..45) into its starting state at the RAF base point. Other slots are
// refused.
void New_Raid(Game& g, int slot);

// Aims the raid at a target (1..100) and gives it its default route, then tells the windows.
// A target outside 1..100 changes nothing.
void Plot_Initial_Route(Game& g, int slot, int target);

// Moves waypoint `point` (10..15 for W1..R3) to (x, y) while the raid planner is open, by the
// steps of the RaidWaypoint message (Place_Route_Point), and tells a network peer. Outside the
// planner, for another point number, or where the route would grow too long to be timed,
// nothing changes. The pending map click is always dropped.
void Set_Waypoint(Game& g, int slot, int point, float x, float y);

// The planner's take-off buttons: the raid's take-off one pulse earlier or later, re-timed and
// told to the peer. An earlier take-off never falls before sunset, where the step is refused
// with the teleprinter and nothing changes, nor below pulse 1, where the teleprinter sounds and
// the take-off stays but is timed and told all the same; a later one lands by pulse 95, beyond
// which the teleprinter sounds and the take-off stays, timed and told as well.
enum class TakeoffStep { Earlier, Later };
void Step_Raid_Takeoff(Game& g, int raid, TakeoffStep step);

// The raid in slot `raid` aimed at target `t` (whatever its kind), as the planner aims it by its
// target box or a click on a target's icon: set up afresh with the default route and timed,
// keeping the squadrons that can fly it (the RaidTarget steps, which the peer repeats); then its
// take-off put at the pulse after sunset and stepped one pulse earlier, to the earliest pulse of
// the night. False, with nothing changed, for a slot that is no raid's, a target outside 1..100
// or one the RaidTarget steps refuse.
bool Aim_Raid(Game& g, int raid, int t);

// The steps that move a route point, on the computer that moves it and on its peer: the point is
// stored and its marker shown, the raid re-timed, and squadrons that can no longer fly the route
// leave it.
void Place_Route_Point(Game& g, int slot, int point, float x, float y);

// A raid's aircraft and squadrons as the units assigned to it make them up, at full size.
struct RaidStrength {
    int64_t aircraft = 0;
    int64_t squadrons = 0;
};
RaidStrength Count_Raid(const Game& g, int slot);

// Counts a raid's aircraft and squadrons from the units assigned to it.
void Recount_Raid(Game& g, int slot);

// Squadrons in play on the raid whose aircraft cannot fly its route leave it and wait on Alert,
// and the raid is counted and shown again; false when none had to.
bool Drop_Squadrons_Out_Of_Range(Game& g, int slot);

// Empties a mission slot (1..45): its units are released, the record zeroed and its icons and
// heading lines taken off the maps. Other slots are refused.
void Clear_Mission(Game& g, int slot);


}  // namespace kav
