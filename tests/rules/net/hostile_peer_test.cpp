// A peer that sends what no honest computer of the game sends: fields beyond their ranges, codes
// from the wrong side, file names that climb out of the saved-games folder, transfers that never
// began or never ended. Every such message is refused with its reason and changes, writes and
// sends nothing. The rows are made from the codec's own declarations, so a new code is covered
// as soon as it is declared.
#include <algorithm>
#include <functional>
#include <map>

#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/files/file_io.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_handlers.h"
#include "rules/protocol/send.h"
#include "rules/protocol/session_layer.h"
#include "rules/savegame/file_transfer.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/game_transfer.h"
#include "tests/rules/net/hostile_rows.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/game_file_support.h"
#include "tests/support/sample_campaign.h"

namespace kav::testing {
namespace {

std::string FileBegin(const std::string& name)
{
    NetMessage m(MessageCode::FileBegin);
    for (int f = 1; f <= 12; ++f) m.BareNumber(0);
    return m.Text(name).Finish();
}

std::string FileLine(const std::string& line)
{
    NetMessage m(MessageCode::FileLine);
    for (int f = 1; f <= 12; ++f) m.BareNumber(0);
    return m.Text(line).Finish();
}

std::string SaveCommand(int mode, const std::string& name)
{
    NetMessage m(MessageCode::PeerFileCommand);
    m.Number(mode);
    for (int f = 2; f <= 12; ++f) m.BareNumber(0);
    return m.Text(name).Finish();
}

// Every file under a folder with its size: what a refused message must leave as it was.
std::map<std::string, std::uintmax_t> FilesUnder(const std::filesystem::path& folder)
{
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return files;
}

class HostilePeer : public NetworkPairFixture {
protected:
    HostilePeer()
    {
        for (PeerComputer* c : {&host, &client}) sample::FillCampaign(*c->g, 12, 3, 25);
        host.g->PlayerSide = SideCode::German;
        client.g->PlayerSide = SideCode::British;
    }

