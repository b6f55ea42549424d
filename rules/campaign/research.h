// Research: the technology balance between the sides and the success roll of one research
// attempt. The research window and the computer opponent both spend their points through the
// roll and book its outcome themselves; the night engine and the opponent read the balances.
#pragma once

#include <cstdint>

namespace kav {

struct Game;
struct GameState;

// Research areas: 1..4 British, 5..8 German. 1..3 and 5..7 come in pairs; 4 and 8 stand alone.
namespace ResearchArea {
inline constexpr int GroundRadarCM = 1;
inline constexpr int AirborneRadarCM = 2;
inline constexpr int BritishDoctrine = 3;
inline constexpr int BombingAccuracy = 4;
inline constexpr int GroundRadar = 5;
inline constexpr int AirborneRadar = 6;
inline constexpr int GermanDoctrine = 7;
inline constexpr int He219Production = 8;
}  // namespace ResearchArea

// The level of research area 1..8; any other number gives He 219 Production's.
int16_t& ResearchLevel(GameState& g, int area);

// The German-minus-British balances of the three pairs and their sum, from the levels. Every
// change of a level must be followed by a call before the balances are read again.
void Update_Tech_Balance(GameState& g);

// One research attempt with `points` (0, 1 or 2) put into `area` whose progress counter stood at
// `progress` before it. True on success. Rolls a d12 for areas 4 and 8, a d8 for the others,
// and changes nothing but DieRoll: with 0 points, or an area outside 1..8, it fails without a
// roll. The balances must be current.
bool RD_Success_Roll(Game& g, int16_t points, int16_t area, int16_t progress);

}  // namespace kav
