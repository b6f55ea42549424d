// Running one night headless, as the program kav_night does:
//
//     kav_night <game file> [--script <file>] [--seed <n> | --dice <file>] --out <folder>
//
// The staged installation is copied to a scratch folder, the game file loaded with Game_File,
// the RAF base point set, the script applied, the night opened and the game timer's ticks
// driven until the night stops the timer. The folder `out` then holds "Radio.txt" (the war
// diary), "transcript.txt" (the night's record, one entry a line, Windows-1252, CR LF) and
// "saved_game.btl" (the campaign saved after the night: the German e-mail player's turn file
// when he plays, otherwise the campaign as the night left it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/night_runner/headless_game.h"
#include "tools/night_runner/night_script.h"

namespace kav::tools {

struct NightRunOptions {
    std::filesystem::path gameFile;
    std::optional<std::filesystem::path> script;
    std::optional<uint64_t> seed;                // the dice's seed; 1 when neither is given
    std::optional<std::filesystem::path> dice;   // Rnd values in [0, 1), one a line, used in order
    std::filesystem::path out;
    std::filesystem::path stage;                 // the staged installation to copy
};

// Reads kav_night's arguments (without the program's name). No value, with `error` set, for
// arguments it cannot use.
std::optional<NightRunOptions> ParseNightArguments(const std::vector<std::string>& args,
                                                   const std::filesystem::path& stage, std::string* error);

// A night at most this many ticks long is driven; the game lands everything at pulse 97.
inline constexpr int kMostTicksOfANight = 8 * 100;

// Opens the night with OpenNight and fires the game timer for as long as it is on, giving the
// script's German orders between pulses. Returns the ticks fired.
int RunNight(HeadlessGame& headless, const NightScript& script);

// The whole of kav_night. Returns the exit code: 0 when the night ran and its files were
// written, 1 when the game file, the installation or the night failed, 2 for a bad script or
// dice file. Messages go to `err`; nothing is written to `out` unless the night runs.
int RunNightProgram(const NightRunOptions& options, std::ostream& err);

}  // namespace kav::tools
