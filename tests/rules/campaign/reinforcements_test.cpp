// Arrivals and withdrawals with scripted dice: who is listed in the notice, Gruppen stationed on
// arrival, the withdrawal weeks and who may lose a squadron, message 26, and the shipped
// campaign's arrivals all finding airfields of their own.
#include "rules/campaign/reinforcements.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/random_sources.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/reference/binary_data_files.h"
#include "rules/savegame/game_file.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/own_installation.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

// The Rnd value that makes the withdrawal roll pick squadron `unit` (31..93).
double Squadron(int unit) { return (unit - 31 + 0.5) / 63; }

// Expected as the notice text for arrivals; the first test also expects it to be left in
// DialogText.
const std::string kArrived = "The following units have been assigned to your command:";
const std::string kWithdrawn = "The following units have been transferred from your command:";

// Every test gets a fresh Game and fake services. The player is British, the computer holds side
// 2, the week is 12, and target 60 is the only airfield.
class Reinforcing : public ::testing::Test {
protected:
    Reinforcing()
    {
        g->services = fakes.AsServices();
        g->GameType = 1;
        g->PlayerSide = SideCode::British;
        g->ComputerSide = 2;
        g->Week = 12;
        // With a single airfield, any arriving Gruppe that gets stationed must end up on target
        // 60, which is what the arrival tests check.
        g->Targets[60].Kind = KindCode::Airfield;
    }

    // Fills one unit slot as active, with the given side and arrival week. The departure is set to
    // 44, and the withdrawal test compares against that value to tell a withdrawn squadron from
    // one left alone.
    Unit& Add(int index, int16_t side, int16_t arrival, const std::string& name)
    {
        Unit& u = g->Units[index];
        u.Name = name;
        u.Side = side;
        u.Active = 1;
        u.ArrivalTurn = arrival;
        u.DepartureTurn = 44;
        return u;
    }

