// What the game engine asks of the network transport: delivering a message text to every
// other player. Which messages are sent and recorded is the engine's business.
#pragma once

#include <string>

namespace kav {

class NetworkService {
public:
    virtual ~NetworkService() = default;

    // Sends `text` with its kind (5 live only, 6 live and recorded) to all players, with
    // guaranteed delivery. Errors of the transport are the transport's; there is no result.
    virtual void Send(int kind, const std::string& text) = 0;
};

}  // namespace kav
