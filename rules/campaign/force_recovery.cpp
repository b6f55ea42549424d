// Force recovery after a night and the Luftwaffe's maintenance benefit (see force_recovery.h).
#include "rules/campaign/force_recovery.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ports/controls/notice_box.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/unit.h"
#include "ports/records/war_diary_file.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/send.h"

namespace kav {

namespace {


// --- What the phase tells the war diary, the peer and the player, each in one place ---

// One line of the recovery report. It goes to the peer and into the recorded night with the
// side it belongs to, so that each player's rebuilt diary keeps his own; this computer's diary
// gets it only when it is about the player's side (the header, side "0", always).
// Side 0 (both sides) is written as a bare "0", a unit's side as Str writes it.
void ReportLine(Game& g, int side, const std::string& text, bool printHere)
{
    SendToPeer(g, kRecordedMessage,
               Outgoing<MessageCode::DiaryLine>().Side(WrittenNumber{side, side == SideCode::Both}).Line(text));
    if (printHere) g.warDiary->WriteLine(text);
}

void UnitReportLine(Game& g, const Unit& u, const std::string& text)
{
    ReportLine(g, u.Side, text, u.Side == g.PlayerSide);
}

void SendAces(Game& g, int index, const Unit& u)
{
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::UnitAces>().Unit(index).Aces(u.Aces));
}

// The unit's new state, which the client copies instead of rolling it.
void SendUnitOutcome(Game& g, int index, const Unit& u)
{
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::UnitAircraft>()
                   .Unit(index)
                   .Ready1(u.Ready1)
                   .Repair1(u.Repair1)
                   .Ready2(u.Ready2)
                   .Repair2(u.Repair2)
                   .Ready3(u.Ready3)
                   .Repair3(u.Repair3)
                   .Ready4(u.Ready4)
                   .Repair4(u.Repair4));
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::UnitRecord>()
                   .Unit(index)
                   .Experience(u.Experience)
                   .Morale(u.Morale)
                   .Aces(u.Aces)
                   .Kills(u.TotalKills)
                   .Losses(u.TotalLosses)
                   .Sorties(u.TotalSorties)
                   .Aircraft(u.TotalAircraft)
                   .Effectiveness(u.Effectiveness)
                   .Status(u.Status));
    SendToPeer(g, kLiveMessage, Outgoing<MessageCode::UnitRecovered>().Unit(index));
}

// --- Dice and counts ---

bool IsNetworkHost(const Game& g)
{
    return g.GameType == GameTypeCode::NetworkHost;
}

// Every roll of the phase is left in DieRoll, whatever its range.
int16_t Rolled(Game& g, int64_t value)
{
    g.dice.DieRoll = Saturate16(value);
    return g.dice.DieRoll;
}

// 0 .. n-1.
int16_t RollFromZero(Game& g, int n)
{
    return Rolled(g, Int(g.dice.Rnd() * n));
}

// How many aircraft a repair crew returns to a Staffel in a week: 4 to 6.
int16_t RepairCrewRoll(Game& g)
{
    return Rolled(g, 4 + Int(g.dice.Rnd() * 3));
}

int16_t Add16(int16_t a, int64_t b)
{
    return Saturate16(int64_t{a} + b);
}

