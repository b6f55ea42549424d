// The week's draws in a game by e-mail (see email_week.h).
#include "rules/campaign/email_week.h"

#include <algorithm>
#include <string>

#include "ports/game.h"
#include "rules/campaign/command_points.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"

namespace kav {

void Record_Week_Event(Game& g)
{
    SendToPeer(g, kRecordedMessage, NetMessage(MessageCode::WeekEvent).Number(g.Week).Number(g.CurrentEvent));
}

int16_t Week_Event_Of_Turn_File(const GameState& g)
{
    const MessageLayout& layout = *FindMessageLayout(static_cast<int>(MessageCode::WeekEvent));
    const int64_t count = std::min<int64_t>(g.TranscriptCount, static_cast<int64_t>(g.TurnTranscript.size()) - 1);
    // The latest entry of the week stands; an entry out of its ranges is no event.
    for (int64_t i = count; i >= 1; --i) {
        const NetParseResult parsed = ParseNetMessage(g.TurnTranscript[static_cast<std::size_t>(i)]);
        if (!parsed.message || parsed.message->code != static_cast<int16_t>(MessageCode::WeekEvent)) continue;
        const auto& numbers = parsed.message->numbers;
        if (!layout.ranges[1].Holds(numbers[1]) || !layout.ranges[2].Holds(numbers[2])) return 0;
        return numbers[1] == g.Week ? static_cast<int16_t>(numbers[2]) : int16_t{0};
    }
    return 0;
}

void Take_Week_Of_Turn_File(Game& g)
{
    g.CurrentEvent = Week_Event_Of_Turn_File(g);
    Show_Week_Points_And_Event(g);
}

}  // namespace kav
