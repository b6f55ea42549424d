// The loader's rebuild after a game file has been read (see game_file_rebuild.h).
#include "rules/savegame/game_file_rebuild.h"

#include <string_view>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/victory_status.h"
#include "rules/night/clock.h"
#include "rules/reports/messages.h"

namespace kav::game_file {

namespace {

bool Outside(int value, int last)
{
    return value < 0 || value > last;
}

std::string Bad(std::string_view record, int index)
{
    return std::string(record) + " " + std::to_string(index) + " names a record that does not exist";
}

// The airfield's unit: the last unit based there wins; with none the stored value stays.
void FindStationedUnit(Game& g, int i)
{
    for (int j : g.Units.Indices()) {
        if (g.Units[j].BaseAirfield == i) g.Targets[i].StationedUnit = static_cast<int16_t>(j);
    }
}

// An airfield, city or flak site with what it derives: an airfield's unit and no flak of its
// own, a city's flak at its full strength. A flak site keeps its values.
void RebuildTarget(Game& g, int i)
{
    FindStationedUnit(g, i);
    Target& t = g.Targets[i];
    if (t.Kind == KindCode::Airfield) t.Flak = 0;
    else if (t.Kind == KindCode::City) t.FlakMax = t.Flak;
}

// Every slot up to the number of German units (all 200 slots counted, not only 1..30) is a
// German sortie: a night-fighter sortie, or Wilde Sau when the unit flies aircraft of type 43 or
// above. The stored type of these slots is replaced at every load (intended).
void SetGermanMissionTypes(Game& g)
{
    int germanUnits = 0;
    for (int n : g.Units.Indices()) {
        if (g.Units[n].Side == SideCode::German) ++germanUnits;
    }
    for (int n = g.Missions.Low; n <= g.Missions.High && n <= germanUnits; ++n) {
        const Unit& u = g.Units[n];
        bool wildeSau = u.SlotType1 > 42 || u.SlotType2 > 42 || u.SlotType3 > 42 || u.SlotType4 > 42;
        g.Missions[n].MissionType = wildeSau ? TypeCode::WildeSau : TypeCode::GermanNightfighter;
    }
}

}  // namespace

namespace {

// The line of the file's layout that holds a record: three lines of sections 1 to 3, then the
// units, targets, missions, weeks, raid results and transcript lines, then sections 10 and 11.
enum class Record { Unit, Target, Mission, Week, RaidResult, Section10 };

long long LayoutLine(const GameState& g, Record record, long long index)
{
    constexpr long long kUnits = 3;
    constexpr long long kTargets = kUnits + decltype(g.Units)::High;
    constexpr long long kMissions = kTargets + decltype(g.Targets)::High;
    constexpr long long kWeeks = kMissions + decltype(g.Missions)::High;
    constexpr long long kResults = kWeeks + decltype(g.WeekSummaries)::High;
    switch (record) {
    case Record::Unit: return kUnits + index;
    case Record::Target: return kTargets + index;
    case Record::Mission: return kMissions + index;
    case Record::Week: return kWeeks + index;
    case Record::RaidResult: return kResults + index;
    case Record::Section10: return kResults + g.MissionResultCount + static_cast<long long>(g.TranscriptCount) + 1;
    }
    return 0;
}

// Tells the caller which layout line holds the record, and gives the text.
std::string At(const GameState& g, long long* layoutLine, Record record, long long index, std::string why)
{
    if (layoutLine != nullptr) *layoutLine = LayoutLine(g, record, index);
    return why;
}

}  // namespace

std::string FirstBadReference(const GameState& g, long long* layoutLine)
{
    for (int n : g.Units.Indices()) {
        const Unit& u = g.Units[n];
        if (Outside(u.BaseAirfield, LastTarget) || Outside(u.AiAirfield, LastTarget) || Outside(u.Mission, LastRaidSlot)) {
            return At(g, layoutLine, Record::Unit, n, Bad("unit", n));
        }
        for (int k : StaffelSlots) {
            if (Outside(u.SlotType(k), AircraftTypeTable::High)) return At(g, layoutLine, Record::Unit, n, Bad("unit", n));
        }
    }
    for (int i : g.Targets.Indices()) {
        if (Outside(g.Targets[i].StationedUnit, LastBritishUnit)) return At(g, layoutLine, Record::Target, i, Bad("target", i));
    }
    for (int m : g.Missions.Indices()) {
        const Mission& mission = g.Missions[m];
        if (Outside(mission.Target, LastTarget) || Outside(mission.Unit, LastBritishUnit) || Outside(mission.TargetRaid, LastRaidSlot)) {
            return At(g, layoutLine, Record::Mission, m, Bad("mission", m));
        }
    }
    for (int w : g.WeekSummaries.Indices()) {
        const WeekSummary& s = g.WeekSummaries[w];
        if (Outside(s.Raid31Target, LastTarget) || Outside(s.Raid32Target, LastTarget) || Outside(s.Raid33Target, LastTarget)) {
            return At(g, layoutLine, Record::Week, w, Bad("week", w));
        }
    }
    for (int r = 1; r <= g.MissionResultCount; ++r) {
        const MissionResult& result = g.MissionResults.at(r);
        if (Outside(result.Mission, LastRaidSlot) || Outside(result.Target, LastTarget))
            return At(g, layoutLine, Record::RaidResult, r, Bad("raid result", r));
    }
    if (Outside(g.DemandedTarget, LastTarget))
        return At(g, layoutLine, Record::Section10, 0, "the demanded target does not exist");
    return {};
}

std::string FirstBadCoordinate(const GameState& g, long long* layoutLine)
{
    const auto bad = [](float v) { return !(v >= -16384.0f && v <= 16383.0f); };  // NaN fails too
    const auto message = [](std::string_view record, int index) {
        return std::string(record) + " " + std::to_string(index) + " lies outside the map";
    };
    for (int i : g.Targets.Indices()) {
        if (bad(g.Targets[i].X) || bad(g.Targets[i].Y)) return At(g, layoutLine, Record::Target, i, message("target", i));
    }
    for (int m : g.Missions.Indices()) {
        const Mission& mission = g.Missions[m];
        bool outside = bad(mission.X) || bad(mission.Y) || bad(mission.BaseX) || bad(mission.BaseY) ||
                       bad(mission.TargetX) || bad(mission.TargetY) || bad(mission.DestX) || bad(mission.DestY);
        for (int w : mission.Waypoints.Indices())
            outside = outside || bad(mission.Waypoints[w].X) || bad(mission.Waypoints[w].Y);
        if (outside) return At(g, layoutLine, Record::Mission, m, message("mission", m));
    }
    return {};
}

bool IsOnTheMaps(const Target& t)
{
    return t.Kind == KindCode::Airfield || t.Kind == KindCode::City || t.Kind == KindCode::FlakSite;
}

bool RebuildAfterLoad(Game& g)
{
    if (g.BritishBaseCP == 0) g.BritishBaseCP = 10;
    if (g.GermanBaseCP == 0) g.GermanBaseCP = 7;
    for (int i : g.Targets.Indices()) {
        if (IsOnTheMaps(g.Targets[i])) RebuildTarget(g, i);
    }
    SetGermanMissionTypes(g);
    // The file holds the week but not its night: the length of the dark and the earliest
    // take-off come from the calendar, as the weekly turn sets them. Without this a campaign
    // loaded over another kept that one's night, so a winter week loaded at start-up planned
    // its raids on the first week's summer night.
    if (const CalendarWeek* row = CalendarRow(g.Week)) {
        g.NightLength = row->NightLength;
        g.SunsetPulse = row->SunsetPulse;
    }
    const bool dayOrNightTurned = Set_Clock_Texts(g);
    Reset_Message_Lines_And_Speed(g);
    Victory_Status(g);
    return dayOrNightTurned;
}

}  // namespace kav::game_file
