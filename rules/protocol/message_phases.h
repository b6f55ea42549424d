// When each message may come: the phases of the game in which the receiving computer takes a
// code from its peer. A message of the planning that comes during the night, or the client's
// "both planned" while the host still plans, would change the campaign at a moment the other
// computer never changes it (a route moved under a flying raid, a night started twice and its
// weather drawn again), so it is refused like a bad message. One table, read by the dispatcher.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ports/records/network_session.h"
#include "rules/protocol/message_codec.h"

namespace kav {

struct Game;

// The phases of a network game as a receiver tells them apart.
namespace NetPhase {
// The week's planning, and the setting up of the game before it: no night runs.
inline constexpr uint8_t Planning = 1;
// The host's player has ended his planning and the host waits for the client's.
inline constexpr uint8_t Waiting = 2;
// The night: its pulses and the moments between them, until the host rolls the week over.
inline constexpr uint8_t Night = 4;
inline constexpr uint8_t BetweenNights = Planning | Waiting;
inline constexpr uint8_t Any = Planning | Waiting | Night;
}  // namespace NetPhase

// One code (or one sub-code of SessionControl) and the phases in which each computer takes it
// from the other. `lateAtHost`: the phases in which the host takes it as having come too late
// and does nothing with it. The German player's orders and pauses are given on the client up to
// the last moment of the night it follows, and so reach the host after its night is over; such a
// message is no fault of the peer and is not refused.
struct MessagePhases {
    MessageCode code;
    int sub = 0;  // the sub-code of SessionControl; 0 for every other code
    uint8_t atHost = 0;
    uint8_t atClient = 0;
    uint8_t lateAtHost = 0;
};

namespace detail {
using namespace NetPhase;
using C = MessageCode;
using S = MessagePhases;
// clang-format off
inline constexpr MessagePhases kMessagePhases[] = {
    // The control family. The client's end of planning comes while the host plans or waits; its
    // "both planned" only while the host waits for it, once: it starts the host's night.
    S{C::SessionControl, SessionControlCode::StartGame,          0,             BetweenNights},
    S{C::SessionControl, SessionControlCode::ClientPlanningDone, BetweenNights, 0},
    S{C::SessionControl, SessionControlCode::HostPlanningDone,   0,             BetweenNights},
    S{C::SessionControl, SessionControlCode::BothPlanningDone,   Waiting,       0},
    // The host's opening of the night reaches the client while it still plans or waits.
    S{C::SessionControl, SessionControlCode::NightReset,         0,             BetweenNights},
    S{C::SessionControl, SessionControlCode::NightEnter,         0,             BetweenNights},
    S{C::SessionControl, SessionControlCode::NewGameReset,       0,             0},
    S{C::SessionControl, SessionControlCode::QuitGame,           Any,           Any},
    S{C::SessionControl, SessionControlCode::GameDataReceived,   Any,           0},
    S{C::SessionControl, SessionControlCode::ClientSettingsDone, BetweenNights, 0},
    S{C::SessionControl, SessionControlCode::HideNotice,         0,             Night},
    // A game file travels at the set-up, at a save over a file of that name and when the two
    // computers mend a disagreement, which may be found at any of the week's three points.
    S{C::FileBegin,         0, Any,           Any},
    S{C::FileLine,          0, Any,           Any},
    S{C::FileEnd,           0, Any,           Any},
    S{C::LoadReceivedFile,  0, 0,             Any},
    S{C::NightStart,        0, 0,             Night},
    S{C::ChatMessage,       0, Any,           Any},
    S{C::NewCampaign,       0, 0,             BetweenNights},
    S{C::AssignSide,        0, 0,             BetweenNights},
    S{C::PeerFileCommand,   0, Any,           Any},
    S{C::ScenarioSync,      0, 0,             BetweenNights},
    S{C::PauseState,        0, Night,         Night,         BetweenNights},
    S{C::VideoOption,       0, Any,           Any},
    // The planning. The host's roll-over, which it runs before it tells the client that the
    // night is over, sends the arriving Gruppen's airfields, the withdrawals, the week's event
    // and what the event does: the client is still in its night when they come.
    S{C::FlakAdd,           0, BetweenNights, BetweenNights},
    S{C::FlakRemove,        0, BetweenNights, BetweenNights},
    S{C::UnitEffectiveness, 0, BetweenNights, BetweenNights},
    S{C::UnitStatus,        0, BetweenNights, BetweenNights},
    S{C::AirfieldAssign,    0, BetweenNights, Any},
    S{C::UnitReplacement,   0, BetweenNights, BetweenNights},
    S{C::UnitDeparture,     0, BetweenNights, Any},
    S{C::RaidKind,          0, BetweenNights, BetweenNights},
    S{C::RaidTarget,        0, BetweenNights, BetweenNights},
    S{C::RaidTakeoff,       0, BetweenNights, BetweenNights},
    S{C::RaidWaypoint,      0, BetweenNights, BetweenNights},
    S{C::RaidAddUnit,       0, BetweenNights, BetweenNights},
    S{C::RaidRemoveUnit,    0, BetweenNights, BetweenNights},
    S{C::RaidCancel,        0, BetweenNights, BetweenNights},
    S{C::CityDemand,        0, BetweenNights, BetweenNights},
    S{C::ResearchEventDone, 0, BetweenNights, Any},
    S{C::BritishCommandPoints, 0, BetweenNights, BetweenNights},
    S{C::ResearchLevel,     0, BetweenNights, BetweenNights},
    S{C::ResearchSpending,  0, BetweenNights, BetweenNights},
    S{C::CommandPointsSpent, 0, BetweenNights, BetweenNights},
    S{C::DaylightLosses,    0, BetweenNights, Any},
    S{C::AirfieldRepair,    0, BetweenNights, BetweenNights},
    // The British player's end of planning, and the host's end of the night.
    S{C::MoraleCheck,       0, BetweenNights, Any},
    S{C::DemandStatus,      0, BetweenNights, BetweenNights},
    S{C::WeatherRequest,    0, BetweenNights, 0},
    // The night. The German player's orders come from whichever computer he plays.
    S{C::FighterLaunch,     0, Night,         Night,         BetweenNights},
    S{C::FighterIntercept,  0, Night,         Night,         BetweenNights},
    S{C::FighterMove,       0, Night,         Night,         BetweenNights},
    S{C::FighterReturn,     0, Night,         Night,         BetweenNights},
    S{C::PhaseChange,       0, 0,             Night},
    // A formation's place and icon follow the host's map, in the night and out of it.
    S{C::MissionPosition,   0, 0,             Any},
    S{C::MissionIcon,       0, 0,             Any},
    S{C::MissionStrength,   0, 0,             Night},
    S{C::MissionLeg,        0, 0,             Night},
    S{C::TargetDamage,      0, 0,             Night},
    // The host's weather comes with a new campaign, in the night and with the roll-over.
    S{C::Weather,           0, 0,             Any},
    S{C::ClockTick,         0, 0,             Night},
    S{C::ClockAdvance,      0, 0,             Night},
    S{C::GameSpeed,         0, Night,         Any,           BetweenNights},
    S{C::SoundEcho,         0, 0,             Night},
    S{C::BombBurst,         0, 0,             Night},
    S{C::VideoClip,         0, 0,             Night},
    S{C::NightMessage,      0, 0,             Night},
    S{C::DiaryLine,         0, 0,             Night},
    S{C::SpeedButton,       0, 0,             Night},
    // The end of the night, sent by the host before it tells the client to roll over; the
    // client takes the end itself once the host's phase message has brought it to planning.
    S{C::MissionResultRecord, 0, 0,           Night},
    S{C::SortiesGrounded,   0, 0,             Night},
    S{C::UnitAircraft,      0, 0,             Night},
    S{C::UnitRecord,        0, 0,             Night},
    S{C::UnitRecovered,     0, 0,             Night},
    S{C::UnitAces,          0, 0,             Night},
    S{C::WeekResults,       0, 0,             Night},
    S{C::WeekRaidTargets,   0, 0,             Night},
    S{C::BombingDieTallies, 0, 0,             Night},
    S{C::WeekDraw,          0, 0,             Night},
    S{C::EndOfNight,        0, 0,             BetweenNights},
    // Each computer answers the other's digest at once, whatever the other has moved on to.
    S{C::CampaignDigest,    0, Any,           Any},
    S{C::WeekEvent,         0, 0,             0},
    // A program may end at any moment.
    S{C::PlayerQuit,        0, Any,           Any},
};
// clang-format on
}  // namespace detail

using detail::kMessagePhases;

// The row of a code (with the sub-code for SessionControl); nullptr when the table has none.
const MessagePhases* FindMessagePhases(int code, int sub);

// The phase this computer is in, as one of NetPhase's single phases.
uint8_t CurrentNetPhase(const Game& g);
// The same with the week it belongs to.
WeekPhase CurrentWeekPhase(const Game& g);

// What a computer of a network game does with a code that came from its peer now.
enum class PhaseVerdict { Take, TooLate, Refuse };
struct PhaseCheck {
    PhaseVerdict verdict = PhaseVerdict::Take;
    std::string refusal;  // why, when refused
};
// `name` names the code in the refusal. Only a network game's live messages are checked.
PhaseCheck CheckMessagePhase(const Game& g, int code, int sub, std::string_view name);

}  // namespace kav
