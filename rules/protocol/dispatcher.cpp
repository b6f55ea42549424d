// The dispatcher of received messages (see dispatcher.h).
#include "rules/protocol/dispatcher.h"

#include <cstdint>
#include <exception>
#include <stdexcept>

#include "ports/game.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_handlers.h"
#include "rules/protocol/message_parse.h"
#include "rules/protocol/message_phases.h"

namespace kav {

namespace {

const MessageHandler* FindHandler(std::span<const MessageHandler> handlers, int code)
{
    for (const MessageHandler& h : handlers)
        if (h.code == code) return &h;
    return nullptr;
}

// The campaign's running tallies outgrow 16 bits in a long campaign and travel at their full
// size; their code declares them with a range beyond 16 bits.
bool IsWideField(const MessageLayout* layout, int field)
{
    if (layout == nullptr) return false;
    const FieldRange& range = layout->ranges[static_cast<std::size_t>(field)];
    return range.Declared() && (range.first < INT16_MIN || range.last > INT16_MAX);
}

// Every number field of a message is a 16-bit value, whether its code reads it or not.
std::string Check16Bits(const ParsedNetMessage& m)
{
    const MessageLayout* layout = FindMessageLayout(m.code);
    NetFieldReader reader(m);
    for (int field = 1; field <= kLastNumberField; ++field) {
        if (field == 13 || field == 14 || IsWideField(layout, field)) continue;
        reader.Int16(field);
    }
    return reader.Error();
}

// Live, a code is taken only from the side that sends it; in a replay only the codes a
// recorded night holds.
std::string CheckSender(const Game& g, uint8_t senders, std::string_view name)
{
    const std::string what(name);
    if (senders == 0) return what + " is sent by no computer of the game";
    if (g.ReplayActive != 0) {
        if ((senders & Sender::Recorded) == 0) return what + " is no part of a recorded night";
        return {};
    }
    if (g.GameType == GameTypeCode::NetworkHost) {
        if ((senders & Sender::Client) == 0) return what + " is never sent by the client";
        return {};
    }
    if (g.GameType == GameTypeCode::NetworkClient) {
        if ((senders & Sender::Host) == 0) return what + " is never sent by the host";
        return {};
    }
    return what + " came, but this computer has no peer";
}

std::string CheckDeclaredRanges(const ParsedNetMessage& m, const MessageLayout& layout)
{
    for (int field = 1; field <= kLastNumberField; ++field) {
        const FieldRange& range = layout.ranges[static_cast<std::size_t>(field)];
        if (!range.Declared()) continue;
        const int32_t v = m.numbers[static_cast<std::size_t>(field)];
        if (!range.Holds(v)) {
            std::string allowed = std::to_string(range.first) + ".." + std::to_string(range.last);
            if (range.step > 1) allowed += " in steps of " + std::to_string(range.step);
            if (range.orZero) allowed = "0 or " + allowed;
            return std::string(layout.name) + " field " + std::to_string(field) + ": " + std::to_string(v) +
                   " is outside " + allowed;
        }
    }
    return {};
}

std::string Carry(Game& g, const MessageHandler& handler, const ReceivedFields& fields)
{
    if (handler.check != nullptr) {
        std::string refusal = handler.check(g, fields);
        if (!refusal.empty()) return refusal;
    }
    try {
        handler.run(g, fields);
    } catch (const std::exception& e) {
        // The checks keep every peer's value in range, so this is a fault of the game itself;
        // it must still never reach the receive loop or the replay as an exception.
        return std::string("carrying out the message failed: ") + e.what();
    }
    return {};
}

// A message that comes out of its phase is refused; one the German player gave in the last
// moments of the night that reaches the host after it is taken and does nothing.
std::string CarryInPhase(Game& g, const MessageHandler& handler, const ParsedNetMessage& m, std::string_view name)
{
    const PhaseCheck phase = CheckMessagePhase(g, m.code, m.numbers[1], name);
    if (phase.verdict == PhaseVerdict::Refuse) return phase.refusal;
    if (phase.verdict == PhaseVerdict::TooLate) return {};
    return Carry(g, handler, ReceivedFields(m));
}

}  // namespace

const MessageHandler* FindMessageHandler(int code)
{
    for (auto handlers : {SetupHandlers(), PlanningHandlers(), NightHandlers(), WeekHandlers()})
        if (const MessageHandler* h = FindHandler(handlers, code)) return h;
    return nullptr;
}

std::string Carry_Local_Change(Game& g, const NetMessage& message, int kind)
{
    if (g.AwaitingHostCopy && g.GameType == GameTypeCode::NetworkClient)
        return "the host's copy of the campaign is on its way";
    const std::string text = message.Finish();
    const NetParseResult parsed = ParseNetMessage(text);
    if (!parsed.message) return parsed.error;
    const ParsedNetMessage& m = *parsed.message;
    const MessageLayout* layout = FindMessageLayout(m.code);
    const MessageHandler* handler = FindMessageHandler(m.code);
    if (layout == nullptr || handler == nullptr) throw std::logic_error("no steps carry out message " + text);
    if (std::string refusal = CheckDeclaredRanges(m, *layout); !refusal.empty()) return refusal;
    if (std::string refusal = Carry(g, *handler, ReceivedFields(m)); !refusal.empty()) return refusal;
    if (g.IsNetworkGame() || kind == kRecordedMessage) SendToPeer(g, kind, message);
    return {};
}

std::string Process_Net_Message(Game& g, const std::string& text)
{
    const NetParseResult parsed = ParseNetMessage(text);
    if (!parsed.message) return parsed.error;
    const ParsedNetMessage& m = *parsed.message;
    if (std::string error = Check16Bits(m); !error.empty()) return error;

    const MessageLayout* layout = FindMessageLayout(m.code);
    if (layout == nullptr) return {};  // a code the game does not know does nothing

    if (layout->code == MessageCode::SessionControl) {
        const SessionControlLayout* sub = FindSessionControl(m.numbers[1]);
        const MessageHandler* handler = sub ? FindHandler(SessionControlHandlers(), sub->sub) : nullptr;
        if (handler == nullptr) return {};  // nor does an unknown sub-code
        if (std::string refusal = CheckSender(g, sub->senders, sub->name); !refusal.empty()) return refusal;
        return CarryInPhase(g, *handler, m, sub->name);
    }

    const MessageHandler* handler = FindMessageHandler(m.code);
    if (handler == nullptr) return {};  // a code carried out elsewhere, or by nothing yet
    if (std::string refusal = CheckSender(g, layout->senders, layout->name); !refusal.empty()) return refusal;
    if (std::string refusal = CheckDeclaredRanges(m, *layout); !refusal.empty()) return refusal;
    return CarryInPhase(g, *handler, m, layout->name);
}

}  // namespace kav