int32_t Add32(int32_t a, int64_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

// Up to `most` aircraft of slot n come back from repair (all of them when fewer are in repair);
// returns how many came.
int16_t ReturnFromRepair(Unit& u, int n, int16_t most)
{
    const int16_t moved = u.Repair(n) < most ? u.Repair(n) : most;
    u.Ready(n) = Add16(u.Ready(n), moved);
    u.Repair(n) = Add16(u.Repair(n), -int64_t{moved});
    return moved;
}

void DamagedIntoRepair(Unit& u)
{
    for (int n : StaffelSlots) {
        u.Repair(n) = Add16(u.Repair(n), u.Damaged(n));
        u.Damaged(n) = 0;
    }
}

void RecountAircraft(Unit& u)
{
    int64_t total = 0;
    for (int n : StaffelSlots) total += u.Ready(n) + u.Repair(n);
    u.TotalAircraft = Saturate16(total);
}

// --- The steps of one unit's recovery ---

// What the phase changed in one unit, as its report gives it: the sums before the limits cut
// morale and experience back to 0..100.
struct Changes {
    int16_t writeOffs = 0;
    int16_t maintenance = 0;  // back from repair, minus sent into repair by wear
    int16_t morale = 0;
    int16_t experience = 0;
};

void WriteOffDamaged(Game& g, Unit& u, Changes& c)
{
    if (u.Side == SideCode::British) {
        // A squadron loses at most one damaged bomber a night, on a 1 in 3.
        if (u.Damaged1 >= 1 && Rolled(g, Int(g.dice.Rnd() * 3 + 1)) == 1) {
            c.writeOffs = 1;
            u.Damaged1 = Add16(u.Damaged1, -1);
        }
    } else if (u.Side == SideCode::German) {
        for (int n : StaffelSlots) {
            if (u.Damaged(n) < 1) continue;
            const int16_t d = RollFromZero(g, 3);
            const int16_t lost = u.Damaged(n) < d ? u.Damaged(n) : d;
            c.writeOffs = Add16(c.writeOffs, lost);
            u.Damaged(n) = Add16(u.Damaged(n), -int64_t{lost});
        }
    }
}

void ReportWriteOffs(Game& g, const Unit& u, const Changes& c)
{
    if (c.writeOffs <= 0) return;
    UnitReportLine(
        g, u,
        "     Maintenance Losses: " + Str(c.writeOffs) + " x badly damaged aircraft will never fly again");
    if (u.Side == SideCode::British) {
        g.RafLossesToday = Add16(g.RafLossesToday, c.writeOffs);
    } else if (u.Side == SideCode::German) {
        g.GermanLosses = Add32(g.GermanLosses, c.writeOffs);
        g.GermanLossesToday = Add32(g.GermanLossesToday, c.writeOffs);
    }
}

// Raises a value by up to 15 but not above 90; returns the rise.
int16_t RaiseTowards90(int16_t& value)
{
    const int16_t old = value;
    value = std::min<int16_t>(Add16(value, 15), 90);
    return static_cast<int16_t>(value - old);
}

void RepairAllSlots(Game& g, Unit& u, Changes& c, int16_t (*roll)(Game&))
{
    for (int n : StaffelSlots) c.maintenance = Add16(c.maintenance, ReturnFromRepair(u, n, roll(g)));
}

int16_t OneOrNone(Game& g)
{
    return RollFromZero(g, 2);
}

// A unit that flew wears aircraft out: up to 3 a Staffel go into repair (none when it has fewer
// ready than the roll), then at most one a Staffel comes back. All the wear comes first.
void WearAndRepair(Game& g, Unit& u, Changes& c)
{
    for (int n : StaffelSlots) {
        const int16_t d = RollFromZero(g, 4);
        if (u.Ready(n) < d) continue;
        u.Ready(n) = Add16(u.Ready(n), -int64_t{d});
        u.Repair(n) = Add16(u.Repair(n), d);
        c.maintenance = Add16(c.maintenance, -int64_t{d});
    }
    RepairAllSlots(g, u, c, OneOrNone);
}

void ApplyStatus(Game& g, Unit& u, Changes& c)
{
    switch (u.Status) {
        case StatusCode::Alert:
            u.Morale = Add16(u.Morale, -1);
            c.morale = Add16(c.morale, -1);
            break;
        case StatusCode::Training:
            if (u.Experience < 90) c.experience = Add16(c.experience, RaiseTowards90(u.Experience));
            break;
        case StatusCode::Rest:
            if (u.Morale < 90) c.morale = Add16(c.morale, RaiseTowards90(u.Morale));
            RepairAllSlots(g, u, c, RepairCrewRoll);
            break;
        case StatusCode::Committed:
        case StatusCode::ReturningToBase:
        case StatusCode::ReadyingAircraft:
            u.Status = StatusCode::Alert;
            WearAndRepair(g, u, c);
            break;
        case StatusCode::Recovery:
            u.LossesTonight = 0;
            u.Status = StatusCode::Rest;
            break;
        default:
            break;
    }
}

// Tonight's losses against the unit's sorties to date, in percent. A unit with losses but no
// sortie on its record counts as 0 rather than dividing by nothing.
int16_t LossPercentage(const Unit& u)
{
    if (u.LossesTonight <= 0 || u.TotalAircraft <= 0 || u.TotalSorties == 0) return 0;
    const double percent = static_cast<double>(u.LossesTonight) / u.TotalSorties * 100;
    return Saturate16(static_cast<int64_t>(RoundHalfEven(percent)));
}

// Every unit loses at least 2 morale a week; heavy losses cost up to 15.
int16_t MoraleCostOfLosses(int16_t percent)
{
    if (percent >= 0 && percent <= 4) return 2;
    if (percent >= 5 && percent <= 10) return 5;
    if (percent >= 11 && percent <= 20) return 8;
    return 15;
}

void ApplyLossesAndKills(Unit& u, Changes& c)
{
    const int16_t cost = MoraleCostOfLosses(LossPercentage(u));
    u.Morale = Add16(u.Morale, -int64_t{cost});
    c.morale = Add16(c.morale, -int64_t{cost});
    u.Morale = Add16(u.Morale, u.KillsTonight);
    u.Experience = Add16(u.Experience, u.KillsTonight);
    c.morale = Add16(c.morale, u.KillsTonight);
    c.experience = Add16(c.experience, u.KillsTonight);
}

std::string MaintenanceReport(int16_t b)
{
    const std::string head = "     Maintenance Report: ";
    if (b < 0)
        return head + Str(-int64_t{b}) +
               (b == -1 ? " x aircraft needs maintenance" : " x aircraft need maintenance");
    if (b > 0) return head + Str(b) + (b == 1 ? " x aircraft was repaired" : " x aircraft were repaired");
    return head + "No change";
}

std::string ChangeReport(const std::string& what, int16_t change)
{
    if (change < 0) return "     " + what + " Lost: " + Str(-int64_t{change}) + " points";
    if (change > 0) return "     " + what + " Gained: " + Str(change) + " points";
    return "     " + what + ": No change";
}

// German Gruppen and British night-fighter squadrons with five kills in a night may gain an ace,
// 1 time in 5.
void NewAceRoll(Game& g, int index, Unit& u)
{
    const bool fighters = u.Side == SideCode::German || u.SlotType1 >= 6;
    if (!fighters || u.KillsTonight < 5) return;
    if (g.dice.Roll(20) > 4) return;
    u.Aces = Add16(u.Aces, 1);
    if (IsNetworkHost(g)) SendAces(g, index, u);
    if (g.ComputerSide != ComputerSideCode::Both && u.Side == g.PlayerSide) ShowNewAce(g, u);
}

void RecoverUnit(Game& g, int index)
{
    Unit& u = g.Units[index];
    Changes c;
    UnitReportLine(g, u, u.Name.Trimmed());

    WriteOffDamaged(g, u, c);
    ReportWriteOffs(g, u, c);
    DamagedIntoRepair(u);
    RecountAircraft(u);
    ApplyStatus(g, u, c);
    ApplyLossesAndKills(u, c);

    UnitReportLine(g, u, MaintenanceReport(c.maintenance));
    UnitReportLine(g, u, ChangeReport("Morale", c.morale));
    UnitReportLine(g, u, ChangeReport("Experience", c.experience));

    NewAceRoll(g, index, u);
    Check_Unit_Limits(g, index);
    u.KillsTonight = 0;
    u.LossesTonight = 0;
    u.Mission = 0;
    u.Spare3 = 0;
    if (IsNetworkHost(g)) SendUnitOutcome(g, index, u);
}

}  // namespace

