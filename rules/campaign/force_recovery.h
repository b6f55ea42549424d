// The settling of every unit in play after a night: tonight's damaged aircraft written off or
// put into repair, rest, training and the wear of the units that flew, morale and experience
// from the night's losses and kills, and new aces, each unit reported in the war diary. A
// network host sends the outcome to its client unit by unit, so the client rolls none of it.
#pragma once

namespace kav {

struct Game;
struct Unit;

// The Luftwaffe's bonus maintenance after a week of little British activity: every German Gruppe
// in play puts its damaged aircraft into repair, gains 10 morale (up to 95) and brings 4 to 6
// aircraft of each Staffel back from repair. Then the limits of every unit are applied. Nothing
// is reported.
void Luftwaffe_Maint_Benefit(Game& g);

// The recovery of every unit of both sides in play this week, in index order: write-offs, the
// effect of its status, the loss band and the kills, three report lines, the ace roll, the
// limits, and the night's tallies of the unit cleared. Write-offs are added to the night's loss
// tallies (RafLossesToday, GermanLosses, GermanLossesToday).
void Force_Recovery_Phase(Game& g);

// The notice of a new ace in the unit, in the look of the unit's side; returns when the player
// has closed it.
void ShowNewAce(Game& g, const Unit& u);

}  // namespace kav