    // Sends `text` to the computer and expects a refusal that names `piece`, with nothing of
    // the campaign, the installation folder or the network changed.
    void ExpectRefused(PeerComputer& c, const std::string& text, const std::string& piece)
    {
        const GameState before = *c.g;
        const auto files = FilesUnder(c.folder);
        const std::size_t callsBefore = c.fakes.calls.Entries().size();
        const std::string refusal = c.Receive(text);
        EXPECT_NE(refusal, "");
        EXPECT_NE(refusal.find(piece), std::string::npos) << refusal;
        EXPECT_TRUE(SameState(before, *c.g));
        EXPECT_EQ(FilesUnder(c.folder), files);
        EXPECT_EQ(c.fakes.calls.Entries().size(), callsBefore) << c.fakes.calls.Entries().back();
        PeerComputer& other = &c == &host ? client : host;
        EXPECT_EQ(other.ReceiveAll(), 0) << "nothing was sent";
    }
};

TEST_F(HostilePeer, EveryDeclaredFieldOneBeyondItsRangeIsRefused)
{
    const std::vector<HostileRow> rows = OutOfRangeRows();
    ASSERT_GT(rows.size(), 40u);
    for (const HostileRow& row : rows) {
        SCOPED_TRACE(row.label);
        ExpectRefused(row.toHost ? host : client, row.text, row.refusal);
    }
}

TEST_F(HostilePeer, EveryCodeFromTheSideThatNeverSendsItIsRefused)
{
    const std::vector<HostileRow> rows = WrongSideRows();
    ASSERT_GT(rows.size(), 20u);
    for (const HostileRow& row : rows) {
        SCOPED_TRACE(row.label);
        ExpectRefused(row.toHost ? host : client, row.text, row.refusal);
    }
}

TEST_F(HostilePeer, AReplayTakesOnlyTheCodesOfARecordedNight)
{
    client.g->GameType = GameTypeCode::PlayByEmail;
    client.g->ReplayActive = -1;
    ExpectRefused(client, FileBegin("week 12"), "recorded night");
    ExpectRefused(client, "7\xA6", "recorded night");
    EXPECT_EQ(client.Receive("231\xA6"), "");
}

TEST_F(HostilePeer, FileNamesThatCannotBeASavedGameAreRefused)
{
    for (const std::string& name : {std::string(""), std::string("   "), std::string("."), std::string(".."),
                                   std::string(".x"), std::string("dir\\.hidden"), std::string("a\x01" "b"),
                                   std::string(kLongestReceivedName, 'n')}) {
        SCOPED_TRACE(name);
        ExpectRefused(client, FileBegin(name), "file name");
        ExpectRefused(client, SaveCommand(2, name), "file name");
    }
}

TEST_F(HostilePeer, ATransferThatNeverBeganOrNeverEndedIsRefused)
{
    ExpectRefused(client, FileLine("a line"), "no game file");
    ExpectRefused(client, "3\xA6", "no game file");
    ExpectRefused(client, "4\xA6 2\xA6", "received whole");
    ASSERT_EQ(client.Receive(FileBegin("half")), "");
    ASSERT_EQ(client.Receive(FileLine("a line")), "");
    ExpectRefused(client, "4\xA6 2\xA6", "received whole");
    // A second beginning before the first file's end, each of which would greet a file.
    for (int i = 0; i < 3; ++i) ExpectRefused(client, FileBegin("again"), "already being received");
    EXPECT_EQ(client.fakes.notifications.calls.CountStartingWith("GameFileArriving"), 1);
    EXPECT_FALSE(std::filesystem::exists(client.SavedGames() / "half.btl"));
    // A file left unfinished by a computer that went is no longer on its way.
    host.g->services.network->Leave();
    client.ReceiveAll();
    EXPECT_FALSE(client.g->receivedFile.open);
}

TEST_F(HostilePeer, APeerCannotMakeThisComputerLoadASavedGame)
{
    std::filesystem::copy_file(KAV_STAGE_DIR "/start.kav", client.SavedGames() / "other.btl");
    const GameState before = *client.g;
    EXPECT_EQ(client.Receive(SaveCommand(1, "other")), "");
    EXPECT_TRUE(SameState(before, *client.g)) << "the load is ignored";
    EXPECT_EQ(client.g->gameFilesSaved, 0);
}

TEST_F(HostilePeer, NamesWithFolderPartsWriteOnlyTheirLastPartInTheSavedGamesFolder)
{
    for (const std::string& name : {std::string("..\\..\\x"), std::string("/etc/x"), std::string("../../x.btl")}) {
        SCOPED_TRACE(name);
        ++client.g->Week;  // a save is taken once in each phase of the week
        ASSERT_EQ(client.Receive(FileBegin(name)), "");
        ASSERT_EQ(client.Receive(FileLine("line")), "");
        ASSERT_EQ(client.Receive("3\xA6"), "");
        ASSERT_EQ(client.Receive(SaveCommand(2, name)), "");
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(client.SavedGames()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Each a new file beside the ones before it.
    EXPECT_EQ(names, (std::vector<std::string>{"x (2).btl", "x (3).btl", "x (4).btl", "x (5).btl", "x (6).btl", "x.btl"}));
    EXPECT_FALSE(std::filesystem::exists(client.folder.parent_path() / "x.btl"));
    EXPECT_FALSE(std::filesystem::exists(client.folder / "x.btl"));
}

// A file from the peer never takes the place of anything in the saved-games folder and never
// goes through a link placed there: it takes a free name beside it, the player is told that
// name, and a transfer loads the file under it. The game's own autosave still goes through the
// link the player put in its place.
TEST_F(HostilePeer, AReceivedFileIsAlwaysANewFileBesideWhatIsThere)
{
    namespace fs = std::filesystem;
    const fs::path saved = client.SavedGames();
    const fs::path outside = client.folder / "outside";
    fs::create_directories(outside);
    WriteFile((saved / "Game1.btl").string(), "the player's game");
    WriteFile((saved / "Game1 (2).btl").string(), "an older copy");
    WriteFile((outside / "AutoSave1.btl").string(), "the player's autosave");
    fs::create_symlink(outside / "AutoSave1.btl", saved / "AutoSave1.btl");
    fs::create_symlink(outside / "nothing.btl", saved / "Ghost.btl");  // a link that points nowhere yet
    fs::create_directories(saved / "Folder.btl");
    host.g->Week = 17;

    struct Case {
        std::string asked;
        std::string kept;
    };
    const Case transfers[] = {{"Game1", "Game1 (3).btl"},
                              {"AutoSave1.btl", "AutoSave1 (2).btl"},
                              {"Ghost", "Ghost (2).btl"},
                              {"Folder", "Folder (2).btl"},
                              {"Fresh", "Fresh.btl"}};
    int16_t week = 2;
    for (const Case& c : transfers) {
        SCOPED_TRACE(c.asked);
        client.fakes.notifications.calls.Clear();
        client.g->Week = ++week;  // each in a week of its own, where its box is the first
        Send_Game_Data(*host.g, c.asked);
        SendToPeer(*host.g, kLiveMessage, NetMessage(MessageCode::LoadReceivedFile).Number(int16_t{1}));
        client.ReceiveAll();
        host.ReceiveAll();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saved / c.kept)));
        EXPECT_EQ(client.g->GameFileName, c.kept);
        EXPECT_EQ(client.g->Week, 17) << "the file it took is the one loaded";
        const std::string told = "FileKeptUnderOtherName Received game saved as " + c.kept;
        EXPECT_EQ(client.fakes.notifications.calls.CountStartingWith("FileKeptUnderOtherName"),
                  c.kept == "Fresh.btl" ? 0 : 1) << "told only of a free name";
        if (c.kept != "Fresh.btl") {
            EXPECT_TRUE(client.fakes.notifications.calls.Contains(told));
        }
    }

