// The turn files a player of a game by e-mail has saved, noted in a small text file beside them
// ("E-mail turns.txt" in the folder the turn file went to), so that an opponent's turn file that
// is not the answer to the player's own last turn can be questioned before it replaces the
// campaign.
//
// How a reply is matched to its campaign: every turn file carries its campaign's mark
// (rules/campaign/email_week.h), and the notes keep the mark of each turn saved, so a file whose
// mark the player noted belongs to that campaign, and one whose mark he never noted here belongs
// to another campaign (except the British turn of week 1 that begins a German player's new
// campaign). Files and notes from before the marks are matched by the password slots: each turn
// file keeps the player's own slot exactly as he saved it, and the opponent's slot as the player
// received it, so a file that holds one of the slots the player noted at a save belongs to that
// campaign; players without passwords have empty slots, and their files belong to the last
// campaign played without passwords.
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
    uint64_t mark = 0;         // the campaign's mark; 0 in a note from before the marks
};

// The name of the notes in a folder of turn files.
inline constexpr const char* kEmailTurnsFile = "E-mail turns.txt";

// The notes of the folder; lines that are not notes are passed over, a missing file has none.
std::vector<EmailTurn> ReadEmailTurns(const std::string& folder);

// What the player's notes in `folder` say of the opponent's turn file loaded into `g`.
struct EmailTurnCheck {
    // The file is of a campaign none of the player's turns noted there belongs to.
    bool otherCampaign = false;
    // The week the player's campaign expects of the file: the British player the reply to his
    // last turn, of the same week; the German player the next week's British turn. None when the
    // file belongs to no campaign noted there.
    std::optional<int16_t> expectedWeek;
};

// Checks the file loaded into `g` against the notes of `folder`, and notes the campaign it
// belongs to in g.EmailCampaign (0 for none).
EmailTurnCheck CheckEmailTurn(Game& g, const std::string& folder);

// Notes the turn file just saved from `g` into `folder`, in the campaign it was loaded for or a
// new one. False when the notes could not be written (the turn file is saved all the same).
bool NoteEmailTurn(Game& g, const std::string& folder);

}  // namespace kav
