// Loading and saving a campaign (see game_file.h). A load reads the whole file into a copy of
// the campaign and takes it over only when every item was sound; a save writes a temporary
// file beside the target and puts it in place only when every line is on disk.
#include "engine/files/game_file.h"

#include <memory>

#include "engine/dialogs/answer_box.h"
#include "engine/files/file_io.h"
#include "engine/files/game_file_items.h"
#include "engine/files/game_file_rebuild.h"
#include "engine/files/game_file_sections.h"
#include "engine/game.h"
#include "engine/night/messages.h"

namespace kav {

namespace {

constexpr std::size_t kPathLength = 100;

// The "  File Error!" box with the path as the game holds it (a short path with the blanks of
// its 100-character field, a longer one whole).
void ShowFileError(Game& g, std::string_view what)
{
    std::string path = GameFileIoPath(g);
    if (path.size() < kPathLength) path.append(kPathLength - path.size(), ' ');
    ShowAnswerBox(g, "  File Error!", std::string(what) + path, "OK", 1);
}

bool LoadGameFile(Game& g)
{
    std::optional<std::string> bytes = ReadFileBytes(GameFileIoPath(g), kMaxGameFileBytes);
    if (!bytes || !LoadCampaignFromGameFile(g, *bytes)) {
        ShowFileError(g, "Cannot load ... ");
        return false;
    }
    return true;
}

bool SaveGameFile(Game& g)
{
    std::optional<std::string> bytes = CampaignToGameFile(g);
    if (!bytes || !ReplaceFileContents(GameFileIoPath(g), *bytes)) {
        ShowFileError(g, "Cannot save ... ");
        return false;
    }
    ++g.gameFilesSaved;
    // Every save, the automatic ones included, empties the night's messages and resets the speed.
    Reset_Messages_And_Speed(g);
    return true;
}

}  // namespace

bool Game_File(Game& g, int16_t mode)
{
    if (mode == GameFileMode::Load) return LoadGameFile(g);
    if (mode == GameFileMode::Save) return SaveGameFile(g);
    return false;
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

bool LoadCampaignFromGameFile(Game& g, std::string_view bytes, std::string* error)
{
    // Read into a copy: the fields a file does not hold keep the values they have now.
    auto loaded = std::make_unique<GameState>(static_cast<const GameState&>(g));
    GameFileItemReader reader(bytes);
    game_file::CampaignItems(reader, *loaded);
    reader.ExpectEnd();
    std::string why = reader.Failed() ? reader.Error() : game_file::FirstBadReference(*loaded);
    if (why.empty()) why = game_file::FirstBadCoordinate(*loaded);
    if (!why.empty()) {
        if (error) *error = why;
        return false;
    }
    static_cast<GameState&>(g) = std::move(*loaded);
    game_file::RebuildAfterLoad(g);
    return true;
}

}  // namespace kav
