// What the dice draw from: a source of values uniform in [0, 1). The game seeds one; the tests
// script theirs (ports/numbers/random_sources.h has both).
#pragma once

#include <stdexcept>

namespace kav {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;  // uniform in [0, 1)
};

struct DiceExhausted : std::logic_error {
    DiceExhausted() : std::logic_error("scripted dice ran out of values") {}
};

}  // namespace kav
