// The dice of a week played by e-mail (see email_dice.h).
#include "rules/week/email_dice.h"

#include <cstdint>
#include <memory>

#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "rules/campaign/email_week.h"
#include "rules/savegame/campaign_digest.h"

namespace kav {

namespace {

// The course for show is seeded by the same turn file, set apart from the game's by this mix.
constexpr uint64_t kShowCourse = 0x9E3779B97F4A7C15ull;

// The game's draws follow `seed`, or a digest of the campaign as loaded when the file had none;
// the draws for show follow a course of the same seed beside them.
void FollowTurnFile(Game& g, uint64_t seed)
{
    const uint64_t course = seed != 0 ? seed : Campaign_Digest(g);
    g.dice.FollowCourse(std::make_unique<SeededSource>(course), std::make_unique<SeededSource>(course ^ kShowCourse));
}

}  // namespace

void Take_British_Turn(Game& g)
{
    FollowTurnFile(g, g.GermanWeekSeed);
    g.GermanWeekSeed = 0;
    Take_Week_Of_Turn_File(g);
}

DiceOfTheReply::DiceOfTheReply(Game& g) : g_(g) { FollowTurnFile(g, g.RollOverSeed); }

DiceOfTheReply::~DiceOfTheReply()
{
    g_.dice.LeaveCourse();
    g_.RollOverSeed = 0;
}

}  // namespace kav
