// The end of the night and the week's roll-over as the client takes them from the host: the
// raids' results, the units after the recovery, the campaign's tallies and the week's summary.
#include <gtest/gtest.h>

#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/support/sample_campaign.h"

namespace kav::testing {
namespace {

// Every message text the client takes is the message's finished wire form, built by this one call.
std::string WeekText(const NetMessage& m) { return m.Finish(); }

// Both computers start from the same sample campaign, and each test hands wire texts straight to
// the client, as if the host had sent them.
class WeekMessages : public NetworkPairFixture {
protected:
    WeekMessages()
    {
        // Week 12 with no raid results; the summary checks below read WeekSummaries[12] for that
        // reason.
        for (PeerComputer* c : {&host, &client}) sample::FillCampaign(*c->g, 12, 0, 0);
        host.g->PlayerSide = SideCode::German;
        client.g->PlayerSide = SideCode::British;
        // The host tells the night's end while the client is still in the night.
        client.g->GamePhase = GamePhaseCode::BetweenPulses;
    }

    Game& C() { return *client.g; }

    // Each text must be taken without refusal, and the host must then find nothing in its inbox:
    // these messages travel one way and the client answers none of them.
    void ClientTakes(const std::string& text)
    {
        ASSERT_EQ(client.Receive(text), "") << text;
        EXPECT_EQ(host.ReceiveAll(), 0) << "the client answered " << text;
    }

    // Fields after the entry and raid numbers: 100 + entry is the dispatched count, so Result(2,
    // 32) gives Dispatched 102, and the last field, 5, is the RAF losses.
    static std::string Result(int entry, int raid)
    {
        return WeekText(NetMessage(MessageCode::MissionResultRecord)
                        .Number(entry).Number(raid).Number(100 + entry).Number(1).Number(20).Number(60).Number(2)
                        .Number(3).Number(4).Number(5));
    }

