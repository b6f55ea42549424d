// Reading and applying the night script (see night_script.h and docs/night-script.md).
#include "tools/night_runner/night_script.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/fighter_orders.h"
#include "rules/night/raid_planning.h"
#include "rules/night/raid_timing.h"

namespace kav::tools {

namespace {

// A line's words after the command, read one at a time with their ranges checked; the first
// fault is kept as the line's error.
class Words {
public:
    // Reads a night script's text into a NightScript and applies it to a Game. ParseNightScript
    // splits each line into a command and its words, and a Words reader reads them and keeps the
    // line's first fault. A line that fails loses its raid or order, but the slot of a raid that
    // failed is kept in unreadRaidSlots, so waypoints and scrambles naming that slot are not
    // reported a second time. ApplyNightPlan sets the game type, sides, weather and balances,
    // plans each raid while the phase is briefly RaidPlanner, checks the orders against the game,
    // and returns refusals in line order. During the night, GiveGermanOrders gives orders as their
    // pulses come and skips those that cannot act at that moment.
    Words(std::vector<std::string> words, int line) : words_(std::move(words)), line_(line) {}

    bool More() const { return next_ < words_.size(); }
    std::string Word(const char* what)
    {
        // Fail keeps only a line's first fault. A missing word gives an empty string, so the
        // caller's own word checks cannot replace that fault.
        if (!More()) return Fail(std::string("missing ") + what), std::string();
        return words_[next_++];
    }
    int Int(const char* what, int low, int high)
    {
        const std::string w = Word(what);
        // Once the line has failed, the word is still used up but not checked, and `low` is
        // returned, so callers always get an in-range value and the first message stands.
        if (!error_.empty()) return low;
        int v = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // from_chars for int refuses "+3", "3.5" and values past int's range. The range test then
        // keeps v within [low, high].
        if (ec != std::errc() || end != w.data() + w.size() || v < low || v > high) {
            Fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high) + ", not \"" + w + "\"");
            return low;
        }
        return v;
    }
    float Coordinate(const char* what)
    {
        const std::string w = Word(what);
        if (!error_.empty()) return 0;
        float v = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // The negated test refuses NaN as well as values outside 0 to 2000. Float from_chars
        // accepts exponent forms, so "1e3" reads as 1000.
        if (ec != std::errc() || end != w.data() + w.size() || !(v >= 0 && v <= 2000)) {
            Fail(std::string(what) + " must be a map position from 0 to 2000, not \"" + w + "\"");
            return 0;
        }
        return v;
    }
    void End()
    {
        // Leftover words count as a fault only when nothing before them failed.
        if (error_.empty() && More()) Fail("unexpected \"" + words_[next_] + "\"");
    }
    void Fail(const std::string& why)
    {
        if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + why;
    }
    const std::string& Error() const { return error_; }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    int line_;
    std::string error_;
};

// Maps script words to mission type codes. RaidKindWord reads it the other way to name a raid.
const std::map<std::string, int16_t> kRaidKinds = {{"mainforce", TypeCode::MainForce},
                                                    {"pathfinder", TypeCode::Pathfinder},
                                                    {"spoof", TypeCode::Spoof},
                                                    {"intruder", TypeCode::Intruder},
                                                    {"nightfighter", TypeCode::RafNightfighter}};

// Waypoint names to the point numbers passed to Set_Waypoint.
const std::map<std::string, int> kPointNames = {{"W1", 10}, {"W2", 11}, {"W3", 12}, {"R1", 13}, {"R2", 14}, {"R3", 15}};

void ReadGame(Words& w, NightScript& s)
{
    // Both words are taken first, so a missing side is reported before a wrong type is.
    const std::string type = w.Word("game type");
    const std::string side = w.Word("side");
    if (type == "single") s.gameType = GameTypeCode::SinglePlayer;
    else if (type == "email") s.gameType = GameTypeCode::PlayByEmail;
    else w.Fail("game type must be single or email, not \"" + type + "\"");
    if (side == "british") s.playerSide = SideCode::British;
    else if (side == "german") s.playerSide = SideCode::German;
    else w.Fail("side must be british or german, not \"" + side + "\"");
    // Tests the values as now set, so with a refused game type it compares whatever gameType held
    // before.
    if (s.gameType == GameTypeCode::PlayByEmail && s.playerSide == SideCode::British)
        w.Fail("the British e-mail player does not resolve the night; only its replay shows it");
}

