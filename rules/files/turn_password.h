// Turn-file passwords of a game played by e-mail. A turn file travels to the other player, so it
// holds only a salted one-way hash of each side's password (Argon2id): reading the file tells
// nothing of the password, and the check hashes what was typed and compares. The stored text has
// no comma, double quote or blank, so the game file and the game transfer carry it unchanged.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kav {

// Raised when the hash cannot be computed (the library could not start or had no memory).
struct PasswordHashError : std::runtime_error {
    explicit PasswordHashError(const std::string& what) : std::runtime_error(what) {}
};

// The text to store for a typed password: its leading and trailing blanks are removed, letter
// case is kept; an empty password gives the empty text. Every call draws a new salt, so the same
// password gives a different text each time. Throws PasswordHashError rather than return a text
// that would leave the turn file unprotected.
std::string Encrypt_Password(std::string_view typed);

// True when the typed password (leading and trailing blanks removed) is the one the stored text
// was made from. An empty stored text accepts only an empty password; a stored text that is not
// one of ours, or whose figures are out of bounds, accepts nothing.
bool CheckPassword(std::string_view stored, std::string_view typed);

// The work and memory a hash costs. Each stored text names the cost it was made with and is
// checked at that cost, so texts made at any cost within bounds stay readable.
struct PasswordHashCost {
    unsigned long long ops = 0;
    std::size_t memoryKiB = 0;
};

// Sets the cost of the passwords this process hashes from now on; the game never calls it, and
// hashes new passwords at the interactive level, a short wait for a player. A test
// binary that saves and loads many turn files sets the least cost the library allows, so that it
// checks every password without spending a fraction of a second and 64 MB on each. A cost out of
// bounds throws PasswordHashError. Returns the cost it replaces.
PasswordHashCost SetPasswordHashCost(PasswordHashCost cost);

}  // namespace kav
