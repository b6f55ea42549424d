// Replacement aircraft, flak points and the types entering service (see replacements.h).
#include "rules/campaign/replacements.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/special_event.h"
#include "rules/campaign/command_points.h"

namespace kav {

namespace {

// SpecialEvent.TYPE of the weeks whose replacements do not come through.
constexpr int16_t NoGermanReplacementsEvent = 4;
// The British counterpart of the type above: in such a week the British pools get nothing, though
// the month's flak is still added.
constexpr int16_t NoBritishReplacementsEvent = 5;

// The highest aircraft type id New_Aircraft_Check looks at; a type with a larger id is never
// announced.
constexpr int kLastAnnouncedType = 52;

// --- What the player is told ---

void ShowNewAircraft(Game& g, const std::vector<std::string>& names)
{
    g.services.notifications->NewAircraftEntered(g, names);
}

// --- The month's replacements ---

struct MonthReplacements {
    // The fields follow the order of each kByMonth row: the month's key, the German families,
    // flak, then the British families.
    std::string_view month;
    int16_t bf110, do217, ju88, he219Extra, bf109, fw190, flak;
    int16_t wellington, halifax, lancaster, mosquito, fortress;
};

// Fortress IIIs come from the last weeks of January on (see FortressThisWeek).
constexpr MonthReplacements kByMonth[] = {
    {"Aug", 13, 1, 12, 1, 0, 0, 1, 5, 15, 18, 8, 0},   {"Sep", 12, 0, 4, 1, 5, 1, 1, 5, 15, 17, 8, 0},
    {"Oct", 9, 3, 17, 2, 3, 1, 1, 5, 15, 17, 10, 0},   {"Nov", 22, 8, 5, 2, 3, 0, 1, 0, 15, 20, 10, 0},
    {"Dec", 13, 1, 5, 1, 12, 1, 1, 0, 15, 20, 10, 0},  {"Jan", 22, 3, 12, 1, 1, 0, 2, 0, 15, 23, 13, 1},
    {"Feb", 8, 1, 9, 2, 5, 1, 2, 0, 15, 25, 13, 1},    {"Mar", 26, 2, 5, 1, 18, 1, 2, 0, 15, 25, 13, 1},
    {"Apr", 22, 4, 14, 6, 25, 4, 2, 0, 15, 25, 15, 1}, {"May", 7, 0, 10, 2, 2, 2, 2, 0, 13, 25, 15, 1},
};

// Returned for a MonthName the table does not hold, so such a week adds nothing to any pool and no
// flak.
constexpr MonthReplacements kNoMonth{"", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const MonthReplacements& ReplacementsOf(std::string_view month)
{
    for (const MonthReplacements& m : kByMonth) {
        if (m.month == month) return m;
    }
    return kNoMonth;
}

// A January week before week 26 gives no Fortress; from week 26, and in every later month, the
// table's count comes through.
int16_t FortressThisWeek(const Game& g, const MonthReplacements& m)
{
    if (m.month == "Jan" && g.Week < 26) return 0;
    return m.fortress;
}

void AddToPool(Game& g, int family, int64_t aircraft)
{
    // A family for which ReplacementPool gives null is skipped; the sum is held to the 16-bit
    // range.
    if (int16_t* pool = g.ReplacementPool(family)) *pool = Saturate16(*pool + aircraft);
}

void SetPool(Game& g, int family, int16_t aircraft)
{
    if (int16_t* pool = g.ReplacementPool(family)) *pool = aircraft;
}

// The Ju 88 and He 219 pools by the He 219 setting: built historically, early (some Ju 88
// production going to the He 219) or not at all.
void AddJu88AndHe219(Game& g, const MonthReplacements& m)
{
    // Setting 0 adds the month's He 219 extra plus He219Production; 1 moves 4 Ju 88s a week into
    // the He 219 and drops the extra (October: Ju 88 +13, He 219 +He219Production only); 2 adds 4
    // Ju 88s and empties the He 219 pool each week; any other value touches only the Ju 88.
    switch (g.He219Availability) {
        case 0:
            AddToPool(g, FamilyCode::Ju88, m.ju88);
            AddToPool(g, FamilyCode::He219, int64_t{m.he219Extra} + g.He219Production);
            break;
        case 1:
            AddToPool(g, FamilyCode::Ju88, int64_t{m.ju88} - 4);
            AddToPool(g, FamilyCode::He219, g.He219Production);
            break;
        case 2:
            AddToPool(g, FamilyCode::Ju88, int64_t{m.ju88} + 4);
            SetPool(g, FamilyCode::He219, 0);
            break;
        default:
            AddToPool(g, FamilyCode::Ju88, m.ju88);
            break;
    }
}

void AddGermanReplacements(Game& g, const MonthReplacements& m)
{
    AddToPool(g, FamilyCode::Bf110, m.bf110);
    AddToPool(g, FamilyCode::Do217, m.do217);
    AddJu88AndHe219(g, m);
    AddToPool(g, FamilyCode::Bf109, m.bf109);
    AddToPool(g, FamilyCode::Fw190, m.fw190);
}

// The Stirling III pool never receives aircraft.
void AddBritishReplacements(Game& g, const MonthReplacements& m)
{
    AddToPool(g, FamilyCode::WellingtonX, m.wellington);
    AddToPool(g, FamilyCode::Halifax, m.halifax);
    AddToPool(g, FamilyCode::LancasterIII, m.lancaster);
    AddToPool(g, FamilyCode::Mosquito, m.mosquito);
    AddToPool(g, FamilyCode::FortressIII, FortressThisWeek(g, m));
}

void SetProductionTypes(Game& g, const int16_t (&types)[6])
{
    // Index k takes types[k - 1], so the six types fill ProductionTypes from its index 1 in the
    // order Do 217, Bf 110, Ju 88, He 219, Bf 109, Fw 190.
    for (int k : g.ProductionTypes.Indices()) g.ProductionTypes[k] = types[k - 1];
}

// The campaign opens with fixed pools and production, whatever the event and the settings.
void OpeningValues(Game& g)
{
    struct Opening { int family; int16_t aircraft; };
    static constexpr Opening kOpening[] = {
        {FamilyCode::Bf110, 13},       {FamilyCode::Do217, 1},     {FamilyCode::Ju88, 12},
        {FamilyCode::He219, 1},        {FamilyCode::Bf109, 0},     {FamilyCode::Fw190, 0},
        {FamilyCode::StirlingIII, 0},  {FamilyCode::WellingtonX, 5}, {FamilyCode::Halifax, 15},
        {FamilyCode::LancasterIII, 18}, {FamilyCode::Mosquito, 8}, {FamilyCode::FortressIII, 0},
    };
    // These overwrite what the week's replacements have just added, so week 1 pools are exactly
    // these numbers.
    for (const Opening& o : kOpening) SetPool(g, o.family, o.aircraft);
    SetProductionTypes(g, {12, 26, 34, 38, 47, 49});
    // This also discards the month's flak added before it, so week 1 sends 1 point plus any flak
    // in transit to the reserve.
    g.NewFlakPoints() = 1;
}

// --- Production ---

// The aircraft type id each German family builds in a week.
void SetWeeksProduction(Game& g)
{
    // Each family's id steps up at fixed weeks; week 10, for example, gives 14, 30, 34, 39, 47 and
    // 49.
    const int w = g.Week;
    const int16_t do217 = w <= 3 ? 12 : 14;
    const int16_t bf110 = w <= 5 ? 26 : w <= 9 ? 29 : w <= 14 ? 30 : 31;
    const int16_t ju88 = w <= 22 ? 34 : w <= 35 ? 36 : 37;
    const int16_t he219 = w <= 9 ? 38 : w <= 27 ? 39 : 42;
    const int16_t bf109 = w <= 23 ? 47 : 48;
    const int16_t fw190 = w <= 23 ? 49 : 50;
    SetProductionTypes(g, {do217, bf110, ju88, he219, bf109, fw190});
}

}  // namespace

void Weekly_Replacements(Game& g)
{
    // Current_Special_Event is never asked for event 0.
    if (g.CurrentEvent == 0) g.CurrentEvent = 1;
    const SpecialEvent* event = Current_Special_Event(g);
    // A week without an event counts as type 0, so both sides get their replacements.
    const int16_t eventType = event != nullptr ? event->TYPE : 0;
    const MonthReplacements& m = ReplacementsOf(g.MonthName);

    if (eventType != NoGermanReplacementsEvent) AddGermanReplacements(g, m);
    g.NewFlakPoints() = Saturate16(int64_t{g.NewFlakPoints()} + m.flak);
    if (eventType != NoBritishReplacementsEvent) AddBritishReplacements(g, m);

    // Called after the month's additions so that the opening values replace them.
    if (g.Week == 1) OpeningValues(g);

    // Flak withdrawn from the cities during the week reaches the reserve at the turn.
    g.FlakReserve = Saturate16(int64_t{g.FlakReserve} + g.NewFlakPoints() + g.FlakInTransit);
    g.NewFlakPoints() = 0;
    g.FlakInTransit = 0;
}

void New_Aircraft_Check(Game& g)
{
    std::vector<std::string> names;
    for (int id = 1; id <= kLastAnnouncedType; ++id) {
        const AircraftType& type = g.AircraftTypes[id];
        // Only types of the player's side whose ATURN is this week are named.
        if (type.ATURN == g.Week && type.SIDE == g.PlayerSide) names.push_back(type.NAME.Trimmed());
    }
    // The notice is shown only when some type enters service; the production types are set every
    // week, after it closes.
    if (!names.empty()) ShowNewAircraft(g, names);
    SetWeeksProduction(g);
}

}  // namespace kav