void ReadRaid(Words& w, NightScript& s, int line)
{
    ScriptRaid r;
    r.line = line;
    // Slots are checked against the raid slot range, targets against 1 to 100 and take-off against
    // 1 to 96. Whether they exist in the game is left to PlanRaid.
    r.slot = w.Int("raid slot", FirstRaidSlot, LastRaidSlot);
    const std::string kind = w.Word("raid kind");
    if (auto k = kRaidKinds.find(kind); k != kRaidKinds.end()) r.kind = k->second;
    else w.Fail("raid kind must be mainforce, pathfinder, spoof, intruder or nightfighter, not \"" + kind + "\"");
    r.target = w.Int("target", 1, 100);
    r.takeoffPulse = static_cast<int16_t>(w.Int("take-off pulse", 1, 96));
    // A do-while, so a raid line with no squadrons reports "missing squadron". Every word left on
    // the line is read as a squadron, so End is not called.
    do r.squadrons.push_back(w.Int("squadron", FirstBritishUnit, LastBritishUnit));
    while (w.More());
    // Only raids whose lines read are in s.raids, so a slot repeated after a failed raid line is
    // not counted as planned twice.
    for (const ScriptRaid& other : s.raids)
        if (other.slot == r.slot) w.Fail("raid slot " + std::to_string(r.slot) + " is planned twice");
    // Pushed even when the line failed; ParseNightScript sees the growth, drops the raid and
    // remembers its slot.
    s.raids.push_back(std::move(r));
}

void ReadWaypoint(Words& w, NightScript& s)
{
    const int slot = w.Int("raid slot", FirstRaidSlot, LastRaidSlot);
    ScriptWaypoint p;
    const std::string name = w.Word("waypoint");
    if (auto n = kPointNames.find(name); n != kPointNames.end()) p.point = n->second;
    else w.Fail("waypoint must be W1, W2, W3, R1, R2 or R3, not \"" + name + "\"");
    p.x = w.Coordinate("x");
    p.y = w.Coordinate("y");
    w.End();
    // A waypoint must follow its raid's line, because only raids already read are searched.
    for (ScriptRaid& r : s.raids) {
        if (r.slot == slot) {
            r.waypoints.push_back(p);
            return;
        }
    }
    // The raid line for this slot has already been reported as unreadable, so the waypoint is not
    // blamed for it again.
    if (std::find(s.unreadRaidSlots.begin(), s.unreadRaidSlots.end(), slot) != s.unreadRaidSlots.end()) return;
    w.Fail("raid slot " + std::to_string(slot) + " is not planned above");
}

void ReadOrder(Words& w, NightScript& s, int line, ScriptOrder::Kind kind)
{
    ScriptOrder o;
    o.line = line;
    o.kind = kind;
    o.pulse = w.Int("pulse", 0, 96);
    o.unit = w.Int("Gruppe", 1, LastGermanUnit);
    if (kind == ScriptOrder::Kind::Scramble) {
        o.raid = w.Int("raid slot", FirstRaidSlot, LastRaidSlot);
    } else {
        o.x = w.Coordinate("x");
        o.y = w.Coordinate("y");
    }
    w.End();
    // Compares with the last order kept, because failed lines are removed. Equal pulses are
    // allowed; GiveGermanOrders depends on this ascending order.
    if (!s.orders.empty() && s.orders.back().pulse > o.pulse) w.Fail("orders must come in the order of their pulses");
    s.orders.push_back(o);
}

std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    // '#' starts a comment anywhere on the line; with no '#', find gives npos and substr keeps the
    // whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool SquadronCanFly(const Game& g, int u)
{
    // A squadron can fly when it is available, at Alert and in no raid. Committing it in PlanRaid
    // makes a second raid naming it fail this test.
    return Unit_Is_Available(g, u, SideCode::British) && g.Units[u].Status == StatusCode::Alert &&
           g.Units[u].Mission == 0;
}

std::string LineError(int line, const std::string& why) { return "line " + std::to_string(line) + ": " + why; }

