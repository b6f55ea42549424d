// The week's draws in a game by e-mail, and the campaign's mark (see email_week.h).
#include "rules/campaign/email_week.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <system_error>

#include "ports/game.h"
#include "rules/campaign/command_points.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/message_parse.h"

namespace kav {

namespace {

constexpr uint64_t kMask60 = (uint64_t{1} << (2 * kHalfBits)) - 1;

std::string SixtyBitLine(MessageCode code, uint64_t value)
{
    return NetMessage(code)
        .Number(static_cast<int64_t>((value >> kHalfBits) & kHalfMask))
        .Number(static_cast<int64_t>(value & kHalfMask))
        .Finish();
}

// A mark is an identity, not a die of the game: it comes from the system's entropy, so that two
// campaigns begun from the same seeded dice still differ, and drawing it moves no game die.
uint64_t DrawMark()
{
    uint64_t value = 0;
    try {
        std::random_device entropy;
        value = (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
    } catch (const std::exception&) {
        value = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) *
                0x9E3779B97F4A7C15ull;
    }
    value &= kMask60;
    return value != 0 ? value : 1;
}

// A seed of a week by e-mail: a die of the game that saves the turn file, so that on the German
// computer it follows from the week's own seed (the reply's seed is part of the week it closes).
uint64_t DrawSeed(Game& g)
{
    const auto half = [&g] {
        return static_cast<uint64_t>(g.dice.Rnd() * static_cast<double>(kHalfMask + 1));
    };
    const uint64_t high = half();
    const uint64_t seed = (high << kHalfBits) | half();
    return seed != 0 ? seed : 1;
}

}  // namespace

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

void MarkCampaign(CampaignState& c)
{
    if (c.CampaignMark == 0) c.CampaignMark = DrawMark();
}

void DrawRollOverSeed(Game& g) { g.RollOverSeed = DrawSeed(g); }

void DrawGermanWeekSeed(Game& g) { g.GermanWeekSeed = DrawSeed(g); }

std::vector<std::string> CampaignFileLines(const CampaignState& c)
{
    std::vector<std::string> lines;
    if (c.CampaignMark != 0) lines.push_back(SixtyBitLine(MessageCode::CampaignMark, c.CampaignMark));
    if (c.RollOverSeed != 0) lines.push_back(SixtyBitLine(MessageCode::RollOverSeed, c.RollOverSeed));
    if (c.GermanWeekSeed != 0) lines.push_back(SixtyBitLine(MessageCode::GermanWeekSeed, c.GermanWeekSeed));
    return lines;
}

void TakeCampaignFileLines(GameState& g)
{
    g.CampaignMark = 0;
    g.RollOverSeed = 0;
    g.GermanWeekSeed = 0;
    const int64_t count =
        std::min<int64_t>(g.TranscriptCount, static_cast<int64_t>(g.TurnTranscript.size()) - 1);
    int64_t kept = 0;
    for (int64_t i = 1; i <= count; ++i) {
        std::string& line = g.TurnTranscript[static_cast<std::size_t>(i)];
        const NetParseResult parsed = ParseNetMessage(line);
        const int16_t code = parsed.message ? parsed.message->code : int16_t{-1};
        uint64_t* field = code == static_cast<int16_t>(MessageCode::CampaignMark)     ? &g.CampaignMark
                          : code == static_cast<int16_t>(MessageCode::RollOverSeed)   ? &g.RollOverSeed
                          : code == static_cast<int16_t>(MessageCode::GermanWeekSeed) ? &g.GermanWeekSeed
                                                                                      : nullptr;
        if (field == nullptr) {
            if (++kept != i) g.TurnTranscript[static_cast<std::size_t>(kept)] = std::move(line);
            continue;
        }
        const auto& numbers = parsed.message->numbers;
        if (Field::HalfOf60Bits.Holds(numbers[1]) && Field::HalfOf60Bits.Holds(numbers[2]))
            *field = (static_cast<uint64_t>(numbers[1]) << kHalfBits) | static_cast<uint64_t>(numbers[2]);
    }
    if (kept != count) ResizeTurnTranscript(g, kept);
}

}  // namespace kav
