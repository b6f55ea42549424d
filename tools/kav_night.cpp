// kav_night: plays one night of a game file without windows or waits and writes its war
// diary, its record and the campaign after it (see night_runner/night_run.h).
#include <exception>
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
        std::cerr << "kav_night: " << error << "\n" << kav::tools::kNightUsage;
        return 2;
    }
    if (options->help) {
        std::cout << kav::tools::kNightHelp;
        return 0;
    }
    try {
        if (options->list) return kav::tools::ListNightNames(*options, std::cout, std::cerr);
        return kav::tools::RunNightProgram(*options, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "kav_night: " << e.what() << "\n";
        return 1;
    }
}
