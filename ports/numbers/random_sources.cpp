// The seeded and the scripted random source (see random_sources.h).
#include "ports/numbers/random_sources.h"

namespace kav {

double SeededSource::Next()
{
    // 53 random bits give a double uniform in [0, 1).
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

double ScriptedSource::Next()
{
    if (values_.empty()) throw DiceExhausted();
    double v = values_.front();
    values_.pop_front();
    return v;
}

}  // namespace kav
