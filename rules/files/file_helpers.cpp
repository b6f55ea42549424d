// File and shell helpers.
#include "rules/files/file_helpers.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ports/controls/answer_box.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"

namespace kav {

std::string Get_Computer_Name(Game& g)
{
    const std::string name = g.services.platform->ComputerName();
    // Only what comes before the first NUL counts, and trailing blanks are dropped; a name with no
    // NUL is taken whole.
    return RTrim(std::string_view(name).substr(0, name.find('\0')));
}

bool File_Exists(const std::string& path)
{
    std::error_code ec;
    // The error_code overload reports problems instead of throwing. An empty path is turned down
    // before the file system is asked, and opening the file tests read access.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in);
}

std::string Get_File_Name(std::string_view path)
{
    // Either separator counts. For "C:\games\save.v2.btl" the part after the slash is
    // "save.v2.btl", and cutting at its first dot gives "save".
    const std::size_t slash = path.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    return Trim(name);
}

namespace {

// The spelling on disk of the installation folder's folders and of the files named in more
// than one way.
constexpr std::string_view kStagedNames[] = {"data",  "sounds",      "video", "icons",     "bitmaps",
                                             "Help",  "Saved Games", "Radio.txt", "assistant.txt"};

// Compares letter by letter regardless of case; the cast to unsigned char keeps tolower defined
// for bytes above 127.
bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A case-insensitive match returns the staged spelling ("DATA" gives "data"). Otherwise a part
// longer than ".chm" that ends in it, in any case, becomes ".html" ("KAV Help.chm" gives "KAV
// Help.html"). A part that is just ".chm" stays as it is.
std::string StagedName(std::string_view part)
{
    for (std::string_view staged : kStagedNames)
        if (SameLetters(part, staged)) return std::string(staged);
    constexpr std::string_view compiledHelp = ".chm";
    if (part.size() > compiledHelp.size() && SameLetters(part.substr(part.size() - compiledHelp.size()), compiledHelp))
        return std::string(part.substr(0, part.size() - compiledHelp.size())) + ".html";
    return std::string(part);
}

}  // namespace

std::string InstallationFile(Game& g, std::string_view gameName)
{
    std::string path = g.services.platform->InstallationFolder();
    std::size_t start = 0;
    // The <= lets the part after the last separator be taken. Empty parts, from a leading or
    // doubled separator, add nothing: "\Data\radio.txt" gives the installation folder followed by
    // "/data/Radio.txt".
    while (start <= gameName.size()) {
        std::size_t end = gameName.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = gameName.size();
        const std::string_view part = gameName.substr(start, end - start);
        if (!part.empty()) path += "/" + StagedName(part);
        start = end + 1;
    }
    return path;
}

bool Load_Document(Game& g, const std::string& path)
{
    const std::string file = !path.empty() && path.front() == '\\' ? InstallationFile(g, path) : path;
    // The && stops a missing file from ever reaching the desktop.
    const bool opened = File_Exists(file) && g.services.platform->OpenDocument(file);
    if (!opened) ShowAnswerBox(g, "  Kavrolund", "Cannot load help file!", "OK", 0);
    return opened;
}

void Open_Mail_Client(Game& g) { g.services.platform->OpenMailClient(); }

}  // namespace kav
