// The war diary file: the night's lines kept in memory, written to a working file in one go and
// put in place when the night closes it.
#include "ports/records/war_diary_file.h"

#include <system_error>

namespace kav {

bool WarDiary::Open(const std::filesystem::path& path)
{
    Close();
    path_ = path;
    working_ = path;
    working_ += ".part";
    lines_.clear();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    out_.open(working_, std::ios::binary | std::ios::trunc);
    return out_.is_open();
}

void WarDiary::WriteLine(std::string_view line)
{
    if (!out_.is_open()) return;
    lines_ += line;
    lines_ += "\r\n";
}

void WarDiary::Close()
{
    if (!out_.is_open()) return;
    out_.write(lines_.data(), static_cast<std::streamsize>(lines_.size()));
    lines_.clear();
    lines_.shrink_to_fit();
    const bool written = static_cast<bool>(out_);
    out_.close();
    std::error_code ignored;
    if (!written || out_.fail()) {
        std::filesystem::remove(working_, ignored);
    } else {
        std::filesystem::rename(working_, path_, ignored);
        if (ignored) std::filesystem::remove(working_, ignored);
    }
}

}  // namespace kav
