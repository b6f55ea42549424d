// The developers' logs: the program log "data/KAV.log" and the computer opponent's log
// "data/KAV_AI_Test.log". They exist only in a developer run (LogLevel below 1); in play no log
// file is opened or written and every log line is dropped.
#pragma once

#include <string_view>

namespace kav {

// The program's version: the log's first line, the About box and the title window show it.
inline constexpr std::string_view VersionText = "Version 1.0.1";

struct Game;

// The start-up's opening of both logs below level 1: each file is started afresh with a
// header naming the game, its version and the date. A file that cannot be written is left alone.
void Open_Program_Logs(Game& g);

// One line to the program log, only below level 1; the line goes to the end of the file.
// Every log line of the game goes through here.
void Program_Log(Game& g, std::string_view line);

// The path of the program log under the installation folder.
std::string_view ProgramLogFileName();

}  // namespace kav
