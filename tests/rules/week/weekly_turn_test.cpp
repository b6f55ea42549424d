// The weekly turn on hand-made nights: raid results completed and scored, the morale check's
// d3, the Luftwaffe's maintenance benefit, penalty and bonus points, the week's summary, who
// keeps the books in each kind of game, the messages to the peer, the German play-by-e-mail
// hand-over and the end of the campaign.
#include "rules/week/weekly_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/protocol/send.h"
#include "rules/savegame/game_file.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/game_file_support.h"
#include "tests/support/own_installation.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

// Hands out the scripted values first, then 0.5 for every roll the rest of the turn makes
// (weather, events, recovery), so a test scripts only the rolls it is about.
class ScriptedThenSteady : public RandomSource {
public:
    explicit ScriptedThenSteady(std::deque<double> first) : first_(std::move(first)) {}
    double Next() override
    {
        if (first_.empty()) return 0.5;
        double v = first_.front();
        first_.pop_front();
        return v;
    }

private:
    std::deque<double> first_;
};

const std::string kBar = "\xA6";

// A German Gruppe in play with 50 morale.
void AddGruppe(Game& g, int unit)
{
    Unit& u = g.Units[unit];
    u.Name = "I./NJG 1";
    u.Active = 1;
    u.Side = SideCode::German;
    u.ArrivalTurn = 1;
    u.DepartureTurn = 44;
    u.SlotType1 = 1;
    u.Ready1 = 10;
    u.Morale = 50;
    u.Experience = 50;
}

// A quiet night of week 10 with one Gruppe, in a game of `type`, the morale check at `state`
// and the dice starting with `dice`. Gives the Gruppe's morale afterwards; `sent` collects the
// morale-check messages to the peer.
int16_t QuietNightMorale(int16_t type, int16_t state, std::deque<double> dice, std::vector<std::string>* sent = nullptr)
{
    fakes::FakeServices f;
    auto fresh = std::make_unique<Game>();
    Game& h = *fresh;
    h.services = f.AsServices();
    h.GameType = type;
    h.PlayerSide = SideCode::British;
    h.Week = 10;
    AddGruppe(h, 1);
    h.LowActivityState = state;
    h.dice.Use(std::make_unique<ScriptedThenSteady>(std::move(dice)));
    New_Turn(h);
    if (sent) {
        for (const std::string& t : f.network.Texts(kLiveMessage))
            if (t.rfind("150" + kBar, 0) == 0) sent->push_back(t);
    }
    return h.Units[1].Morale;
}

class WeeklyTurn : public ::testing::Test {
protected:
    WeeklyTurn()
    {
        g.services = fakes.AsServices();
        // What the windows are told, in order with the other services' calls.
        fakes.notifications.showOnWindows = false;
        fakes.notifications.ShareLog(&fakes.calls);
        g.GameType = 2;  // a host: what goes to the peer can be read
        g.PlayerSide = SideCode::British;
        g.Week = 10;
        g.GamePhase = 30;
        g.Illumination = 35;
        g.BritishSorties = 1000;
        g.BritishLosses = 50;
        g.AreaDestroyed = 800;
        Dice({});
    }

    void Dice(std::deque<double> first) { g.dice.Use(std::make_unique<ScriptedThenSteady>(std::move(first))); }

    // A raid in `slot` on `target` that dispatched `dispatched` aircraft, with its result line.
    void Raid(int slot, int16_t target, int16_t dispatched, int16_t rafLost)
    {
        Mission& m = g.Missions[slot];
        m.Target = target;
        m.BombResult = 120;
        m.RafLost = rafLost;
        m.RafDamaged = 4;
        m.GerLostNf = 1;
        m.GerLostGuns = 2;
        m.GerLost3 = 3;
        m.GerDamNf = 1;
        m.GerDam3 = 1;
        const int count = g.MissionResultCount + 1;
        ResizeMissionResults(g, count);
        MissionResult& r = g.MissionResults[static_cast<std::size_t>(count)];
        r.Mission = static_cast<int16_t>(slot);
        r.Week = g.Week;
        r.MissionType = 1;
        r.Target = target;
        r.Dispatched = dispatched;
    }

