// The technology balance and the research roll (see research.h).
#include "rules/campaign/research.h"

#include <cstdint>

#include "ports/game.h"
#include "ports/numbers/numeric.h"

namespace kav {

namespace {

int16_t Difference(int16_t german, int16_t british)
{
    return Saturate16(int64_t{german} - british);
}

int BonusFromPoints(int16_t points)
{
    return points == 1 || points == 2 ? points : 0;
}

// The standalone areas gain from past failures in steps, the paired ones in full.
int ProgressStep(int16_t progress)
{
    if (progress >= 0 && progress <= 2) return 0;
    if (progress == 3 || progress == 4) return 1;
    if (progress == 5 || progress == 6) return 2;
    return 3;
}

bool IsStandalone(int area)
{
    return area == ResearchArea::BombingAccuracy || area == ResearchArea::He219Production;
}

// The other side's lead in the area's pair: a German lead helps the British counter-measures,
// a British lead helps the German research.
int OpponentLead(const GameState& g, int area)
{
    auto german = [](int16_t balance) { return balance > 0 ? int{balance} : 0; };
    auto british = [](int16_t balance) { return balance < 0 ? -int{balance} : 0; };
    switch (area) {
    case ResearchArea::GroundRadarCM: return german(g.GroundRadarBalance);
    case ResearchArea::AirborneRadarCM: return german(g.AirborneRadarBalance);
    case ResearchArea::BritishDoctrine: return german(g.DoctrineBalance);
    case ResearchArea::GroundRadar: return british(g.GroundRadarBalance);
    case ResearchArea::AirborneRadar: return british(g.AirborneRadarBalance);
    case ResearchArea::GermanDoctrine: return british(g.DoctrineBalance);
    default: return 0;
    }
}

}  // namespace

int16_t& ResearchLevel(GameState& g, int area)
{
    switch (area) {
    case ResearchArea::GroundRadarCM: return g.BritishGroundRadarCM;
    case ResearchArea::AirborneRadarCM: return g.BritishAirborneRadarCM;
    case ResearchArea::BritishDoctrine: return g.BritishDoctrine;
    case ResearchArea::BombingAccuracy: return g.BombingAccuracy;
    case ResearchArea::GroundRadar: return g.GermanGroundRadar;
    case ResearchArea::AirborneRadar: return g.GermanAirborneRadar;
    case ResearchArea::GermanDoctrine: return g.GermanDoctrine;
    default: return g.He219Production;
    }
}

void Update_Tech_Balance(GameState& g)
{
    g.GroundRadarBalance = Difference(g.GermanGroundRadar, g.BritishGroundRadarCM);
    g.AirborneRadarBalance = Difference(g.GermanAirborneRadar, g.BritishAirborneRadarCM);
    g.DoctrineBalance = Difference(g.GermanDoctrine, g.BritishDoctrine);
    g.TechBalanceSum =
        Saturate16(int64_t{g.GroundRadarBalance} + g.AirborneRadarBalance + g.DoctrineBalance);
}

bool RD_Success_Roll(Game& g, int16_t points, int16_t area, int16_t progress)
{
    // An area from a file or a peer that names none is a failed attempt, like one with no points.
    if (points == 0 || area < ResearchArea::GroundRadarCM || area > ResearchArea::He219Production) {
        return false;
    }
    int total = BonusFromPoints(points);
    if (IsStandalone(area)) {
        g.dice.Roll(12);
        total += ProgressStep(progress);
    } else {
        g.dice.Roll(8);
        total += progress;
    }
    total += OpponentLead(g, area);
    return g.dice.DieRoll <= total;
}

}  // namespace kav
