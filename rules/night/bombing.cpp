// The bomb load of a raid, and a raid bombing its target: the tonnage chain, then a city's acres
// or an airfield's percentage destroyed and everything that follows from it.
#include "rules/night/bombing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/target_destroyed.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/send.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

namespace {

constexpr int kClipBombRun = 50;
constexpr int kClipFirestorm = 70;
constexpr int kAlwaysOneTonType = 5;  // an aircraft type that carries exactly one ton at any range

// Tonnages in the chain are held wide: a campaign with extreme modifiers multiplies past any
// 16-bit field, and the tables treat every tonnage above 9999 alike.
using Tons = int64_t;

// ---- The two reporting sinks ----

// Lines marked for the night's message list, the war diary and the peer, and lines for the war
// diary alone.
void Post(Game& g, const std::string& text)
{
    Post_Message(g, text);
}

void Diary(Game& g, const std::string& text)
{
    War_Diary_Line(g, text);
}

const std::string kSeparator(46, '+');

std::string TonsLine(const std::string& label, Tons tons)
{
    return "   Adjusted for " + label + ": " + Str(tons) + " tons";
}

// ---- What the peer and the map are told ----

// Bombs fall on `target`: recorded, so a replayed night shows them too.
void SendBombsDropped(Game& g, int target)
{
    SendToPeer(g, kRecordedMessage, Outgoing<MessageCode::BombBurst>().Target(target));
}

// The target's new state for the peer; a client hears it from the host instead. A city sends
// the acres standing (`standing`), an airfield a bare "0" in their place (no value).
void SendTargetDamage(Game& g, int target, std::optional<int> standing, int condition, int raid, int result)
{
    if (g.GameType == GameTypeCode::NetworkClient) return;
    SendToPeer(g, kLiveMessage,
               Outgoing<MessageCode::TargetDamage>()
                   .Target(target)
                   .Acres(standing ? WrittenNumber{*standing, false} : Bare(0))
                   .Condition(condition)
                   .Raid(raid)
                   .Damage(result));
}


// ---- Raid helpers ----

bool FliesWith(const Game& g, int unit, int raid)
{
    return g.Units[unit].Mission == raid;
}

int16_t RaiseMorale(int16_t morale, int by)
{
    return static_cast<int16_t>(std::min(100, morale + by));
}

// Any result outside a 16-bit field (only a damaged aircraft file gives one) is held at its limit.
int16_t SaturatedStore16(double v)
{
    if (std::isnan(v)) return 0;
    if (auto stored = TryStore16(v)) return *stored;
    return v < 0 ? INT16_MIN : INT16_MAX;
}

// An adjustment never takes a raid that dropped bombs below one ton.
Tons AtLeastOne(Tons tons)
{
    return std::max<Tons>(tons, 1);
}

double AccuracyFactor(int level)
{
    static constexpr std::array<double, 8> kByLevel{0.8, 0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15};
    if (level >= 0 && level <= 7) return kByLevel[static_cast<std::size_t>(level)];
    if (level >= 8 && level <= 50) return 1.2;
    return 0.0;  // a level the research never reaches: the floor of one ton then applies
}

// Each full dozen Pathfinder aircraft over twelve marks the target better, up to four dozen.
double PathfinderFactor(int aircraft)
{
    if (aircraft <= 12) return 1.0;
    if (aircraft <= 24) return 1.05;
    if (aircraft <= 36) return 1.1;
    if (aircraft <= 48) return 1.15;
    return 1.2;
}

int PathfinderAircraft(const Game& g, int raid)
{
    int n = 0;
    for (int u = FirstPathfinderSquadron; u <= LastPathfinderSquadron; ++u) {
        if (FliesWith(g, u, raid)) n += g.Units[u].Ready1 + g.Units[u].Damaged1;
    }
    return n;
}

// ---- The tables ----

// One row of a damage table: the highest tonnage it covers and its results for rolls 1..6.
struct DamageRow {
    Tons upTo;
    std::array<int, 6> byRoll;
};

// The result of the first row that covers the tonnage; 0 when none does.
template <std::size_t N>
int LookUp(const std::array<DamageRow, N>& rows, Tons tons, int roll)
{
    if (tons < 1 || roll < 1 || roll > 6) return 0;
    for (const DamageRow& row : rows) {
        if (tons <= row.upTo) return row.byRoll[static_cast<std::size_t>(roll - 1)];
    }
    return 0;
}

// Acres of a city destroyed. A tonnage above 9999 matches no row and destroys nothing, as the
// game intends.
int AcresDestroyed(Tons tons, int roll)
{
    static constexpr std::array<DamageRow, 15> kRows{{
        {50, {1, 3, 5, 7, 10, 12}},
        {100, {3, 7, 10, 15, 20, 25}},
        {249, {7, 10, 25, 30, 35, 50}},
        {499, {55, 85, 112, 155, 195, 280}},
        {749, {110, 155, 195, 235, 280, 420}},
        {999, {140, 195, 235, 280, 310, 490}},
        {1249, {170, 235, 280, 310, 350, 560}},
        {1499, {200, 280, 310, 350, 420, 630}},
        {1749, {230, 310, 350, 420, 490, 700}},
        {1999, {260, 350, 420, 490, 560, 770}},
        {2249, {290, 420, 490, 560, 630, 840}},
        {2499, {310, 490, 560, 630, 700, 910}},
        {2749, {340, 560, 630, 700, 770, 980}},
        {2999, {370, 630, 700, 770, 840, 1050}},
        {9999, {400, 700, 770, 840, 910, 1120}},
    }};
    return LookUp(kRows, tons, roll);
}

// Percent of an airfield wrecked.
int AirfieldPercentDestroyed(Tons tons, int roll)
{
    static constexpr std::array<DamageRow, 4> kRows{{
        {32, {3, 3, 5, 7, 10, 15}},
        {64, {5, 7, 10, 15, 15, 20}},
        {96, {7, 10, 15, 20, 25, 30}},
        {INT64_MAX, {10, 15, 20, 25, 30, 40}},
    }};
    return LookUp(kRows, tons, roll);
}

// ---- The tonnage chain ----

int LossTally(const Mission& m)
{
    return m.LostFlak + m.LostNf + m.LostNf2 + m.LostLanding + m.LostDay;
}

int DamageTally(const Mission& m)
{
    return m.DamFlak + m.DamNf + m.DamNf2 + m.DamLanding + m.DamDay;
}

// Steps after the load is known to be at least a ton: effectiveness, creep, difficulty, weather,
// accuracy and Pathfinders, each reported. Returns the final tonnage.
Tons AdjustTonnage(Game& g, int raid, int destroyed, int damaged)
{
    const Mission& m = g.Missions[raid];
    const bool mainForce = m.MissionType == TypeCode::MainForce;

    Tons tons = Raid_Bomb_Load(g, raid, kLoadFlying);
    if (mainForce && g.MainForceBombModifier != 0) {
        tons = Int((g.MainForceBombModifier + 100) / 100.0 * static_cast<double>(tons));
    }
    tons = AtLeastOne(tons);
    Post(g, TonsLine("Squadron Effectiveness", tons));

    if (mainForce) {
        // Creep: the bombs of the lost and damaged aircraft fall short. A raid that counts no
        // aircraft has nothing to scale the losses by, so its tonnage stands.
        if (m.Aircraft > 0) {
            double t = static_cast<double>(tons);
            tons = AtLeastOne(static_cast<Tons>(
                RoundHalfEven(t - t * destroyed / m.Aircraft - t * damaged / m.Aircraft)));
        }
        Post(g, TonsLine("Creep", tons));
        if (g.BombingHandicap != 0) {
            tons = AtLeastOne(Int((g.BombingHandicap + 100) / 100.0 * static_cast<double>(tons)));
            Post(g, TonsLine("Game Difficulty Level", tons));
        }
    }

    tons = AtLeastOne(Int(g.BombingWeather * 0.01 * static_cast<double>(tons)));
    Post(g, TonsLine("Weather", tons));

    if (mainForce) {
        tons = AtLeastOne(Int(static_cast<double>(tons) * AccuracyFactor(g.BombingAccuracy)));
        Post(g, TonsLine("Accuracy", tons));
        tons = AtLeastOne(Int(static_cast<double>(tons) * PathfinderFactor(PathfinderAircraft(g, raid))));
        Post(g, TonsLine("Pathfinders", tons) + " ");
    }
    return tons;
}

// ---- What the German side learns ----

void RaidIsKnown(Game& g, int raid, int result)
{
    Mission& m = g.Missions[raid];
    m.BombResult = static_cast<int16_t>(result);
    m.HasBombed = 1;
    m.Identified = 1;
    m.PerceivedTarget = m.Target;
    m.TargetConfidence = 100;
    m.PerceivedType = m.MissionType;
}

// ---- A city ----

// Roll 1: the crews lose heart, but no squadron sinks below 65 (one already below it is lifted
// to 65, as the game intends). Roll 6: they gain it, up to 100.
void MoraleFromBombing(Game& g, int raid, int roll)
{
    for (int u : g.Units.Indices()) {
        if (!FliesWith(g, u, raid)) continue;
        int16_t& morale = g.Units[u].Morale;
        if (roll == 1) morale = static_cast<int16_t>(std::max(65, morale - 5));
        if (roll == 6) morale = RaiseMorale(morale, 5);
    }
}

// The firestorm chance. True when the second die came up 6.
bool RollForFirestorm(Game& g, int acres, int currentSize)
{
    const int threshold = (g.BombingHandicap < 0 || g.VictoryLevel > 4) ? 650 : 500;
    if (acres < threshold || currentSize <= threshold) return false;
    int roll = g.dice.Roll(6);
    // Counted with the Main Force's rolls whatever kind of raid started the fire.
    g.MainForceDieSum = static_cast<int16_t>(g.MainForceDieSum + roll);
    g.MainForceDieCount = static_cast<int16_t>(g.MainForceDieCount + 1);
    return roll == 6;
}

// The fire lifts the raid's crews and, still more, the whole Luftwaffe's resolve.
void FirestormMorale(Game& g, int raid)
{
    for (int u : g.Units.Indices()) {
        Unit& unit = g.Units[u];
        if (!Unit_Is_Available(g, u, unit.Side)) continue;
        if (FliesWith(g, u, raid)) unit.Morale = RaiseMorale(unit.Morale, 5);
        if (unit.Side == SideCode::German) unit.Morale = RaiseMorale(unit.Morale, 10);
    }
}

void CountAcres(Game& g, int target, int acres, bool mainForce)
{
    g.AreaDestroyed += acres;
    if (!mainForce) return;
    switch (target) {
    case 3: g.AcresTarget3 += acres; break;
    case 7:
    case 11:
    case 24:
    case 28:
    case 29:
    case 32:
    case 33: g.AcresKeyTargets += acres; break;
    case 31:
        if (g.DemandedTarget == 31) g.AcresTarget31 += acres;
        break;
    default: break;
    }
}

void BombCity(Game& g, int raid, Tons tons, int roll)
{
    const int target = g.Missions[raid].Target;
    Target& t = g.Targets[target];
    const bool mainForce = g.Missions[raid].MissionType == TypeCode::MainForce;

    int acres = AcresDestroyed(tons, roll);
    MoraleFromBombing(g, raid, roll);

    const bool firestorm = RollForFirestorm(g, acres, t.CurrentSize);
    if (firestorm) {
        acres *= 2;
        Post(g, "   Bombing creates a Firestorm in " + t.Name.Trimmed());
        Play_Sound(g, Sound::BombStick);
        Play_Video(g, kClipFirestorm, 0, 0, target);
        FirestormMorale(g, raid);
    }
    acres = std::min<int>(acres, t.CurrentSize);

    CountAcres(g, target, acres, mainForce);
    t.CurrentSize = static_cast<int16_t>(t.CurrentSize - acres);
    t.Condition = SaturatedStore16(Target_Percent_Destroyed(g, target));
    t.TimesBombed = static_cast<int16_t>(t.TimesBombed + 1);
    RaidIsKnown(g, raid, acres);

    Post(g, "   Bomb Damage to City: " + Str(acres) + " acres destroyed!");
    Diary(g, "   Total Damage to City: " + Str(t.Condition) + "%");
    if (roll == 6) Post(g, "   Accurate bombing raises RAF aircrew morale by 5%!");
    if (roll == 1) Post(g, "   Poor bombing reduces RAF aircrew morale by 5%!");
    if (firestorm) {
        Post(g, "   Firestorm raises RAF aircrew morale by 5%!");
        Post(g, "   Firestorm raises Luftwaffe aircrew morale by 10%!");
    }

    SendTargetDamage(g, target, t.CurrentSize, t.Condition, raid, acres);
    Diary(g, kSeparator);
    g.services.notifications->CityDamaged(g, target);
}

// ---- An airfield ----

void BombAirfield(Game& g, int raid, Tons tons)
{
    const int target = g.Missions[raid].Target;
    Target& t = g.Targets[target];

    // Low cloud hides the airfield: the roll is worsened (the tallies keep the roll as thrown).
    int roll = g.dice.DieRoll;
    if (g.LowCloud == 3) roll -= 1;
    if (g.LowCloud == 4) roll -= 2;
    roll = std::max(roll, 1);
    g.dice.DieRoll = static_cast<int16_t>(roll);

    const int percent = AirfieldPercentDestroyed(tons, roll);
    t.TimesBombed = static_cast<int16_t>(t.TimesBombed + 1);
    t.Condition = static_cast<int16_t>(std::max(0, t.Condition - percent));
    RaidIsKnown(g, raid, percent);

    Post(g, "   Bomb Damage: " + Str(percent) + "% destroyed!");
    Diary(g, "   Current Airfield Status: " + Str(t.Condition) + "%");

    SendTargetDamage(g, target, std::nullopt, t.Condition, raid, percent);
    Diary(g, kSeparator);
    g.services.notifications->AirfieldDamaged(g, target);
}

}  // namespace

