// What the week's special event does to the campaign, carried out when the player opens the
// week's special events: a German Gruppe committed to daylight operations loses a share of its
// aircraft, and the British research gain raises their Airborne Radar countermeasures a level.
// The other events change only the command points, when the week's points are reckoned
// (rules/campaign/command_points.h).
#pragma once

namespace kav {

struct Game;
struct GameState;
struct SpecialEvent;

// The week's event as it stands: none when CurrentEvent names no event of the table, or when it
// is a demand that names no target in play (nothing is carried out and nothing is shown).
const SpecialEvent* Special_Event_In_Force(const GameState& g);

// Carries out the week's event on this computer when it is the one to carry it out. The daylight
// losses belong to the German side's computer (a network game's host, for both sides): it draws
// the Gruppe (Rnd, up to fifteen times, for a Gruppe in play since before this week; Gruppe 2
// when none is found), rewrites the event's text with its name and applies and sends the losses.
// The research gain draws nothing: every computer of a network game, or the British player's,
// makes it. Any other event changes nothing.
void Carry_Out_Special_Event(Game& g);

}  // namespace kav
