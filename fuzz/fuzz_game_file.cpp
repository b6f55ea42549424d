// Feeds arbitrary bytes to the game-file loader. Whatever it accepts must save, and the saved
// file must load again and save to the very same bytes; whatever it refuses must leave the
// game untouched. Nothing may crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "ports/game.h"
#include "rules/savegame/game_file.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto game = std::make_unique<kav::Game>();
    game->Week = 17;  // something a refused load must leave alone
    auto before = std::make_unique<kav::GameState>(*game);
    if (!kav::LoadCampaignFromGameFile(*game, bytes)) {
        Check(kav::SameState(*before, *game));
        return 0;
    }
    std::optional<std::string> saved = kav::CampaignToGameFile(*game);
    Check(saved.has_value());
    auto again = std::make_unique<kav::Game>();
    Check(kav::LoadCampaignFromGameFile(*again, *saved));
    Check(kav::CampaignToGameFile(*again) == saved);
    return 0;
}
