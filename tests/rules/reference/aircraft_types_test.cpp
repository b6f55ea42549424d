// The aircraft file's byte layout and the table it fills.
#include <gtest/gtest.h>

#include "rules/reference/aircraft_types.h"

using namespace kav;

namespace {

// Little-endian, low byte first, going through uint16_t so a negative value keeps its
// two's-complement bits: -758 is 0xFD0A and is stored as 0A FD.
void Put16(std::string& b, std::size_t at, int16_t v)
{
    b[at] = static_cast<char>(static_cast<uint16_t>(v) & 0xFF);
    b[at + 1] = static_cast<char>(static_cast<uint16_t>(v) >> 8);
}

// Overwrites s.size() bytes in place, so the rest of a field keeps the spaces HandMadeFile starts
// from.
void PutText(std::string& b, std::size_t at, std::string_view s) { b.replace(at, s.size(), s); }

// A complete file written byte by byte at the layout's offsets, independent of the writer:
// record k names "Type k", has TYPE k, RANGE 10 + k, ... and junk in its spare field.
std::string HandMadeFile()
{
    // The file starts as spaces, so text fields come out space-padded to their full width.
    std::string b(AircraftFileSize, ' ');
    for (int k = 1; k <= 75; ++k) {
        // Each record takes 98 bytes: 20 of name, 40 of picture, six 16-bit fields, two 4-byte
        // floats and nine more 16-bit fields. 75 records give the 7350 bytes the writer test
        // expects.
        const std::size_t r = 98 * static_cast<std::size_t>(k - 1);
        PutText(b, r, "Type " + std::to_string(k));
        PutText(b, r + 20, std::to_string(100 + k) + " picture");
        Put16(b, r + 60, static_cast<int16_t>(k));        // TYPE
        Put16(b, r + 62, static_cast<int16_t>(10 + k));   // RANGE
        Put16(b, r + 64, static_cast<int16_t>(5 + k));    // RANGEMIN
        // Ids up to 9 get SIDE 1 and later ids get 2, so the checked ids 9 and 10 straddle the
        // change.
        Put16(b, r + 66, k <= 9 ? 1 : 2);                 // SIDE
        Put16(b, r + 68, static_cast<int16_t>(200 + k));  // SPEED
        Put16(b, r + 70, 0x7777);                         // SPARE
        PutText(b, r + 72, std::string("\x00\x00\xB0\x40", 4));  // BOMB 5.5
        PutText(b, r + 76, std::string("\x00\x00\xC0\x3F", 4));  // BOMBMIN 1.5
        for (int f = 0; f < 9; ++f)  // GUN1..GUN3, EW1..EW4, ATURN, BTYPE
            Put16(b, r + 80 + 2 * static_cast<std::size_t>(f), static_cast<int16_t>(-(k * 10 + f)));
    }
    return b;
}

}  // namespace

TEST(AircraftFile, ACompleteFileFillsIds1To75AndLeavesId0Empty)
{
    AircraftTypeTable table;
    // The return value is the number of records copied, so a complete file gives 75.
    EXPECT_EQ(DecodeAircraftFile(HandMadeFile(), table), 75);

    EXPECT_EQ(table[0], AircraftType{});
    EXPECT_TRUE(table[0].NAME.IsBlank());

    for (int k : {1, 9, 10, 50, 51, 75}) {
        SCOPED_TRACE(k);
        const AircraftType& t = table[k];
        EXPECT_EQ(t.NAME.Trimmed(), "Type " + std::to_string(k));
        // The name keeps its full 20-byte width, padding included; Trimmed only shows it without
        // the padding.
        EXPECT_EQ(t.NAME.Text().size(), 20u);
        EXPECT_EQ(t.IMAGE.Trimmed(), std::to_string(100 + k) + " picture");
        EXPECT_EQ(t.TYPE, k);
        EXPECT_EQ(t.RANGE, 10 + k);
        EXPECT_EQ(t.RANGEMIN, 5 + k);
        EXPECT_EQ(t.SIDE, k <= 9 ? 1 : 2);
        EXPECT_EQ(t.SPEED, 200 + k);
        EXPECT_EQ(t.SPARE, 0) << "the spare field is never taken into the table";
        EXPECT_EQ(t.BOMB, 5.5f);
        EXPECT_EQ(t.BOMBMIN, 1.5f);
        const int16_t tail[] = {t.GUN1, t.GUN2, t.GUN3, t.EW1, t.EW2, t.EW3, t.EW4, t.ATURN, t.BTYPE};
        for (int f = 0; f < 9; ++f) EXPECT_EQ(tail[f], -(k * 10 + f)) << "field " << f;
    }
}

