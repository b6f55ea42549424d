// How the windows show what the raids' and missions' rules tell them: planning, routes, timing,
// movement and combat.
#include "windows/main/window_notifications.h"

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/services/situation_display_service.h"
#include "windows/display/mission_display.h"
#include "windows/display/raid_display.h"
#include "windows/display/raid_route_display.h"

namespace kav {

void WindowNotifications::RaidCreated(Game& g, int slot) { Show_New_Raid(g, slot); }

// Drawing and erasing a route share one procedure; kShowRoute or kHideRoute picks which.
void WindowNotifications::RaidRouteChanged(Game& g, int slot) { Draw_Route_On_Maps(g, slot, kShowRoute); }

void WindowNotifications::RaidRouteCleared(Game& g, int slot) { Draw_Route_On_Maps(g, slot, kHideRoute); }

void WindowNotifications::RaidChoiceCleared(Game& g) { Show_No_Raid(g); }

void WindowNotifications::RoutePointPlaced(Game& g, int slot, int point) { Show_Route_Point(g, slot, point); }

// The three times come already formatted as text; only the distance is a number.
void WindowNotifications::RaidTimed(Game& g, int slot, const std::string& takeoff, const std::string& overTarget,
                                    const std::string& landing, int64_t miles)
{
    Show_Raid_Times_On_Panels(g, slot, takeoff, overTarget, landing, miles);
}

// Unlike RaidDetected, this reloads the raid panel whichever side is played.
void WindowNotifications::RaidChosen(Game& g, int slot) { g.services.display->Get_Raid(g, slot); }

// The German player's raid panel shows the raid his radar found.
void WindowNotifications::RaidDetected(Game& g, int slot)
{
    if (g.PlayerSide != SideCode::British) g.services.display->Get_Raid(g, slot);
}

// The German player's raid panel stops listing the hunter among the raid's interceptors.
void WindowNotifications::RaidHunterLeft(Game& g, int raid)
{
    // Any raid other than SelectedMission is left alone, because the panel is loaded with the
    // selected one (see SelectedRaidRefreshed).
    if (raid == g.SelectedMission && g.PlayerSide != SideCode::British) g.services.display->Get_Raid(g, raid);
}

void WindowNotifications::SortieLaunched(Game& g, int unit) { Show_Sortie_Icons(g, unit); }

// The 0 fills Get_Unit's second parameter, which SituationDisplay ignores.
void WindowNotifications::AirUnitOrdered(Game& g, int unit) { g.services.display->Get_Unit(g, unit, 0); }

// On the ground only the sortie's icons are parked, while MissionLeftMaps goes through
// Park_Mission_On_Maps.
void WindowNotifications::SortieOnGround(Game& g, int slot) { Park_Mission_Icons_Only(g, slot); }

void WindowNotifications::SortieFuelChanged(Game& g, int slot) { Show_Sortie_Fuel(g, slot); }

void WindowNotifications::MissionMoved(Game& g, int slot) { Show_Mission_On_Maps(g, slot); }

void WindowNotifications::MissionLeftMaps(Game& g, int slot) { Park_Mission_On_Maps(g, slot); }

void WindowNotifications::MissionIconChanged(Game& g, int slot) { g.services.display->Set_Mission_Icon(g, slot); }

void WindowNotifications::RaidContactsReset(Game& g) { Bring_Detected_Raids_Forward(g); }

void WindowNotifications::TargetBombed(Game& g, int target)
{
    // A target index that fails IsValid shows no burst. Otherwise the burst is drawn at the
    // target's X and Y.
    if (g.Targets.IsValid(target)) g.services.display->Show_Bomb_Burst(g, g.Targets[target].X, g.Targets[target].Y);
}

void WindowNotifications::CityDamaged(Game& g, int target) { Show_Bombed_City(g, target); }

void WindowNotifications::AirfieldDamaged(Game& g, int target) { Show_Bombed_Airfield(g, target); }

}  // namespace kav
