// The events file's byte layout and the table it fills.
#include <gtest/gtest.h>

#include "rules/reference/special_events.h"

using namespace kav;

namespace {

// Writes low byte first; a negative value goes through uint16_t, so -1 becomes FF FF.
std::string Le16(int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// The leading value 10, then event k: SIDE 1 or 2, VALUE -k, MSG "Event k", TYPE k % 8 + 1.
std::string HandMadeFile()
{
    std::string b = Le16(10);
    for (int k = 1; k <= 15; ++k) {
        std::string msg = "Event " + std::to_string(k);
        // Each record is 2 + 2 + 150 + 2 = 156 bytes, so the file is 2 + 15 × 156 = 2342 bytes.
        msg.resize(150, ' ');
        b += Le16(static_cast<int16_t>(k % 2 + 1)) + Le16(static_cast<int16_t>(-k)) + msg +
             Le16(static_cast<int16_t>(k % 8 + 1));
    }
    return b;
}

}  // namespace

TEST(EventsFile, ACompleteFileFillsTheLeadingValueAndAllFifteenEvents)
{
    const std::string file = HandMadeFile();
    ASSERT_EQ(file.size(), EventsFileSize);
    int16_t eventCP = 0;
    SpecialEventTable events;
    const EventsFileRead read = DecodeEventsFile(file, eventCP, events);
    EXPECT_TRUE(read.Complete());
    EXPECT_EQ(eventCP, 10);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(events[k].SIDE, k % 2 + 1);
        EXPECT_EQ(events[k].VALUE, -k);
        EXPECT_EQ(events[k].MSG.Trimmed(), "Event " + std::to_string(k));
        EXPECT_EQ(events[k].TYPE, k % 8 + 1);
    }
    // Encoding the decoded table must give back the same bytes, byte for byte.
    EXPECT_EQ(EncodeEventsFile(eventCP, events), file);
}

TEST(EventsFile, AShortFileCopiesOnlyWhatIsWhole)
{
    const std::string file = HandMadeFile();
    SpecialEvent held;
    // Every entry starts with this text, so any entry the decoder does not overwrite is easy to
    // spot.
    held.MSG = "held before";
    struct Case {
        std::size_t length;
        bool eventCPRead;
        int copied;
    };
    // Two bytes hold the leading value, 157 bytes fall one short of the first record, and 158
    // complete it. 2341 bytes, one short of the full file, copies only 14 events.
    for (Case c : {Case{0, false, 0}, Case{1, false, 0}, Case{2, true, 0}, Case{2 + 155, true, 0},
                   Case{2 + 156, true, 1}, Case{2341, true, 14}}) {
        SCOPED_TRACE(c.length);
        // A value the file never holds, so it shows whether the leading value was written.
        int16_t eventCP = -5;
        SpecialEventTable events;
        events.Fill(held);
        const EventsFileRead read = DecodeEventsFile(std::string_view(file).substr(0, c.length), eventCP, events);
        EXPECT_EQ(read.eventCPRead, c.eventCPRead);
        EXPECT_EQ(read.eventsCopied, c.copied);
        // Any file cut short counts as incomplete, even when some records were copied.
        EXPECT_FALSE(read.Complete());
        EXPECT_EQ(eventCP, c.eventCPRead ? 10 : -5);
        for (int k = 1; k <= 15; ++k)
            EXPECT_EQ(events[k].MSG.Trimmed(), k <= c.copied ? "Event " + std::to_string(k) : "held before");
    }
}
