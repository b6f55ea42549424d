// What this computer knows of its network session: its player's nick, the name of the game file
// the peer sent last, and the chat window's blink. None of it is saved with the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kav {

// The week's event, demand and withdrawal as a network host drew them, kept by its client until its own
// roll-over takes them.
struct HostWeekDraw {
    int16_t event = 0;
    int16_t demandedTarget = 0;
    int16_t demandedBombers = 0;
    int16_t withdrawn = 0;  // the squadron the host withdrew this week, 0 none

    bool operator==(const HostWeekDraw&) const = default;
};

// The digest a network host sent at one point of a week, kept until its client answers.
struct SentDigest {
    int16_t week = 0;  // 0: none sent
    uint64_t digest = 0;
    std::string copy;  // the game file as it stood at the point, saved if the client disagrees

    bool operator==(const SentDigest&) const = default;
};

// A phase of a week as a network game tells them apart: the week, and its planning, the wait for
// the other computer's planning or its night (the NetPhase of rules/protocol/message_phases.h).
struct WeekPhase {
    int16_t week = 0;
    uint8_t phase = 0;

    bool operator==(const WeekPhase&) const = default;
};

// The files the peer has had this computer write in its saved-games folder in this session, the
// games it sent and the saves it asked for: bounded, so that a peer cannot fill the disk.
struct PeerFiles {
    int32_t written = 0;
    int64_t bytes = 0;
    // The phase of the week in which the peer last asked for a save (one is taken in each), and
    // the one in which the player was last told of a file from the peer in a box (one box in
    // each; the rest go to the status window).
    std::optional<WeekPhase> saveTaken;
    std::optional<WeekPhase> toldInBox;

    bool operator==(const PeerFiles&) const = default;
};

// The set-up messages the peer sends once for something this computer did, or once in a game:
// one past its count is no honest peer's and is refused. The host's answer to the client's
// "settings closed" is a fanfare and a chat line, and a peer that sent thousands of them kept
// the host's player waiting for hours. (The ends of the planning are counted by
// PlanningHandover itself.)
struct PeerAnswersDue {
    // The host: the client's "settings closed" of this start of the game has come.
    bool settingsClosedTaken = false;
    // The host: the game files it sent whose receipt the client has not yet confirmed.
    int32_t filesUnconfirmed = 0;
    // The client: the host's start of the game has come.
    bool gameStartTaken = false;

    bool operator==(const PeerAnswersDue&) const = default;
};

struct NetworkSession {
    std::string PlayerNick;    // the short player name the chat lines carry
    std::string PlayerLongName;  // the long player name: "Host" or "Player"
    std::string GameFileName;  // the bare name of the game file the peer transfers
    int16_t ChatBlinkCount = 0;
    // The client's scenario settings came from the host, handicaps already scaled.
    bool ScenarioFromHost = false;
    // True while this computer is in a session: set by the host and join windows, cleared when
    // it leaves.
    bool InSession = false;
    // The players counted by the latest listing.
    int16_t PlayerCount = 0;
    // The player has been told that the other computer is gone (its quit notice, or its lost
    // connection); he is told once for each computer that joins.
    bool PeerGoneTold = false;
    HostWeekDraw weekDraw;
    // By point: end of planning, end of the night, after the roll-over.
    std::array<SentDigest, 3> sentDigests{};
    // A client whose digest differed from the host's waits for the host's copy of the campaign:
    // until it has loaded it, it makes no change of its own (the load would undo it here while
    // the host kept it) and compares no further digest (each would differ for the same cause).
    bool AwaitingHostCopy = false;
    PeerFiles peerFiles;
    PeerAnswersDue peerAnswers;

    bool operator==(const NetworkSession&) const = default;
};

}  // namespace kav
