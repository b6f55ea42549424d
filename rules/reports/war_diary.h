// The war diary: where the night's diary file lives. The file itself (WarDiary) is held by the
// game; see ports/records/war_diary_file.h.
#pragma once

#include <filesystem>

namespace kav {

struct Game;

// Where the war diary lives: "data/Radio.txt" under the installation folder.
std::filesystem::path WarDiaryPath(Game& g);

}  // namespace kav