    // Replaces the game's dice with the given values. The returned source is kept so a test can
    // check through Remaining() that every scripted roll was used.
    void Dice(std::vector<double> values) { script = testing::ScriptDice(*g, std::move(values)); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    ScriptedSource* script = nullptr;
};

TEST_F(Reinforcing, ThePlayerIsToldOfHisOwnArrivalsAndEveryArrivingGruppeIsStationed)
{
    // The padded name is expected back trimmed in the notice list.
    Add(40, SideCode::British, 12, " No. 7 Sqn ");
    // Arrived in week 11, not this week, so it is not listed.
    Add(41, SideCode::British, 11, "No. 35 Sqn");
    // Inactive, so it is not listed even though it arrives this week.
    Add(42, SideCode::British, 12, "No. 83 Sqn").Active = 0;
    Add(43, SideCode::British, 12, "No. 97 Sqn");
    // A German arrival is stationed but does not appear in the British player's notice.
    Add(12, SideCode::German, 12, "III./NJG 5");
    Dice({0.1});  // the Gruppe's d2 takes the only free airfield

    Reinforcements(*g, ReinforcementMode::Arrivals);

    EXPECT_EQ(g->Units[12].BaseAirfield, 60);
    EXPECT_EQ(g->Targets[60].StationedUnit, 12);
    ASSERT_EQ(fakes.dialogs.notices.size(), 1u);
    const NoticeBox& n = fakes.dialogs.notices[0];
    EXPECT_EQ(n.title, "  Kavrolund");
    EXPECT_EQ(n.text, kArrived);
    EXPECT_EQ(n.style, 0);
    EXPECT_FALSE(n.modal);
    EXPECT_EQ(n.width, 5550);
    EXPECT_EQ(n.height, 1600);
    // The notice is centred on a 15360 by 11520 area, so left = (15360 - 5550) / 2 = 4905 and top
    // = (11520 - 1600) / 2 = 4960.
    EXPECT_EQ(n.left, (15360 - 5550) / 2);
    EXPECT_EQ(n.top, (11520 - 1600) / 2);
    EXPECT_EQ(n.listLines, (std::vector<std::string>{"No. 7 Sqn", "No. 97 Sqn"}));
    EXPECT_EQ(g->DialogText, kArrived);
}

// Twelve British squadrons, units 50 to 61, all arrive in week 12. Every one must be listed in
// unit order in the single notice.
TEST_F(Reinforcing, EveryArrivalIsListedHoweverManyComeInAWeek)
{
    std::vector<std::string> names;
    for (int unit = 50; unit < 62; ++unit) {
        names.push_back("Sqn " + std::to_string(unit));
        Add(unit, SideCode::British, 12, names.back());
    }
    Reinforcements(*g, ReinforcementMode::Arrivals);
    ASSERT_EQ(fakes.dialogs.notices.size(), 1u);
    EXPECT_EQ(fakes.dialogs.notices[0].listLines, names);
}

TEST_F(Reinforcing, WhenTheComputerPlaysBothSidesArrivalsAndWithdrawalsTakeEffectUnannounced)
{
    // ComputerSide 3 is the case where the computer plays both sides. Week 5 is a withdrawal week,
    // so both calls have an effect, but no notice is expected.
    g->ComputerSide = 3;
    g->Week = 5;
    Add(5, SideCode::German, 5, "II./NJG 1");
    Add(40, SideCode::British, 1, "No. 7 Sqn");
    // The first die is used by the Gruppe's arrival and the second picks squadron 40 for
    // withdrawal, which sets its departure to week 5 - 1 = 4.
    Dice({0.1, Squadron(40)});
    Reinforcements(*g, ReinforcementMode::Arrivals);
    Reinforcements(*g, ReinforcementMode::Withdrawals);
    EXPECT_EQ(g->Units[5].BaseAirfield, 60);
    EXPECT_EQ(g->Units[40].DepartureTurn, 4);
    EXPECT_TRUE(fakes.dialogs.notices.empty());
}

TEST_F(Reinforcing, InFourSetWeeksABritishPlayerMayLoseTheSquadronOneRollPicks)
{
    struct Case {
        int16_t week, playerSide, gameType;
        int rolled;       // 0: no roll expected
        bool inPlay;
        bool withdrawn;
        std::vector<fakes::SentMessage> sent;
    } cases[] = {
        {5, 1, 1, 40, true, true, {}},
        {17, 1, 1, 40, true, true, {}},
        {18, 1, 4, 93, true, true, {}},
        // A network host draws for the British side whichever side its player has, and tells
        // its client; only a British player is shown the notice.
        {24, 2, 2, 40, true, true, {{5, "26\xA6 40\xA6 23\xA6"}}},
        {5, 1, 2, 40, true, true, {{5, "26\xA6 40\xA6 4\xA6"}}},
        {5, 1, 1, 31, false, false, {}},  // not in play: nobody else is drawn
        {6, 1, 1, 0, true, false, {}},
        {5, 2, 1, 0, true, false, {}},
        {5, 2, 3, 0, true, false, {}},
        {5, 1, 3, 0, true, false, {}},    // the client hears of it from its host
    };
    // Each case sets week, player side and game type. A withdrawn squadron gets DepartureTurn week
    // - 1, for example 24 becomes 23 and 5 becomes 4. Message 26 carries the squadron and that
    // week.
    for (const auto& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + ", side " + std::to_string(c.playerSide) + ", game type " +
                     std::to_string(c.gameType) + ", squadron " + std::to_string(c.rolled));
        // Fresh fakes per case, so notices and sent messages are counted for this case alone.
        fakes::FakeServices fresh;
        g->services = fresh.AsServices();
        g->Week = c.week;
        g->PlayerSide = c.playerSide;
        g->GameType = c.gameType;
        // When no roll is expected, squadron 40 is still added so the test can confirm it is left
        // untouched.
        const int squadron = c.rolled == 0 ? 40 : c.rolled;
        // Arrival week 30 lies after every case week, which keeps the squadron out of play.
        Add(squadron, SideCode::British, c.inPlay ? 1 : 30, "No. 7 Sqn ");
        Dice(c.rolled == 0 ? std::vector<double>{} : std::vector<double>{Squadron(c.rolled)});

        Reinforcements(*g, ReinforcementMode::Withdrawals);

        // With the script exhausted, a case that expects no roll proves that no die was taken.
        EXPECT_EQ(script->Remaining(), 0u);
        EXPECT_EQ(g->Units[squadron].DepartureTurn, c.withdrawn ? c.week - 1 : 44);
        EXPECT_EQ(Unit_Is_Available(*g, squadron, SideCode::British), c.inPlay && !c.withdrawn);
        EXPECT_EQ(fresh.network.sent, c.sent);
        EXPECT_EQ(g->DialogText, kWithdrawn);
        const bool told = c.withdrawn && c.playerSide == SideCode::British;
        ASSERT_EQ(fresh.dialogs.notices.size(), told ? 1u : 0u);
        if (told) {
            EXPECT_EQ(fresh.dialogs.notices[0].text, kWithdrawn);
            EXPECT_EQ(fresh.dialogs.notices[0].listLines, std::vector<std::string>{"No. 7 Sqn"});
        }
        // Clears the slot so the next case, which often reuses unit 40, starts from an empty
        // record.
        g->Units[squadron] = Unit{};
    }
}

