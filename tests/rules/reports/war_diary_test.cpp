// The war diary file: Windows-1252 lines ended by CR LF, replaced night by night, and never a
// reason to stop the night when it cannot be written.
#include "rules/reports/war_diary.h"

#include "ports/records/war_diary_file.h"
#include "rules/reports/messages.h"
#include "tests/rules/night/night_fixture.h"

namespace kav::testing {
namespace {

class Diary : public NightFixture {};

TEST_F(Diary, LinesAreWrittenAsTheGamesOwnBytes)
{
    OpenDiary();
    g->warDiary->WriteLine("Flak \xA6 M\xFC" "nster");  // "¦" and "ü" as single bytes
    g->warDiary->WriteLine("");
    g->warDiary->Close();
    std::ifstream in(WarDiaryPath(*g), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "Flak \xA6 M\xFC" "nster\r\n\r\n");
    EXPECT_EQ(WarDiaryPath(*g), folder / "data" / "Radio.txt");
}

// The night's lines wait in memory and reach the working file in one go when the diary closes:
// a whole night costs one write, not one a line.
TEST_F(Diary, TheNightsLinesReachTheFileOnlyWhenTheDiaryCloses)
{
    OpenDiary();
    const std::filesystem::path working = WarDiaryPath(*g).string() + ".part";
    for (int n = 0; n < 1000; ++n) g->warDiary->WriteLine("2210 hrs: a Gruppe is scrambled");
    EXPECT_EQ(std::filesystem::file_size(working), 0u);
    g->warDiary->Close();
    const std::vector<std::string> lines = DiaryLines();
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.back(), "2210 hrs: a Gruppe is scrambled");
    EXPECT_FALSE(std::filesystem::exists(working));
}

TEST_F(Diary, ANewNightReplacesTheLastDiaryWhenItIsClosed)
{
    OpenDiary();
    g->warDiary->WriteLine("last night");
    g->warDiary->Close();
    OpenDiary();
    g->warDiary->WriteLine("tonight");
    EXPECT_TRUE(std::filesystem::exists(WarDiaryPath(*g)));
    EXPECT_EQ(DiaryLines(), std::vector<std::string>{"tonight"});
    EXPECT_FALSE(std::filesystem::exists(WarDiaryPath(*g).string() + ".part"));
}

TEST_F(Diary, ReopeningAnOpenDiaryClosesTheFirstNight)
{
    OpenDiary();
    g->warDiary->WriteLine("first");
    OpenDiary();
    g->warDiary->WriteLine("second");
    EXPECT_EQ(DiaryLines(), std::vector<std::string>{"second"});
}

TEST_F(Diary, ADiaryThatCannotBeOpenedIsIgnoredByEveryWriter)
{
    // The data folder is a file here, so nothing can be created in it.
    std::filesystem::remove_all(folder / "data");
    std::ofstream(folder / "data") << "not a folder";
    EXPECT_FALSE(g->warDiary->Open(WarDiaryPath(*g)));
    EXPECT_FALSE(g->warDiary->IsOpen());
    g->ClockText = "1600";
    EXPECT_NO_THROW(Post_Message(*g, "Raid A takes off"));
    EXPECT_NO_THROW(War_Diary_Line(*g, "a line"));
    EXPECT_NO_THROW(g->warDiary->Close());
    EXPECT_EQ(g->MessageLines[1].Text, "1600:  Raid A takes off");
}

TEST_F(Diary, ANightWhoseDiaryFailsToWriteLeavesTheLastGoodDiary)
{
    OpenDiary();
    g->warDiary->WriteLine("last night");
    g->warDiary->Close();
    // A full disk: the working file of the new night leads to a device that takes no bytes.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device to write to";
    std::filesystem::create_symlink("/dev/full", WarDiaryPath(*g).string() + ".part");
    OpenDiary();
    g->ClockText = "1600";
    EXPECT_NO_THROW(Post_Message(*g, "Raid A takes off"));
    EXPECT_EQ(g->MessageLines[1].Text, "1600:  Raid A takes off");
    EXPECT_EQ(DiaryLines(), std::vector<std::string>{"last night"});
}

TEST_F(Diary, WritingAClosedDiaryIsIgnored)
{
    g->warDiary->WriteLine("nobody hears this");
    g->warDiary->Close();
    EXPECT_FALSE(std::filesystem::exists(WarDiaryPath(*g)));
}

}  // namespace
}  // namespace kav::testing
