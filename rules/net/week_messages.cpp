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

int16_t Narrow(int value) { return static_cast<int16_t>(value); }

void MissionResultRecord(Game& g, const Received<MessageCode::MissionResultRecord>& f)
{
    const int entry = f.Entry();
    ResizeMissionResults(g, entry);
    g.Missions[f.Mission()].ResultIndex = static_cast<int16_t>(entry);
    MissionResult& r = g.MissionResults[static_cast<std::size_t>(entry)];
    r.Mission = Narrow(f.Mission());
    r.Dispatched = Narrow(f.Dispatched());
    r.MissionType = Narrow(f.MissionType());
    r.Target = Narrow(f.Target());
    r.Damage = Narrow(f.Damage());
    r.GermanDamaged = Narrow(f.GermanDamaged());
    r.GermanLost = Narrow(f.GermanLost());
    r.RafDamaged = Narrow(f.RafDamaged());
    r.RafLost = Narrow(f.RafLost());
    // The host's entry was made at take-off with this week; an entry made afresh here would hold
    // week 0 and the two saved games would differ.
    r.Week = g.Week;
}

void UnitAircraftCounts(Game& g, const Received<MessageCode::UnitAircraft>& f)
{
    Unit& u = g.Units[f.Unit()];
    const int ready[] = {f.Ready1(), f.Ready2(), f.Ready3(), f.Ready4()};
    const int repair[] = {f.Repair1(), f.Repair2(), f.Repair3(), f.Repair4()};
    for (int slot : StaffelSlots) {
        u.Ready(slot) = Narrow(ready[slot - 1]);
        u.Repair(slot) = Narrow(repair[slot - 1]);
        u.Damaged(slot) = 0;
    }
}

void UnitState(Game& g, const Received<MessageCode::UnitRecord>& f)
{
    Unit& u = g.Units[f.Unit()];
    u.Experience = Narrow(f.Experience());
    u.Morale = Narrow(f.Morale());
    u.Aces = Narrow(f.Aces());
    u.TotalKills = Narrow(f.Kills());
    u.TotalLosses = static_cast<float>(f.Losses());
    u.TotalSorties = Narrow(f.Sorties());
    u.TotalAircraft = Narrow(f.Aircraft());
    u.Effectiveness = Narrow(f.Effectiveness());
    u.Status = Narrow(f.Status());
}

void UnitNightReset(Game& g, const Received<MessageCode::UnitRecovered>& f)
{
    Unit& u = g.Units[f.Unit()];
    u.KillsTonight = 0;
    u.LossesTonight = 0;
    u.Mission = 0;
    u.Spare3 = 0;
    Check_Unit_Limits(g, f.Unit());
}

void UnitAces(Game& g, const Received<MessageCode::UnitAces>& f)
{
    Unit& u = g.Units[f.Unit()];
    u.Aces = Narrow(f.Aces());
    if (u.Side == g.PlayerSide) ShowNewAce(g, u);
}

// A rate in percent, 0 where nothing was flown: a week's summary must hold a number the chart and
// the game file can show, as the host's does.
float Percent(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole * 100.0) : 0.0f; }

std::string CheckWeekResults(const Game& g, const Received<MessageCode::WeekResults>& f)
{
    if (g.MissionResultCount >= 1 && f.RafLossesToday() > kBonusLossThreshold &&
        !Fits16(int64_t{g.GermanBonusPoints} + f.RafLossesToday() - kBonusLossThreshold))
        return f.Described<FieldName::RafLossesToday>() + ": the German bonus points would overflow";
    return {};
}

