// Command points, each side's weekly budget for orders, and the week's special event: the
// weekly calculation that sets both budgets, draws the event and, when the head of government
// demands a raid, picks the city and the number of bombers; and the one place where an order
// spends or refunds points.
#pragma once

#include <cstdint>

namespace kav {

struct Game;
struct GameState;
struct SpecialEvent;

// Special events with a fixed role in the campaign.
namespace EventCode {
inline constexpr int First = 1;              // what a withdrawn draw turns into
inline constexpr int ResearchBreakthrough = 7;  // British, once per campaign
inline constexpr int CityDemand = 8;         // forced by a failed morale check
}  // namespace EventCode

// SpecialEvent.TYPE of the head of government's demand.
inline constexpr int16_t DemandEventType = 8;

// The target every demand names once the campaign is late (week 39 on) or when the drawn city is
// mostly in ruins.
inline constexpr int16_t FallbackDemandTarget = 3;

// Sets both sides' points for the week; from week 2 draws the special event, makes the demand,
// applies the event's points, tells the peer (a network client), shows the label and the
// special-events list, and clears LowActivityState.
void Calculate_Command_Points(Game& g);

// Shows the player's points of the week and, from week 2, the week's special events, as the
// calculation leaves them; draws and changes nothing.
void Show_Week_Points_And_Event(Game& g);

// Spends `amount` points of `side` (1 British, 2 German); a negative amount refunds. Points never
// fall below 0; a side left with none drops the pending map order. A spend flashes the label and
// plays sound 100. Any other side changes nothing.
void Adjust_CommandPoints(Game& g, int side, int amount);
// The same spend of a side that is not this computer's player's (the peer's, or the computer
// opponent's): the points change alike, and nothing is shown, flashed or played.
void Adjust_Other_Sides_CommandPoints(Game& g, int side, int amount);
// A spend of `side`'s points shown where it belongs: as Adjust_CommandPoints on the computer whose
// player has that side, quietly as Adjust_Other_Sides_CommandPoints anywhere else.
void Adjust_Side_CommandPoints(Game& g, int side, int amount);

// Once the last week of the campaign is over (Week beyond CampaignWeeks) there is nothing left to
// order: the event's and both sides' points go to 0. Before that nothing changes.
void Close_Points_Of_Ended_Campaign(GameState& g);

// The week's special event, or none when CurrentEvent (from a game file or a peer) names no
// event.
const SpecialEvent* Current_Special_Event(const GameState& g);

}  // namespace kav
