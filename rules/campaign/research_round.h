// A research round of the player's side completed: the points placed on its four areas rolled
// and booked. The research window places the points and shows the outcome; this is what the
// round does to the campaign.
#pragma once

#include <array>
#include <cstdint>

namespace kav {

struct Game;

// What a round came to, by row 1..4 of the side's areas (British areas 1..4, German 5..8).
struct ResearchRound {
    std::array<bool, 5> success{};   // the area's roll succeeded
    std::array<int16_t, 5> level{};  // the area's level after the roll, before the cap on a lead
    bool anySuccess = false;
};

// The command points of the player's side, which research spends.
int16_t& Research_Side_Points(Game& g);

// Opens a round: the week's points used so far (ResearchPointsUsed) are the side's weekly count.
void Begin_Research_Round(Game& g);
// Places one of the side's command points on research; false, changing nothing, when the side
// has none left.
bool Place_Research_Point(Game& g);
// Takes one placed point back to the side.
void Take_Back_Research_Point(Game& g);
// A round given up: the `placed` points go back to the side and no longer count against the week.
void Give_Up_Research_Round(Game& g, int placed);

// Completes the round of the player's side with `areaPoints` placed on rows 1..4: the week's
// points used (ResearchPointsUsed) and the side's command points become the side's; each area in
// row order rolls (RD_Success_Roll) and on success goes one level up with its progress started
// anew, else adds its points to its progress; then neither side keeps a lead of more than three
// levels in a pair. Every level and the spending are told to the peer.
ResearchRound Complete_Research_Round(Game& g, const std::array<int16_t, 5>& areaPoints);

}  // namespace kav
