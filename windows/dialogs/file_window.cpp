// The file window (see file_window.h).
#include "windows/dialogs/file_window.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include "ports/controls/answer_box.h"
#include "ports/controls/main_window.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/airfield_assignment.h"
#include "rules/campaign/email_turns.h"
#include "rules/campaign/email_week.h"
#include "rules/campaign/unit_rules.h"
#include "rules/files/file_helpers.h"
#include "rules/files/turn_password.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/game_transfer.h"
#include "rules/week/new_game.h"
#include "rules/week/turn_replay.h"
#include "windows/display/loaded_game.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

namespace fs = std::filesystem;

bool IsEmailGame(const Game& g) { return g.GameType == GameTypeCode::PlayByEmail; }
bool IsSaveMode(const Game& g) { return Windows(g).FileDialogMode == FileWindowMode::Save; }

std::string& OwnSlot(Game& g) { return g.PlayerSide == SideCode::German ? g.GermanPassword : g.BritishPassword; }

std::string PathIn(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + "/" + name;
}

void Remember(Game& g, const std::string& folder, const std::string& drive)
{
    g.SavedGamesFolder = folder;
    g.SavedGamesDrive = drive;
}

bool LoadChosen(Game& g)
{
    MainWindowService& main = *g.services.mainWindow;
    main.Load_Cursor(kHourglass);
    const bool loaded = Load_And_Show_Game_File(g);
    main.Load_Cursor(kDefaultPointer);
    return loaded;
}

// A turn file refused after it was read: a fresh campaign again, as before the load, and the way
// back to the set-up.
void RefuseLoadedTurn(Game& g)
{
    Initialize_Game_Data(g);
    New_Game(g);
    Windows(g).ReturnToSetup = -1;
}

// In a game by e-mail the typed password must be the one the player's own slot was made from.
bool CheckTurnPassword(Game& g, const std::string& password)
{
    if (!IsEmailGame(g) || CheckPassword(OwnSlot(g), password)) return true;
    ShowAnswerBox(g, "  Kavrolund", "Password is Incorrect!", "OK", 1);
    RefuseLoadedTurn(g);
    return false;
}

// Asks whether a turn file the player did not expect is loaded all the same; No refuses it.
bool AskToLoadAnyway(Game& g, const std::string& question)
{
    if (ShowAnswerBox(g, "  Kavrolund", question, "Yes/No", 1) == "Yes") return true;
    RefuseLoadedTurn(g);
    return false;
}

// In a game by e-mail a turn file of a campaign that none of the player's own turns noted beside
// it belongs to is loaded only when the player says so: another campaign's reply would replace
// his campaign, and the week it rolls over into would be saved over his own automatic saves.
bool CheckTurnCampaign(Game& g, const EmailTurnCheck& check)
{
    if (!check.otherCampaign) return true;
    const std::string question =
        "This turn file belongs to another campaign than your turns saved in this folder "
        "(it is of week " +
        std::to_string(g.Week) + "). Load it anyway?";
    return AskToLoadAnyway(g, question);
}

// In a game by e-mail the opponent's turn file should answer the player's own last turn of that
// campaign (noted beside it); any other week is loaded only when the player says so.
bool CheckTurnWeek(Game& g, const EmailTurnCheck& check)
{
    if (!check.expectedWeek || *check.expectedWeek == g.Week) return true;
    const std::string question = "This turn file is from week " + std::to_string(g.Week) +
                                 "; your campaign is at week " + std::to_string(*check.expectedWeek) +
                                 ". Load it anyway?";
    return AskToLoadAnyway(g, question);
}

// Loads the chosen file and, by e-mail, checks its campaign, its password and its week; the war
// diary is rebuilt from a file that is taken. The campaign is asked about first: a file of another
// campaign is no matter of a wrong password. A file that cannot be read leaves the campaign as it
// was and, as a refused one does, sends the player back to the set-up: nothing of another
// campaign is ever played on.
void LoadAndCheck(Game& g, const std::string& path, const std::string& password)
{
    SetGameFilePath(g, path);
    if (!LoadChosen(g)) {
        g.NewGameFlag = -1;
        Windows(g).ReturnToSetup = -1;
        return;
    }
    const std::string folder = fs::path(path).parent_path().string();
    const EmailTurnCheck check = IsEmailGame(g) ? CheckEmailTurn(g, folder) : EmailTurnCheck{};
    if (CheckTurnCampaign(g, check) && CheckTurnPassword(g, password) && CheckTurnWeek(g, check))
        Write_Radio_Log(g);
}

// The passwords the saved file carries: the player's own slot from the typed text, the other
// side's as it was loaded; none outside a game by e-mail. False (and a box) when the password
// could not be stored.
bool StorePasswords(Game& g, const std::string& password)
{
    if (!IsEmailGame(g)) {
        g.BritishPassword.clear();
        g.GermanPassword.clear();
        return true;
    }
    try {
        OwnSlot(g) = Encrypt_Password(password);
        return true;
    } catch (const PasswordHashError&) {
        ShowAnswerBox(g, "  Kavrolund", "The password could not be stored. Nothing was saved.", "OK", 1);
        return false;
    }
}