    std::vector<std::string> SentStartingWith(const std::string& code) const
    {
        std::vector<std::string> texts;
        for (const std::string& t : fakes.network.Texts(kLiveMessage)) {
            if (t.rfind(code + kBar, 0) == 0) texts.push_back(t);
        }
        return texts;
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(WeeklyTurn, ARaidNightIsCompletedScoredAndSummarised)
{
    g.WeekSummaries[10].Raid32Target = 77;  // no raid in slot 32 tonight: left as it is
    Raid(31, 24, 300, 20);
    Raid(34, 19, 100, 27);
    g.RafLossesToday = 47;
    g.DemandedTarget = 24;
    g.DemandFailed = 1;
    g.DemandedBombers = 99;
    New_Turn(g);

    const MissionResult& r = g.MissionResults[1];
    EXPECT_EQ(r.Damage, 120);
    EXPECT_EQ(r.RafLost, 20);
    EXPECT_EQ(r.RafDamaged, 4);
    EXPECT_EQ(r.GermanLost, 6);
    EXPECT_EQ(r.GermanDamaged, 2);
    EXPECT_EQ(g.PenaltyPoints, 49);
    EXPECT_EQ(g.GermanBonusPoints, 7);

    const WeekSummary& w = g.WeekSummaries[10];
    EXPECT_EQ(w.Raid31Target, 24);
    EXPECT_EQ(w.Raid32Target, 77);
    EXPECT_EQ(w.Raid33Target, 0);
    EXPECT_EQ(w.Sorties, 400);
    EXPECT_FLOAT_EQ(w.NightLossRate, 47.0f / 400 * 100);
    EXPECT_FLOAT_EQ(w.LossRate, 5.0f);
    EXPECT_EQ(w.Acres, 800);
    EXPECT_EQ(w.Illumination, 35);
    EXPECT_EQ(g.Week, 11);
    EXPECT_EQ(g.GamePhase, 10);

    EXPECT_EQ(SentStartingWith("105"),
              (std::vector<std::string>{
                  "105\xA6 1\xA6 31\xA6 300\xA6 1\xA6 24\xA6 120\xA6 2\xA6 6\xA6 4\xA6 20\xA6",
                  "105\xA6 2\xA6 34\xA6 100\xA6 1\xA6 19\xA6 120\xA6 2\xA6 6\xA6 4\xA6 27\xA6"}));
    EXPECT_EQ(SentStartingWith("160"),
              (std::vector<std::string>{"160\xA6 1000\xA6 50\xA6 800\xA6 0\xA6 10\xA6 400\xA6 " +
                                        std::to_string(w.VictoryPoints) +
                                        "\xA6 0\xA6 0\xA6 0\xA6 47\xA6 47\xA6T1\xA6T2\xA6 0\xA6 49\xA6"}));
    EXPECT_EQ(SentStartingWith("161"), (std::vector<std::string>{"161\xA6 10\xA6 24\xA6 77\xA6 0\xA6"}));
}

// The next week's planning begins in the morning with the first unit, whatever the night left:
// the clock at 0900 by day without a turn from night to day to tell the peer, and the selection
// back at unit 1.
TEST_F(WeeklyTurn, TheNextWeeksPlanningBeginsInTheMorningWithTheFirstUnit)
{
    g.ClockHour = 6;
    g.ClockMinute = 20;
    g.ClockText = "0620";
    g.DayNightText = "Night";
    g.SelectedUnit = 57;
    New_Turn(g);
    EXPECT_EQ(g.ClockHour, 9);
    EXPECT_EQ(g.ClockMinute, 0);
    EXPECT_EQ(g.ClockText, "0900");
    EXPECT_EQ(g.DayNightText, "Day");
    EXPECT_EQ(fakes.calls.CountStartingWith("ClockChanged yes"), 0)
        << "the morning is no turn from night to day";
    EXPECT_EQ(fakes.calls.CountStartingWith("ClockChanged no"), 1);
    EXPECT_EQ(g.SelectedUnit, 1);
}

TEST_F(WeeklyTurn, BonusPointsOnlyAboveFortyRafLosses)
{
    for (int16_t losses : {40, 41}) {
        auto fresh = std::make_unique<Game>();
        Game& h = *fresh;
        h.GameType = 1;
        h.Week = 10;
        h.dice.Use(std::make_unique<ScriptedThenSteady>(std::deque<double>{}));
        ResizeMissionResults(h, 1);
        h.MissionResults[1].Mission = 31;
        h.MissionResults[1].Dispatched = 100;
        h.RafLossesToday = losses;
        New_Turn(h);
        EXPECT_EQ(h.GermanBonusPoints, losses - 40);
    }
}

TEST_F(WeeklyTurn, TheMoraleCheckOutcomeAndTheMaintenanceBenefit)
{
    struct Case {
        int16_t state;
        std::deque<double> d3;
        int16_t after;
        bool benefit;
    };
    const Case cases[] = {
        {0, {}, 0, false},
        {1, {0.1}, 1, false},
        {1, {0.5}, 2, true},
        {1, {0.9}, 3, true},
        {2, {}, 2, true},
        {3, {}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << c.state << ", after " << c.after);
        std::vector<std::string> sent;
        const int16_t morale = QuietNightMorale(2, c.state, c.d3, &sent);
        const int16_t without = QuietNightMorale(2, 0, {});
        EXPECT_EQ(sent, (std::vector<std::string>{"150\xA6 " + std::to_string(c.after) + "\xA6"}));
        EXPECT_EQ(morale - without, c.benefit ? 10 : 0);
    }
}

// By e-mail the German computer ended the night: its morale-check die and its recovery phase come
// with its turn file. The British computer scores the quiet night, rolls neither again, and
// records the week's event it draws for the German player.
TEST_F(WeeklyTurn, AQuietNightOnTheBritishEmailComputerScoresAndRecordsTheWeeksEventButRollsNothingTwice)
{
    // A d3 of 3 would give the maintenance benefit, a d3 of 1 none: no roll is made.
    EXPECT_EQ(QuietNightMorale(4, 1, {0.9}) - QuietNightMorale(4, 1, {0.1}), 0);
    // The benefit the German computer's d3 gave is not given a second time.
    EXPECT_EQ(QuietNightMorale(4, 2, {}), QuietNightMorale(4, 0, {}));
    // The network host, which resolved its night, still rolls and recovers.
    EXPECT_EQ(QuietNightMorale(2, 1, {0.9}) - QuietNightMorale(2, 1, {0.1}), 10);

    g.GameType = 4;
    g.BritishLosses = 0;
    g.AreaDestroyed = 1000;
    g.WeekSummaries[10].Sorties = 99;
    New_Turn(g);
    const WeekSummary& w = g.WeekSummaries[10];
    EXPECT_EQ(w.Sorties, 0);
    EXPECT_EQ(w.LossRate, 0.0f);
    EXPECT_EQ(w.Acres, 1000);
    EXPECT_GT(w.VictoryPoints, 0);
    std::vector<std::string> recorded;
    for (int i = 1; i <= g.TranscriptCount; ++i) recorded.push_back(g.TurnTranscript[static_cast<std::size_t>(i)]);
    for (const std::string& line : recorded) EXPECT_EQ(line.find("Force Recovery Phase"), std::string::npos);
    ASSERT_GE(g.CurrentEvent, 1);
    const std::string event = "166" + kBar + " 11" + kBar + " " + std::to_string(g.CurrentEvent) + kBar;
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), event), 1) << "the week's event, once";
}