// One raid through the planner's procedures: a fresh slot at the RAF base, its kind and name,
// the target and default route, the take-off, the squadrons, the moved waypoints, the times.
std::string PlanRaid(Game& g, const ScriptRaid& r)
{
    // Target 0 cannot occur here, because parsing accepts only 1 to 100.
    if (g.Targets[r.target].Kind == 0) return LineError(r.line, "target " + std::to_string(r.target) + " does not exist");
    // Slots planned twice in the script are caught while parsing; this catches slots the game file
    // already fills.
    if (g.Missions[r.slot].MissionType != TypeCode::None)
        return LineError(r.line, "raid slot " + std::to_string(r.slot) + " already holds a raid");
    // Every check runs before the game is changed, so a refused raid leaves the game as it was.
    for (int u : r.squadrons)
        if (!SquadronCanFly(g, u)) return LineError(r.line, "squadron " + std::to_string(u) + " is not available");

    Clear_Mission(g, r.slot);
    New_Raid(g, r.slot);
    Mission& m = g.Missions[r.slot];
    m.MissionType = r.kind;
    // Named by letter from its slot: FirstRaidSlot gives "A", FirstRaidSlot + 2 gives "C".
    m.Name = std::string(1, static_cast<char>('A' + (r.slot - FirstRaidSlot)));
    Plot_Initial_Route(g, r.slot, r.target);
    m.TakeoffPulse = r.takeoffPulse;
    for (int u : r.squadrons) {
        Unit& unit = g.Units[u];
        unit.Mission = static_cast<int16_t>(r.slot);
        unit.Status = StatusCode::Committed;
        // Only each squadron's Ready1 aircraft count: squadrons with 18 and 20 ready give a raid
        // of 38.
        m.Aircraft = static_cast<int16_t>(m.Aircraft + unit.Ready1);
        m.Squadrons = static_cast<int16_t>(m.Squadrons + 1);
    }
    Calculate_Raid_Times(g, r.slot);
    // The script's waypoints replace points of the initial route; they are set after the raid's
    // times are worked out.
    for (const ScriptWaypoint& p : r.waypoints) Set_Waypoint(g, r.slot, p.point, p.x, p.y);
    return {};
}

// What keeps an order from doing anything in the game as planned: a Gruppe the game does not
// hold this week, a scramble against a raid slot that holds no raid. Empty when nothing does.
std::string OrderError(const Game& g, const NightScript& s, const ScriptOrder& o)
{
    // Checked after the raids are planned, so a scramble may name a raid slot the script itself
    // fills.
    if (!Unit_Is_Available(g, o.unit, SideCode::German))
        return LineError(o.line, "Gruppe " + std::to_string(o.unit) + " is not available");
    if (o.kind == ScriptOrder::Kind::Scramble && g.Missions[o.raid].MissionType == TypeCode::None &&
        std::find(s.unreadRaidSlots.begin(), s.unreadRaidSlots.end(), o.raid) == s.unreadRaidSlots.end())
        return LineError(o.line, "raid slot " + std::to_string(o.raid) + " holds no raid");
    return {};
}

// What keeps an order from doing anything at the moment it is due: a scramble of a Gruppe that
// is already in the air, a take-off of a Gruppe with no airfield. Empty when nothing does.
std::string OrderCannotBeGiven(const Game& g, const ScriptOrder& o)
{
    // Reads the mission record at the Gruppe's number to tell whether it is airborne. A patrol or
    // Wilde Sau order from the air needs no airfield.
    const bool inTheAir = IsInTheAir(g.Missions[o.unit]);
    const std::string gruppe = "Gruppe " + std::to_string(o.unit);
    if (o.kind == ScriptOrder::Kind::Scramble && inTheAir) return gruppe + " is already in the air";
    if (!inTheAir && !UnitAirfield(g, o.unit)) return gruppe + " has no airfield to take off from";
    return {};
}

}  // namespace

std::string RaidKindWord(int16_t missionType)
{
    // Searches the map by value; a code with no script word is written as "type " and its number.
    for (const auto& [word, kind] : kRaidKinds)
        if (kind == missionType) return word;
    return "type " + std::to_string(missionType);
}

NightScriptResult ParseNightScript(std::string_view text)
{
    NightScript s;
    std::vector<std::string> errors;
    std::istringstream in{std::string(text)};
    int line = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++line;
        // CR LF scripts lose the '\r' before words are split.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> words = SplitWords(raw);
        if (words.empty()) continue;
        const std::string command = words.front();
        words.erase(words.begin());
        // The counts before the line is read show afterwards whether this line added a raid or an
        // order that must be dropped.
        const std::size_t raids = s.raids.size(), orders = s.orders.size();
        Words w(std::move(words), line);
        if (command == "game") {
            ReadGame(w, s);
            w.End();
        } else if (command == "weather") {
            // A braced list is evaluated left to right, so the four values are read in word order
            // and the first fault is the leftmost one.
            s.weather = ScriptWeather{static_cast<int16_t>(w.Int("illumination", 0, 100)),
                                      static_cast<int16_t>(w.Int("high cloud", 1, 4)),
                                      static_cast<int16_t>(w.Int("low cloud", 1, 4)),
                                      static_cast<int16_t>(w.Int("moon phase", 1, 4))};
            w.End();
        } else if (command == "balances") {
            s.balances = ScriptBalances{static_cast<int16_t>(w.Int("ground radar balance", -100, 100)),
                                        static_cast<int16_t>(w.Int("airborne radar balance", -100, 100)),
                                        static_cast<int16_t>(w.Int("doctrine balance", -100, 100))};
            w.End();
        } else if (command == "raid") {
            ReadRaid(w, s, line);
        } else if (command == "waypoint") {
            ReadWaypoint(w, s);
        } else if (command == "scramble") {
            ReadOrder(w, s, line, ScriptOrder::Kind::Scramble);
        } else if (command == "patrol") {
            ReadOrder(w, s, line, ScriptOrder::Kind::Patrol);
        } else if (command == "wildesau") {
            ReadOrder(w, s, line, ScriptOrder::Kind::WildeSau);
        } else {
            w.Fail("unknown command \"" + command + "\"");
        }
        if (w.Error().empty()) continue;
        errors.push_back(w.Error());
        // A line that does not read is left out of what the game is asked about.
        if (s.raids.size() > raids) {
            s.unreadRaidSlots.push_back(s.raids.back().slot);
            s.raids.pop_back();
        }
        if (s.orders.size() > orders) s.orders.pop_back();
    }
    // On failure the lines that did read are still returned, so the caller can also check them
    // against a game.
    if (!errors.empty()) return {std::nullopt, std::move(errors), std::move(s)};
    // The script is copied into both places: it is the result, and it is also the readable part.
    return {s, {}, s};
}

