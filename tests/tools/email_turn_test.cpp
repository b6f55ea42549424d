// One turn of a game by e-mail, round in full between two installations: the British player plans
// the golden night's raids and saves his turn file with his password; the German player loads it
// through the game set-up and the file window (his own, empty, password; the British one is
// refused), plays the night with the golden orders and saves his turn file; the British player
// starts the program afresh, loads that file with his password and watches the night replayed.
// The replay shows the German night's message-list lines with the same clock, writes the lines
// of the war diary that belong to the British side, records nothing and rolls the week over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/special_event.h"
#include "ports/records/tick_lengths.h"
#include "ports/records/war_diary_file.h"
#include "ports/services/main_window_service.h"
#include "rules/campaign/email_week.h"
#include "rules/files/turn_password.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"
#include "rules/reports/war_diary.h"
#include "rules/savegame/game_file.h"
#include "rules/week/quit_game.h"
#include "rules/week/special_events_end.h"
#include "tests/fakes/fake_main_window.h"
#include "tests/support/game_file_support.h"
#include "tools/night_runner/headless_game.h"
#include "tools/night_runner/night_run.h"
#include "tools/night_runner/night_script.h"
#include "windows/dialogs/file_window.h"
#include "windows/dialogs/game_setup.h"
#include "windows/dialogs/title_window.h"
#include "windows/display/window_state.h"
#include "windows/main/command_bar.h"
#include "windows/main/window_notifications.h"
#include "windows/panels/game_panels.h"

namespace kav::tools {
namespace {

namespace fs = std::filesystem;

const fs::path GoldenNight = fs::path(KAV_SOURCE_DIR) / "tests" / "golden" / "night";

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The game set-up with nothing on screen.
class NoSetupWindow : public PlayerSideWindow {
public:
    void ShowPanel(SetupPanel) override {}
    void HidePanels() override {}
    void ShowSideLook(int) override {}
    void Hide() override {}
    void ShowMainWindow() override {}
    void PlaceMapAreas() override {}
};

// The file window as a player uses it: in load mode he clicks `fileName` and types `password`,
// then OK; the window closes.
class PlayerAtTheFileWindow : public StreamDialogs {
public:
    PlayerAtTheFileWindow(Game& g, std::ostream& out) : StreamDialogs(out), g_(g) {}
    std::string fileName;
    std::string password;
    int shown = 0;
    int scenarioShown = 0;
    std::deque<std::string> answers;  // then every box is answered with its first button
    std::function<void()> afterLoad;

    bool ShowFileWindow(bool) override
    {
        ++shown;
        FileWindow_Load(g_);
        const std::string folder = g_.SavedGamesFolder;
        FileWindow_Choose(g_, folder, fileName);
        FileWindow_LoadOk(g_, folder, g_.SavedGamesDrive, password);
        if (afterLoad) afterLoad();
        FileWindow_Unload(g_);
        return false;  // this player only loads
    }
    void ShowScenario() override { ++scenarioShown; }
    std::string ShowAnswer(const AnswerBox& box) override
    {
        const std::string first = StreamDialogs::ShowAnswer(box);
        if (answers.empty()) return first;
        const std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

private:
    Game& g_;
};

// The main window, every call recorded, so that the test reads the message list as the player
// sees it; its save command (command-bar button 1) is the headless game's.
class RecordingMainWindow : public fakes::FakeMainWindow {
public:
    std::function<void()> onSave;
    void imgMMenu_Click(int index) override
    {
        FakeMainWindow::imgMMenu_Click(index);
        if (index == 1 && onSave) onSave();
    }
};

// One player's computer: its own installation, the program started there, a player at its file
// window, and the message list's lines as the window shows them, newest last.
class Computer {
public:
    Computer(const fs::path& installation, std::ostream& messages)
        : headless(installation, messages), files(headless.game(), messages)
    {
        game().services.dialogs = &files;
        // The message list is the window's: the rules tell it of each post.
        game().services.notifications = &windows;
        game().services.mainWindow = &mainWindow;
        mainWindow.onSave = [this] {
            if (headless.onSaveCommand) headless.onSaveCommand();
        };
        Title_Unload(game());  // the title closes: the set-up with a fresh campaign
        game().SavedGamesFolder = SavedGames().string();
        mainWindow.onCall = [this](const std::string& call) {
            if (call.rfind("ListSelect lstMessages", 0) != 0) return;
            const std::vector<std::string>& items = mainWindow.State(frmKAV::lstMessages).listItems;
            if (!items.empty()) messageList.push_back(items.back());
        };
    }
    Game& game() { return headless.game(); }
    fs::path SavedGames() const { return headless.installation() / "Saved Games"; }

