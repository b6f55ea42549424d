// The week's special-events card: which computer carries out which event, the Gruppe drawn for
// daylight losses, the texts of the two lines and the messages to the peer.
#include "windows/panels/special_events.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ports/game.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/protocol/message_codec.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/special_events_campaign.h"

namespace kav {
namespace {

using kav::testing::ActivateGruppe;
using kav::testing::SetUpSpecialEventsCampaign;

double Gruppe(int u) { return kav::testing::DrawnGruppe(u); }

class SpecialEventsCard : public ::testing::Test {
protected:
    SpecialEventsCard()
    {
        g->services = fakes.AsServices();
        g->GameType = GameTypeCode::NetworkHost;  // so that the peer's messages are recorded
        SetUpSpecialEventsCampaign(*g);
        g->BritishCP = 9;
        g->GermanCP = 12;
    }

    void Active(int u, int16_t arrival) { ActivateGruppe(*g, u, arrival); }

    void Event(int16_t side, int16_t type, const std::string& text)
    {
        g->CurrentEvent = 4;
        g->SpecialEvents.Writable()[4].SIDE = side;
        g->SpecialEvents.Writable()[4].TYPE = type;
        g->SpecialEvents.Writable()[4].MSG = text;
    }

    std::string Caption(ControlId c) const { return fakes.mainWindow.Caption(c).value_or("<unset>"); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(SpecialEventsCard, LaysOutTheCardAndRestoresThePointer)
{
    Event(SideCode::British, 3, "Heavy rain over the bases.");
    g->PlayerSide = SideCode::British;
    CommandP(*g);
    const auto& w = fakes.mainWindow;
    EXPECT_EQ(w.Visible(frmKAV::lstInfo), false);
    EXPECT_EQ(w.PositionOf(frmKAV::picInfo), (fakes::Position{314, 293}));
    EXPECT_EQ(w.State(frmKAV::picInfo).size, (std::pair{395, 175}));
    EXPECT_EQ(w.PositionOf(frmKAV::picCPoints), (fakes::Position{1, 15}));
    EXPECT_EQ(w.PositionOf(frmKAV::imgExit[11])->left, 382);
    EXPECT_EQ(Caption(frmKAV::lblHeader), "  Special Events");
    EXPECT_EQ(w.State(frmKAV::Shape3).size, (std::pair{395, 175}));
    EXPECT_EQ(Caption(frmKAV::Label14), "Available Command Points:  9");
    EXPECT_EQ(Caption(frmKAV::lblEvent), "Heavy rain over the bases.");
    EXPECT_EQ(w.Cursor(), 0);
}

// A German event is carried out on the German player's computer, and in a network game by the
// host for both sides: a British single player and a network client touch nothing.
TEST_F(SpecialEventsCard, GermanEventOnTheBritishComputerShowsNothingAndTouchesNoGruppe)
{
    Event(SideCode::German, 2, "A Gruppe was sent into daylight.");
    g->PlayerSide = SideCode::British;
    g->GameType = GameTypeCode::SinglePlayer;
    g->dice.Script({});  // any draw would run out of dice
    const GameState before = *g;
    CommandP(*g);
    EXPECT_EQ(Caption(frmKAV::Label14), "Available Command Points:  9");
    EXPECT_EQ(Caption(frmKAV::lblEvent), "");
    EXPECT_TRUE(SameState(before, *g));
    g->GameType = GameTypeCode::NetworkClient;
    g->PlayerSide = SideCode::German;
    const GameState clientBefore = *g;
    CommandP(*g);
    EXPECT_TRUE(SameState(clientBefore, *g));
    EXPECT_TRUE(fakes.network.sent.empty());
}

TEST_F(SpecialEventsCard, DaylightLossesFallOnTheDrawnGruppeAndGoToThePeer)
{
    Event(SideCode::German, 2, "placeholder");
    g->PlayerSide = SideCode::German;
    // Gruppe 5 is not in play and Gruppe 12 arrives only this week: both draws are passed over.
    Active(12, 6);
    g->dice.Script({Gruppe(5), Gruppe(12), Gruppe(9)});
    CommandP(*g);
    const std::string text = "II./NJG 3 was committed to yesterday's daylight operations and suffered 30% losses.";
    EXPECT_EQ(Caption(frmKAV::Label14), "Available Command Points:  12");
    EXPECT_EQ(Caption(frmKAV::lblEvent), text);
    EXPECT_EQ(g->SpecialEvents[4].MSG.Trimmed(), text);
    ASSERT_EQ(fakes.network.sent.size(), 1u);
    EXPECT_EQ(fakes.network.sent[0].kind, kLiveMessage);
    EXPECT_EQ(fakes.network.sent[0].text, "125\xA6 9\xA6 70\xA6");
    EXPECT_EQ(g->Units[9].Status, StatusCode::Recovery);
    EXPECT_LT(g->Units[9].Ready1, 10);
    EXPECT_EQ(g->Units[2].Ready1, 10);
}

TEST_F(SpecialEventsCard, WithNoGruppeInPlayAfterFifteenDrawsGruppeTwoTakesTheLosses)
{
    Event(SideCode::German, 1, "placeholder");
    g->PlayerSide = SideCode::German;
    g->Units[2].Active = 0;  // not even tested
    g->dice.Script(std::vector<double>(15, Gruppe(7)));
    CommandP(*g);
    EXPECT_EQ(Caption(frmKAV::lblEvent),
              "Gruppe 2 was committed to yesterday's daylight operations and suffered 20% losses.");
    EXPECT_EQ(fakes.network.Texts(), std::vector<std::string>{"125\xA6 2\xA6 80\xA6"});
    EXPECT_EQ(g->Units[2].Status, StatusCode::Recovery);
}

// The research gain draws nothing and is sent nowhere: the British player's computer makes it,
// the German one by e-mail does not, and in a network game both computers make it at the same step
// of their roll-over, so that neither learns of the new level before its week's intelligence.
TEST_F(SpecialEventsCard, ResearchEventRaisesBritishAirborneRadarOnTheBritishComputerAndOnBothNetworkComputers)
{
    Event(SideCode::British, 6, "A captured set gives away the German radar's secrets.");
    g->BritishAirborneRadarCM = 3;
    g->ResearchProgress[2] = 1;
    g->PlayerSide = SideCode::British;
    CommandP(*g);
    EXPECT_EQ(g->BritishAirborneRadarCM, 4);
    EXPECT_EQ(g->ResearchEventUsed, 1);
    EXPECT_TRUE(fakes.network.sent.empty());
    EXPECT_EQ(Caption(frmKAV::lblEvent), "A captured set gives away the German radar's secrets.");

    struct Case {
        int16_t gameType;
        int16_t level;
    };
    for (const Case c : {Case{GameTypeCode::PlayByEmail, 3}, Case{GameTypeCode::NetworkClient, 4},
                         Case{GameTypeCode::NetworkHost, 4}}) {
        SCOPED_TRACE(c.gameType);
        auto german = std::make_unique<Game>();
        fakes::FakeServices otherFakes;
        german->services = otherFakes.AsServices();
        german->GameType = c.gameType;
        german->PlayerSide = SideCode::German;
        german->CurrentEvent = 4;
        german->SpecialEvents.Writable()[4] = g->SpecialEvents.Writable()[4];
        german->BritishAirborneRadarCM = 3;
        CommandP(*german);
        EXPECT_EQ(german->BritishAirborneRadarCM, c.level);
        EXPECT_TRUE(otherFakes.network.sent.empty());
        EXPECT_EQ(otherFakes.mainWindow.Caption(frmKAV::lblEvent), "");
    }
}

TEST_F(SpecialEventsCard, DemandNamesTheCityAndTheBombers)
{
    Event(SideCode::British, 8, "The Prime Minister demands an attack on ");
    g->PlayerSide = SideCode::British;
    g->DemandedTarget = 17;
    g->DemandedBombers = 150;
    CommandP(*g);
    EXPECT_EQ(Caption(frmKAV::lblEvent),
              "The Prime Minister demands an attack on Hamburg tonight with at least  150 bombers!");
}

// An event number outside the table, or a demand on a target not in play, is no event at all.
TEST_F(SpecialEventsCard, AnEventOutsideTheTableOrADemandOnNothingShowsAndDoesNothing)
{
    struct Case {
        int16_t event;
        int16_t type;
        int16_t demanded;
    };
    for (const Case c : {Case{0, 2, 17}, Case{16, 2, 17}, Case{-3, 6, 17}, Case{4, 8, 0}, Case{4, 8, 250}, Case{4, 8, 18}}) {
        fakes::FakeServices caseFakes;
        auto game = std::make_unique<Game>();
        game->services = caseFakes.AsServices();
        game->GameType = GameTypeCode::NetworkHost;
        game->PlayerSide = SideCode::British;
        game->BritishCP = 4;
        game->SpecialEvents.Writable()[4].SIDE = SideCode::British;
        game->SpecialEvents.Writable()[4].TYPE = c.type;
        game->SpecialEvents.Writable()[4].MSG = "text";
        game->CurrentEvent = c.event;
        game->DemandedTarget = c.demanded;
        game->Targets[17].Kind = KindCode::City;
        const GameState before = *game;
        CommandP(*game);
        EXPECT_TRUE(SameState(before, *game)) << c.event << " " << c.demanded;
        EXPECT_EQ(caseFakes.mainWindow.Caption(frmKAV::lblEvent), "") << c.event << " " << c.demanded;
        EXPECT_EQ(caseFakes.mainWindow.Caption(frmKAV::Label14), "Available Command Points:  4");
        EXPECT_TRUE(caseFakes.network.sent.empty());
    }
}

}  // namespace
}  // namespace kav
