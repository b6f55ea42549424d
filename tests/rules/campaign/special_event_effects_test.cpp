// What the week's special event does to the campaign: which computer carries it out, the Gruppe
// the daylight losses fall on and the dice that drawing it takes, and the research gain, which
// takes none. The card that shows the event is tested with the window (special_events_test.cpp).
#include "rules/campaign/special_event_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ports/game.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/special_events_campaign.h"
#include "tests/support/scripted_dice.h"

namespace kav {
namespace {

using kav::testing::ActivateGruppe;
using kav::testing::ScriptDiceThen;
using kav::testing::SetUpSpecialEventsCampaign;
using kav::testing::ScriptThenTail;

double Gruppe(int u) { return kav::testing::DrawnGruppe(u); }

constexpr int16_t kLightLosses = 1;
constexpr int16_t kHeavyLosses = 2;
constexpr int16_t kResearchGain = 6;
constexpr int16_t kDemand = 8;

class SpecialEventEffects : public ::testing::Test {
protected:
    SpecialEventEffects()
    {
        fakes.notifications.showOnWindows = false;
        g->services = fakes.AsServices();
        g->GameType = GameTypeCode::SinglePlayer;
        SetUpSpecialEventsCampaign(*g);
    }

    void Active(int u, int16_t arrival) { ActivateGruppe(*g, u, arrival); }

    void Event(int16_t side, int16_t type)
    {
        g->CurrentEvent = 4;
        g->SpecialEvents.Writable()[4].SIDE = side;
        g->SpecialEvents.Writable()[4].TYPE = type;
        g->SpecialEvents.Writable()[4].MSG = "as the table has it";
    }

