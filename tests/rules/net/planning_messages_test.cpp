// The planning messages, family by family, on the computer that receives them: each repeats the
// sender's change on the other computer's campaign and sends nothing back.
#include <gtest/gtest.h>

#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/research.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"

namespace kav::testing {
namespace {

// Turns a built message into the wire text that a peer's Receive takes.
std::string Text(const NetMessage& m) { return m.Finish(); }

constexpr int kPlannedSquadron = 40;      // a British squadron
constexpr int kOtherSquadron = 41;
constexpr int kPlannedGruppe = 5;         // a German Gruppe
// Raid slot used by PlanRaid; any mission slot cleared by the fixture would serve.
constexpr int kPlannedRaid = 31;

// Gives both computers the same cleared sample campaign, with the host playing German and the
// client British. Tests send the planning messages straight to the host and check the host's
// campaign. HostTakes also checks that nothing comes back, since the receiving side of a mirrored
// change must not answer.
class PlanningMessages : public NetworkPairFixture {
protected:
    PlanningMessages()
    {
        // Both copies are filled alike so the host and client start from equal campaigns before
        // any message is applied.
        for (PeerComputer* c : {&host, &client}) {
            sample::FillCampaign(*c->g, 12, 0, 0);
            // Clearing every raid link, base and stationed unit means each test sets up only the
            // links it checks. Without this, sample data could leave squadrons on raids and throw
            // off the Aircraft and Squadrons counts.
            for (int n : c->g->Units.Indices()) {
                c->g->Units[n].Mission = 0;
                c->g->Units[n].BaseAirfield = 0;
            }
            for (int t : c->g->Targets.Indices()) c->g->Targets[t].StationedUnit = 0;
            for (int m : c->g->Missions.Indices()) c->g->Missions[m] = Mission{};
        }
        host.g->PlayerSide = SideCode::German;
        client.g->PlayerSide = SideCode::British;
    }

    // Short handles for the host's and client's campaigns.
    Game& H() { return *host.g; }
    Game& C() { return *client.g; }

    // A raid of `squadrons` (each with its ready aircraft) on the computer, as the planner leaves it.
    static void PlanRaid(Game& g, int raid, std::initializer_list<std::pair<int, int>> squadrons)
    {
        // Builds the raid directly, not through planner messages, so later messages meet a raid as
        // the planner would have left it. Target 20 is fixed, and later tests re-aim it elsewhere.
        Mission& m = g.Missions[raid];
        m.Activity = 1;
        m.Side = SideCode::British;
        m.Target = 20;
        m.TargetX = g.Targets[20].X;
        m.TargetY = g.Targets[20].Y;
        for (auto [unit, ready] : squadrons) {
            // Aircraft that can fly any route the tests give the raid.
            if (g.AircraftTypes.IsValid(g.Units[unit].SlotType1)) g.AircraftTypes.Writable()[g.Units[unit].SlotType1].RANGE = 1000;
            g.Units[unit].Ready1 = static_cast<int16_t>(ready);
            g.Units[unit].Mission = static_cast<int16_t>(raid);
            g.Units[unit].Status = StatusCode::Committed;
            // Totals are added onto what the slot already holds. For example, {{40,12},{41,8}} on
            // a cleared slot gives Aircraft 20 and Squadrons 2. A second call on the same slot
            // would add more, so callers clear missions first.
            m.Aircraft = static_cast<int16_t>(m.Aircraft + ready);
            m.Squadrons = static_cast<int16_t>(m.Squadrons + 1);
        }
    }

