// What this computer knows of its network session: its player's nick, the name of the game file
// the peer sent last, and the chat window's blink. None of it is saved with the game.
#pragma once

#include <cstdint>
#include <string>

namespace kav {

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

    bool operator==(const NetworkSession&) const = default;
};

}  // namespace kav
