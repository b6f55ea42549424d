// Small file and shell helpers the windows call: the computer's name as a default player name,
// a file-existence test, the name part of a path, opening the help document and starting the
// mail program. What the desktop does is the front end's; the core only asks it.
#pragma once

#include <string>
#include <string_view>

namespace kav {

struct Game;

// The computer's name, or the empty text when it cannot be found.
std::string Get_Computer_Name(Game& g);

// True when the path names a file that can be opened for reading; a folder, a missing file or
// one without read access gives false. Never raises an error.
bool File_Exists(const std::string& path);

// The name part of a path without its extension: what lies between the last folder separator
// ("\" or "/") and the first dot after it, with leading and trailing blanks removed (the file
// window keeps its paths padded with blanks). Blanks inside the name are kept, so a file named
// "week 12.btl" gives "week 12" and saving over it writes that same file.
std::string Get_File_Name(std::string_view path);

// The help document as the game names it. It is written as HTML (InstallationFile maps the
// name to "Help/KAV Help.html").
inline constexpr const char* kHelpDocument = "\\Help\\KAV Help.chm";

// A file of the installation folder as the game names it, with "\" and any letter case
// ("\Data\radio.txt", "\data\Radio.txt", "\Help\KAV Help.chm"), as the one file on disk it
// stands for: the staged folders and files keep one spelling each, and a help document of
// the old compiled kind is read as the HTML document of the same name.
std::string InstallationFile(Game& g, std::string_view gameName);

// Asks the desktop to open a document (the help file), named as the game names it (a name
// beginning with "\" lies in the installation folder) or by its full path. When the file is
// missing, or the desktop cannot open it, the player is told so in a box; a missing file is not
// handed to the desktop at all. The result says whether the document was opened, and callers
// may ignore it.
bool Load_Document(Game& g, const std::string& path);

// Asks the desktop to start the mail program with a new message. Nothing is reported.
void Open_Mail_Client(Game& g);

}  // namespace kav