    // Carries the message out on the host, which sends nothing back.
    void HostTakes(const std::string& text)
    {
        // Receive returns an empty string when the change is carried out. Any other text is the
        // refusal, as the flak and airfield tests show.
        ASSERT_EQ(host.Receive(text), "") << text;
        EXPECT_EQ(client.ReceiveAll(), 0) << "the host answered " << text;
    }
};

TEST_F(PlanningMessages, FlakMovesBetweenTheCityTheReserveAndTheTransit)
{
    Target& city = H().Targets[20];
    // FlakMax starts equal to Flak, so the add must raise the maximum along with the flak.
    city.Flak = 3;
    city.FlakMax = 3;
    H().FlakReserve = 5;
    H().FlakInTransit = 0;
    // One add takes one from the reserve: flak goes 3→4, FlakMax 3→4 and the reserve 5→4.
    HostTakes(Text(NetMessage(MessageCode::FlakAdd).Number(20)));
    EXPECT_EQ(city.Flak, 4);
    EXPECT_EQ(city.FlakMax, 4);
    EXPECT_EQ(H().FlakReserve, 4);

    city.Flak = 6;
    H().FlakInTransit = 2;
    // A removal sends the flak into transit (2→3) rather than back to the reserve.
    HostTakes(Text(NetMessage(MessageCode::FlakRemove).Number(20)));
    EXPECT_EQ(city.Flak, 5);
    EXPECT_EQ(H().FlakInTransit, 3);
    EXPECT_EQ(H().FlakReserve, 4) << "the reserve is left alone";

    // With FlakMax already at its largest value, the add still raises Flak 5→6, and the maximum
    // stays put instead of overflowing.
    city.FlakMax = INT16_MAX;
    HostTakes(Text(NetMessage(MessageCode::FlakAdd).Number(20)));
    EXPECT_EQ(city.Flak, 6);
    EXPECT_EQ(city.FlakMax, INT16_MAX) << "the most flak it ever had stays at the largest count";

    // Now Flak itself is at its limit, so the add is refused. Comparing the whole state before and
    // after shows the refusal leaves nothing half done.
    city.Flak = INT16_MAX;
    const GameState before = H();
    EXPECT_NE(host.Receive(Text(NetMessage(MessageCode::FlakAdd).Number(20))), "") << "its flak would overflow";
    EXPECT_TRUE(SameState(before, H()));
}

TEST_F(PlanningMessages, AStatusChangeTakesTheSquadronOutOfItsRaidWhateverTheStatus)
{
    struct Case {
        const char* label;
        int status;
    };
    for (const Case& c : {Case{"training", StatusCode::Training}, Case{"alert", StatusCode::Alert},
                          Case{"recovery", StatusCode::Recovery}}) {
        SCOPED_TRACE(c.label);
        // PlanRaid adds onto the slot, so each case starts again from empty missions.
        for (int m : H().Missions.Indices()) H().Missions[m] = Mission{};
        // A raid of 20 aircraft in 2 squadrons. Taking squadron 40 out must leave 8 aircraft and 1
        // squadron, whichever status is sent.
        PlanRaid(H(), kPlannedRaid, {{kPlannedSquadron, 12}, {kOtherSquadron, 8}});
        HostTakes(Text(NetMessage(MessageCode::UnitStatus).Number(kPlannedSquadron).Number(c.status)));
        EXPECT_EQ(H().Units[kPlannedSquadron].Status, c.status);
        EXPECT_EQ(H().Units[kPlannedSquadron].Mission, 0);
        EXPECT_EQ(H().Missions[kPlannedRaid].Aircraft, 8);
        EXPECT_EQ(H().Missions[kPlannedRaid].Squadrons, 1);
    }
}

TEST_F(PlanningMessages, ARaidLeftWithoutSquadronsIsClearedAndItsPointsGoBack)
{
    PlanRaid(H(), kPlannedRaid, {{kPlannedSquadron, 12}});
    H().BritishCP = 5;
    // The raid's only squadron leaves, so the raid is cleared and 2 points go back: BritishCP 5→7.
    HostTakes(Text(NetMessage(MessageCode::UnitStatus).Number(kPlannedSquadron).Number(StatusCode::Rest)));
    EXPECT_EQ(H().Missions[kPlannedRaid].Activity, 0);
    EXPECT_EQ(H().Missions[kPlannedRaid].Squadrons, 0);
    EXPECT_EQ(H().Units[kPlannedSquadron].Mission, 0);
    EXPECT_EQ(H().BritishCP, 7);
    // The German player's label goes on showing his own points, not the British side's.
    EXPECT_EQ(host.fakes.notifications.calls.CountStartingWith("CommandPointsChanged"), 0);
}

TEST_F(PlanningMessages, AirfieldAssignMovesAGruppeAndRefusesToUnbaseAGruppeWithoutAirfield)
{
    H().Units[kPlannedGruppe].BaseAirfield = 12;
    H().Targets[12].StationedUnit = kPlannedGruppe;
    // With 1 first, the Gruppe moves to airfield 15. Its old airfield 12 must drop it as its
    // stationed unit, or two airfields would hold the same Gruppe.
    HostTakes(Text(NetMessage(MessageCode::AirfieldAssign).BareNumber(1).Number(kPlannedGruppe).Number(15)));
    EXPECT_EQ(H().Targets[12].StationedUnit, 0);
    EXPECT_EQ(H().Targets[15].StationedUnit, kPlannedGruppe);
    EXPECT_EQ(H().Units[kPlannedGruppe].BaseAirfield, 15);
    EXPECT_TRUE(host.fakes.notifications.calls.Contains("AirfieldsChanged"));

    // With 2, the Gruppe leaves its base, clearing both the airfield's and the unit's links.
    HostTakes(Text(NetMessage(MessageCode::AirfieldAssign).BareNumber(2).Number(kPlannedGruppe)));
    EXPECT_EQ(H().Targets[15].StationedUnit, 0);
    EXPECT_EQ(H().Units[kPlannedGruppe].BaseAirfield, 0);

    const GameState before = H();
    // Sent again when the Gruppe no longer has a base, the message is refused, and the reason
    // names the missing airfield.
    const std::string refusal = host.Receive(Text(NetMessage(MessageCode::AirfieldAssign).BareNumber(2).Number(kPlannedGruppe)));
    EXPECT_NE(refusal.find("no airfield"), std::string::npos) << refusal;
    EXPECT_TRUE(SameState(before, H()));
}

TEST_F(PlanningMessages, ReplacementsFillASlotFromItsPoolAndKeepTheUnitWithinItsLimits)
{
    Unit& u = H().Units[kPlannedGruppe];
    u.Side = SideCode::German;
    u.SlotType2 = 30;
    u.Ready2 = 5;
    u.Repair2 = 0;
    *H().ReplacementPool(FamilyCode::Bf110) = 9;
    // Fields in order: unit, slot, new type (0 keeps the current type), pool family, experience,
    // morale, old pool family, aircraft added.
    auto replacement = [](int slot, int type, int pool, int oldPool, int added) {
        return Text(NetMessage(MessageCode::UnitReplacement)
                        .Number(kPlannedGruppe).Number(slot).Number(type).Number(pool).Number(70).Number(80).Number(oldPool)
                        .Number(added));
    };
    // Slot 2 keeps type 30. Ready2 goes 5→6 and the Bf110 pool 9→8, and experience and morale take
    // the sent values.
    HostTakes(replacement(2, 0, FamilyCode::Bf110, 0, 1));
    EXPECT_EQ(u.Ready2, 6);
    EXPECT_EQ(u.SlotType2, 30);
    EXPECT_EQ(*H().ReplacementPool(FamilyCode::Bf110), 8);
    EXPECT_EQ(u.Experience, 70);
    EXPECT_EQ(u.Morale, 80);

    // A batch beyond a Staffel's twelve: the surplus leaves the repair shop, as on the sender.
    u.Ready2 = 6;
    u.Repair2 = 4;
    // Adding 4 to 6 ready and 4 in repair would make 14. Ready becomes 10 and repair drops 4→2, so
    // the slot holds twelve.
    HostTakes(replacement(2, 0, FamilyCode::Bf110, 0, 4));
    EXPECT_EQ(u.Ready2, 10);
    EXPECT_EQ(u.Repair2, 2);
    EXPECT_EQ(u.TotalAircraft, int16_t(u.Ready1 + u.Repair1 + 12 + u.Ready3 + u.Repair3 + u.Ready4 + u.Repair4));

    // Re-equipped: the old aircraft go back to their pool, the slot starts from the batch.
    const int16_t oldPool = *H().ReplacementPool(FamilyCode::Bf110);
    const int16_t newPool = *H().ReplacementPool(FamilyCode::Ju88);
    // With a new type and an old pool, the slot restarts at 3 ready and 0 in repair. The old 10
    // ready plus 2 in repair return half, 6, to the Bf110 pool. The Ju88 pool gives up 3, floored
    // at 0.
    HostTakes(replacement(2, 33, FamilyCode::Ju88, FamilyCode::Bf110, 3));
    EXPECT_EQ(u.SlotType2, 33);
    EXPECT_EQ(u.Ready2, 3);
    EXPECT_EQ(u.Repair2, 0);
    EXPECT_EQ(*H().ReplacementPool(FamilyCode::Bf110), oldPool + 6) << "half of 10 ready and 2 in repair";
    EXPECT_EQ(*H().ReplacementPool(FamilyCode::Ju88), std::max(0, newPool - 3));
}

TEST_F(PlanningMessages, TheRaidPlannersMessagesRebuildTheRaidOnTheOtherComputer)
{
    PlanRaid(H(), kPlannedRaid, {{kPlannedSquadron, 12}});
    H().AircraftTypes.Writable()[H().Units[kOtherSquadron].SlotType1].RANGE = 1000;  // it can fly any route here
    H().Units[kOtherSquadron].Ready1 = 9;
    H().Units[kOtherSquadron].Status = StatusCode::Alert;

    // Route point 13 lands in the raid's R1 waypoint.
    HostTakes(Text(NetMessage(MessageCode::RaidWaypoint).Number(13).Number(410.0f).Number(230.0f).Number(kPlannedRaid)));
    EXPECT_EQ(H().Missions[kPlannedRaid].Waypoints[RoutePoint::R1], (Waypoint{410.0f, 230.0f}));

    // The raid is kept so the removal can be checked as an exact undo of the addition.
    const Mission raidBefore = H().Missions[kPlannedRaid];
    // Adding the 9 aircraft to 12 gives 21 in 2 squadrons, and the squadron becomes committed.
    HostTakes(Text(NetMessage(MessageCode::RaidAddUnit).Number(kPlannedRaid).BareNumber(0).BareNumber(0).Number(kOtherSquadron)));
    EXPECT_EQ(H().Missions[kPlannedRaid].Aircraft, 21);
    EXPECT_EQ(H().Missions[kPlannedRaid].Squadrons, 2);
    EXPECT_EQ(H().Units[kOtherSquadron].Status, StatusCode::Committed);
    HostTakes(Text(NetMessage(MessageCode::RaidRemoveUnit).Number(kPlannedRaid).BareNumber(0).BareNumber(0).Number(kOtherSquadron)));
    EXPECT_EQ(H().Missions[kPlannedRaid], raidBefore);
    EXPECT_EQ(H().Units[kOtherSquadron].Status, StatusCode::Alert);
    EXPECT_EQ(H().Units[kOtherSquadron].Mission, 0);

    // Re-aimed, the raid keeps its squadrons and their aircraft.
    HostTakes(Text(NetMessage(MessageCode::RaidAddUnit).Number(kPlannedRaid).BareNumber(0).BareNumber(0).Number(kOtherSquadron)));
    // A new target leaves the squadrons and their aircraft on the raid.
    HostTakes(Text(NetMessage(MessageCode::RaidTarget).Number(kPlannedRaid).Number(30)));
    EXPECT_EQ(H().Missions[kPlannedRaid].Target, 30);
    EXPECT_EQ(H().Missions[kPlannedRaid].Aircraft, 21);
    EXPECT_EQ(H().Missions[kPlannedRaid].Squadrons, 2);

    HostTakes(Text(NetMessage(MessageCode::RaidTakeoff).Number(kPlannedRaid).BareNumber(0).BareNumber(0).Number(9)));
    EXPECT_EQ(H().Missions[kPlannedRaid].TakeoffPulse, 9);

    // Cancelling gives back the same 2 points as an emptied raid: 3→5.
    H().BritishCP = 3;
    HostTakes(Text(NetMessage(MessageCode::RaidCancel).Number(kPlannedRaid)));
    EXPECT_EQ(H().Missions[kPlannedRaid].Activity, 0);
    EXPECT_EQ(H().Units[kPlannedSquadron].Mission, 0);
    EXPECT_EQ(H().Units[kPlannedSquadron].Status, StatusCode::Alert) << "as the cancelling computer leaves it";
    EXPECT_EQ(H().BritishCP, 5);

    // Fields: raid, kind, ten zero fields, then the raid's name as text.
    HostTakes(Text(NetMessage(MessageCode::RaidKind)
                       .Number(kPlannedRaid).Number(2).BareNumber(0).BareNumber(0).BareNumber(0).BareNumber(0)
                       .BareNumber(0).BareNumber(0).BareNumber(0).BareNumber(0).BareNumber(0).BareNumber(0)
                       .Text("Mine laying")));
    EXPECT_EQ(H().Missions[kPlannedRaid].MissionType, 2);
    EXPECT_EQ(H().Missions[kPlannedRaid].Name, "Mine laying");
}

TEST_F(PlanningMessages, TheWeeksCommandsSetTheirValuesOnlyWhereTheyBelong)
{
    // Level 5 goes to the German airborne radar and progress 7 to ResearchProgress[6].
    HostTakes(Text(NetMessage(MessageCode::ResearchLevel).BareNumber(ResearchArea::AirborneRadar).Number(5).Number(7)));
    EXPECT_EQ(H().GermanAirborneRadar, 5);
    EXPECT_EQ(H().ResearchProgress[6], 7);

    const GameState before = H();
    // A weather request changes nothing on the host's campaign.
    HostTakes(Text(NetMessage(MessageCode::WeatherRequest)));
    EXPECT_TRUE(SameState(before, H()));

    // Sent by no computer of ours any more; from an older peer it sets the points alike on both.
    HostTakes(Text(NetMessage(MessageCode::BritishCommandPoints).Number(17)));
    EXPECT_EQ(H().BritishCP, 17);
    // The client takes the same message and sets the same points, so both copies match.
    EXPECT_EQ(client.Receive(Text(NetMessage(MessageCode::BritishCommandPoints).Number(17))), "");
    EXPECT_EQ(C().BritishCP, 17);

    HostTakes(Text(NetMessage(MessageCode::CityDemand).Number(0).Number(0)));
    EXPECT_EQ(H().DemandedTarget, 0);
    HostTakes(Text(NetMessage(MessageCode::DemandStatus).Number(1)));
    EXPECT_EQ(H().DemandFailed, 1);
    // The repair sets airfield 12's condition to the value sent, 85.
    HostTakes(Text(NetMessage(MessageCode::AirfieldRepair).Number(12).Number(85)));
    EXPECT_EQ(H().Targets[12].Condition, 85);
}

}  // namespace
}  // namespace kav::testing
