// Each message is taken only in the phase of the game that expects it: what the client sends
// while it plans reaches the host while the host plans, what the host sends in its night reaches
// the client in the night. A peer that sends a message out of its phase is refused, and nothing
// of it is carried out; the German player's last orders of a night, which reach the host after
// its night is over, do nothing and are no fault.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_handlers.h"
#include "rules/protocol/message_phases.h"
#include "rules/protocol/send.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/scripted_dice.h"
#include "windows/panels/game_panels.h"

namespace kav::testing {
namespace {

std::string Control(int sub) { return NetMessage(MessageCode::SessionControl).BareNumber(sub).Finish(); }

class MessagePhasesTest : public NetworkPairFixture {
protected:
    MessagePhasesTest()
    {
        for (PeerComputer* c : {&host, &client}) {
            sample::FillCampaign(*c->g, 10, 0, 0);
            c->g->GamePhase = GamePhaseCode::Planning;
            ScriptDiceThen(*c->g, {}, 0.5);
        }
        host.g->PlayerSide = SideCode::German;
        client.g->PlayerSide = SideCode::British;
        // The host's own panels start its night.
        host.g->services.panels = &panels;
    }

    // No raid planned: the night is over at its first pulse and the week rolls over.
    void NoRaids()
    {
        for (int slot = 1; slot <= 45; ++slot) {
            host.g->Missions[slot].TakeoffPulse = 0;
            host.g->Missions[slot].Activity = 0;
        }
    }

    // The nights the host has opened since the last look: its night-start messages to the client.
    int NightsOpened()
    {
        int nights = 0;
        while (std::optional<PeerDelivery> m = pair.client.Receive())
            if (m->text == NetMessage(MessageCode::NightStart).Finish()) ++nights;
        return nights;
    }

    // Carries out `text` as if it came from the peer and expects it refused for its phase, with
    // nothing of the campaign changed and nothing sent.
    void ExpectRefusedInPhase(PeerComputer& c, const std::string& text)
    {
        const GameState before = *c.g;
        const std::string refusal = c.Receive(text);
        EXPECT_NE(refusal.find("when it is not taken"), std::string::npos) << refusal;
        EXPECT_TRUE(SameState(before, *c.g));
        PeerComputer& other = &c == &host ? client : host;
        EXPECT_EQ(other.ReceiveAll(), 0) << "nothing was sent";
    }

