// The one way the game builds the texts it sends to its network peer (and records in the night's
// transcript): the code, then each field, each followed by the broken bar 0xA6. Numbers are
// written as Str writes them (a blank before a value of zero or more), texts unchanged.
//
// How to send a message: by the names its row in the table below gives its fields, in the row's
// order,
//
//     SendToPeer(g, kLiveMessage, Outgoing<MessageCode::RaidWaypoint>().Point(point).X(x).Y(y).Raid(slot));
//
// Each name finds its place in the row at compile time: a name the row lacks, a field given twice
// or out of the row's order, a text where the row wants a number, or a message whose named fields
// are not all given does not compile. The row's unnamed fields are written as it fills them.
// NetMessage beneath writes the fields by their places; only a test that must send what no sender
// of the game writes uses it directly. Adding a code: one enumerator in MessageCode and one row in
// kMessageTable (code, fields after the code, which of them are texts, the name of each field a
// sender writes, and the range of each number field its receiver reads; a name no row had yet
// goes into KAV_FIELD_NAMES). The parser of received messages and the receivers' named fields
// (message_handlers.h) read the same table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ports/records/night_week.h"
#include "ports/records/reference_data.h"
#include "ports/services/network_service.h"

namespace kav {

struct Game;

// A 60-bit number (the campaign's digest, the e-mail week's seed) travels as two number fields of
// kHalfBits each, the high half first.
inline constexpr int kHalfBits = 30;
inline constexpr uint64_t kHalfMask = (uint64_t{1} << kHalfBits) - 1;

// The codes of the messages; the names are what the code means to the receiver.
enum class MessageCode : int16_t {
    SessionControl = 0,
    FileBegin = 1,
    FileLine = 2,
    FileEnd = 3,
    LoadReceivedFile = 4,
    NightStart = 5,
    ChatMessage = 6,
    NewCampaign = 7,
    AssignSide = 8,
    PeerFileCommand = 9,
    ScenarioSync = 10,
    PauseState = 12,
    VideoOption = 14,
    FlakAdd = 20,
    FlakRemove = 21,
    UnitEffectiveness = 22,
    UnitStatus = 23,
    AirfieldAssign = 24,
    UnitReplacement = 25,
    UnitDeparture = 26,
    RaidKind = 40,
    RaidTarget = 41,
    RaidTakeoff = 42,
    RaidWaypoint = 43,
    RaidAddUnit = 44,
    RaidRemoveUnit = 45,
    RaidCancel = 46,
    CityDemand = 47,
    ResearchEventDone = 48,
    BritishCommandPoints = 49,
    FighterLaunch = 50,
    FighterIntercept = 51,
    FighterMove = 52,
    FighterReturn = 53,
    ResearchLevel = 70,
    ResearchSpending = 71,
    PhaseChange = 100,
    EndOfNight = 101,
    MissionResultRecord = 105,
    MissionPosition = 110,
    MissionIcon = 111,
    MissionStrength = 112,
    MissionLeg = 113,
    SortiesGrounded = 114,
    UnitAircraft = 120,
    UnitRecord = 121,
    UnitRecovered = 122,
    UnitAces = 123,
    DaylightLosses = 125,
    AirfieldRepair = 140,
    TargetDamage = 130,
    MoraleCheck = 150,
    DemandStatus = 151,
    WeekResults = 160,
    WeekRaidTargets = 161,
    WeekDraw = 162,
    CommandPointsSpent = 163,
    BombingDieTallies = 165,
    WeekEvent = 166,
    CampaignMark = 167,
    RollOverSeed = 168,
    GermanWeekSeed = 169,
    CampaignDigest = 170,
    Weather = 220,
    WeatherRequest = 221,
    ClockTick = 230,
    ClockAdvance = 231,
    GameSpeed = 232,
    SoundEcho = 240,
    BombBurst = 242,
    VideoClip = 245,
    NightMessage = 250,
    DiaryLine = 260,
    SpeedButton = 270,
    PlayerQuit = 500,
};

// The range a received number field must lie in; a value outside it refuses the whole message
// before any of it is carried out. `step` keeps only every step-th value from `first` on (the
// game phases 10, 20, 30); `orZero` lets 0 stand for "none" (no raid).
struct FieldRange {
    int32_t first = 0;
    int32_t last = -1;  // below first: the field is not declared, and no receiver reads it
    bool orZero = false;
    int32_t step = 1;