// The British e-mail computer rolls the week over with the dice of the seed the German turn file
// brought: two computers whose own dice stand apart roll one week. The program's own dice are
// not drawn, so the player's planning goes on with them as before, and the seed is spent.
TEST_F(WeeklyTurn, TheBritishEmailRollOverDrawsFromTheSeedOfTheTurnFile)
{
    std::vector<std::string> weeks;
    for (const double own : {0.1, 0.9}) {
        fakes::FakeServices f;
        auto fresh = std::make_unique<Game>();
        Game& h = *fresh;
        h.services = f.AsServices();
        h.GameType = GameTypeCode::PlayByEmail;
        h.PlayerSide = SideCode::British;
        h.Week = 10;
        AddGruppe(h, 1);
        h.RollOverSeed = 123456789;
        const testing::ScriptThenTail& dice = testing::ScriptDiceThen(h, {}, own);
        New_Turn(h);
        EXPECT_EQ(h.Week, 11);
        EXPECT_EQ(dice.Drawn(), 0) << "the program's own dice";
        EXPECT_EQ(h.RollOverSeed, 0u);
        weeks.push_back(CampaignToGameFile(h).value_or(""));
    }
    EXPECT_EQ(weeks[0], weeks[1]);
}

TEST_F(WeeklyTurn, WhereTheNightWasResolvedElsewhereARaidNightKeepsItsResults)
{
    for (int16_t type : {3, 4}) {
        auto fresh = std::make_unique<Game>();
        Game& h = *fresh;
        h.GameType = type;
        h.PlayerSide = SideCode::British;
        h.Week = 10;
        h.LowActivityState = 1;
        h.RafLossesToday = 60;
        h.DemandedTarget = 3;
        h.DemandFailed = 1;
        h.DemandedBombers = 80;
        h.dice.Use(std::make_unique<ScriptedThenSteady>(std::deque<double>{}));
        ResizeMissionResults(h, 1);
        h.MissionResults[1].Mission = 31;
        h.MissionResults[1].Damage = 55;  // as the turn file or the host gave it
        h.Missions[31].BombResult = 0;
        New_Turn(h);
        EXPECT_EQ(h.MissionResults[1].Damage, 55);
        EXPECT_EQ(h.PenaltyPoints, 0);
        EXPECT_EQ(h.GermanBonusPoints, 0);
        EXPECT_EQ(h.Week, 11);
    }
}

