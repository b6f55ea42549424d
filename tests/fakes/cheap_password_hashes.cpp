// Linked into the test binaries that save and load turn files with passwords: their passwords
// are hashed at the least cost the hash allows. Every check still hashes what was typed and
// compares, at the cost the stored text names, as in the game; only the work and the 64 MB of
// memory of each hash at the game's level are spared, which over the suites that play rounds by
// e-mail were minutes of CPU time. The game's own level is checked in the turn-password tests.
#include "tests/fakes/cheap_password_hashes.h"

#include <sodium.h>

namespace {

const kav::PasswordHashCost gamesCost = kav::SetPasswordHashCost(
    {crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN / 1024});

}  // namespace

kav::PasswordHashCost kav::test::GamesPasswordHashCost() { return gamesCost; }
