// The order of the items of a game file, written once for both directions: each function
// walks one record or section with an item reader (loading into a game) or an item writer
// (saving from a const game). The eleven sections always stand in this order.
#pragma once

#include <string>
#include <type_traits>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/email_week.h"
#include "rules/savegame/game_file_items.h"

namespace kav::game_file {

template <class Io>
inline constexpr bool kReads = std::is_same_v<Io, GameFileItemReader>;

// The count of section 9: the transcript's lines, and ahead of them the lines of an e-mail
// campaign's mark and roll-over seed (CampaignFileLines). A reader takes the count as it stands
// and TakeCampaignFileLines takes those lines back out once the file is found sound.
template <class Io, class State>
void TranscriptCountItem(Io& io, State& g)
{
    if constexpr (kReads<Io>) {
        io.Item(g.TranscriptCount);
    } else {
        io.Item(static_cast<int32_t>(g.TranscriptCount + static_cast<int32_t>(CampaignFileLines(g).size())));
    }
}

// Section 1: path, calendar and clock, command points, the two counts, weather.
template <class Io, class State>
void Section1(Io& io, State& g)
{
    io.Trimmed(g.GameFilePath);
    io.Item(g.Week);
    io.Item(g.ClockText);
    io.Item(g.EventCP);
    io.Item(g.BritishBaseCP);
    io.Item(g.GermanBaseCP);
    TranscriptCountItem(io, g);
    io.Item(g.MissionResultCount);
    io.Item(g.ClockMinute);
    io.Item(g.ClockHour);
    io.Item(g.DayOfMonth);
    io.Item(g.MonthName);
    io.Item(g.SunriseText);
    io.Item(g.SunsetText);
    io.Item(g.MoonPhase);
    io.Item(g.HighCloud);
    io.Item(g.LowCloud);
    io.Item(g.Illumination);
    io.Item(g.LandingWeather);
    io.EndLine();
}

// Section 2: the aircraft pools and the loss tallies.
template <class Io, class State>
void Section2(Io& io, State& g)
{
    for (int pool : g.ReplacementPools.Indices()) io.Item(g.ReplacementPools[pool]);
    io.Item(g.BritishSorties);
    io.Item(g.BritishLosses);
    io.Item(g.BritishLossRate);
    io.Item(g.GermanLosses);
    io.Item(g.AreaDestroyed);
    io.Item(g.GermanLossesToday);
    io.Item(g.RafLossesToday);
    io.EndLine();
}

// Section 3: research levels, the two enciphered passwords, research points, two acre tallies.
template <class Io, class State>
void Section3(Io& io, State& g)
{
    io.Item(g.GermanGroundRadar);
    io.Item(g.GermanAirborneRadar);
    io.Item(g.He219Production);
    io.Item(g.GermanDoctrine);
    io.Item(g.BritishGroundRadarCM);
    io.Item(g.BritishAirborneRadarCM);
    io.Item(g.BombingAccuracy);
    io.Item(g.BritishDoctrine);
    io.Item(g.BritishPassword);
    io.Item(g.GermanPassword);
    io.Item(g.BritishResearchPoints);
    io.Item(g.GermanResearchPoints);
    io.Item(g.AcresTarget3);
    io.Item(g.AcresTarget31);
    io.EndLine();
}

// Section 4: one line per unit.
template <class Io, class U>
void UnitLine(Io& io, U& u)
{
    io.FullWidth(u.Name);
    io.Trimmed(u.LongName);
    io.Item(u.Side);
    io.Item(u.Spare2);
    io.Item(u.Spare1);
    io.Item(u.Active);
    io.Item(u.Morale);
    io.Item(u.Experience);
    io.Item(u.Effectiveness);
    io.Item(u.SlotType1);
    io.Item(u.SlotType2);
    io.Item(u.SlotType3);
    io.Item(u.SlotType4);
    io.Item(u.Ready1);
    io.Item(u.Ready2);
    io.Item(u.Ready3);
    io.Item(u.Ready4);
    io.Item(u.Repair1);
    io.Item(u.Repair2);
    io.Item(u.Repair3);
    io.Item(u.Repair4);
    io.Item(u.BaseAirfield);
    io.Item(u.Mission);
    io.Item(u.TotalAircraft);
    io.Item(u.Status);
    io.Item(u.ArrivalTurn);
    io.Item(u.DepartureTurn);
    io.Item(u.Ace1);
    io.Item(u.Ace2);
    io.Item(u.AiAirfield);
    io.Item(u.UnitPriority);
    io.Item(u.PrimaryType);
    io.Item(u.Aces);
    io.Item(u.TotalKills);
    io.Item(u.TotalLosses);
    io.Item(u.TotalSorties);
    io.Item(u.Insignia);
    io.EndLine();
}

// Section 5: one line per target; the eight industry slots stand slot by slot.
template <class Io, class T>
void TargetLine(Io& io, T& t)
{
    io.FullWidth(t.Name);
    io.Item(t.Kind);
    io.Item(t.X);
    io.Item(t.Y);
    for (int slot = 1; slot <= IndustrySlots; ++slot) {
        io.Item(t.IndustryType[slot]);
        io.Item(t.IndustryInitial[slot]);
        io.Item(t.IndustryCurrent[slot]);
    }
    io.Item(t.InitialSize);
    io.Item(t.CurrentSize);
    io.Item(t.RadarRange);
    io.Item(t.Flak);
    io.Item(t.FlakMax);
    io.Item(t.Condition);
    io.Item(t.RadarEffect);
    io.Item(t.StationedUnit);
    io.Item(t.PulsesToTarget);
    io.EndLine();
}

// Section 6: one line per mission slot.
template <class Io, class M>
void MissionLine(Io& io, M& m)
{
    io.Item(m.Activity);
    io.Item(m.X);
    io.Item(m.Y);
    io.Item(m.MissionType);
    io.Item(m.Spare);
    io.Item(m.TakeoffPulse);
    io.Item(m.BaseX);
    io.Item(m.BaseY);
    io.Item(m.Target);
    io.Item(m.TargetX);
    io.Item(m.TargetY);
    for (int point : m.Waypoints.Indices()) {
        io.Item(m.Waypoints[point].X);
        io.Item(m.Waypoints[point].Y);
    }
    io.Item(m.Speed);
    io.Item(m.DestX);
    io.Item(m.DestY);
    io.Item(m.Leg);
    io.Item(m.Aircraft);
    io.Item(m.Spare2);
    io.Trimmed(m.Name);
    io.Item(m.Order);
    io.Item(m.Side);
    io.Item(m.Spare3);
    io.Item(m.Unit);
    io.Item(m.Endurance);
    io.Item(m.Squadrons);
    io.Item(m.Spare4);
    io.Item(m.ContactCount);
    io.Item(m.BombResult);
    io.Item(m.Identified);
    io.Item(m.Heading);
    io.Item(m.Detected);
    io.Item(m.TargetRaid);
    io.EndLine();
}

// Section 7: one line per campaign week.
template <class Io, class W>
void WeekLine(Io& io, W& w)
{
    io.Item(w.Illumination);
    io.Item(w.Acres);
    io.Item(w.Sorties);
    io.Item(w.LossRate);
    io.Item(w.VictoryPoints);
    io.Item(w.NightLossRate);
    io.Item(w.Raid31Target);
    io.Item(w.Raid32Target);
    io.Item(w.Raid33Target);
    io.EndLine();
}

// Section 8: one line per raid result of the night.
template <class Io, class R>
void ResultLine(Io& io, R& r)
{
    io.Item(r.Mission);
    io.Item(r.Damage);
    io.Item(r.GermanDamaged);
    io.Item(r.GermanLost);
    io.Item(r.RafDamaged);
    io.Item(r.RafLost);
    io.Item(r.Week);
    io.Item(r.MissionType);
    io.Item(r.Dispatched);
    io.Item(r.Target);
    io.EndLine();
}

// Section 10: command points, scenario settings, start-file constants, flak, demands, flags.
template <class Io, class State>
void Section10(Io& io, State& g)
{
    io.Item(g.BritishCP);
    io.Item(g.GermanCP);
    io.Item(g.GruppeStrategy);
    io.Item(g.OtherRaidDieSum);
    io.Item(g.OtherRaidDieCount);
    io.Item(g.GermanAttackBonus);
    io.Item(g.RafNightfighterAttackBase);
    io.Item(g.MainForceBombModifier);
    io.Item(g.BritishDifficulty);
    io.Item(g.GermanDifficulty);
    io.Item(g.InterceptionHandicap);
    io.Item(g.BombingHandicap);
    io.Item(g.GermanSetup);
    io.Item(g.He219Availability);
    io.Item(g.BritishNFAvailability);
    io.Item(g.GruppeComposition);
    io.Item(g.SpecialTypeAttackBonus);
    io.Item(g.FlakInTransit);
    io.Item(g.FlakReserve);
    io.Item(g.FlakTransitLimit);
    io.Item(g.DemandedTarget);
    io.Item(g.DemandedBombers);
    io.Item(g.AcresKeyTargets);
    io.Item(g.PenaltyPoints);
    io.Item(g.AiFighterFactor);
    io.Item(g.LowActivityState);
    io.Item(g.DemandFailed);
    io.Item(g.ResearchEventUsed);
    io.Item(g.NightfighterAttackLimit);
    io.EndLine();
}

// Section 11: research progress, the known research levels, the command points again (this
// later copy is the one that stands after a load), bonus points, Main Force die tallies.
template <class Io, class State>
void Section11(Io& io, State& g)
{
    for (int area : g.ResearchProgress.Indices()) io.Item(g.ResearchProgress[area]);
    io.Item(g.KnownBritishGroundRadarCM);
    io.Item(g.KnownBritishAirborneRadarCM);
    io.Item(g.KnownBritishDoctrine);
    io.Item(g.KnownGermanGroundRadar);
    io.Item(g.KnownGermanAirborneRadar);
    io.Item(g.KnownGermanDoctrine);
    io.Item(g.BritishCP);
    io.Item(g.GermanCP);
    io.Item(g.GermanBonusPoints);
    io.Item(g.MainForceDieSum);
    io.Item(g.MainForceDieCount);
    io.EndLine();
}

// Loading sizes the two growing lists from the counts of section 1, once they are known to
// fit the rest of the file (at least ten bytes a raid result, one a transcript line).
inline bool SizeLists(GameFileItemReader& io, Campaign& g)
{
    if (!io.CheckCount(g.MissionResultCount, 10, "the count of raid results")) return false;
    if (!io.CheckCount(g.TranscriptCount, 1, "the count of transcript lines")) return false;
    ResizeMissionResults(g, g.MissionResultCount);
    ResizeTurnTranscript(g, g.TranscriptCount);
    return true;
}

// Saving (and sending the file to the peer) needs the lists to hold every record their counts
// promise.
template <class Writer>
    requires(!kReads<Writer>)
bool SizeLists(Writer&, const Campaign& g)
{
    return g.MissionResultCount >= 0 && g.TranscriptCount >= 0 &&
           static_cast<std::size_t>(g.MissionResultCount) < g.MissionResults.size() &&
           static_cast<std::size_t>(g.TranscriptCount) < g.TurnTranscript.size();
}

// The whole file. False when the counts do not fit (the reader also notes a read error).
// Io::Section(n) is told the number of each section before its first line.
template <class Io, class State>
bool CampaignItems(Io& io, State& g)
{
    io.Section(1);
    Section1(io, g);
    if (!SizeLists(io, g)) return false;
    io.Section(2);
    Section2(io, g);
    io.Section(3);
    Section3(io, g);
    io.Section(4);
    for (int n : g.Units.Indices()) UnitLine(io, g.Units[n]);
    io.Section(5);
    for (int n : g.Targets.Indices()) TargetLine(io, g.Targets[n]);
    io.Section(6);
    for (int n : g.Missions.Indices()) MissionLine(io, g.Missions[n]);
    io.Section(7);
    for (int n : g.WeekSummaries.Indices()) WeekLine(io, g.WeekSummaries[n]);
    io.Section(8);
    for (int n = 1; n <= g.MissionResultCount; ++n) ResultLine(io, g.MissionResults.at(n));
    io.Section(9);
    if constexpr (!kReads<Io>) {
        for (const std::string& line : CampaignFileLines(g)) {
            io.Item(line);
            io.EndLine();
        }
    }
    for (int32_t n = 1; n <= g.TranscriptCount; ++n) {
        io.Item(g.TurnTranscript.at(n));
        io.EndLine();
    }
    io.Section(10);
    Section10(io, g);
    io.Section(11);
    Section11(io, g);
    return true;
}

}  // namespace kav::game_file
