// The texts the game shows for the codes of the target and mission records and the scenario
// difficulties.
#include <cstddef>

#include "engine/records/campaign_state.h"
#include "engine/records/mission.h"
#include "engine/records/target.h"

namespace kav {

namespace {

template <std::size_t N>
std::string_view FromTable(const std::array<std::string_view, N>& table, int code)
{
    if (code < 0 || code >= static_cast<int>(N)) return {};
    return table[static_cast<std::size_t>(code)];
}

}  // namespace

std::string_view TargetKindName(int code) { return FromTable(TargetKindTexts, code); }

std::string_view IndustryTypeName(int code) { return FromTable(IndustryTypeTexts, code); }

std::string_view DifficultyName(int code) { return FromTable(DifficultyTexts, code); }

std::string_view MissionActivityName(int code)
{
    if (code == 0 || code == 1) return "On-ground";  // 0 is a free slot, 1 not yet airborne
    if (code == 2) return "Taking-off";
    if (code >= 3 && code <= 5) return "Assembling";
    if (code == 6 || code == 17) return "Flying";  // outbound, and back to base
    if (code == 7) return "Bombing";
    if (code == 10) return "Intercepting";
    if (code == 11) return "Patrolling";
    if (code == 12) return "Attacking";
    if (code == 18 || code == 19) return "Landing";
    if (code == 20) return "Landed";
    if (code >= 21 && code <= 45) return "Refueling";  // a German sortie on the ground between flights
    return {};
}

std::string_view MissionTypeName(int code)
{
    switch (code) {
        case TypeCode::None: return "None";
        case TypeCode::MainForce: return "Main Force";
        case TypeCode::Pathfinder: return "Pathfinder";
        case TypeCode::Spoof: return "Spoof";
        case TypeCode::Intruder: return "Intruder";
        case TypeCode::RafNightfighter: return "Nightfighter";
        case TypeCode::GermanNightfighter: return "Nightfighter";
        case TypeCode::WildeSau: return "Wilde Sau";
        default: return {};
    }
}

}  // namespace kav
