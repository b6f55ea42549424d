// The proof that the two computers of a network game still hold the same campaign. At the end of
// planning, at the end of the night and after the week's roll-over the host works out a digest of
// its campaign as the game file would save it and sends it (CampaignDigest); the client works out
// its own when the message comes, at the same point of its week, answers with it and compares.
// The host compares the answer with the digest it sent.
//
// On a mismatch each computer saves its copy of the campaign in its saved-games folder and tells
// its player, naming both copies; the host then sends its copy, which the client loads, and the
// game goes on from there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rules/protocol/message_handlers.h"

namespace kav {

struct Game;
struct GameState;

namespace DigestPoint {
inline constexpr int16_t EndOfPlanning = 1;
inline constexpr int16_t EndOfNight = 2;
inline constexpr int16_t AfterRollOver = 3;
}  // namespace DigestPoint

// A 60-bit digest of the campaign as the game file saves it, leaving out what each computer
// keeps for itself: the path of its game file, its own record of the night's messages and the
// computer opponent's own plans.
uint64_t Campaign_Digest(const GameState& g);
// The game file text that digest is worked out from (nullopt when the campaign cannot be written).
std::optional<std::string> Digested_Game_File(const GameState& g);

// On a network host: works out the digest at this point, keeps it and sends it. Elsewhere nothing.
void Send_Campaign_Digest(Game& g, int16_t point);

// The bare names of the two copies saved when the computers disagree at a week's point.
std::string DisagreementCopyName(int week, int point, bool host);

// The step of CampaignDigest, on either computer.
void CampaignDigestReceived(Game& g, const Received<MessageCode::CampaignDigest>& f);

}  // namespace kav
