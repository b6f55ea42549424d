// Files that are not a whole campaign, and saves that fail: every case shows the "  File Error!"
// box and leaves the campaign in memory, and the file on disk, exactly as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "ports/records/unit.h"
#include "rules/savegame/game_file.h"
#include "tests/support/game_file_support.h"
#include "tests/support/sample_campaign.h"

using namespace kav;
using namespace kav::testing;

namespace {

// A game in the middle of a campaign, with a path set, and a snapshot of it.
struct CampaignInPlay : FakedGame {
    std::unique_ptr<GameState> before;

    explicit CampaignInPlay(const std::string& path)
    {
        sample::FillCampaign(g(), 20, 4, 30);
        g().Units[3].Damaged1 = 2;  // tonight's state, not in any file
        g().VictoryPoints = 321;
        SetGameFilePath(g(), path);
        before = std::make_unique<GameState>(g());
    }

    // Exactly one box, the error box, and nothing else happened: no map, no clock, no reset.
    // The box's text is `what` and the path, then the reason on a line of its own (only its
    // beginning when `reasonIsPrefix`).
    void ExpectRefused(std::string_view what, const std::string& reason, const std::string& why = {},
                       bool reasonIsPrefix = false)
    {
        ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u) << why;
        const AnswerBox& box = fakes.dialogs.answerBoxes[0];
        std::string path = GameFileIoPath(g());
        if (path.size() < 100) path.append(100 - path.size(), ' ');
        const std::string firstLine = std::string(what) + path + "\n";
        ASSERT_EQ(box.text.substr(0, firstLine.size()), firstLine) << why;
        const std::string shown = box.text.substr(firstLine.size());
        if (reasonIsPrefix) EXPECT_EQ(shown.substr(0, reason.size()), reason) << why;
        else EXPECT_EQ(shown, reason) << why;
        EXPECT_EQ(box.title, "  File Error!");
        EXPECT_EQ(box.buttons, "OK");
        EXPECT_EQ(box.style, 1);
        EXPECT_EQ(g().DialogText, box.text);
        EXPECT_EQ(fakes.calls.Entries().size(), 1u) << fakes.calls.Entries().back();

        // The campaign is untouched; only the box's variables were set.
        auto expected = std::make_unique<GameState>(*before);
        static_cast<DialogState&>(*expected) = g();
        EXPECT_TRUE(SameState(*expected, g())) << why;
    }
};

std::string SampleBytes()
{
    auto g = std::make_unique<Game>();
    sample::FillCampaign(*g, 30, 5, 40);
    return CampaignToGameFile(*g).value();
}

// The bytes with line `line` (1-based) replaced.
std::string WithLine(const std::string& bytes, std::size_t line, const std::string& text)
{
    auto lines = Lines(bytes);
    lines.at(line - 1) = text;
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

std::string WithoutLine(const std::string& bytes, std::size_t line)
{
    auto lines = Lines(bytes);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line - 1));
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

std::string WithItem(const std::string& bytes, std::size_t line, std::size_t item, const std::string& text)
{
    auto items = Items(Lines(bytes).at(line - 1));
    items.at(item - 1) = text;
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) joined += (i ? "," : "") + items[i];
    return WithLine(bytes, line, joined);
}

}  // namespace

TEST(GameFileDamaged, AMissingFileAFolderOrAnEmptyFileCannotBeLoaded)
{
    ScratchFolder folder;
    WriteFile(folder.File("empty.btl"), "");
    const std::pair<std::string, std::string> cases[] = {
        {folder.File("no such file.btl"), "The file was not found."},
        {folder.File("no such folder/x.btl"), "The file was not found."},
        {folder.File(""), "There is a folder, not a file, of that name."},
        {folder.File("empty.btl"), "The file is empty."},
    };
    for (const auto& [path, reason] : cases) {
        CampaignInPlay game(path);
        Game_File(game.g(), GameFileMode::Load);
        game.ExpectRefused("Cannot load ... ", reason, path);
    }
}