    constexpr bool Declared() const { return first <= last; }
    constexpr bool Holds(int32_t v) const
    {
        if (orZero && v == 0) return true;
        return v >= first && v <= last && (v - first) % step == 0;
    }
};

// The sub-codes of AirfieldAssign, written bare: "24¦1¦" a Gruppe based at an airfield, "24¦2¦"
// one based nowhere.
namespace AirfieldAssignCode {
inline constexpr int BasedAt = 1;
inline constexpr int BasedNowhere = 2;
}  // namespace AirfieldAssignCode

// The field of PauseState: the night resumed, paused, or still paused (repeated while it stands).
namespace PauseCode {
inline constexpr int Resume = 0;
inline constexpr int Pause = 1;
inline constexpr int StillPaused = 2;
}  // namespace PauseCode

// The ranges of the things a message names.
namespace Field {
inline constexpr FieldRange Any16{-32768, 32767};
inline constexpr FieldRange Unit{1, 200};
inline constexpr FieldRange Gruppe{1, 30};  // a German unit, and its sortie's mission slot
inline constexpr FieldRange Mission{1, 45};
inline constexpr FieldRange Raid{31, 45};
inline constexpr FieldRange RaidOrNone{31, 45, true};
inline constexpr FieldRange Target{1, 100};
inline constexpr FieldRange Side{0, 2};         // 0 both sides
inline constexpr FieldRange PlayerSide{1, 2};
// Map coordinates as the game file holds them.
inline constexpr FieldRange Coordinate{-16384, 16383};
inline constexpr FieldRange Activity{0, 45};
inline constexpr FieldRange MissionType{0, 16};
inline constexpr FieldRange Order{0, 3};
inline constexpr FieldRange Phase{10, 30, false, 10};
inline constexpr FieldRange TickInterval{0, 32767};
inline constexpr FieldRange Illumination{0, 100};
inline constexpr FieldRange Cloud{0, 4};
inline constexpr FieldRange Moon{0, 4};
inline constexpr FieldRange Clip{0, 80};
inline constexpr FieldRange Difficulty{0, 4};
inline constexpr FieldRange Availability{0, 2};
inline constexpr FieldRange Composition{0, 1};
inline constexpr FieldRange TargetOrNone{1, 100, true};
inline constexpr FieldRange RoutePoint{10, 15};
inline constexpr FieldRange RouteLeg{0, 8};       // 8: back at the base point
inline constexpr FieldRange Status{0, 6};
inline constexpr FieldRange Slot{1, 4};           // a unit's aircraft slot
inline constexpr FieldRange AircraftType{0, LastAircraftType};  // 0: the slot keeps its type
inline constexpr FieldRange PoolClass{0, 15};
inline constexpr FieldRange ResearchArea{1, 8};
inline constexpr FieldRange AirfieldSubCode{AirfieldAssignCode::BasedAt, AirfieldAssignCode::BasedNowhere};
inline constexpr FieldRange Percent{0, 100};      // condition, experience, morale, effectiveness
inline constexpr FieldRange Week{1, CampaignWeeks};        // a week whose summary is written
inline constexpr FieldRange WeekOrNone{0, CampaignWeeks};  // a departure week
inline constexpr FieldRange ResultEntry{1, 15};
inline constexpr FieldRange SpecialEvent{1, LastSpecialEvent};
inline constexpr FieldRange Count{0, 32767};      // aircraft, points, levels, pulses, tallies
inline constexpr FieldRange LowActivity{0, 3};
inline constexpr FieldRange Flag{0, 1};
inline constexpr FieldRange DigestPoint{1, 3};   // end of planning, end of night, after the roll-over
inline constexpr FieldRange DigestWeek{1, kFirstWeekAfterCampaign};
inline constexpr FieldRange DigestPart{0, 1073741823};  // 30 bits of the campaign's digest
inline constexpr FieldRange HalfOf60Bits{0, 1073741823};  // the high or low half of a 60-bit number
// A campaign tally that outgrows 16 bits and travels whole: a field whose range reaches beyond
// 16 bits is read at 32. The top value stays free so that one beyond it is still a number.
inline constexpr FieldRange Tally{0, 2147483646};
}  // namespace Field

// Who sends a code, so that a receiver takes it only from there: the host, the client, and
// whether it is part of a recorded night that a replay carries out. 0: nothing sends it.
namespace Sender {
inline constexpr uint8_t Host = 1;
inline constexpr uint8_t Client = 2;
inline constexpr uint8_t Either = Host | Client;
inline constexpr uint8_t Recorded = 4;
}  // namespace Sender

// The names of the fields: what the field means to the message it is in, so one message's two
// map coordinates are X and Y, and a unit and the target it goes for are Unit and Target. A row
// of the table below gives each field a sender writes one of these names; the senders write a
// field by its name (Outgoing below) and the receiving steps read a declared one by its name
// (message_handlers.h), never by its place.
// clang-format off
#define KAV_FIELD_NAMES(X_)                                                                        \
    X_(Aces) X_(Acres) X_(AcresKeyTargets) X_(AcresTarget3) X_(AcresTarget31) X_(Activity)         \
    X_(Added) X_(Aircraft) X_(Airfield) X_(Area) X_(AreaDestroyed) X_(Bombers)                     \
    X_(BombingHandicap) X_(BritishDifficulty) X_(BritishLosses) X_(BritishNightFighters)           \
    X_(BritishSorties) X_(City) X_(Clip) X_(Command) X_(CommandPoints) X_(Composition)             \
    X_(Condition) X_(Contacts) X_(Damage) X_(DestX) X_(DestY) X_(Detected) X_(Dispatched)          \
    X_(Effectiveness) X_(Entry) X_(Event) X_(Experience) X_(Failed) X_(GermanDamaged)              \
    X_(GermanDifficulty) X_(GermanLosses) X_(GermanLossesToday) X_(GermanLost) X_(GermanSetup)     \
    X_(He219) X_(High) X_(HighCloud) X_(Identified) X_(Illumination) X_(InterceptionHandicap)      \
    X_(Interval) X_(Kept) X_(Kills) X_(Kind) X_(Leg) X_(Level) X_(Line) X_(LongLine) X_(Losses)    \
    X_(LostTonight) X_(Low) X_(LowActivity) X_(LowCloud) X_(MainForceCount) X_(MainForceSum)       \
    X_(Mission) X_(MissionType) X_(Moon) X_(Morale) X_(Name) X_(NewType) X_(Nick) X_(OldPool)      \
    X_(Order) X_(OtherCount) X_(OtherSum) X_(Pause) X_(PenaltyPoints) X_(Phase) X_(Point)          \
    X_(Points) X_(Pool) X_(Progress) X_(Pulse) X_(RafDamaged) X_(RafLossesToday) X_(RafLost)       \
    X_(Raid) X_(Raid31Target) X_(Raid32Target) X_(Raid33Target) X_(Ready1) X_(Ready2)              \
    X_(Ready3) X_(Ready4) X_(Record) X_(Repair1) X_(Repair2) X_(Repair3) X_(Repair4)               \
    X_(ResearchPoints) X_(Side) X_(Slot) X_(Sorties) X_(Sound) X_(Status) X_(SubCode) X_(T1)       \
    X_(T2) X_(Target) X_(Tick) X_(Unit) X_(Unused) X_(VictoryPoints) X_(Videos) X_(Week) X_(X)     \
    X_(Y)
// clang-format on

#define KAV_FIELD_NAME_ENUMERATOR(name) name,
enum class FieldName : uint8_t { None, KAV_FIELD_NAMES(KAV_FIELD_NAME_ENUMERATOR) };
#undef KAV_FIELD_NAME_ENUMERATOR

// A field of a row: its name and the range its value must lie in. A field with a name and no
// range is one the senders write and no receiver reads (a text, the sender's side ...); a field
// with neither is the row's filler. Neither is checked beyond 16 bits.
struct NamedField : FieldRange {
    FieldName name = FieldName::None;

