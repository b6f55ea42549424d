// The texts the game shows for the codes of the target and mission records and the scenario
// difficulties.
#include <charconv>
#include <cstddef>

#include "ports/records/aircraft_type.h"
#include "ports/records/campaign_state.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"

namespace kav {

namespace {

template <std::size_t N>
std::string_view FromTable(const std::array<std::string_view, N>& table, int code)
{
    // A code outside 0..N-1 gives an empty text instead of an out-of-range read. For the 51
    // aircraft names, codes 51 and -1 both give "".
    if (code < 0 || code >= static_cast<int>(N)) return {};
    return table[static_cast<std::size_t>(code)];
}

}  // namespace

std::string_view TargetKindName(int code) { return FromTable(TargetKindTexts, code); }

// Ids 0..50 index the names directly, and id 0 is "None". Any other id gives an empty text through
// FromTable.
std::string_view Aircraft_Name(int id)
{
    // Trailing blanks are part of the names: the unit list lines them up as a column.
    static constexpr std::array<std::string_view, 51> kNames{
        "None     ",     "Wellington X ",  "Stirling III  ", "Halifax II   ",  "Lancaster III",
        "Mosquito IX  ", "Mosquito II NF", "Mosquito XIX NF", "Beaufigher VIF NF", "Fortress III",
        "Do 215B-5    ", "Do 217J-2    ",  "Do 217N-1/U1 ",  "Do 217N-2/R22",  "Do 217N-2    ",
        "Bf 110C      ", "Bf 110D      ",  "Bf 110D-1/U1 ",  "Bf 110E      ",  "Bf 110E-1/U1 ",
        "Bf 110F-4    ", "Bf 110F-4/U1 ",  "Bf 110F-4a   ",  "Bf 110G-4    ",  "Bf 110G-4/U1 ",
        "Bf 110G-4/U5 ", "Bf 110G-4/U6 ",  "Bf 110G-4a   ",  "Bf 110G-4a/R1",  "Bf 110G-4a/R3",
        "Bf 110G-4b/R3", "Bf 110G-4c/R3",  "Ju 88C-2     ",  "Ju 88C-4     ",  "Ju 88C-6b    ",
        "Ju 88R-1     ", "Ju 88C-6c    ",  "Ju 88G-1     ",  "He 219A-0    ",  "He 219A-2    ",
        "He 219A-5    ", "He 219A-6    ",  "He 219A-7    ",  "Ta 154A-1    ",  "Bf 109E      ",
        "Bf 109F      ", "Bf 109G-5    ",  "Bf 109G-6    ",  "Bf 109G-10   ",  "Fw 190A-5    ",
        "Fw 190A-8    "};
    return FromTable(kNames, id);
}

std::string_view Mission_Status_Text(int code)
{
    // The checks run in order over ranges of activity codes. Codes 8, 9 and 13..16 match none of
    // them and fall through to the empty text.
    if (code == 0 || code == 1) return "On-ground";  // 0 is a free slot, 1 not yet airborne
    if (code == 2) return "Taking-off";
    if (code >= 3 && code <= 5) return "Assembling";
    // Code 17 is a German sortie returning to base, shown as plain flying, the same as code 6.
    if (code == 6 || code == 17) return "Flying";  // outbound, and back to base
    if (code == 7) return "Bombing";
    if (code == 10) return "Intercepting";
    if (code == 11) return "Patrolling";
    if (code == 12) return "Attacking";
    if (code == 18 || code == 19) return "Landing";
    if (code == 20) return "Landed";
    // Every code from 21 to 45 shows the same text, whatever its exact value.
    if (code >= 21 && code <= 45) return "Refueling";  // a German sortie on the ground between flights
    return {};
}

std::string_view Mission_Type_Text(int code)
{
    // TypeCode::RafNightfighter (5) and TypeCode::GermanNightfighter (15) show the same word, so
    // the text alone does not tell the side.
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

std::optional<int> AircraftPictureNumber(const AircraftType& type)
{
    // Blanks are trimmed before parsing because std::from_chars does not skip leading blanks. For
    // example, " 12 " becomes "12" and gives 12. The parse stops at the first non-digit, so "12a"
    // also gives 12.
    const std::string text = type.IMAGE.Trimmed();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with no leading number (such as "abc" or "") gives no picture number. So does a number
    // too large for an int, which from_chars reports as result_out_of_range.
    if (error != std::errc() || end == text.data()) return std::nullopt;
    return value;
}

}  // namespace kav
