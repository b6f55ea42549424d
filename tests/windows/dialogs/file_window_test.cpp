// The file window's load and save in a folder of its own: the names and extensions, the
// overwrite question, the turn-file passwords of a round by e-mail, Cancel, and the way back to
// the set-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>
#include <vector>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "ports/records/war_diary_file.h"
#include "rules/night/clock.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/war_diary.h"
#include "rules/savegame/game_file.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/game_file_support.h"
#include "tests/support/own_installation.h"
#include "windows/dialogs/file_window.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileWindowTest : public ::testing::Test {
protected:
    FileWindowTest()
    {
        fs::create_directories(folder);
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g->services = fakes.AsServices();
        FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
    }
    ~FileWindowTest() override { fs::remove_all(folder); }

    // The campaign a player has after choosing his side in the set-up.
    void FreshCampaign(int side, int gameType)
    {
        Initialize_Game_Data(*g);
        New_Game(*g);
        g->PlayerSide = static_cast<int16_t>(side);
        g->GameType = static_cast<int16_t>(gameType);
        Windows(*g).FileWindowChoice.clear();
    }

    SaveResult Save(const std::string& name, const std::string& password)
    {
        return SaveIn(folder, name, password);
    }
    SaveResult SaveIn(const fs::path& dir, const std::string& name, const std::string& password)
    {
        Windows(*g).FileDialogMode = FileWindowMode::Save;
        FileWindow_Load(*g);
        return FileWindow_SaveOk(*g, dir.string(), "/", name, password);
    }

    void Load(const std::string& file, const std::string& password) { LoadFrom(folder, file, password); }
    void LoadFrom(const fs::path& dir, const std::string& file, const std::string& password)
    {
        Windows(*g).FileDialogMode = FileWindowMode::Load;
        FileWindow_Load(*g);
        FileWindow_Choose(*g, dir.string(), file);
        FileWindow_LoadOk(*g, dir.string(), "/", password);
    }

    // The player of `side`, with the fresh campaign of the set-up, loads `file` by e-mail and
    // gives `answer` to a question.
    void LoadAnswering(int side, const std::string& file, const std::string& password,
                       const std::string& answer)
    {
        FreshCampaign(side, GameTypeCode::PlayByEmail);
        fakes.dialogs.answerBoxes.clear();
        fakes.dialogs.answers = {answer};
        Load(file, password);
    }

    // A refused turn file leaves a fresh campaign, as before the load, and the way back to the set-up.
    void ExpectRefused()
    {
        EXPECT_EQ(Windows(*g).ReturnToSetup, -1);
        EXPECT_EQ(g->NewGameFlag, -1);
        EXPECT_EQ(g->Week, 1);
        EXPECT_TRUE(g->BritishPassword.empty() && g->GermanPassword.empty());
        EXPECT_EQ(g->TranscriptCount, 0);
        EXPECT_EQ(g->CampaignMark, 0u);
    }

    fs::path folder = fs::temp_directory_path() / ("kav_file_window_" + std::to_string(::getpid()));
    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(FileWindowTest, TheTypedNameTakesTheExtensionOfTheGameAndSide)
{
    struct Case {
        int gameType, side;
        const char* file;
    };
    for (const Case& c : {Case{1, 1, "raid12.btl"}, Case{4, 1, "raid12.raf"}, Case{4, 2, "raid12.njg"}}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        FreshCampaign(c.side, c.gameType);
        EXPECT_EQ(Save("raid12", "pw"), SaveResult::Saved) << c.file;
        EXPECT_TRUE(fs::exists(folder / c.file)) << c.file;
        // By e-mail the player's own turn is noted beside the file.
        const bool email = c.gameType == GameTypeCode::PlayByEmail;
        EXPECT_EQ(fs::exists(folder / "E-mail turns.txt"), email) << c.file;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), email ? 2 : 1) << c.file;
    }
}

