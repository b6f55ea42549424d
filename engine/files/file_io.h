// Whole-file reads that never create or change the file, and writes that never destroy the
// previous good file: the new contents go to a temporary file beside it, which then replaces it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kav {

// The file's bytes, or no value when it is missing, is not a regular file or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces the file's contents with the bytes (creating it when missing). False when anything
// fails; the file then holds what it held before.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace kav
