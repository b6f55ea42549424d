// Receiving a game file from the peer (see file_transfer.h).
#include "rules/savegame/file_transfer.h"

#include <optional>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "rules/files/file_helpers.h"
#include "rules/files/file_io.h"
#include "rules/protocol/message_phases.h"
#include "rules/protocol/send.h"
#include "rules/protocol/session_layer.h"
#include "rules/protocol/status_list.h"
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

std::string PeerFilesRefusal(const Game& g)
{
    if (g.peerFiles.written >= kMostFilesFromPeer)
        return "the other computer has had " + std::to_string(g.peerFiles.written) +
               " files written in this session, the most it may";
    if (g.peerFiles.bytes >= kMostBytesFromPeer)
        return "the other computer has had " + std::to_string(g.peerFiles.bytes >> 20) +
               " MiB written in this session, the most it may";
    return {};
}

void PeerFileWritten(Game& g, std::size_t bytes)
{
    ++g.peerFiles.written;
    g.peerFiles.bytes += static_cast<int64_t>(bytes);
}

void TellOfPeerFile(Game& g, const std::function<void()>& showBox, const std::string& line)
{
    const WeekPhase now = CurrentWeekPhase(g);
    if (g.peerFiles.toldInBox == now) {
        AddStatusLine(g, line);
        return;
    }
    // Noted before the box opens, as the box is modal.
    g.peerFiles.toldInBox = now;
    showBox();
}

std::string KeptNameText(const std::string& what, const std::string& kept)
{
    return what + " as \"" + kept + "\" beside the file of that name.";
}

void TellKeptName(Game& g, const std::string& asked, const std::string& kept, const std::string& what)
{
    if (kept == asked) return;
    TellOfPeerFile(g, [&] { g.services.notifications->FileKeptUnderOtherName(g, what, kept); },
                   KeptNameText(what, kept));
}

std::string CheckFileBegin(const Game& g, const ReceivedFields& f)
{
    std::string refusal;
    if (ReceivedFileName(f.Text(), &refusal).empty()) return "FileBegin: " + refusal;
    // The other computer sends a file's lines and its end right after its beginning: a second
    // beginning before that end is no file of the game's.
    if (g.receivedFile.open) return "FileBegin: a game file is already being received";
    return {};
}

void FileBegin(Game& g, const ReceivedFields& f)
{
    g.GameFileName = ReceivedFileName(f.Text(), nullptr);
    // The lines wait in memory until the transfer's end; a file of this name stays as it is
    // until then.
    g.receivedFile = ReceivedFile{};
    g.receivedFile.open = true;
    g.receivedFile.name = g.GameFileName;
    // Past the session's bound the file's end writes nothing and says why; its arrival is not
    // greeted either, so file after file from the peer cannot keep this computer in fanfares.
    if (!PeerFilesRefusal(g).empty()) return;
    g.receivedFile.announced = true;
    g.services.notifications->WaitBegan(g);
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

namespace {

// Writes the received lines as a new file, within the session's bounds.
void KeepReceivedFile(Game& g, ReceivedFile& file)
{
    if (const std::string refusal = PeerFilesRefusal(g); !refusal.empty()) {
        AddStatusLine(g, "Received game not saved as \"" + file.name + "\": " + refusal);
        return;
    }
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
        PeerFileWritten(g, bytes.size());
        file.complete = *kept;
        if (g.GameFileName == file.name) g.GameFileName = *kept;
        TellKeptName(g, file.name, *kept, "Received game saved");
        return;
    }
    const std::string path = SavedGamePath(g, file.name);
    TellOfPeerFile(g, [&] { ShowGameFileError(g, "Cannot save ... ", path, problem); },
                   "Cannot save ... " + path + ": " + FileProblemText(problem));
}

}  // namespace

void FileEnd(Game& g, const ReceivedFields&)
{
    ReceivedFile& file = g.receivedFile;
    EndFileArrival(g);
    if (!file.tooLarge) KeepReceivedFile(g, file);
    file.open = false;
    file.lines.clear();
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::SessionControl>().SubCode(Bare(SessionControlCode::GameDataReceived)));
}

std::string CheckLoadReceivedFile(const Game& g, const ReceivedFields&)
{
    if (g.GameFileName.empty() || g.receivedFile.complete != g.GameFileName)
        return "LoadReceivedFile: no game file received whole waits to be loaded";
    return {};
}

void LoadReceivedFile(Game& g, const ReceivedFields&)
{
    // Each received file is loaded once: the host asks for it once after sending it.
    g.receivedFile.complete.clear();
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
