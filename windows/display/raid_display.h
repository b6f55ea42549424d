// What the maps and panels show of raids and sorties as the night's rules change them: a new
// raid's icons, a route point's marker, a raid's times, a sortie's icons and fuel, the raids German
// radar holds brought forward, and a bombed target's icons.
#pragma once

#include <cstdint>
#include <string>

namespace kav {

struct Game;

// A new raid's icon on both maps.
void Show_New_Raid(Game& g, int slot);

// The marker of route point `point` (10..15) of the raid in `slot` centred on its place; the German
// player never sees a British route, so his markers stay parked.
void Show_Route_Point(Game& g, int slot, int point);

// A raid's times on the planner (while the British player plans) and on the raid panel, its route,
// and while the British player plans the squadrons that can still fly it.
void Show_Raid_Times_On_Panels(Game& g, int slot, const std::string& takeoff, const std::string& overTarget,
                               const std::string& landing, int64_t miles);

// A sortie's icons on both maps by its kind (a Wilde Sau formation or night fighters), and the
// airfield icons that show its Gruppe has gone.
void Show_Sortie_Icons(Game& g, int unit);

// The fuel the selected Gruppe's sortie has left, on the unit panel.
void Show_Sortie_Fuel(Game& g, int slot);

// The British raids German radar holds brought in front of every other icon on both maps.
void Bring_Detected_Raids_Forward(Game& g);

// A bombed city's, or airfield's, damaged icons on both maps.
void Show_Bombed_City(Game& g, int target);
void Show_Bombed_Airfield(Game& g, int target);

}  // namespace kav
