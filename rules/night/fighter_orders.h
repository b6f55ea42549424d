// The orders of the German Gruppen: launching a Gruppe against a raid or to a point,
// redirecting one in the air, and steering a hunter so that it leads a crossing raid. Unit n
// flies its sorties in Missions slot n.
#pragma once

#include <optional>

#include "ports/records/mission.h"

namespace kav {

struct Game;

// The two kinds of sortie a point order may launch.
namespace SortieMode {
inline constexpr int Nightfighter = 16;
inline constexpr int WildeSauPatrol = 51;
}  // namespace SortieMode

// Every German fighter flies at this speed in miles per hour.
inline constexpr int16_t kFighterSpeed = 270;

// Activities 1..16: the sortie is waiting to take off or flying, so an order redirects it.
bool IsInTheAir(const Mission& m);

// The position of a Gruppe's airfield, or no value for a unit outside 1..30 or one that has no
// airfield (not yet placed, or its airfield lost).
std::optional<Waypoint> UnitAirfield(const Game& g, int unit);

// Launches Gruppe `unit` (1..30) from its airfield to hunt the raid in slot `raid` (31..45).
// A unit or raid outside those ranges, or a Gruppe without an airfield, launches nothing.
void Scramble_Fighters(Game& g, int unit, int raid);

// Sends Gruppe `unit` (1..30) to the point (x, y): redirects a sortie in the air, or launches a
// new Nightfighter (mode 16) or Wilde Sau (mode 51) sortie that patrols there. Then refreshes the
// unit panel and gives the order's sound. A unit outside 1..30 is ignored entirely; a Gruppe
// without an airfield is not launched.
void Order_Air_Unit(Game& g, int unit, float x, float y, int mode);

// The steps of the German orders, carried out alike for an order given on this computer and for
// one the peer's message brings (codes 50 to 53):
// Gruppe `unit` launches from its airfield for the point (x, y), hunting `raid` (31..45) or on
// patrol (0), as a sortie of `kind` (a night fighter or Wilde Sau); nothing without an airfield.
void Launch_Sortie(Game& g, int unit, float x, float y, int raid, int order, int16_t kind);
// The sortie in the air flies on to (x, y); a night-fighter order lets go of its raid and flies,
// a Wilde Sau formation keeps what it is doing.
void Redirect_Sortie(Game& g, int unit, float x, float y, int16_t kind);
// The sortie in the air hunts `raid`, flying at its present position.
void Hunt_Raid(Game& g, int unit, int raid);
// The sortie heads back to its Gruppe's airfield (the caller knows it has one).
void Return_Sortie(Game& g, int unit);

// The player has chosen to send Gruppe `unit` (1..30) on patrol: its order is a patrol from now
// on, and stands also when the point to patrol is never given. Any other index changes nothing.
void Give_Patrol_Order(Game& g, int unit);

// Points the hunting fighter in slot `fighter` at the raid in slot `raid`, or one or two pulses
// ahead on the raid's track when it closes from the beam and cannot catch it at once.
void Plot_Intercept_Course(Game& g, int fighter, int raid);

// How two headings meet: 1 the same way (within 30 degrees), 2 from the beam, 3 head-on (equal
// headings count as head-on too). No class for a difference outside 0..360.
std::optional<int> Get_Aspect(int heading1, int heading2);

}  // namespace kav