std::vector<std::string> ApplyNightPlan(Game& g, const NightScript& s)
{
    g.GameType = s.gameType;
    g.PlayerSide = s.playerSide;
    // In a single-player game the computer plays the other side (player German, computer British);
    // e-mail games have no computer side.
    g.ComputerSide = s.gameType == GameTypeCode::SinglePlayer
                         ? (s.playerSide == SideCode::British ? ComputerSideCode::German : ComputerSideCode::British)
                         : ComputerSideCode::None;
    if (s.weather) {
        g.Illumination = s.weather->illumination;
        g.HighCloud = s.weather->highCloud;
        g.LowCloud = s.weather->lowCloud;
        g.MoonPhase = s.weather->moonPhase;
        g.NightWeatherGiven = true;
    }
    if (s.balances) {
        g.GroundRadarBalance = s.balances->groundRadar;
        g.AirborneRadarBalance = s.balances->airborneRadar;
        g.DoctrineBalance = s.balances->doctrine;
        // The sum of the three balances: 10, -20 and 5 give -5.
        g.TechBalanceSum = static_cast<int16_t>(g.GroundRadarBalance + g.AirborneRadarBalance + g.DoctrineBalance);
    }
    // The planner's procedures move waypoints only while the raid planner is open. Every raid
    // is tried, so that all the lines the game refuses are named at once.
    const int16_t phase = g.GamePhase;
    // The phase is restored right after the raids, before any order is checked.
    g.GamePhase = GamePhaseCode::RaidPlanner;
    std::vector<std::pair<int, std::string>> refused;
    for (const ScriptRaid& r : s.raids) {
        std::string error = PlanRaid(g, r);
        if (!error.empty()) refused.emplace_back(r.line, std::move(error));
    }
    g.GamePhase = phase;
    // Orders are checked after the raids, so a scramble sees the slots the script has just filled.
    for (const ScriptOrder& o : s.orders) {
        std::string error = OrderError(g, s, o);
        if (!error.empty()) refused.emplace_back(o.line, std::move(error));
    }
    // One refusal a line at most, so the lines' order is the whole order.
    std::sort(refused.begin(), refused.end());
    std::vector<std::string> lines;
    for (auto& r : refused) lines.push_back(std::move(r.second));
    return lines;
}

void GiveGermanOrders(Game& g, const NightScript& s, std::size_t& given, std::vector<std::string>* refused)
{
    // `given` lives with the caller and only grows. Each call gives every order whose pulse has
    // come, including ones whose pulse passed before this call: at pulse 3, orders at 3, 3 and 5
    // give the first two and leave given at 2.
    while (given < s.orders.size() && s.orders[given].pulse <= g.Pulse) {
        const ScriptOrder& o = s.orders[given++];
        // A refused order is still used up, so it is never tried again at a later pulse.
        if (std::string why = OrderCannotBeGiven(g, o); !why.empty()) {
            if (refused) refused->push_back(LineError(o.line, why + " at pulse " + std::to_string(g.Pulse) + "; the order was not given"));
            continue;
        }
        switch (o.kind) {
        case ScriptOrder::Kind::Scramble: Scramble_Fighters(g, o.unit, o.raid); break;
        case ScriptOrder::Kind::Patrol: Order_Air_Unit(g, o.unit, o.x, o.y, SortieMode::Nightfighter); break;
        case ScriptOrder::Kind::WildeSau: Order_Air_Unit(g, o.unit, o.x, o.y, SortieMode::WildeSauPatrol); break;
        }
    }
}

}  // namespace kav::tools
