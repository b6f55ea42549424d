// The developers' logs (see program_log.h).
#include "rules/savegame/program_log.h"

#include <fstream>
#include <string>

#include "ports/game.h"
#include "rules/reference/binary_data_files.h"

namespace kav {

namespace {

// Writes the developers' logs in the data folder, and only while the log level is below 1.
// Open_Program_Logs truncates the program log and the computer opponent log, heading each with a
// title, the version and a start stamp. Program_Log then appends a CR LF line to the program log;
// without the opening call it appends to whatever file already stands there.
constexpr std::string_view kProgramLog = "data/KAV.log";
constexpr std::string_view kAiLog = "data/KAV_AI_Test.log";

bool Logging(const Game& g) { return g.LogLevel < 1; }

std::string Stamp(Game& g)
{
    const LocalDateTime t = g.services.platform->Now();
    // Pads one digit to two, so 7 becomes "07".
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(t.year) + "-" + two(t.month) + "-" + two(t.day) + " " + two(t.hour) + ":" +
           two(t.minute) + ":" + two(t.second);
}

void StartLog(Game& g, std::string_view file, std::string_view title)
{
    std::ofstream out(DataFilePath(g, file), std::ios::binary | std::ios::trunc);
    // A log that cannot be opened is skipped without a report.
    if (!out) return;
    out << title << ' ' << VersionText << "\r\n" << "Started " << Stamp(g) << "\r\n\r\n";
}

}  // namespace

std::string_view ProgramLogFileName() { return kProgramLog; }

void Open_Program_Logs(Game& g)
{
    if (!Logging(g)) return;
    StartLog(g, kProgramLog, "Kavrolund program log,");
    StartLog(g, kAiLog, "Kavrolund computer opponent log,");
}

void Program_Log(Game& g, std::string_view line)
{
    if (!Logging(g)) return;
    // The file is reopened for appending on each line, so no handle stays open between calls.
    std::ofstream out(DataFilePath(g, kProgramLog), std::ios::binary | std::ios::app);
    if (out) out << line << "\r\n";
}

}  // namespace kav
