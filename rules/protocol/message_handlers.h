// The steps of each message code, for the dispatcher (rules/protocol/dispatcher.h). Each handler
// has an optional check of what its steps will read, run before any step, and the steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"

namespace kav {

struct Game;

// "<code> field <n> (<value>)", the start of a refusal that names the field.
inline std::string FieldText(std::string_view code, int field, int value)
{
    return std::string(code) + " field " + std::to_string(field) + " (" + std::to_string(value) + ")";
}

// The fields of a message whose declared ranges have been checked, as every code's steps take
// them: the texts of fields 13 and 14. The number fields are read by name through Received.
class ReceivedFields {
public:
    explicit ReceivedFields(const ParsedNetMessage& message) : m_(&message) {}

    const std::string& Text() const { return m_->text; }
    const std::string& Text2() const { return m_->text2; }

protected:
    template <int Field>
    int Number() const
    {
        static_assert(Field >= 1 && Field <= kLastNumberField);
        return m_->numbers[static_cast<std::size_t>(Field)];
    }

private:
    const ParsedNetMessage* m_;
};

// The fields of a message of `Code`, read by the names its row in kMessageTable gives them:
// f.Unit(), f.Airfield(), f.X() ... Each finds its place in the row at compile time, so a step
// that asks for a field its code's row does not name does not compile, and a read costs no
// more than an array's element.
template <MessageCode Code>
class Received : public ReceivedFields {
public:
    explicit Received(const ReceivedFields& fields) : ReceivedFields(fields) {}

    // A name the row gives a declared field: one the senders write and no receiver reads (a
    // text, the sender's side ...) is not offered.
    static constexpr bool Names(FieldName name)
    {
        const int place = FieldPosition(Code, name);
        return place > 0 && LayoutOf(Code).ranges[static_cast<std::size_t>(place)].Declared();
    }

#define KAV_NAMED_FIELD(name)                                                                      \
    int name() const                                                                               \
        requires(Names(FieldName::name))                                                           \
    {                                                                                              \
        return Number<FieldPosition(Code, FieldName::name)>();                                     \
    }
    KAV_FIELD_NAMES(KAV_NAMED_FIELD)
#undef KAV_NAMED_FIELD

    // "<code> field <n> (<value>)" of the field `Name`, the start of a refusal that names it.
    template <FieldName Name>
        requires(Names(Name))
    std::string Described() const
    {
        constexpr int field = FieldPosition(Code, Name);
        return FieldText(LayoutOf(Code).name, field, Number<field>());
    }
};

// Whether a value the steps would store fits a 16-bit field: a sum that would overflow refuses
// the message before any step.
constexpr bool Fits16(int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

struct MessageHandler {
    int code;  // the message code, or the sub-code of SessionControl
    std::string (*check)(const Game&, const ReceivedFields&);  // why the steps cannot run; may be null
    void (*run)(Game&, const ReceivedFields&);
};

// The handler of `Code`: its check (or nullptr) and its steps, each taking the fields either by
// name (const Received<Code>&) or not at all (const ReceivedFields&). A step that takes the
// fields of another code does not compile.
template <MessageCode Code, auto Check, auto Run>
constexpr MessageHandler StepsOf()
{
    MessageHandler handler{static_cast<int>(Code), nullptr,
                           [](Game& g, const ReceivedFields& f) { Run(g, Received<Code>(f)); }};
    if constexpr (!std::is_null_pointer_v<decltype(Check)>)
        handler.check = [](const Game& g, const ReceivedFields& f) { return Check(g, Received<Code>(f)); };
    return handler;
}

// The player's side is settled (the host assigned it, a received game was loaded): tells the
// windows (PlayerSideAssigned), which show the side's look. (setup_messages.cpp)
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
