// A campaign with every saved field given a distinct, telling value, for the game-file tests,
// the fuzz seeds and the benchmark. Floats are values that seven significant digits hold
// exactly, so a save and load must give every one back unchanged.
#pragma once

#include <string>

#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav::sample {

// A transcript line in the network text format: code and fields each followed by the
// separator, with commas and blanks inside, as the night's messages have them.
inline std::string TranscriptLine(int n)
{
    // The line's shape cycles with n % 4. For n = 5 it is code 250, then field 0, then "1610:
    // Raid 5, heading east, 120 aircraft", each followed by the separator. Adjacent literals are
    // split after each \xA6 because a hex escape would otherwise swallow a following hex digit
    // such as 0 or 2.
    switch (n % 4) {
    // A code with its separator and no fields at all.
    case 0: return "231\xA6";
    case 1: return "250\xA6" "0\xA6" "1610:  Raid " + std::to_string(n) + ", heading east, 120 aircraft\xA6";
    case 2: return "260\xA6" "2\xA6" "     Attack run by II./NJG 1, 3 Bf 110\xA6";
    // The number stays in 1..45 through n % 45 + 1, so n = 3 gives " 4". The blanks before the
    // fields and the negative float test that items are given back as written.
    default: return "112\xA6 " + std::to_string(n % 45 + 1) + "\xA6 612.25\xA6-3.5\xA6";
    }
}

