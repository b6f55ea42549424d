// Reading the campaign's source tables and turning them into the start of a campaign (see
// content_tables.h).
#include "content/tools/content_tables.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "content/tools/computer_raid.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"

namespace kav::content {
namespace {

// The game's texts of the target kinds and industries, as the tables name them.
int KindCode(const Table::Row& row)
{
    // The text is compared exactly as Text returns it; any other spelling or case is reported
    // through row.Fail.
    const std::string& kind = row.Text("Kind");
    if (kind == "Airfield") return KindCode::Airfield;
    if (kind == "City") return KindCode::City;
    if (kind == "Flak Site") return KindCode::FlakSite;
    if (kind == "Radar Site") return KindCode::RadarSite;
    row.Fail("unknown kind \"" + kind + "\"");
}

// Reads "name=value" items split by ';'; blank items, such as after a trailing ';', are skipped.
// Each name's code is its position in IndustryTypeTexts, and position 0 is refused, so codes start
// at 1.
std::vector<std::pair<int, int>> IndustryList(const Table::Row& row)
{
    std::vector<std::pair<int, int>> list;
    std::istringstream in(row.Text("Industry"));
    std::string item;
    while (std::getline(in, item, ';')) {
        item = Trimmed(item);
        if (item.empty()) continue;
        const auto eq = item.find('=');
        if (eq == std::string::npos) row.Fail("industry \"" + item + "\" has no \"=value\"");
        const std::string name = Trimmed(item.substr(0, eq));
        const auto code = std::find(IndustryTypeTexts.begin(), IndustryTypeTexts.end(), name);
        if (code == IndustryTypeTexts.end() || code == IndustryTypeTexts.begin())
            row.Fail("unknown industry \"" + name + "\"");
        int value = 0;
        const std::string v = Trimmed(item.substr(eq + 1));
        // The whole trimmed text must be digits for from_chars, so "40%" or "4 0" fail; a leading
        // '-' parses but the range check refuses it.
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        if (ec != std::errc() || end != v.data() + v.size() || value < 0 || value > 1000)
            row.Fail("industry value \"" + v + "\" is not a number 0..1000");
        list.emplace_back(static_cast<int>(code - IndustryTypeTexts.begin()), value);
    }
    // The count is checked only after every item is parsed, against IndustrySlots.
    if (list.size() > static_cast<size_t>(IndustrySlots)) row.Fail("more than 8 industries");
    return list;
}

int Side(const Table::Row& row)
{
    const std::string& side = row.Text("Side");
    if (side == "British") return SideCode::British;
    if (side == "German") return SideCode::German;
    row.Fail("side must be British or German, not \"" + side + "\"");
}

// Rows are kept in file order; repeated indexes are not caught here but when the campaign is
// built.
std::vector<TargetSource> ReadTargets(const std::string& dir)
{
    std::vector<TargetSource> targets;
    const Table tsv = Table::Read(dir + "/targets.tsv");
    for (const auto& row : tsv.Rows()) {
        TargetSource t;
        t.index = row.Number("Index", 1, 100);
        t.name = row.Text("Name");
        t.kind = KindCode(row);
        t.where = {row.Real("Lon", -10, 30), row.Real("Lat", 40, 60)};
        t.size = row.Number("Size", 0, 32767);
        t.flak = row.Number("Flak", 0, 10);
        t.radarRange = row.Number("RadarRange", 0, 32767);
        t.radarEffect = row.Number("RadarEffect", 0, 100);
        t.industry = IndustryList(row);
        targets.push_back(t);
    }
    return targets;
}

// Units fly the types the game names by id, 1..50; the types above are of the period but no unit
// of the campaign flies them, and one of them repeats a name of the first fifty.
constexpr int LastFlownAircraftId = 50;

// Searches ids 1 to 50 in order against the trimmed stored name, so the first type with a matching
// name wins.
int AircraftByName(const AircraftTypeTable& aircraft, const std::string& name, const Table::Row& row)
{
    for (int id = 1; id <= LastFlownAircraftId; ++id)
        if (aircraft[id].NAME.Trimmed() == name) return id;
    row.Fail("no aircraft type 1.." + std::to_string(LastFlownAircraftId) + " is named \"" + name + "\"");
}

// The type name runs up to the last space, so it may contain spaces: "Type A 10+2" gives the type
// named "Type A", 10 ready and 2 in repair.
StaffelSource Staffel(const AircraftTypeTable& aircraft, const Table::Row& row, const std::string& column)
{
    // "type name ready+repair", or "-" for an empty slot.
    const std::string& text = row.Text(column);
    if (text == "-") return {};
    const auto space = text.find_last_of(' ');
    // When there is no space the '+' is searched from the start, but the check below fails the row
    // either way.
    const auto plus = text.find('+', space == std::string::npos ? 0 : space);
    if (space == std::string::npos || plus == std::string::npos)
        row.Fail(column + " must read \"type ready+repair\" or \"-\"");
    StaffelSource s;
    s.type = AircraftByName(aircraft, Trimmed(text.substr(0, space)), row);
    // std::stoi throws std::invalid_argument or std::out_of_range, both caught here and reported
    // for the column.
    try {
        s.ready = std::stoi(text.substr(space + 1, plus - space - 1));
        s.repair = std::stoi(text.substr(plus + 1));
    } catch (const std::exception&) {
        row.Fail(column + " has no aircraft counts");
    }
    // Ready and repair together are limited to 24 aircraft per slot.
    if (s.ready < 0 || s.repair < 0 || s.ready + s.repair > 24) row.Fail(column + " counts out of range");
    return s;
}

// Needs the aircraft table already read, because each slot names its type through it.
std::vector<UnitSource> ReadUnits(const std::string& dir, const AircraftTypeTable& aircraft)
{
    std::vector<UnitSource> units;
    const Table tsv = Table::Read(dir + "/units.tsv");
    for (const auto& row : tsv.Rows()) {
        UnitSource u;
        u.index = row.Number("Index", 1, 200);
        u.name = row.Text("Name");
        u.longName = row.Text("LongName");
        u.side = Side(row);
        u.arrival = row.Number("Arrival", 1, 99);
        u.departure = row.Number("Departure", 1, 99);
        u.base = row.Number("Base", 0, 100);
        u.planned = row.Number("Planned", 0, 100);
        u.priority = row.Number("Priority", 0, 1000);
        u.family = row.Number("Family", 1, 15);
        u.morale = row.Number("Morale", 0, 100);
        u.experience = row.Number("Experience", 0, 100);
        u.aces = row.Number("Aces", 0, 24);
        u.insignia = row.Number("Insignia", 0, 32767);
        const char* columns[4] = {"Slot1", "Slot2", "Slot3", "Slot4"};
        for (int k = 0; k < 4; ++k) u.staffeln[k] = Staffel(aircraft, row, columns[k]);
        units.push_back(u);
    }
    return units;
}

// Calls fill(row, n) for the rows of a table numbered 1..count in order by `column`; a gap, a
// repeat or a missing row is an error of the table.
template <class Fill>
void ReadNumberedRows(const std::string& path, const std::string& column, int count, Fill fill)
{
    // The number is range-checked by Number first and must then equal the running count: with
    // count 3, rows 1, 3 fail at the second row, and rows 1, 2 end with expected at 3 and throw.
    int expected = 1;
    const Table tsv = Table::Read(path);
    for (const auto& row : tsv.Rows()) {
        if (row.Number(column, 1, count) != expected) row.Fail(column + " must run 1.." + std::to_string(count) + " in order");
        fill(row, expected++);
    }
    if (expected != count + 1) throw TableError(path + ": needs all " + std::to_string(count) + " rows");
}

AircraftTypeTable ReadAircraft(const std::string& dir)
{
    AircraftTypeTable table;
    // The table is indexed by id from 1, and every id up to LastAircraftType needs a row.
    ReadNumberedRows(dir + "/aircraft.tsv", "Id", LastAircraftType, [&](const Table::Row& row, int id) {
        AircraftType& t = table[id];
        t.NAME = row.Text("Name");
        // IMAGE joins the picture number and the name with a space: picture 12 and name "X" give
        // "12 X".
        t.IMAGE = std::to_string(row.Number("Picture", 1, 32767)) + " " + row.Text("Name");
        t.TYPE = row.Number("Role", 0, 9);
        t.SIDE = Side(row);
        t.BTYPE = row.Number("Family", 1, 15);
        t.RANGE = row.Number("Range", 1, 200);
        t.RANGEMIN = row.Number("RangeMin", 0, 200);
        t.SPEED = row.Number("Speed", 100, 600);
        t.BOMB = static_cast<float>(row.Real("Bomb", 0, 20));
        t.BOMBMIN = static_cast<float>(row.Real("BombMin", 0, 20));
        t.GUN1 = row.Number("Gun1", 0, 30);
        t.GUN2 = row.Number("Gun2", 0, 30);
        t.GUN3 = row.Number("Gun3", 0, 30);
        t.EW1 = row.Number("Radar", 0, 30);
        t.ATURN = row.Number("Week", -500, 99);
    });
    return table;
}

SpecialEventTable ReadEvents(const std::string& dir)
{
    SpecialEventTable table;
    ReadNumberedRows(dir + "/events.tsv", "Event", LastSpecialEvent, [&](const Table::Row& row, int n) {
        SpecialEvent& e = table[n];
        e.SIDE = Side(row);
        e.VALUE = row.Number("Points", -20, 20);
        e.TYPE = row.Number("Effect", 0, 8);
        const std::string& text = row.Text("Text");
        // The limit counts bytes of the string, not displayed characters.
        if (text.size() > 150) row.Fail("text longer than 150 characters");
        e.MSG = text;
    });
    return table;
}

// A name given twice keeps the value of its later row.
std::map<std::string, int> ReadConstants(const std::string& dir)
{
    std::map<std::string, int> constants;
    const Table tsv = Table::Read(dir + "/campaign.tsv");
    for (const auto& row : tsv.Rows())
        constants[row.Text("Name")] = row.Number("Value", -32768, 32767);
    return constants;
}

// The record is reset first, so every field not set here keeps the value of a fresh Target.
void PutTarget(const TargetSource& s, Target& t)
{
    t = Target{};
    t.Name = s.name;
    t.Kind = s.kind;
    const MapPoint p = Project(s.where);
    // Whole pixels: the map areas and the raid routes work in whole pixels, and a whole number
    // travels through the game file unchanged.
    t.X = static_cast<float>(RoundHalfEven(p.x));
    t.Y = static_cast<float>(RoundHalfEven(p.y));
    t.InitialSize = t.CurrentSize = Store16(s.size);
    // Industries fill slots from 1 in the order the table lists them, leaving slot 0 untouched.
    for (size_t k = 0; k < s.industry.size(); ++k) {
        const int slot = static_cast<int>(k) + 1;
        t.IndustryType[slot] = Store16(s.industry[k].first);
        t.IndustryInitial[slot] = t.IndustryCurrent[slot] = Store16(s.industry[k].second);
    }
    t.Flak = t.FlakMax = Store16(s.flak);
    t.RadarRange = Store16(s.radarRange);
    t.RadarEffect = Store16(s.radarEffect);
    // Only airfields start with condition 100; every other kind starts at 0.
    t.Condition = s.kind == KindCode::Airfield ? 100 : 0;
}

// The record is reset first and marked active; TotalAircraft adds up from its reset value, so
// slots of 10+2 and 8+0 with two empty slots give 20.
void PutUnit(const UnitSource& s, Unit& u)
{
    u = Unit{};
    u.Name = s.name;
    u.LongName = s.longName;
    u.Side = s.side;
    u.Active = 1;
    int16_t* types[4] = {&u.SlotType1, &u.SlotType2, &u.SlotType3, &u.SlotType4};
    int16_t* ready[4] = {&u.Ready1, &u.Ready2, &u.Ready3, &u.Ready4};
    int16_t* repair[4] = {&u.Repair1, &u.Repair2, &u.Repair3, &u.Repair4};
    for (int k = 0; k < 4; ++k) {
        *types[k] = Store16(s.staffeln[k].type);
        *ready[k] = Store16(s.staffeln[k].ready);
        *repair[k] = Store16(s.staffeln[k].repair);
        u.TotalAircraft = Store16(u.TotalAircraft + s.staffeln[k].ready + s.staffeln[k].repair);
    }
    u.Morale = Store16(s.morale);
    u.Experience = Store16(s.experience);
    // Effectiveness is the floor of morale times experience over 100: morale 75 and experience 50
    // give 37.
    u.Effectiveness = Store16(std::floor(s.morale * s.experience / 100.0));
    u.BaseAirfield = Store16(s.base);
    u.ArrivalTurn = Store16(s.arrival);
    u.DepartureTurn = Store16(s.departure);
    u.AiAirfield = Store16(s.planned);
    u.UnitPriority = Store16(s.priority);
    u.PrimaryType = Store16(s.family);
    u.Aces = Store16(s.aces);
    u.Insignia = Store16(s.insignia);
}

}  // namespace

// A name missing from campaign.tsv throws TableError rather than giving a default.
int CampaignSource::Constant(const std::string& name) const
{
    const auto it = constants.find(name);
    if (it == constants.end()) throw TableError("campaign.tsv: no constant " + name);
    return it->second;
}

// Aircraft are read before units, whose slots name types from that table; every table is read
// before any game record is written.
CampaignSource ReadCampaignSource(const std::string& dir)
{
    CampaignSource s;
    s.aircraft = ReadAircraft(dir);
    s.events = ReadEvents(dir);
    s.targets = ReadTargets(dir);
    s.units = ReadUnits(dir, s.aircraft);
    s.constants = ReadConstants(dir);
    return s;
}

// Targets are placed first and a repeated index throws. The raid planning that follows reads the
// placed target records, and its returned Mission is dropped: only the flight time it leaves in
// each target's record is kept.
void BuildStartCampaign(const CampaignSource& s, Game& g)
{
    std::set<int> seen;
    for (const TargetSource& t : s.targets) {
        if (!seen.insert(t.index).second) throw TableError("targets.tsv: target " + std::to_string(t.index) + " twice");
        PutTarget(t, g.Targets[t.index]);
    }
    // Every city and airfield starts with the flight time of a raid along the computer's route
    // for it, which the computer's first target choice reads.
    for (const TargetSource& t : s.targets)
        if (t.kind == KindCode::Airfield || t.kind == KindCode::City) PlanComputerRaid(g, t.index);
    // The same set is reused for unit indexes, which are checked separately from target indexes.
    seen.clear();
    for (const UnitSource& u : s.units) {
        if (!seen.insert(u.index).second) throw TableError("units.tsv: unit " + std::to_string(u.index) + " twice");
        PutUnit(u, g.Units[u.index]);
        // A base of 0 means no airfield; if two units name the same base, the later unit in the
        // table is the one recorded.
        if (u.base > 0) g.Targets[u.base].StationedUnit = Store16(u.index);
    }

    // Each constant must be present, or Constant throws with the game's targets and units already
    // written.
    g.BritishBaseCP = Store16(s.Constant("BritishBaseCP"));
    g.GermanBaseCP = Store16(s.Constant("GermanBaseCP"));
    // The current command points start equal to their base values.
    g.BritishCP = g.BritishBaseCP;
    g.GermanCP = g.GermanBaseCP;
    g.EventCP = Store16(s.Constant("EventCP"));
    g.GermanAttackBonus = Store16(s.Constant("GermanAttackBonus"));
    g.RafNightfighterAttackBase = Store16(s.Constant("RafNightfighterAttackBase"));
    g.MainForceBombModifier = Store16(s.Constant("MainForceBombModifier"));
    g.InterceptionHandicap = Store16(s.Constant("InterceptionHandicap"));
    g.BombingHandicap = Store16(s.Constant("BombingHandicap"));
    g.SpecialTypeAttackBonus = Store16(s.Constant("SpecialTypeAttackBonus"));
    g.AiFighterFactor = Store16(s.Constant("AiFighterFactor"));
    g.NightfighterAttackLimit = Store16(s.Constant("NightfighterAttackLimit"));
    g.FlakTransitLimit = Store16(s.Constant("FlakTransitLimit"));
    g.FlakReserve = Store16(s.Constant("FlakReserve"));
    g.BritishDifficulty = Store16(s.Constant("BritishDifficulty"));
    g.GermanDifficulty = Store16(s.Constant("GermanDifficulty"));
    g.GermanSetup = Store16(s.Constant("GermanSetup"));
    g.He219Availability = Store16(s.Constant("He219Availability"));
    g.BritishNFAvailability = Store16(s.Constant("BritishNFAvailability"));
    g.GruppeComposition = Store16(s.Constant("GruppeComposition"));
    // The strategy is not read from the table and always starts at 0.
    g.GruppeStrategy = 0;

    // The calendar, clock and weather of the first morning; a new campaign sets them again.
    g.Week = 1;
    g.DayOfMonth = 1;
    g.MonthName = "Aug";
    g.ClockHour = 9;
    g.ClockMinute = 0;
    g.ClockText = "0900";
    g.SunriseText = "0420";
    g.SunsetText = "1951";
    g.MoonPhase = 1;
    g.HighCloud = 1;
    g.LowCloud = 1;
    g.LandingWeather = "Good";
}

}  // namespace kav::content
