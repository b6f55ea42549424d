// The campaign's score: victory points from the acres destroyed, the RAF loss rate, the
// penalty for ignoring the head of government and the German bonus for heavy RAF losses, and
// from the points per week the victory level, 0 decisive German .. 3 draw .. 6 decisive British.
#pragma once

namespace kav {

struct Game;

// VictoryLevel codes.
namespace VictoryLevelCode {
inline constexpr int DecisiveGerman = 0;
inline constexpr int MajorGerman = 1;
inline constexpr int MinorGerman = 2;
inline constexpr int Draw = 3;
inline constexpr int MinorBritish = 4;
inline constexpr int MajorBritish = 5;
inline constexpr int DecisiveBritish = 6;
}  // namespace VictoryLevelCode

// Recomputes VictoryPoints and VictoryLevel from the campaign's tallies.
void Victory_Status(Game& g);

// The victory points without the share of the acres destroyed, for the computer opponent.
double Non_Area_Victory_Points(const Game& g);

// Weeks 2, 6, .. 42 and weeks 4, 8, .. 44: the second and fourth week of each four-week cycle.
bool Is_Week_Two_Of_Four(const Game& g);
bool Is_Week_Four_Of_Four(const Game& g);

}  // namespace kav
