// The one way the game builds the texts it sends to its network peer (and records in the night's
// transcript): the code, then each field, each followed by the broken bar 0xA6. Numbers are
// written as Str writes them (a blank before a value of zero or more), texts unchanged.
//
// How to send a message:
//
//     SendToPeer(g, kLiveMessage, NetMessage(MessageCode::RaidWaypoint)
//                                     .Number(point).Number(x).Number(y).Number(slot));
//
// NetMessage checks the fields against the table below as they are added: a wrong number of
// fields, or a number where the table wants a text, throws std::logic_error in the first test
// that sends the message. Adding a code: one enumerator in MessageCode and one row in
// kMessageTable (code, fields after the code, which of them are texts). The parser of received
// messages reads the same table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kav {

struct Game;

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
inline constexpr FieldRange AircraftType{0, 75};  // 0: the slot keeps its type
inline constexpr FieldRange PoolClass{0, 15};
inline constexpr FieldRange ResearchArea{1, 8};
inline constexpr FieldRange AirfieldSubCode{1, 2};
inline constexpr FieldRange Percent{0, 100};      // condition, experience, morale, effectiveness
inline constexpr FieldRange Week{1, 44};          // a week whose summary is written
inline constexpr FieldRange WeekOrNone{0, 44};    // a departure week
inline constexpr FieldRange ResultEntry{1, 15};
inline constexpr FieldRange SpecialEvent{1, 15};
inline constexpr FieldRange Count{0, 32767};      // aircraft, points, levels, pulses, tallies
inline constexpr FieldRange LowActivity{0, 3};
inline constexpr FieldRange Flag{0, 1};
inline constexpr FieldRange Event{1, 15};        // a special event
inline constexpr FieldRange DigestPoint{1, 3};   // end of planning, end of night, after the roll-over
inline constexpr FieldRange DigestWeek{1, 45};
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

// One row of the table: how many fields follow the code, and which of them (bit n for field n)
// are texts; every other field is a number. A message whose sub-code decides its length names
// the fewest fields it may have in `minFields`; 0 means exactly `fields`.
// A code that a receiver carries out also declares who sends it and the range of every number
// field it reads (index 1..16; undeclared fields are not read).
struct MessageLayout {
    MessageCode code;
    std::string_view name;
    int fields;
    uint32_t textFields = 0;
    int minFields = 0;
    uint8_t senders = 0;
    std::array<FieldRange, 17> ranges{};
};

constexpr uint32_t TextField(int n) { return 1u << n; }

