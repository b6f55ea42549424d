// What both headless runners, kav_night and kav_campaign, say of a command line they cannot use,
// in one form: a word of the command line stands in double quotes, so that an empty word or one
// with blanks shows where it begins and ends.
#pragma once

#include <string>
#include <string_view>

namespace kav::tools {

inline std::string QuotedWord(std::string_view word) { return "\"" + std::string(word) + "\""; }

inline std::string UnknownOption(std::string_view option) { return "unknown option " + QuotedWord(option); }

}  // namespace kav::tools
