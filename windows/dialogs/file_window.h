// The file window frmKAVFile as the game decides it: saved games and, in a game by e-mail, the
// turn files with a password per side. The Qt window passes what the player chose and typed
// (folder, drive, file name, password); these procedures load, check, save and set the flags
// that send the player back to the game set-up.
#pragma once

#include <string>

namespace kav {

struct Game;

// FileDialogMode codes.
namespace FileWindowMode {
inline constexpr int16_t Load = 1;
inline constexpr int16_t Save = 2;
}  // namespace FileWindowMode

// What the window shows for its mode, the game and the player's side.
struct FileWindowLook {
    std::string title;          // " Load a Game" or " Save a Game"
    std::string folderCaption;  // "Look in..." or "Save in..."
    bool british = false;       // the British title colours; the German (black) otherwise
    bool nameRow = false;       // the file-name row: save mode only
    bool passwordRow = false;   // e-mail games only
    int folderListHeight = 156;
    int fileListHeight = 175;
    std::string pattern;        // "*.btl", "*.raf" or "*.njg"
    std::string extension;      // appended to the typed name on save; empty when loading
};

// The window's load: ReturnToSetup cleared, and its look.
FileWindowLook FileWindow_Load(Game& g);

// A click on a file of the list: the file chosen, and the name the name box shows.
std::string FileWindow_Choose(Game& g, const std::string& folder, const std::string& fileName);

// OK in load mode: loads the file chosen (the start file when none was chosen yet), rebuilds the
// war diary and, in a game by e-mail, checks the typed password against the player's own slot.
void FileWindow_LoadOk(Game& g, const std::string& folder, const std::string& drive, const std::string& password);

// OK in save mode. False when the window stays open: an empty name (nothing saved, the notice
// sound), an overwrite not confirmed (the name box is to be emptied), or a password that could
// not be stored (a box says so; nothing is written).
enum class SaveResult { Saved, EmptyName, NotConfirmed, PasswordFailed };
SaveResult FileWindow_SaveOk(Game& g, const std::string& folder, const std::string& drive, const std::string& name,
                             const std::string& password);

// Cancel, and every other way of leaving the window without OK or a file (Esc, the window's
// close): in load mode back to the set-up; otherwise the game goes on.
void FileWindow_Cancel(Game& g);

// A double-click on a file: loads it (with the password check and the German Gruppen without an
// airfield seated on free ones) or, confirmed, saves over it and sends the game to the peer.
// True when a file was written.
bool FileWindow_DoubleClick(Game& g, const std::string& folder, const std::string& drive, const std::string& fileName,
                            const std::string& password);

// The window's closing: the way back to the set-up when asked for, and the end-of-campaign
// status for a finished campaign.
void FileWindow_Unload(Game& g);

// The key filters of the name box and the password box: true when the character is refused.
bool RefusedInFileName(char c);
bool RefusedInPassword(char c);

}  // namespace kav
