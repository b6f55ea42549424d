// Whole-file reads that never create or change the file, and writes that never destroy the
// previous good file: the new contents go to a temporary file beside it, which then replaces it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

// The file's bytes, or no value when it is missing, is not a regular file, cannot be read or
// holds more than `maxBytes` bytes. The size is checked before anything is read, so a huge file
// costs neither the memory nor the time of reading it.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

// Replaces the file's contents with the bytes (creating it when missing). False when anything
// fails; the file then holds what it held before. A write-protected file is refused, a replaced
// file keeps its permissions, and a symbolic link is followed: the file it points to is replaced
// and the link stays.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace kav
