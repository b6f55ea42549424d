// Writes the new-campaign start file "start.kav" of the staged installation folder from the
// content tables, through the game's own game-file writer. Run by the build:
//   make_start_campaign CONTENTDIR INSTALLDIR
#include <cstdio>
#include <string>

#include "content/tools/content_tables.h"
#include "ports/game.h"
#include "rules/files/file_io.h"
#include "rules/savegame/game_file.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_start_campaign CONTENTDIR INSTALLDIR\n");
        return 2;
    }
    const std::string contentDir = argv[1], path = std::string(argv[2]) + "/start.kav";
    try {
        kav::Game g;
        kav::content::BuildStartCampaign(kav::content::ReadCampaignSource(contentDir), g);
        // The file keeps the name it is loaded by, not the folder it was built in.
        g.GameFilePath = "start.kav";
        const auto bytes = kav::CampaignToGameFile(g);
        if (!bytes || !kav::ReplaceFileContents(path, *bytes)) {
            std::fprintf(stderr, "make_start_campaign: cannot write %s\n", path.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_start_campaign: %s\n", e.what());
        return 1;
    }
    return 0;
}