    // The player saves his turn file under `name`, as the command bar's save button lets him.
    SaveResult SaveTurn(const std::string& name, const std::string& password)
    {
        Windows(game()).FileDialogMode = FileWindowMode::Save;
        FileWindow_Load(game());
        return FileWindow_SaveOk(game(), SavedGames().string(), "", name, password);
    }

    HeadlessGame headless;
    RecordingMainWindow mainWindow;
    WindowNotifications windows;
    GamePanels panels;  // in the game's services where a test opens the special events card
    PlayerAtTheFileWindow files;
    NoSetupWindow setup;
    std::vector<std::string> messageList;
};

class EmailTurn : public ::testing::Test {
protected:
    EmailTurn()
    {
        folder = fs::temp_directory_path() / ("kav_email_turn_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        std::string error;
        EXPECT_TRUE(CopyStagedInstallation(KAV_STAGE_DIR, folder / "british", &error)) << error;
        EXPECT_TRUE(CopyStagedInstallation(KAV_STAGE_DIR, folder / "german", &error)) << error;
        const NightScriptResult parsed = ParseNightScript(Bytes(GoldenNight / "night.txt"));
        EXPECT_TRUE(parsed.script) << ::testing::PrintToString(parsed.errors);
        if (parsed.script) script = *parsed.script;
    }
    ~EmailTurn() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // The turn file travels by e-mail: a copy in the other player's saved-games folder.
    void Mail(const std::string& from, const std::string& to, const std::string& file)
    {
        fs::copy_file(folder / from / "Saved Games" / file, folder / to / "Saved Games" / file,
                      fs::copy_options::overwrite_existing);
    }

    // The British player's new campaign of the golden night's week 1, its raids planned.
    void PlanGoldenRaids(Computer& british)
    {
        ASSERT_TRUE(british.headless.LoadGameFile(GoldenNight / "week1.btl")) << messages.str();
        NightScript plan = script;
        plan.playerSide = SideCode::British;
        plan.orders.clear();
        ASSERT_EQ(ApplyNightPlan(british.game(), plan), std::vector<std::string>{});
    }

    // One week by e-mail of a campaign of the golden night's week 1: the British player at
    // `british` plans the golden raids and saves "week1.raf" with "lion"; the German player at
    // `german` takes it and plays the night, whose turn file "week1.njg" (password "eagle") he
    // keeps in his saved games for the British player. A British installation not yet made is made.
    void PlayWeekOne(const std::string& british, const std::string& german)
    {
        std::string error;
        if (!fs::exists(folder / british)) {
            ASSERT_TRUE(CopyStagedInstallation(KAV_STAGE_DIR, folder / british, &error)) << error;
        }
        {
            Computer computer(folder / british, messages);
            Game& g = computer.game();
            PlayerSide_GameType(g, computer.setup, GameTypeCode::PlayByEmail);
            PlayerSide_Side(g, computer.setup, SideCode::British);
            PlanGoldenRaids(computer);
            ASSERT_EQ(computer.SaveTurn("week1", "lion"), SaveResult::Saved);
        }
        Mail(british, german, "week1.raf");
        Computer computer(folder / german, messages);
        Game& g = computer.game();
        computer.files.fileName = "week1.raf";
        computer.files.password = "";
        PlayerSide_GameType(g, computer.setup, GameTypeCode::PlayByEmail);
        PlayerSide_Side(g, computer.setup, SideCode::German);
        ASSERT_EQ(g.Missions[31].MissionType, TypeCode::MainForce) << messages.str();
        bool saved = false;
        computer.headless.onSaveCommand = [&] {
            saved = computer.SaveTurn("week1", "eagle") == SaveResult::Saved;
        };
        g.dice.Seed(7);
        NightScript orders = script;
        orders.raids.clear();
        RunNight(computer.headless, orders);
        ASSERT_TRUE(saved);
    }

    // The British player at `computer` loads his opponent's turn file `file` through the game
    // set-up and the file window, typing `password`.
    static void LoadReply(Computer& computer, const std::string& file, const std::string& password)
    {
        Game& g = computer.game();
        computer.files.fileName = file;
        computer.files.password = password;
        PlayerSide_GameType(g, computer.setup, GameTypeCode::PlayByEmail);
        PlayerSide_Side(g, computer.setup, SideCode::British);
        PlayerSide_NewOrSaved(g, computer.setup, 1);
    }

    fs::path folder;
    NightScript script;
    std::ostringstream messages;
};

// The British computer rolls the week over from the German turn file it replayed: loaded twice,
// by a program whose own dice stand elsewhere each time, one reply gives one week (its event,
// weather, command points, arrivals and replacements), byte for byte. A reply from before the
// seeds rolls its week from the campaign it holds, so it too gives one.
TEST_F(EmailTurn, OneReplyLoadedTwiceGivesOneWeek)
{
    PlayWeekOne("british", "german");
    Mail("german", "british", "week1.njg");
    // The same reply as a program without the seed wrote it.
    const fs::path savedGames = folder / "british" / "Saved Games";
    const std::string reply = Bytes(savedGames / "week1.njg");
    const std::string old = kav::testing::WithoutTranscriptCodes(reply, {"168"});
    ASSERT_LT(old.size(), reply.size()) << "the German turn file carries the seed";
    std::ofstream(savedGames / "week1-old.njg", std::ios::binary) << old;

    for (const char* reply : {"week1.njg", "week1-old.njg"}) {
        SCOPED_TRACE(reply);
        std::vector<std::string> weeks;
        for (const uint64_t programSeed : {21u, 22u}) {
            Computer british(folder / "british", messages);
            Game& bg = british.game();
            bg.dice.Seed(programSeed);
            LoadReply(british, reply, "lion");
            ASSERT_EQ(bg.Week, 2) << messages.str();
            ASSERT_GE(bg.CurrentEvent, 1);
            weeks.push_back(CampaignToGameFile(bg).value_or(""));
        }
        EXPECT_EQ(weeks[0], weeks[1]);
    }
}

// A German turn file of another campaign, with the same passwords, reaches the British player of a
// campaign at week 4. It is questioned as another campaign's (not refused for a password) and,
// refused, leaves him at the set-up with nothing replayed: closing the special events of his next
// week cannot save another campaign over his automatic save.
TEST_F(EmailTurn, AnotherCampaignsReplyIsQuestionedAndRefusedItLeavesTheAutomaticSave)
{
    PlayWeekOne("other", "german");
    Computer british(folder / "british", messages);
    Game& bg = british.game();
    PlayerSide_GameType(bg, british.setup, GameTypeCode::PlayByEmail);
    PlayerSide_Side(bg, british.setup, SideCode::British);
    ASSERT_TRUE(british.headless.LoadGameFile(GoldenNight / "week1.btl")) << messages.str();
    bg.Week = 4;
    ASSERT_EQ(british.SaveTurn("week4", "lion"), SaveResult::Saved);
    const fs::path autosave = british.SavedGames() / "AutoSave2.btl";
    SetGameFilePath(bg, autosave.string());
    ASSERT_TRUE(Game_File(bg, GameFileMode::Save));
    const std::string ownWeek = Bytes(autosave);
    Return_To_Game_Setup(bg);

    Mail("german", "british", "week1.njg");
    british.files.answers = {"No"};
    messages.str("");
    LoadReply(british, "week1.njg", "lion");
    EXPECT_NE(messages.str().find(
                  "This turn file belongs to another campaign than your turns saved in this folder (it "
                  "is of week 1). Load it anyway?"),
              std::string::npos)
        << messages.str();
    EXPECT_EQ(messages.str().find("Password is Incorrect!"), std::string::npos);
    EXPECT_EQ(Windows(bg).ReturnToSetup, -1);
    EXPECT_EQ(bg.Week, 1) << "a fresh campaign, as before";
    EXPECT_EQ(bg.TranscriptCount, 0) << "nothing was replayed";
    // The player closes whatever special events he is shown.
    EndOfSpecialEvents(bg);
    EXPECT_EQ(Bytes(autosave), ownWeek);
}

TEST_F(EmailTurn, TheGermanNightComesBackToTheBritishPlayerAsItWasPlayed)
{
    // --- The British player plans the night's raids and saves his turn file. ---
    {
        Computer british(folder / "british", messages);
        Game& g = british.game();
        PlanGoldenRaids(british);
        ASSERT_EQ(british.SaveTurn("week1", " lion "), SaveResult::Saved);
        EXPECT_EQ(Windows(g).ReturnToSetup, -1) << "a saved turn file takes the player back to the set-up";
        ASSERT_TRUE(fs::exists(british.SavedGames() / "week1.raf"));
        EXPECT_EQ(Bytes(british.SavedGames() / "week1.raf").find("lion"), std::string::npos)
            << "the password travels only as its hash";
    }

    // --- The German player loads it with his own password and plays the night. ---
    Mail("british", "german", "week1.raf");
    Computer german(folder / "german", messages);
    Game& gg = german.game();
    german.files.fileName = "week1.raf";
    german.files.password = "lion";  // the British password opens nothing on the German side
    PlayerSide_GameType(gg, german.setup, GameTypeCode::PlayByEmail);
    PlayerSide_Side(gg, german.setup, SideCode::German);
    EXPECT_NE(messages.str().find("Password is Incorrect!"), std::string::npos);
    EXPECT_EQ(gg.Missions[31].MissionType, 0) << "a refused turn file leaves a fresh campaign";

    german.files.password = "";  // the German slot of a new campaign is empty
    PlayerSide_GameType(gg, german.setup, GameTypeCode::PlayByEmail);
    PlayerSide_Side(gg, german.setup, SideCode::German);
    ASSERT_EQ(german.files.shown, 2);
    ASSERT_EQ(gg.Missions[31].MissionType, TypeCode::MainForce) << messages.str();
    ASSERT_EQ(gg.PlayerSide, SideCode::German);
    ASSERT_EQ(gg.GameType, GameTypeCode::PlayByEmail);

    int32_t recorded = 0;
    bool saved = false;
    german.headless.onSaveCommand = [&] {
        recorded = gg.TranscriptCount;
        saved = german.SaveTurn("week1", "eagle") == SaveResult::Saved;
    };
    gg.dice.Seed(7);
    NightScript orders = script;
    orders.raids.clear();
    RunNight(german.headless, orders);
    ASSERT_TRUE(saved) << "the German night ends in the save of his turn file";
    ASSERT_GT(recorded, 100);
    ASSERT_GT(german.messageList.size(), 10u);
    gg.warDiary->Close();
    const std::vector<std::string> germanDiary = Lines(Bytes(WarDiaryPath(gg)));

    // --- The British player starts afresh, loads the German turn file and watches the night. ---
    Mail("german", "british", "week1.njg");
    Computer british(folder / "british", messages);
    Game& bg = british.game();
    british.files.fileName = "week1.njg";
    british.files.password = "lion";
    int32_t lengthDuringReplay = -1;
    bool grew = false;
    PlayerSide_GameType(bg, british.setup, GameTypeCode::PlayByEmail);
    PlayerSide_Side(bg, british.setup, SideCode::British);
    // The replay runs as the set-up closes; the transcript must not grow while it runs.
    british.mainWindow.onCall = [&, list = british.mainWindow.onCall](const std::string& call) {
        list(call);
        if (bg.ReplayActive == 0) return;
        if (lengthDuringReplay < 0) lengthDuringReplay = bg.TranscriptCount;
        grew = grew || bg.TranscriptCount != lengthDuringReplay;
    };
    PlayerSide_NewOrSaved(bg, british.setup, 1);
    EXPECT_EQ(messages.str().find("The recorded night could not be replayed."), std::string::npos) << messages.str();
    EXPECT_EQ(lengthDuringReplay, recorded);
    EXPECT_FALSE(grew) << "a replay records nothing";
    EXPECT_EQ(bg.Week, 2) << "the British computer rolls the week over after the replay";

    // The same message-list lines, each with the clock of its moment.
    EXPECT_EQ(british.messageList, german.messageList);

    // The war diary: the German night's lines less those only the German side sees, in order.
    std::set<std::string> germanOnly;
    for (int32_t i = 1; i <= recorded; ++i) {
        const NetParseResult entry = ParseNetMessage(bg.TurnTranscript[static_cast<std::size_t>(i)]);
        if (entry.message && entry.message->code == static_cast<int>(MessageCode::DiaryLine) &&
            entry.message->numbers[1] == SideCode::German)
            germanOnly.insert(entry.message->text);
    }
    bg.warDiary->Close();
    const std::vector<std::string> britishDiary = Lines(Bytes(WarDiaryPath(bg)));
    std::vector<std::string> expected;
    for (const std::string& line : germanDiary)
        if (!germanOnly.contains(line)) expected.push_back(line);
    ASSERT_GE(britishDiary.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), britishDiary.begin()))
        << "German diary:\n" << Bytes(WarDiaryPath(gg)) << "\nBritish diary:\n" << Bytes(WarDiaryPath(bg));
}

// The campaign as the game file writes it, section by section, with the transcript and its count
// left aside: two computers must agree on everything else of the campaign they pass on.
std::vector<std::string> CampaignSections(const GameState& g)
{
    const std::optional<std::string> file = CampaignToGameFile(g);
    if (!file) return {};
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < file->size();) {
        const std::size_t end = file->find("\r\n", start);
        lines.push_back(file->substr(start, end - start));
        start = end + 2;
    }
    // Section 1's seventh item is the count of section 9's lines: the transcript's, and ahead of
    // them the campaign's mark and roll-over seed, which are compared; its first the path of the
    // last save.
    std::vector<std::string> items;
    std::istringstream first(lines.empty() ? std::string() : lines[0]);
    for (std::string item; std::getline(first, item, ',');) items.push_back(item);
    if (items.size() <= 6) return {};
    const int counts[] = {1, 1, 1, 200, 100, 45, 44, g.MissionResultCount, std::stoi(items[6]), 1, 1};
    std::vector<std::string> sections;
    std::size_t line = 0;
    for (int count : counts) {
        std::string section;
        for (int i = 0; i < count && line < lines.size(); ++i, ++line) {
            const bool campaignLine =
                lines[line].rfind("\"167\xA6", 0) == 0 || lines[line].rfind("\"168\xA6", 0) == 0;
            if (sections.size() != 8 || campaignLine) section += lines[line] + "\n";
        }
        sections.push_back(section);
    }
    items[0].clear();
    items[6].clear();
    sections[0].clear();
    for (const std::string& item : items) sections[0] += item + ",";
    return sections;
}

// The receiving computer's campaign against the sender's as any computer reads it from the turn
// file (a load rebuilds the maps, the German sorties' types and the clock's text from the file).
void ExpectSameCampaign(const GameState& received, const GameState& sent, const fs::path& installation,
                        const std::string& when)
{
    std::ostringstream ignored;
    HeadlessGame reader(installation, ignored);
    const std::optional<std::string> bytes = CampaignToGameFile(sent);
    ASSERT_TRUE(bytes && LoadCampaignFromGameFile(reader.game(), *bytes)) << when;
    const std::vector<std::string> x = CampaignSections(received);
    const std::vector<std::string> y = CampaignSections(reader.game());
    ASSERT_EQ(x.size(), 11u) << when;
    ASSERT_EQ(y.size(), 11u) << when;
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_EQ(x[i], y[i]) << when << ": section " << i + 1;
}

// Three rounds of a game by e-mail between two installations, the turn files copied between
// their saved-games folders as a player would copy his mail. On the way the German player is
// sent a damaged turn file and the British player finds an old one. After each exchange the two
// computers hold the same campaign, and the German one shows the event the British one drew.
TEST_F(EmailTurn, ThreeRoundsBetweenTwoInstallationsKeepBothCopiesOfTheCampaignAlike)
{
    Computer british(folder / "british", messages);
    Computer german(folder / "german", messages);
    Game& bg = british.game();
    Game& gg = german.game();
    bg.dice.Seed(11);
    gg.dice.Seed(12);

    // The British player's new campaign of the golden night's week 1.
    british.files.fileName = "";
    PlayerSide_GameType(bg, british.setup, GameTypeCode::PlayByEmail);
    PlayerSide_Side(bg, british.setup, SideCode::British);
    ASSERT_TRUE(british.headless.LoadGameFile(GoldenNight / "week1.btl")) << messages.str();

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string week = "week" + std::to_string(round);
        ASSERT_EQ(bg.Week, round);

        // --- The British plan: the golden raids in the first two weeks, none in the third. ---
        NightScript plan = script;
        plan.playerSide = SideCode::British;
        plan.orders.clear();
        if (round > 1) {
            plan.weather.reset();
            plan.balances.reset();
        }
        if (round == 2) plan.raids.resize(2);
        if (round == 3) plan.raids.clear();
        ASSERT_EQ(ApplyNightPlan(bg, plan), std::vector<std::string>{}) << messages.str();
        ASSERT_EQ(british.SaveTurn(week, "lion"), SaveResult::Saved);
        const int16_t britishEvent = bg.CurrentEvent;
        const auto britishAfterSave = std::make_unique<GameState>(bg);

        // --- On the way: a damaged turn file leaves the German player at the set-up. ---
        if (round == 1) {
            const std::string whole = Bytes(british.SavedGames() / (week + ".raf"));
            std::ofstream(german.SavedGames() / "damaged.raf", std::ios::binary) << whole.substr(0, 20000);
            german.files.fileName = "damaged.raf";
            german.files.password = "";
            messages.str("");
            PlayerSide_GameType(gg, german.setup, GameTypeCode::PlayByEmail);
            PlayerSide_Side(gg, german.setup, SideCode::German);
            EXPECT_NE(messages.str().find("Cannot load"), std::string::npos) << messages.str();
            EXPECT_EQ(Windows(gg).ReturnToSetup, -1);
            EXPECT_TRUE(german.mainWindow.Timer(frmKAV::Timer1).enabled.value_or(false));
            EXPECT_EQ(german.files.scenarioShown, 0) << "no German planning follows";
            EXPECT_EQ(gg.Missions[31].MissionType, 0);
            // The return-to-setup timer: the set-up with a fresh campaign.
            Return_To_Game_Setup(gg);
        }

        // --- The German player takes the British turn: the same campaign on both computers. ---
        Mail("british", "german", week + ".raf");
        german.files.fileName = week + ".raf";
        german.files.password = round == 1 ? "" : "eagle";
        const int scenarios = german.files.scenarioShown;
        PlayerSide_GameType(gg, german.setup, GameTypeCode::PlayByEmail);
        PlayerSide_Side(gg, german.setup, SideCode::German);
        ASSERT_EQ(german.files.scenarioShown, scenarios + 1) << messages.str();
        ExpectSameCampaign(gg, *britishAfterSave, folder / "german", "the German computer took the British turn");
        EXPECT_EQ(gg.CurrentEvent, round == 1 ? 0 : britishEvent) << "the British computer's event";
        EXPECT_EQ(gg.BritishCP, britishAfterSave->BritishCP);

        // --- The German night, saved as his turn. ---
        std::unique_ptr<GameState> germanCopy;
        german.headless.onSaveCommand = [&] {
            if (german.SaveTurn(week, "eagle") == SaveResult::Saved) germanCopy = std::make_unique<GameState>(gg);
        };
        NightScript orders = script;
        orders.raids.clear();
        if (round > 1) {
            orders.orders.clear();
            orders.weather.reset();
            orders.balances.reset();
        }
        RunNight(german.headless, orders);
        ASSERT_TRUE(germanCopy) << "the German night ends in the save of his turn file";
        german.mainWindow.calls.Clear();

        // --- On the way: an old turn file is questioned, and "No" changes nothing. ---
        if (round == 3) {
            british.files.fileName = "week1.njg";
            british.files.password = "lion";
            british.files.answers = {"No"};
            messages.str("");
            const std::string notes = Bytes(british.SavedGames() / "E-mail turns.txt");
            PlayerSide_GameType(bg, british.setup, GameTypeCode::PlayByEmail);
            PlayerSide_Side(bg, british.setup, SideCode::British);
            PlayerSide_NewOrSaved(bg, british.setup, 1);
            EXPECT_NE(messages.str().find("This turn file is from week 1; your campaign is at week 3. Load it anyway?"),
                      std::string::npos)
                << messages.str();
            EXPECT_EQ(Windows(bg).ReturnToSetup, -1);
            EXPECT_EQ(bg.Week, 1) << "a fresh campaign, as before";
            EXPECT_EQ(bg.TranscriptCount, 0) << "nothing was replayed";
            EXPECT_EQ(Bytes(british.SavedGames() / "E-mail turns.txt"), notes);
            Return_To_Game_Setup(bg);
        }

        // --- The British player takes the German turn and watches the night. ---
        Mail("german", "british", week + ".njg");
        british.files.fileName = week + ".njg";
        british.files.password = "lion";
        british.files.answers.clear();
        std::unique_ptr<GameState> britishLoaded;
        british.files.afterLoad = [&] { britishLoaded = std::make_unique<GameState>(bg); };
        messages.str("");
        PlayerSide_GameType(bg, british.setup, GameTypeCode::PlayByEmail);
        PlayerSide_Side(bg, british.setup, SideCode::British);
        PlayerSide_NewOrSaved(bg, british.setup, 1);
        british.files.afterLoad = nullptr;
        EXPECT_EQ(messages.str().find("Load it anyway?"), std::string::npos) << "the answer to his turn";
        EXPECT_EQ(messages.str().find("could not be replayed"), std::string::npos) << messages.str();
        ASSERT_TRUE(britishLoaded);
        ExpectSameCampaign(*britishLoaded, *germanCopy, folder / "british", "the British computer took the German turn");
        EXPECT_EQ(bg.Week, round + 1) << "the British computer rolled the week over";
        british.mainWindow.calls.Clear();
    }
}

