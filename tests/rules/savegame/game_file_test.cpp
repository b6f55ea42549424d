// Saving and loading whole campaigns: the exact bytes of a file, the round trip of a campaign
// with results and a transcript, files in the network transfer's looser form, and what the
// loader rebuilds on the maps and in the records.
#include <gtest/gtest.h>


#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/victory_status.h"
#include "rules/protocol/message_codec.h"
#include "rules/savegame/game_file.h"
#include "tests/support/game_file_support.h"
#include "tests/support/sample_campaign.h"

using namespace kav;
using namespace kav::testing;

namespace {

std::unique_ptr<Game> SampleGame(int week = 12, int results = 3, int transcript = 25)
{
    auto g = std::make_unique<Game>();
    sample::FillCampaign(*g, week, results, transcript);
    return g;
}

std::string Saved(const GameState& g) { return CampaignToGameFile(g).value(); }

// A game whose windows are only told what happened: how they show a loaded game is tested with
// them (tests/windows/display/loaded_game_test.cpp).
struct GameWithoutWindows : FakedGame {
    GameWithoutWindows() { fakes.notifications.showOnWindows = false; }
};

}  // namespace

TEST(GameFileFormat, ANewCampaignHas394LinesOfTheElevenSections)
{
    auto g = std::make_unique<Game>();
    std::string bytes = Saved(*g);
    auto lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 394u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line ends with CR LF too";
    EXPECT_EQ(lines[0], "\"\",0,\"\",0,0,0,0,0,0,0,0,\"\",\"\",\"\",0,0,0,0,\"\"");
    // No Gruppe policy yet: nothing between two commas.
    EXPECT_EQ(lines[392], "0,0,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(lines[3], "\"                    \",\"\"," + std::string("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
}

TEST(GameFileFormat, EverySectionHasItsNumberOfLinesAndItems)
{
    auto g = SampleGame(12, 3, 25);
    auto lines = Lines(Saved(*g));
    ASSERT_EQ(lines.size(), 394u + 3 + 25);
    struct Section { int lines; std::size_t items; } sections[] = {
        {1, 19}, {1, 20}, {1, 14}, {200, 37}, {100, 37}, {45, 43}, {44, 9}, {3, 10}, {25, 1}, {1, 29}, {1, 19},
    };
    std::size_t at = 0;
    for (int s = 0; s < 11; ++s) {
        for (int n = 0; n < sections[s].lines; ++n, ++at) {
            EXPECT_EQ(Items(lines[at]).size(), sections[s].items) << "section " << s + 1 << " line " << n + 1;
        }
    }
    for (const auto& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
}

TEST(GameFileFormat, LinesAreWrittenExactly)
{
    auto g = std::make_unique<Game>();
    g->WeekSummaries[1] = {.LossRate = 4.5f, .Acres = 120000, .Sorties = 480, .Illumination = 55,
                           .VictoryPoints = 31, .NightLossRate = 3.75f, .Raid31Target = 12,
                           .Raid32Target = 7, .Raid33Target = 0};
    ResizeMissionResults(*g, 1);
    g->MissionResults[1] = {.Mission = 31, .Week = 5, .MissionType = 1, .Target = 12, .Damage = 250,
                            .RafLost = 9, .RafDamaged = 12, .GermanLost = 3, .GermanDamaged = 0,
                            .Dispatched = 120};
    ResizeTurnTranscript(*g, 1);
    g->TurnTranscript[1] = "250\xA6" "0\xA6" "1610:  Raid A, 120 aircraft\xA6";
    g->Units[1].Name = "JG 1";
    g->Units[1].LongName = "  I. Gruppe  ";
    g->Units[1].TotalLosses = 0.5f;
    g->Missions[31].Name = "B   ";
    g->Missions[31].X = -0.25f;
    g->Missions[31].Y = 100.0f;
    g->Targets[1].X = 612.25f;
    g->GameFilePath = "  /games/a.btl";
    g->GruppeStrategy = 1;

    auto lines = Lines(Saved(*g));
    ASSERT_EQ(lines.size(), 396u);
    EXPECT_EQ(lines[0].substr(0, 16), "\"/games/a.btl\",0");
    auto unit = Items(lines[3]);
    EXPECT_EQ(unit[0], "\"JG 1                \"");
    EXPECT_EQ(unit[1], "\"I. Gruppe\"");
    EXPECT_EQ(unit[34], ".5");
    EXPECT_EQ(Items(lines[203])[2], "612.25");
    auto raid = Items(lines[303 + 30]);
    EXPECT_EQ(raid[1], "-.25");
    EXPECT_EQ(raid[2], "100");
    EXPECT_EQ(raid[29], "\"B\"");
    EXPECT_EQ(lines[348], "55,120000,480,4.5,31,3.75,12,7,0");
    EXPECT_EQ(lines[392], "31,250,0,3,12,9,5,1,120,12");
    EXPECT_EQ(lines[393], "\"250\xA6" "0\xA6" "1610:  Raid A, 120 aircraft\xA6\"");
    EXPECT_EQ(lines[394].substr(0, 6), "0,0,1,");
}

TEST(GameFileRoundTrip, ASavedCampaignLoadsIntoAFreshGameFieldByField)
{
    auto saved = SampleGame(30, 12, 400);
    GameWithoutWindows fresh;
    std::string error;
    ASSERT_TRUE(LoadCampaignFromGameFile(fresh.g(), Saved(*saved), &error)) << error;
    ExpectSameSavedCampaign(*saved, fresh.g());

    // And the other way round: a campaign loaded over another one takes every stored value.
    auto other = SampleGame(3, 0, 0);
    GameWithoutWindows over;
    ASSERT_TRUE(LoadCampaignFromGameFile(over.g(), Saved(*other)));
    ASSERT_TRUE(LoadCampaignFromGameFile(over.g(), Saved(*saved)));
    ExpectSameSavedCampaign(*saved, over.g());
}

TEST(GameFileRoundTrip, LoadThenSaveGivesTheSameBytes)
{
    std::vector<std::unique_ptr<Game>> games;
    games.push_back(SampleGame(12, 3, 25));
    games.push_back(SampleGame(44, 0, 0));
    games.push_back(std::make_unique<Game>());
    // A new game's base command points read as 10 and 7, so it starts from those; and a load
    // rebuilds the clock text from the hour and minute, so it starts with the text they give.
    games.back()->BritishBaseCP = 10;
    games.back()->GermanBaseCP = 7;
    games.back()->ClockText = "0000";
    for (const auto& original : games) {
        std::string bytes = Saved(*original);
        GameWithoutWindows loaded;
        ASSERT_TRUE(LoadCampaignFromGameFile(loaded.g(), bytes));
        EXPECT_EQ(Saved(loaded.g()), bytes);
    }
}

// A campaign played by e-mail carries its mark, and a turn file the seed of the other side's
// part of the week (the British roll-over, the German week), as lines ahead of the night's
// transcript, which section 1 counts with it; a load takes them back out, so the night's
// transcript is what it was. A file without them, as every file was before the marks, loads
// with none, whatever the game held before.
TEST(GameFileRoundTrip, TheCampaignsMarkAndTheSeedsTravelAheadOfTheTranscript)
{
    auto g = SampleGame(12, 3, 25);
    g->CampaignMark = (uint64_t{987654321} << 30) | 123456789;
    g->RollOverSeed = 7;
    g->GermanWeekSeed = (uint64_t{1073741823} << 30) | 1;
    const std::string bytes = Saved(*g);
    const auto lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 394u + 3 + 3 + 25);
    EXPECT_EQ(Items(lines[0])[6], "28");
    EXPECT_EQ(lines[395], "\"167\xA6 987654321\xA6 123456789\xA6\"");
    EXPECT_EQ(lines[396], "\"168\xA6 0\xA6 7\xA6\"");
    EXPECT_EQ(lines[397], "\"169\xA6 1073741823\xA6 1\xA6\"");
    EXPECT_EQ(lines[398], "\"" + g->TurnTranscript[1] + "\"");

    GameWithoutWindows loaded;
    std::string error;
    ASSERT_TRUE(LoadCampaignFromGameFile(loaded.g(), bytes, &error)) << error;
    ExpectSameSavedCampaign(*g, loaded.g());
    EXPECT_EQ(Saved(loaded.g()), bytes);

    // The three lines in place of 395..397 ("" leaves one out), and what the campaign takes.
    struct Case {
        const char* what;
        std::string markLine, seedLine, weekLine;
        uint64_t mark, seed, week;
    };
    const Case cases[] = {
        {"a file from before the marks", "", "", "", 0, 0, 0},
        {"only the mark", lines[395], "", "", g->CampaignMark, 0, 0},
        {"a British turn file", lines[395], "", lines[397], g->CampaignMark, 0, g->GermanWeekSeed},
        {"a half beyond 30 bits", "\"167\xA6 1073741824\xA6 1\xA6\"", lines[396], "", 0, 7, 0},
        {"a negative half", lines[395], "\"168\xA6 0\xA6 -7\xA6\"", "\"169\xA6 -1\xA6 0\xA6\"", g->CampaignMark, 0,
         0},
        {"the latest sound line stands", lines[397], "", "\"169\xA6 0\xA6 9\xA6\"", 0, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file;
        int extra = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines[i];
            if (i >= 395 && i <= 397) {
                line = i == 395 ? c.markLine : i == 396 ? c.seedLine : c.weekLine;
                if (line.empty()) continue;
                ++extra;
            }
            file += line + "\r\n";
        }
        auto items = Items(lines[0]);
        items[6] = std::to_string(25 + extra);
        std::string first;
        for (const std::string& item : items) first += (first.empty() ? "" : ",") + item;
        file.replace(0, lines[0].size(), first);

        GameWithoutWindows over;  // a game that held a marked campaign before this load
        over.g().CampaignMark = 99;
        over.g().RollOverSeed = 99;
        over.g().GermanWeekSeed = 99;
        ASSERT_TRUE(LoadCampaignFromGameFile(over.g(), file, &error)) << error;
        EXPECT_EQ(over.g().CampaignMark, c.mark);
        EXPECT_EQ(over.g().RollOverSeed, c.seed);
        EXPECT_EQ(over.g().GermanWeekSeed, c.week);
        EXPECT_EQ(over.g().TranscriptCount, 25) << "the lines are the campaign's, not the night's";
        EXPECT_EQ(over.g().TurnTranscript, g->TurnTranscript);
    }
}

TEST(GameFileRoundTrip, FloatsTravelWithSevenSignificantDigits)
{
    // A loss rate of 7 in 123 needs more digits than the file keeps: it comes back as the
    // nearest seven-digit value, and from then on it is stable.
    auto g = SampleGame();
    g->BritishLossRate = static_cast<float>(100.0 * 7 / 123);
    g->Targets[5].X = 1.0f / 3.0f;
    GameWithoutWindows once;
    ASSERT_TRUE(LoadCampaignFromGameFile(once.g(), Saved(*g)));
    EXPECT_NEAR(once.g().BritishLossRate, 5.691057f, 1e-6f);
    EXPECT_EQ(Items(Lines(Saved(once.g()))[1])[15], "5.691057");
    GameWithoutWindows twice;
    ASSERT_TRUE(LoadCampaignFromGameFile(twice.g(), Saved(once.g())));
    EXPECT_EQ(twice.g().BritishLossRate, once.g().BritishLossRate);
    EXPECT_EQ(twice.g().Targets[5].X, once.g().Targets[5].X);
}

TEST(GameFileRoundTrip, TextsThatWouldBreakTheFileAreMadeSafe)
{
    auto g = SampleGame();
    g->TurnTranscript[3] = "250\xA6" "0\xA6" "He said \"Pauke, Pauke\"\r\nover\xA6";
    g->Units[7].Name = "the \"Wild\" one";
    g->Missions[33].Name = "C\n";
    GameWithoutWindows loaded;
    std::string error;
    ASSERT_TRUE(LoadCampaignFromGameFile(loaded.g(), Saved(*g), &error)) << error;
    EXPECT_EQ(loaded.g().TurnTranscript[3], "250\xA6" "0\xA6" "He said 'Pauke, Pauke'  over\xA6");
    EXPECT_EQ(loaded.g().Units[7].Name.Text(), "the 'Wild' one      ");
    EXPECT_EQ(loaded.g().Missions[33].Name, "C");
    // Every item after them is where it belongs.
    EXPECT_EQ(loaded.g().TurnTranscript[4], g->TurnTranscript[4]);
    EXPECT_EQ(loaded.g().NightfighterAttackLimit, g->NightfighterAttackLimit);
}

TEST(GameFileRoundTrip, TheNetworkTransfersLooserFormLoadsAlike)
{
    // Texts without commas or outer blanks come bare, numbers with a leading blank.
    auto g = SampleGame(12, 3, 25);
    std::string loose;
    for (const auto& line : Lines(Saved(*g))) {
        auto items = Items(line);
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string item = items[i];
            if (!item.empty() && item.front() == '"') {
                std::string inner = item.substr(1, item.size() - 2);
                bool keepQuotes = inner.empty() || inner.front() == ' ' || inner.find(',') != std::string::npos;
                if (!keepQuotes) item = inner;
            } else if (!item.empty()) {
                item = " " + item;
            }
            loose += (i ? "," : "") + item;
        }
        loose += "\r\n";
    }
    ASSERT_NE(loose.find("Oct"), std::string::npos);
    ASSERT_EQ(loose.find("\"Oct\""), std::string::npos);
    GameWithoutWindows loaded;
    std::string error;
    ASSERT_TRUE(LoadCampaignFromGameFile(loaded.g(), loose, &error)) << error;
    ExpectSameSavedCampaign(*g, loaded.g());
}

TEST(GameFileLoad, RebuildsWhatFollowsFromTheUnits)
{
    auto g = SampleGame();
    g->BritishBaseCP = 0;
    g->GermanBaseCP = 0;
    g->Targets[41].Flak = 3;           // an airfield has no flak of its own
    g->Targets[5].Flak = 6;            // a city's highest flak is its flak
    g->Targets[5].FlakMax = 9;
    g->Targets[42].StationedUnit = 0;  // unit 2 is based there
    g->Units[31].BaseAirfield = 42;    // and so is unit 31, which comes later and wins
    g->Targets[75].StationedUnit = 99; // nobody based there: the stored value stays
    g->Targets[5].StationedUnit = 0;
    g->Units[32].BaseAirfield = 5;     // a city follows its units too
    g->Targets[93].StationedUnit = 0;
    g->Units[33].BaseAirfield = 93;    // a radar site is not rebuilt
    g->Missions[1].MissionType = 3;    // German slots take their type from their unit's aircraft
    g->Missions[2].MissionType = 16;
    g->Units[3].SlotType4 = 43;
    g->Units[150].Side = 2;            // every German unit counts, not only 1..30
    g->Missions[31].MissionType = 1;

    GameWithoutWindows loaded;
    ASSERT_TRUE(LoadCampaignFromGameFile(loaded.g(), Saved(*g)));
    const Game& l = loaded.g();
    EXPECT_EQ(l.BritishBaseCP, 10);
    EXPECT_EQ(l.GermanBaseCP, 7);
    EXPECT_EQ(l.Targets[41].Flak, 0);
    EXPECT_EQ(l.Targets[5].FlakMax, 6);
    EXPECT_EQ(l.Targets[42].StationedUnit, 31);
    EXPECT_EQ(l.Targets[75].StationedUnit, 99);
    EXPECT_EQ(l.Targets[5].StationedUnit, 32);
    EXPECT_EQ(l.Targets[93].StationedUnit, 0);
    EXPECT_EQ(l.Missions[1].MissionType, 15);
    EXPECT_EQ(l.Missions[2].MissionType, 15);
    EXPECT_EQ(l.Missions[3].MissionType, 16);
    EXPECT_EQ(l.Missions[5].MissionType, 16);
    EXPECT_EQ(l.Missions[31].MissionType, 15);
    EXPECT_EQ(l.Missions[32].MissionType, g->Missions[32].MissionType);
}

TEST(GameFileLoad, KeepsWhatTheFileDoesNotHold)
{
    auto g = SampleGame();
    GameWithoutWindows loaded;
    Game& l = loaded.g();
    l.Units[4].Damaged2 = 5;
    l.Units[4].MapArea = 3;
    l.Targets[9].TimesBombed = 2;
    l.Missions[33].TimeOverTarget = "2210 hrs";
    l.Missions[33].ResultIndex = 2;
    l.CurrentEvent = 7;
    ASSERT_TRUE(LoadCampaignFromGameFile(l, Saved(*g)));
    EXPECT_EQ(l.Units[4].Damaged2, 5);
    EXPECT_EQ(l.Units[4].MapArea, 3);
    EXPECT_EQ(l.Targets[9].TimesBombed, 2);
    EXPECT_EQ(l.Missions[33].TimeOverTarget, "2210 hrs");
    EXPECT_EQ(l.Missions[33].ResultIndex, 2);
    EXPECT_EQ(l.CurrentEvent, 7);
    // The path is the one stored in the file, under which it was last saved.
    EXPECT_EQ(l.GameFilePath.Trimmed(), "/games/Kavrolund/Saved Games/Week 12.btl");
}

// The file holds the week but not its night. A campaign loaded over another (at start-up, over
// the fresh first week) takes the night of its own week from the calendar: the earliest take-off
// and the night's length that the planner and the computer's raids go by; and the weather panel,
// drawn again when the night starts, shows its own week's sun times.
TEST(GameFileLoad, TakesTheNightOfItsOwnWeek)
{
    struct Case { int week; int16_t sunsetPulse; int16_t nightLength; const char* sunset; };
    for (const Case& c : {Case{3, 21, 54, "1926"}, Case{14, 4, 85, "1635"}}) {
        SCOPED_TRACE(c.week);
        auto g = SampleGame(c.week);
        g->SunsetText = c.sunset;
        GameWithoutWindows loaded;
        Game& l = loaded.g();
        l.SunsetPulse = 24;  // the first week's, as a fresh campaign holds them
        l.NightLength = 50;
        ASSERT_TRUE(LoadAndShow(l, Saved(*g)));
        EXPECT_EQ(l.SunsetPulse, c.sunsetPulse);
        EXPECT_EQ(l.NightLength, c.nightLength);
        EXPECT_EQ(l.SunsetText, c.sunset);
        Draw_Weather_Panel(l);
        EXPECT_TRUE(loaded.fakes.notifications.calls.Contains("WeatherChanged"));
    }
}

TEST(GameFileLoad, ThenClockMessagesAndScore)
{
    auto g = SampleGame(12);
    GameWithoutWindows loaded;
    loaded.g().VictoryPoints = -1;
    loaded.g().TickInterval = 200;
    loaded.g().MessageLines[3] = MessageLine{1, "2210:  left over from the last night"};
    ASSERT_TRUE(LoadAndShow(loaded.g(), Saved(*g)));
    EXPECT_EQ(loaded.g().MessageLines[3], MessageLine{}) << "a load empties the message list";
    EXPECT_EQ(loaded.g().TickInterval, 1000) << "and puts the speed back to normal";
    EXPECT_TRUE(loaded.fakes.notifications.calls.Contains("GameLoaded 1")) << "the windows show the loaded game";
    auto scored = std::make_unique<Game>();
    sample::FillCampaign(*scored, 12);
    Victory_Status(*scored);
    EXPECT_EQ(loaded.g().VictoryPoints, scored->VictoryPoints);
    EXPECT_EQ(loaded.g().VictoryLevel, scored->VictoryLevel);
}

// The load itself touches no window and tells no peer; the windows follow in the show step and
// the peer in the tell step. A loaded clock that turns day to night or back (here from a game
// that never showed either) redraws the maps and the weather panel, and a host sends the
// weather; a load that turns nothing does neither.
TEST(GameFileLoad, TakesTheFileOverThenTheWindowsShowItThenThePeerIsTold)
{
    const std::string bytes = Saved(*SampleGame(12));
    GameWithoutWindows host;
    Game& g = host.g();
    g.GameType = GameTypeCode::NetworkHost;
    const auto& calls = host.fakes.calls;
    for (const bool firstLoad : {true, false}) {
        SCOPED_TRACE(firstLoad ? "first load" : "the same file again");
        host.fakes.calls.Clear();
        host.fakes.notifications.calls.Clear();
        host.fakes.network.sent.clear();
        LoadedGame loaded;
        ASSERT_TRUE(LoadCampaignFromGameFile(g, bytes, nullptr, nullptr, &loaded));
        EXPECT_TRUE(calls.Entries().empty()) << calls.Entries().front();
        EXPECT_EQ(loaded.dayOrNightTurned, firstLoad);
        EXPECT_TRUE(g.DayNightText == "Day" || g.DayNightText == "Night") << g.DayNightText;

        EXPECT_TRUE(host.fakes.notifications.calls.Entries().empty());

        g.services.notifications->GameLoaded(g, loaded.dayOrNightTurned);
        EXPECT_EQ(host.fakes.notifications.calls.Entries(),
                  std::vector<std::string>{firstLoad ? "GameLoaded 1" : "GameLoaded 0"});
        EXPECT_TRUE(host.fakes.network.sent.empty());

        Tell_Peer_Loaded_Game(g, loaded);
        const auto live = host.fakes.network.Texts(kLiveMessage);
        ASSERT_EQ(live.size(), firstLoad ? 1u : 0u);
        if (firstLoad) {
            EXPECT_EQ(live[0].rfind("220\xA6", 0), 0u) << live[0];  // the weather
        }
    }
}

TEST(GameFileDisk, SaveAndLoadThroughGameFile)
{
    ScratchFolder folder;
    auto path = folder.File("AutoSave1.btl");
    GameWithoutWindows game;
    sample::FillCampaign(game.g());
    auto before = std::make_unique<GameState>(game.g());
    SetGameFilePath(game.g(), path);
    Game_File(game.g(), GameFileMode::Save);
    EXPECT_TRUE(game.fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(game.fakes.notifications.calls.Entries(), std::vector<std::string>{"MessagesAndSpeedReset"})
        << "the windows show the messages emptied and the speed reset, and nothing else";
    EXPECT_EQ(game.g().TickInterval, 1000) << "a save puts the speed back to normal";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
    // The save changed nothing but the path it was given and the speed.
    before->TickInterval = 1000;
    before->GameFilePath = game.g().GameFilePath;
    before->GameFileFullPath = game.g().GameFileFullPath;
    EXPECT_TRUE(SameState(*before, game.g()));
    EXPECT_EQ(ReadFile(path), Saved(game.g()));

    GameWithoutWindows other;
    SetGameFilePath(other.g(), path);
    Game_File(other.g(), GameFileMode::Load);
    EXPECT_TRUE(other.fakes.dialogs.answerBoxes.empty());
    ExpectSameSavedCampaign(game.g(), other.g());

    auto calls = other.fakes.calls.Entries().size();
    auto state = std::make_unique<GameState>(other.g());
    for (int16_t mode : {0, 3, -1}) Game_File(other.g(), mode);  // any other mode does nothing
    EXPECT_EQ(other.fakes.calls.Entries().size(), calls);
    EXPECT_TRUE(SameState(*state, other.g()));
}

TEST(GameFileDisk, ALongFolderIsUsedWhole)
{
    ScratchFolder folder;
    std::string deep = folder.Path().string() + "/" + std::string(60, 'k') + "/" + std::string(60, 'v');
    std::filesystem::create_directories(deep);
    std::string path = deep + "/Saved Games AutoSave2.btl";
    ASSERT_GT(path.size(), 100u);

    GameWithoutWindows game;
    sample::FillCampaign(game.g());
    SetGameFilePath(game.g(), path);
    EXPECT_EQ(game.g().GameFilePath.Text(), path.substr(0, 100)) << "the file stores 100 characters";
    EXPECT_EQ(GameFileIoPath(game.g()), path);
    Game_File(game.g(), GameFileMode::Save);
    EXPECT_TRUE(game.fakes.dialogs.answerBoxes.empty());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(Items(Lines(ReadFile(path))[0])[0], "\"" + path.substr(0, 100) + "\"");

    GameWithoutWindows other;
    SetGameFilePath(other.g(), path);
    Game_File(other.g(), GameFileMode::Load);
    EXPECT_TRUE(other.fakes.dialogs.answerBoxes.empty());
    // After a load the path is the stored one; it still names the same file, so the next save
    // goes there whole.
    EXPECT_EQ(GameFileIoPath(other.g()), path);

    // A caller that sets the field itself gets what the field holds.
    other.g().GameFilePath = folder.File("x.btl");
    EXPECT_EQ(GameFileIoPath(other.g()), folder.File("x.btl"));
}

TEST(GameFileSeeds, TheFuzzSeedsAreWholeCampaigns)
{
    // The loader's fuzz target starts from these files; they must stay valid as the format's
    // code changes, and once loaded and saved they must save again to the same bytes.
    std::filesystem::path seeds = std::filesystem::path(KAV_SOURCE_DIR) / "fuzz/corpus/game_file";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        GameWithoutWindows loaded;
        std::string error;
        EXPECT_TRUE(LoadCampaignFromGameFile(loaded.g(), ReadFile(entry.path().string()), &error))
            << entry.path() << ": " << error;
        std::string once = Saved(loaded.g());
        GameWithoutWindows again;
        ASSERT_TRUE(LoadCampaignFromGameFile(again.g(), once));
        EXPECT_TRUE(Saved(again.g()) == once) << entry.path();
        ++count;
    }
    EXPECT_GE(count, 3);
}
