// Building the peer messages from the table of codes (see message_codec.h).
#include "rules/protocol/message_codec.h"

#include <stdexcept>

#include "ports/numbers/numeric.h"

namespace kav {

// A linear scan of the constant table: the first row whose code matches is returned, and no index
// is kept.
const MessageLayout* FindMessageLayout(int code)
{
    for (const MessageLayout& layout : kMessageTable) {
        if (static_cast<int>(layout.code) == code) return &layout;
    }
    return nullptr;
}

const SessionControlLayout* FindSessionControl(int sub)
{
    for (const SessionControlLayout& layout : kSessionControlTable) {
        if (layout.sub == sub) return &layout;
    }
    return nullptr;
}

// The constructor throws before writing anything, so every NetMessage has a row. The text starts
// with the code and a separator, with no blank, e.g. "23¦" for UnitStatus.
NetMessage::NetMessage(MessageCode code) : layout_(FindMessageLayout(static_cast<int>(code)))
{
    if (layout_ == nullptr)
        throw std::logic_error("message code " + std::to_string(static_cast<int>(code)) + " is not in the table");
    text_ = std::to_string(static_cast<int>(code));
    text_ += kFieldSeparator;
}

void NetMessage::NextField(bool isText)
{
    // Every writer calls this first. It counts the field and refuses one beyond the row's count,
    // or one whose kind differs from the row's textFields bit. Filler counts as a number field.
    ++fields_;
    const std::string_view name = layout_->name;
    if (fields_ > layout_->fields)
        throw std::logic_error(std::string(name) + " has only " + std::to_string(layout_->fields) + " fields");
    const bool wantsText = (layout_->textFields & TextField(fields_)) != 0;
    if (wantsText != isText)
        throw std::logic_error(std::string(name) + " field " + std::to_string(fields_) +
                               (wantsText ? " is a text" : " is a number"));
}

NetMessage& NetMessage::Number(int64_t value)
{
    NextField(false);
    // Str puts a blank before a value of zero or more: 5 becomes " 5", and -5 stays "-5".
    text_ += Str(value);
    text_ += kFieldSeparator;
    return *this;
}

NetMessage& NetMessage::Number(float value)
{
    NextField(false);
    text_ += Str(value);
    text_ += kFieldSeparator;
    return *this;
}

NetMessage& NetMessage::BareNumber(int value)
{
    NextField(false);
    // std::to_string writes no blank: 1 becomes "1".
    text_ += std::to_string(value);
    text_ += kFieldSeparator;
    return *this;
}

NetMessage& NetMessage::Text(std::string_view text)
{
    NextField(true);
    text_ += text;
    text_ += kFieldSeparator;
    return *this;
}

NetMessage& NetMessage::Filler(std::string_view filler)
{
    NextField(false);
    text_ += filler;
    text_ += kFieldSeparator;
    return *this;
}

std::string NetMessage::Finish() const
{
    // A row with minFields accepts any count from that up to fields. AirfieldAssign, with 3 fields
    // and a minimum of 2, finishes with 2 or 3; every other row needs exactly its fields.
    const int fewest = layout_->minFields > 0 ? layout_->minFields : layout_->fields;
    if (fields_ < fewest || fields_ > layout_->fields)
        throw std::logic_error(std::string(layout_->name) + " needs " + std::to_string(layout_->fields) + " fields, has " +
                               std::to_string(fields_));
    return text_;
}

}  // namespace kav