int16_t Raid_Bomb_Load(const Game& g, int raid, int mode)
{
    if (mode != kLoadReady && mode != kLoadFlying) return 0;
    const Mission& m = g.Missions[raid];
    double total = 0;
    for (int i = FirstBritishUnit; i <= LastBritishUnit; ++i) {
        const Unit& u = g.Units[i];
        if (u.Mission != raid) continue;
        const AircraftType& type = g.AircraftTypes[u.SlotType1];

        // The share of the full load carried over this route: 1 up to RANGEMIN pulses, 0 at
        // RANGE, below 0 beyond it. A type whose RANGE is not above RANGEMIN has no such scale and
        // carries its full load.
        float h = 1.0f;
        if (type.RANGE > type.RANGEMIN) {
            h = static_cast<float>(static_cast<double>(type.RANGE - m.Endurance) / (type.RANGE - type.RANGEMIN));
            h = std::min(h, 1.0f);
        }
        float load = type.BOMBMIN + (type.BOMB - type.BOMBMIN) * h;
        if (u.SlotType1 == kAlwaysOneTonType) load = 1.0f;

        if (mode == kLoadReady) {
            total += RoundHalfEven(static_cast<float>(u.Ready1) * load);
        } else {
            float weighted = static_cast<float>(u.Ready1 + u.Damaged1) * load;
            weighted = weighted * static_cast<float>(u.Experience) / 100.0f;
            weighted = weighted * static_cast<float>(u.Morale) / 100.0f;
            total += RoundHalfEven(weighted);
        }
    }
    return SaturatedStore16(total);
}

