// German ground radar: every pulse each raid slot is looked for by the first radar site whose
// range reaches it; a raid found for the first time is announced to the German side.
#pragma once

namespace kav {

struct Game;

// What the German ground radar achieves at a research balance: how far a site sees, in map
// units, and the chance in percent that it detects a raid it can reach.
struct RadarPerformance {
    int range = 0;
    int detectChance = 0;
};

// The radar of `balance` (German ground radar level minus the British countermeasure level).
// The balances -2..2 have their own rows; a balance beyond them gets the nearest row, so a
// German lead never blinds the radar.
RadarPerformance RadarFor(int balance);

// The radar step of the pulse: for every raid slot 31..45, whatever it holds, carries the last
// pulse's track forward, clears Detected, lets the first radar site in range judge the raid,
// marks a raid that has bombed as identified and brings its icons up to date.
void Radar_Detection(Game& g);

}  // namespace kav