// Saves the campaign into `folder`; a turn file saved by e-mail carries its campaign's mark and
// the seed of the opponent's part of the week (from the German player the British roll-over,
// from the British player the German week), and is noted beside it, so that the opponent's
// answer can be told from an older file or another campaign's.
void SaveCampaign(Game& g, const std::string& folder)
{
    if (IsEmailGame(g)) {
        MarkCampaign(g);
        if (g.PlayerSide == SideCode::German) DrawRollOverSeed(g);
        if (g.PlayerSide == SideCode::British) DrawGermanWeekSeed(g);
    }
    MainWindowService& main = *g.services.mainWindow;
    main.Load_Cursor(kHourglass);
    const bool saved = Game_File(g, GameFileMode::Save);
    main.Load_Cursor(kDefaultPointer);
    if (saved && IsEmailGame(g)) NoteEmailTurn(g, folder);
}

bool ConfirmOverwrite(Game& g)
{
    return ShowAnswerBox(g, "  Kavrolund", "Are you sure you want to overwrite the current file?", "Yes/No", 1) ==
           "Yes";
}

}  // namespace

FileWindowLook FileWindow_Load(Game& g)
{
    Windows(g).ReturnToSetup = 0;
    FileWindowLook look;
    const bool save = IsSaveMode(g);
    const bool email = IsEmailGame(g);
    const bool british = g.PlayerSide != SideCode::German;
    look.british = g.PlayerSide == SideCode::British;
    look.title = save ? " Save a Game" : " Load a Game";
    look.folderCaption = save ? "Save in..." : "Look in...";
    look.nameRow = save;
    look.passwordRow = email;
    if (email || save) {
        look.folderListHeight = 96;
        look.fileListHeight = 123;
    }
    if (!email) {
        look.pattern = "*.btl";
    } else if (save) {
        look.pattern = british ? "*.raf" : "*.njg";
    } else {
        look.pattern = british ? "*.njg" : "*.raf";
    }
    if (save) look.extension = look.pattern.substr(1);
    return look;
}

std::string FileWindow_Choose(Game& g, const std::string& folder, const std::string& fileName)
{
    Windows(g).FileWindowChoice = PathIn(folder, fileName);
    SetGameFilePath(g, Windows(g).FileWindowChoice);
    return Get_File_Name(fileName);
}

void FileWindow_LoadOk(Game& g, const std::string& folder, const std::string& drive, const std::string& password)
{
    Remember(g, folder, drive);
    // A loaded or received game file carries a path from another computer: only a file chosen
    // here, or the start file, is ever loaded.
    const std::string chosen = Windows(g).FileWindowChoice.empty()
                                   ? g.services.platform->InstallationFolder() + "/start.kav"
                                   : Windows(g).FileWindowChoice;
    LoadAndCheck(g, chosen, password);
}

SaveResult FileWindow_SaveOk(Game& g, const std::string& folder, const std::string& drive, const std::string& name,
                             const std::string& password)
{
    // An empty name would save a file named only by its extension, which the list never shows.
    if (Trim(name).empty()) {
        Play_Sound(g, Sound::Buzzer);
        return SaveResult::EmptyName;
    }
    const std::string fileName = Trim(name + FileWindow_Load(g).extension);
    Windows(g).ReturnToSetup = 0;
    const std::string path = PathIn(folder, fileName);
    const bool existed = File_Exists(path);
    if (existed && !ConfirmOverwrite(g)) return SaveResult::NotConfirmed;
    if (!StorePasswords(g, password)) return SaveResult::PasswordFailed;
    Remember(g, folder, drive);
    SetGameFilePath(g, path);
    Windows(g).FileWindowChoice = path;
    SaveCampaign(g, folder);
    if (!existed) {
        SendToPeer(g, kLiveMessage, Outgoing<MessageCode::PeerFileCommand>().Command(Bare(2)).Name(fileName));
    }
    const int16_t flag = IsEmailGame(g) ? -1 : 0;
    g.NewGameFlag = flag;
    Windows(g).ReturnToSetup = flag;
    return SaveResult::Saved;
}

void FileWindow_Cancel(Game& g)
{
    const int16_t flag = Windows(g).FileDialogMode == FileWindowMode::Load ? -1 : 0;
    g.NewGameFlag = flag;
    Windows(g).ReturnToSetup = flag;
}

bool FileWindow_DoubleClick(Game& g, const std::string& folder, const std::string& drive, const std::string& fileName,
                            const std::string& password)
{
    const std::string path = PathIn(folder, fileName);
    Remember(g, folder, drive);
    Windows(g).FileWindowChoice = path;
    SetGameFilePath(g, path);
    if (Windows(g).FileDialogMode == FileWindowMode::Load) {
        LoadAndCheck(g, path, password);
        Seat_Gruppen_Without_Airfield(g);
    } else if (Windows(g).FileDialogMode == FileWindowMode::Save) {
        if (ConfirmOverwrite(g) && StorePasswords(g, password)) {
            SaveCampaign(g, folder);
            Send_Game_Data(g, fileName);
            return true;
        }
    }
    return false;
}

void FileWindow_Unload(Game& g)
{
    if (Windows(g).ReturnToSetup == -1) MainWindow(g).SetTimerEnabled(frmKAV::Timer1, true);
    if (g.Week > CampaignWeeks) g.services.panels->EndofGame(g);
}

bool RefusedInFileName(char c) { return c != '\0' && std::strchr(";:,<.>/?\\|'\"", c) != nullptr; }

bool RefusedInPassword(char c) { return c == '\\' || c == '|'; }

}  // namespace kav
