// The British e-mail player's view of the German player's night: the recorded messages of the
// night played back one by one through the peer-message handler, paced by the recorded ticks,
// and then the week rolled over; and the war diary rebuilt from a loaded game's record.
#pragma once

#include <functional>
#include <string>

namespace kav {

struct Game;

// Carries out one recorded message; returns the empty text when it was carried out, otherwise
// why not. May also throw: the replay treats that as a failure of the entry.
using RecordedMessageHandler = std::function<std::string(Game&, const std::string&)>;

// The codes a recorded night is made of. A turn file comes from the other player, so a replay
// carries out nothing else.
bool IsRecordedNightCode(int code);

// Plays the turn transcript back through Process_Net_Message and then runs New_Turn. An empty
// transcript does nothing else than bring the loss rate up to date. An entry that cannot be
// carried out (a code outside the recorded night's, a refusal, an error) stops the replay: the
// player is told and taken back to the game setup (ReplayGivenUp), ReplayActive stays
// set and the week is not rolled over. Nothing is recorded while the replay runs.
void Replay_Recorded_Turn(Game& g);
// The same with another handler in place of Process_Net_Message.
void Replay_Recorded_Turn(Game& g, const RecordedMessageHandler& handler);

// Rewrites the war diary from the turn transcript: its own header, then the text of every
// night message (250) and war-diary line (260) that belongs to both sides (0) or the player's.
// Missing fields read as 0 or the empty text.
void Write_Radio_Log(Game& g);

}  // namespace kav