    GamePanels panels;
};

// The client's "both planned" starts the host's night: only once the host's own planning is over
// and it waits for the client's, and only once for that wait. Five of them, one after the other,
// used to run five nights and move the campaign five weeks on.
TEST_F(MessagePhasesTest, BothPlannedStartsTheHostsNightOnlyWhileTheHostWaitsAndOnlyOnce)
{
    NoRaids();
    const std::string bothPlanned = Control(SessionControlCode::BothPlanningDone);
    ExpectRefusedInPhase(host, bothPlanned);
    EXPECT_EQ(NightsOpened(), 0) << "the host's player still plans";

    host.g->PlanningHandover = 2;  // the host's end of planning, told to the client
    std::vector<std::string> refusals;
    for (int i = 0; i < 5; ++i) refusals.push_back(host.Receive(bothPlanned));
    EXPECT_EQ(refusals[0], "");
    for (std::size_t i = 1; i < refusals.size(); ++i) EXPECT_NE(refusals[i], "") << i;
    EXPECT_EQ(NightsOpened(), 1);
    EXPECT_EQ(host.g->Week, 11) << "one quiet night, one week on";
    EXPECT_EQ(host.g->GamePhase, GamePhaseCode::Planning);
}

// The two players end their planning at the same moment: the host's end and the client's cross
// on the way, and neither computer sends "both planned". The host, waiting already, starts the
// night on the client's end, instead of both waiting for each other for ever.
TEST_F(MessagePhasesTest, WhenBothEndTheirPlanningAtOnceTheHostStartsTheNight)
{
    host.g->PlanningHandover = 2;
    client.g->PlanningHandover = 1;
    Send_Net_Message(*host.g, kLiveMessage, Control(SessionControlCode::HostPlanningDone));
    Send_Net_Message(*client.g, kLiveMessage, Control(SessionControlCode::ClientPlanningDone));
    EXPECT_EQ(host.ReceiveAll(), 1);
    EXPECT_NE(host.g->GamePhase, GamePhaseCode::Planning) << "the host's night runs";
    client.ReceiveAll();
    EXPECT_EQ(client.g->GamePhase, host.g->GamePhase) << "and the client follows it";
}

// During the night a "both planned" would open the night again, and the weather with it would be
// drawn anew: the German player could roll the weather again until it suited him.
TEST_F(MessagePhasesTest, BothPlannedDuringTheNightLeavesTheNightAndItsWeatherAlone)
{
    host.g->PlanningHandover = 2;
    ASSERT_EQ(host.Receive(Control(SessionControlCode::BothPlanningDone)), "");
    ASSERT_EQ(NightsOpened(), 1);
    ASSERT_NE(host.g->GamePhase, GamePhaseCode::Planning) << "the raids fly: the night goes on";
    const int16_t illumination = host.g->Illumination;
    host.g->PlanningHandover = 2;  // even a host that somehow still notes its planning as over
    ExpectRefusedInPhase(host, Control(SessionControlCode::BothPlanningDone));
    EXPECT_EQ(NightsOpened(), 0);
    EXPECT_EQ(host.g->Illumination, illumination);
}

// What the client changes while planning, sent while the host's night runs, would change the
// night under the host's feet: a route point of a flying raid moved, flak added, a squadron stood
// down, an airfield repaired, points spent. Each is refused whole.
TEST_F(MessagePhasesTest, ThePlanningsChangesDuringTheHostsNightAreRefused)
{
    host.g->GamePhase = GamePhaseCode::BetweenPulses;
    const std::string changes[] = {
        NetMessage(MessageCode::RaidWaypoint).Number(11).Number(400).Number(300).Number(31).Finish(),
        NetMessage(MessageCode::RaidTakeoff).Number(31).BareNumber(0).BareNumber(0).Number(3).Finish(),
        NetMessage(MessageCode::FlakAdd).Number(20).Finish(),
        NetMessage(MessageCode::UnitStatus).Number(40).Number(2).Finish(),
        NetMessage(MessageCode::AirfieldRepair).Number(60).Number(100).Finish(),
        NetMessage(MessageCode::CommandPointsSpent).Number(1).Number(-5).Finish(),
        NetMessage(MessageCode::AirfieldAssign).BareNumber(1).Number(5).Number(61).Finish(),
        Control(SessionControlCode::ClientPlanningDone),
    };
    for (const std::string& text : changes) {
        SCOPED_TRACE(text);
        ExpectRefusedInPhase(host, text);
    }
}

// The German player on the client orders, pauses and speeds up his night to its last moment; the
// host may have ended its night by the time they come. They are taken and do nothing: the night's
// end has grounded the sorties on both computers, and a pause would shut the host's planning maps.
TEST_F(MessagePhasesTest, TheGermanPlayersLastOrdersAfterTheHostsNightDoNothing)
{
    host.g->PlayerSide = SideCode::British;
    host.g->Running = kRunning;
    const std::string lastOrders[] = {
        NetMessage(MessageCode::FighterLaunch).Number(7).Number(610).Number(220).Number(33).Number(7).Number(1).Number(15).Finish(),
        NetMessage(MessageCode::FighterIntercept).Number(7).BareNumber(0).BareNumber(0).Number(33).Finish(),
        NetMessage(MessageCode::FighterMove).Number(7).Number(500).Number(200).Number(15).Finish(),
        NetMessage(MessageCode::FighterReturn).Number(7).Finish(),
        NetMessage(MessageCode::PauseState).BareNumber(1).Finish(),
        NetMessage(MessageCode::GameSpeed).Number(200).Finish(),
    };
    for (const int16_t handover : {0, 2}) {
        host.g->PlanningHandover = handover;
        for (const std::string& text : lastOrders) {
            SCOPED_TRACE(text);
            const GameState before = *host.g;
            EXPECT_EQ(host.Receive(text), "");
            EXPECT_TRUE(SameState(before, *host.g));
        }
    }
    EXPECT_FALSE(host.fakes.mainWindow.calls.Contains("SetEnabled")) << "no map was shut";
}

// The host's night reaches the client only in the night, and its end of the night only once
// the client has been brought back to planning.
TEST_F(MessagePhasesTest, TheHostsNightAndItsEndComeToTheClientOnlyInTheirPhase)
{
    for (const std::string& text : {NetMessage(MessageCode::ClockAdvance).Finish(),
                                    NetMessage(MessageCode::MissionStrength).Number(31).Number(2).Finish(),
                                    Control(SessionControlCode::HideNotice)}) {
        SCOPED_TRACE(text);
        ExpectRefusedInPhase(client, text);
    }
    client.g->GamePhase = GamePhaseCode::BetweenPulses;
    for (const std::string& text : {NetMessage(MessageCode::EndOfNight).Finish(),
                                    NetMessage(MessageCode::NewCampaign).Finish(),
                                    Control(SessionControlCode::NightReset)}) {
        SCOPED_TRACE(text);
        ExpectRefusedInPhase(client, text);
    }
}

// Every code the dispatcher carries out, and every sub-code of the control family, has its
// phases: a code without them would be refused in every phase of a network game.
TEST(MessagePhasesTable, EveryCarriedOutCodeHasItsPhases)
{
    for (const MessageLayout& layout : kMessageTable) {
        if (layout.code == MessageCode::SessionControl || FindMessageHandler(static_cast<int>(layout.code)) == nullptr)
            continue;
        EXPECT_NE(FindMessagePhases(static_cast<int>(layout.code), 0), nullptr) << layout.name;
    }
    for (const MessageHandler& h : SessionControlHandlers())
        EXPECT_NE(FindMessagePhases(static_cast<int>(MessageCode::SessionControl), h.code), nullptr) << h.code;
}

}  // namespace
}  // namespace kav::testing
