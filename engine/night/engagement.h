// The middle of every pulse, after the British raids have moved: radar, the computer's fighter
// control, the German sorties, contacts and combats, refuelling, escorts, day fighters, flak
// and bombing, in the order the night resolves them.
#pragma once

namespace kav {

struct Game;

// Runs the pulse's detection and engagement steps in their order; every loop goes through the
// slots in ascending order.
void DetectAndEngage(Game& g);

// The steps one by one, for the pulse above and for tests that look at a single step.
void ComputerFighterControl(Game& g);       // the computer's orders, when it plays the Germans
void ResetRaidContacts(Game& g);            // contact counts to 0, detected raids to the front
void FireFlakZones(Game& g);                // defended cities along the routes
void EngageFormations(Game& g);             // search, hunt, refuel; escorts turn on hunters
void DaylightFlakAndBombing(Game& g);       // day fighters, flak over the target, bombing
void KeepAttackedRaidsDetected(Game& g);    // a raid under attack stays on the plot

}  // namespace kav
