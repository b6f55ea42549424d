// The game-setup window frmPlayerSide as the game decides it: the game type, the side, a new or
// a saved campaign, options, help, About and quit, and the hand-over to the main window as the
// window closes. The Qt window only shows what these procedures tell it.
//
//     PlayerSide_GameType(g, window, 1);  // "Play Against the Computer": the side panel
//     PlayerSide_Side(g, window, 2);      // German: the new-or-saved panel
//     PlayerSide_NewOrSaved(g, window, 0);  // the scenario settings, then the main window
#pragma once

#include <cstdint>

#include "ports/controls/pictures.h"

namespace kav {

struct Game;

// The panels of the window; only one is shown at a time.
enum class SetupPanel { GameType, Side, NewOrSaved };

// What the procedures ask of the window itself and of the main window beside it.
class PlayerSideWindow {
public:
    virtual ~PlayerSideWindow() = default;
    // Shows `panel` in front and hides the other two.
    virtual void ShowPanel(SetupPanel panel) = 0;
    // Hides every panel (the road has left the panels for a modal window).
    virtual void HidePanels() = 0;
    // The pictures of the chosen side on the new-or-saved panel: its two buttons and the emblem.
    virtual void ShowSideLook(int side) = 0;
    // Takes the window off the screen.
    virtual void Hide() = 0;
    virtual void ShowMainWindow() = 0;
    // The computer opponent's map areas for the campaign in memory (Init_Map_Areas).
    virtual void PlaceMapAreas() = 0;
};

// The picture pairs of the window's buttons (pressed, released).
struct ButtonFaces {
    int pressed;
    int released;
};
// The game-type buttons 1..6 (5 is not used).
ButtonFaces GameTypeFaces(int option);
// The side buttons 1 British, 2 German.
ButtonFaces SideFaces(int side);
// New (0) and saved (1) campaign, by the side chosen.
ButtonFaces NewOrSavedFaces(int button, int side);
// The emblem of a side on the new-or-saved panel.
int SideEmblem(int side);
// Options (15), help (17), About (21).
ButtonFaces MenuFaces(int button);
inline constexpr ButtonFaces kExitFaces{Picture::QuitButtonPressed, Picture::QuitButton};

// A click on game-type button `option` (1 against the computer, 2 host, 3 join, 4 by e-mail,
// 6 quit). 6 closes the window and shows the closing screen without asking.
void PlayerSide_GameType(Game& g, PlayerSideWindow& window, int option);
// A click on side button 1 (British) or 2 (German).
void PlayerSide_Side(Game& g, PlayerSideWindow& window, int side);
// A click on the new (0) or saved (1) campaign button.
void PlayerSide_NewOrSaved(Game& g, PlayerSideWindow& window, int button);
// A click on the options (15) or help (17) button; About (21) is the window's own.
void PlayerSide_Menu(Game& g, int button);
// A click on the exit button: asks, and on "Yes" shows the closing screen.
void PlayerSide_Exit(Game& g);
// True when a key of the window goes on to the main window's key handler: Esc, unless exactly
// one of Shift, Ctrl and Alt is held.
bool PlayerSide_PassesKey(int keyCode, bool shift, bool ctrl, bool alt);

// The main window takes the player's side: its look, panels and labels (Select_Side).
void MainWindowTakesSide(Game& g);

// The window's closing: the hand-over to the main window for the chosen game.
void PlayerSide_Unload(Game& g, PlayerSideWindow& window);

}  // namespace kav