// A round by e-mail: each side's password guards the other's reply; no file holds it in clear.
TEST_F(FileWindowTest, ARoundByEmailKeepsEachSidesPasswordAndTheOtherSlotAsLoaded)
{
    ASSERT_EQ(Save("raid12", "blue fox"), SaveResult::Saved);
    EXPECT_EQ(g->NewGameFlag, -1);
    EXPECT_EQ(Windows(*g).ReturnToSetup, -1);  // a saved turn file goes back to the set-up
    EXPECT_EQ(ReadAll(folder / "raid12.raf").find("blue fox"), std::string::npos);

    // The German player's first load takes an empty password.
    FreshCampaign(SideCode::German, GameTypeCode::PlayByEmail);
    Load("raid12.raf", "  ");
    EXPECT_EQ(Windows(*g).ReturnToSetup, 0);
    const std::string britishSlot = g->BritishPassword;
    ASSERT_FALSE(britishSlot.empty());
    ASSERT_EQ(Save("reply", " wolf "), SaveResult::Saved);
    EXPECT_EQ(g->BritishPassword, britishSlot);
    EXPECT_EQ(ReadAll(folder / "reply.njg").find("wolf"), std::string::npos);

    struct Case {
        const char* typed;
        bool right;
    };
    for (const Case& c : {Case{"bluefox", false}, Case{"Blue fox", false}, Case{"  blue fox ", true}}) {
        FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
        fakes.dialogs.answerBoxes.clear();
        Load("reply.njg", c.typed);
        EXPECT_EQ(Windows(*g).ReturnToSetup, c.right ? 0 : -1) << c.typed;
        EXPECT_EQ(g->GermanPassword.empty(), !c.right) << "a wrong password leaves a fresh campaign";
        ASSERT_EQ(fakes.dialogs.answerBoxes.size(), c.right ? 0u : 1u) << c.typed;
        if (!c.right) {
            EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "Password is Incorrect!");
        }
    }
}

TEST_F(FileWindowTest, AnExistingFileIsOverwrittenOnlyOnYesAndAnEmptyNameSavesNothing)
{
    FreshCampaign(SideCode::British, GameTypeCode::SinglePlayer);
    ASSERT_EQ(Save("week1", ""), SaveResult::Saved);
    const std::string before = ReadAll(folder / "week1.btl");
    g->Week = 9;
    fakes.dialogs.answers = {"No"};
    EXPECT_EQ(Save("week1", ""), SaveResult::NotConfirmed);
    EXPECT_EQ(ReadAll(folder / "week1.btl"), before);
    fakes.dialogs.answers = {"Yes"};
    EXPECT_EQ(Save("week1", ""), SaveResult::Saved);
    EXPECT_NE(ReadAll(folder / "week1.btl"), before);

    fakes.calls.Clear();
    EXPECT_EQ(Save("   ", ""), SaveResult::EmptyName);
    EXPECT_FALSE(fs::exists(folder / ".btl"));
    EXPECT_TRUE(fakes.calls.Contains("Play_SoundBuffer 33 restart once"));
}