    // A save the peer asks for is kept the same way.
    client.fakes.notifications.calls.Clear();
    ASSERT_EQ(client.Receive(SaveCommand(2, "Game1")), "");
    EXPECT_EQ(ReadFile((saved / "Game1 (4).btl").string()), CampaignToGameFile(*client.g).value());
    EXPECT_EQ(GameFileIoPath(*client.g), (saved / "Game1 (4).btl").string()) << "the file holds its own path";
    EXPECT_TRUE(client.fakes.notifications.calls.Contains("FileKeptUnderOtherName This game saved as Game1 (4).btl"));

    // Nothing that was there changed, and nothing outside the folder was reached.
    EXPECT_EQ(ReadFile((saved / "Game1.btl").string()), "the player's game");
    EXPECT_EQ(ReadFile((saved / "Game1 (2).btl").string()), "an older copy");
    EXPECT_EQ(ReadFile((outside / "AutoSave1.btl").string()), "the player's autosave");
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "nothing.btl")));
    EXPECT_TRUE(fs::is_directory(saved / "Folder.btl"));

    // The game's own save goes through the player's link, as it always has.
    ASSERT_EQ(client.Receive("0\xA6 5\xA6"), "");
    EXPECT_TRUE(fs::is_symlink(saved / "AutoSave1.btl"));
    EXPECT_EQ(ReadFile((outside / "AutoSave1.btl").string()), CampaignToGameFile(*client.g).value());
}

// A save the peer asks for writes a whole game file, and one kept beside a file of its name
// opens a box: a peer that asked a thousand times had a thousand files written and a box opened
// for each. One is taken in each phase of the week (the planning, the wait for the other
// computer's planning, the night); the others are refused like any bad message.
TEST_F(HostilePeer, OneSaveRequestIsTakenInEachPhaseOfTheWeek)
{
    namespace fs = std::filesystem;
    WriteFile((client.SavedGames() / "W5start.btl").string(), "the player's game");
    client.g->Week = 5;
    client.g->GamePhase = GamePhaseCode::Planning;
    struct Phase {
        const char* what;
        std::function<void(Game&)> enter;
        const char* kept;
    };
    const Phase phases[] = {
        {"the planning", [](Game&) {}, "W5start (2).btl"},
        {"the wait for the host's planning", [](Game& g) { g.PlanningHandover = 1; }, "W5start (3).btl"},
        {"the night",
         [](Game& g) {
             g.PlanningHandover = 0;
             g.GamePhase = GamePhaseCode::PulseResolving;
         },
         "W5start (4).btl"},
        {"the next week's planning",
         [](Game& g) {
             g.GamePhase = GamePhaseCode::Planning;
             g.Week = 6;
         },
         "W5start (5).btl"},
    };
    const std::string save = SaveCommand(2, "W5start");
    std::size_t files = 1;
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.what);
        phase.enter(*client.g);
        client.fakes.dialogs.answerBoxes.clear();
        const int savedBefore = client.g->gameFilesSaved;
        for (int i = 0; i < 300; ++i) Send_Net_Message(*host.g, kLiveMessage, save);
        EXPECT_EQ(client.ReceiveAll(), 300);
        EXPECT_EQ(client.g->gameFilesSaved, savedBefore + 1);
        EXPECT_EQ(FilesUnder(client.SavedGames()).size(), ++files);
        EXPECT_TRUE(fs::exists(client.SavedGames() / phase.kept));
        ASSERT_EQ(client.fakes.dialogs.answerBoxes.size(), 1u);
        EXPECT_EQ(client.fakes.dialogs.answerBoxes[0].text,
                  "This game saved as \"" + std::string(phase.kept) + "\" beside the file of that name.");
        ExpectRefused(client, save, "already in this phase of the week");
    }
    EXPECT_EQ(ReadFile((client.SavedGames() / "W5start.btl").string()), "the player's game");
}