TEST(AircraftFile, NamesKeepAllTwentyCharactersAndShowTrimmed)
{
    std::string b(AircraftFileSize, ' ');
    PutText(b, 0, "Lancaster III");
    AircraftTypeTable table;
    DecodeAircraftFile(b, table);
    EXPECT_EQ(table[1].NAME.Text(), "Lancaster III       ");
    EXPECT_EQ(table[1].NAME.Trimmed(), "Lancaster III");
}

TEST(AircraftFile, AShortFileCopiesOnlyItsWholeRecords)
{
    AircraftTypeTable table;
    AircraftType before;
    before.NAME = "held before";
    before.RANGE = 99;
    table[3] = before;
    table[4] = before;

    const std::string full = HandMadeFile();
    struct Case {
        std::size_t length;
        int copied;
    };
    // The copy count is length / 98, rounded down: 246 bytes give 2, and 7349 give 74 because the
    // last record is one byte short. Ids past the count must still hold what they held, including
    // the prefilled ids 3 and 4.
    for (Case c : {Case{0, 0}, Case{97, 0}, Case{98, 1}, Case{2 * 98 + 50, 2}, Case{7349, 74}}) {
        SCOPED_TRACE(c.length);
        AircraftTypeTable t = table;
        EXPECT_EQ(DecodeAircraftFile(std::string_view(full).substr(0, c.length), t), c.copied);
        for (int k = 1; k <= 75; ++k) {
            if (k <= c.copied)
                EXPECT_EQ(t[k].TYPE, k);
            else
                EXPECT_EQ(t[k], table[k]) << "id " << k << " must keep what it held";
        }
    }
}

TEST(AircraftFile, BytesAfterTheLastRecordAreIgnored)
{
    AircraftTypeTable table;
    EXPECT_EQ(DecodeAircraftFile(HandMadeFile() + "trailing bytes", table), 75);
    // -758 is the last field of record 75, -(75 * 10 + 8), so the record just before the trailing
    // bytes was read whole.
    EXPECT_EQ(table[75].BTYPE, -758);
}

TEST(AircraftFile, WriterLaysOutTheSameBytesTheReaderTakes)
{
    const std::string file = HandMadeFile();
    AircraftTypeTable table;
    DecodeAircraftFile(file, table);
    // The table holds SPARE 0; the written file then holds 0 where the hand-made one had junk.
    std::string expected = file;
    // Offset 70 of each record is SPARE. The hand-made junk there is replaced by the 0 the file
    // decoder leaves in the table.
    for (int k = 1; k <= 75; ++k) Put16(expected, 98 * static_cast<std::size_t>(k - 1) + 70, 0);
    const std::string written = EncodeAircraftFile(table);
    EXPECT_EQ(written.size(), 7350u);
    EXPECT_EQ(written, expected);

    AircraftType spare;
    spare.SPARE = 0x1234;
    // The record codec does carry SPARE, low byte first, and decodes it back; only decoding a
    // whole file leaves it 0.
    EXPECT_EQ(EncodeAircraftRecord(spare).substr(70, 2), "\x34\x12");
    EXPECT_EQ(DecodeAircraftRecord(EncodeAircraftRecord(spare)), spare);
}