void Luftwaffe_Maint_Benefit(Game& g)
{
    for (int index : g.Units.Indices()) {
        if (Unit_Is_Available(g, index, SideCode::German)) {
            Unit& u = g.Units[index];
            DamagedIntoRepair(u);
            RecountAircraft(u);
            if (u.Morale < 95) u.Morale = std::min<int16_t>(Add16(u.Morale, 10), 95);
            for (int n : StaffelSlots) ReturnFromRepair(u, n, RepairCrewRoll(g));
        }
        const Unit before = g.Units[index];
        Check_Unit_Limits(g, index);
        // The recovery tells the client of every unit in play; one out of play that the limits
        // changed here is told now.
        if (IsNetworkHost(g) && !(g.Units[index] == before) && !Unit_Is_Available(g, index, g.Units[index].Side))
            SendUnitOutcome(g, index, g.Units[index]);
    }
}

void Force_Recovery_Phase(Game& g)
{
    ReportLine(g, 0, "", true);
    ReportLine(g, 0, "************ Force Recovery Phase **************", true);
    for (int index : g.Units.Indices()) {
        if (Unit_Is_Available(g, index, g.Units[index].Side)) RecoverUnit(g, index);
    }
}

void ShowNewAce(Game& g, const Unit& u)
{
    // 370 x 62 pixels, centred on the main window, and waits until the player closes it.
    ShowNoticeBox(g, "  Kavrolund", " A new ace joins the ranks of " + u.Name.Trimmed(), u.Side, 5550, 930,
                  true);
}

}  // namespace kav
