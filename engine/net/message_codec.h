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

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kav {

struct Game;

// The codes of the messages; the names are what the code means to the receiver.
enum class MessageCode : int16_t {
    SessionControl = 0,
    NightStart = 5,
    ChatMessage = 6,
    AssignSide = 8,
    PeerFileCommand = 9,
    ScenarioSync = 10,
    VideoOption = 14,
    PauseState = 12,
    FlakAdd = 20,
    FlakRemove = 21,
    UnitEffectiveness = 22,
    UnitStatus = 23,
    AirfieldAssign = 24,
    UnitReplacement = 25,
    UnitDeparture = 26,
    RaidTarget = 41,
    RaidWaypoint = 43,
    RaidCancel = 46,
    CityDemand = 47,
    ResearchEventDone = 48,
    BritishCommandPoints = 49,
    FighterLaunch = 50,
    FighterIntercept = 51,
    FighterMove = 52,
    FighterReturn = 53,
    ResearchLevel = 70,
    PhaseChange = 100,
    EndOfNight = 101,
    MissionResultRecord = 105,
    MissionPosition = 110,
    MissionIcon = 111,
    MissionStrength = 112,
    UnitAircraft = 120,
    UnitRecord = 121,
    UnitRecovered = 122,
    UnitAces = 123,
    DaylightLosses = 125,
    AirfieldRepair = 140,
    TargetDamage = 130,
    MoraleCheck = 150,
    WeekResults = 160,
    WeekRaidTargets = 161,
    BombingDieTallies = 165,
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

// One row of the table: how many fields follow the code, and which of them (bit n for field n)
// are texts; every other field is a number. A message whose sub-code decides its length names
// the fewest fields it may have in `minFields`; 0 means exactly `fields`.
struct MessageLayout {
    MessageCode code;
    std::string_view name;
    int fields;
    uint32_t textFields = 0;
    int minFields = 0;
};

constexpr uint32_t TextField(int n) { return 1u << n; }

// clang-format off
inline constexpr MessageLayout kMessageTable[] = {
    {MessageCode::SessionControl,   "SessionControl",   1},   // the sub-code
    {MessageCode::NightStart,       "NightStart",       0},
    // 1, eleven zeros, the chat line and the sender's nick.
    {MessageCode::ChatMessage,      "ChatMessage",      14, TextField(13) | TextField(14)},
    {MessageCode::AssignSide,       "AssignSide",       1},   // the side the receiver plays
    // 2 (save), eleven zeros, and the file name the receiver saves its own copy under.
    {MessageCode::PeerFileCommand,  "PeerFileCommand",  13, TextField(13)},
    // German and British difficulty, He 219, German set-up, British night fighters, Gruppe
    // composition, interception and bombing handicap.
    {MessageCode::ScenarioSync,     "ScenarioSync",     8},
    {MessageCode::VideoOption,      "VideoOption",      1},   // 1 the sender shows videos, 0 not
    {MessageCode::PauseState,       "PauseState",       1},   // 0 resume, 1 pause, 2 still paused
    {MessageCode::FlakAdd,          "FlakAdd",          1},   // city given a flak point
    {MessageCode::FlakRemove,       "FlakRemove",       1},   // city giving a point into transit
    {MessageCode::UnitEffectiveness, "UnitEffectiveness", 1}, // unit whose effectiveness is raised
    {MessageCode::UnitStatus,       "UnitStatus",       2},   // unit, its new status
    // Sub-code 1, Gruppe, airfield: the Gruppe is based there; sub-code 2, Gruppe: it has none.
    {MessageCode::AirfieldAssign,   "AirfieldAssign",   3, 0, 2},
    {MessageCode::UnitReplacement,  "UnitReplacement",  8},
    {MessageCode::UnitDeparture,    "UnitDeparture",    2},   // unit, departure week
    {MessageCode::RaidTarget,       "RaidTarget",       2},   // raid slot, target
    {MessageCode::RaidWaypoint,     "RaidWaypoint",     4},   // point 10..15, x, y, raid slot
    {MessageCode::RaidCancel,       "RaidCancel",       1},   // raid slot
    {MessageCode::CityDemand,       "CityDemand",       2},   // demanded target, bombers
    {MessageCode::ResearchEventDone, "ResearchEventDone", 0},
    {MessageCode::BritishCommandPoints, "BritishCommandPoints", 1},  // BritishCP
    {MessageCode::FighterLaunch,    "FighterLaunch",    6},   // unit, x, y, raid, unit, order
    {MessageCode::FighterIntercept, "FighterIntercept", 4},   // mission, 0, 0, raid
    {MessageCode::FighterMove,      "FighterMove",      3},   // mission, x, y
    {MessageCode::FighterReturn,    "FighterReturn",    1},   // mission
    {MessageCode::ResearchLevel,    "ResearchLevel",    3},   // area 1..8, its level, its progress
    {MessageCode::PhaseChange,      "PhaseChange",      1},   // game phase
    {MessageCode::EndOfNight,       "EndOfNight",       0},
    // Result index, mission, dispatched, mission type, target, damage, German damaged and lost,
    // RAF damaged and lost.
    {MessageCode::MissionResultRecord, "MissionResultRecord", 10},
    {MessageCode::MissionPosition,  "MissionPosition",  11},
    {MessageCode::MissionIcon,      "MissionIcon",      4},   // mission, side, contacts, identified
    {MessageCode::MissionStrength,  "MissionStrength",  2},   // mission, aircraft
    {MessageCode::UnitAircraft,     "UnitAircraft",     9},   // unit, Ready and Repair of slots 1..4
    {MessageCode::UnitRecord,       "UnitRecord",       10},  // unit, experience .. status
    {MessageCode::UnitRecovered,    "UnitRecovered",    1},   // unit
    {MessageCode::UnitAces,         "UnitAces",         2},   // unit, aces
    {MessageCode::DaylightLosses,   "DaylightLosses",   2},   // Gruppe, percent of it kept
    {MessageCode::AirfieldRepair,   "AirfieldRepair",   2},   // airfield, its new condition
    {MessageCode::TargetDamage,     "TargetDamage",     5},   // target, acres, condition, raid, damage
    {MessageCode::MoraleCheck,      "MoraleCheck",      1},   // LowActivityState
    // The campaign's and the night's tallies; fields 13 and 14 are the texts "T1" and "T2".
    {MessageCode::WeekResults,      "WeekResults",      16, TextField(13) | TextField(14)},
    {MessageCode::WeekRaidTargets,  "WeekRaidTargets",  4},   // week, targets of raids 31, 32, 33
    {MessageCode::BombingDieTallies, "BombingDieTallies", 4}, // main force count, sum; others
    {MessageCode::Weather,          "Weather",          4},   // illumination, high, low cloud, moon
    {MessageCode::WeatherRequest,   "WeatherRequest",   0},
    {MessageCode::ClockTick,        "ClockTick",        1},   // tick 1..8
    {MessageCode::ClockAdvance,     "ClockAdvance",     0},
    {MessageCode::GameSpeed,        "GameSpeed",        1},   // tick interval in ms
    {MessageCode::SoundEcho,        "SoundEcho",        1},   // sound number
    {MessageCode::BombBurst,        "BombBurst",        1},   // target
    {MessageCode::VideoClip,        "VideoClip",        4},   // clip, side, 0, mission/unit/target
    {MessageCode::NightMessage,     "NightMessage",     2, TextField(2)},  // 0, the message
    {MessageCode::DiaryLine,        "DiaryLine",        2, TextField(2)},  // side (0 both), the line
    {MessageCode::SpeedButton,      "SpeedButton",      0},
    {MessageCode::PlayerQuit,       "PlayerQuit",       0},
};
// clang-format on

// The table's row of a code; nullptr for a code the game never sends.
const MessageLayout* FindMessageLayout(int code);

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

// Puts the finished message into NetOutText and sends it with Send_Net_Message.
void SendToPeer(Game& g, int kind, const NetMessage& message);

}  // namespace kav
