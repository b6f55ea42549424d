// The interception calculator's own copy of the interception rules: how likely a night fighter
// of one type is to intercept a bomber of another, and how likely the interception is to
// destroy or damage it, from the eleven modifiers the developer chooses or types. It reads the
// aircraft types and changes nothing in the campaign; the lines it writes go to the caller.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/records/aircraft_type.h"
#include "ports/records/reference_data.h"

namespace kav {

// The calculator's eleven modifier boxes txt1(0..10), top to bottom.
inline constexpr int kModifierBoxCount = 11;
using ModifierBoxTexts = std::array<std::string, kModifierBoxCount>;

// The ids the attacker and defender lists offer: position p stands for id p + 1.
inline constexpr int kCalculatorTypeCount = 52;

// The values a calculation reads afresh from the boxes, in single precision. Morale and
// experience are fractions (a box of 90 reads .9).
struct InterceptionModifiers {
    float airToAir = 0;  // the technical difference
    float morale = 0;
    float experience = 0;
    float smallRaid = 0;
    float ace = 0;
    float handicap = 0;
    float computerFactor = 0;  // the AI fighters'
    float additional = 0;
};

// A box's number: its leading number, unrounded; 0 when the text does not start with one (an
// empty box too) or holds a number too large to read.
double BoxNumber(std::string_view text);
// The modifiers of a calculation from the boxes' texts. The illumination, speed and radar
// boxes only show what the calculation works out itself, so they are not read.
InterceptionModifiers ReadModifierBoxes(const ModifierBoxTexts& boxes);

// What "Calculate Results" puts in the two result labels.
struct InterceptionResults {
    std::string interception;  // "15.4"
    std::string killDamage;    // "2.5% / 4.9%"
};

class InterceptionCalculator {
public:
    explicit InterceptionCalculator(const AircraftTypeTable& types) : types_(types) {}

    // The window's values. The cloud value starts at "No Clouds", the entry the cloud list
    // shows at load, so the first calculation uses the light the developer sees.
    int16_t AttackerType = 12;
    int16_t DefenderType = 1;
    int16_t MoonValue = -1;
    int16_t CloudValue = 1;
    int16_t LightLevel = 0;
    float KillFraction = 0;
    float DamageFraction = 0;

    // The illumination modifier by bands of LightLevel, which it sets from the moon and clouds.
    int16_t Get_LightF();
    // The speed modifier of the attacker against the defender.
    int16_t SpeedD() const;
    // The interception probability in per cent, at least 1, with its breakdown appended to `log`.
    float IP(const InterceptionModifiers& m, std::vector<std::string>& log);
    // The same with the light fixed at bad (-10), neutral (0) and good (+10); nothing logged.
    float IPBad(const InterceptionModifiers& m) const { return Probability(m, -10); }
    float IPOK(const InterceptionModifiers& m) const { return Probability(m, 0); }
    float IPBest(const InterceptionModifiers& m) const { return Probability(m, 10); }
    // The shares of an interception that destroy or damage the bomber, by the attacker's
    // forward firepower.
    void PHitKill();

    // "Calculate Results": the two labels' texts. The fractions are left multiplied by the
    // probability as the label shows it.
    InterceptionResults CalculateResults(const InterceptionModifiers& m, std::vector<std::string>& log);
    // "Print Analysis": the interception table and the kill and damage table of the fixed
    // attackers against the first five bombers, appended to `log`. The chosen attacker and
    // defender are in force again afterwards.
    void PrintAnalysis(const InterceptionModifiers& m, std::vector<std::string>& log);

    // The type of an id, an empty type outside the table; and its trimmed name.
    const AircraftType& Type(int id) const;
    std::string TypeName(int id) const;

private:
    // One analysis table: per bomber its separator and its line with the column heading, then a
    // row per attacker, which `row` completes after the attacker's name.
    struct Table {
        std::string title, separator, heading;
        std::function<void(std::string& line)> row;
    };
    void PrintTable(const InterceptionModifiers& m, const Table& table, std::vector<std::string>& log);
    float Probability(const InterceptionModifiers& m, int16_t light) const;
    float Radar() const;

    const AircraftTypeTable& types_;
};

// The German types the analysis tables list, in their order.
inline constexpr std::array<int16_t, 21> kAnalysisAttackers = {12, 14, 15, 16, 19, 20, 22, 23, 24, 26, 29,
                                                               30, 31, 32, 34, 35, 36, 37, 38, 39, 42};

}  // namespace kav
