// The replacement pools by aircraft family.
#include "ports/records/campaign_state.h"

namespace kav {

namespace {

// The pool slot of a family, 0 for a family without a pool.
int PoolOfFamily(int family)
{
    // FamilyCode and Pool number differently: Bf110 is family 10 but pool 1, Lancaster III is
    // family 4 but pool 11.
    switch (family) {
        case FamilyCode::Bf110: return Pool::Bf110;
        case FamilyCode::Do217: return Pool::Do217;
        case FamilyCode::Ju88: return Pool::Ju88;
        case FamilyCode::He219: return Pool::He219;
        case FamilyCode::Bf109: return Pool::Bf109;
        case FamilyCode::Fw190: return Pool::Fw190;
        case FamilyCode::StirlingIII: return Pool::Stirling;
        case FamilyCode::WellingtonX: return Pool::Wellington;
        case FamilyCode::Halifax: return Pool::Halifax;
        case FamilyCode::LancasterIII: return Pool::Lancaster;
        case FamilyCode::Mosquito: return Pool::Mosquito;
        case FamilyCode::FortressIII: return Pool::Fortress;
        // Beaufighter, Do 215, Ta 154 and unknown codes get 0; no case yields pool 7, the flak
        // points.
        default: return 0;
    }
}

}  // namespace

int16_t* CampaignState::ReplacementPool(int family)
{
    const int slot = PoolOfFamily(family);
    // A null pointer marks a family without a pool, so callers test it before reading or adding
    // aircraft.
    return slot == 0 ? nullptr : &ReplacementPools[slot];
}

const int16_t* CampaignState::ReplacementPool(int family) const
{
    // The same lookup for a read-only state.
    const int slot = PoolOfFamily(family);
    return slot == 0 ? nullptr : &ReplacementPools[slot];
}

}  // namespace kav
