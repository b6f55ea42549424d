// The week's draws in a game by e-mail. The British player's computer rolls every week over
// (the German one only resolves the night and hands the turn back), so it alone draws the week's
// weather, reinforcements, withdrawals, command points, special event and demand. All but the
// event are campaign records that the turn file saves; the event travels in the British turn
// file's transcript, and the German computer shows it rather than drawing one of its own.
//
// Those draws come from the German turn file the British computer loaded: the German computer
// draws the seed of the roll-over into it, so loading one reply twice gives one week, and the
// British player cannot draw his week again by loading the reply again. In the same way the
// British computer draws into its turn file the seed of the German computer's week (the event's
// Gruppe, every die of the night and the seed of the reply), so the German player cannot draw
// his night again by loading the British turn again (rules/week/email_dice.h).
//
// A campaign played by e-mail also carries a mark, drawn when its first turn file is saved, that
// tells its turn files from those of any other campaign: passwords cannot, since two campaigns
// may share them (or have none). Mark and seeds travel in game files of the campaign as lines
// ahead of the night's transcript.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kav {

struct Game;
struct GameState;
struct CampaignState;

// On the British e-mail player's computer, after the roll-over has drawn the week's event:
// records it (with the week) in the transcript the turn file will carry.
void Record_Week_Event(Game& g);

// The event recorded for the current week in the loaded transcript; 0 when there is none (week
// 1, or a turn file that does not carry it).
int16_t Week_Event_Of_Turn_File(const GameState& g);

// On the German e-mail player's computer, once the British turn file is taken: the week's event
// from the file, and the player's command points and the special events as the British computer
// left them. Nothing is drawn and no points are reset.
void Take_Week_Of_Turn_File(Game& g);

// Gives a campaign without a mark its mark, as its turn file is saved: the first turn of a new
// campaign, or the next turn of one begun before turn files carried marks. A mark is never 0.
void MarkCampaign(CampaignState& c);

// On the German e-mail player's computer as it saves its turn file: draws the seed from which
// the British computer rolls the week over after replaying this night. Never 0.
void DrawRollOverSeed(Game& g);

// On the British e-mail player's computer as it saves its turn file: draws the seed from which
// the German computer plays its week. Never 0.
void DrawGermanWeekSeed(Game& g);

// The lines a game file writes ahead of the transcript for the campaign's mark and the two
// seeds; none for a value of 0.
std::vector<std::string> CampaignFileLines(const CampaignState& c);

// After a game file was read: takes the mark and seed lines out of the transcript into the
// campaign (0 for a file without them; the latest sound line of each stands). A line of any of
// their codes whose numbers do not read is taken out too and gives nothing.
void TakeCampaignFileLines(GameState& g);

}  // namespace kav
