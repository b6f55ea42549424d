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

// The game's draws follow `seed`, or a digest of the campaign as loaded when the file had none.
void FollowTurnFile(Game& g, uint64_t seed)
{
    g.dice.FollowCourse(std::make_unique<SeededSource>(seed != 0 ? seed : Campaign_Digest(g)));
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
