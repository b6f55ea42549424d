// The steps of each message code, for the dispatcher (rules/protocol/dispatcher.h). Each handler
// has an optional check of what its steps will read, run before any step, and the steps.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"

namespace kav {

struct Game;

// The fields of a message whose declared ranges have been checked. A handler reads only the
// fields its code declares; reading another is a fault of the handler, not of the peer.
class ReceivedFields {
public:
    ReceivedFields(const ParsedNetMessage& message, const MessageLayout* layout) : m_(message), layout_(layout) {}

    int operator()(int field) const;
    const std::string& Text() const { return m_.text; }
    const std::string& Text2() const { return m_.text2; }

private:
    const ParsedNetMessage& m_;
    const MessageLayout* layout_;
};

// Whether a value the steps would store fits a 16-bit field: a sum that would overflow refuses
// the message before any step.
constexpr bool Fits16(int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

// "<code> field <n> (<value>)", the start of a refusal that names the field.
inline std::string FieldText(const char* code, int field, int value)
{
    return std::string(code) + " field " + std::to_string(field) + " (" + std::to_string(value) + ")";
}

struct MessageHandler {
    int code;  // the message code, or the sub-code of SessionControl
    std::string (*check)(const Game&, const ReceivedFields&);  // why the steps cannot run; may be null
    void (*run)(Game&, const ReceivedFields&);
};

// Shows the look of the player's side on the main window.
// The main window takes the player's side.
void SelectPlayerSide(Game& g);

// The set-up and control messages (setup_messages.cpp): the sub-codes of SessionControl and
// the codes of the file transfer, chat, campaign, sides, scenario, videos and quit.
std::span<const MessageHandler> SessionControlHandlers();
std::span<const MessageHandler> SetupHandlers();
// The messages of the night (night_messages.cpp).
std::span<const MessageHandler> NightHandlers();
// The planning messages (planning_messages.cpp): every change a player makes while planning.
std::span<const MessageHandler> PlanningHandlers();
// The end of the night on the host and the weekly roll-over (week_messages.cpp).
std::span<const MessageHandler> WeekHandlers();

// The handler of a code other than SessionControl; nullptr for a code nothing carries out.
const MessageHandler* FindMessageHandler(int code);

}  // namespace kav
