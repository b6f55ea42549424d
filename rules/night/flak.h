// Flak: the German guns of a defended city fire at every RAF raid that passes close by, and the
// guns over a raid's own target fire while it bombs. Each hit goes through loss assessment; the
// night's message list gets one summary per site.
#pragma once

namespace kav {

struct Game;

// A city's guns reach a raid whose distance, rounded half to even, is at most this many map units.
inline constexpr int kFlakZoneReach = 28;

// Every defended city other than the raid's own target fires at the raid (31..45) when it is
// within reach; several cities can fire in one pulse.
void Check_Flak_Zones(Game& g, int raid);

// The guns of target `site` fire at every aircraft of the raid: one roll per aircraft over an
// airfield, Flak rolls per aircraft elsewhere. A site outside 1..100 names no guns and does nothing.
void Flak_Results(Game& g, int raid, int site);

}  // namespace kav
