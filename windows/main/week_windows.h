// What the main window shows of the week's steps: the night stopping at its end, a game left, a
// new campaign's first map, a replay given up, and the developers' test series' timers. The rules
// of the week (rules/week/) tell what happened through their notifications; these set the
// controls.
#pragma once

namespace kav {

struct Game;

// The night is over: its timers (the game's, the speed button's blink, the night's seconds, the
// status label's blink) stop, the status label goes, and the units are drawn afresh.
void StopNightOnWindow(Game& g);

// The game was left for the set-up. Its night's timers stop and the pointer is the plain arrow.
// Nothing the player had open of it stays for the next game, whose layout does not close them:
// the raid planner and its assistant, the information window with its list or the special
// events' card (closed without ending the events of a game that is gone), the airfield or city
// panel, the aircraft data panel, the cover of a menu that waited for the other player, a notice or
// the scenario settings shown without waiting, and any order half given on the map. The planning
// menu takes clicks again.
void ShowGameLeft(Game& g);

// A new campaign starts on the overview map, and the night's seconds are no longer counted.
void ShowNewGameOnOverview(Game& g);

// The new campaign's maps and the airfields' range circles.
void ShowNewGameMaps(Game& g);

// The player is told the recorded night could not be replayed, and Timer1 takes him back to the
// game set-up with a fresh campaign.
void ShowReplayGivenUp(Game& g);

// The test series' one-shot timers: tmrTest starts the next night, tmrNewGame the next game.
void ArmTestNight(Game& g);
void ArmTestGame(Game& g);

// tmrTest: one shot; the next night starts.
void tmrTest_Timer(Game& g);

}  // namespace kav