TEST_F(WeeklyTurn, ClientSendsNothingAndHostTheRest)
{
    g.GameType = 3;
    New_Turn(g);
    // The host rolled the night's morale check and drew the week: the client sends nothing.
    EXPECT_EQ(fakes.network.Texts(kLiveMessage), (std::vector<std::string>{}));

    fakes::FakeServices hostFakes;
    auto host = std::make_unique<Game>();
    Game& h = *host;
    h.services = hostFakes.AsServices();
    h.GameType = 2;
    h.Week = 10;
    h.MainForceDieCount = 3;
    h.MainForceDieSum = 11;
    h.dice.Use(std::make_unique<ScriptedThenSteady>(std::deque<double>{}));
    New_Turn(h);
    std::vector<std::string> live = hostFakes.network.Texts(kLiveMessage);
    std::vector<std::string> expectedTail = {"165\xA6 3\xA6 11\xA6 0\xA6 0\xA6", "100\xA6" "10\xA6", "101\xA6"};
    std::vector<std::string> tail;
    for (const std::string& t : live) {
        if (t.rfind("165" + kBar, 0) == 0 || t.rfind("100" + kBar, 0) == 0 || t.rfind("101" + kBar, 0) == 0) tail.push_back(t);
    }
    EXPECT_EQ(tail, expectedTail);
    EXPECT_EQ(live.front(), "150\xA6 0\xA6");
}

TEST_F(WeeklyTurn, WeekFortyFourEndsTheCampaign)
{
    g.Week = 44;
    New_Turn(g);
    EXPECT_EQ(g.Week, 45);
    EXPECT_EQ(fakes.calls.CountStartingWith("CampaignEnded"), 1);
    // A client rolls over into the campaign's end with its host.
    EXPECT_EQ(SentStartingWith("100").size(), 1u);
    EXPECT_EQ(SentStartingWith("101").size(), 1u);
    EXPECT_FALSE(fakes.calls.Contains("View_Info"));  // no week's event any more
}

// The windows hear of the week's turn step by step, each once the game has changed: the night
// stopped before its sound, the unit filter cleared, the raid slots emptied, the planning phase
// of the next week, its weather, and the wait over.
TEST_F(WeeklyTurn, TheWindowsFollowTheWeeksTurnInOrder)
{
    int16_t filterShown = -1;
    int16_t phaseShown = 0;
    int16_t weekShown = 0;
    fakes.notifications.onCall = [&](const std::string& line) {
        if (line == "UnitFilterCleared") filterShown = g.UnitFilter;
        if (line == "PhaseChanged") phaseShown = g.GamePhase, weekShown = g.Week;
    };
    g.UnitFilter = 2;
    Raid(31, 24, 100, 1);

    Turn_After_Night(g);

    const std::vector<std::string> told = {"NightStopped",     "StopBuffer 25",  "UnitFilterCleared", "RaidSlotsCleared",
                                           "PhaseChanged",     "WeekWeatherSet", "WaitEnded"};
    int last = -1;
    for (const std::string& step : told) {
        const int at = fakes.calls.IndexOf(step);
        EXPECT_GT(at, last) << step;
        last = at;
    }
    EXPECT_EQ(filterShown, 0);
    EXPECT_EQ(phaseShown, GamePhaseCode::Planning);
    EXPECT_EQ(weekShown, 11);
    EXPECT_FALSE(fakes.calls.Contains("CampaignEnded"));
}

