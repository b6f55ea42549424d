// Loading and saving a campaign (see game_file.h). A load reads the whole file into a copy of
// the campaign and takes it over only when every item was sound; a save writes a temporary
// file beside the target and puts it in place only when every line is on disk.
#include "rules/savegame/game_file.h"

#include <memory>

#include "ports/controls/answer_box.h"
#include "ports/game.h"
#include "rules/campaign/email_week.h"
#include "rules/files/file_io.h"
#include "rules/night/clock.h"
#include "rules/reports/messages.h"
#include "rules/savegame/game_file_items.h"
#include "rules/savegame/game_file_rebuild.h"
#include "rules/savegame/game_file_sections.h"

namespace kav {

namespace {

constexpr std::size_t kPathLength = 100;

void ShowFileError(Game& g, std::string_view what, const FileProblem& problem)
{
    ShowGameFileError(g, what, GameFileIoPath(g), problem);
}

// What every save does after its file is written.
void GameFileSaved(Game& g)
{
    ++g.gameFilesSaved;
    // Every save, the automatic ones included, empties the night's messages and resets the speed.
    Reset_Messages_And_Speed(g);
}

bool SaveGameFile(Game& g)
{
    std::optional<std::string> bytes = CampaignToGameFile(g);
    // A campaign whose lists hold fewer records than their counts cannot be written whole.
    FileProblem problem{FileProblem::Kind::Incomplete, 0, 0};
    if (!bytes || !ReplaceFileContents(GameFileIoPath(g), *bytes, &problem)) {
        ShowFileError(g, "Cannot save ... ", problem);
        return false;
    }
    GameFileSaved(g);
    return true;
}

}  // namespace

void ShowGameFileError(Game& g, std::string_view what, std::string path, const FileProblem& problem)
{
    if (path.size() < kPathLength) path.append(kPathLength - path.size(), ' ');
    ShowAnswerBox(g, "  File Error!", std::string(what) + path + "\n" + FileProblemText(problem), "OK", 1);
}

std::optional<LoadedGame> Load_Game_File(Game& g)
{
    FileProblem problem;
    std::optional<std::string> bytes = ReadFileBytes(GameFileIoPath(g), kMaxGameFileBytes, &problem);
    if (bytes && bytes->empty()) {
        problem = FileProblem{FileProblem::Kind::Empty, 0, 0};
    } else if (bytes) {
        long long line = 0;
        LoadedGame loaded;
        if (LoadCampaignFromGameFile(g, *bytes, nullptr, &line, &loaded)) return loaded;
        problem = FileProblem{FileProblem::Kind::Damaged, line, 0};
    }
    ShowFileError(g, "Cannot load ... ", problem);
    return std::nullopt;
}

void Tell_Peer_Loaded_Game(Game& g, const LoadedGame& loaded)
{
    Tell_Peer_Clock(g, loaded.dayOrNightTurned);
}

bool Game_File(Game& g, int16_t mode)
{
    if (mode == GameFileMode::Load) return Load_Game_File(g).has_value();
    if (mode == GameFileMode::Save) return SaveGameFile(g);
    return false;
}

std::string SaveNewGameFile(Game& g, const std::string& folder, const std::string& name, std::size_t& bytes)
{
    FileProblem problem;
    const std::optional<std::string> saved = WriteNewFile(
        folder, name,
        [&g, &folder, &bytes](const std::string& chosen) {
            SetGameFilePath(g, folder + "/" + chosen);
            std::optional<std::string> file = CampaignToGameFile(g);
            bytes = file ? file->size() : 0;
            return file;
        },
        &problem);
    if (!saved) {
        SetGameFilePath(g, folder + "/" + name);
        ShowFileError(g, "Cannot save ... ", problem);
        return {};
    }
    GameFileSaved(g);
    return *saved;
}

void SetGameFilePath(Game& g, std::string_view path)
{
    g.GameFilePath = path;
    g.GameFileFullPath = std::string(path);
}

std::string GameFileIoPath(const GameState& g)
{
    if (!g.GameFileFullPath.empty() && FixedText<kPathLength>(g.GameFileFullPath) == g.GameFilePath) {
        return g.GameFileFullPath;
    }
    return g.GameFilePath.RTrimmed();
}

std::optional<std::string> CampaignToGameFile(const GameState& g)
{
    GameFileItemWriter writer;
    if (!game_file::CampaignItems(writer, g)) return std::nullopt;
    return writer.TakeBytes();
}

bool LoadCampaignFromGameFile(Game& g, std::string_view bytes, std::string* error, long long* line,
                              LoadedGame* loaded)
{
    // Read and check a copy: the fields a file does not hold keep the values they have now.
    auto fresh = std::make_unique<GameState>(static_cast<const GameState&>(g));
    GameFileItemReader reader(bytes);
    game_file::CampaignItems(reader, *fresh);
    reader.ExpectEnd();
    std::string why;
    long long badLine = 0;
    if (reader.Failed()) {
        why = reader.Error();
        badLine = reader.ErrorLine();
    } else {
        long long layoutLine = 0;
        why = game_file::FirstBadReference(*fresh, &layoutLine);
        if (why.empty()) why = game_file::FirstBadCoordinate(*fresh, &layoutLine);
        badLine = reader.FileLineOfRecord(layoutLine);
    }
    // Where a line lost an item or gained one, every later item was read a place out, and what
    // was found wrong further on only follows from it: the player is shown that line.
    const long long misfit = reader.FirstMisfitLine();
    if (!why.empty() && misfit > 0 && (badLine == 0 || misfit < badLine)) badLine = misfit;
    if (!why.empty()) {
        if (error) *error = why;
        if (line) *line = badLine;
        return false;
    }
    // The mark and seed lines ahead of the transcript are the campaign's, not the night's.
    TakeCampaignFileLines(*fresh);
    // Then take it over.
    static_cast<GameState&>(g) = std::move(*fresh);
    const bool dayOrNightTurned = game_file::RebuildAfterLoad(g);
    if (loaded) *loaded = LoadedGame{dayOrNightTurned};
    return true;
}

}  // namespace kav