// A turn file that cannot be read shows the game file's box and leaves the player at the game
// set-up with the campaign he had, as a wrong password does: whichever side, whichever way he
// chose it.
TEST_F(FileWindowTest, ATurnFileThatCannotBeLoadedLeavesThePlayerAtTheSetUpWithNothingChanged)
{
    // The fixture's installation is the test process's own: no other test rewrites its war
    // diary meanwhile.
    g->Week = 4;
    ASSERT_EQ(Save("whole", ""), SaveResult::Saved);
    const std::string whole = ReadAll(folder / "whole.raf");
    std::ofstream(folder / "cut.raf", std::ios::binary) << whole.substr(0, whole.size() / 3);
    std::ofstream(folder / "cut.njg", std::ios::binary) << whole.substr(0, 20000);
    std::ofstream(folder / "empty.raf", std::ios::binary);
    const fs::path diary = WarDiaryPath(*g);
    ASSERT_TRUE(g->warDiary->Open(diary));
    g->warDiary->WriteLine("the diary of the player's last night");
    g->warDiary->Close();

    struct Case {
        const char* file;
        int side;
        bool doubleClick;
    };
    for (const Case& c : {Case{"cut.raf", SideCode::German, false}, Case{"empty.raf", SideCode::German, true},
                          Case{"missing.raf", SideCode::German, false}, Case{"cut.njg", SideCode::British, false}}) {
        SCOPED_TRACE(c.file);
        FreshCampaign(c.side, GameTypeCode::PlayByEmail);
        g->NewGameFlag = 0;  // the British player chose a saved campaign; the German one has a fresh one
        const std::string before = *CampaignToGameFile(*g);
        const std::string diaryBefore = ReadAll(diary);
        ASSERT_NE(diaryBefore.find("last night"), std::string::npos);
        fakes.dialogs.answerBoxes.clear();
        fakes.calls.Clear();
        Windows(*g).FileDialogMode = FileWindowMode::Load;
        FileWindow_Load(*g);
        if (c.doubleClick) {
            FileWindow_DoubleClick(*g, folder.string(), "/", c.file, "");
        } else {
            FileWindow_Choose(*g, folder.string(), c.file);
            FileWindow_LoadOk(*g, folder.string(), "/", "");
        }
        FileWindow_Unload(*g);
        ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
        EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  File Error!");
        EXPECT_EQ(g->NewGameFlag, -1);
        EXPECT_EQ(Windows(*g).ReturnToSetup, -1);
        EXPECT_TRUE(fakes.calls.Contains("SetTimerEnabled Timer1 on")) << "back to the set-up";
        // The campaign is as it was, but for the path the window set for the load.
        const std::string after = *CampaignToGameFile(*g);
        EXPECT_EQ(after.substr(after.find(',')), before.substr(before.find(',')));
        EXPECT_EQ(ReadAll(diary), diaryBefore) << "the war diary is not rebuilt";
    }
}

// By e-mail, an opponent's turn file that does not answer the player's own last turn of that
// campaign is questioned; "No" changes nothing. Each player's own turns are noted beside his
// turn files; the passwords tell the campaigns apart, and without them the last campaign counts.
TEST_F(FileWindowTest, AnOldTurnFileIsLoadedOnlyWhenThePlayerSaysSo)
{
    for (const bool passwords : {true, false}) {
        SCOPED_TRACE(passwords ? "with passwords" : "without passwords");
        fs::remove_all(folder);
        fs::create_directories(folder);
        fakes.dialogs.answerBoxes.clear();
        const std::string british = passwords ? "lion" : "";
        const std::string german = passwords ? "eagle" : "";
        // Two rounds and the British turn of week 3; the British computer's roll-over is stood in
        // for by the week alone.
        FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
        ASSERT_EQ(Save("b1", british), SaveResult::Saved);
        for (int week = 1; week <= 2; ++week) {
            FreshCampaign(SideCode::German, GameTypeCode::PlayByEmail);
            Load("b" + std::to_string(week) + ".raf", week == 1 ? "" : german);
            ASSERT_EQ(g->Week, week);
            ASSERT_EQ(Save("g" + std::to_string(week), german), SaveResult::Saved);
            FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
            Load("g" + std::to_string(week) + ".njg", british);
            ASSERT_EQ(g->Week, week);
            g->Week = static_cast<int16_t>(week + 1);
            ASSERT_EQ(Save("b" + std::to_string(week + 1), british), SaveResult::Saved);
        }
        ASSERT_TRUE(fakes.dialogs.answerBoxes.empty()) << "the turns in order ask nothing";
        const std::string notes = ReadAll(folder / "E-mail turns.txt");

        struct Case {
            int side;
            const char* file;
            const char* password;
            const char* question;
        };
        const Case cases[] = {
            {SideCode::British, "g1.njg", british.c_str(),
             "This turn file is from week 1; your campaign is at week 3. Load it anyway?"},
            {SideCode::German, "b1.raf", "", "This turn file is from week 1; your campaign is at week 3. Load it anyway?"},
            {SideCode::German, "b2.raf", german.c_str(),
             "This turn file is from week 2; your campaign is at week 3. Load it anyway?"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            LoadAnswering(c.side, c.file, c.password, "No");
            ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
            EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, c.question);
            EXPECT_EQ(fakes.dialogs.answerBoxes[0].buttons, "Yes/No");
            ExpectRefused();

            LoadAnswering(c.side, c.file, c.password, "Yes");
            EXPECT_EQ(Windows(*g).ReturnToSetup, 0);
            EXPECT_EQ(g->Week, c.file[1] - '0') << "loaded when the player says so";
        }
        EXPECT_EQ(ReadAll(folder / "E-mail turns.txt"), notes) << "loading notes nothing";
    }
}

