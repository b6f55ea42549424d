// Argon2id password hashes for turn files, stored as
//   "A2:" ops ":" memory-in-KiB ":" base64url(salt) ":" base64url(hash)
// with base64url written without padding, so only letters, digits, "-", "_" and ":" occur.
#include "rules/files/turn_password.h"

#include <sodium.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ports/numbers/fixed_text.h"

namespace kav {

namespace {

// The first field of every stored hash; CheckPassword refuses any other tag.
constexpr std::string_view Tag = "A2";
constexpr std::size_t SaltBytes = crypto_pwhash_argon2id_SALTBYTES;
// The length of both the hash made and the hash expected in a stored text.
constexpr std::size_t HashBytes = 32;
// Interactive-level cost: a turn file is opened by a waiting player.
constexpr PasswordHashCost Interactive{crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE / 1024};
// A turn file comes from the other player: the cost figures it names are bounded, so that a
// doctored file cannot make the check take minutes or gigabytes.
constexpr unsigned long long MaxOpsLimit = crypto_pwhash_argon2id_OPSLIMIT_MODERATE;
// These limits are in bytes, while stored texts give memory in KiB, so WithinBounds divides them
// by 1024.
constexpr std::size_t MaxMemLimit = crypto_pwhash_argon2id_MEMLIMIT_MODERATE;

// Used only for new hashes. A stored hash is checked with the figures it names, so changing this
// leaves earlier hashes valid.
constinit PasswordHashCost newHashCost = Interactive;

bool WithinBounds(unsigned long long ops, std::size_t memKiB)
{
    // Both memory figures are in KiB, between the library's minimum and the moderate ceiling.
    return ops >= crypto_pwhash_argon2id_OPSLIMIT_MIN && ops <= MaxOpsLimit &&
           memKiB >= crypto_pwhash_argon2id_MEMLIMIT_MIN / 1024 && memKiB <= MaxMemLimit / 1024;
}

void StartLibrary()
{
    // The function-local static runs sodium_init once, even across threads. A failure is
    // remembered, so every later call throws again.
    static const bool started = sodium_init() >= 0;
    if (!started) throw PasswordHashError("the password library could not start");
}

std::optional<std::array<unsigned char, HashBytes>> Hash(std::string_view password, const unsigned char* salt,
                                                         unsigned long long ops, std::size_t mem)
{
    std::array<unsigned char, HashBytes> out{};
    // mem is in bytes. A nonzero result, such as memory that cannot be reserved, gives no value.
    if (crypto_pwhash(out.data(), out.size(), password.data(), password.size(), salt, ops, mem,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return out;
}

std::string ToBase64(const unsigned char* bytes, std::size_t n)
{
    constexpr int Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The length from ENCODED_LEN includes room for a terminating NUL; cutting at the first NUL
    // leaves only the characters. A 16-byte salt becomes 22 characters and the 32-byte hash 43.
    std::string text(sodium_base64_ENCODED_LEN(n, Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, n, Variant);
    text.resize(text.find('\0'));
    return text;
}

// Exactly n bytes decoded from the text, or nothing.
std::optional<std::vector<unsigned char>> FromBase64(std::string_view text, std::size_t n)
{
    std::vector<unsigned char> bytes(n);
    std::size_t len = 0;
    const char* end = nullptr;
    // No characters are ignored, so any character outside the alphabet fails, as do a decoded
    // length other than n and text left over after decoding.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &len, &end,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
        len != n || end != text.data() + text.size())
        return std::nullopt;
    return bytes;
}

template <class T>
std::optional<T> Number(std::string_view text)
{
    T v{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Empty text fails, and so does text only partly parsed: "12x" stops at "x".
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// Empty fields are kept, so n colons always give n + 1 parts: "a::b" gives "a", "" and "b".
std::vector<std::string_view> SplitColons(std::string_view s)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == ':') {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace

std::string Encrypt_Password(std::string_view typed)
{
    // CheckPassword trims the typed text the same way, so a padded entry matches its hash. A blank
    // password is stored as the empty text, meaning no password.
    const std::string password = Trim(typed);
    if (password.empty()) return "";
    StartLibrary();
    std::array<unsigned char, SaltBytes> salt{};
    randombytes_buf(salt.data(), salt.size());
    // Read once, so the figures written into the text are the ones actually used.
    const PasswordHashCost cost = newHashCost;
    const auto hash = Hash(password, salt.data(), cost.ops, cost.memoryKiB * 1024);
    if (!hash) throw PasswordHashError("not enough memory to protect the password");
    return std::string(Tag) + ":" + std::to_string(cost.ops) + ":" + std::to_string(cost.memoryKiB) + ":" +
           ToBase64(salt.data(), salt.size()) + ":" + ToBase64(hash->data(), hash->size());
}

bool CheckPassword(std::string_view stored, std::string_view typed)
{
    const std::string password = Trim(typed);
    // With no stored hash, only an empty entry is accepted.
    if (stored.empty()) return password.empty();
    const auto parts = SplitColons(stored);
    if (parts.size() != 5 || parts[0] != Tag) return false;
    const auto ops = Number<unsigned long long>(parts[1]);
    const auto memKiB = Number<std::size_t>(parts[2]);
    // The cost is checked before any hashing, so a text naming huge figures is refused without
    // being tried.
    if (!ops || !memKiB || !WithinBounds(*ops, *memKiB)) return false;
    const auto salt = FromBase64(parts[3], SaltBytes);
    const auto expected = FromBase64(parts[4], HashBytes);
    if (!salt || !expected) return false;
    try {
        StartLibrary();
    } catch (const PasswordHashError&) {
        return false;
    }
    const auto hash = Hash(password, salt->data(), *ops, *memKiB * 1024);
    // sodium_memcmp takes the same time wherever the bytes differ.
    return hash && sodium_memcmp(hash->data(), expected->data(), HashBytes) == 0;
}

PasswordHashCost SetPasswordHashCost(PasswordHashCost cost)
{
    // These are the bounds CheckPassword applies, so any hash made here can be checked later. The
    // old cost is returned so a caller can restore it; a refused cost leaves the current one
    // unchanged.
    if (!WithinBounds(cost.ops, cost.memoryKiB)) throw PasswordHashError("a password hash cost out of bounds");
    return std::exchange(newHashCost, cost);
}

}  // namespace kav
