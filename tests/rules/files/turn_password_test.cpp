// Turn-file passwords: stored as a salted one-way hash, checked by hashing what was typed.
#include <gtest/gtest.h>

#include "rules/files/turn_password.h"
#include "tests/fakes/cheap_password_hashes.h"

using namespace kav;

// One stored text is checked against each typed variant. Only the exact password is accepted, with
// or without blanks at its ends. A change of case, a missing or extra character, a blank inside
// it, or empty input is refused.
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
        // The typed text is printed between quotes so that a failure shows any leading or trailing
        // blanks.
        EXPECT_EQ(CheckPassword(stored, c.typed), c.accepted) << '"' << c.typed << '"';
    }
}

TEST(TurnPassword, BlanksAroundThePasswordAreNotPartOfIt)
{
    EXPECT_TRUE(CheckPassword(Encrypt_Password("  night fighter "), "night fighter"));
}

// An empty or all-blank password is stored as an empty text rather than a hash. An empty stored
// text accepts only empty or all-blank input, so "secret" is refused against it.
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
    // The passwords include a double quote, a comma and bytes above 127, including the \xA6 byte.
    for (const char* password : {"Moskito", "Wellington", "with \"quote\", comma", "\xE9t\xE9\xA6"}) {
        SCOPED_TRACE(password);
        const std::string stored = Encrypt_Password(password);
        // The password itself never appears inside the stored text.
        EXPECT_EQ(stored.find(password), std::string::npos);
        // The stored text holds no comma, blank, double quote or \xA6 byte, and each byte lies
        // between 33 and 126.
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
    // Replaces the colon-separated part at `index` by skipping `index` colons from the front. If
    // no colon follows that part, it replaces to the end. Example: with index 1, "A2:1:8:..."
    // becomes "A2:0:8:..." for replacement "0".
    const auto withPart = [&](int index, const std::string& replacement) {
        std::string s = good;
        std::size_t start = 0;
        for (int i = 0; i < index; ++i) start = s.find(':', start) + 1;
        const std::size_t end = s.find(':', start);
        return s.replace(start, end == std::string::npos ? std::string::npos : end - start, replacement);
    };
    // The rejected texts are: a bare password, a tag alone, a trailing colon, a text cut short or
    // lengthened, a wrong tag, operation counts 0, 99, -2 and empty, memory figures 7 and
    // 99999999, and a changed fourth or fifth part.
    for (const std::string& stored :
         {std::string("Halifax"), std::string("A2"), good + ":", good.substr(0, good.size() - 1), good + "A",
          withPart(0, "A3"), withPart(1, "0"), withPart(1, "99"), withPart(1, "-2"), withPart(1, ""),
          withPart(2, "7"), withPart(2, "99999999"), withPart(3, "short"), withPart(4, "!!!!")}) {
        EXPECT_FALSE(CheckPassword(stored, "Halifax")) << stored;
    }
}

// The test binaries hash at the least cost; the game hashes at the interactive level, and a text
// made at one cost is checked at the cost it names, whatever the process hashes new ones at.
TEST(TurnPassword, TheGameHashesAtTheInteractiveLevelAndEveryTextIsCheckedAtItsOwnCost)
{
    const PasswordHashCost interactive = kav::test::GamesPasswordHashCost();
    EXPECT_EQ(interactive.ops, 2u);
    EXPECT_EQ(interactive.memoryKiB, 65536u);
    // SetPasswordHashCost returns the cost it replaces, so the test binary's own cost can be
    // restored before testText is made.
    const PasswordHashCost before = SetPasswordHashCost(interactive);
    const std::string gameText = Encrypt_Password("Mosquito");
    SetPasswordHashCost(before);
    EXPECT_EQ(gameText.rfind("A2:2:65536:", 0), 0u) << gameText;
    const std::string testText = Encrypt_Password("Mosquito");
    EXPECT_EQ(testText.rfind("A2:" + std::to_string(before.ops) + ":" + std::to_string(before.memoryKiB) + ":", 0), 0u)
        << testText;
    // Both texts verify under the restored cost, so a check uses the cost written in the text, not
    // the current one.
    for (const std::string& stored : {gameText, testText}) {
        EXPECT_TRUE(CheckPassword(stored, "Mosquito")) << stored;
        EXPECT_FALSE(CheckPassword(stored, "mosquito")) << stored;
    }
}

TEST(TurnPassword, ACostOutOfBoundsIsRefusedAndChangesNothing)
{
    const PasswordHashCost least{1, 8};
    const PasswordHashCost before = SetPasswordHashCost(least);
    // Operation counts 0 and 4 are out of bounds, and so are memory figures 7 and 262145 KiB; each
    // throws.
    for (const PasswordHashCost cost : {PasswordHashCost{0, 8}, PasswordHashCost{1, 7}, PasswordHashCost{4, 8},
                                        PasswordHashCost{1, 262145}}) {
        EXPECT_THROW(SetPasswordHashCost(cost), PasswordHashError) << cost.ops << " " << cost.memoryKiB;
    }
    // The refused calls left the cost at 1 operation and 8 KiB.
    EXPECT_EQ(Encrypt_Password("Beaufighter").rfind("A2:1:8:", 0), 0u);
    SetPasswordHashCost(before);
}