TEST_F(Reinforcing, AnyOtherModeDoesNothing)
{
    Add(40, SideCode::British, 12, "No. 7 Sqn");
    g->Week = 5;
    Dice({});
    // Each mode other than Arrivals or Withdrawals must leave the whole state unchanged, checked
    // with SameState against this copy.
    GameState before = *g;
    for (int mode : {0, 3, -1}) Reinforcements(*g, mode);
    EXPECT_TRUE(SameState(before, *g));
    EXPECT_TRUE(fakes.dialogs.notices.empty());
}

// The shipped campaign: every Gruppe that arrives after the first week finds an airfield of its
// own in its arrival week, whatever the dice.
TEST(ShippedReinforcements, EveryArrivingGruppeIsStationedOnAnAirfieldOfItsOwn)
{
    // The staged folder must contain data/aircraft.dat and start.kav. The aircraft file is loaded
    // before the game file.
    const std::string stage = KAV_STAGE_DIR;
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fakes::FakeServices fakes;
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        auto game = std::make_unique<Game>();
        Game& g = *game;
        g.services = fakes.AsServices();
        g.AircraftFilePath = stage + "/data/aircraft.dat";
        Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
        SetGameFilePath(g, stage + "/start.kav");
        Game_File(g, GameFileMode::Load);
        // Stops this seed early if the start file left unit 1 inactive.
        ASSERT_GT(g.Units[1].Active, 0) << "the start file did not load";
        g.GameType = 1;
        g.PlayerSide = SideCode::British;
        // The computer plays both sides, so arrivals take effect without notices.
        g.ComputerSide = 3;
        g.dice.Seed(seed);

        int arrivals = 0;
        // Runs arrivals week by week. Units 1 to 30 are checked as Gruppen, and only those
        // arriving in the current week are inspected.
        for (int16_t week = 2; week <= 44; ++week) {
            g.Week = week;
            Reinforcements(g, ReinforcementMode::Arrivals);
            for (int u = 1; u <= 30; ++u) {
                const Unit& gruppe = g.Units[u];
                if (gruppe.Active <= 0 || gruppe.ArrivalTurn != week) continue;
                ++arrivals;
                SCOPED_TRACE(gruppe.Name.Trimmed());
                ASSERT_GT(gruppe.BaseAirfield, 0);
                EXPECT_EQ(g.Targets[gruppe.BaseAirfield].Kind, KindCode::Airfield);
                EXPECT_EQ(g.Targets[gruppe.BaseAirfield].StationedUnit, u);
            }
        }
        EXPECT_GT(arrivals, 0);
        std::set<int> bases;
        int based = 0;
        for (int u = 1; u <= 30; ++u) {
            if (g.Units[u].BaseAirfield == 0) continue;
            ++based;
            bases.insert(g.Units[u].BaseAirfield);
        }
        // Equal counts mean no two Gruppen share a base airfield at the end of the campaign.
        EXPECT_EQ(static_cast<int>(bases.size()), based);
    }
}

}  // namespace
}  // namespace kav
