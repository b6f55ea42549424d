// The dispatcher of received messages, family by family: what each code does on the computer
// that receives it. The senders' texts are built as the senders build them.
#include "rules/protocol/dispatcher.h"

#include <fstream>
#include <sstream>

#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/war_diary.h"
#include "rules/savegame/game_file.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"

namespace kav::testing {
namespace {

// Renders a built message into the text that would travel, so each test feeds the dispatcher
// exactly what a sender produces.
std::string Text(const NetMessage& m) { return m.Finish(); }

// A session-control message carrying only its sub-code, written as a bare number field.
std::string Control(int sub) { return Text(NetMessage(MessageCode::SessionControl).BareNumber(sub)); }

// Whether the windows were told `expected` in that order (other notifications may come between).
::testing::AssertionResult ToldInOrder(const fakes::CallLog& told, const std::vector<std::string>& expected)
{
    // Holds the index of the previous match. Each expected entry is searched only from the next
    // index on, so order is enforced while other entries may sit between. Example: told {A, X, B}
    // and expected {A, B}: A is found at 0, then B is searched from 1 and found at 2. Expected {B,
    // A} instead finds B at 2, searches for A from 3 and fails.
    int after = -1;
    for (const std::string& e : expected) {
        const auto& all = told.Entries();
        const auto it = std::find(all.begin() + (after + 1), all.end(), e);
        if (it == all.end()) {
            std::string got;
            for (const std::string& t : all) got += " [" + t + "]";
            // The failure lists everything that was told, each entry in brackets, so a reordering
            // shows at once.
            return ::testing::AssertionFailure() << "\"" << e << "\" not told after the one before; told:" << got;
        }
        after = static_cast<int>(it - all.begin());
    }
    return ::testing::AssertionSuccess();
}

// Both computers get the same sample campaign; the client plays the British side and the host the
// German, and several cases below depend on that split.
class Dispatching : public NetworkPairFixture {
protected:
    Dispatching()
    {
        sample::FillCampaign(*client.g, 1, 0, 0);
        client.g->PlayerSide = SideCode::British;
        sample::FillCampaign(*host.g, 1, 0, 0);
        host.g->PlayerSide = SideCode::German;
    }

