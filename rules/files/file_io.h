// Whole-file reads that never create or change the file, and writes that never destroy the
// previous good file: the new contents go to a temporary file beside it, which then replaces it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

// Why a file could not be read or written, as the file error boxes tell the player.
struct FileProblem {
    enum class Kind {
        None,
        NotFound,        // the file is not there
        FolderNotFound,  // the folder it should go in is not there
        NoPermission,    // the file or its folder is protected, or the disk is read-only
        DiskFull,
        Damaged,         // the file is there but is not what it should be
        Empty,           // the file is there and holds nothing
        TooLarge,
        NotAFile,        // a folder or a device stands at the path
        NoFreeName,      // every name a new file could take is in use
        Incomplete,      // what was to be written could not be made whole
        Other,           // any other error of the system, by its number
    };
    Kind kind = Kind::None;
    long long line = 0;  // Damaged: the line of the file where it was found (0: not known)
    int error = 0;       // Other: the system's error number
};

// The problem a failed call of the system reports with `error` (an errno value); `writing`
// tells a missing folder from a missing file.
FileProblem FileProblemOf(int error, bool writing);

// The reason in plain words, one short sentence: "The disk is full.", "The file is damaged at
// line 12.". Empty for no problem.
std::string FileProblemText(const FileProblem& problem);

// The file's bytes, or no value when it is missing, is not a regular file, cannot be read or
// holds more than `maxBytes` bytes (`problem`, when given, then says which). The size is checked
// before anything is read, so a huge file costs neither the memory nor the time of reading it.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes,
                                         FileProblem* problem = nullptr);

// Replaces the file's contents with the bytes (creating it when missing). False when anything
// fails (`problem`, when given, then says what); the file then holds what it held before. A
// write-protected file is refused, a replaced file keeps its permissions, and a symbolic link is
// followed: the file it points to is replaced and the link stays.
bool ReplaceFileContents(const std::string& path, std::string_view bytes, FileProblem* problem = nullptr);

// Writes the bytes as a new file in the folder: under `name`, or, when anything at all stands
// under that name (a file, a folder, a symbolic link), under the first free one of "stem (2).ext",
// "stem (3).ext" and so on. Nothing is ever replaced and no link is followed. The name written,
// or no value when nothing was written (`problem`, when given, then says why; a file begun and
// not finished is removed).
std::optional<std::string> WriteNewFile(const std::string& folder, const std::string& name, std::string_view bytes,
                                        FileProblem* problem = nullptr);
// The same for bytes that depend on the name taken (a game file holds its own path): `bytesFor`
// gets the name once it is the new file's, and gives no value when it cannot make the bytes
// (the file is then removed, and the problem is Incomplete).
std::optional<std::string> WriteNewFile(const std::string& folder, const std::string& name,
                                        const std::function<std::optional<std::string>(const std::string&)>& bytesFor,
                                        FileProblem* problem = nullptr);
// The most names WriteNewFile tries.
inline constexpr int kNewFileNameTries = 100;

}  // namespace kav
