// The week's draws in a network game are made once, by the host, and travel to the client, whose
// own dice are never touched: the quiet night's morale check and recovery, the special event and
// its demand, the withdrawal and the stationing of arriving Gruppen, and the Random German set-up.
// The campaign digest proves at each point that the two computers agree, and a disagreement is
// told on both and mended from the host's copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include "ports/controls/frmKAVCP_controls.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/special_event.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/scenario_settings.h"
#include "rules/night/new_raid.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/local_changes.h"
#include "rules/protocol/session_layer.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/savegame/game_file.h"
#include "rules/savegame/same_campaign.h"
#include "rules/week/weekly_turn.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/scripted_dice.h"
#include "windows/dialogs/research_window.h"
#include "windows/dialogs/scenario_window.h"
#include "windows/display/window_state.h"
#include "windows/main/planning_menu.h"
#include "windows/panels/game_panels.h"
#include "windows/panels/special_events.h"

namespace kav::testing {
namespace {

class WeekOverThePair : public ::testing::Test {
protected:
    // The same campaign on both computers at the end of the night of `week`, with `results`
    // raids flown; the host plays the German side, the client the British one.
    void Start(int week, int results)
    {
        sample::FillCampaign(*host.g, week, results, 0);
        for (int r = 1; r <= results; ++r) {
            Mission& m = host.g->Missions[host.g->MissionResults[static_cast<std::size_t>(r)].Mission];
            m.Activity = ActivityCode::Landed;
            m.Side = SideCode::British;
            m.ResultIndex = static_cast<int16_t>(r);
        }
        WholeLosses(*host.g);
        // Every event is the demand of a city, on the British side.
        for (int e : host.g->SpecialEvents.Indices()) {
            host.g->SpecialEvents.Writable()[e].TYPE = DemandEventType;
            host.g->SpecialEvents.Writable()[e].SIDE = SideCode::British;
            host.g->SpecialEvents.Writable()[e].VALUE = 2;
        }
        host.g->VictoryLevel = 5;
        ShareHostsCampaign(host, client, SideCode::German);
        client.g->GameFilePath = "/elsewhere/Saved Games/AutoSave1.btl";
        ScriptDiceThen(*host.g, {}, 0.5);
        // Any draw on the client throws, and the message that made it is refused.
        ScriptDice(*client.g, {});
        while (pair.client.Receive() || pair.host.Receive()) {
        }
    }

    // Each computer carries out what the other sent, until nothing is left; every message must
    // be taken.
    void Exchange()
    {
        for (bool any = true; any;) {
            any = false;
            while (std::optional<PeerDelivery> m = pair.client.Receive()) {
                any = true;
                EXPECT_EQ(Process_Net_Message(*client.g, m->text), "") << m->text;
            }
            while (std::optional<PeerDelivery> m = pair.host.Receive()) {
                any = true;
                EXPECT_EQ(Process_Net_Message(*host.g, m->text), "") << m->text;
            }
        }
    }

    // The host ends its night after the last pulse, and the client is still in the night.
    void EndNight()
    {
        for (PeerComputer* c : {&host, &client}) c->g->GamePhase = GamePhaseCode::BetweenPulses;
        New_Turn(*host.g);
    }

    int Boxes(const PeerComputer& c) const { return static_cast<int>(c.fakes.dialogs.answerBoxes.size()); }

    void ExpectSameCampaign()
    {
        EXPECT_EQ(Campaign_Digest(*client.g), Campaign_Digest(*host.g));
        auto h = std::make_unique<GameState>(*host.g);
        auto c = std::make_unique<GameState>(*client.g);
        for (GameState* s : {h.get(), c.get()}) {
            s->GameFilePath = "";
            ResizeTurnTranscript(*s, 0);
        }
        const std::optional<std::string> hostFile = CampaignToGameFile(*h);
        const std::optional<std::string> clientFile = CampaignToGameFile(*c);
        ASSERT_TRUE(hostFile && clientFile);
        EXPECT_TRUE(*clientFile == *hostFile) << "the two saved games differ";
    }

