// The turn files a player of a game by e-mail has saved, noted in a small text file beside them
// ("E-mail turns.txt" in the folder the turn file went to), so that an opponent's turn file that
// is not the answer to the player's own last turn can be questioned before it replaces the
// campaign. The turn file itself carries nothing new: a campaign is told by the password slots
// the files pass back and forth.
//
// How a reply is matched to its campaign: each turn file keeps the player's own slot exactly as
// he saved it, and the opponent's slot as the player received it, so a file that holds one of
// the slots the player noted at a save belongs to that campaign. Players without passwords have
// empty slots; their files belong to the last campaign played without passwords.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kav {

struct Game;

// One turn file saved by this player.
struct EmailTurn {
    int32_t campaign = 0;  // 1, 2, ...: the campaigns of this folder in the order they began
    int16_t side = 0;      // the side that saved it
    int16_t week = 0;
    std::string ownSlot;       // the saver's password slot as saved
    std::string opponentSlot;  // the other side's slot as the saver had it
};

// The name of the notes in a folder of turn files.
inline constexpr const char* kEmailTurnsFile = "E-mail turns.txt";

// The notes of the folder; lines that are not notes are passed over, a missing file has none.
std::vector<EmailTurn> ReadEmailTurns(const std::string& folder);

// The week the player's campaign expects of the opponent's turn file loaded into `g` (from
// `folder`), or none when the file belongs to no campaign noted there. The British player
// expects the reply to his last turn, of the same week; the German player the next week's
// British turn. Notes the campaign in g.EmailCampaign (0 for none).
std::optional<int16_t> ExpectedEmailWeek(Game& g, const std::string& folder);

// Notes the turn file just saved from `g` into `folder`, in the campaign it was loaded for or a
// new one. False when the notes could not be written (the turn file is saved all the same).
bool NoteEmailTurn(Game& g, const std::string& folder);

}  // namespace kav
