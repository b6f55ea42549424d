// What the night remembers of its own events and nothing outside it reads: the RAF aircraft
// damaged tonight by flak and by night fighters, and which event clips have been shown. Not
// saved; the weekly turn and a new campaign clear it.
#pragma once

#include <cstdint>

#include "ports/numbers/checked_array.h"

namespace kav {

inline constexpr int LastClip = 80;

struct NightTallies {
    // They decide which damage tally is taken back when a damaged RAF aircraft is later
    // destroyed.
    int16_t RafFlakDamagedTonight = 0;
    int16_t RafNfDamagedTonight = 0;
    // By clip number 0..80: 1 once the clip has been shown tonight.
    CheckedArray<int16_t, LastClip, 0> VideoPlayed;

    bool operator==(const NightTallies&) const = default;
};

}  // namespace kav
