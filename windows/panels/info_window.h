// The information window: its three lists of units, airfields and cities, their sorting and row
// texts, the header and row clicks, and the German side panels for flak and airfield repair.
// Each procedure reads and writes the game and sets the main window through its catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct Game;

// The top of the close button in the information window's header strip.
inline constexpr int kInfoCloseTop = 2;

// Shows the content chosen by InfoListKind: 0 the weather briefing, 1 the airfields, 2 the
// cities, 3 the units of the player's side, 5 the special events; 4 shows nothing.
void View_Info(Game& g);
// Closing the information window. The German player's unit list stays while none of its
// Gruppen is on alert; after the week's special events the new aircraft are announced and the
// campaign is autosaved.
void CloseInformationWindow(Game& g);
// The week's special events belong to its planning: a card still open when the night begins is
// closed as its close button closes it, ending the week's events before the night. Left open,
// its close in the night would bring the planning menu back over the night's panels and save
// the campaign in the middle of the night.
void CloseSpecialEventsCard(Game& g);
// A click on a list row; `focusIndex` is the list's focus row (0 the first, -1 none).
void lstInfo_MouseUp(Game& g, int focusIndex);
// A click on the column header, `x` twips from its left edge: re-sorts by the column under it.
void lblHeader_MouseDown(Game& g, int x);

// A column title of a list's header and the pixel where it begins: where the yellow title of
// the sort column lies over it.
struct HeaderTitle {
    std::string_view caption;
    int left;
};
// The titles of the header of list kind 1, 2 or 3; none for another kind.
std::vector<HeaderTitle> Header_Titles(int infoListKind);

// Collect the rows of each list into its row map and order them by InfoSortColumn.
void Sort_Units(Game& g);
void Sort_Targets(Game& g);
void Sort_Airfields(Game& g);

// The tab-separated row of unit u for the player's side.
std::string Get_UnitString(Game& g, int u);
// The rows of airfield and city t.
std::string AirfieldRow(const Game& g, int t);
std::string CityRow(const Game& g, int t);

// Build the unit, airfield and city lists from their row maps.
void Unit_Info(Game& g);
void Airfield_Info(Game& g);
void City_Info(Game& g);
// The flak captions under the city list: city t's flak points (0 for no city), the reserve and
// the flak in transit.
void Show_City_Flak(Game& g, int t);

// The flak panel's buttons: 0 adds a point from the reserve to the selected city, 1 takes one
// from it into transit.
void imgChangeFlak_Click(Game& g, int index);
void imgChangeFlak_MouseDown(Game& g, int index);
void imgChangeFlak_MouseUp(Game& g, int index);
// The repair button: +15 % to the selected airfield for one German command point.
void imgRepair_MouseDown(Game& g);
void imgRepair_MouseUp(Game& g);

}  // namespace kav
