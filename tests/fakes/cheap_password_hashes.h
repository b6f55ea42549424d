// The test binaries that save and load turn files with passwords hash them at the least cost
// (cheap_password_hashes.cpp); the cost they lowered is the one the game hashes at.
#pragma once

#include "rules/files/turn_password.h"

namespace kav::test {

// The cost new passwords were hashed at before the test binary lowered it: the game's own.
PasswordHashCost GamesPasswordHashCost();

}  // namespace kav::test
