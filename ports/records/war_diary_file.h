// The war diary file of the night ("data/Radio.txt" under the installation folder), open from
// night start until the weekly entry closes it. Lines are Windows-1252 bytes ended by CR LF. The
// night's lines are kept in memory and reach the file in one write when the diary is closed, as
// the finished diary takes the last one's place only then. A diary that cannot be opened or
// written never stops the night: writes are dropped. The game holds one;
// rules/reports/war_diary.cpp writes it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace kav {

class WarDiary {
public:
    WarDiary() = default;
    ~WarDiary() { Close(); }
    WarDiary(const WarDiary&) = delete;
    WarDiary& operator=(const WarDiary&) = delete;

    // Starts a new diary at `path`, replacing the last one once it is closed. The lines go to a
    // working file beside it first, so a night that fails to write leaves the last good diary.
    // An open diary is closed first. False when the file could not be created.
    bool Open(const std::filesystem::path& path);
    // One line, kept until the diary is closed; dropped when the diary is not open.
    void WriteLine(std::string_view line);
    // Writes the night's lines, finishes the diary and puts it in place of the last one; a
    // diary whose lines could not be written is dropped and the last one stays. Nothing happens
    // when not open.
    void Close();
    bool IsOpen() const { return out_.is_open(); }

private:
    std::ofstream out_;
    std::filesystem::path path_;
    std::filesystem::path working_;
    std::string lines_;
};

}  // namespace kav