    ScriptThenTail* Dice(std::vector<double> values) { return &ScriptDiceThen(*g, std::move(values), 0.0); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(SpecialEventEffects, DaylightLossesDrawUntilAGruppeInPlaySinceBeforeThisWeekAndFallOnIt)
{
    Event(SideCode::German, kHeavyLosses);
    g->PlayerSide = SideCode::German;
    // Gruppe 5 is not in play and Gruppe 12 arrives only this week: both draws are passed over.
    Active(12, 6);
    ScriptThenTail* dice = Dice({Gruppe(5), Gruppe(12), Gruppe(9), Gruppe(2)});
    Carry_Out_Special_Event(*g);
    EXPECT_EQ(dice->Drawn(), 3);
    EXPECT_EQ(g->SpecialEvents[4].MSG.Trimmed(),
              "II./NJG 3 was committed to yesterday's daylight operations and suffered 30% losses.");
    EXPECT_EQ(g->Units[9].Status, StatusCode::Recovery);
    EXPECT_LT(g->Units[9].Ready1, 10);
    EXPECT_EQ(g->Units[2].Ready1, 10);
    EXPECT_EQ(g->Units[12].Ready1, 10);
}

TEST_F(SpecialEventEffects, WithNoGruppeInPlayAfterFifteenDrawsGruppeTwoTakesTheLosses)
{
    Event(SideCode::German, kLightLosses);
    g->PlayerSide = SideCode::German;
    g->Units[2].Active = 0;  // not even tested
    ScriptThenTail* dice = Dice(std::vector<double>(16, Gruppe(7)));
    Carry_Out_Special_Event(*g);
    EXPECT_EQ(dice->Drawn(), 15);
    EXPECT_EQ(g->SpecialEvents[4].MSG.Trimmed(),
              "Gruppe 2 was committed to yesterday's daylight operations and suffered 20% losses.");
    EXPECT_EQ(g->Units[2].Status, StatusCode::Recovery);
    EXPECT_EQ(g->Units[7].Ready1, 10);
}

// The daylight losses are the German side's computer's, and in a network game the host's for both
// sides; the research gain draws nothing and is made by the British player's computer and by both
// computers of a network game. A computer that does not carry the event out changes nothing and
// draws nothing.
TEST_F(SpecialEventEffects, EachEventIsCarriedOutByTheComputersWhoseItIs)
{
    struct Case {
        int16_t type;
        int16_t gameType;
        int16_t playerSide;
        bool carriedOut;
    };
    const Case cases[] = {
        {kHeavyLosses, GameTypeCode::SinglePlayer, SideCode::German, true},
        {kHeavyLosses, GameTypeCode::PlayByEmail, SideCode::German, true},
        {kHeavyLosses, GameTypeCode::SinglePlayer, SideCode::British, false},
        {kHeavyLosses, GameTypeCode::NetworkHost, SideCode::British, true},
        {kHeavyLosses, GameTypeCode::NetworkClient, SideCode::German, false},
        {kResearchGain, GameTypeCode::SinglePlayer, SideCode::British, true},
        {kResearchGain, GameTypeCode::PlayByEmail, SideCode::German, false},
        {kResearchGain, GameTypeCode::NetworkClient, SideCode::German, true},
        {kResearchGain, GameTypeCode::NetworkHost, SideCode::British, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << ", game " << c.gameType << ", side " << c.playerSide);
        fakes::FakeServices caseFakes;
        caseFakes.notifications.showOnWindows = false;
        auto game = std::make_unique<Game>();
        std::swap(g, game);
        g->services = caseFakes.AsServices();
        g->Week = 6;
        Active(9, 3);
        g->Units[9].Side = SideCode::German;
        g->Units[9].Ready1 = 10;
        g->GameType = c.gameType;
        g->PlayerSide = c.playerSide;
        Event(c.type == kResearchGain ? SideCode::British : SideCode::German, c.type);
        g->BritishAirborneRadarCM = 3;
        ScriptThenTail* dice = Dice({Gruppe(9)});
        const auto before = std::make_unique<GameState>(*g);
        Carry_Out_Special_Event(*g);
        if (!c.carriedOut) {
            EXPECT_TRUE(SameState(*before, *g));
            EXPECT_EQ(dice->Drawn(), 0);
        } else if (c.type == kResearchGain) {
            EXPECT_EQ(g->BritishAirborneRadarCM, 4);
            EXPECT_EQ(g->ResearchEventUsed, 1);
            EXPECT_EQ(dice->Drawn(), 0);
        } else {
            EXPECT_EQ(g->Units[9].Status, StatusCode::Recovery);
            EXPECT_EQ(dice->Drawn(), 1);
        }
        // Only the daylight losses go to the peer.
        EXPECT_EQ(caseFakes.network.sent.size(),
                  c.carriedOut && c.type == kHeavyLosses && g->IsNetworkGame() ? 1u : 0u);
        std::swap(g, game);
    }
}

// An event number outside the table, or a demand on a target not in play, is no event at all.
TEST_F(SpecialEventEffects, AnEventOutsideTheTableOrADemandOnNothingIsNoEvent)
{
    g->PlayerSide = SideCode::German;
    Event(SideCode::British, kDemand);
    g->DemandedTarget = 17;
    EXPECT_EQ(Special_Event_In_Force(*g), &g->SpecialEvents[4]);
    for (const int16_t demanded : {0, 18, 250}) {
        g->DemandedTarget = demanded;
        EXPECT_EQ(Special_Event_In_Force(*g), nullptr) << demanded;
    }
    Event(SideCode::German, kHeavyLosses);
    for (const int16_t event : {0, 16, -3}) {
        g->CurrentEvent = event;
        ScriptThenTail* dice = Dice({});
        const auto before = std::make_unique<GameState>(*g);
        EXPECT_EQ(Special_Event_In_Force(*g), nullptr) << event;
        Carry_Out_Special_Event(*g);
        EXPECT_TRUE(SameState(*before, *g)) << event;
        EXPECT_EQ(dice->Drawn(), 0) << event;
    }
}

}  // namespace
}  // namespace kav
