// Where the war diary file lies.
#include "rules/reports/war_diary.h"

#include "ports/game.h"
#include "ports/services/platform_service.h"
#include "rules/files/file_helpers.h"

namespace kav {

std::filesystem::path WarDiaryPath(Game& g)
{
    return InstallationFile(g, "\\Data\\Radio.txt");
}

}  // namespace kav
