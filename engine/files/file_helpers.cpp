// File and shell helpers.
#include "engine/files/file_helpers.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/fixed_text.h"
#include "engine/dialogs/answer_box.h"
#include "engine/game.h"

namespace kav {

std::string Get_Computer_Name(Game& g)
{
    // Cut at the first NUL (with none the whole name stays), then trailing blanks removed.
    const std::string name = g.services.platform->ComputerName();
    return RTrim(std::string_view(name).substr(0, name.find('\0')));
}

// False for an empty path, a missing or non-regular file (the error code keeps this from
// throwing), or one that cannot be opened for reading.
bool File_Exists(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

// Cut after the last slash of either kind, then at the first dot: "games/Test Game 1.btl" gives
// "Test Game 1", "a.b.btl" gives "a".
std::string Get_File_Name(std::string_view path)
{
    const std::size_t slash = path.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    return Trim(name);
}

bool Load_Document(Game& g, const std::string& path)
{
    const bool opened = g.services.platform->OpenDocument(path);
    // The box only reports the failure; the platform's answer is returned unchanged.
    if (!opened) ShowAnswerBox(g, "  Kavrolund", "Cannot load help file!", "OK", 0);
    return opened;
}

void Open_Mail_Client(Game& g) { g.services.platform->OpenMailClient(); }

}  // namespace kav
