// The call log of the recording fakes.
#include "tests/fakes/call_log.h"

#include <algorithm>

namespace kav::fakes {

// An entry counts only as a whole, exact match found by IndexOf.
bool CallLog::Contains(std::string_view entry) const { return IndexOf(entry) >= 0; }

int CallLog::CountStartingWith(std::string_view prefix) const
{
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const std::string& e) {
        // substr clamps to the entry's length, so an entry shorter than the prefix never matches.
        return std::string_view(e).substr(0, prefix.size()) == prefix;
    }));
}

int CallLog::IndexOf(std::string_view entry) const
{
    auto it = std::find(entries_.begin(), entries_.end(), entry);
    // Gives the first match's position, or -1 when there is none.
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    out += text;
    out += '"';
    return out;
}

void RecordingFake::Record(std::string entry)
{
    // The entry goes to the shared log first, then to this fake's own log, and only then to
    // onCall, so a callback already finds it in both.
    if (shared_)
        shared_->Add(entry);
    calls.Add(entry);
    if (onCall)
        onCall(entry);
}

}  // namespace kav::fakes
