// The single items of a game file: how numbers and texts are written and read back, and which
// items are read errors.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "rules/savegame/game_file_items.h"

using namespace kav;

// A reader keeps a view of its bytes: it cannot be made from a temporary text.
static_assert(!std::is_constructible_v<GameFileItemReader, std::string>);
static_assert(std::is_constructible_v<GameFileItemReader, const std::string&>);

namespace {

std::string Written(auto write)
{
    GameFileItemWriter w;
    write(w);
    return w.Bytes();
}

}  // namespace

TEST(GameFileItems, NumbersAreWrittenWithoutBlanksOrLeadingZero)
{
    struct Case { float in; const char* out; } floats[] = {
        {0.5f, ".5"}, {-0.25f, "-.25"}, {100.0f, "100"}, {-2.25f, "-2.25"}, {4.5f, "4.5"},
        {3.75f, "3.75"}, {0.0f, "0"}, {1.0f / 3.0f, ".3333333"}, {123456.789f, "123456.8"},
        {612.25f, "612.25"},
    };
    for (auto c : floats) EXPECT_EQ(Written([&](auto& w) { w.Item(c.in); }), c.out) << c.in;

    EXPECT_EQ(Written([](auto& w) { w.Item(int16_t{-3}); }), "-3");
    EXPECT_EQ(Written([](auto& w) { w.Item(int32_t{120000}); }), "120000");
    EXPECT_EQ(Written([](auto& w) { w.Item(int16_t{-32768}); }), "-32768");
}

TEST(GameFileItems, ALineIsItsItemsBetweenSingleCommasEndedByCrLf)
{
    std::string bytes = Written([](auto& w) {
        w.Item(int16_t{55});
        w.Item(int32_t{120000});
        w.Item(4.5f);
        w.Item(std::optional<int16_t>{});  // an empty value is nothing between two commas
        w.Item(std::string("Aug"));
        w.EndLine();
        w.Item(int16_t{1});
        w.EndLine();
    });
    EXPECT_EQ(bytes, "55,120000,4.5,,\"Aug\"\r\n1\r\n");
}

TEST(GameFileItems, TextsAreQuotedInFullOrTrimmedAndNeverBreakTheFile)
{
    EXPECT_EQ(Written([](auto& w) { w.FullWidth(FixedText<20>("JG 1")); }), "\"JG 1                \"");
    EXPECT_EQ(Written([](auto& w) { w.Trimmed(FixedText<40>("  Nachtjagd  ")); }), "\"Nachtjagd\"");
    EXPECT_EQ(Written([](auto& w) { w.Trimmed(std::string("B   ")); }), "\"B\"");
    // Commas, blanks and the message separator stay as they are.
    EXPECT_EQ(Written([](auto& w) { w.Item(std::string("250\xA6 0\xA6, a,b\xA6")); }),
              "\"250\xA6 0\xA6, a,b\xA6\"");
    // A double quote or a line end inside a text would end it early and shift every later item.
    EXPECT_EQ(Written([](auto& w) { w.Item(std::string("say \"hi\"\r\nnow")); }), "\"say 'hi'  now\"");
}

TEST(GameFileItems, NumberItemsReadAsTheFieldsTypeAndNoNumberAsZero)
{
    struct Case { const char* item; double value; } numbers[] = {
        {".5", 0.5}, {"-.25", -0.25}, {"100", 100}, {" 7", 7}, {"  -3  ", -3}, {"4.", 4},
        {"1e3", 1000}, {"2.5D-1", 0.25}, {"+12", 12}, {"\"12\"", 12}, {"120000", 120000},
    };
    for (auto c : numbers) {
        const std::string line = std::string(c.item) + "\r\n";
        GameFileItemReader r(line);
        float v = -99;
        r.Item(v);
        EXPECT_FALSE(r.Failed()) << c.item << ": " << r.Error();
        EXPECT_EQ(v, static_cast<float>(c.value)) << c.item;
    }
    // An item that is no number reads as 0, as does an empty one.
    for (const char* item : {"", "abc", "12abc", "-", ".", "1e", "1.2.3", "\"\"", "0x10", "nan", "inf"}) {
        const std::string line = std::string(item) + "\r\n";
        GameFileItemReader r(line);
        int16_t v = -99;
        r.Item(v);
        EXPECT_FALSE(r.Failed()) << item;
        EXPECT_EQ(v, 0) << item;
    }
}

TEST(GameFileItems, IntegersRoundHalfToEvenAndRefuseWhatDoesNotFit)
{
    struct Case { const char* item; int expected; } fits[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767},
    };
    for (auto c : fits) {
        GameFileItemReader r(c.item);
        int16_t v = 0;
        r.Item(v);
        EXPECT_FALSE(r.Failed()) << c.item;
        EXPECT_EQ(v, c.expected) << c.item;
    }
    for (const char* item : {"40000", "32768", "-32769", "32767.5", "1e10", "1e400"}) {
        GameFileItemReader r(item);
        int16_t v = 5;
        r.Item(v);
        EXPECT_TRUE(r.Failed()) << item;
        EXPECT_EQ(v, 5) << item << ": a refused value leaves the field alone";
    }
    for (const char* item : {"2147483648", "-2147483649", "1e12"}) {
        GameFileItemReader r(item);
        int32_t v = 5;
        r.Item(v);
        EXPECT_TRUE(r.Failed()) << item;
    }
    for (const char* item : {"1e39", "-4e38", "1e-400"}) {
        GameFileItemReader r(item);
        float v = 5;
        r.Item(v);
        EXPECT_TRUE(r.Failed()) << item;
    }
}