void Bombing_Results(Game& g, int raid)
{
    const int target = g.Missions[raid].Target;
    // The computer opponent can leave a raid with no target: it has nothing to bomb.
    if (!g.Targets.IsValid(target)) return;
    const Mission& m = g.Missions[raid];

    const Tons ready = Raid_Bomb_Load(g, raid, kLoadReady);
    const int destroyed = LossTally(m);
    const int damaged = DamageTally(m);

    Diary(g, kSeparator);
    Post(g, "Bombers attack " + g.Targets[target].Name.Trimmed() + "!");
    Post(g, "Destroyed Bombers: " + Str(destroyed));
    Post(g, "Damaged Bombers: " + Str(damaged));
    Post(g, "Bombs Dropped: ");
    Post(g, "   Total:" + Str(ready) + " tons");
    if (ready < 1) {
        Diary(g, "No bombs were dropped!");
        return;
    }

    const Tons tons = AdjustTonnage(g, raid, destroyed, damaged);

    SendBombsDropped(g, target);
    Play_Video(g, kClipBombRun, 0, 0, target);
    g.services.notifications->TargetBombed(g, target);

    const int roll = g.dice.Roll(6);
    if (m.MissionType == TypeCode::MainForce) {
        g.MainForceDieSum = static_cast<int16_t>(g.MainForceDieSum + roll);
        g.MainForceDieCount = static_cast<int16_t>(g.MainForceDieCount + 1);
    } else {
        g.OtherRaidDieSum = static_cast<int16_t>(g.OtherRaidDieSum + roll);
        g.OtherRaidDieCount = static_cast<int16_t>(g.OtherRaidDieCount + 1);
    }

    Diary(g, "   Final Adjusted Number of Bombs: " + Str(tons));
    Post(g, "   Die Roll: " + Str(roll));

    switch (m.MissionType) {
    case TypeCode::MainForce:
    case TypeCode::Pathfinder:
    case TypeCode::Spoof: BombCity(g, raid, tons, roll); break;
    case TypeCode::Intruder: BombAirfield(g, raid, tons); break;
    default: break;
    }
}

}  // namespace kav
