// The three handlers of the main window's video panel that end an event clip. The clip itself
// is chosen and started by Play_Video (sounds_and_clips.h).
#pragma once

#include <optional>
#include <utility>

namespace kav {

struct Game;

// The video timer, once after the clip's play time and two seconds more: the next clip may
// play. The panel stays where it is.
void tmrVideo_Timer(Game& g);
// A click on the clip: it stops at once, the panel goes, and the next clip may play.
void picVideo_Click(Game& g);
// The clip has played to its end: the player lets it go and the panel goes.
void MMControl1_Done(Game& g);

// The records the caption of clip `clip` names by the clip's index argument: the missions
// 1..45, the units 1..200 or the targets 1..100; no value for a clip whose caption names none.
std::optional<std::pair<int, int>> ClipCaptionRecords(int clip);

}  // namespace kav
