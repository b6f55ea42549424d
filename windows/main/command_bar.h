// The command bar of the main window: the picture buttons imgMMenu and the one handler that
// carries out every one of them (save, zoom, chat, raid and unit stepping, the German orders,
// quit to the game set-up, options, pause, help and game speed). Other window procedures call
// the same handler through the main window (the e-mail turn's save, the quit of a network game,
// the research window's help, a panel's close): it is where the game is saved, a game is quit and
// the help is opened.
#pragma once

#include <optional>
#include <string>

namespace kav {

struct Game;

// Carries out command bar button `index` (1..20). Save, quit and pause are refused while a raid
// is worked on in the raid planner (GamePhase 13). The quit asks first in a game against the
// computer or by e-mail and then leaves the game (Quit_Game). The German orders 8, 9, 10 and 12
// act only on a selected Gruppe 1..30 available to the German side.
void imgMMenu_Click(Game& g, int index);

// The button's press and release: the pressed or released picture, and the auto-repeat of the
// unit-stepping buttons 6 and 7 (tmrButtonP) while one is held. The release waits 200 ms while
// events go on, so the click that follows it finds the repeat already stopped.
void imgMMenu_MouseDown(Game& g, int index);
void imgMMenu_MouseUp(Game& g, int index);

// The picture of button `index` pressed or released in the game's present state (map shown,
// side, pause, speed); none where the button keeps the picture it has.
std::optional<int> CommandBarPicture(const Game& g, int index, bool pressed);

// The speed button's tooltip for the present speed and pause.
std::string SpeedButtonToolTip(const Game& g);

}  // namespace kav
