// The week's replacement aircraft and flak, and the aircraft types that enter service: each
// calendar month feeds the aircraft families' pools and the German flak reserve, the first week
// opens with fixed pools, and the Germans build six types that change as the campaign goes on.
#pragma once

namespace kav {

struct Game;

// Adds the month's replacements to the pools (no German ones in a week whose special event has
// TYPE 4, no British ones with TYPE 5), the He 219 and Ju 88 pools following the He 219 setting;
// week 1 replaces it all by the opening pools and production types. The week's flak points and
// the flak in transit then go into the reserve. A CurrentEvent of 0 becomes 1.
void Weekly_Replacements(Game& g);

// Shows the player the types of his side (ids 1..52) that enter service this week, and waits
// until the notice is closed; then sets the week's six German production types.
void New_Aircraft_Check(Game& g);

}  // namespace kav
