// The interception calculator's rules; see interception_rules.h.
#include "devtools/rules/interception_rules.h"

#include <string>

#include "ports/numbers/numeric.h"
#include "rules/protocol/message_parse.h"

namespace kav {
namespace {

// Writes `value` at print column `column` (counted from 1) of `line`: when the line already
// reaches the column, the line is finished and the value starts at that column of a new one.
void PrintAt(std::string& line, std::size_t column, const std::string& value, std::vector<std::string>& log)
{
    // For example, line "Lancaster" (9 characters) at column 20 is padded to 19 characters, so the
    // value starts at column 20. A line of 20 or more characters is logged first, and the value
    // then starts after 19 spaces on a fresh line. The callers here pass columns of 20 and up.
    if (line.size() >= column) {
        log.push_back(line);
        line.clear();
    }
    line.resize(column - 1, ' ');
    line += value;
}

void ModifierLines(const InterceptionModifiers& m, std::vector<std::string>& log)
{
    log.push_back("Technical Advantage: " + Str(m.airToAir) + "%");
    // Experience and morale are held as fractions (see ReadModifierBoxes), so they are multiplied
    // back to per cent here.
    log.push_back("Experience: " + Str(m.experience * 100.0f) + "%");
    log.push_back("Morale: " + Str(m.morale * 100.0f) + "%");
    log.push_back("Ace Factor: " + Str(m.ace) + "%");
    log.push_back("AI Fighter Factor: " + Str(m.computerFactor) + "%");
    log.push_back("Additional Modifiers: " + Str(m.additional) + "%");
}

std::string KillDamagePair(float kill, float damage)
{
    return FormatTenths(kill) + "%/" + FormatTenths(damage) + "%";
}

}  // namespace

// Gives 0 when the text does not start with a number.
double BoxNumber(std::string_view text)
{
    return ReadLeadingNumber(text).value_or(0.0);
}

// Morale and experience are turned into fractions, so a morale box of "80" gives 0.8. The other
// boxes are kept as whole per-cent values.
InterceptionModifiers ReadModifierBoxes(const ModifierBoxTexts& boxes)
{
    InterceptionModifiers m;
    m.airToAir = static_cast<float>(BoxNumber(boxes[0]));
    m.morale = static_cast<float>(BoxNumber(boxes[4]) / 100.0);
    m.experience = static_cast<float>(BoxNumber(boxes[5]) / 100.0);
    m.smallRaid = static_cast<float>(BoxNumber(boxes[6]));
    m.ace = static_cast<float>(BoxNumber(boxes[7]));
    m.handicap = static_cast<float>(BoxNumber(boxes[8]));
    m.computerFactor = static_cast<float>(BoxNumber(boxes[9]));
    m.additional = static_cast<float>(BoxNumber(boxes[10]));
    return m;
}

// An invalid id returns one static default-constructed type, so callers read its default fields
// instead of failing.
const AircraftType& InterceptionCalculator::Type(int id) const
{
    static const AircraftType none;
    return types_.IsValid(id) ? types_[id] : none;
}

std::string InterceptionCalculator::TypeName(int id) const
{
    return types_.IsValid(id) ? types_[id].NAME.Trimmed() : std::string();
}

int16_t InterceptionCalculator::Get_LightF()
{
    // LightLevel is stored as a side effect. Moon 3 and cloud 2 give (3 - 2 + 5) * 10 = 60, so 0;
    // moon 0 and cloud 4 give 10, so -10.
    LightLevel = static_cast<int16_t>((MoonValue - CloudValue + 5) * 10);
    if (LightLevel <= 20) return -10;
    if (LightLevel <= 40) return -5;
    if (LightLevel <= 60) return 0;
    if (LightLevel <= 80) return 5;
    return 10;
}

int16_t InterceptionCalculator::SpeedD() const
{
    // Attacker speed minus defender speed: a lead of 5 gives 10, a lead of 20 gives 15, and a lead
    // of 31 gives 25.
    const int d = Type(AttackerType).SPEED - Type(DefenderType).SPEED;
    // A bomber as fast as the fighter or faster leaves it only a chance meeting.
    if (d <= 0) return -10;
    switch (d) {
        case 1:
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 10;
        case 6: return 11;
        default: break;
    }
    // A fighter more than 30 mph faster gets the night engine's own bonus for that case, above
    // the 15 of a smaller lead.
    return d <= 30 ? 15 : 25;
}

// A fighter without airborne radar searches by eye, which counts against it.
float InterceptionCalculator::Radar() const
{
    const int16_t ew = Type(AttackerType).EW1;
    return ew == 0 ? -5.0f : static_cast<float>(ew);
}

// Every additive modifier, the light, the radar and the speed are summed, then scaled by the two
// fractions. A sum of 50 with morale 0.8 and experience 0.9 gives 36. Any result below 1,
// including a negative sum, becomes 1.
float InterceptionCalculator::Probability(const InterceptionModifiers& m, int16_t light) const
{
    float sum = m.airToAir + static_cast<float>(light);
    sum += Radar();
    sum += m.smallRaid;
    sum += m.ace;
    sum += m.handicap;
    sum += m.computerFactor;
    sum += m.additional;
    sum += static_cast<float>(SpeedD());
    const float p = m.experience * (m.morale * sum);
    return p < 1.0f ? 1.0f : p;
}

float InterceptionCalculator::IP(const InterceptionModifiers& m, std::vector<std::string>& log)
{
    // Get_LightF runs once here and so updates LightLevel; SpeedD and Radar are recomputed only
    // for the log lines.
    const int16_t light = Get_LightF();
    const float p = Probability(m, light);
    log.push_back("-------------------------------");
    log.push_back(TypeName(AttackerType) + " vs. " + TypeName(DefenderType));
    log.push_back("Air-to-Air: " + Str(m.airToAir));
    log.push_back("Illumination: " + Str(light));
    log.push_back("Speed: " + Str(SpeedD()));
    log.push_back("EW: " + Str(Radar()));
    log.push_back("Morale: " + Str(m.morale));
    log.push_back("Experience: " + Str(m.experience));
    log.push_back("Small Raid: " + Str(m.smallRaid));
    log.push_back("Ace Factor: " + Str(m.ace));
    log.push_back("IP: " + FormatTenths(p));
    return p;
}

void InterceptionCalculator::PHitKill()
{
    struct Band {
        int16_t lastGun;
        float kill, damage;  // whole per cent
    };
    // The first band whose lastGun reaches the attacker's GUN1 applies, so bands must stay in
    // rising order. GUN1 9 falls in the band ending at 10, giving 11% kill and 22% damage.
    static constexpr Band kFlakBands[] = {{2, 4, 8},    {6, 6, 12},   {8, 8, 16},   {10, 11, 22},
                                      {12, 14, 28}, {16, 16, 32}, {20, 24, 46}, {30, 32, 38}};
    const int16_t gun = Type(AttackerType).GUN1;
    // A type with no forward guns (or a firepower no band covers) destroys and damages nothing;
    // the fractions of an earlier attacker are not carried over.
    KillFraction = 0;
    DamageFraction = 0;
    if (gun < 1 || gun > 30) return;
    for (const Band& band : kFlakBands) {
        if (gun <= band.lastGun) {
            KillFraction = band.kill;
            DamageFraction = band.damage;
            break;
        }
    }
    // Whole per cent becomes a fraction, so 11 becomes 0.11.
    KillFraction /= 100.0f;
    DamageFraction /= 100.0f;
}

InterceptionResults InterceptionCalculator::CalculateResults(const InterceptionModifiers& m,
                                                             std::vector<std::string>& log)
{
    InterceptionResults results;
    // IP's probability is formatted to tenths and then read back as a number.
    results.interception = FormatTenths(IP(m, log));
    PHitKill();
    // The chances are worked out from the probability as the label shows it, rounded.
    const double shown = BoxNumber(results.interception);
    // The fractions are left holding these products, in per cent: 0.11 × 36.5 gives 4.015.
    KillFraction = static_cast<float>(KillFraction * shown);
    DamageFraction = static_cast<float>(DamageFraction * shown);
    results.killDamage = FormatTenths(KillFraction) + "% / " + FormatTenths(DamageFraction) + "%";
    return results;
}

// Defenders 1 to 5 each get a block. AttackerType and DefenderType are set before each row
// callback, which reads them through the calculator's own state, so these tables overwrite both
// fields.
void InterceptionCalculator::PrintTable(const InterceptionModifiers& m, const Table& table, std::vector<std::string>& log)
{
    log.push_back(table.title);
    ModifierLines(m, log);
    for (int16_t d = 1; d <= 5; ++d) {
        DefenderType = d;
        log.push_back(table.separator);
        std::string line = TypeName(d);
        PrintAt(line, 20, table.heading, log);
        log.push_back(line);
        for (int16_t a : kAnalysisAttackers) {
            AttackerType = a;
            line = "   " + TypeName(a);
            table.row(line);
            log.push_back(line);
        }
    }
}

// IPBad, IPOK and IPBest are read with the attacker and defender that PrintTable sets for the
// current row.
void InterceptionCalculator::PrintAnalysis(const InterceptionModifiers& m, std::vector<std::string>& log)
{
    // The tables step the attacker and defender; the developer's choice stays in force after.
    const int16_t chosenAttacker = AttackerType;
    const int16_t chosenDefender = DefenderType;

    PrintTable(m,
               {"------------------KAV INTERCEPT PROBABLITIES--------------------",
                "---------------------BOMBER--------------------------", "Bad   Good  Best",
                [&](std::string& line) {
                    // The three values sit at columns 20, 26 and 32. A value that pushes the line
                    // past the next column makes PrintAt start a new line.
                    PrintAt(line, 20, FormatTenths(IPBad(m)) + "%", log);
                    PrintAt(line, 26, FormatTenths(IPOK(m)) + "%", log);
                    PrintAt(line, 32, FormatTenths(IPBest(m)) + "%", log);
                }},
               log);
    PrintTable(m,
               {"-------------KAV KILL/DAMAGED PROBABLITIES---------------",
                "------------------------BOMBER--------------------------------",
                "Bad          Good             Best",
                [&](std::string& line) {
                    // PHitKill must run for each row, because the fractions depend on the current
                    // attacker and the previous row's values would otherwise be reused.
                    PHitKill();
                    const float bad = IPBad(m), ok = IPOK(m), best = IPBest(m);
                    PrintAt(line, 20, KillDamagePair(KillFraction * bad, DamageFraction * bad), log);
                    PrintAt(line, 33, KillDamagePair(KillFraction * ok, DamageFraction * ok), log);
                    PrintAt(line, 50, KillDamagePair(KillFraction * best, DamageFraction * best), log);
                }},
               log);

    // The developer's chosen pair is restored here, after both tables have stepped through theirs.
    AttackerType = chosenAttacker;
    DefenderType = chosenDefender;
}

}  // namespace kav