// Games the peer sends, each kept beside the last of its name: a peer that sent 150 tiny ones had
// a box opened for each, and one for each that found no free name. A burst opens one box in a
// phase of the week and tells the rest in the status window. What the peer has written in a
// session is bounded: past the bound nothing more is written, neither a game it sends nor a save
// it asks for, and the status window says why; the next session starts again from nothing.
TEST_F(HostilePeer, FilesFromThePeerOpenOneBoxInAPhaseAndAreBoundedInASession)
{
    namespace fs = std::filesystem;
    client.g->Week = 5;
    const auto transfer = [&](const std::string& name) {
        Send_Net_Message(*host.g, kLiveMessage, FileBegin(name));
        Send_Net_Message(*host.g, kLiveMessage, FileLine("a game"));
        Send_Net_Message(*host.g, kLiveMessage, "3\xA6");
    };
    const auto lastStatusLine = [&] { return client.g->peerStatusLines.back(); };

    // A burst of one name: the first is kept under it, the next 99 beside it, then no name is free.
    for (int i = 0; i < 150; ++i) transfer("W5start");
    EXPECT_EQ(client.ReceiveAll(), 450);
    EXPECT_EQ(host.ReceiveAll(), 150) << "each transfer's end is answered";
    ASSERT_EQ(client.fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(client.fakes.dialogs.answerBoxes[0].text, "Received game saved as \"W5start (2).btl\" beside the file of that name.");
    EXPECT_EQ(FilesUnder(client.SavedGames()).size(), std::size_t{kNewFileNameTries});
    EXPECT_TRUE(lastStatusLine().starts_with("Cannot save ... ")) << lastStatusLine();
    EXPECT_TRUE(lastStatusLine().ends_with("W5start.btl: No free file name was left in the folder.")) << lastStatusLine();
    EXPECT_EQ(client.fakes.notifications.calls.CountStartingWith("FileKeptUnderOtherName"), 1);

    // Up to the bound with names of their own, and not one more.
    for (int n = kNewFileNameTries + 1; n <= kMostFilesFromPeer; ++n) transfer("G" + std::to_string(n));
    client.ReceiveAll();
    host.ReceiveAll();
    EXPECT_EQ(FilesUnder(client.SavedGames()).size(), std::size_t{kMostFilesFromPeer});
    const auto filesAtTheBound = FilesUnder(client.SavedGames());
    const int greeted = client.fakes.notifications.calls.CountStartingWith("GameFileArriving");
    transfer("One more");
    EXPECT_EQ(client.ReceiveAll(), 3);
    EXPECT_EQ(client.fakes.notifications.calls.CountStartingWith("GameFileArriving"), greeted)
        << "a file that will not be written is not greeted with a fanfare";
    EXPECT_EQ(lastStatusLine(), "Received game not saved as \"One more.btl\": the other computer has had " +
                                    std::to_string(kMostFilesFromPeer) + " files written in this session, the most it may");
    Send_Net_Message(*host.g, kLiveMessage, SaveCommand(2, "Asked"));
    EXPECT_EQ(client.ReceiveAll(), 1);
    EXPECT_EQ(lastStatusLine(), "This game not saved as \"Asked.btl\": the other computer has had " +
                                    std::to_string(kMostFilesFromPeer) + " files written in this session, the most it may");
    EXPECT_EQ(FilesUnder(client.SavedGames()), filesAtTheBound);
    EXPECT_EQ(client.g->gameFilesSaved, 0);
    EXPECT_EQ(client.fakes.dialogs.answerBoxes.size(), 1u);
    host.ReceiveAll();
    ExpectRefused(client, "4\xA6 2\xA6", "received whole");

    // A new session: written again, up to the bound of bytes.
    Exit_Network(*client.g);
    ASSERT_EQ(client.Receive(FileBegin("Next session")), "");
    ASSERT_EQ(client.Receive(FileLine("a game")), "");
    ASSERT_EQ(client.Receive("3\xA6"), "");
    EXPECT_TRUE(fs::exists(client.SavedGames() / "Next session.btl"));
    client.g->peerFiles.bytes = kMostBytesFromPeer;
    ASSERT_EQ(client.Receive(FileBegin("Too much")), "");
    ASSERT_EQ(client.Receive("3\xA6"), "");
    EXPECT_FALSE(fs::exists(client.SavedGames() / "Too much.btl"));
    EXPECT_NE(lastStatusLine().find("64 MiB written in this session"), std::string::npos) << lastStatusLine();
}

TEST_F(HostilePeer, ATransferBeyondTheSizeOfAnyGameFileWritesNothing)
{
    std::filesystem::copy_file(KAV_STAGE_DIR "/start.kav", client.SavedGames() / "big.btl");
    const auto sizeBefore = std::filesystem::file_size(client.SavedGames() / "big.btl");
    ASSERT_EQ(client.Receive(FileBegin("big")), "");
    const std::string line(60000, 'z');
    for (int i = 0; i < 80; ++i) ASSERT_EQ(client.Receive(FileLine(line)), "");
    ASSERT_EQ(client.Receive("3\xA6"), "");
    host.ReceiveAll();  // the client's answer that the transfer has ended
    EXPECT_EQ(std::filesystem::file_size(client.SavedGames() / "big.btl"), sizeBefore);
    ExpectRefused(client, "4\xA6 2\xA6", "received whole");
}

TEST_F(HostilePeer, ThroughTheReceiveLoopARefusedMessageLeavesOnlyItsLineInTheListAndTheClientsRecord)
{
    const std::string text = "110\xA6 46\xA6 0\xA6 0\xA6 0\xA6 0\xA6 0\xA6 0\xA6 1\xA6 0\xA6 0\xA6 1\xA6";
    GameState expected = *client.g;
    const long long count = expected.TranscriptCount + 1;
    ResizeTurnTranscript(expected, count);
    expected.TurnTranscript[static_cast<std::size_t>(count)] = text;
    Send_Net_Message(*host.g, kRecordedMessage, text);
    ASSERT_EQ(client.ReceiveAll(), 1);
    EXPECT_TRUE(SameState(expected, *client.g));
    EXPECT_EQ(client.g->peerStatusLines.back(), text);
}

// The quit notice tells the player once that the other computer is gone. A peer that sends a
// thousand of them and then leaves opened a thousand boxes, one after the other, long after it
// had gone; the later ones are refused. A computer that joins afterwards is told of again.
TEST_F(HostilePeer, AThousandQuitNoticesOpenOneBox)
{
    host.g->InSession = true;
    const std::string quit = NetMessage(MessageCode::PlayerQuit).Finish();
    for (int i = 0; i < 1000; ++i) Send_Net_Message(*client.g, kLiveMessage, quit);
    EXPECT_EQ(host.ReceiveAll(), 1000);
    pair.client.Leave();
    EXPECT_EQ(host.ReceiveAll(), 1);
    ASSERT_EQ(host.fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(host.fakes.dialogs.answerBoxes[0].text, "The other player has quit the game!");
    EXPECT_NE(host.Receive(quit), "");

    InMemoryNetwork::Connect(pair.host, pair.client);
    host.ReceiveAll();
    Send_Net_Message(*client.g, kLiveMessage, quit);
    host.ReceiveAll();
    EXPECT_EQ(host.fakes.dialogs.answerBoxes.size(), 2u) << "the new peer's quit is told";
}

// The set-up messages that come once for something the receiver did, or once in a game or a
// week: one more is refused like any bad message, and changes, plays and sends nothing. The
// host's answer to "settings closed" is a fanfare and a chat line, and a peer that sent
// thousands of them kept the host's player waiting for hours.
TEST_F(HostilePeer, SetUpMessagesThatComeOnceAreRefusedPastTheirCount)
{
    const auto control = [](int sub) { return NetMessage(MessageCode::SessionControl).BareNumber(sub).Finish(); };
    struct Once {
        const char* what;
        bool toHost;
        std::function<void()> before;  // what the receiver did that the message answers
        std::string text;
        std::string refusal;
    };
    const Once messages[] = {
        {"the client's settings closed", true, nullptr, control(SessionControlCode::ClientSettingsDone),
         "closed its settings for this game already"},
        {"the host's start of the game", false, nullptr, control(SessionControlCode::StartGame), "started this game already"},
        {"the client's end of planning", true, nullptr, control(SessionControlCode::ClientPlanningDone),
         "client's planning is over already"},
        {"the host's end of planning", false, nullptr, control(SessionControlCode::HostPlanningDone),
         "host's planning is over already"},
        {"the receipt of a game file", true, [&] { Send_Game_Data(*host.g, "Sent"); }, control(SessionControlCode::GameDataReceived),
         "no game file sent waits for its receipt"},
        {"the load of a received game", false,
         [&] {
             Send_Game_Data(*host.g, "Sent");
             client.ReceiveAll();
         },
         "4\xA6 2\xA6", "received whole"},
    };
    for (const Once& m : messages) {
        SCOPED_TRACE(m.what);
        PeerComputer& to = m.toHost ? host : client;
        PeerComputer& from = m.toHost ? client : host;
        if (m.before) m.before();
        EXPECT_EQ(to.Receive(m.text), "");
        from.ReceiveAll();
        to.ReceiveAll();
        ExpectRefused(to, m.text, m.refusal);
    }
    // A new session owes the same answers again.
    Exit_Network(*host.g);
    client.ReceiveAll();
    EXPECT_EQ(host.Receive(control(SessionControlCode::ClientSettingsDone)), "");
    ExpectRefused(host, control(SessionControlCode::GameDataReceived), "no game file sent");
}

TEST_F(HostilePeer, PlanningAndWeekMessagesThatWouldBreakARecordAreRefusedWhole)
{
    struct Case {
        const char* label;
        bool toHost;
        std::function<void(Game&)> setUp;
        std::string text;
        std::string piece;
    };
    const auto raidUnit = [](MessageCode code, int raid, int unit) {
        return NetMessage(code).Number(raid).BareNumber(0).BareNumber(0).Number(unit).Finish();
    };
    const Case cases[] = {
        {"unbasing a Gruppe without airfield", true, [](Game& g) { g.Units[5].BaseAirfield = 0; },
         NetMessage(MessageCode::AirfieldAssign).BareNumber(2).Number(5).Finish(), "no airfield"},
        {"basing a Gruppe on no airfield", true, [](Game&) {},
         NetMessage(MessageCode::AirfieldAssign).BareNumber(1).Number(5).BareNumber(0).Finish(), "needs an airfield"},
        {"a city's flak beyond 16 bits", true, [](Game& g) { g.Targets[20].Flak = INT16_MAX; },
         NetMessage(MessageCode::FlakAdd).Number(20).Finish(), "overflow"},
        {"flak in transit beyond 16 bits", true, [](Game& g) { g.FlakInTransit = INT16_MAX; },
         NetMessage(MessageCode::FlakRemove).Number(20).Finish(), "overflow"},
        {"a slot's aircraft beyond 16 bits", true, [](Game& g) { g.Units[40].Ready1 = INT16_MAX - 2; },
         NetMessage(MessageCode::UnitReplacement)
             .Number(40).BareNumber(1).BareNumber(0).Number(4).Number(60).Number(60).BareNumber(0).Number(3).Finish(),
         "overflow"},
        {"a raid's aircraft beyond 16 bits", true,
         [](Game& g) {
             for (int n = 40; n <= 42; ++n) g.Units[n].Ready1 = 12000;
             g.Units[41].Mission = 31;
             g.Units[42].Mission = 31;
         },
         raidUnit(MessageCode::RaidAddUnit, 31, 40), "overflow"},
        {"a re-aimed raid's squadrons beyond 16 bits", true,
         [](Game& g) {
             for (int n = 40; n <= 42; ++n) {
                 g.Units[n].Mission = 31;
                 g.Units[n].Ready1 = 12000;
             }
         },
         NetMessage(MessageCode::RaidTarget).Number(31).Number(20).Finish(), "overflow"},
        {"German bonus points beyond 16 bits", false,
         [](Game& g) {
             g.GermanBonusPoints = INT16_MAX;
             g.GamePhase = GamePhaseCode::BetweenPulses;  // the results come at the night's end
         },
         NetMessage(MessageCode::WeekResults)
             .Number(100).Number(5).Number(10).Number(3).Number(1).Number(50).Number(0).Number(0).Number(0).Number(0)
             .Number(41).Number(1).Text("T1").Text("T2").Number(0).Number(0).Finish(),
         "bonus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PeerComputer& to = c.toHost ? host : client;
        c.setUp(*to.g);
        ExpectRefused(to, c.text, c.piece);
    }
}

}  // namespace
}  // namespace kav::testing
