// The two checks that close the British planning of a night: the head of government's demand
// for a city to be bombed in strength, and the morale check of every fourth week.
#pragma once

namespace kav {

struct Game;

// Adds up tonight's Main Force aircraft sent to the week's demanded city and records in
// DemandFailed whether they fall short, warning the British player when they do; with the
// computer on the British side the demand always counts as met. In a network game only the
// British player's computer checks and tells the peer (DemandStatus); the German computer keeps
// the result it received. A week without a demanded city changes nothing.
void IsPellbrook_Happy(Game& g);

// The morale check: 1 when it fails, 0 when it passes. Rolls a d4 and leaves in DemandedBombers
// half the British serviceable strength; the check fails when tonight's Main Force is below that
// half, the half is above 300 and the die shows 1 to 3, unless the Germans are winning.
int Check_MoralFibre(Game& g);

// True in the weeks of the British morale check: every fourth week from week 2 to week 42.
bool IsMoraleCheckWeek(int week);

// How the British planning of a night ends: the player presses the planning menu's "Exit
// Planning Phase" or its close button, or, with the computer on the British side, the computer
// has planned its raids at the start of the night.
enum class PlanningEnd { MenuButton, CloseButton, ComputerPlanned };

// The checks that close the British planning, on every computer that ends it, before the
// player is asked to confirm (so they run again, with a new die, each time he tries). The
// player's exit checks the demand; the menu button, and not the close button, also makes the
// morale check of the check weeks, unless the computer plans the British raids, whose check
// waits until it has (ComputerPlanned). The morale check's outcome (MoraleCheck) and the
// strength it asked for (CityDemand) are set here and told to the peer. The German computer of
// a network or e-mail game checks nothing: the British computer's results come to it.
void Planning_End_Checks(Game& g, PlanningEnd end);

}  // namespace kav