// The German password's slot of a game file (section 3, item 10), and the file with that slot
// emptied: the salted hash of a password is new at each save, the one part of two saves of one
// turn that may differ.
std::string GermanSlot(const std::string& file)
{
    const std::vector<std::string> lines = kav::testing::Lines(file);
    return lines.size() > 2 ? kav::testing::Items(lines[2]).at(9) : std::string();
}

std::string WithoutGermanSlot(std::string file)
{
    const std::string slot = GermanSlot(file);
    const std::size_t at = file.find(slot);
    return slot.empty() || at == std::string::npos ? file : file.replace(at, slot.size(), "\"\"");
}

// The clips of a turn file's record of the night.
int RecordedClips(const std::string& file)
{
    int clips = 0;
    for (const std::string& line : kav::testing::Lines(file))
        if (line.rfind("\"245\xA6", 0) == 0) ++clips;
    return clips;
}

// Nothing when two files are the same bytes; otherwise their first line that differs.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    if (a == b) return {};
    const std::vector<std::string> x = kav::testing::Lines(a), y = kav::testing::Lines(b);
    for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
        if (x[i] != y[i]) return "line " + std::to_string(i + 1) + ":\n  " + x[i] + "\n  " + y[i];
    return std::to_string(x.size()) + " lines against " + std::to_string(y.size());
}

