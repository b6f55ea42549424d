// kav_night: plays one night of a game file without windows or waits and writes its war
// diary, its record and the campaign after it (see night_runner/night_run.h).
#include <iostream>
#include <string>
#include <vector>

#include "tools/night_runner/night_run.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = kav::tools::ParseNightArguments(args, KAV_STAGE_DIR, &error);
    if (!options) {
        std::cerr << "kav_night: " << error << "\n"
                  << "usage: kav_night <game file> [--script <file>] [--seed <n> | --dice <file>] --out <folder>\n";
        return 2;
    }
    return kav::tools::RunNightProgram(*options, std::cerr);
}