// By e-mail every turn file carries the mark of its campaign, so a turn file of another campaign
// is told for what it is, whatever passwords it holds, and loaded only when the player says so;
// a wrong password is then the reason given only for a file he chose to load. The German
// player's new campaign arrives as a British turn of week 1 and is asked nothing. Turn files
// from before the marks are told by their passwords, as they always were.
TEST_F(FileWindowTest, ATurnFileOfAnotherCampaignIsQuestionedForWhatItIs)
{
    // Campaign A, played here to the German answer of week 2.
    ASSERT_EQ(Save("a1", "lion"), SaveResult::Saved);
    FreshCampaign(SideCode::German, GameTypeCode::PlayByEmail);
    Load("a1.raf", "");
    ASSERT_EQ(Save("ga1", "eagle"), SaveResult::Saved);
    FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
    Load("ga1.njg", "lion");
    g->Week = 2;
    ASSERT_EQ(Save("a2", "lion"), SaveResult::Saved);
    FreshCampaign(SideCode::German, GameTypeCode::PlayByEmail);
    Load("a2.raf", "eagle");
    ASSERT_EQ(Save("ga2", "eagle"), SaveResult::Saved);
    ASSERT_TRUE(fakes.dialogs.answerBoxes.empty()) << "campaign A in order asks nothing";

    // Campaigns of two other players, played in a folder of their own and sent here by mistake:
    // with the same passwords, with none, with others; one at week 2; and a new one.
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    struct Other {
        const char* name;
        const char* british;
        const char* german;
    };
    for (const Other& o :
         {Other{"bsame", "lion", "eagle"}, Other{"bnone", "", ""}, Other{"bother", "tiger", "owl"}}) {
        FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
        ASSERT_EQ(SaveIn(elsewhere, o.name, o.british), SaveResult::Saved);
        FreshCampaign(SideCode::German, GameTypeCode::PlayByEmail);
        LoadFrom(elsewhere, o.name + std::string(".raf"), "");
        ASSERT_EQ(SaveIn(elsewhere, "g" + std::string(o.name), o.german), SaveResult::Saved);
        fs::copy_file(elsewhere / ("g" + std::string(o.name) + ".njg"),
                      folder / ("g" + std::string(o.name) + ".njg"));
        if (std::string(o.name) == "bsame") {
            FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
            LoadFrom(elsewhere, "gbsame.njg", "lion");
            g->Week = 2;
            ASSERT_EQ(SaveIn(elsewhere, "bsame2", "lion"), SaveResult::Saved);
            fs::copy_file(elsewhere / "bsame2.raf", folder / "bsame2.raf");
        }
    }
    FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
    ASSERT_EQ(SaveIn(elsewhere, "c1", ""), SaveResult::Saved);
    fs::copy_file(elsewhere / "c1.raf", folder / "c1.raf");
    std::ofstream(folder / "ga2-old.njg", std::ios::binary)
        << testing::WithoutTranscriptCodes(ReadAll(folder / "ga2.njg"), {"167", "168"});
    std::ofstream(folder / "gbsame-old.njg", std::ios::binary)
        << testing::WithoutTranscriptCodes(ReadAll(folder / "gbsame.njg"), {"167", "168"});
    fakes.dialogs.answerBoxes.clear();
    const std::string notes = ReadAll(folder / "E-mail turns.txt");

    const std::string other =
        "This turn file belongs to another campaign than your turns saved in this folder (it is of week ";
    struct Case {
        const char* what;
        int side;
        const char* file;
        const char* password;
        std::string question;  // empty: none, the file loads at once
        int week;              // of the file, as loaded
        bool wrongPassword;    // the password check refuses it once the player chose to load it
    };
    const Case cases[] = {
        {"the answer to the last turn", SideCode::British, "ga2.njg", "lion", "", 2, false},
        {"an old week", SideCode::British, "ga1.njg", "lion",
         "This turn file is from week 1; your campaign is at week 2. Load it anyway?", 1, false},
        {"another campaign, same passwords", SideCode::British, "gbsame.njg", "lion",
         other + "1). Load it anyway?", 1, false},
        {"another campaign, no passwords", SideCode::British, "gbnone.njg", "", other + "1). Load it anyway?",
         1, false},
        {"another campaign, other passwords", SideCode::British, "gbother.njg", "lion",
         other + "1). Load it anyway?", 1, true},
        {"another campaign's week 2", SideCode::German, "bsame2.raf", "eagle", other + "2). Load it anyway?",
         2, false},
        {"the British turn that begins a new campaign", SideCode::German, "c1.raf", "", "", 1, false},
        {"the answer without a mark", SideCode::British, "ga2-old.njg", "lion", "", 2, false},
        {"another campaign without a mark: the passwords cannot tell", SideCode::British, "gbsame-old.njg",
         "lion", "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadAnswering(c.side, c.file, c.password, "No");
        if (c.question.empty()) {
            EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
            EXPECT_EQ(Windows(*g).ReturnToSetup, 0);
            EXPECT_EQ(g->Week, c.week);
            continue;
        }
        ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
        EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, c.question);
        ExpectRefused();

        LoadAnswering(c.side, c.file, c.password, "Yes");
        ASSERT_EQ(fakes.dialogs.answerBoxes.size(), c.wrongPassword ? 2u : 1u);
        if (c.wrongPassword) {
            EXPECT_EQ(fakes.dialogs.answerBoxes[1].text, "Password is Incorrect!");
            EXPECT_EQ(Windows(*g).ReturnToSetup, -1);
        } else {
            EXPECT_EQ(Windows(*g).ReturnToSetup, 0);
            EXPECT_EQ(g->Week, c.week) << "loaded when the player says so";
        }
    }
    EXPECT_EQ(ReadAll(folder / "E-mail turns.txt"), notes) << "loading notes nothing";
}