TEST_F(WeeklyTurn, AWeekBeyondTheCampaignInAFileWritesNoSummary)
{
    g.Week = 50;
    GameState before = g;
    New_Turn(g);
    EXPECT_EQ(g.WeekSummaries, before.WeekSummaries);
}

TEST_F(WeeklyTurn, TheRouteDisplayIsHiddenThroughTheFirstRaidSlot)
{
    g.PlayerSide = SideCode::British;
    Raid(31, 24, 100, 1);
    New_Turn(g);
    EXPECT_TRUE(fakes.notifications.calls.Contains("RaidRouteCleared 31"));
}

// The week's roll-over clears the night's raids, and with them what the raid panel showed of
// them: the windows are told that no raid is chosen (the panel's own texts come back, see
// tests/windows/display/raid_route_display_test.cpp), after the raids are gone.
TEST_F(WeeklyTurn, TheRaidPanelBeginsTheNextNightEmpty)
{
    g.GameType = GameTypeCode::SinglePlayer;
    g.PlayerSide = SideCode::German;
    Raid(31, 24, 100, 1);
    int16_t raidKindShown = -1;
    fakes.notifications.onCall = [&](const std::string& line) {
        if (line == "RaidChoiceCleared") raidKindShown = g.Missions[31].MissionType;
    };

    New_Turn(g);

    EXPECT_EQ(raidKindShown, TypeCode::None);
}

// The German play-by-e-mail player saves his turn file and goes back to a fresh campaign; the
// week is not rolled over on his computer.
class GermanEmailHandOver : public WeeklyTurn {
protected:
    GermanEmailHandOver()
    {
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g.GameType = 4;
        g.PlayerSide = SideCode::German;
        turnFile = folder.File("turn.njg");
        fakes.notifications.onCall = [this](const std::string& call) {
            if (call != "TurnFileReady") return;
            if (savesLeft-- <= 0) return;
            SetGameFilePath(g, turnFile);
            Game_File(g, GameFileMode::Save);
        };
    }

    int16_t SavedWeek()
    {
        auto loaded = std::make_unique<Game>();
        SetGameFilePath(*loaded, turnFile);
        EXPECT_TRUE(Game_File(*loaded, GameFileMode::Load));
        return loaded->Week;
    }

    testing::ScratchFolder folder;
    std::string turnFile;
    int savesLeft = 1;
};

TEST_F(GermanEmailHandOver, SavesTheTurnWithItsWeekAndStartsAFreshCampaign)
{
    Raid(31, 24, 100, 3);
    New_Turn(g);
    EXPECT_EQ(SavedWeek(), 10);
    EXPECT_EQ(g.Week, 1);
    EXPECT_EQ(g.GamePhase, 10);
    EXPECT_EQ(g.MissionResultCount, 0);
    EXPECT_TRUE(fakes.calls.Contains("ShowPlayerSide"));
    EXPECT_EQ(fakes.calls.CountStartingWith("NightDiaryClosed"), 1);
    EXPECT_LT(fakes.calls.IndexOf("TurnFileReady"), fakes.calls.IndexOf("ShowPlayerSide"));
    EXPECT_LT(fakes.calls.IndexOf("ShowPlayerSide"), fakes.calls.IndexOf("NightDiaryClosed"));
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(fakes.calls.CountStartingWith("CampaignEnded"), 0);
}

TEST_F(GermanEmailHandOver, AnUnsavedTurnIsOnlyDiscardedWhenThePlayerSaysSo)
{
    savesLeft = 0;
    fakes.dialogs.answers = {"No", "No", "Yes"};
    New_Turn(g);
    EXPECT_EQ(fakes.calls.CountStartingWith("TurnFileReady"), 3);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 3u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].title, "  Kavrolund");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "The turn file has not been saved. Discard this turn?");
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].buttons, "Yes/No");
    EXPECT_EQ(g.Week, 1);
}

TEST_F(GermanEmailHandOver, SavedOnTheSecondOpening)
{
    savesLeft = 0;
    fakes.dialogs.answers = {"No"};
    fakes.notifications.onCall = [this](const std::string& call) {
        if (call != "TurnFileReady") return;
        if (++savesLeft < 2) return;
        SetGameFilePath(g, turnFile);
        Game_File(g, GameFileMode::Save);
    };
    New_Turn(g);
    EXPECT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(SavedWeek(), 10);
}

}  // namespace
}  // namespace kav