    // The host's week results; `tallies` fills the 32-bit fields 1-4, 8-10 and 15.
    static std::string WeekResults(int32_t tallies, int sorties, int rafToday, int lostTonight, int dispatched)
    {
        // Field 1 is the sorties, field 16 (9) the penalty points, and fields 11 and 12 are the
        // RAF losses today and the losses tonight.
        return WeekText(NetMessage(MessageCode::WeekResults)
                        .Number(int64_t{sorties}).Number(int64_t{tallies}).Number(int64_t{tallies}).Number(int64_t{tallies})
                        .Number(12).Number(dispatched).Number(-3).Number(int64_t{tallies}).Number(int64_t{tallies})
                        .Number(int64_t{tallies}).Number(rafToday).Number(lostTonight).Text("T1").Text("T2")
                        .Number(int64_t{tallies}).Number(9));
    }
};

// The entry number is the result's place in the list; an entry 1 after entry 3 sets the count back
// to 1 and leaves MissionResults with two slots, slot 0 unused plus entry 1.
TEST_F(WeekMessages, MissionResultsFollowTheEntryNumbersAndALowerOneCutsTheList)
{
    ClientTakes(Result(1, 31));
    ClientTakes(Result(2, 32));
    ClientTakes(Result(3, 33));
    ASSERT_EQ(C().MissionResultCount, 3);
    EXPECT_EQ(C().MissionResults[2].Mission, 32);
    EXPECT_EQ(C().MissionResults[2].Dispatched, 102);
    EXPECT_EQ(C().MissionResults[2].RafLost, 5);
    EXPECT_EQ(C().Missions[33].ResultIndex, 3);
    ClientTakes(Result(1, 34));
    EXPECT_EQ(C().MissionResultCount, 1);
    EXPECT_EQ(C().MissionResults.size(), 2u);
    EXPECT_EQ(C().MissionResults[1].Mission, 34);
}

// A damaged aircraft later destroyed takes its damage back, and a raid's damaged tallies can end
// the night below 0: the client takes them as the host sent them.
TEST_F(WeekMessages, ARaidsDamagedTalliesBelowZeroArrive)
{
    // The seventh field (-1) is GermanDamaged and the ninth (-2) RafDamaged; both arrive
    // unchanged.
    ClientTakes(WeekText(NetMessage(MessageCode::MissionResultRecord)
                         .Number(1).Number(31).Number(195).Number(1).Number(28).Number(316).Number(-1)
                         .Number(0).Number(-2).Number(11)));
    EXPECT_EQ(C().MissionResults[1].GermanDamaged, -1);
    EXPECT_EQ(C().MissionResults[1].RafDamaged, -2);
}

TEST_F(WeekMessages, TheUnitsTakeTheHostsRecoveryAndForgetTonightsDamage)
{
    // A reference, so every check below sees what the messages wrote into unit 7.
    Unit& u = C().Units[7];
    // Damage and tonight's tallies are set first, so the checks can show the messages clearing
    // them.
    u.Damaged1 = 3;
    u.Damaged4 = 1;
    u.KillsTonight = 4;
    u.Mission = 7;
    NetMessage counts(MessageCode::UnitAircraft);
    counts.Number(7);
    // Ready and repair counts in pairs, one pair for each of the four aircraft slots, in the order
    // checked below.
    for (int n : {9, 1, 8, 2, 7, 3, 0, 0}) counts.Number(n);
    ClientTakes(WeekText(counts));
    EXPECT_EQ((std::array<int16_t, 8>{u.Ready1, u.Repair1, u.Ready2, u.Repair2, u.Ready3, u.Repair3, u.Ready4, u.Repair4}),
              (std::array<int16_t, 8>{9, 1, 8, 2, 7, 3, 0, 0}));
    EXPECT_EQ((std::array<int16_t, 4>{u.Damaged1, u.Damaged2, u.Damaged3, u.Damaged4}), (std::array<int16_t, 4>{}));

    // Fields in order: unit 7, experience 66, morale 77, then 2 and 31, total losses 12, and the
    // status as the last field.
    ClientTakes(WeekText(NetMessage(MessageCode::UnitRecord)
                         .Number(7).Number(66).Number(77).Number(2).Number(31).Number(12).Number(140).Number(30).Number(50)
                         .Number(StatusCode::Rest)));
    EXPECT_EQ(u.Experience, 66);
    EXPECT_EQ(u.Morale, 77);
    EXPECT_EQ(u.TotalLosses, 12.0f);
    EXPECT_EQ(u.Status, StatusCode::Rest);

    ClientTakes(WeekText(NetMessage(MessageCode::UnitRecovered).Number(7)));
    EXPECT_EQ(u.KillsTonight, 0);
    EXPECT_EQ(u.Mission, 0);
    EXPECT_EQ(u.TotalAircraft, 30) << "recounted by the limits";
}

// Aces are stored on every computer; the notice shows only where PlayerSide equals the unit's
// side.
TEST_F(WeekMessages, AnAceIsAnnouncedOnlyToThePlayerOfItsSide)
{
    C().Units[7].Side = SideCode::German;
    C().Units[7].Name = "II./NJG 1";
    ClientTakes(WeekText(NetMessage(MessageCode::UnitAces).Number(7).Number(3)));
    EXPECT_EQ(C().Units[7].Aces, 3);
    EXPECT_TRUE(client.fakes.dialogs.notices.empty()) << "a British computer";

    C().PlayerSide = SideCode::German;
    ClientTakes(WeekText(NetMessage(MessageCode::UnitAces).Number(7).Number(4)));
    ASSERT_EQ(client.fakes.dialogs.notices.size(), 1u);
    const NoticeBox& notice = client.fakes.dialogs.notices.front();
    EXPECT_EQ(notice.text, " A new ace joins the ranks of II./NJG 1");
    EXPECT_EQ((std::pair{notice.width, notice.height}), (std::pair{370 * 15, 62 * 15}));
}

// The table's numbers fit: bonus = RAF losses today minus 40 when above 40 (52 gives 12, 45 gives
// 5, 40 gives 0); loss rate = losses / sorties × 100 (500 / 1000 gives 50); night loss rate =
// losses tonight / dispatched × 100 (26 / 260 gives 10). With nothing flown both rates are 0.
TEST_F(WeekMessages, WeekResultsScoreTheNightAndWriteTheWeeksSummary)
{
    struct Case {
        const char* label;
        int32_t tallies;
        int sorties, rafToday, lostTonight, dispatched;
        int bonus;
        float lossRate, nightLossRate;
    };
    const Case cases[] = {
        {"heavy losses", 500, 1000, 52, 26, 260, 12, 50.0f, 10.0f},
        {"forty is no bonus", 500, 1000, 40, 0, 260, 0, 50.0f, 0.0f},
        {"nothing flown", 0, 0, 0, 0, 0, 0, 0.0f, 0.0f},
        {"a long campaign", 70000, 140000, 45, 13, 130, 5, 50.0f, 10.0f},
    };
    // Raids flew tonight: the client holds their results.
    ResizeMissionResults(C(), 1);
    // Bonus points and illumination are reset for every case, so each case's bonus is measured
    // from 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        C().GermanBonusPoints = 7;
        C().Illumination = 33;
        ClientTakes(WeekResults(c.tallies, c.sorties, c.rafToday, c.lostTonight, c.dispatched));
        EXPECT_EQ(C().GermanBonusPoints, 7 + c.bonus);
        EXPECT_EQ(C().BritishSorties, c.sorties);
        // Every one of these fields carries the same tally value.
        for (int32_t tally : {C().BritishLosses, C().AreaDestroyed, C().GermanLosses, C().AcresTarget3,
                              C().AcresTarget31, C().GermanLossesToday, C().AcresKeyTargets})
            EXPECT_EQ(tally, c.tallies);
        EXPECT_EQ(C().PenaltyPoints, 9);
        // The summary written is the one for the campaign's current week, 12.
        const WeekSummary& week = C().WeekSummaries[12];
        EXPECT_EQ(week.LossRate, c.lossRate);
        EXPECT_EQ(week.NightLossRate, c.nightLossRate);
        EXPECT_EQ(week.Acres, c.tallies);
        EXPECT_EQ(week.Sorties, c.dispatched);
        EXPECT_EQ(week.Illumination, 33);
    }
}

// After a night in which no raid flew the results carry what the host's recovery wrote; the
// client gives no bonus and writes the short summary, with tonight's illumination.
TEST_F(WeekMessages, AQuietNightsResultsWriteTheShortSummary)
{
    // A result count of 0 marks a quiet night: 52 RAF losses give no bonus, and the summary's
    // sorties, set to 99 here, become 0.
    ResizeMissionResults(C(), 0);
    C().GermanBonusPoints = 7;
    C().Illumination = 33;
    C().WeekSummaries[12].Sorties = 99;
    ClientTakes(WeekResults(500, 1000, 52, 0, 0));
    EXPECT_EQ(C().GermanBonusPoints, 7);
    EXPECT_EQ(C().RafLossesToday, 52);
    const WeekSummary& week = C().WeekSummaries[12];
    EXPECT_EQ(week.Sorties, 0);
    EXPECT_EQ(week.Acres, 500);
    EXPECT_EQ(week.Illumination, 33);
    EXPECT_EQ(week.LossRate, 50.0f);
}

// Week 12's summary takes the three raid targets in the order raid 31, 32, 33; a 0 arrives as 0.
TEST_F(WeekMessages, TheRaidTargetsAndDieTalliesOfTheWeekArriveWhole)
{
    ClientTakes(WeekText(NetMessage(MessageCode::WeekRaidTargets).Number(12).Number(20).Number(0).Number(31)));
    EXPECT_EQ(C().WeekSummaries[12].Raid31Target, 20);
    EXPECT_EQ(C().WeekSummaries[12].Raid32Target, 0);
    EXPECT_EQ(C().WeekSummaries[12].Raid33Target, 31);
    // Fields in order: main-force die count and sum, then the other raids' count and sum.
    ClientTakes(WeekText(NetMessage(MessageCode::BombingDieTallies).Number(11).Number(40).Number(3).Number(9)));
    EXPECT_EQ((std::array<int16_t, 4>{C().MainForceDieCount, C().MainForceDieSum, C().OtherRaidDieCount, C().OtherRaidDieSum}),
              (std::array<int16_t, 4>{11, 40, 3, 9}));
}

}  // namespace
}  // namespace kav::testing