    constexpr NamedField() = default;
    constexpr NamedField(FieldName fieldName) : name(fieldName) {}
    constexpr NamedField(FieldName fieldName, FieldRange range) : FieldRange(range), name(fieldName) {}
};

// One row of the table: how many fields follow the code, and which of them (bit n for field n)
// are texts; every other field is a number. A message whose sub-code decides its length names
// the fewest fields it may have in `minFields`; 0 means exactly `fields`.
// A code that a receiver carries out also declares who sends it and the name and range of every
// number field it reads (index 1..16; undeclared fields are not read). Every field a sender
// writes has a name (index 1..18); an unnamed field is filled: a number field with
// `numberFiller`, a text field with "0".
struct MessageLayout {
    MessageCode code;
    std::string_view name;
    int fields;
    uint32_t textFields = 0;
    int minFields = 0;
    uint8_t senders = 0;
    std::array<NamedField, 19> ranges{};
    std::string_view numberFiller = " 0";
};

// The filler of a row whose unnamed number fields hold a bare "0".
inline constexpr std::string_view kBareZero = "0";

constexpr uint32_t TextField(int n) { return 1u << n; }

// clang-format off
inline constexpr MessageLayout kMessageTable[] = {
    // The sub-code; who sends each is in kSessionControlTable.
    {MessageCode::SessionControl,   "SessionControl",   1, 0, 0, Sender::Either | Sender::Recorded,
     {{{}, {FieldName::SubCode}}}},
    // The game-file transfer: fields 1..12 are 0; the file name, or one line of the file, is
    // field 13, or field 18 in the long form of a line (fields 1..17 then 0).
    {MessageCode::FileBegin,        "FileBegin",        13, TextField(13), 0, Sender::Either,
     {{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {FieldName::Name}}}, kBareZero},
    // The long form's fields 13 and 14 hold the text "0".
    {MessageCode::FileLine,         "FileLine",         18, TextField(13) | TextField(14) | TextField(18), 13, Sender::Either,
     {{{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {FieldName::Line}, {}, {}, {}, {}, {FieldName::LongLine}}},
     kBareZero},
    {MessageCode::FileEnd,          "FileEnd",          0, 0, 0, Sender::Either},
    {MessageCode::LoadReceivedFile, "LoadReceivedFile", 1, 0, 0, Sender::Host,  // the sender's side, not read
     {{{}, {FieldName::Side}}}},
    {MessageCode::NightStart,       "NightStart",       0, 0, 0, Sender::Host | Sender::Recorded},
    // 1, then 0 in fields 2..12; the line in field 13 and the sender's nick in field 14.
    {MessageCode::ChatMessage,      "ChatMessage",      14, TextField(13) | TextField(14), 0, Sender::Either,
     {{{}, {FieldName::Kind}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {FieldName::Line}, {FieldName::Nick}}},
     kBareZero},
    {MessageCode::NewCampaign,      "NewCampaign",      0, 0, 0, Sender::Host},
    {MessageCode::AssignSide,       "AssignSide",       1, 0, 0, Sender::Host,
     {{{}, {FieldName::Side, Field::PlayerSide}}}},
    // 1 load (never sent, and ignored), 2 save; the file name in field 13.
    {MessageCode::PeerFileCommand,  "PeerFileCommand",  13, TextField(13), 0, Sender::Either,
     {{{}, {FieldName::Command, Field::Any16}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {FieldName::Name}}},
     kBareZero},
    // German and British difficulty, He 219, German set-up, British night fighters, Gruppe
    // composition, interception and bombing handicap.
    {MessageCode::ScenarioSync,     "ScenarioSync",     8, 0, 0, Sender::Host,
     {{{}, {FieldName::GermanDifficulty, Field::Difficulty}, {FieldName::BritishDifficulty, Field::Difficulty},
       {FieldName::He219, Field::Availability}, {FieldName::GermanSetup, Field::Availability},
       {FieldName::BritishNightFighters, Field::Availability}, {FieldName::Composition, Field::Composition},
       {FieldName::InterceptionHandicap, Field::Any16}, {FieldName::BombingHandicap, Field::Any16}}}},
    {MessageCode::PauseState,       "PauseState",       1, 0, 0, Sender::Either,  // 0 resume, 1 pause, 2 still paused
     {{{}, {FieldName::Pause, Field::Any16}}}},
    {MessageCode::VideoOption,      "VideoOption",      1, 0, 0, Sender::Either,  // 1 on, 0 off
     {{{}, {FieldName::Videos, Field::Any16}}}},
    // The planning messages: each change a player makes on his computer, repeated on the other.
    // Both players plan, so either computer sends them. Each row gives the field order the
    // senders keep.
    {MessageCode::FlakAdd,          "FlakAdd",          1, 0, 0, Sender::Either,  // city given a flak point
     {{{}, {FieldName::City, Field::Target}}}},
    {MessageCode::FlakRemove,       "FlakRemove",       1, 0, 0, Sender::Either,  // city giving a point into transit
     {{{}, {FieldName::City, Field::Target}}}},
    // The unit whose effectiveness is raised.
    {MessageCode::UnitEffectiveness, "UnitEffectiveness", 1, 0, 0, Sender::Either,
     {{{}, {FieldName::Unit, Field::Unit}}}},
    {MessageCode::UnitStatus,       "UnitStatus",       2, 0, 0, Sender::Either,  // unit, its new status
     {{{}, {FieldName::Unit, Field::Unit}, {FieldName::Status, Field::Status}}}},
    // Sub-code 1, Gruppe, airfield: the Gruppe is based there; sub-code 2, Gruppe: it has none.
    {MessageCode::AirfieldAssign,   "AirfieldAssign",   3, 0, 2, Sender::Either,
     {{{}, {FieldName::SubCode, Field::AirfieldSubCode}, {FieldName::Unit, Field::Unit},
       {FieldName::Airfield, Field::TargetOrNone}}}},
    // Unit, slot 1..4, new type (0: the slot keeps its type), pool the aircraft come from,
    // experience, morale, pool of the slot's old type, aircraft added.
    {MessageCode::UnitReplacement,  "UnitReplacement",  8, 0, 0, Sender::Either,
     {{{}, {FieldName::Unit, Field::Unit}, {FieldName::Slot, Field::Slot}, {FieldName::NewType, Field::AircraftType},
       {FieldName::Pool, Field::PoolClass}, {FieldName::Experience, Field::Percent},
       {FieldName::Morale, Field::Percent}, {FieldName::OldPool, Field::PoolClass}, {FieldName::Added, Field::Count}}}},
    {MessageCode::UnitDeparture,    "UnitDeparture",    2, 0, 0, Sender::Either,  // unit, departure week
     {{{}, {FieldName::Unit, Field::Unit}, {FieldName::Week, Field::WeekOrNone}}}},
    // Raid slot, mission type, 0 in fields 3..12, the raid's name in field 13.
    {MessageCode::RaidKind,         "RaidKind",         13, TextField(13), 0, Sender::Either,
     {{{}, {FieldName::Raid, Field::Raid}, {FieldName::MissionType, Field::MissionType}, {}, {}, {}, {}, {}, {}, {},
       {}, {}, {}, {FieldName::Name}}},
     kBareZero},
    {MessageCode::RaidTarget,       "RaidTarget",       2, 0, 0, Sender::Either,  // raid slot, target (0: none)
     {{{}, {FieldName::Raid, Field::Raid}, {FieldName::Target, Field::TargetOrNone}}}},
    {MessageCode::RaidTakeoff,      "RaidTakeoff",      4, 0, 0, Sender::Either,  // raid slot, 0, 0, take-off pulse
     {{{}, {FieldName::Raid, Field::Raid}, {}, {}, {FieldName::Pulse, Field::Count}}}},
    {MessageCode::RaidWaypoint,     "RaidWaypoint",     4, 0, 0, Sender::Either,  // point 10..15, x, y, raid slot
     {{{}, {FieldName::Point, Field::RoutePoint}, {FieldName::X, Field::Coordinate}, {FieldName::Y, Field::Coordinate},
       {FieldName::Raid, Field::Raid}}}},
    {MessageCode::RaidAddUnit,      "RaidAddUnit",      4, 0, 0, Sender::Either,  // raid slot, 0, 0, squadron
     {{{}, {FieldName::Raid, Field::Raid}, {}, {}, {FieldName::Unit, Field::Unit}}}},
    {MessageCode::RaidRemoveUnit,   "RaidRemoveUnit",   4, 0, 0, Sender::Either,  // raid slot, 0, 0, squadron
     {{{}, {FieldName::Raid, Field::Raid}, {}, {}, {FieldName::Unit, Field::Unit}}}},
    {MessageCode::RaidCancel,       "RaidCancel",       1, 0, 0, Sender::Either,  // raid slot
     {{{}, {FieldName::Raid, Field::Raid}}}},
    {MessageCode::CityDemand,       "CityDemand",       2, 0, 0, Sender::Either,  // demanded target (0 none), bombers
     {{{}, {FieldName::Target, Field::TargetOrNone}, {FieldName::Bombers, Field::Count}}}},
    {MessageCode::ResearchEventDone, "ResearchEventDone", 0, 0, 0, Sender::Either | Sender::Recorded},
    // BritishCP; no computer of ours sends it any more, and either computer takes it alike.
    {MessageCode::BritishCommandPoints, "BritishCommandPoints", 1, 0, 0, Sender::Either,
     {{{}, {FieldName::Points, Field::Count}}}},
    // Gruppe and its mission slot, x, y, raid (0 a patrol), the Gruppe again, order, and the
    // sortie's kind (night fighter or Wilde Sau; a message without it launches a night fighter).
    {MessageCode::FighterLaunch,    "FighterLaunch",    7, 0, 6, Sender::Either,
     {{{}, {FieldName::Mission, Field::Gruppe}, {FieldName::X, Field::Coordinate}, {FieldName::Y, Field::Coordinate},
       {FieldName::Raid, Field::RaidOrNone}, {FieldName::Unit, Field::Gruppe}, {FieldName::Order, Field::Order},
       {FieldName::Kind, Field::MissionType}}}},
    {MessageCode::FighterIntercept, "FighterIntercept", 4, 0, 0, Sender::Either,  // mission, 0, 0, raid
     {{{}, {FieldName::Mission, Field::Gruppe}, {}, {}, {FieldName::Raid, Field::Raid}}}},
    {MessageCode::FighterMove,      "FighterMove",      4, 0, 3, Sender::Either,  // mission, x, y, the order's kind
     {{{}, {FieldName::Mission, Field::Gruppe}, {FieldName::X, Field::Coordinate}, {FieldName::Y, Field::Coordinate},
       {FieldName::Kind, Field::MissionType}}}},
    {MessageCode::FighterReturn,    "FighterReturn",    1, 0, 0, Sender::Either,  // mission
     {{{}, {FieldName::Mission, Field::Gruppe}}}},
    {MessageCode::ResearchLevel,    "ResearchLevel",    3, 0, 0, Sender::Either,  // area 1..8, its level, its progress
     {{{}, {FieldName::Area, Field::ResearchArea}, {FieldName::Level, Field::Count},
       {FieldName::Progress, Field::Count}}}},
    // Side, the research points it has spent this week, the command points its research left it
    // (below 0 too: the computer opponent's research may spend more than the side has).
    {MessageCode::ResearchSpending, "ResearchSpending", 3, 0, 0, Sender::Either,
     {{{}, {FieldName::Side, Field::PlayerSide}, {FieldName::ResearchPoints, Field::Count},
       {FieldName::CommandPoints, Field::Any16}}}},
    {MessageCode::PhaseChange,      "PhaseChange",      1, 0, 0, Sender::Host,  // game phase
     {{{}, {FieldName::Phase, Field::Phase}}}},
    // The end of the night on the host: the results, then the client's own roll-over.
    {MessageCode::EndOfNight,       "EndOfNight",       0, 0, 0, Sender::Host},
    // Result index, mission, dispatched, mission type, target, damage, German damaged and lost,
    // RAF damaged and lost.
    // A raid's damaged tallies can fall below 0 when a damaged aircraft is later destroyed (the
    // night takes the damage back from the night fighters' tally first): fields 7 and 9 hold them.
    {MessageCode::MissionResultRecord, "MissionResultRecord", 10, 0, 0, Sender::Host,
     {{{}, {FieldName::Entry, Field::ResultEntry}, {FieldName::Mission, Field::Raid},
       {FieldName::Dispatched, Field::Count}, {FieldName::MissionType, Field::MissionType},
       {FieldName::Target, Field::TargetOrNone}, {FieldName::Damage, Field::Any16},
       {FieldName::GermanDamaged, Field::Any16}, {FieldName::GermanLost, Field::Count},
       {FieldName::RafDamaged, Field::Any16}, {FieldName::RafLost, Field::Count}}}},
    // Mission, x, y, destination x and y, activity, detected, side, identified, contacts, type.
    {MessageCode::MissionPosition,  "MissionPosition",  11, 0, 0, Sender::Host | Sender::Recorded,
     {{{}, {FieldName::Mission, Field::Mission}, {FieldName::X, Field::Coordinate}, {FieldName::Y, Field::Coordinate},
       {FieldName::DestX, Field::Coordinate}, {FieldName::DestY, Field::Coordinate},
       {FieldName::Activity, Field::Activity}, {FieldName::Detected, Field::Any16}, {FieldName::Side, Field::Side},
       {FieldName::Identified, Field::Any16}, {FieldName::Contacts, Field::Any16},
       {FieldName::MissionType, Field::MissionType}}}},
    // A raid's leg of its route, as the host's night moves it on (the positions above do not
    // carry it): the raid and its leg.
    {MessageCode::MissionLeg,       "MissionLeg",       2, 0, 0, Sender::Host,
     {{{}, {FieldName::Raid, Field::Raid}, {FieldName::Leg, Field::RouteLeg}}}},
    // The night is over: every German sortie's slot is emptied on both computers before the
    // night's campaigns are compared (the roll-over empties them anyway).
    {MessageCode::SortiesGrounded,  "SortiesGrounded",  0, 0, 0, Sender::Host},
    {MessageCode::MissionIcon,      "MissionIcon",      4, 0, 0, Sender::Host | Sender::Recorded,  // mission, side, contacts, identified
     {{{}, {FieldName::Mission, Field::Mission}, {FieldName::Side, Field::Side}, {FieldName::Contacts, Field::Any16},
       {FieldName::Identified, Field::Any16}}}},
    {MessageCode::MissionStrength,  "MissionStrength",  2, 0, 0, Sender::Host,  // mission, aircraft
     {{{}, {FieldName::Mission, Field::Mission}, {FieldName::Aircraft, Field::Any16}}}},
    {MessageCode::UnitAircraft,     "UnitAircraft",     9, 0, 0, Sender::Host,  // unit, Ready and Repair of slots 1..4
     {{{}, {FieldName::Unit, Field::Unit}, {FieldName::Ready1, Field::Count}, {FieldName::Repair1, Field::Count},
       {FieldName::Ready2, Field::Count}, {FieldName::Repair2, Field::Count}, {FieldName::Ready3, Field::Count},
       {FieldName::Repair3, Field::Count}, {FieldName::Ready4, Field::Count}, {FieldName::Repair4, Field::Count}}}},
    // Unit, experience, morale, aces, total kills, losses, sorties, aircraft, effectiveness, status.
    {MessageCode::UnitRecord,       "UnitRecord",       10, 0, 0, Sender::Host,
     {{{}, {FieldName::Unit, Field::Unit}, {FieldName::Experience, Field::Percent}, {FieldName::Morale, Field::Percent},
       {FieldName::Aces, Field::Count}, {FieldName::Kills, Field::Count}, {FieldName::Losses, Field::Count},
       {FieldName::Sorties, Field::Count}, {FieldName::Aircraft, Field::Count},
       {FieldName::Effectiveness, Field::Percent}, {FieldName::Status, Field::Status}}}},
    {MessageCode::UnitRecovered,    "UnitRecovered",    1, 0, 0, Sender::Host,  // unit
     {{{}, {FieldName::Unit, Field::Unit}}}},
    {MessageCode::UnitAces,         "UnitAces",         2, 0, 0, Sender::Host,  // unit, aces
     {{{}, {FieldName::Unit, Field::Unit}, {FieldName::Aces, Field::Count}}}},
    {MessageCode::DaylightLosses,   "DaylightLosses",   2, 0, 0, Sender::Either,  // Gruppe, percent of it kept
     {{{}, {FieldName::Unit, Field::Unit}, {FieldName::Kept, Field::Percent}}}},
    {MessageCode::AirfieldRepair,   "AirfieldRepair",   2, 0, 0, Sender::Either | Sender::Recorded,  // airfield, its new condition
     {{{}, {FieldName::Airfield, Field::Target}, {FieldName::Condition, Field::Percent}}}},
    {MessageCode::TargetDamage,     "TargetDamage",     5, 0, 0, Sender::Host,  // target, acres, condition, raid, damage
     {{{}, {FieldName::Target, Field::Target}, {FieldName::Acres, Field::Any16}, {FieldName::Condition, Field::Any16},
       {FieldName::Raid, Field::Raid}, {FieldName::Damage, Field::Any16}}}},
    {MessageCode::MoraleCheck,      "MoraleCheck",      1, 0, 0, Sender::Either,  // LowActivityState
     {{{}, {FieldName::LowActivity, Field::LowActivity}}}},
    {MessageCode::DemandStatus,     "DemandStatus",     1, 0, 0, Sender::Either,  // 1: the demanded raid is too weak
     {{{}, {FieldName::Failed, Field::Flag}}}},
    // British sorties, losses, acres destroyed and German losses to date, week, aircraft
    // dispatched tonight, victory points, acres of target 3 and of target 31, German losses
    // today, RAF losses today, British aircraft lost tonight, the texts "T1" and "T2", acres of
    // the key targets, penalty points. The 32-bit tallies travel whole.
    {MessageCode::WeekResults,      "WeekResults",      16, TextField(13) | TextField(14), 0, Sender::Host,
     {{{}, {FieldName::BritishSorties, Field::Tally}, {FieldName::BritishLosses, Field::Tally},
       {FieldName::AreaDestroyed, Field::Tally}, {FieldName::GermanLosses, Field::Tally},
       {FieldName::Week, Field::Week}, {FieldName::Dispatched, Field::Count}, {FieldName::VictoryPoints, Field::Any16},
       {FieldName::AcresTarget3, Field::Tally}, {FieldName::AcresTarget31, Field::Tally},
       {FieldName::GermanLossesToday, Field::Tally}, {FieldName::RafLossesToday, Field::Count},
       {FieldName::LostTonight, Field::Count}, {FieldName::T1}, {FieldName::T2}, {FieldName::AcresKeyTargets, Field::Tally},
       {FieldName::PenaltyPoints, Field::Any16}}}},
    {MessageCode::WeekRaidTargets,  "WeekRaidTargets",  4, 0, 0, Sender::Host,  // week, targets of raids 31, 32, 33
     {{{}, {FieldName::Week, Field::Week}, {FieldName::Raid31Target, Field::TargetOrNone},
       {FieldName::Raid32Target, Field::TargetOrNone}, {FieldName::Raid33Target, Field::TargetOrNone}}}},
    // The week's special event and the demand it made (target 0 none, bombers), drawn by the host.
    {MessageCode::WeekDraw,         "WeekDraw",         3, 0, 0, Sender::Host,
     {{{}, {FieldName::Event, Field::SpecialEvent}, {FieldName::Target, Field::TargetOrNone},
       {FieldName::Bombers, Field::Count}}}},
    // Command points a side spent while planning (a negative amount gives them back): the side
    // and the amount, carried out on both computers by the same steps (Spend_Command_Points).
    {MessageCode::CommandPointsSpent, "CommandPointsSpent", 2, 0, 0, Sender::Either,
     {{{}, {FieldName::Side, Field::PlayerSide}, {FieldName::Points, Field::Any16}}}},
    {MessageCode::BombingDieTallies, "BombingDieTallies", 4, 0, 0, Sender::Host,  // main force count, sum; others
     {{{}, {FieldName::MainForceCount, Field::Count}, {FieldName::MainForceSum, Field::Count},
       {FieldName::OtherCount, Field::Count}, {FieldName::OtherSum, Field::Count}}}},
    // The week and its special event as the British computer drew them at the roll-over. Only
    // recorded, by e-mail: it travels in the British turn file, where the German computer reads
    // it (rules/campaign/email_week.h); no computer carries it out as a message.
    {MessageCode::WeekEvent,        "WeekEvent",        2, 0, 0, 0,
     {{{}, {FieldName::Week, Field::Week}, {FieldName::Event, Field::SpecialEvent}}}},
    // Three lines a game file writes ahead of the night's transcript, never sent nor recorded
    // (rules/campaign/email_week.h): the mark of a campaign played by e-mail, the seed of the
    // British computer's roll-over that the German computer draws into its turn file, and the
    // seed of the German computer's week that the British computer draws into its. Each is a
    // 60-bit number in two 30-bit halves, high half first.
    {MessageCode::CampaignMark,     "CampaignMark",     2, 0, 0, 0,
     {{{}, {FieldName::High, Field::HalfOf60Bits}, {FieldName::Low, Field::HalfOf60Bits}}}},
    {MessageCode::RollOverSeed,     "RollOverSeed",     2, 0, 0, 0,
     {{{}, {FieldName::High, Field::HalfOf60Bits}, {FieldName::Low, Field::HalfOf60Bits}}}},
    {MessageCode::GermanWeekSeed,   "GermanWeekSeed",   2, 0, 0, 0,
     {{{}, {FieldName::High, Field::HalfOf60Bits}, {FieldName::Low, Field::HalfOf60Bits}}}},
    // Where the game stands (1 end of planning, 2 end of the night, 3 after the roll-over), its
    // week, and the digest of the campaign there in two 30-bit halves, high half first.
    {MessageCode::CampaignDigest,   "CampaignDigest",   4, 0, 0, Sender::Either,
     {{{}, {FieldName::Point, Field::DigestPoint}, {FieldName::Week, Field::DigestWeek},
       {FieldName::High, Field::DigestPart}, {FieldName::Low, Field::DigestPart}}}},
    {MessageCode::Weather,          "Weather",          4, 0, 0, Sender::Host | Sender::Recorded,  // illumination, high, low cloud, moon
     {{{}, {FieldName::Illumination, Field::Illumination}, {FieldName::HighCloud, Field::Cloud},
       {FieldName::LowCloud, Field::Cloud}, {FieldName::Moon, Field::Moon}}}},
    {MessageCode::WeatherRequest,   "WeatherRequest",   0, 0, 0, Sender::Client},  // asks nothing of the host
    {MessageCode::ClockTick,        "ClockTick",        1, 0, 0, Sender::Host | Sender::Recorded,  // tick 1..8, not read
     {{{}, {FieldName::Tick}}}},
    {MessageCode::ClockAdvance,     "ClockAdvance",     0, 0, 0, Sender::Host | Sender::Recorded},
    {MessageCode::GameSpeed,        "GameSpeed",        1, 0, 0, Sender::Either | Sender::Recorded,  // tick interval in ms
     {{{}, {FieldName::Interval, Field::TickInterval}}}},
    {MessageCode::SoundEcho,        "SoundEcho",        1, 0, 0, Sender::Host | Sender::Recorded,  // sound number
     {{{}, {FieldName::Sound, Field::Any16}}}},
    {MessageCode::BombBurst,        "BombBurst",        1, 0, 0, Sender::Host | Sender::Recorded,
     {{{}, {FieldName::Target, Field::Target}}}},
    // Clip, side, 0, the mission, unit or target its caption names (checked by the clip).
    {MessageCode::VideoClip,        "VideoClip",        4, 0, 0, Sender::Host | Sender::Recorded,
     {{{}, {FieldName::Clip, Field::Clip}, {FieldName::Side, Field::Side}, {FieldName::Unused, Field::Any16},
       {FieldName::Record, Field::Any16}}}},
    {MessageCode::NightMessage,     "NightMessage",     2, TextField(2), 0, Sender::Host | Sender::Recorded,  // 0, the message
     {{{}, {}, {FieldName::Line}}}, kBareZero},
    // The side (0 both), the line.
    {MessageCode::DiaryLine,        "DiaryLine",        2, TextField(2), 0, Sender::Host | Sender::Recorded,
     {{{}, {FieldName::Side, Field::Side}, {FieldName::Line}}}},
    {MessageCode::SpeedButton,      "SpeedButton",      0, 0, 0, Sender::Host | Sender::Recorded},
    {MessageCode::PlayerQuit,       "PlayerQuit",       0, 0, 0, Sender::Either},
};

// The row of a code, at compile time; a code without a row does not compile.
constexpr const MessageLayout& LayoutOf(MessageCode code)
{
    for (const MessageLayout& row : kMessageTable)
        if (row.code == code) return row;
    throw "the code has no row in kMessageTable";
}

// Where the field `name` stands in the message `code`: 1..16, or 0 when the code's row has no
// field of that name.
constexpr int FieldPosition(MessageCode code, FieldName name)
{
    const MessageLayout& row = LayoutOf(code);
    for (int field = 1; field < static_cast<int>(row.ranges.size()); ++field)
        if (row.ranges[static_cast<std::size_t>(field)].name == name) return field;
    return 0;
}

// Every declared field has a name, every declared or named field lies within the row's fields,
// only number fields are declared, and no row names two fields alike, so a name finds exactly
// one field.
constexpr bool FieldsNamedOnce()
{
    for (const MessageLayout& row : kMessageTable) {
        for (int field = 1; field < static_cast<int>(row.ranges.size()); ++field) {
            const NamedField& f = row.ranges[static_cast<std::size_t>(field)];
            if (f.Declared() && (f.name == FieldName::None || field > 16 || (row.textFields & TextField(field)) != 0))
                return false;
            if ((f.Declared() || f.name != FieldName::None) && field > row.fields) return false;
            for (std::size_t other = static_cast<std::size_t>(field) + 1; other < row.ranges.size(); ++other)
                if (f.name != FieldName::None && row.ranges[other].name == f.name) return false;
        }
    }
    return true;
}
static_assert(FieldsNamedOnce(),
              "a row of kMessageTable declares a field without a name, beyond its fields or on a text, or names two "
              "fields alike");

// The sub-codes of SessionControl (code 0) and who sends each.
struct SessionControlLayout {
    int sub;
    std::string_view name;
    uint8_t senders = 0;
};

namespace SessionControlCode {
inline constexpr int StartGame = 1;
inline constexpr int ClientPlanningDone = 2;
inline constexpr int HostPlanningDone = 3;
inline constexpr int BothPlanningDone = 4;
inline constexpr int NightReset = 5;
inline constexpr int NightEnter = 10;
inline constexpr int NewGameReset = 11;
inline constexpr int QuitGame = 12;
inline constexpr int GameDataReceived = 14;
inline constexpr int ClientSettingsDone = 15;
inline constexpr int HideNotice = 100;
}  // namespace SessionControlCode

inline constexpr SessionControlLayout kSessionControlTable[] = {
    {SessionControlCode::StartGame,          "StartGame",          Sender::Host},
    {SessionControlCode::ClientPlanningDone, "ClientPlanningDone", Sender::Client},
    {SessionControlCode::HostPlanningDone,   "HostPlanningDone",   Sender::Host},
    {SessionControlCode::BothPlanningDone,   "BothPlanningDone",   Sender::Client},
    {SessionControlCode::NightReset,         "NightReset",         Sender::Host},
    {SessionControlCode::NightEnter,         "NightEnter",         Sender::Host},
    {SessionControlCode::NewGameReset,       "NewGameReset",       0},  // nothing sends it
    {SessionControlCode::QuitGame,           "QuitGame",           Sender::Either},
    {SessionControlCode::GameDataReceived,   "GameDataReceived",   Sender::Client},
    {SessionControlCode::ClientSettingsDone, "ClientSettingsDone", Sender::Client},
    {SessionControlCode::HideNotice,         "HideNotice",         Sender::Host},
};
// clang-format on

// The table's row of a code; nullptr for a code the game never sends.
const MessageLayout* FindMessageLayout(int code);
// The row of a SessionControl sub-code; nullptr for one the game does not know.
const SessionControlLayout* FindSessionControl(int sub);

// The separator that ends the code and every field.
inline constexpr char kFieldSeparator = '\xA6';

class NetMessage {
public:
    // Starts the message; a code that is not in the table throws std::logic_error.
    explicit NetMessage(MessageCode code);

    // The next field, as Str writes the number.
    NetMessage& Number(int64_t value);
    NetMessage& Number(int value) { return Number(static_cast<int64_t>(value)); }
    NetMessage& Number(int16_t value) { return Number(static_cast<int64_t>(value)); }
    NetMessage& Number(float value);
    // The next field, a number written without Str's leading blank, the way some senders write
    // a constant ("250¦0¦...").
    NetMessage& BareNumber(int value);
    // The next field, a text taken unchanged. A broken bar inside it would end the field early,
    // so the receiver would read the rest as further fields.
    NetMessage& Text(std::string_view text);
    // The next field, a number field the row leaves unnamed, written as the row fills it.
    NetMessage& Filler(std::string_view filler);

    // The finished text; throws std::logic_error when fields are missing.
    std::string Finish() const;

private:
    void NextField(bool isText);

    const MessageLayout* layout_;
    int fields_ = 0;
    std::string text_;
};

// A number field as its sender writes it: as Str writes it (" 5", "-5"), or bare ("5"), the way
// some senders write a constant.
struct WrittenNumber {
    int64_t value;
    bool bare;
};
constexpr WrittenNumber Bare(int value) { return {value, true}; }

// A message of `Code` built by the names its row gives its fields (see the top of this file):
// Outgoing<MessageCode::UnitStatus>().Unit(u).Status(s). Each field is given once, in the row's
// order; the row's unnamed fields between are filled as it says. It becomes the NetMessage that
// SendToPeer and Carry_Local_Change take once every named field is given (or, for a row with a
// shorter form, at least its fewest fields).
template <MessageCode Code, int Written = 0>
class Outgoing {
    static constexpr const MessageLayout& kRow = LayoutOf(Code);

public:
    Outgoing()
        requires(Written == 0)
        : message_(Code)
    {
    }

    // True when the field `name` may come next: the row has it after the fields given so far,
    // with only unnamed fields between.
    static constexpr bool Takes(FieldName name)
    {
        const int place = FieldPosition(Code, name);
        if (name == FieldName::None || place <= Written || place > kRow.fields) return false;
        for (int field = Written + 1; field < place; ++field)
            if (kRow.ranges[static_cast<std::size_t>(field)].name != FieldName::None) return false;
        return true;
    }

    // True when the message may be sent as it stands: the rest of the row is unnamed, or the row's
    // shorter form is complete.
    static constexpr bool Complete()
    {
        if (kRow.minFields > 0 && Written >= kRow.minFields) return true;
        for (int field = Written + 1; field <= kRow.fields; ++field)
            if (kRow.ranges[static_cast<std::size_t>(field)].name != FieldName::None) return false;
        return true;
    }

    // True when a value of type V can fill field `place`: a text field takes a text, a number
    // field a number (a WrittenNumber when its form is the sender's choice).
    template <typename V>
    static constexpr bool Suits(int place)
    {
        if ((kRow.textFields & TextField(place)) != 0) return std::is_convertible_v<const V&, std::string_view>;
        return std::is_same_v<V, WrittenNumber> || (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>);
    }

#define KAV_OUTGOING_FIELD(name)                                                                   \
    template <typename V>                                                                          \
    Outgoing<Code, FieldPosition(Code, FieldName::name)> name(const V& value) &&                   \
        requires(Takes(FieldName::name) && Suits<V>(FieldPosition(Code, FieldName::name)))         \
    {                                                                                              \
        return std::move(*this).template Put<FieldPosition(Code, FieldName::name)>(value);        \
    }
    KAV_FIELD_NAMES(KAV_OUTGOING_FIELD)
#undef KAV_OUTGOING_FIELD

    operator NetMessage() &&
        requires(Complete())
    {
        if (kRow.minFields == 0 || Written < kRow.minFields) FillTo(kRow.fields);
        return std::move(message_);
    }

private:
    template <MessageCode, int>
    friend class Outgoing;

    explicit Outgoing(NetMessage&& message) : message_(std::move(message)) {}

    // The unnamed fields after those given, up to field `last`.
    void FillTo(int last)
    {
        for (int field = Written + 1; field <= last; ++field) {
            if ((kRow.textFields & TextField(field)) != 0) message_.Text("0");
            else message_.Filler(kRow.numberFiller);
        }
    }

    template <int Place, typename V>
    Outgoing<Code, Place> Put(const V& value) &&
    {
        FillTo(Place - 1);
        if constexpr ((kRow.textFields & TextField(Place)) != 0) {
            message_.Text(value);
        } else if constexpr (std::is_same_v<V, WrittenNumber>) {
            if (value.bare) message_.BareNumber(static_cast<int>(value.value));
            else message_.Number(value.value);
        } else {
            if constexpr (std::is_floating_point_v<V>) message_.Number(static_cast<float>(value));
            else message_.Number(static_cast<int64_t>(value));
        }
        return Outgoing<Code, Place>(std::move(message_));
    }

    NetMessage message_;
};

// Sends the finished message with Send_Net_Message. It is part of
// the sending (rules/protocol/send.cpp): building a message needs no peer.
void SendToPeer(Game& g, int kind, const NetMessage& message);

}  // namespace kav