    InMemoryNetworkPair pair;
    PeerComputer host{"host", GameTypeCode::NetworkHost, pair.host};
    PeerComputer client{"client", GameTypeCode::NetworkClient, pair.client};
};

// A night in which no raid flew, after a failed morale check: the host rolls the d3, recovers
// the forces and tells the client the tallies its recovery wrote; the client's summary keeps the
// night's illumination, not the next week's.
TEST_F(WeekOverThePair, AQuietNightIsRolledOnceAndBothComputersAgree)
{
    Start(13, 0);
    for (PeerComputer* c : {&host, &client}) c->g->LowActivityState = 1;
    EndNight();
    Exchange();
    EXPECT_EQ(client.g->Week, 14);
    EXPECT_EQ(host.g->WeekSummaries[13].Illumination, 55);
    EXPECT_EQ(client.g->WeekSummaries[13], host.g->WeekSummaries[13]);
    EXPECT_EQ(client.g->RafLossesToday, host.g->RafLossesToday);
    EXPECT_EQ(client.g->LowActivityState, host.g->LowActivityState);
    // The host drew the event and the demand it makes; the client took both.
    EXPECT_EQ(client.g->CurrentEvent, host.g->CurrentEvent);
    if (host.g->CurrentEvent == EventCode::CityDemand) {
        EXPECT_GT(host.g->DemandedTarget, 0);
    }
    EXPECT_EQ(client.g->DemandedTarget, host.g->DemandedTarget);
    EXPECT_EQ(client.g->DemandedBombers, host.g->DemandedBombers);
    ExpectSameCampaign();
    EXPECT_EQ(Boxes(host), 0);
    EXPECT_EQ(Boxes(client), 0);
}

// The night of the campaign's last week: the client rolls over into its end with the host and
// shows it, instead of waiting for a week that never comes.
TEST_F(WeekOverThePair, TheLastWeeksNightEndsTheCampaignOnBothComputers)
{
    Start(44, 0);
    EndNight();
    Exchange();
    EXPECT_EQ(host.g->Week, 45);
    EXPECT_EQ(client.g->Week, 45);
    EXPECT_TRUE(host.fakes.notifications.calls.Contains("CampaignEnded"));
    EXPECT_TRUE(client.fakes.notifications.calls.Contains("CampaignEnded"));
    ExpectSameCampaign();
    EXPECT_EQ(Boxes(host), 0);
    EXPECT_EQ(Boxes(client), 0);
}

// A raid night into a withdrawal week with a Gruppe arriving: the host withdraws the squadron and
// stations the Gruppe, the client is told of both and lists the squadron for its British player.
TEST_F(WeekOverThePair, TheWeeksWithdrawalAndArrivalsAreDrawnByTheHost)
{
    Start(4, 3);
    host.g->Units[5].ArrivalTurn = 5;
    host.g->Units[5].BaseAirfield = 0;
    for (int t : host.g->Targets.Indices())
        if (host.g->Targets[t].StationedUnit == 5) host.g->Targets[t].StationedUnit = 0;
    client.g->Units[5] = host.g->Units[5];
    client.g->Targets = host.g->Targets;
    EndNight();
    Exchange();
    EXPECT_EQ(client.g->Week, 5);
    EXPECT_NE(host.g->Units[5].BaseAirfield, 0);
    ExpectSameCampaign();
    EXPECT_EQ(Boxes(host), 0);
    EXPECT_EQ(Boxes(client), 0);
}

// An arriving Gruppe that still names an airfield another Gruppe has taken since (a start file or
// a saved game can hold such a pair) is stationed by the host: the step that bases a Gruppe frees
// the airfield it had on both computers alike, so the two campaigns stay one.
TEST_F(WeekOverThePair, AnArrivingGruppeLeavesTheAirfieldItNamedAlikeOnBothComputers)
{
    Start(4, 3);
    for (PeerComputer* c : {&host, &client}) {
        GameState& g = *c->g;
        g.Units[5].ArrivalTurn = 5;
        g.Units[9].BaseAirfield = 45;  // Gruppe 9 holds the airfield Gruppe 5 still names
        g.Targets[49].StationedUnit = 0;
        g.Targets[45].StationedUnit = 9;
    }
    EndNight();
    Exchange();
    EXPECT_NE(host.g->Units[5].BaseAirfield, 45);
    EXPECT_EQ(host.g->Targets[host.g->Units[5].BaseAirfield].StationedUnit, 5);
    ExpectSameCampaign();
}

// The week draws the one-time British research event: both computers hold that it has come from
// the draw on, whether or not the week's card has been shown yet.
TEST_F(WeekOverThePair, TheOneTimeResearchEventIsHeldOnBothComputersFromItsDraw)
{
    Start(13, 0);
    for (PeerComputer* c : {&host, &client}) c->g->ResearchEventUsed = 0;
    ScriptDiceThen(*host.g, {}, 6.5 / 15);  // every d15 shows 7
    EndNight();
    Exchange();
    ASSERT_EQ(host.g->CurrentEvent, EventCode::ResearchBreakthrough);
    EXPECT_EQ(host.g->ResearchEventUsed, 1);
    ExpectSameCampaign();
}

// The week's card on both computers: the host draws the Gruppe that the daylight losses fall on
// and applies them by the step its client applies them by.
TEST_F(WeekOverThePair, TheWeeksDaylightLossesAreTheHostsOnBothComputers)
{
    Start(13, 0);
    for (PeerComputer* c : {&host, &client}) {
        SpecialEvent& event = c->g->SpecialEvents.Writable()[3];
        event.TYPE = 2;  // a Gruppe keeps 70 %
        event.SIDE = SideCode::German;
        c->g->CurrentEvent = 3;
    }
    const auto before = std::make_unique<GameState>(*host.g);
    CommandP(*host.g);
    CommandP(*client.g);
    Exchange();
    EXPECT_FALSE(SameCampaign(*before, *host.g)) << "the losses changed nothing";
    ExpectSameCampaign();
}

// The week's card stays open on both computers while their players' points change, by every
// order that spends or gives back points and by the values a peer sets: each card reads the
// points its panel reads. The card's line was written once, as the card opened, and kept the
// week's points after a raid, a transfer or research had spent some.
TEST_F(WeekOverThePair, EachComputersCardReadsThePointsItsPanelReadsWhateverChangesThem)
{
    Start(13, 0);
    GamePanels hostPanels, clientPanels;
    host.g->services.panels = &hostPanels;
    client.g->services.panels = &clientPanels;
    EndNight();
    Exchange();
    ScriptDiceThen(*client.g, {}, 0.5);  // the letter of the client player's raid
    int airfield = 0;  // one no Gruppe holds
    for (int t : host.g->Targets.Indices())
        if (t > 0 && host.g->Targets[t].Kind == KindCode::Airfield && host.g->Targets[t].StationedUnit == 0) airfield = t;
    ASSERT_GT(airfield, 0);
    ASSERT_GT(host.g->Units[1].BaseAirfield, 0);
    fakes::FakeMainWindow researchForm{frmKAVCP::AllControls()};
    ResearchWindow research(*client.g, researchForm);
    research.Form_Load();

    struct Case {
        const char* what;
        std::function<bool(Game& host, Game& client)> change;  // false: the order was refused
    };
    int raid = 0;
    const Case cases[] = {
        {"the British player makes a raid", [&](Game&, Game& c) { return (raid = Make_New_Raid(c)) != 0; }},
        {"he gives the raid up", [&](Game&, Game& c) { return Cancel_Raid(c, raid); }},
        {"he raises a squadron's effectiveness", [](Game&, Game& c) { return Raise_Effectiveness(c, FirstBritishUnit); }},
        {"he places a point in his research window", [&](Game&, Game&) {
             research.imgMore_MouseDown(0);
             research.imgMore_MouseUp(0);
             return true;
         }},
        {"he cancels his research", [&](Game&, Game&) {
             research.imgButton_MouseDown(1);
             research.imgButton_MouseUp(1);
             return true;
         }},
        {"the German player transfers a Gruppe", [&](Game& h, Game&) { return Transfer_Gruppe(h, 1, airfield, 1); }},
        {"he repairs an airfield", [&](Game& h, Game&) { return Repair_Airfield(h, h.Units[1].BaseAirfield, 100); }},
        {"he raises a Gruppe's effectiveness", [](Game& h, Game&) { return Raise_Effectiveness(h, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto points = [&] { return std::pair{host.g->GermanCP, client.g->BritishCP}; };
        const auto before = points();
        ASSERT_TRUE(c.change(*host.g, *client.g));
        Exchange();
        ASSERT_NE(points(), before) << "no points changed";
        for (PeerComputer* computer : {&host, &client}) {
            SCOPED_TRACE(computer == &host ? "the German host" : "the British client");
            const Game& g = *computer->g;
            const std::string points = Str(g.PlayerSide == SideCode::British ? g.BritishCP : g.GermanCP);
            ASSERT_EQ(Windows(*computer->g).InfoListKind, InfoList::SpecialEvents) << "the card was closed";
            EXPECT_EQ(computer->fakes.mainWindow.Caption(frmKAV::Label14), "Available Command Points: " + points);
            EXPECT_EQ(computer->fakes.mainWindow.Caption(frmKAV::lblCPoints), " Command Points: " + points);
        }
    }
    ExpectSameCampaign();
}

// A client of an older build still sends the British points it worked out as the week rolls
// over, when the week's card is open on the host: a British host player's card and panel show
// the points as they came.
TEST_F(WeekOverThePair, AnOlderClientsBritishPointsShowOnTheBritishHostsCard)
{
    Start(13, 0);
    host.g->PlayerSide = SideCode::British;
    client.g->PlayerSide = SideCode::German;
    GamePanels hostPanels;
    host.g->services.panels = &hostPanels;
    EndNight();
    Exchange();
    ASSERT_EQ(Windows(*host.g).InfoListKind, InfoList::SpecialEvents);
    client.g->BritishCP = static_cast<int16_t>(host.g->BritishCP + 5);
    SendToPeer(*client.g, kLiveMessage, Outgoing<MessageCode::BritishCommandPoints>().Points(client.g->BritishCP));
    Exchange();
    ASSERT_EQ(host.g->BritishCP, client.g->BritishCP);
    const std::string points = Str(host.g->BritishCP);
    EXPECT_EQ(host.fakes.mainWindow.Caption(frmKAV::Label14), "Available Command Points: " + points);
    EXPECT_EQ(host.fakes.mainWindow.Caption(frmKAV::lblCPoints), " Command Points: " + points);
}

// The host's Random set-up travels airfield by airfield ahead of the settings; the client keeps
// every airfield, draws none, and its own scenario window leaves the host's settings as they came.
TEST_F(WeekOverThePair, ARandomGermanSetupIsTheHostsOnBothComputers)
{
    Start(1, 0);
    for (PeerComputer* c : {&host, &client}) {
        c->g->GermanSetup = GermanSetupCode::Random;
        for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit) c->g->Units[unit].ArrivalTurn = 1;
    }
    host.g->dice.Seed(11);
    // The host's player closes the scenario window and gives his first orders before the
    // client's player closes his: the client's window must not undo them.
    ScenarioSettings_OK(*host.g, [] {});
    Spend_Command_Points(*host.g, SideCode::German, 3);
    Exchange();
    ScenarioSettings_OK(*client.g, [] {});
    ExpectSameCampaign();
    int moved = 0;
    for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit) {
        EXPECT_EQ(client.g->Units[unit].BaseAirfield, host.g->Units[unit].BaseAirfield) << unit;
        if (host.g->Units[unit].BaseAirfield != 0) ++moved;
    }
    EXPECT_GT(moved, 10);
    for (int t : host.g->Targets.Indices()) {
        EXPECT_EQ(client.g->Targets[t], host.g->Targets[t]) << t;
    }
}

// The directed set-up: the host releases every Gruppe's airfield by the step that releases it on
// the client, for the German player to station them himself.
TEST_F(WeekOverThePair, ADirectedGermanSetupReleasesEveryAirfieldOnBothComputers)
{
    Start(1, 0);
    for (PeerComputer* c : {&host, &client}) c->g->GermanSetup = GermanSetupCode::PlayerDirected;
    ScenarioSettings_OK(*host.g, [] {});
    Exchange();
    ScenarioSettings_OK(*client.g, [] {});
    ExpectSameCampaign();
    for (int unit = FirstGermanUnit; unit <= LastGermanUnit; ++unit)
        EXPECT_EQ(client.g->Units[unit].BaseAirfield, 0) << unit;
    for (int t : host.g->Targets.Indices()) EXPECT_EQ(client.g->Targets[t].StationedUnit, 0) << t;
}

// The host's weather reaches the client with what follows from it: the landing rating, which the
// game file keeps, and the bombing weather. A client that kept its own went on with last week's.
TEST_F(WeekOverThePair, TheHostsWeatherGivesTheClientItsLandingAndBombingWeather)
{
    Start(1, 0);
    client.g->LandingWeather = "Very Poor";
    client.g->BombingWeather = 0;
    host.g->MoonPhase = 3;
    host.g->HighCloud = 1;
    host.g->LowCloud = 1;
    host.g->Illumination = 50;
    Set_Weather_Effects(*host.g);
    Show_Weather(*host.g);
    Exchange();
    EXPECT_EQ(host.g->LandingWeather, "Very Good");
    EXPECT_EQ(client.g->LandingWeather, host.g->LandingWeather);
    EXPECT_EQ(client.g->BombingWeather, host.g->BombingWeather);
    EXPECT_EQ(Campaign_Digest(*client.g), Campaign_Digest(*host.g));
}

// A morale-check week: the British player's exit from planning rolls the check, which leaves the
// strength it asks for in the demand; the German computer holds the same and the digests agree.
TEST_F(WeekOverThePair, TheMoraleChecksDemandedStrengthReachesTheGermanComputer)
{
    Start(6, 0);
    // The British player's computer rolls the check, its d4 alone, and leaves half the British
    // strength in the demand.
    ScriptDice(*client.g, {0.5});
    imgPButton_Click(*client.g, 6);
    Exchange();
    EXPECT_GT(client.g->DemandedBombers, 0);
    EXPECT_EQ(host.g->DemandedBombers, client.g->DemandedBombers);
    EXPECT_EQ(host.g->LowActivityState, client.g->LowActivityState);
    EXPECT_EQ(Campaign_Digest(*client.g), Campaign_Digest(*host.g));
}

// The host's copy is the campaign as it stood when the digest was sent, though the night has gone
// on by the time the answer comes.
TEST_F(WeekOverThePair, TheHostSavesItsCopyAsItStoodAtThePoint)
{
    Start(7, 0);
    client.g->GermanCP = static_cast<int16_t>(host.g->GermanCP + 3);
    Send_Campaign_Digest(*host.g, DigestPoint::EndOfPlanning);
    const std::optional<std::string> atPoint = CampaignToGameFile(*host.g);
    host.g->BritishCP = static_cast<int16_t>(host.g->BritishCP + 5);
    Exchange();
    ASSERT_EQ(Boxes(host), 1);
    const std::filesystem::path copy = host.SavedGames() / DisagreementCopyName(7, DigestPoint::EndOfPlanning, true);
    std::ifstream in(copy, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(atPoint);
    EXPECT_TRUE(saved == *atPoint) << "the host's copy is not the campaign at the point";
    // The client still goes on from the host's campaign as it is now.
    EXPECT_EQ(client.g->BritishCP, host.g->BritishCP);
}

// A client that holds another campaign: both players are told, each copy is saved, and the client
// goes on from the host's copy, after which the digests agree again. A city has lost flak: a load
// makes its present flak its highest, so the host loads the file it sends too and both go on from
// the same campaign (the host once went on from its memory, and every later point disagreed).
TEST_F(WeekOverThePair, ADisagreementIsToldOnBothAndMendedFromTheHostsCopy)
{
    Start(7, 0);
    int city = 0;
    for (int t : host.g->Targets.Indices())
        if (city == 0 && host.g->Targets[t].Kind == KindCode::City) city = t;
    ASSERT_NE(city, 0);
    for (PeerComputer* c : {&host, &client}) {
        c->g->Targets[city].FlakMax = 8;
        c->g->Targets[city].Flak = 5;
    }
    client.g->GermanCP = static_cast<int16_t>(host.g->GermanCP + 3);
    Send_Campaign_Digest(*host.g, DigestPoint::EndOfPlanning);
    Exchange();

    const std::string hostCopy = DisagreementCopyName(7, DigestPoint::EndOfPlanning, true);
    const std::string clientCopy = DisagreementCopyName(7, DigestPoint::EndOfPlanning, false);
    ASSERT_EQ(Boxes(host), 1);
    ASSERT_EQ(Boxes(client), 1);
    const std::string& hostText = host.fakes.dialogs.answerBoxes[0].text;
    const std::string& clientText = client.fakes.dialogs.answerBoxes[0].text;
    for (const std::string* text : {&hostText, &clientText}) {
        EXPECT_NE(text->find("The two computers no longer agree about the campaign"), std::string::npos) << *text;
        EXPECT_NE(text->find(hostCopy), std::string::npos) << *text;
        EXPECT_NE(text->find(clientCopy), std::string::npos) << *text;
    }
    EXPECT_TRUE(std::filesystem::exists(host.SavedGames() / hostCopy));
    EXPECT_TRUE(std::filesystem::exists(client.SavedGames() / clientCopy));
    // The client loaded the host's copy, sent to it under the host's name.
    EXPECT_TRUE(std::filesystem::exists(client.SavedGames() / hostCopy));
    EXPECT_EQ(client.g->GermanCP, host.g->GermanCP);
    EXPECT_EQ(client.g->Targets[city].FlakMax, 5);
    EXPECT_EQ(host.g->Targets[city].FlakMax, 5);
    ExpectSameCampaign();

    // The next point agrees: no further box.
    Send_Campaign_Digest(*host.g, DigestPoint::EndOfNight);
    Exchange();
    EXPECT_EQ(Boxes(host), 1);
    EXPECT_EQ(Boxes(client), 1);
}

// The host hears of a disagreement at the night's end only after its roll-over has gone on and
// sent the next digest. The client, which disagreed first, waits for the host's copy: it compares
// no further digest and makes no change of its own until it has loaded that copy (the load would
// undo the change here while the host kept it). One box on each computer, then both agree.
TEST_F(WeekOverThePair, AClientThatDisagreedWaitsForTheHostsCopy)
{
    Start(7, 0);
    client.g->GermanCP = static_cast<int16_t>(host.g->GermanCP + 3);
    Send_Campaign_Digest(*host.g, DigestPoint::EndOfNight);
    // The roll-over goes on on the host before the client's answer is taken.
    host.g->BritishCP = static_cast<int16_t>(host.g->BritishCP + 5);
    Send_Campaign_Digest(*host.g, DigestPoint::AfterRollOver);
    while (std::optional<PeerDelivery> m = pair.client.Receive()) EXPECT_EQ(Process_Net_Message(*client.g, m->text), "");
    ASSERT_EQ(Boxes(client), 1);
    const NetMessage spend = NetMessage(MessageCode::CommandPointsSpent).Number(SideCode::British).Number(1);
    const int16_t britishPoints = client.g->BritishCP;
    EXPECT_NE(Carry_Local_Change(*client.g, spend, kLiveMessage), "");
    EXPECT_EQ(client.g->BritishCP, britishPoints);

    Exchange();
    EXPECT_EQ(Boxes(host), 1);
    EXPECT_EQ(Boxes(client), 1);
    EXPECT_EQ(client.g->BritishCP, host.g->BritishCP);
    ExpectSameCampaign();
    // Loaded, the client plans again, and the next point agrees.
    EXPECT_EQ(Carry_Local_Change(*client.g, spend, kLiveMessage), "");
    Exchange();
    Send_Campaign_Digest(*host.g, DigestPoint::EndOfPlanning);
    Exchange();
    EXPECT_EQ(Boxes(host), 1);
    EXPECT_EQ(Boxes(client), 1);
    ExpectSameCampaign();
}

// A client that leaves the session while it waits for the host's copy waits no longer: nothing
// can come, and whatever game it plays next takes its changes again.
TEST_F(WeekOverThePair, LeavingTheSessionEndsTheWaitForTheHostsCopy)
{
    Start(7, 0);
    client.g->GermanCP = static_cast<int16_t>(host.g->GermanCP + 3);
    Send_Campaign_Digest(*host.g, DigestPoint::EndOfPlanning);
    while (std::optional<PeerDelivery> m = pair.client.Receive()) EXPECT_EQ(Process_Net_Message(*client.g, m->text), "");
    const NetMessage spend = NetMessage(MessageCode::CommandPointsSpent).Number(SideCode::British).Number(1);
    ASSERT_NE(Carry_Local_Change(*client.g, spend, kLiveMessage), "");
    Exit_Network(*client.g);
    EXPECT_EQ(Carry_Local_Change(*client.g, spend, kLiveMessage), "");
}

}  // namespace
}  // namespace kav::testing
