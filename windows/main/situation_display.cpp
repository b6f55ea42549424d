// The game's situation display (see situation_display.h).
#include "windows/main/situation_display.h"

#include "ports/game.h"
#include "windows/display/airfield_display.h"
#include "windows/display/loaded_game.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/panel_layout.h"
#include "windows/display/side_look.h"
#include "windows/display/window_state.h"
#include "windows/panels/campaign_chart.h"

namespace kav {

// Each override forwards to the free procedure of the same name. The kav:: qualifier is needed
// because, inside the class, an unqualified name would find the member itself and recurse.
void SituationDisplay::Setup_GUI(Game& g) { kav::Setup_GUI(g); }
void SituationDisplay::Load_Map(Game& g) { kav::Load_Map(g); }
void SituationDisplay::Switch_Maps(Game& g) { kav::Switch_Maps(g); }
// What the switch last chose, which a map load at dusk or dawn resets while the large map stays.
bool SituationDisplay::IsLargeMapShown(Game& g) { return Windows(g).MapShown == 1; }
void SituationDisplay::Draw_Range_Circles(Game& g) { kav::Draw_Range_Circles(g); }
void SituationDisplay::Update_Alert_Counts(Game& g) { kav::Update_Alert_Counts(g); }
void SituationDisplay::Update_Airfield_Icons(Game& g) { kav::Update_Airfield_Icons(g); }
// The coordinates are passed on unchanged as floats.
void SituationDisplay::Show_Bomb_Burst(Game& g, float x, float y) { kav::Show_Bomb_Burst(g, x, y); }
void SituationDisplay::Select_Side(Game& g) { kav::Select_Side(g); }
void SituationDisplay::Select_Next_Unit(Game& g) { kav::Select_Next_Unit(g); }
// dayOrNightTurned is passed through unchanged.
void SituationDisplay::Show_Loaded_Game(Game& g, bool dayOrNightTurned) { kav::Show_Loaded_Game(g, dayOrNightTurned); }

void SituationDisplay::Clear_History_Chart(Game& g) { kav::Clear_History_Chart(g); }
void SituationDisplay::Get_Raid(Game& g, int slot) { kav::Get_Raid(g, slot); }
// The unnamed third parameter is dropped; kav::Get_Unit is called with the unit alone.
void SituationDisplay::Get_Unit(Game& g, int unit, int) { kav::Get_Unit(g, unit); }
void SituationDisplay::Set_Mission_Icon(Game& g, int mission) { kav::Set_Mission_Icon(g, mission); }

}  // namespace kav