// A campaign takes its mark with its first turn file and keeps it through every turn file and
// saved game of it; each turn file carries the seed of the other side's part of the week, the
// German one for the British roll-over, the British one for the German week, a new one at each
// save.
TEST_F(FileWindowTest, ACampaignKeepsItsMarkFromItsFirstTurnFile)
{
    ASSERT_EQ(g->CampaignMark, 0u);
    ASSERT_EQ(Save("a1", "lion"), SaveResult::Saved);
    const uint64_t mark = g->CampaignMark;
    ASSERT_NE(mark, 0u);
    EXPECT_EQ(g->RollOverSeed, 0u) << "a British turn file carries no seed of the roll-over";
    const uint64_t germanWeek = g->GermanWeekSeed;
    EXPECT_NE(germanWeek, 0u) << "but one of the German week";
    fakes.dialogs.answers = {"Yes"};
    ASSERT_EQ(Save("a1", "lion"), SaveResult::Saved);
    EXPECT_NE(g->GermanWeekSeed, germanWeek) << "each British save draws its own";

    FreshCampaign(SideCode::German, GameTypeCode::PlayByEmail);
    Load("a1.raf", "");
    EXPECT_EQ(g->CampaignMark, mark);
    EXPECT_NE(g->GermanWeekSeed, 0u);
    ASSERT_EQ(Save("ga1", "eagle"), SaveResult::Saved);
    const uint64_t seed = g->RollOverSeed;
    EXPECT_NE(seed, 0u);
    fakes.dialogs.answers = {"Yes"};
    ASSERT_EQ(Save("ga1", "eagle"), SaveResult::Saved);
    EXPECT_NE(g->RollOverSeed, seed) << "each German save draws its own";
    EXPECT_EQ(g->CampaignMark, mark);

    // A saved game of the campaign keeps the mark; another campaign gets a mark of its own.
    FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
    Load("ga1.njg", "lion");
    EXPECT_EQ(g->CampaignMark, mark);
    g->GameType = GameTypeCode::SinglePlayer;
    ASSERT_EQ(Save("kept", ""), SaveResult::Saved);
    FreshCampaign(SideCode::British, GameTypeCode::SinglePlayer);
    Load("kept.btl", "");
    EXPECT_EQ(g->CampaignMark, mark);
    FreshCampaign(SideCode::British, GameTypeCode::PlayByEmail);
    EXPECT_EQ(g->CampaignMark, 0u) << "a fresh campaign has none";
    ASSERT_EQ(Save("b1", ""), SaveResult::Saved);
    EXPECT_NE(g->CampaignMark, 0u);
    EXPECT_NE(g->CampaignMark, mark);
}