TEST(GameFileDamaged, FilesThatAreNoCampaignAreRefused)
{
    std::string good = SampleBytes();
    // Counts live in items 7 (transcript lines) and 8 (raid results) of line 1.
    // `line`: the line the box names as damaged; 0 where it is not known in advance. A line
    // that lost an item or has one too many is named, not the place further on where the items
    // read out of place stop fitting.
    const std::size_t last = Lines(good).size();
    struct Case { const char* what; std::string bytes; std::size_t line; } cases[] = {
        {"only line ends", "\r\n\r\n", 1},
        {"another program's text", "[Settings]\r\nSound=1\r\n", 1},
        {"binary noise", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 0},
        {"a huge transcript count", WithItem(good, 1, 7, "2000000000"), 1},
        // The last section's line is read as the 41st transcript line; its own items then run short.
        {"a transcript count past the file's end", WithItem(good, 1, 7, "41"), last - 1},
        {"a transcript count short of the file", WithItem(good, 1, 7, "39"), 0},
        {"a negative transcript count", WithItem(good, 1, 7, "-1"), 1},
        {"a huge raid-result count", WithItem(good, 1, 8, "32767"), 1},
        {"a negative raid-result count", WithItem(good, 1, 8, "-5"), 1},
        {"a raid-result count short of the file", WithItem(good, 1, 8, "4"), 0},
        {"an int16 of 40000", WithItem(good, 10, 7, "40000"), 10},
        {"an int32 too large", WithItem(good, 2, 14, "3000000000"), 2},
        {"a float beyond single precision", WithItem(good, 210, 3, "1e39"), 210},
        {"a number beyond any precision", WithItem(good, 2, 16, "1e400"), 2},
        {"a unit at an airfield that does not exist", WithItem(good, 10, 22, "101"), 10},
        {"a unit flying an aircraft type that does not exist", WithItem(good, 10, 10, "76"), 10},
        {"a raid against a target that does not exist", WithItem(good, 340, 9, "-1"), 340},
        {"a raid result of a slot that does not exist", WithItem(good, 395, 1, "46"), 395},
        {"a demanded target that does not exist", WithItem(good, last - 1, 21, "101"), last - 1},
        {"a target off the map", WithItem(good, 210, 4, "16384"), 210},
        {"a raid off the map", WithItem(good, 340, 2, "-16385"), 340},
        {"a raid's waypoint off the map", WithItem(good, 340, 13, "40000"), 340},
        {"a raid's destination off the map", WithItem(good, 340, 26, "1e30"), 340},
        {"a missing item", WithLine(good, 50, Lines(good)[49].substr(0, Lines(good)[49].rfind(','))), 50},
        {"a missing item of a raid", WithLine(good, 340, Lines(good)[339].substr(0, Lines(good)[339].rfind(','))), 340},
        {"an extra item", WithLine(good, 392, Lines(good)[391] + ",0"), 392},
        {"an extra item of a unit", WithLine(good, 10, Lines(good)[9] + ",0"), 10},
        {"an extra line at the end", good + "0\r\n", last + 1},
        {"a missing line", WithoutLine(good, 300), 0},
    };
    ScratchFolder folder;
    int n = 0;
    for (const auto& c : cases) {
        std::string path = folder.File("case" + std::to_string(n++) + ".btl");
        WriteFile(path, c.bytes);
        CampaignInPlay game(path);
        Game_File(game.g(), GameFileMode::Load);
        if (c.line > 0) {
            game.ExpectRefused("Cannot load ... ", "The file is damaged at line " + std::to_string(c.line) + ".", c.what);
        } else {
            game.ExpectRefused("Cannot load ... ", "The file is damaged at line ", c.what, true);
        }

        std::string why;
        EXPECT_FALSE(LoadCampaignFromGameFile(game.g(), c.bytes, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(GameFileDamaged, AFileCutAnywhereIsRefused)
{
    std::string good = SampleBytes();
    auto lines = Lines(good);
    // Cut inside section 1, the units, the targets, the missions, the weeks, the results, the
    // transcript, section 10, and just before the very last item.
    std::vector<std::size_t> cuts = {1, 60, good.size() / 4, good.size() / 2, good.size() * 3 / 4};
    std::size_t at = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (l == 349 || l == 395 || l == 400 || l == 393 + 5 + 40) cuts.push_back(at + lines[l].size() / 2);
        at += lines[l].size() + 2;
    }
    cuts.push_back(good.size() - 2 - Items(lines.back()).back().size() - 1);
    for (std::size_t cut : cuts) {
        ASSERT_LT(cut, good.size());
        CampaignInPlay game("");
        std::string why;
        EXPECT_FALSE(LoadCampaignFromGameFile(game.g(), good.substr(0, cut), &why)) << "cut at " << cut;
        EXPECT_EQ(game.fakes.calls.Entries().size(), 0u);
        auto expected = std::make_unique<GameState>(*game.before);
        EXPECT_TRUE(SameState(*expected, game.g())) << "cut at " << cut << ": " << why;
    }
    // Only the final line end may go: the last item then ends with the file.
    FakedGame whole;
    EXPECT_TRUE(LoadCampaignFromGameFile(whole.g(), good.substr(0, good.size() - 2)));
}

TEST(GameFileDamaged, AFailedSaveKeepsThePreviousFile)
{
    ScratchFolder folder;
    std::string path = folder.File("AutoSave1.btl");
    WriteFile(path, "the previous save");

    {
        // A list holds fewer records than its count says: nothing is written.
        CampaignInPlay game(path);
        game.g().MissionResultCount = 9;
        game.before->MissionResultCount = 9;
        Game_File(game.g(), GameFileMode::Save);
        game.ExpectRefused("Cannot save ... ", "The game in memory could not be written whole.");
        EXPECT_EQ(ReadFile(path), "the previous save");
    }
    {
        // The target is a folder: the finished file cannot take its place, and is removed.
        std::string folderPath = folder.File("a folder.btl");
        std::filesystem::create_directory(folderPath);
        std::filesystem::create_directory(folderPath + "/inside");
        CampaignInPlay game(folderPath);
        Game_File(game.g(), GameFileMode::Save);
        game.ExpectRefused("Cannot save ... ", "There is a folder, not a file, of that name.");
        EXPECT_TRUE(std::filesystem::is_directory(folderPath));
    }
    {
        // A folder that does not exist.
        CampaignInPlay game(folder.File("missing/AutoSave2.btl"));
        Game_File(game.g(), GameFileMode::Save);
        game.ExpectRefused("Cannot save ... ", "The folder was not found.");
    }
    {
        // The player protected the file from writing.
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        CampaignInPlay game(path);
        Game_File(game.g(), GameFileMode::Save);
        game.ExpectRefused("Cannot save ... ", "No permission: the file or its folder is protected.");
        EXPECT_EQ(ReadFile(path), "the previous save");
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // And a save that works replaces the previous file whole.
    CampaignInPlay game(path);
    Game_File(game.g(), GameFileMode::Save);
    EXPECT_TRUE(game.fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(ReadFile(path), CampaignToGameFile(game.g()).value());
    // Nothing is left beside the files: the save and the folder in the way.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"AutoSave1.btl", "a folder.btl"}));
}

TEST(GameFileDamaged, AFileFarLargerThanAnyCampaignIsRefusedBeforeItIsRead)
{
    ScratchFolder folder;
    std::string path = folder.File("Game1.btl");
    WriteFile(path, SampleBytes() + std::string(std::size_t{5} << 20, ' '));
    CampaignInPlay game(path);
    Game_File(game.g(), GameFileMode::Load);
    game.ExpectRefused("Cannot load ... ", "The file is too large.");
}

TEST(GameFileDamaged, TheBoxShowsALongPathWhole)
{
    std::string path = "/nowhere/" + std::string(120, 'x') + ".btl";
    CampaignInPlay game(path);
    Game_File(game.g(), GameFileMode::Load);
    game.ExpectRefused("Cannot load ... ", "The file was not found.");
    EXPECT_EQ(game.g().DialogText, "Cannot load ... " + path + "\nThe file was not found.");
}

TEST(GameFileDamaged, PositionsAtTheEdgeOfTheRangeAreKept)
{
    const std::string good = SampleBytes();
    for (const char* edge : {"16383", "-16384"}) {
        auto g = std::make_unique<Game>();
        std::string why;
        EXPECT_TRUE(LoadCampaignFromGameFile(*g, WithItem(good, 340, 2, edge), &why)) << edge << ": " << why;
    }
}
