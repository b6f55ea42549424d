// The dice of a week played by e-mail. Each computer plays its part of the week from a seed that
// the turn file which opened that part carries: the German computer its week (the event's Gruppe,
// every die of the night and the night's bookkeeping, and the seed of its reply) from the seed
// the British computer drew into its turn file; the British computer its roll-over after the
// replay from the seed the German computer drew into its reply. Loading one turn file again
// with the same orders plays that part again, byte for byte: no player can draw his part of the
// week anew by loading again. A turn file without its seed (from a program before the seeds)
// seeds the part from a digest of the campaign it holds, which is as fixed.
//
// While a part follows its seed, the program's own dice stand aside, and the draws that choose
// only what is shown or heard (Dice::RollForShow: which crash is heard, and recorded for the
// replay) follow a second course of the same seed: the speed, the options or a clip still on
// show change nothing of the week, and the same orders give the same sounds too.
#pragma once

namespace kav {

struct Game;

// On the German e-mail player's computer, once the British turn file is taken: the game's draws
// follow the file's seed from here on, and the week's event, its points and the special events
// are shown as the British computer left them (Take_Week_Of_Turn_File), which carries out the
// event on the dice of the week. The seed is spent, so no later file of this computer carries
// it. The week's dice stay until a new campaign is begun (the turn saved, or the player gone
// back to the set-up).
void Take_British_Turn(Game& g);

// On the British e-mail player's computer, for the roll-over after the replay: the draws follow
// the seed of the reply while the object lives; then the program's own dice go on where they
// stood, and the seed is spent.
class DiceOfTheReply {
public:
    explicit DiceOfTheReply(Game& g);
    ~DiceOfTheReply();
    DiceOfTheReply(const DiceOfTheReply&) = delete;
    DiceOfTheReply& operator=(const DiceOfTheReply&) = delete;

private:
    Game& g_;
};

}  // namespace kav