// The German computer plays its week from the seed the British turn file carries. The same
// British turn, loaded twice by a program whose own dice stand elsewhere each time and played
// with the same orders, gives one week: the special event commits the same Gruppe to daylight
// operations, and the night, its landing weather, its bookkeeping and the seed of the reply are
// the same. The German player watches the night at normal speed the first time and presses the
// speed button as soon as it wakes the second time: the two replies are the same bytes but for
// the salted hash of the password and the night's record of sounds and clips, which follows
// what he was shown (no clips, nor the sounds that stand in for them, at accelerated speed). A
// turn file from before the seeds plays its week from the campaign it holds, so it too gives one
// reply. The British computer replays such a reply without a line refused and holds the German
// computer's campaign.
TEST_F(EmailTurn, OneBritishTurnLoadedTwiceGivesOneGermanReply)
{
    constexpr int16_t kDaylightFighting = 12;  // a German Gruppe loses 30 % in daylight
    {
        Computer british(folder / "british", messages);
        Game& bg = british.game();
        PlayerSide_GameType(bg, british.setup, GameTypeCode::PlayByEmail);
        PlayerSide_Side(bg, british.setup, SideCode::British);
        PlanGoldenRaids(british);
        // Week 2, whose roll-over drew the daylight fighting for the German side.
        bg.Week = 2;
        bg.CurrentEvent = kDaylightFighting;
        Record_Week_Event(bg);
        ASSERT_EQ(british.SaveTurn("week2", "lion"), SaveResult::Saved);
    }
    const fs::path britishGames = folder / "british" / "Saved Games";
    const std::string turn = Bytes(britishGames / "week2.raf");
    const std::string old = kav::testing::WithoutTranscriptCodes(turn, {"169"});
    ASSERT_LT(old.size(), turn.size()) << "the British turn file carries the seed of the German week";
    Mail("british", "german", "week2.raf");
    std::ofstream(folder / "german" / "Saved Games" / "week2-old.raf", std::ios::binary) << old;

    NightScript orders = script;
    orders.raids.clear();
    std::unique_ptr<GameState> germanCopy;  // of the seeded turn's reply
    for (const std::string name : {"week2", "week2-old"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> replies, events;
        for (const uint64_t programSeed : {31u, 32u}) {
            SCOPED_TRACE(programSeed);
            const bool accelerated = programSeed == 32u;
            Computer german(folder / "german", messages);
            Game& gg = german.game();
            gg.services.panels = &german.panels;  // the special events card carries the event out
            gg.dice.Seed(programSeed);
            // Each box is answered with its first button: from the second load on the player
            // is asked whether he means the week he has played already, and then whether his
            // reply may be saved over the one before; he does, and it may.
            german.files.fileName = name + ".raf";
            german.files.password = "";
            PlayerSide_GameType(gg, german.setup, GameTypeCode::PlayByEmail);
            PlayerSide_Side(gg, german.setup, SideCode::German);
            ASSERT_EQ(gg.Week, 2) << messages.str();
            ASSERT_EQ(gg.CurrentEvent, kDaylightFighting);
            events.push_back(gg.SpecialEvents[kDaylightFighting].MSG.Trimmed());
            EndOfSpecialEvents(gg);  // the player closes the card

            std::unique_ptr<GameState> saved;
            german.headless.onSaveCommand = [&] {
                ASSERT_EQ(german.SaveTurn(name, "eagle"), SaveResult::Saved);
                saved = std::make_unique<GameState>(gg);
            };
            // The speed button wakes with the night's first take-off (its 270 in the record).
            bool pressed = false;
            int32_t read = 0;
            const auto pressSpeed = [&] {
                bool awake = false;
                for (; !pressed && read < gg.TranscriptCount; ++read) {
                    const std::string& entry = gg.TurnTranscript[static_cast<std::size_t>(read + 1)];
                    const NetParseResult parsed = ParseNetMessage(entry);
                    awake = awake || (parsed.message &&
                                      parsed.message->code == static_cast<int>(MessageCode::SpeedButton));
                }
                if (!accelerated || !awake) return;
                imgMMenu_Click(gg, CommandButton::Speed);
                pressed = gg.TickInterval == kFastTickMs;
            };
            RunNight(german.headless, orders, pressSpeed);
            ASSERT_EQ(pressed, accelerated);
            ASSERT_TRUE(saved) << "the German night ends in the save of his turn file";
            ASSERT_GE(saved->MissionResultCount, 1) << "the raids flew";
            if (name == "week2") germanCopy = std::move(saved);
            const std::string reply = Bytes(german.SavedGames() / (name + ".njg"));
            const std::string slot = GermanSlot(reply);
            ASSERT_GE(slot.size(), 2u);
            EXPECT_TRUE(CheckPassword(slot.substr(1, slot.size() - 2), "eagle"));
            replies.push_back(WithoutGermanSlot(reply));
        }
        EXPECT_NE(events[0].find("daylight operations"), std::string::npos) << events[0];
        EXPECT_EQ(events[0], events[1]) << "the event's Gruppe";
        // Every line but the sounds (240) and clips (245) of the night's record is the same.
        const std::vector<std::string> shown = {"240", "245"};
        EXPECT_EQ(FirstDifference(kav::testing::WithoutTranscriptCodes(replies[0], shown),
                                  kav::testing::WithoutTranscriptCodes(replies[1], shown)),
                  "");
        EXPECT_LT(RecordedClips(replies[1]), RecordedClips(replies[0]))
            << "the accelerated night shows only the clips before the press";
    }

    // The British player takes the reply of the seeded turn and watches the night.
    Mail("german", "british", "week2.njg");
    ASSERT_TRUE(germanCopy);
    Computer british(folder / "british", messages);
    Game& bg = british.game();
    std::unique_ptr<GameState> britishLoaded;
    british.files.afterLoad = [&] { britishLoaded = std::make_unique<GameState>(bg); };
    messages.str("");
    LoadReply(british, "week2.njg", "lion");
    EXPECT_EQ(messages.str().find("could not be replayed"), std::string::npos) << messages.str();
    EXPECT_EQ(messages.str().find("Load it anyway?"), std::string::npos) << "the answer to his turn";
    ASSERT_TRUE(britishLoaded);
    ExpectSameCampaign(*britishLoaded, *germanCopy, folder / "british", "the British computer took the German turn");
    EXPECT_EQ(bg.Week, 3);
}

}  // namespace
}  // namespace kav::tools
