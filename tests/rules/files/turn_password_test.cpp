// Turn-file passwords: stored as a salted one-way hash, checked by hashing what was typed.
#include <gtest/gtest.h>

#include "rules/files/turn_password.h"

using namespace kav;

TEST(TurnPassword, AcceptsTheRightPasswordAndNothingElse)
{
    const std::string stored = Encrypt_Password("Lanc4ster!");
    struct Case {
        const char* typed;
        bool accepted;
    };
    for (Case c : {Case{"Lanc4ster!", true}, Case{"  Lanc4ster!   ", true}, Case{"lanc4ster!", false},
                   Case{"LANC4STER!", false}, Case{"Lanc4ster", false}, Case{"Lanc4ster!x", false},
                   Case{"Lanc 4ster!", false}, Case{"", false}}) {
        EXPECT_EQ(CheckPassword(stored, c.typed), c.accepted) << '"' << c.typed << '"';
    }
}

TEST(TurnPassword, BlanksAroundThePasswordAreNotPartOfIt)
{
    EXPECT_TRUE(CheckPassword(Encrypt_Password("  night fighter "), "night fighter"));
}

TEST(TurnPassword, AnEmptyPasswordStaysAnEmptyText)
{
    EXPECT_EQ(Encrypt_Password(""), "");
    EXPECT_EQ(Encrypt_Password("    "), "");
    EXPECT_TRUE(CheckPassword("", ""));
    EXPECT_TRUE(CheckPassword("", "   "));
    EXPECT_FALSE(CheckPassword("", "secret"));
}

TEST(TurnPassword, TheStoredTextGivesNothingAwayAndFitsTheGameFile)
{
    for (const char* password : {"Moskito", "Wellington", "with \"quote\", comma", "\xE9t\xE9\xA6"}) {
        SCOPED_TRACE(password);
        const std::string stored = Encrypt_Password(password);
        EXPECT_EQ(stored.find(password), std::string::npos);
        EXPECT_EQ(stored.find_first_of(", \"\xA6"), std::string::npos);
        for (unsigned char ch : stored) EXPECT_TRUE(ch > 32 && ch < 127) << int(ch);
        EXPECT_TRUE(CheckPassword(stored, password));
        // A new salt each time: two turn files with one password do not show it is the same.
        EXPECT_NE(Encrypt_Password(password), stored);
    }
}

TEST(TurnPassword, AStoredTextThatIsNotOursAcceptsNothing)
{
    const std::string good = Encrypt_Password("Halifax");
    const auto withPart = [&](int index, const std::string& replacement) {
        std::string s = good;
        std::size_t start = 0;
        for (int i = 0; i < index; ++i) start = s.find(':', start) + 1;
        const std::size_t end = s.find(':', start);
        return s.replace(start, end == std::string::npos ? std::string::npos : end - start, replacement);
    };
    for (const std::string& stored :
         {std::string("Halifax"), std::string("A2"), good + ":", good.substr(0, good.size() - 1), good + "A",
          withPart(0, "A3"), withPart(1, "0"), withPart(1, "99"), withPart(1, "-2"), withPart(1, ""),
          withPart(2, "7"), withPart(2, "99999999"), withPart(3, "short"), withPart(4, "!!!!")}) {
        EXPECT_FALSE(CheckPassword(stored, "Halifax")) << stored;
    }
}