// A load without a file chosen here takes the start file, never the path a loaded file
// carried from another computer.
TEST_F(FileWindowTest, ALoadWithoutAChoiceTakesTheStartFile)
{
    FreshCampaign(SideCode::British, GameTypeCode::SinglePlayer);
    g->Week = 7;
    ASSERT_EQ(Save("week7", ""), SaveResult::Saved);
    Load("week7.btl", "");
    EXPECT_EQ(g->Week, 7);
    Windows(*g).FileWindowChoice.clear();
    g->GameFilePath = (folder / "week7.btl").string();
    Windows(*g).FileDialogMode = FileWindowMode::Load;
    FileWindow_LoadOk(*g, folder.string(), "/", "");
    EXPECT_EQ(g->Week, 1);
}

TEST_F(FileWindowTest, CancelAndTheClosingSendThePlayerBackToTheSetUpOnlyFromALoad)
{
    Windows(*g).FileDialogMode = FileWindowMode::Load;
    FileWindow_Cancel(*g);
    EXPECT_EQ(g->NewGameFlag, -1);
    FileWindow_Unload(*g);
    EXPECT_TRUE(fakes.calls.Contains("SetTimerEnabled Timer1 on"));

    fakes.calls.Clear();
    Windows(*g).FileDialogMode = FileWindowMode::Save;
    FileWindow_Cancel(*g);
    EXPECT_EQ(Windows(*g).ReturnToSetup, 0);
    g->Week = 45;
    FileWindow_Unload(*g);
    EXPECT_FALSE(fakes.calls.Contains("SetTimerEnabled Timer1 on"));
    EXPECT_TRUE(fakes.calls.Contains("EndofGame"));
}

TEST_F(FileWindowTest, TheWindowsLookFollowsModeGameAndSide)
{
    struct Case {
        int mode, gameType, side;
        const char* pattern;
        const char* extension;
        int folderHeight;
        bool password;
    };
    for (const Case& c : {Case{1, 1, 1, "*.btl", "", 156, false}, Case{2, 1, 2, "*.btl", ".btl", 96, false},
                          Case{1, 4, 1, "*.njg", "", 96, true}, Case{1, 4, 2, "*.raf", "", 96, true},
                          Case{2, 4, 1, "*.raf", ".raf", 96, true}, Case{2, 4, 2, "*.njg", ".njg", 96, true}}) {
        Windows(*g).FileDialogMode = static_cast<int16_t>(c.mode);
        g->GameType = static_cast<int16_t>(c.gameType);
        g->PlayerSide = static_cast<int16_t>(c.side);
        Windows(*g).ReturnToSetup = -1;
        const FileWindowLook look = FileWindow_Load(*g);
        EXPECT_EQ(look.pattern, c.pattern);
        EXPECT_EQ(look.extension, c.extension);
        EXPECT_EQ(look.folderListHeight, c.folderHeight);
        EXPECT_EQ(look.passwordRow, c.password);
        EXPECT_EQ(look.title, c.mode == 1 ? " Load a Game" : " Save a Game");
        EXPECT_EQ(Windows(*g).ReturnToSetup, 0);
    }
}

