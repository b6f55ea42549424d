// What the maps show of a formation after it moved: its heading line and icon on both maps, and
// what the player of this computer may see of it.
#pragma once

namespace kav {

struct Game;

// Points the heading line of the formation in slot 1..45 and centres its icon on its place on both
// maps, then shows, hides or parks them as this player may see the formation, and sets its icon.
void Show_Mission_On_Maps(Game& g, int slot);

// The display codes of a formation: shown, hidden from this player, taken off the maps.
namespace DisplayCode {
inline constexpr int Shown = 1;
inline constexpr int Hidden = 2;
inline constexpr int Parked = 3;
}  // namespace DisplayCode

// Shows, hides or parks the formation's icons and heading lines by `code`; a formation that is
// not flying (or is landing) never shows a heading line.
void Set_Mission_Visibility(Game& g, int slot, int code);

// Takes a formation's icons and heading lines on both maps off the visible maps.
void Park_Mission_On_Maps(Game& g, int slot);

// Takes only a formation's icons on both maps off the visible maps (a sortie not flying).
void Park_Mission_Icons_Only(Game& g, int slot);

}  // namespace kav
