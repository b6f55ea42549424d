// The developer tool bar's buttons, one handler each, acting at once on the game: the editors
// and the map-click modes that move and create map objects, the side played and the computer
// opponent, single pulses, whole weeks, the play-back of a recorded night, the pulse length and
// the size of a computer-against-computer test series. The tool bar keeps no state of its own.
// Its controls are frmKAV's (ports/controls/frmKAV_controls.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kav {

struct Game;

// The tool bar's list of test-series sizes; an entry's position is the number of games.
inline constexpr std::array<std::string_view, 7> kTestGameChoices{"0 ", "1", "2", "3", "4", "5", "6"};

void Command3_Click(Game& g);   // "Target Editor": mode 100 and the target table dump
void Command5_Click(Game& g);   // "Unit Editor": the editor and the unit table dump
void Command1_Click(Game& g);   // "Move Target": mode 101
void Command18_Click(Game& g);  // "Place Unit": mode 120 with the placing pointer
void Command19_Click(Game& g, int index);  // 1 "AI-Off", 2 "AI-On"
void cmdPlay_Click(Game& g);    // "Play Logger": the recorded night played back
void Command13_Click(Game& g, int index);  // the airfield-conflict report, then side 1 or 2
void Command21_Click(Game& g);  // "Next Week"
void Command16_Click(Game& g);  // "Planning": the layout, then the game analysis
void Command12_Click(Game& g);  // "Next Pulse"
void Command2_Click(Game& g);   // "Pulse Length"
void Combo1_Click(Game& g, int position);  // the test series' size
void Command4_Click(Game& g);   // "Magic Move": mode 19
void Command10_Click(Game& g);  // "Start Email"

// tmrNewGame: the next game of the test series: the running game stops, a new campaign starts
// with the computer on both sides, and tmrTest will start its first night.
void tmrNewGame_Timer(Game& g);

}  // namespace kav
