// The end of a campaign night and the opening of the next week: the night's bookkeeping on the
// computer that resolved it, the hand-over of a play-by-e-mail turn, and the roll-over into the
// next week's planning until the campaign ends after week 44.
#pragma once

namespace kav {

struct Game;
struct WeekSummary;

// The RAF's losses of a night beyond this many give the German side a bonus point each.
inline constexpr int kBonusLossThreshold = 40;

// Closes the night and opens the next week. The raid results, morale check, recovery, points
// and the week's summary are worked out only where the night was resolved (not on a network
// client, nor on the British play-by-e-mail computer when raids flew; their results come from
// the peer or the turn file). The German play-by-e-mail player saves his turn file and goes
// back to the game setup with a fresh campaign; every other computer rolls the week over, and
// after week 44 shows the end of the campaign.
void New_Turn(Game& g);

// The weekly turn after a night that a pulse ended (TickOutcome::NightOver, rules/week/pulse.h):
// New_Turn, then the normal pointer again. Whoever fired the tick or ran the pulse runs it.
void Turn_After_Night(Game& g);

// The summary of a week whose night no raid flew: the acres, illumination and victory points, and
// the campaign's loss rate once the British have lost aircraft.
void WriteQuietWeekSummary(const Game& g, WeekSummary& week);

}  // namespace kav
