// The middle of every pulse, once radar has looked and before the pulse closes: the computer's
// fighter control, contacts and combats, refuelling, escorts, day fighters, flak and bombing.
#pragma once

namespace kav {

struct Game;

// The steps after radar detection, in the order the pulse runs them
// (Detection_And_Engagement, rules/night/detection_engagement.h); every loop goes through the
// slots in ascending order.
void ComputerFighterControl(Game& g);       // the computer's orders, when it plays the Germans
void ResetRaidContacts(Game& g);            // contact counts to 0, detected raids to the front
void FireFlakZones(Game& g);                // defended cities along the routes
void EngageFormations(Game& g);             // search, hunt, refuel; escorts turn on hunters
void DaylightFlakAndBombing(Game& g);       // day fighters, flak over the target, bombing
void KeepAttackedRaidsDetected(Game& g);    // a raid under attack stays on the plot

}  // namespace kav