// Fills every field the game file holds. `week` sets how far the campaign is; `results` and
// `transcriptLines` the night's growing lists.
inline void FillCampaign(GameState& g, int week = 12, int results = 3, int transcriptLines = 25)
{
    g.GameFilePath = "/games/Kavrolund/Saved Games/Week 12.btl";
    g.Week = static_cast<int16_t>(week);
    g.ClockHour = 16;
    g.ClockMinute = 0;
    g.ClockText = "1600";
    g.EventCP = 10;
    g.BritishBaseCP = 12;
    g.GermanBaseCP = 8;
    g.DayOfMonth = 17;
    g.MonthName = "Oct";
    g.SunriseText = "0712";
    g.SunsetText = "1741";
    g.MoonPhase = 3;
    g.HighCloud = 2;
    g.LowCloud = 4;
    g.Illumination = 55;
    g.LandingWeather = "Very Good";

    // Pools 1..13 run from -13 (p = 1) through -6, 1, … to 71, so signed values are written too.
    for (int p = 1; p <= 13; ++p) g.ReplacementPools[p] = static_cast<int16_t>(p * 7 - 20);
    g.BritishSorties = 12480;
    g.BritishLosses = 561;
    g.BritishLossRate = 4.5f;
    g.GermanLosses = 344;
    g.AreaDestroyed = 120000;
    g.GermanLossesToday = 14;
    g.RafLossesToday = 43;

    g.GermanGroundRadar = 2;
    g.GermanAirborneRadar = 3;
    g.He219Production = 1;
    g.GermanDoctrine = 4;
    g.BritishGroundRadarCM = 3;
    g.BritishAirborneRadarCM = 2;
    g.BombingAccuracy = 5;
    g.BritishDoctrine = 1;
    // A comma, a blank and the separator byte inside one text field come back only if the field is
    // kept as one item.
    g.BritishPassword = "k#7, x\xA6q";
    g.GermanPassword = "";
    g.BritishResearchPoints = 6;
    // Negative, to give a signed value in the research figures.
    g.GermanResearchPoints = -2;
    g.AcresTarget3 = 2300;
    g.AcresTarget31 = 410;

    // Units 1..30 are German (side 2), 31..120 side 1 and 121..200 side 0. Only units up to 120
    // are active.
    for (int n = 1; n <= 200; ++n) {
        Unit& u = g.Units[n];
        bool german = n <= 30;
        u.Name = german ? "II./NJG " + std::to_string(n) : std::to_string(n) + " Sqn";
        u.LongName = "The " + std::to_string(n) + "th, with a long name";
        u.Side = german ? 2 : (n <= 120 ? 1 : 0);
        u.Spare2 = static_cast<int16_t>(n % 3);
        u.Spare1 = 200;
        u.Active = n <= 120 ? 3 : 0;
        u.Morale = static_cast<int16_t>(50 + n % 50);
        u.Experience = static_cast<int16_t>(40 + n % 60);
        // Integer division: for n = 7, morale 57 and experience 47 give 2679 / 100 = 26.
        u.Effectiveness = static_cast<int16_t>(u.Morale * u.Experience / 100);
        // German units fly types 10..49 in the first slot, the others types 1..9.
        u.SlotType1 = static_cast<int16_t>(german ? 10 + n % 40 : 1 + n % 9);
        u.SlotType2 = static_cast<int16_t>(german ? 11 : 0);
        u.SlotType3 = static_cast<int16_t>(german && n % 5 == 0 ? 44 : 0);  // some fly Wilde Sau types
        u.SlotType4 = 0;
        u.Ready1 = static_cast<int16_t>(n % 20);
        u.Ready2 = static_cast<int16_t>(german ? 9 : 0);
        u.Ready3 = static_cast<int16_t>(german ? 3 : 0);
        u.Ready4 = 0;
        u.Repair1 = static_cast<int16_t>(n % 4);
        u.Repair2 = 1;
        u.Repair3 = 0;
        u.Repair4 = 2;
        u.BaseAirfield = static_cast<int16_t>(german ? n + 40 : 0);
        u.Mission = static_cast<int16_t>(german ? 0 : 31 + n % 15);
        // For German n = 7 this is 7 + 9 + 3 + 3 + 3 = 25.
        u.TotalAircraft = static_cast<int16_t>(u.Ready1 + u.Ready2 + u.Ready3 + u.Repair1 + 3);
        u.Status = static_cast<int16_t>(n % 7);
        u.ArrivalTurn = static_cast<int16_t>(1 + n % 20);
        u.DepartureTurn = 44;
        u.Ace1 = static_cast<int16_t>(n % 6);
        u.Ace2 = -1;
        // For n = 7 this is 41 + 21 % 30 = 62, within airfields 41..70.
        u.AiAirfield = static_cast<int16_t>(german ? 41 + (n * 3) % 30 : 0);
        u.UnitPriority = static_cast<int16_t>(n * 11 % 97);
        u.PrimaryType = static_cast<int16_t>(1 + n % 15);
        u.Aces = static_cast<int16_t>(n % 3);
        u.TotalKills = static_cast<int16_t>(n * 5);
        // Multiples of 1.25 are exact in a float, so n = 7 gives exactly 8.75.
        u.TotalLosses = static_cast<float>(n) * 1.25f;
        u.TotalSorties = static_cast<int16_t>(n * 31);
        u.Insignia = static_cast<int16_t>(300 + n);
    }

    for (int i = 1; i <= 100; ++i) {
        Target& t = g.Targets[i];
        t.Name = i <= 40 ? "City " + std::to_string(i) : "Fliegerhorst " + std::to_string(i);
        // 1..40 cities, 41..80 airfields, 81..90 flak sites, 91..95 radar sites, the rest free.
        t.Kind = i <= 40 ? 2 : i <= 80 ? 1 : i <= 90 ? 3 : i <= 95 ? 4 : 0;
        // X runs from 108.75 to 925.5 and Y from 693.5 down to 50. Every one is a multiple of 1/4
        // and so stored exactly.
        t.X = 100.5f + static_cast<float>(i) * 8.25f;
        t.Y = 700.0f - static_cast<float>(i) * 6.5f;
        // Industry slots 1..8: types fall in 0..13, and the current value is half the initial
        // value by integer division (i = 3, s = 3 gives 9 and 4).
        for (int s = 1; s <= 8; ++s) {
            t.IndustryType[s] = static_cast<int16_t>((i + s) % 14);
            t.IndustryInitial[s] = static_cast<int16_t>(i * s);
            t.IndustryCurrent[s] = static_cast<int16_t>(i * s / 2);
        }
        // Airfields start at 100 and lose 3i, so airfield 80 ends at -140. A city such as 40 goes
        // from 1800 to 1680.
        t.InitialSize = static_cast<int16_t>(t.Kind == 1 ? 100 : 1000 + i * 20);
        t.CurrentSize = static_cast<int16_t>(t.InitialSize - i * 3);
        t.RadarRange = static_cast<int16_t>(i % 5 * 10);
        t.Flak = static_cast<int16_t>(t.Kind == 1 ? 0 : i % 11);
        // Cities hold their full flak.
        t.FlakMax = t.Kind == 2 ? t.Flak : static_cast<int16_t>(i % 7);
        t.Condition = static_cast<int16_t>(100 - i % 30);
        t.RadarEffect = static_cast<int16_t>(i % 9);
        // Airfields 41..70 station units 1..30, matching those German units' BaseAirfield of n +
        // 40. Airfields 71..80 hold none.
        t.StationedUnit = static_cast<int16_t>(t.Kind == 1 && i <= 70 ? i - 40 : 0);
        t.PulsesToTarget = static_cast<int16_t>(i % 24);
    }

    // Missions 1..30 are German and 31..45 British, as in the units.
    for (int m = 1; m <= 45; ++m) {
        Mission& mission = g.Missions[m];
        bool german = m <= 30;
        mission.Activity = static_cast<int16_t>(m % 21);
        mission.X = 220.25f + static_cast<float>(m);
        mission.Y = -12.5f + static_cast<float>(m) * 0.5f;
        // German slots get their type from their unit at every load.
        bool wildeSau = german && m % 5 == 0;
        // German slots are type 15, or 16 on every fifth. British missions are types 1..5.
        mission.MissionType = static_cast<int16_t>(german ? (wildeSau ? 16 : 15) : 1 + m % 5);
        mission.Spare = 0;
        mission.TakeoffPulse = static_cast<int16_t>(1 + m % 9);
        mission.BaseX = 60.0f;
        mission.BaseY = 410.75f;
        // British missions point at targets 6 (m = 31) to 20 (m = 45).
        mission.Target = static_cast<int16_t>(german ? 0 : m - 25);
        mission.TargetX = 512.5f;
        mission.TargetY = 300.125f;
        for (int p = 1; p <= 6; ++p) {
            // Waypoint X goes 100.5, 200.5, … 600.5. Y reaches -67.5 at p = 6, m = 45.
            mission.Waypoints[p].X = 100.0f * static_cast<float>(p) + 0.5f;
            mission.Waypoints[p].Y = -0.25f * static_cast<float>(p * m);
        }
        mission.Speed = static_cast<int16_t>(german ? 270 : 170);
        mission.DestX = 333.5f;
        mission.DestY = 0.0625f;
        mission.Leg = static_cast<int16_t>(m % 9);
        mission.Aircraft = static_cast<int16_t>(m * 4);
        mission.Spare2 = 0;
        // British missions are named by letter, from 'A' at m = 31 to 'O' at m = 45.
        mission.Name = german ? "II./NJG " + std::to_string(m) : std::string(1, static_cast<char>('A' + m - 31));
        mission.Order = static_cast<int16_t>(m % 4);
        mission.Side = static_cast<int16_t>(german ? 2 : 1);
        mission.Spare3 = 0;
        mission.Unit = static_cast<int16_t>(german ? m : 0);
        mission.Endurance = static_cast<int16_t>(30 - m % 7);
        mission.Squadrons = static_cast<int16_t>(german ? 0 : m % 6);
        mission.Spare4 = 0;
        mission.ContactCount = static_cast<int16_t>(m % 2);
        mission.BombResult = static_cast<int16_t>(german ? 0 : m * 10);
        mission.Identified = static_cast<int16_t>(m % 2);
        mission.Heading = static_cast<int16_t>(m * 8 % 360);
        mission.Detected = static_cast<int16_t>((m + 1) % 2);
        // Every third German mission names a British mission in 31..45; m = 3 gives 34.
        mission.TargetRaid = static_cast<int16_t>(german && m % 3 == 0 ? 31 + m % 15 : 0);
    }

    // With week 12, only weeks 1..11 are written. The skipped weeks keep whatever g already held.
    for (int w = 1; w <= CampaignWeeks; ++w) {
        WeekSummary& s = g.WeekSummaries[w];
        if (w >= week) continue;  // weeks still to come hold nothing
        s.Illumination = static_cast<int16_t>(w * 13 % 101);
        s.Acres = 10000 * w;
        s.Sorties = static_cast<int16_t>(400 + w * 7);
        s.LossRate = 4.5f;
        // Points grow by 28 a week, so week 11 holds 308.
        s.VictoryPoints = static_cast<int16_t>(w * 28);
        s.NightLossRate = static_cast<float>(w) * 0.25f;
        s.Raid31Target = static_cast<int16_t>(w % 40 + 1);
        s.Raid32Target = static_cast<int16_t>((w + 7) % 40 + 1);
        s.Raid33Target = 0;
    }

    // The list is sized before it is filled; entries are used from index 1 to `results`.
    ResizeMissionResults(g, results);
    for (int r = 1; r <= results; ++r) {
        MissionResult& result = g.MissionResults[r];
        // Results name British missions 31..45; r = 1 gives 32.
        result.Mission = static_cast<int16_t>(31 + r % 15);
        result.Damage = static_cast<int16_t>(250 + r);
        result.GermanDamaged = 0;
        result.GermanLost = 3;
        result.RafDamaged = 12;
        result.RafLost = 9;
        result.Week = static_cast<int16_t>(week);
        result.MissionType = 1;
        result.Dispatched = 120;
        result.Target = static_cast<int16_t>(r % 40 + 1);
    }

    ResizeTurnTranscript(g, transcriptLines);
    for (int n = 1; n <= transcriptLines; ++n) g.TurnTranscript[n] = TranscriptLine(n);

    g.BritishCP = 14;
    g.GermanCP = 9;
    g.GruppeStrategy = 2;
    g.OtherRaidDieSum = 41;
    g.OtherRaidDieCount = 12;
    g.GermanAttackBonus = 5;
    g.RafNightfighterAttackBase = 30;
    g.MainForceBombModifier = 10;
    g.BritishDifficulty = 3;
    g.GermanDifficulty = 1;
    g.InterceptionHandicap = -4;
    g.BombingHandicap = 15;
    g.GermanSetup = 1;
    g.He219Availability = 2;
    g.BritishNFAvailability = 1;
    g.GruppeComposition = 0;
    g.SpecialTypeAttackBonus = 20;
    g.FlakInTransit = 3;
    g.FlakReserve = 11;
    g.FlakTransitLimit = 8;
    g.DemandedTarget = 31;
    g.DemandedBombers = 150;
    g.AcresKeyTargets = 7200;
    g.PenaltyPoints = 75;
    g.AiFighterFactor = 2;
    g.LowActivityState = 0;
    g.DemandFailed = 1;
    g.ResearchEventUsed = 1;
    g.NightfighterAttackLimit = 6;

    for (int a = 1; a <= 8; ++a) g.ResearchProgress[a] = static_cast<int16_t>(a * 9);
    g.KnownBritishGroundRadarCM = 2;
    g.KnownBritishAirborneRadarCM = 2;
    g.KnownBritishDoctrine = 1;
    g.KnownGermanGroundRadar = 2;
    g.KnownGermanAirborneRadar = 3;
    g.KnownGermanDoctrine = 3;
    g.GermanBonusPoints = 4;
    // Die sums paired with their counts: 140 over 40 rolls here, 41 over 12 for the other raids.
    g.MainForceDieSum = 140;
    g.MainForceDieCount = 40;
}

}  // namespace kav::sample
