// Stationing a German Gruppe on a free airfield: for Gruppen still without one when the night
// starts in the first week, and for Gruppen arriving later in the campaign.
#pragma once

namespace kav {

struct Game;

// The Wilde Sau airfields of choice, most preferred first.
inline constexpr int WildeSauAirfields[] = {80, 76, 71, 43, 46, 50, 56, 54};

// Stations the Gruppe (a Units index) on a free airfield (Kind 1, no unit stationed). A Wilde
// Sau Gruppe takes the first free airfield of its preferred list, or the first free one in index
// order when the list is taken; any other Gruppe walks the airfields in index order, up to 100
// times round, taking each free one on a d2 of 1, and else the first free one. The Gruppe is
// based there by Station_Gruppe (rules/protocol/local_changes.h), which frees the airfield it
// had and tells a network peer with message 24. With no free airfield the Gruppe stays where it
// was, unplaced when it had none; an index that names no unit does nothing. A network client
// stations nothing: its host draws the airfield and sends it.
void Assign_Unit_To_Airfield(Game& g, int unit);

// After a campaign is loaded, every German Gruppe in play that has no airfield takes the first
// free airfield in index order, Gruppen in index order; no die is rolled and the peer is not
// told. With no free airfield left a Gruppe stays unplaced.
void Seat_Gruppen_Without_Airfield(Game& g);

// True when the target (1..100) is an airfield with no unit stationed on it.
bool IsFreeAirfield(const Game& g, int target);

}  // namespace kav
