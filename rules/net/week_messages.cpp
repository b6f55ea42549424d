// The end of a night and the week's roll-over as the host tells them to its client: every raid's
// result, every unit's state after the recovery, new aces, the campaign's tallies and the week's
// summary, then the end of the night, on which the client rolls its own campaign over.
#include <cstdint>
#include <string>

#include "ports/game.h"
#include "ports/records/unit.h"
#include "rules/campaign/force_recovery.h"
#include "rules/campaign/unit_rules.h"
#include "rules/campaign/victory_status.h"
#include "rules/campaign/weekly_war_diary.h"
#include "rules/night/raid_planning.h"
#include "rules/protocol/message_handlers.h"
#include "rules/savegame/campaign_digest.h"
#include "rules/week/weekly_turn.h"

namespace kav {
namespace {

// RAF losses of a night above this give the Germans a point each.
constexpr int kBonusLossThreshold = 40;

int16_t Narrow(const ReceivedFields& f, int field) { return static_cast<int16_t>(f(field)); }

void MissionResultRecord(Game& g, const ReceivedFields& f)
{
    const int entry = f(1);
    ResizeMissionResults(g, entry);
    g.Missions[f(2)].ResultIndex = static_cast<int16_t>(entry);
    MissionResult& r = g.MissionResults[static_cast<std::size_t>(entry)];
    r.Mission = Narrow(f, 2);
    r.Dispatched = Narrow(f, 3);
    r.MissionType = Narrow(f, 4);
    r.Target = Narrow(f, 5);
    r.Damage = Narrow(f, 6);
    r.GermanDamaged = Narrow(f, 7);
    r.GermanLost = Narrow(f, 8);
    r.RafDamaged = Narrow(f, 9);
    r.RafLost = Narrow(f, 10);
    // The host's entry was made at take-off with this week; an entry made afresh here would hold
    // week 0 and the two saved games would differ.
    r.Week = g.Week;
}

void UnitAircraftCounts(Game& g, const ReceivedFields& f)
{
    Unit& u = g.Units[f(1)];
    for (int slot : StaffelSlots) {
        u.Ready(slot) = Narrow(f, 2 * slot);
        u.Repair(slot) = Narrow(f, 2 * slot + 1);
        u.Damaged(slot) = 0;
    }
}

void UnitState(Game& g, const ReceivedFields& f)
{
    Unit& u = g.Units[f(1)];
    u.Experience = Narrow(f, 2);
    u.Morale = Narrow(f, 3);
    u.Aces = Narrow(f, 4);
    u.TotalKills = Narrow(f, 5);
    u.TotalLosses = static_cast<float>(f(6));
    u.TotalSorties = Narrow(f, 7);
    u.TotalAircraft = Narrow(f, 8);
    u.Effectiveness = Narrow(f, 9);
    u.Status = Narrow(f, 10);
}

void UnitNightReset(Game& g, const ReceivedFields& f)
{
    Unit& u = g.Units[f(1)];
    u.KillsTonight = 0;
    u.LossesTonight = 0;
    u.Mission = 0;
    u.Spare3 = 0;
    Check_Unit_Limits(g, f(1));
}

void UnitAces(Game& g, const ReceivedFields& f)
{
    Unit& u = g.Units[f(1)];
    u.Aces = Narrow(f, 2);
    if (u.Side == g.PlayerSide) ShowNewAce(g, u);
}

// A rate in percent, 0 where nothing was flown: a week's summary must hold a number the chart and
// the game file can show, as the host's does.
float Percent(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole * 100.0) : 0.0f; }

std::string CheckWeekResults(const Game& g, const ReceivedFields& f)
{
    if (g.MissionResultCount >= 1 && f(11) > kBonusLossThreshold && !Fits16(int64_t{g.GermanBonusPoints} + f(11) - kBonusLossThreshold))
        return FieldText("WeekResults", 11, f(11)) + ": the German bonus points would overflow";
    return {};
}

void WeekResults(Game& g, const ReceivedFields& f)
{
    g.BritishSorties = f(1);
    g.BritishLosses = f(2);
    g.AreaDestroyed = f(3);
    g.GermanLosses = f(4);
    g.VictoryPoints = Narrow(f, 7);
    g.AcresTarget3 = f(8);
    g.AcresTarget31 = f(9);
    g.GermanLossesToday = f(10);
    g.RafLossesToday = Narrow(f, 11);
    g.AcresKeyTargets = f(15);
    g.PenaltyPoints = Narrow(f, 16);
    // A night in which no raid flew left this computer without results: the host's quiet night
    // gives no bonus and writes the short summary.
    const bool quiet = g.MissionResultCount < 1;
    if (!quiet && f(11) > kBonusLossThreshold)
        g.GermanBonusPoints = static_cast<int16_t>(g.GermanBonusPoints + f(11) - kBonusLossThreshold);
    // The host scores the week with the campaign's loss rate brought up to date; so does the
    // client, or its saved game would keep last week's rate.
    g.BritishLossRate = CampaignLossRate(g);
    Victory_Status(g);
    WeekSummary& week = g.WeekSummaries[f(5)];
    if (quiet) {
        WriteQuietWeekSummary(g, week);
        return;
    }
    week.LossRate = g.BritishLossRate;
    week.Acres = g.AreaDestroyed;
    week.Sorties = Narrow(f, 6);
    week.Illumination = g.Illumination;
    week.VictoryPoints = Narrow(f, 7);
    week.NightLossRate = Percent(f(12), f(6));
}

void WeekRaidTargets(Game& g, const ReceivedFields& f)
{
    WeekSummary& week = g.WeekSummaries[f(1)];
    week.Raid31Target = Narrow(f, 2);
    week.Raid32Target = Narrow(f, 3);
    week.Raid33Target = Narrow(f, 4);
}

void BombingDieTallies(Game& g, const ReceivedFields& f)
{
    g.MainForceDieCount = Narrow(f, 1);
    g.MainForceDieSum = Narrow(f, 2);
    g.OtherRaidDieCount = Narrow(f, 3);
    g.OtherRaidDieSum = Narrow(f, 4);
}

// Kept until the client's own roll-over takes the week's event and demand.
void WeekDraw(Game& g, const ReceivedFields& f)
{
    g.weekDraw.event = Narrow(f, 1);
    g.weekDraw.demandedTarget = Narrow(f, 2);
    g.weekDraw.demandedBombers = Narrow(f, 3);
}

// The client's own end of the night and roll-over into the next week; what it sends is the
// roll-over's own business.
void EndOfNight(Game& g, const ReceivedFields&)
{
    New_Turn(g);
    for (int slot : g.Missions.Indices()) Clear_Mission(g, slot);
}

#define KAV_CODE(name) static_cast<int>(MessageCode::name)
constexpr MessageHandler kWeekHandlers[] = {
    {KAV_CODE(MissionResultRecord), nullptr, MissionResultRecord},
    {KAV_CODE(UnitAircraft), nullptr, UnitAircraftCounts},
    {KAV_CODE(UnitRecord), nullptr, UnitState},
    {KAV_CODE(UnitRecovered), nullptr, UnitNightReset},
    {KAV_CODE(UnitAces), nullptr, UnitAces},
    {KAV_CODE(WeekResults), CheckWeekResults, WeekResults},
    {KAV_CODE(WeekRaidTargets), nullptr, WeekRaidTargets},
    {KAV_CODE(WeekDraw), nullptr, WeekDraw},
    {KAV_CODE(BombingDieTallies), nullptr, BombingDieTallies},
    {KAV_CODE(EndOfNight), nullptr, EndOfNight},
    {KAV_CODE(CampaignDigest), nullptr, CampaignDigestReceived},
};
#undef KAV_CODE

}  // namespace

std::span<const MessageHandler> WeekHandlers() { return kWeekHandlers; }

}  // namespace kav