// In a network game the peer saves its own copy of a new file under the same name; a file saved
// over is not announced.
TEST_F(FileWindowTest, ANewFileSavedInANetworkGameIsAnnouncedToThePeer)
{
    FreshCampaign(SideCode::German, GameTypeCode::NetworkHost);
    ASSERT_EQ(Save(" night 3", ""), SaveResult::Saved);
    EXPECT_TRUE(fs::exists(folder / "night 3.btl"));
    fakes.dialogs.answers = {"Yes"};
    ASSERT_EQ(Save("night 3", ""), SaveResult::Saved);
    EXPECT_EQ(fakes.network.Texts(kLiveMessage),
              (std::vector<std::string>{"9\xA6" "2\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6"
                                        "0\xA6" "0\xA6" "0\xA6" "0\xA6" "night 3.btl\xA6"}));
}

// A double-click save over an existing file sends the saved game to the peer, in a network game
// only.
TEST_F(FileWindowTest, ADoubleClickSaveOverAFileSendsTheGameOnlyInANetworkGame)
{
    for (int16_t type : {GameTypeCode::SinglePlayer, GameTypeCode::PlayByEmail, GameTypeCode::NetworkHost}) {
        FreshCampaign(SideCode::German, type);
        fakes.network.sent.clear();
        ASSERT_EQ(Save("night 4", ""), SaveResult::Saved);
        fakes.network.sent.clear();
        Windows(*g).FileDialogMode = FileWindowMode::Save;
        fakes.dialogs.answers = {"Yes"};
        FileWindow_DoubleClick(*g, folder.string(), "/", "night 4.btl", "");
        const std::vector<std::string> sent = fakes.network.Texts(kLiveMessage);
        if (type != GameTypeCode::NetworkHost) {
            EXPECT_TRUE(sent.empty()) << type;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u + 394u + static_cast<std::size_t>(g->TranscriptCount + g->MissionResultCount) + 1u);
        EXPECT_EQ(sent.front().substr(sent.front().size() - 12), "night 4.btl\xA6");
        EXPECT_EQ(sent.back(), "3\xA6");
    }
}

// A double-click load seats every available Gruppe without an airfield on the first free one.
TEST_F(FileWindowTest, ADoubleClickLoadSeatsGruppenWithoutAnAirfield)
{
    FreshCampaign(SideCode::German, GameTypeCode::SinglePlayer);
    std::vector<int> homeless;
    for (int unit = 1; unit <= 30 && homeless.size() < 3; ++unit) {
        const int base = g->Units[unit].BaseAirfield;
        if (base == 0) continue;
        g->Targets[base].StationedUnit = 0;
        g->Units[unit].BaseAirfield = 0;
        homeless.push_back(unit);
    }
    ASSERT_EQ(homeless.size(), 3u);
    ASSERT_EQ(Save("homeless", ""), SaveResult::Saved);
    Windows(*g).FileDialogMode = FileWindowMode::Load;
    FileWindow_DoubleClick(*g, folder.string(), "/", "homeless.btl", "");
    for (int unit = 1; unit <= 30; ++unit) {
        const int base = g->Units[unit].BaseAirfield;
        if (base != 0) {
            EXPECT_EQ(g->Targets[base].StationedUnit, unit) << unit;
        }
    }
    for (int unit : homeless) EXPECT_NE(g->Units[unit].BaseAirfield, 0) << unit;
}

TEST(FileWindowKeys, TheNameBoxRefusesThePunctuationOfPathsAndThePasswordBoxTwo)
{
    for (char c : std::string(";:,<.>/?\\|'\"")) EXPECT_TRUE(RefusedInFileName(c)) << c;
    for (char c : std::string("aZ9 -_")) EXPECT_FALSE(RefusedInFileName(c)) << c;
    EXPECT_TRUE(RefusedInPassword('\\'));
    EXPECT_TRUE(RefusedInPassword('|'));
    EXPECT_FALSE(RefusedInPassword(';'));
}

}  // namespace
}  // namespace kav