    // Closes the war diary before reading its file back whole. Binary mode keeps the \r\n line
    // ends that the diary checks compare against.
    std::string DiaryOf(PeerComputer& c)
    {
        c.g->warDiary->Close();
        std::ifstream in(WarDiaryPath(*c.g), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

// Each text is either a code or sub-code the dispatcher does not handle, or text with no separator
// at all. Every one must return an empty answer and leave the client's whole state equal to its
// snapshot.
TEST_F(Dispatching, UnknownCodesAndSubCodesDoNothing)
{
    for (const std::string& text : {std::string("13\xA6 1\xA6"), std::string("999\xA6"), Control(6), Control(0),
                                   std::string("no separator at all")}) {
        SCOPED_TRACE(text);
        const GameState before = *client.g;
        EXPECT_EQ(client.Receive(text), "");
        EXPECT_TRUE(SameState(before, *client.g));
    }
    // The status window shows every message received; nothing else is touched.
    for (const std::string& call : client.fakes.calls.Entries()) EXPECT_EQ(call, "RefreshStatus");
    // The client sent nothing back, so the host's queue stays empty.
    EXPECT_EQ(host.ReceiveAll(), 0) << "nothing answers";
}

TEST_F(Dispatching, VideoOptionSwitchesTheVideosAndAMissingFieldReadsOff)
{
    struct Case {
        const char* text;
        int16_t before, after;
    };
    // VideosOn holds -1 for on and 0 for off. A value other than 0 or 1 leaves the flag as it was,
    // so the last case starts at -1 and stays there.
    const Case cases[] = {
        {"14\xA6 1\xA6", 0, -1},
        {"14\xA6 0\xA6", -1, 0},
        {"14\xA6", -1, 0},          // no field 1: it reads 0
        {"14\xA6 7\xA6", -1, -1},   // any other value: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        host.g->VideosOn = c.before;
        EXPECT_EQ(host.Receive(c.text), "");
        EXPECT_EQ(host.g->VideosOn, c.after);
    }
}

TEST_F(Dispatching, ScenarioSyncGivesTheClientTheHostsValuesAndItKeepsTheHandicaps)
{
    // The start handicaps differ on purpose from the synced -7 and 25, so the later
    // Apply_Scenario_Settings call shows it does not bring back the client's own values.
    client.g->StartHandicaps = ScenarioHandicaps{10, 20};
    NetMessage sync(MessageCode::ScenarioSync);
    // The eight numbers are read in this order: German and British difficulty, He219 availability,
    // German setup, British nightfighter availability, Gruppe composition, then the interception
    // and bombing handicaps.
    for (int v : {3, 4, 1, 0, 2, 1, -7, 25}) sync.Number(v);
    ASSERT_EQ(client.Receive(Text(sync)), "");
    EXPECT_EQ(client.g->GermanDifficulty, 3);
    EXPECT_EQ(client.g->BritishDifficulty, 4);
    EXPECT_EQ(client.g->He219Availability, 1);
    EXPECT_EQ(client.g->GermanSetup, 0);
    EXPECT_EQ(client.g->BritishNFAvailability, 2);
    EXPECT_EQ(client.g->GruppeComposition, 1);
    EXPECT_EQ(client.g->InterceptionHandicap, -7);
    EXPECT_EQ(client.g->BombingHandicap, 25);
    // The client's own scenario window closes and applies the settings once more.
    Apply_Scenario_Settings(*client.g);
    EXPECT_EQ(client.g->InterceptionHandicap, -7);
    EXPECT_EQ(client.g->BombingHandicap, 25);
}

TEST_F(Dispatching, MissionPositionTakesWholeMapPixels)
{
    client.fakes.notifications.showOnWindows = false;
    // Fields after the slot: position X and Y, destination X and Y, then six small values checked
    // below. The coordinates come out as whole pixels, rounded half to even: 512.5 gives 512,
    // 300.25 gives 300 and -40.5 gives -40.
    const std::string text = Text(NetMessage(MessageCode::MissionPosition)
                                      .Number(33).Number(512.5f).Number(300.25f).Number(700.0f).Number(-40.5f)
                                      .Number(6).Number(-1).Number(1).Number(0).Number(2).Number(1));
    ASSERT_EQ(client.Receive(text), "");
    const Mission& m = client.g->Missions[33];
    EXPECT_EQ(m.X, 512.0f);
    EXPECT_EQ(m.Y, 300.0f);
    EXPECT_EQ(m.DestX, 700.0f);
    EXPECT_EQ(m.DestY, -40.0f);  // half to even
    EXPECT_EQ(m.Activity, 6);
    EXPECT_EQ(m.Detected, -1);
    EXPECT_EQ(m.Side, 1);
    EXPECT_EQ(m.ContactCount, 2);
    EXPECT_EQ(m.MissionType, 1);
    EXPECT_TRUE(client.fakes.notifications.calls.Contains("MissionMovedByHost 33"));
}

TEST_F(Dispatching, DiaryLinesOfTheOtherSideAreNotWritten)
{
    // The host's opening of the night: the client enters it, then the record starts.
    ASSERT_EQ(client.Receive(Control(SessionControlCode::NightEnter)), "");
    // The night start opens the diary, which begins with its "Operational Summary for" heading.
    ASSERT_EQ(client.Receive(Text(NetMessage(MessageCode::NightStart))), "");
    // The first number names the side a line is for. The British client drops the German-only line
    // but writes the shared and the British lines in arrival order, each ending in \r\n.
    EXPECT_EQ(client.Receive(Text(NetMessage(MessageCode::DiaryLine).Number(2).Text("German only"))), "");
    EXPECT_EQ(client.Receive(Text(NetMessage(MessageCode::DiaryLine).Number(0).Text("For both"))), "");
    EXPECT_EQ(client.Receive(Text(NetMessage(MessageCode::DiaryLine).Number(1).Text("British only"))), "");
    const std::string diary = DiaryOf(client);
    EXPECT_NE(diary.find("Operational Summary for"), std::string::npos);
    EXPECT_EQ(diary.find("German only"), std::string::npos);
    EXPECT_NE(diary.find("For both\r\nBritish only\r\n"), std::string::npos);
}

TEST_F(Dispatching, FighterLaunchMakesANightfighterSortieThatTakesOffNextPulse)
{
    Game& g = *client.g;
    client.fakes.notifications.showOnWindows = false;
    g.Pulse = 14;
    g.GamePhase = GamePhaseCode::BetweenPulses;
    // The four ready counts add up to 9 + 3 + 0 + 1 = 13, the Aircraft count the sortie must
    // carry.
    g.Units[7].Ready1 = 9;
    g.Units[7].Ready2 = 3;
    g.Units[7].Ready3 = 0;
    g.Units[7].Ready4 = 1;
    const std::string text = Text(NetMessage(MessageCode::FighterLaunch)
                                      .Number(7).Number(610.0f).Number(220.0f).Number(33).Number(7).Number(1));
    ASSERT_EQ(client.Receive(text), "");
    const Mission& m = g.Missions[7];
    EXPECT_EQ(m.Activity, ActivityCode::Ordered);
    EXPECT_EQ(m.MissionType, TypeCode::GermanNightfighter);
    EXPECT_EQ(m.Unit, 7);
    EXPECT_EQ(m.TargetRaid, 33);
    EXPECT_EQ(m.Order, OrderCode::Hunt);
    EXPECT_EQ(m.Speed, 270);  // as the sender's own launch flies
    // The launch arrives at pulse 14, so the sortie is set to take off at 14 + 1 = 15.
    EXPECT_EQ(m.TakeoffPulse, 15);
    EXPECT_EQ(m.Aircraft, 13);
    EXPECT_EQ(m.Side, SideCode::German);
    EXPECT_EQ(m.DestX, 610.0f);
    EXPECT_EQ(m.Name, g.Units[7].Name.RTrimmed());
    EXPECT_EQ(g.Units[7].Status, StatusCode::Committed);
    EXPECT_EQ(g.Units[7].Mission, 7);
    EXPECT_TRUE(ToldInOrder(client.fakes.notifications.calls, {"SortieLaunched 7"})) << "its icon is shown";
}

TEST_F(Dispatching, SpeedButtonByPlayerAndGame)
{
    struct Case {
        int16_t gameType, side;
        const char* told;  // whether the player may change the speed
    };
    // Only a British player on a network client is told he may not change the speed; a
    // play-by-email game or a German player may.
    const Case cases[] = {
        {GameTypeCode::NetworkClient, SideCode::British, "NightAtNormalSpeed no"},
        {GameTypeCode::PlayByEmail, SideCode::British, "NightAtNormalSpeed yes"},
        {GameTypeCode::NetworkClient, SideCode::German, "NightAtNormalSpeed yes"},
    };
    client.fakes.notifications.showOnWindows = false;
    for (const Case& c : cases) {
        client.fakes.notifications.calls.Clear();
        // Folds game type and side into one number so a failing case can be told apart in the
        // trace.
        SCOPED_TRACE(c.gameType * 10 + c.side);
        client.g->GameType = c.gameType;
        client.g->PlayerSide = c.side;
        // A play-by-email case needs its replay marked active (-1); the network cases have none.
        client.g->ReplayActive = c.gameType == GameTypeCode::PlayByEmail ? -1 : 0;
        client.g->GamePhase = GamePhaseCode::PulseResolving;  // the night's first pulse sends it
        ASSERT_EQ(client.Receive(Text(NetMessage(MessageCode::SpeedButton))), "");
        EXPECT_TRUE(ToldInOrder(client.fakes.notifications.calls, {c.told}));
    }
}

TEST_F(Dispatching, NightResetEmptiesTheRecordAndSavesTheClientsAutosave)
{
    // Non-empty records, so the reset has something to empty.
    ResizeTurnTranscript(*client.g, 4);
    ResizeMissionResults(*client.g, 2);
    client.fakes.notifications.showOnWindows = false;
    ASSERT_EQ(client.Receive(Control(SessionControlCode::NightReset)), "");
    EXPECT_EQ(client.g->TranscriptCount, 0);
    EXPECT_EQ(client.g->MissionResultCount, 0);
    // The autosave lands in the client's own saved-games folder under this fixed name.
    EXPECT_TRUE(std::filesystem::exists(client.SavedGames() / "AutoSave1.btl"));
    EXPECT_TRUE(ToldInOrder(client.fakes.notifications.calls, {"WaitBegan", "WaitEnded", "ClientNightPrepared"}));
}

TEST_F(Dispatching, TheClientsSettingsAnswerIsTheChatLineLetsPlay)
{
    // The padded nick comes back trimmed as the chat line's last field.
    host.g->PlayerNick = "  Host ";
    ASSERT_EQ(host.Receive(Control(SessionControlCode::ClientSettingsDone)), "");
    ASSERT_EQ(client.ReceiveAll(), 1);
    EXPECT_EQ(client.g->peerStatusLines.back(),
              "6\xA6" "1\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6" "0\xA6"
              "Let's Play...\xA6" "Host\xA6");
}

TEST_F(Dispatching, PauseAndResumeOnTheClient)
{
    // How the pause shows (maps shut, "Pausing Game...", "Game Paused", the speed button after
    // it) is the window's: tests/windows/display/clock_face_test.cpp.
    Game& g = *client.g;
    const fakes::CallLog& told = client.fakes.notifications.calls;
    client.fakes.notifications.showOnWindows = false;
    // The interval is checked again after resuming, to prove the pause does not change the night's
    // speed.
    g.TickInterval = 200;
    g.GamePhase = GamePhaseCode::BetweenPulses;
    // The first text pauses the night and shuts a British player's maps. The second brings the
    // pause's confirmation, and the third resumes.
    ASSERT_EQ(client.Receive("12\xA6 1\xA6"), "");
    EXPECT_EQ(g.Running, kPaused);
    EXPECT_TRUE(ToldInOrder(told, {"NightPaused no"})) << "a British player's maps are shut";
    EXPECT_FALSE(told.Contains("NightPauseConfirmed")) << "the pause is not yet confirmed";
    ASSERT_EQ(client.Receive("12\xA6 2\xA6"), "");
    EXPECT_TRUE(ToldInOrder(told, {"NightPaused no", "NightPauseConfirmed"}));
    ASSERT_EQ(client.Receive("12\xA6 0\xA6"), "");
    EXPECT_EQ(g.Running, kRunning);
    EXPECT_EQ(g.TickInterval, 200) << "the night goes on at the speed it had";
    EXPECT_TRUE(ToldInOrder(told, {"NightPaused no", "NightPauseConfirmed", "NightResumed"}));

    // A German player with the German pause feature keeps his maps.
    g.PlayerSide = SideCode::German;
    // -1 switches on the German pause feature, under which the maps stay open.
    g.GermanPause = -1;
    client.fakes.notifications.calls.Clear();
    ASSERT_EQ(client.Receive("12\xA6 1\xA6"), "");
    EXPECT_TRUE(ToldInOrder(told, {"NightPaused yes"}));
}

TEST_F(Dispatching, AGameFileTravelsWholeAndLoadsOnTheClient)
{
    std::optional<std::string> file = CampaignToGameFile(*host.g);
    ASSERT_TRUE(file);
    std::vector<std::string> lines;
    // Splits the file at each \r\n, stepping start past both bytes. A last line without \r\n takes
    // the rest, and a trailing \r\n adds no empty line because start then equals the size and the
    // loop ends.
    for (std::size_t start = 0; start < file->size();) {
        std::size_t end = file->find("\r\n", start);
        if (end == std::string::npos) end = file->size();
        lines.push_back(file->substr(start, end - start));
        start = end + 2;
    }
    client.fakes.notifications.showOnWindows = false;
    host.fakes.notifications.showOnWindows = false;
    // Without this count the client's receipt would have no sent file to confirm on the host.
    host.g->peerAnswers.filesUnconfirmed = 1;  // the host counts the file it sends
    NetMessage begin(MessageCode::FileBegin);
    for (int f = 1; f <= 12; ++f) begin.BareNumber(0);
    // Twelve empty fields, then the file's name. Only its last part, "week 1", names the saved
    // file, and the leading relative folders are not followed.
    ASSERT_EQ(client.Receive(Text(begin.Text("..\\..\\week 1"))), "");
    EXPECT_TRUE(ToldInOrder(client.fakes.notifications.calls, {"WaitBegan", "GameFileArriving"}));
    for (const std::string& line : lines) {
        // The long form for lines that hold the separator, as the transcript's lines do.
        NetMessage m(MessageCode::FileLine);
        // A line holding the separator would split into fields, so it goes with five extra fields
        // before its text.
        const bool longForm = line.find('\xA6') != std::string::npos;
        for (int f = 1; f <= 12; ++f) m.BareNumber(0);
        if (longForm) m.Text("0").Text("0").BareNumber(0).BareNumber(0).BareNumber(0);
        ASSERT_EQ(client.Receive(Text(m.Text(line))), "") << line;
    }
    EXPECT_FALSE(std::filesystem::exists(client.SavedGames() / "week 1.btl")) << "nothing is written before the end";
    // The bare file-end message writes the file and makes the client answer the host.
    ASSERT_EQ(client.Receive("3\xA6"), "");
    EXPECT_TRUE(std::filesystem::exists(client.SavedGames() / "week 1.btl"));
    EXPECT_EQ(host.ReceiveAll(), 1) << "GameDataReceived";
    EXPECT_EQ(host.g->peerStatusLines.back(), "0\xA6" "14\xA6");
    EXPECT_TRUE(host.fakes.notifications.calls.Contains("PeerWaitOver"));

    // A week unlike the host's, so the load shows by bringing the week back to the host's value.
    client.g->Week = 9;
    client.fakes.notifications.calls.Clear();
    ASSERT_EQ(client.Receive("4\xA6 2\xA6"), "");
    EXPECT_EQ(client.g->Week, host.g->Week);
    // Loaded, then the side's look, then the wait for the host: the status label shows it anew.
    EXPECT_TRUE(ToldInOrder(client.fakes.notifications.calls,
                            {"GameLoaded 1", "WaitEnded", "PlayerSideAssigned", "PeerWaitOver", "WaitingOnHost"}));
    // A load that round-trips to the same game file text means the client holds the host's
    // campaign exactly.
    EXPECT_EQ(CampaignToGameFile(*client.g), file) << "the loaded campaign is the host's";
}

// A game file from the client (its player saved over a file of his) blinks "Receiving Game
// Data..." on the host while it comes, under the hourglass; its end, or the client's going while
// it is unfinished, ends both: no LoadReceivedFile follows on this path to end them.
TEST_F(Dispatching, TheHostsLabelStopsSayingAGameFileArrivesOnceItIsInOrItsSenderIsGone)
{
    // The label and its blink timer are read from the host's fake main window, as the host's
    // player would see them.
    const auto label = [&] { return host.fakes.mainWindow.State(frmKAV::lblMPStatus); };
    const auto blink = [&] { return host.fakes.mainWindow.Timer(frmKAV::tmrMPStatus).enabled; };
    const auto& told = host.fakes.notifications.calls;
    NetMessage begin(MessageCode::FileBegin);
    for (int f = 1; f <= 12; ++f) begin.BareNumber(0);
    NetMessage line(MessageCode::FileLine);
    for (int f = 1; f <= 12; ++f) line.BareNumber(0);
    // The same start runs twice: once the file ends normally, once the client leaves before its
    // end.
    for (bool senderGoes : {false, true}) {
        SCOPED_TRACE(senderGoes ? "the client goes in the middle of the file" : "the whole file");
        NetworkService& clientSide = *client.g->services.network;
        // Copies the prepared start so each round appends its name to a fresh message, keeping the
        // twelve-field original unchanged.
        clientSide.Send(kLiveMessage, Text(NetMessage(begin).Text("Over")));
        clientSide.Send(kLiveMessage, Text(NetMessage(line).Text("a line")));
        ASSERT_EQ(host.ReceiveAll(), 2);
        ASSERT_EQ(label().caption, "Receiving Game Data...");
        ASSERT_EQ(blink(), true);
        if (senderGoes) clientSide.Leave();
        else clientSide.Send(kLiveMessage, "3\xA6");
        host.ReceiveAll();
        EXPECT_EQ(blink(), false) << "the label blinks on";
        EXPECT_EQ(label().visible, false);
        // Every hourglass begun must have been ended; an unmatched WaitBegan would leave it
        // showing.
        EXPECT_EQ(told.CountStartingWith("WaitEnded"), told.CountStartingWith("WaitBegan")) << "the hourglass stays";
    }
}

// What each step of the session and of the host's night tells the windows, on the computer
// that receives it; the windows' own test shows what they make of it.
TEST_F(Dispatching, TheSessionsStepsTellTheWindowsWhatHappened)
{
    // Each case names which computer receives it, with the phase and planning handover set there
    // first, and the notifications expected in order.
    struct Case {
        const char* step;
        bool toHost;
        int16_t phase;
        int16_t handover;
        std::string text;
        std::vector<std::string> told;
    };
    constexpr int16_t kPlanning = GamePhaseCode::Planning;
    constexpr int16_t kNight = GamePhaseCode::BetweenPulses;
    // The handover of 2 marks cases where both sides have finished planning or the night follows.
    const Case cases[] = {
        {"the host starts the game", false, kPlanning, 0, Control(SessionControlCode::StartGame), {"NetworkGameStarted"}},
        {"the client is done", true, kPlanning, 0, Control(SessionControlCode::ClientPlanningDone), {"PeerPlanningDone"}},
        {"the host is done", false, kPlanning, 0, Control(SessionControlCode::HostPlanningDone), {"PeerPlanningDone"}},
        {"both were done at once", true, kPlanning, 2, Control(SessionControlCode::ClientPlanningDone),
         {"BothPlanningDone"}},
        {"both are done", true, kPlanning, 2, Control(SessionControlCode::BothPlanningDone), {"BothPlanningDone"}},
        {"the client enters the night", false, kPlanning, 2, Control(SessionControlCode::NightEnter),
         {"PlanningClosedForNight", "PhaseChanged"}},
        {"the peer quits", false, kPlanning, 0, Control(SessionControlCode::QuitGame), {"GameLeft", "NewGameBegan"}},
        {"the client has the data", true, kPlanning, 0, Control(SessionControlCode::GameDataReceived), {"PeerWaitOver"}},
        {"the client's settings are done", true, kPlanning, 0, Control(SessionControlCode::ClientSettingsDone),
         {"PeerWaitOver"}},
        {"the host's notice goes", false, kNight, 0, Control(SessionControlCode::HideNotice), {"PeerNoticeWithdrawn"}},
        {"a new campaign", false, kPlanning, 0, Text(NetMessage(MessageCode::NewCampaign)), {"WaitingOnHost"}},
        {"the side is assigned", false, kPlanning, 0, Text(NetMessage(MessageCode::AssignSide).Number(1)),
         {"PlayerSideAssigned"}},
        {"the host's night starts", false, kNight, 0, Text(NetMessage(MessageCode::NightStart)),
         {"PhaseChanged", "WaitEnded", "NightOpenedByHost"}},
        {"the host's phase", false, kNight, 0, Text(NetMessage(MessageCode::PhaseChange).Number(20)),
         {"PhaseChangedByHost"}},
        {"a mission's icon", false, kNight, 0,
         Text(NetMessage(MessageCode::MissionIcon).Number(33).Number(1).Number(2).Number(1)), {"MissionIconChanged 33"}},
        {"the selected raid's strength", false, kNight, 0, Text(NetMessage(MessageCode::MissionStrength).Number(31).Number(9)),
         {"SelectedRaidRefreshed"}},
        {"another raid's strength", false, kNight, 0, Text(NetMessage(MessageCode::MissionStrength).Number(32).Number(9)),
         {}},
        {"the host's speed", false, kNight, 0, Text(NetMessage(MessageCode::GameSpeed).Number(200)), {"GameSpeedChanged"}},
        {"bombs burst", false, kNight, 0, Text(NetMessage(MessageCode::BombBurst).Number(5)),
         {"TargetBombed 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Each case resets the receiver's notifications and state fields, so no case leans on the
        // one before.
        PeerComputer& peer = c.toHost ? host : client;
        peer.fakes.notifications.showOnWindows = false;
        peer.fakes.notifications.calls.Clear();
        peer.g->GamePhase = c.phase;
        peer.g->PlanningHandover = c.handover;
        // Slot 31 is the selected raid, so a strength update for 31 refreshes it while one for 32
        // tells nothing.
        peer.g->SelectedMission = 31;
        // Gives the client's data receipt a sent file to confirm.
        peer.g->peerAnswers.filesUnconfirmed = 1;  // a game file sent, whose receipt comes
        ASSERT_EQ(peer.Receive(c.text), "");
        EXPECT_TRUE(ToldInOrder(peer.fakes.notifications.calls, c.told));
        // ToldInOrder passes for an empty list, so an empty expectation is checked here as no
        // notification at all.
        if (c.told.empty()) {
            EXPECT_TRUE(peer.fakes.notifications.calls.Entries().empty());
        }
    }
}

TEST_F(Dispatching, APeersEndOfPlanningIsHeldBeforeTheWindowsAreToldOfIt)
{
    host.fakes.notifications.showOnWindows = false;
    // Runs at the moment each notification is told and checks that the handover is already 1 then.
    // The state must be written before the windows hear of the peer's end of planning.
    host.fakes.notifications.onCall = [this](const std::string& told) {
        if (told == "PeerPlanningDone") {
            EXPECT_EQ(host.g->PlanningHandover, 1);
        }
    };
    ASSERT_EQ(host.Receive(Control(SessionControlCode::ClientPlanningDone)), "");
    EXPECT_TRUE(host.fakes.notifications.calls.Contains("PeerPlanningDone"));
}

}  // namespace
}  // namespace kav::testing
