// The messages of a hostile peer that every transport must refuse: each declared number field one
// beyond its range, and each code from the side that never sends it. The rows are made from the
// codec's own declarations, so a new code is covered as soon as it is declared.
#pragma once

#include <string>
#include <vector>

#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_handlers.h"

namespace kav::testing {

inline bool Dispatched(MessageCode code) { return FindMessageHandler(static_cast<int>(code)) != nullptr; }

inline int32_t ValidValue(const FieldRange& range) { return range.Declared() ? range.first : 0; }

// The text of a message of `layout` with every field valid, field `bad` (if any) set to `value`.
inline std::string MessageText(const MessageLayout& layout, int bad = 0, int32_t value = 0)
{
    std::string text = std::to_string(static_cast<int>(layout.code)) + "\xA6";
    for (int field = 1; field <= layout.fields; ++field) {
        if ((layout.textFields & TextField(field)) != 0) {
            text += "x.btl";
        } else if (field <= kLastNumberField) {
            text += std::to_string(field == bad ? value : ValidValue(layout.ranges[static_cast<std::size_t>(field)]));
        } else {
            text += "0";
        }
        text += "\xA6";
    }
    return text;
}

struct HostileRow {
    std::string label;
    std::string text;
    bool toHost;            // which computer receives it
    std::string refusal;    // a piece the refusal names
};

inline std::vector<HostileRow> OutOfRangeRows()
{
    std::vector<HostileRow> rows;
    for (const MessageLayout& layout : kMessageTable) {
        if (!Dispatched(layout.code)) continue;
        const bool toHost = (layout.senders & Sender::Host) == 0;
        for (int field = 1; field <= kLastNumberField; ++field) {
            const FieldRange& range = layout.ranges[static_cast<std::size_t>(field)];
            if (!range.Declared()) continue;
            for (int32_t value : {range.first - 1, range.last + 1}) {
                if (range.Holds(value)) value = -1;  // 0 stands for "none" just below the range
                rows.push_back({std::string(layout.name) + " field " + std::to_string(field) + " = " + std::to_string(value),
                                MessageText(layout, field, value), toHost, "field " + std::to_string(field)});
            }
        }
    }
    return rows;
}

inline std::vector<HostileRow> WrongSideRows()
{
    std::vector<HostileRow> rows;
    for (const MessageLayout& layout : kMessageTable) {
        if (!Dispatched(layout.code)) continue;
        const uint8_t live = layout.senders & Sender::Either;
        if (live == Sender::Either) continue;
        const std::string text = MessageText(layout);
        if (live != Sender::Client) rows.push_back({std::string(layout.name) + " to the host", text, true, std::string(layout.name)});
        if (live != Sender::Host) rows.push_back({std::string(layout.name) + " to the client", text, false, std::string(layout.name)});
    }
    for (const SessionControlLayout& sub : kSessionControlTable) {
        if ((sub.senders & Sender::Either) == Sender::Either) continue;
        const std::string text = "0\xA6" + std::to_string(sub.sub) + "\xA6";
        if (sub.senders != Sender::Client) rows.push_back({std::string(sub.name) + " to the host", text, true, std::string(sub.name)});
        if (sub.senders != Sender::Host) rows.push_back({std::string(sub.name) + " to the client", text, false, std::string(sub.name)});
    }
    return rows;
}

}  // namespace kav::testing
