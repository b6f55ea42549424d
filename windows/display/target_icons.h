// How the airfields' and cities' icons share the maps where targets stand close together: which
// lies in front, and on the overview, at half scale, icons that would hide each other stand a
// little apart.
#pragma once

namespace kav {

struct Game;

// The most of an icon's box on the overview that icons in front of it may cover, in pixels: a
// strip of three rows across a city's icon, which leaves three quarters of it and its middle in
// view.
inline constexpr int kMostOverlapped = 36;

// Stacks, on each map, the icons that overlap another: an airfield's in front of a city's, and of
// two of a kind the northern in front. The airfield is the small round mark beside its city, whose
// square shows round it, while a city in front would leave of the airfield only its rim; and a
// city's picture holds its mark at its foot, which a neighbour to the south would cover. Icons
// that overlap no other keep their place in the stack. Called whenever icons come forward.
void Stack_Close_Icons(Game& g);

// Moves the overview's icons apart where icons in front of one (as Stack_Close_Icons stacks
// them) cover more than kMostOverlapped pixels of its box: pixel by pixel, the icon most covered
// and the one in front that covers most of it step apart, across or down as they lie apart,
// until no icon is covered so far. Only the overview's icons move, and only as far as they must:
// a click on an overview icon means the point of the large map's icon, so nothing the game does
// with a target changes. Called with the icons at their places by the target positions, before
// the names are placed round them.
void Space_Overview_Icons(Game& g);

}  // namespace kav
