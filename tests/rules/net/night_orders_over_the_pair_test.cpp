// The German player's orders at night, given on the client, are carried out on both computers by
// the same steps: the host, which flies the night, holds the very sortie the client launched or
// steered (its speed, kind, endurance and name included), so that a German player on the client
// flies as one on the host does.
#include <gtest/gtest.h>


#include "ports/records/unit.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/raid_planning.h"
#include "rules/protocol/dispatcher.h"
#include "rules/savegame/campaign_digest.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/campaign_difference.h"
#include "tests/support/sample_campaign.h"

namespace kav::testing {
namespace {

constexpr int kGruppe = 3;
constexpr int kRaid = 31;

class NightOrdersOverThePair : public NetworkPairFixture {
protected:
    // The same campaign at night on both; the client's player is German, the host's British.
    void Start()
    {
        sample::FillCampaign(*host.g, 12, 3, 0);
        WholeLosses(*host.g);
        host.g->Pulse = 20;
        host.g->GamePhase = GamePhaseCode::BetweenPulses;
        Clear_Mission(*host.g, kGruppe);  // the Gruppe stands on its airfield
        Mission& raid = host.g->Missions[kRaid];
        raid.Side = SideCode::British;
        raid.Activity = ActivityCode::Flying;
        raid.X = 700;
        raid.Y = 500;
        raid.Detected = 1;
        ASSERT_TRUE(UnitAirfield(*host.g, kGruppe).has_value());
        ShareHostsCampaign(host, client, SideCode::British);
    }

    void Deliver()
    {
        while (std::optional<PeerDelivery> m = pair.host.Receive()) EXPECT_EQ(host.Receive(m->text), "") << m->text;
    }

    void ExpectSameCampaign(const char* what)
    {
        EXPECT_EQ(Campaign_Digest(*client.g), Campaign_Digest(*host.g)) << what << "\n" << CampaignDifference(*client.g, *host.g);
        EXPECT_EQ(client.g->Missions[kGruppe].Speed, host.g->Missions[kGruppe].Speed) << what;
        EXPECT_EQ(client.g->Missions[kGruppe].MissionType, host.g->Missions[kGruppe].MissionType) << what;
        EXPECT_EQ(client.g->Missions[kGruppe].Endurance, host.g->Missions[kGruppe].Endurance) << what;
    }
};

TEST_F(NightOrdersOverThePair, EveryGermanOrderFromTheClientLeavesTheSameSortieOnTheHost)
{
    struct Case {
        const char* what;
        int mode;  // 0: a scramble against the raid
        bool airborne;
        int16_t kind;
    } cases[] = {
        {"a scramble against a raid", 0, false, TypeCode::GermanNightfighter},
        {"a night-fighter patrol", SortieMode::Nightfighter, false, TypeCode::GermanNightfighter},
        {"a Wilde Sau patrol", SortieMode::WildeSauPatrol, false, TypeCode::WildeSau},
        {"a night fighter in the air sent on", SortieMode::Nightfighter, true, TypeCode::GermanNightfighter},
        {"a Wilde Sau formation in the air sent on", SortieMode::WildeSauPatrol, true, TypeCode::WildeSau},
    };
    for (const Case& c : cases) {
        Start();
        if (c.airborne) {
            Order_Air_Unit(*client.g, kGruppe, 600, 450, c.mode);
            Deliver();
        }
        if (c.mode == 0) Scramble_Fighters(*client.g, kGruppe, kRaid);
        else Order_Air_Unit(*client.g, kGruppe, 640.4f, 470.6f, c.mode);
        Deliver();
        EXPECT_EQ(client.g->Missions[kGruppe].MissionType, c.kind) << c.what;
        EXPECT_EQ(client.g->Missions[kGruppe].Speed, kFighterSpeed) << c.what;
        ExpectSameCampaign(c.what);
    }
}

// An order still on its way when the host's night ends does nothing there: the night's end has
// grounded the sorties on both computers already.
TEST_F(NightOrdersOverThePair, AnOrderThatArrivesAfterTheNightDoesNothing)
{
    Start();
    Scramble_Fighters(*client.g, kGruppe, kRaid);
    host.g->GamePhase = GamePhaseCode::Planning;
    Deliver();
    EXPECT_EQ(host.g->Missions[kGruppe].Activity, ActivityCode::None);
    EXPECT_EQ(host.g->Units[kGruppe].Mission, 0);
}

}  // namespace
}  // namespace kav::testing
