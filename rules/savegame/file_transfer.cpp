// Receiving a game file from the peer (see file_transfer.h).
#include "rules/savegame/file_transfer.h"

#include <optional>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "rules/files/file_helpers.h"
#include "rules/files/file_io.h"
#include "rules/protocol/send.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/savegame/game_file.h"

namespace kav {
namespace {

constexpr std::string_view kGameFileEnding = ".btl";

bool EndsWithGameFileEnding(std::string_view name)
{
    if (name.size() < kGameFileEnding.size()) return false;
    const std::string_view end = name.substr(name.size() - kGameFileEnding.size());
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != kGameFileEnding[i]) return false;
    return true;
}

}  // namespace

std::string ReceivedFileName(std::string_view peerName, std::string* refusal)
{
    const auto refuse = [refusal](const std::string& why) {
        if (refusal != nullptr) *refusal = why;
        return std::string();
    };
    const std::string trimmed = Trim(peerName);
    const std::size_t slash = trimmed.find_last_of("\\/");
    std::string name = Trim(slash == std::string::npos ? trimmed : trimmed.substr(slash + 1));
    if (name.empty()) return refuse("the file name is empty");
    if (name.front() == '.') return refuse("the file name \"" + name + "\" begins with a dot");
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return refuse("the file name holds a control character");
    }
    if (!EndsWithGameFileEnding(name)) name += kGameFileEnding;
    if (name.size() > kLongestReceivedName)
        return refuse("the file name is longer than " + std::to_string(kLongestReceivedName) + " characters");
    return name;
}

std::string SavedGamesFolder(Game& g) { return InstallationFile(g, "\\Saved Games\\"); }

std::string SavedGamePath(Game& g, const std::string& bareName) { return SavedGamesFolder(g) + "/" + bareName; }

void TellKeptName(Game& g, const std::string& asked, const std::string& kept, const std::string& what)
{
    if (kept == asked) return;
    g.services.notifications->FileKeptUnderOtherName(g, what, kept);
}

std::string CheckFileBegin(const Game&, const ReceivedFields& f)
{
    std::string refusal;
    if (ReceivedFileName(f.Text(), &refusal).empty()) return "FileBegin: " + refusal;
    return {};
}

void FileBegin(Game& g, const ReceivedFields& f)
{
    g.services.notifications->WaitBegan(g);
    g.GameFileName = ReceivedFileName(f.Text(), nullptr);
    // The lines wait in memory until the transfer's end; a file of this name stays as it is
    // until then.
    g.receivedFile = ReceivedFile{};
    g.receivedFile.open = true;
    g.receivedFile.name = g.GameFileName;
    g.services.notifications->GameFileArriving(g);
    Play_Sound(g, Sound::BritishFanfare);
}

std::string CheckTransferOpen(const Game& g, const ReceivedFields&)
{
    if (!g.receivedFile.open) return "no game file is being received";
    return {};
}

void FileLine(Game& g, const ReceivedFields& f)
{
    ReceivedFile& file = g.receivedFile;
    if (file.tooLarge) return;
    file.bytes += f.Text().size() + 2;
    if (file.bytes > kMaxGameFileBytes) {
        // No game file is this large: the transfer is dropped and its end writes nothing.
        file.tooLarge = true;
        file.lines.clear();
        file.lines.shrink_to_fit();
        return;
    }
    file.lines.push_back(f.Text());
}

void FileEnd(Game& g, const ReceivedFields&)
{
    ReceivedFile& file = g.receivedFile;
    if (!file.tooLarge) {
        std::string bytes;
        bytes.reserve(file.bytes);
        for (const std::string& line : file.lines) {
            bytes += line;
            bytes += "\r\n";
        }
        // Always a new file: a saved game of that name (an autosave too) stays as it is, and the
        // received one takes a free name beside it.
        FileProblem problem;
        if (std::optional<std::string> kept = WriteNewFile(SavedGamesFolder(g), file.name, bytes, &problem)) {
            file.complete = *kept;
            if (g.GameFileName == file.name) g.GameFileName = *kept;
            TellKeptName(g, file.name, *kept, "Received game saved");
        } else {
            ShowGameFileError(g, "Cannot save ... ", SavedGamePath(g, file.name), problem);
        }
    }
    file.open = false;
    file.lines.clear();
    SendToPeer(g, kLiveMessage, NetMessage(MessageCode::SessionControl).BareNumber(SessionControlCode::GameDataReceived));
}

std::string CheckLoadReceivedFile(const Game& g, const ReceivedFields&)
{
    if (g.GameFileName.empty() || g.receivedFile.complete != g.GameFileName)
        return "LoadReceivedFile: no game file was received whole";
    return {};
}

void LoadReceivedFile(Game& g, const ReceivedFields&)
{
    SetGameFilePath(g, SavedGamePath(g, g.GameFileName));
    if (const std::optional<LoadedGame> loaded = Load_Game_File(g)) {
        g.AwaitingHostCopy = false;
        g.services.notifications->GameLoaded(g, loaded->dayOrNightTurned);
        Tell_Peer_Loaded_Game(g, *loaded);
    }
    g.services.notifications->WaitEnded(g);
    SelectPlayerSide(g);
    g.services.notifications->PeerWaitOver(g);
    Play_Sound(g, Sound::Buzzer);
    Wait_Ms(g, 500);
    g.services.notifications->WaitingOnHost(g);
}

}  // namespace kav