void WeekResults(Game& g, const Received<MessageCode::WeekResults>& f)
{
    g.BritishSorties = f.BritishSorties();
    g.BritishLosses = f.BritishLosses();
    g.AreaDestroyed = f.AreaDestroyed();
    g.GermanLosses = f.GermanLosses();
    g.VictoryPoints = Narrow(f.VictoryPoints());
    g.AcresTarget3 = f.AcresTarget3();
    g.AcresTarget31 = f.AcresTarget31();
    g.GermanLossesToday = f.GermanLossesToday();
    g.RafLossesToday = Narrow(f.RafLossesToday());
    g.AcresKeyTargets = f.AcresKeyTargets();
    g.PenaltyPoints = Narrow(f.PenaltyPoints());
    // A night in which no raid flew left this computer without results: the host's quiet night
    // gives no bonus and writes the short summary.
    const bool quiet = g.MissionResultCount < 1;
    if (!quiet && f.RafLossesToday() > kBonusLossThreshold)
        g.GermanBonusPoints = static_cast<int16_t>(g.GermanBonusPoints + f.RafLossesToday() - kBonusLossThreshold);
    // The host scores the week with the campaign's loss rate brought up to date; so does the
    // client, or its saved game would keep last week's rate.
    g.BritishLossRate = CampaignLossRate(g);
    Victory_Status(g);
    WeekSummary& week = g.WeekSummaries[f.Week()];
    if (quiet) {
        WriteQuietWeekSummary(g, week);
        return;
    }
    week.LossRate = g.BritishLossRate;
    week.Acres = g.AreaDestroyed;
    week.Sorties = Narrow(f.Dispatched());
    week.Illumination = g.Illumination;
    week.VictoryPoints = Narrow(f.VictoryPoints());
    week.NightLossRate = Percent(f.LostTonight(), f.Dispatched());
}

void WeekRaidTargets(Game& g, const Received<MessageCode::WeekRaidTargets>& f)
{
    WeekSummary& week = g.WeekSummaries[f.Week()];
    week.Raid31Target = Narrow(f.Raid31Target());
    week.Raid32Target = Narrow(f.Raid32Target());
    week.Raid33Target = Narrow(f.Raid33Target());
}

void BombingDieTallies(Game& g, const Received<MessageCode::BombingDieTallies>& f)
{
    g.MainForceDieCount = Narrow(f.MainForceCount());
    g.MainForceDieSum = Narrow(f.MainForceSum());
    g.OtherRaidDieCount = Narrow(f.OtherCount());
    g.OtherRaidDieSum = Narrow(f.OtherSum());
}

// Kept until the client's own roll-over takes the week's event and demand.
void WeekDraw(Game& g, const Received<MessageCode::WeekDraw>& f)
{
    g.weekDraw.event = Narrow(f.Event());
    g.weekDraw.demandedTarget = Narrow(f.Target());
    g.weekDraw.demandedBombers = Narrow(f.Bombers());
}

// The client's own end of the night and roll-over into the next week; what it sends is the
// roll-over's own business.
void EndOfNight(Game& g, const ReceivedFields&)
{
    New_Turn(g);
    for (int slot : g.Missions.Indices()) Clear_Mission(g, slot);
}

constexpr MessageHandler kWeekHandlers[] = {
    StepsOf<MessageCode::MissionResultRecord, nullptr, MissionResultRecord>(),
    StepsOf<MessageCode::UnitAircraft, nullptr, UnitAircraftCounts>(),
    StepsOf<MessageCode::UnitRecord, nullptr, UnitState>(),
    StepsOf<MessageCode::UnitRecovered, nullptr, UnitNightReset>(),
    StepsOf<MessageCode::UnitAces, nullptr, UnitAces>(),
    StepsOf<MessageCode::WeekResults, CheckWeekResults, WeekResults>(),
    StepsOf<MessageCode::WeekRaidTargets, nullptr, WeekRaidTargets>(),
    StepsOf<MessageCode::WeekDraw, nullptr, WeekDraw>(),
    StepsOf<MessageCode::BombingDieTallies, nullptr, BombingDieTallies>(),
    StepsOf<MessageCode::EndOfNight, nullptr, EndOfNight>(),
    StepsOf<MessageCode::CampaignDigest, nullptr, CampaignDigestReceived>(),
};

}  // namespace

std::span<const MessageHandler> WeekHandlers() { return kWeekHandlers; }

}  // namespace kav
