// Running one night headless, as the program kav_night does:
//
//     kav_night <game file> [--script <file>] [--seed <n> | --dice <file>] --out <folder>
//     kav_night --list units|gruppen|targets|raids <game file>
//
// The staged installation is copied to a scratch folder of the run's own, the game file loaded with Game_File,
// the RAF base point set, the script applied, the night opened and the game timer's ticks
// driven until the night stops the timer. The folder `out` then holds "Radio.txt" (the war
// diary), "transcript.txt" (the night's record, one entry a line, Windows-1252, CR LF) and
// "saved_game.btl" (the campaign saved after the night: the German e-mail player's turn file
// when he plays, otherwise the campaign as the night left it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/night_runner/headless_game.h"
#include "tools/night_runner/night_script.h"

namespace kav::tools {

inline constexpr const char* kNightUsage =
    "usage: kav_night <game file> [--script <file>] [--seed <n> | --dice <file>] --out <folder>\n"
    "       kav_night --list units|gruppen|targets|raids <game file>\n"
    "       kav_night --help\n";

// What --help prints.
inline constexpr const char* kNightHelp =
    "kav_night plays one night of a game file without windows and writes its war diary\n"
    "(Radio.txt), its record (transcript.txt) and the campaign after it (saved_game.btl)\n"
    "into the --out folder. The night script (docs/night-script.md) plans the British raids\n"
    "and gives the German orders; --list shows what a script can name in a game file.\n"
    "Example files: docs/examples/week1.btl and docs/examples/night.txt.\n"
    "\n"
    "usage: kav_night <game file> [--script <file>] [--seed <n> | --dice <file>] --out <folder>\n"
    "       kav_night --list units|gruppen|targets|raids <game file>\n"
    "\n"
    "  --script <file>  the night script; without it the night runs as the game file left it\n"
    "  --seed <n>       the dice's seed (1 when neither --seed nor --dice is given)\n"
    "  --dice <file>    dice values from 0 up to 1, one a line, used in order\n"
    "  --out <folder>   where the night's files go\n"
    "  --list <what>    the squadrons (units), Gruppen, targets or raid slots of the game file\n"
    "\n"
    "Exit codes: 0 the night ran; 1 the game file, the installation or the night failed;\n"
    "2 bad arguments, script or dice file (nothing ran); 3 the night ran, but orders of the\n"
    "script could do nothing when they were due and were not given (they are named).\n";

struct NightRunOptions {
    bool help = false;                           // --help: the usage, nothing else
    std::optional<std::string> list;             // --list: units, gruppen, targets or raids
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

// Ends the planning with the checks of the planning menu's exit (the demand and, in the check
// weeks, the morale check on the British player's computer), opens the night with OpenNight and
// fires the game timer for as long as it is on, giving the script's German orders between
// pulses; `afterTick`, when given, runs after every tick. Returns the ticks fired.
// Orders that could do nothing when they were due are not given; their lines go to `refused`.
int RunNight(HeadlessGame& headless, const NightScript& script, const std::function<void()>& afterTick = {},
             std::vector<std::string>* refused = nullptr);

// --list: what a script can name in the game file, one a line with its name, to `out`. Returns
// the exit code (1 when the game file cannot be loaded).
int ListNightNames(const NightRunOptions& options, std::ostream& out, std::ostream& err);

// The whole of kav_night. Returns the exit code: 0 when the night ran and its files were
// written, 1 when the game file, the installation or the night failed, 2 for a bad script or
// dice file (every bad line named), 3 when the night ran but orders could do nothing when they
// were due. Messages go to `err`, each line starting with "kav_night: " and naming the file at
// fault; nothing is written to `out` unless the night runs.
int RunNightProgram(const NightRunOptions& options, std::ostream& err);

}  // namespace kav::tools