// clang-format off
inline constexpr MessageLayout kMessageTable[] = {
    // The sub-code; who sends each is in kSessionControlTable.
    {MessageCode::SessionControl,   "SessionControl",   1, 0, 0, Sender::Either | Sender::Recorded},
    // The game-file transfer: fields 1..12 are 0; the file name, or one line of the file, is
    // field 13, or field 18 in the long form of a line (fields 1..17 then 0).
    {MessageCode::FileBegin,        "FileBegin",        13, TextField(13), 0, Sender::Either},
    {MessageCode::FileLine,         "FileLine",         18, TextField(13) | TextField(14) | TextField(18), 13, Sender::Either},
    {MessageCode::FileEnd,          "FileEnd",          0, 0, 0, Sender::Either},
    {MessageCode::LoadReceivedFile, "LoadReceivedFile", 1, 0, 0, Sender::Host},  // the sender's side, not read
    {MessageCode::NightStart,       "NightStart",       0, 0, 0, Sender::Host | Sender::Recorded},
    // 1, then 0 in fields 2..12; the line in field 13 and the sender's nick in field 14.
    {MessageCode::ChatMessage,      "ChatMessage",      14, TextField(13) | TextField(14), 0, Sender::Either},
    {MessageCode::NewCampaign,      "NewCampaign",      0, 0, 0, Sender::Host},
    {MessageCode::AssignSide,       "AssignSide",       1, 0, 0, Sender::Host, {{{}, Field::PlayerSide}}},
    // 1 load (never sent, and ignored), 2 save; the file name in field 13.
    {MessageCode::PeerFileCommand,  "PeerFileCommand",  13, TextField(13), 0, Sender::Either, {{{}, Field::Any16}}},
    // German and British difficulty, He 219, German set-up, British night fighters, Gruppe
    // composition, interception and bombing handicap.
    {MessageCode::ScenarioSync,     "ScenarioSync",     8, 0, 0, Sender::Host,
     {{{}, Field::Difficulty, Field::Difficulty, Field::Availability, Field::Availability, Field::Availability,
       Field::Composition, Field::Any16, Field::Any16}}},
    {MessageCode::PauseState,       "PauseState",       1, 0, 0, Sender::Either, {{{}, Field::Any16}}},  // 0 resume, 1 pause, 2 still paused
    {MessageCode::VideoOption,      "VideoOption",      1, 0, 0, Sender::Either, {{{}, Field::Any16}}},  // 1 on, 0 off
    // The planning messages: each change a player makes on his computer, repeated on the other.
    // Both players plan, so either computer sends them. Each row gives the field order the
    // senders keep.
    {MessageCode::FlakAdd,          "FlakAdd",          1, 0, 0, Sender::Either, {{{}, Field::Target}}},   // city given a flak point
    {MessageCode::FlakRemove,       "FlakRemove",       1, 0, 0, Sender::Either, {{{}, Field::Target}}},   // city giving a point into transit
    {MessageCode::UnitEffectiveness, "UnitEffectiveness", 1, 0, 0, Sender::Either, {{{}, Field::Unit}}},  // unit whose effectiveness is raised
    {MessageCode::UnitStatus,       "UnitStatus",       2, 0, 0, Sender::Either, {{{}, Field::Unit, Field::Status}}},  // unit, its new status
    // Sub-code 1, Gruppe, airfield: the Gruppe is based there; sub-code 2, Gruppe: it has none.
    {MessageCode::AirfieldAssign,   "AirfieldAssign",   3, 0, 2, Sender::Either,
     {{{}, Field::AirfieldSubCode, Field::Unit, Field::TargetOrNone}}},
    // Unit, slot 1..4, new type (0: the slot keeps its type), pool the aircraft come from,
    // experience, morale, pool of the slot's old type, aircraft added.
    {MessageCode::UnitReplacement,  "UnitReplacement",  8, 0, 0, Sender::Either,
     {{{}, Field::Unit, Field::Slot, Field::AircraftType, Field::PoolClass, Field::Percent, Field::Percent,
       Field::PoolClass, Field::Count}}},
    {MessageCode::UnitDeparture,    "UnitDeparture",    2, 0, 0, Sender::Either, {{{}, Field::Unit, Field::WeekOrNone}}},  // unit, departure week
    // Raid slot, mission type, 0 in fields 3..12, the raid's name in field 13.
    {MessageCode::RaidKind,         "RaidKind",         13, TextField(13), 0, Sender::Either, {{{}, Field::Raid, Field::MissionType}}},
    {MessageCode::RaidTarget,       "RaidTarget",       2, 0, 0, Sender::Either, {{{}, Field::Raid, Field::TargetOrNone}}},  // raid slot, target (0: none)
    {MessageCode::RaidTakeoff,      "RaidTakeoff",      4, 0, 0, Sender::Either,   // raid slot, 0, 0, take-off pulse
     {{{}, Field::Raid, {}, {}, Field::Count}}},
    {MessageCode::RaidWaypoint,     "RaidWaypoint",     4, 0, 0, Sender::Either,   // point 10..15, x, y, raid slot
     {{{}, Field::RoutePoint, Field::Coordinate, Field::Coordinate, Field::Raid}}},
    {MessageCode::RaidAddUnit,      "RaidAddUnit",      4, 0, 0, Sender::Either,   // raid slot, 0, 0, squadron
     {{{}, Field::Raid, {}, {}, Field::Unit}}},
    {MessageCode::RaidRemoveUnit,   "RaidRemoveUnit",   4, 0, 0, Sender::Either,   // raid slot, 0, 0, squadron
     {{{}, Field::Raid, {}, {}, Field::Unit}}},
    {MessageCode::RaidCancel,       "RaidCancel",       1, 0, 0, Sender::Either, {{{}, Field::Raid}}},  // raid slot
    {MessageCode::CityDemand,       "CityDemand",       2, 0, 0, Sender::Either,   // demanded target (0 none), bombers
     {{{}, Field::TargetOrNone, Field::Count}}},
    {MessageCode::ResearchEventDone, "ResearchEventDone", 0, 0, 0, Sender::Either | Sender::Recorded},
    // BritishCP; no computer of ours sends it any more, and either computer takes it alike.
    {MessageCode::BritishCommandPoints, "BritishCommandPoints", 1, 0, 0, Sender::Either, {{{}, Field::Count}}},
    // Gruppe and its mission slot, x, y, raid (0 a patrol), the Gruppe again, order, and the
    // sortie's kind (night fighter or Wilde Sau; a message without it launches a night fighter).
    {MessageCode::FighterLaunch,    "FighterLaunch",    7, 0, 6, Sender::Either,
     {{{}, Field::Gruppe, Field::Coordinate, Field::Coordinate, Field::RaidOrNone, Field::Gruppe, Field::Order,
       Field::MissionType}}},
    {MessageCode::FighterIntercept, "FighterIntercept", 4, 0, 0, Sender::Either,   // mission, 0, 0, raid
     {{{}, Field::Gruppe, {}, {}, Field::Raid}}},
    {MessageCode::FighterMove,      "FighterMove",      4, 0, 3, Sender::Either,   // mission, x, y, the order's kind
     {{{}, Field::Gruppe, Field::Coordinate, Field::Coordinate, Field::MissionType}}},
    {MessageCode::FighterReturn,    "FighterReturn",    1, 0, 0, Sender::Either, {{{}, Field::Gruppe}}},  // mission
    {MessageCode::ResearchLevel,    "ResearchLevel",    3, 0, 0, Sender::Either,   // area 1..8, its level, its progress
     {{{}, Field::ResearchArea, Field::Count, Field::Count}}},
    // Side, the research points it has spent this week, the command points its research left it
    // (below 0 too: the computer opponent's research may spend more than the side has).
    {MessageCode::ResearchSpending, "ResearchSpending", 3, 0, 0, Sender::Either,
     {{{}, Field::PlayerSide, Field::Count, Field::Any16}}},
    {MessageCode::PhaseChange,      "PhaseChange",      1, 0, 0, Sender::Host, {{{}, Field::Phase}}},  // game phase
    // The end of the night on the host: the results, then the client's own roll-over.
    {MessageCode::EndOfNight,       "EndOfNight",       0, 0, 0, Sender::Host},
    // Result index, mission, dispatched, mission type, target, damage, German damaged and lost,
    // RAF damaged and lost.
    // A raid's damaged tallies can fall below 0 when a damaged aircraft is later destroyed (the
    // night takes the damage back from the night fighters' tally first): fields 7 and 9 hold them.
    {MessageCode::MissionResultRecord, "MissionResultRecord", 10, 0, 0, Sender::Host,
     {{{}, Field::ResultEntry, Field::Raid, Field::Count, Field::MissionType, Field::TargetOrNone, Field::Any16,
       Field::Any16, Field::Count, Field::Any16, Field::Count}}},
    // Mission, x, y, destination x and y, activity, detected, side, identified, contacts, type.
    {MessageCode::MissionPosition,  "MissionPosition",  11, 0, 0, Sender::Host | Sender::Recorded,
     {{{}, Field::Mission, Field::Coordinate, Field::Coordinate, Field::Coordinate, Field::Coordinate,
       Field::Activity, Field::Any16, Field::Side, Field::Any16, Field::Any16, Field::MissionType}}},
    // A raid's leg of its route, as the host's night moves it on (the positions above do not
    // carry it): the raid and its leg.
    {MessageCode::MissionLeg,       "MissionLeg",       2, 0, 0, Sender::Host, {{{}, Field::Raid, Field::RouteLeg}}},
    // The night is over: every German sortie's slot is emptied on both computers before the
    // night's campaigns are compared (the roll-over empties them anyway).
    {MessageCode::SortiesGrounded,  "SortiesGrounded",  0, 0, 0, Sender::Host},
    {MessageCode::MissionIcon,      "MissionIcon",      4, 0, 0, Sender::Host | Sender::Recorded,  // mission, side, contacts, identified
     {{{}, Field::Mission, Field::Side, Field::Any16, Field::Any16}}},
    {MessageCode::MissionStrength,  "MissionStrength",  2, 0, 0, Sender::Host,  // mission, aircraft
     {{{}, Field::Mission, Field::Any16}}},
    {MessageCode::UnitAircraft,     "UnitAircraft",     9, 0, 0, Sender::Host,   // unit, Ready and Repair of slots 1..4
     {{{}, Field::Unit, Field::Count, Field::Count, Field::Count, Field::Count, Field::Count, Field::Count,
       Field::Count, Field::Count}}},
    // Unit, experience, morale, aces, total kills, losses, sorties, aircraft, effectiveness, status.
    {MessageCode::UnitRecord,       "UnitRecord",       10, 0, 0, Sender::Host,
     {{{}, Field::Unit, Field::Percent, Field::Percent, Field::Count, Field::Count, Field::Count, Field::Count,
       Field::Count, Field::Percent, Field::Status}}},
    {MessageCode::UnitRecovered,    "UnitRecovered",    1, 0, 0, Sender::Host, {{{}, Field::Unit}}},   // unit
    {MessageCode::UnitAces,         "UnitAces",         2, 0, 0, Sender::Host, {{{}, Field::Unit, Field::Count}}},  // unit, aces
    {MessageCode::DaylightLosses,   "DaylightLosses",   2, 0, 0, Sender::Either,   // Gruppe, percent of it kept
     {{{}, Field::Unit, Field::Percent}}},
    {MessageCode::AirfieldRepair,   "AirfieldRepair",   2, 0, 0, Sender::Either | Sender::Recorded,  // airfield, its new condition
     {{{}, Field::Target, Field::Percent}}},
    {MessageCode::TargetDamage,     "TargetDamage",     5, 0, 0, Sender::Host,  // target, acres, condition, raid, damage
     {{{}, Field::Target, Field::Any16, Field::Any16, Field::Raid, Field::Any16}}},
    {MessageCode::MoraleCheck,      "MoraleCheck",      1, 0, 0, Sender::Either, {{{}, Field::LowActivity}}},  // LowActivityState
    {MessageCode::DemandStatus,     "DemandStatus",     1, 0, 0, Sender::Either, {{{}, Field::Flag}}},  // 1: the demanded raid is too weak
    // British sorties, losses, acres destroyed and German losses to date, week, aircraft
    // dispatched tonight, victory points, acres of target 3 and of target 31, German losses
    // today, RAF losses today, British aircraft lost tonight, the texts "T1" and "T2", acres of
    // the key targets, penalty points. The 32-bit tallies travel whole.
    {MessageCode::WeekResults,      "WeekResults",      16, TextField(13) | TextField(14), 0, Sender::Host,
     {{{}, Field::Tally, Field::Tally, Field::Tally, Field::Tally, Field::Week, Field::Count, Field::Any16,
       Field::Tally, Field::Tally, Field::Tally, Field::Count, Field::Count, {}, {}, Field::Tally, Field::Any16}}},
    {MessageCode::WeekRaidTargets,  "WeekRaidTargets",  4, 0, 0, Sender::Host,   // week, targets of raids 31, 32, 33
     {{{}, Field::Week, Field::TargetOrNone, Field::TargetOrNone, Field::TargetOrNone}}},
    // The week's special event and the demand it made (target 0 none, bombers), drawn by the host.
    {MessageCode::WeekDraw,         "WeekDraw",         3, 0, 0, Sender::Host,
     {{{}, Field::Event, Field::TargetOrNone, Field::Count}}},
    // Command points a side spent while planning (a negative amount gives them back): the side
    // and the amount, carried out on both computers by the same steps (Spend_Command_Points).
    {MessageCode::CommandPointsSpent, "CommandPointsSpent", 2, 0, 0, Sender::Either,
     {{{}, Field::PlayerSide, Field::Any16}}},
    {MessageCode::BombingDieTallies, "BombingDieTallies", 4, 0, 0, Sender::Host,  // main force count, sum; others
     {{{}, Field::Count, Field::Count, Field::Count, Field::Count}}},
    // The week and its special event as the British computer drew them at the roll-over. Only
    // recorded, by e-mail: it travels in the British turn file, where the German computer reads
    // it (rules/campaign/email_week.h); no computer carries it out as a message.
    {MessageCode::WeekEvent,        "WeekEvent",        2, 0, 0, 0, {{{}, Field::Week, Field::SpecialEvent}}},
    // Two lines a game file writes ahead of the night's transcript, never sent nor recorded
    // (rules/campaign/email_week.h): the mark of a campaign played by e-mail, and the seed of the
    // British computer's roll-over that the German computer draws into its turn file. Each is a
    // 60-bit number in two 30-bit halves, high half first.
    {MessageCode::CampaignMark,     "CampaignMark",     2, 0, 0, 0, {{{}, Field::HalfOf60Bits, Field::HalfOf60Bits}}},
    {MessageCode::RollOverSeed,     "RollOverSeed",     2, 0, 0, 0, {{{}, Field::HalfOf60Bits, Field::HalfOf60Bits}}},
    // Where the game stands (1 end of planning, 2 end of the night, 3 after the roll-over), its
    // week, and the digest of the campaign there in two 30-bit halves, high half first.
    {MessageCode::CampaignDigest,   "CampaignDigest",   4, 0, 0, Sender::Either,
     {{{}, Field::DigestPoint, Field::DigestWeek, Field::DigestPart, Field::DigestPart}}},
    {MessageCode::Weather,          "Weather",          4, 0, 0, Sender::Host | Sender::Recorded,  // illumination, high, low cloud, moon
     {{{}, Field::Illumination, Field::Cloud, Field::Cloud, Field::Moon}}},
    {MessageCode::WeatherRequest,   "WeatherRequest",   0, 0, 0, Sender::Client},  // asks nothing of the host
    {MessageCode::ClockTick,        "ClockTick",        1, 0, 0, Sender::Host | Sender::Recorded},  // tick 1..8, not read
    {MessageCode::ClockAdvance,     "ClockAdvance",     0, 0, 0, Sender::Host | Sender::Recorded},
    {MessageCode::GameSpeed,        "GameSpeed",        1, 0, 0, Sender::Either | Sender::Recorded,  // tick interval in ms
     {{{}, Field::TickInterval}}},
    {MessageCode::SoundEcho,        "SoundEcho",        1, 0, 0, Sender::Host | Sender::Recorded, {{{}, Field::Any16}}},  // sound number
    {MessageCode::BombBurst,        "BombBurst",        1, 0, 0, Sender::Host | Sender::Recorded, {{{}, Field::Target}}},
    // Clip, side, 0, the mission, unit or target its caption names (checked by the clip).
    {MessageCode::VideoClip,        "VideoClip",        4, 0, 0, Sender::Host | Sender::Recorded,
     {{{}, Field::Clip, Field::Side, Field::Any16, Field::Any16}}},
    {MessageCode::NightMessage,     "NightMessage",     2, TextField(2), 0, Sender::Host | Sender::Recorded},  // 0, the message
    {MessageCode::DiaryLine,        "DiaryLine",        2, TextField(2), 0, Sender::Host | Sender::Recorded,   // side (0 both), the line
     {{{}, Field::Side}}},
    {MessageCode::SpeedButton,      "SpeedButton",      0, 0, 0, Sender::Host | Sender::Recorded},
    {MessageCode::PlayerQuit,       "PlayerQuit",       0, 0, 0, Sender::Either},
};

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

    // The finished text; throws std::logic_error when fields are missing.
    std::string Finish() const;

private:
    void NextField(bool isText);

    const MessageLayout* layout_;
    int fields_ = 0;
    std::string text_;
};

// Message kinds: 3 is a line for the peer's status list, 5 goes to the peer only, 6 is also
// part of the recorded night. No other kind is sent or accepted.
inline constexpr int kStatusLineMessage = 3;
inline constexpr int kLiveMessage = 5;
inline constexpr int kRecordedMessage = 6;

constexpr bool IsPeerMessageKind(int kind)
{
    return kind == kStatusLineMessage || kind == kLiveMessage || kind == kRecordedMessage;
}

// Puts the finished message into NetOutText and sends it with Send_Net_Message. It is part of
// the sending (rules/protocol/send.cpp): building a message needs no peer.
void SendToPeer(Game& g, int kind, const NetMessage& message);

}  // namespace kav
