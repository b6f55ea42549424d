// A completed research round (see research_round.h).
#include "rules/campaign/research_round.h"

#include <algorithm>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/campaign/research.h"
#include "rules/protocol/local_changes.h"

namespace kav {
namespace {

int16_t& SideWeeklyCount(Game& g)
{
    return g.PlayerSide == SideCode::British ? g.BritishResearchPoints : g.GermanResearchPoints;
}

}  // namespace

int16_t& Research_Side_Points(Game& g) { return g.PlayerSide == SideCode::British ? g.BritishCP : g.GermanCP; }

void Begin_Research_Round(Game& g) { g.ResearchPointsUsed = SideWeeklyCount(g); }

bool Place_Research_Point(Game& g)
{
    if (Research_Side_Points(g) <= 0) return false;
    Research_Side_Points(g) -= 1;
    g.ResearchPointsUsed += 1;
    return true;
}

void Take_Back_Research_Point(Game& g)
{
    Research_Side_Points(g) += 1;
    g.ResearchPointsUsed -= 1;
}

void Give_Up_Research_Round(Game& g, int placed)
{
    g.ResearchPointsUsed = static_cast<int16_t>(std::max(0, g.ResearchPointsUsed - placed));
    SideWeeklyCount(g) = g.ResearchPointsUsed;
    Research_Side_Points(g) = static_cast<int16_t>(Research_Side_Points(g) + placed);
}

ResearchRound Complete_Research_Round(Game& g, const std::array<int16_t, 5>& areaPoints)
{
    const bool british = g.PlayerSide == SideCode::British;
    // The points the window took from the side as they were placed, and the week's count, are
    // the side's from now on.
    Set_Research_Spending(g, g.PlayerSide, g.ResearchPointsUsed, british ? g.BritishCP : g.GermanCP);
    ResearchRound round;
    for (int row = 1; row <= 4; ++row) {
        const auto r = static_cast<size_t>(row);
        const int code = british ? row : row + 4;
        const int16_t points = areaPoints[r];
        int16_t progress = g.ResearchProgress[code];
        int16_t level = ResearchLevel(g, code);
        if (RD_Success_Roll(g, points, static_cast<int16_t>(code), progress)) {
            round.success[r] = true;
            round.anySuccess = true;
            progress = 0;
            level = Saturate16(int64_t{level} + 1);
        } else {
            progress = Saturate16(int64_t{progress} + points);
        }
        round.level[r] = level;
        Set_Research_Level(g, code, level, progress);
    }
    // No side keeps a lead of more than three levels in a pair; each level the cut lowers is told
    // to the peer like any other.
    using namespace ResearchArea;
    constexpr int kPairs[6][2] = {{GroundRadarCM, GroundRadar}, {AirborneRadarCM, AirborneRadar},
                                  {BritishDoctrine, GermanDoctrine}, {GroundRadar, GroundRadarCM},
                                  {AirborneRadar, AirborneRadarCM}, {GermanDoctrine, BritishDoctrine}};
    for (const auto& pair : kPairs) {
        const int area = pair[0];
        const int most = ResearchLevel(g, pair[1]) + 3;
        if (ResearchLevel(g, area) > most) Set_Research_Level(g, area, most, g.ResearchProgress[area]);
    }
    return round;
}

}  // namespace kav
