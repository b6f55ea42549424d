// The war diary file: written through a working file and put in place when the night closes it.
#include "engine/night/war_diary.h"

#include <system_error>

#include "engine/files/file_helpers.h"
#include "engine/game.h"
#include "engine/services/platform_service.h"

namespace kav {

bool WarDiary::Open(const std::filesystem::path& path)
{
    // Closing first settles any diary already open, putting its working file in place or deleting
    // it.
    Close();
    path_ = path;
    working_ = path;
    working_ += ".part";
    failed_ = false;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    out_.open(working_, std::ios::binary | std::ios::trunc);
    return out_.is_open();
}

void WarDiary::WriteLine(std::string_view line)
{
    // After one failed write every later line is dropped, and Close then deletes the working file.
    if (!out_.is_open() || failed_) return;
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.write("\r\n", 2);
    out_.flush();
    if (!out_) failed_ = true;
}

void WarDiary::Close()
{
    if (!out_.is_open()) return;
    out_.close();
    std::error_code ignored;
    // On a failed write or close the file at the diary path is left as it was.
    if (failed_ || out_.fail()) {
        std::filesystem::remove(working_, ignored);
    } else {
        std::filesystem::rename(working_, path_, ignored);
        // A failed rename deletes the working file too, so no ".part" file stays behind.
        if (ignored) std::filesystem::remove(working_, ignored);
    }
    failed_ = false;
}

std::filesystem::path WarDiaryPath(Game& g)
{
    return InstallationFile(g, "\\Data\\Radio.txt");
}

}  // namespace kav