TEST(GameFileItems, TextItemsQuotedOrBare)
{
    struct Case { const char* bytes; const char* text; } cases[] = {
        {"\"JG 1                \"", "JG 1                "},
        {"  \"  keeps its blanks \"", "  keeps its blanks "},
        {"bare item  ", "bare item"},  // a bare item loses its blanks
        {"\"quoted\" dropped", "quoted"},  // what follows the closing quote is dropped
        {"\"250\xA6 0\xA6, a,b\xA6\"", "250\xA6 0\xA6, a,b\xA6"},
        {"\"unclosed\r\nnext", "unclosed"},  // a line end ends a text
        {"\"\"", ""},
    };
    for (auto c : cases) {
        GameFileItemReader r(c.bytes);
        std::string v = "old";
        r.Item(v);
        EXPECT_FALSE(r.Failed()) << c.bytes;
        EXPECT_EQ(v, c.text) << c.bytes;
    }
    // A fixed-length text is padded or cut to its length.
    GameFileItemReader r("\"ABCDE\",\"12345678901234567890XYZ\"");
    FixedText<20> a, b;
    r.Item(a);
    r.Item(b);
    EXPECT_EQ(a.Text(), "ABCDE               ");
    EXPECT_EQ(b.Text(), "12345678901234567890");
}

TEST(GameFileItems, TheSeparatorRoundTripsInsideAText)
{
    std::string text = "250\xA6" "0\xA6" "1600:  Raid A, over the coast\xA6";
    GameFileItemWriter w;
    w.Item(text);
    w.EndLine();
    GameFileItemReader r(w.Bytes());
    std::string back;
    r.Item(back);
    r.ExpectEnd();
    EXPECT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(back, text);
}

TEST(GameFileItems, LineEndsOnlySeparateItems)
{
    // A record is the next items wherever the lines break; CR LF, CR and LF all end an item.
    GameFileItemReader r("1,2\r\n3\n4\r5,\r\n6");
    int16_t v[7] = {};
    for (auto& x : v) x = -1;
    for (auto& x : v) r.Item(x);
    r.ExpectEnd();
    EXPECT_FALSE(r.Failed()) << r.Error();
    int16_t expected[7] = {1, 2, 3, 4, 5, 0, 6};  // a comma before a line end leaves an empty item
    for (int i = 0; i < 7; ++i) EXPECT_EQ(v[i], expected[i]) << i;
}

TEST(GameFileItems, GruppeStrategyStyleItemIsANumberOrNoValue)
{
    GameFileItemReader r("1,,2, ,x");
    std::optional<int16_t> v[5];
    for (auto& x : v) {
        x = 9;
        r.Item(x);
    }
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], std::nullopt);
    EXPECT_EQ(v[2], 2);
    EXPECT_EQ(v[3], std::nullopt);
    EXPECT_EQ(v[4], 0) << "an item that is no number is 0";

    GameFileItemReader big("40000");
    std::optional<int16_t> b;
    big.Item(b);
    EXPECT_TRUE(big.Failed());
}

TEST(GameFileItems, ReadingPastTheEndOrLeavingItemsOverIsAnError)
{
    {
        GameFileItemReader r("");
        int16_t v = 3;
        r.Item(v);
        EXPECT_TRUE(r.Failed());
        EXPECT_EQ(v, 3);
    }
    // Three numbers from two: a line end closes the file, a trailing comma promises one more
    // (empty) item.
    struct Case { const char* bytes; bool failed; int third; } cases[] = {
        {"1,2\r\n", true, 7}, {"1,2", true, 7}, {"1,2,", false, 0}, {"1,2,\r\n", false, 0},
    };
    for (auto c : cases) {
        GameFileItemReader r(c.bytes);
        int16_t v[3] = {0, 0, 7};
        for (auto& x : v) r.Item(x);
        EXPECT_EQ(r.Failed(), c.failed) << c.bytes;
        EXPECT_EQ(v[2], c.third) << c.bytes;
        if (c.failed) {
            EXPECT_EQ(r.Error(), "item 3: the file ends before this item");
        }
    }
    for (const char* rest : {"1\r\n2\r\n", "1,", "1,x"}) {
        GameFileItemReader r(rest);
        int16_t a = 0;
        r.Item(a);
        r.ExpectEnd();
        EXPECT_TRUE(r.Failed()) << rest;
    }
    GameFileItemReader ok("1\r\n\r\n  \r\n");
    int16_t a = 0;
    ok.Item(a);
    ok.ExpectEnd();
    EXPECT_FALSE(ok.Failed()) << "blank lines at the very end are harmless";

    // After the first error no field changes any more.
    GameFileItemReader r("40000,5");
    int16_t x = 1, y = 1;
    r.Item(x);
    r.Item(y);
    EXPECT_EQ(y, 1);
}

TEST(GameFileItems, CountsMustFitTheRestOfTheFile)
{
    GameFileItemReader r("\"a\"\r\n\"b\"\r\n");
    EXPECT_TRUE(r.CheckCount(2, 1, "the count"));
    EXPECT_FALSE(r.Failed());
    for (long long bad : {-1LL, 100LL, 2000000000LL}) {
        GameFileItemReader b("\"a\"\r\n\"b\"\r\n");
        EXPECT_FALSE(b.CheckCount(bad, 1, "the count")) << bad;
        EXPECT_TRUE(b.Failed());
    }
}
