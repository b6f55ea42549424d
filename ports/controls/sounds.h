// The numbered sound effects of the game's own sound set that the core plays (Play_Sound). Each
// name says what the sound is; the comment says what the game plays it for. Sound n is the file
// sounds/n.wav, except where the comment names another.
#pragma once

namespace kav::Sound {

// The night over the map.
inline constexpr int BombRun = 1;          // a bomb run, when its clip is not shown
inline constexpr int FlakBarrage = 2;      // heavy flak over a target, when its clip is not shown
inline constexpr int Wind = 3;             // wind in the rigging, looping
inline constexpr int BombBurst = 4;        // a bomb burst on the map
inline constexpr int ClockTick = 5;        // the clock moves on a step (the pulse beat)
inline constexpr int NightBackground = 6;  // distant engines and radio hiss, looping
inline constexpr int EnginesRunUp = 7;     // engines run up: take-off, assembly, landing
inline constexpr int BomberStream = 8;     // the bomber stream overhead, looping
inline constexpr int FighterContact = 9;   // a fighter reports contact
inline constexpr int MapRake = 11;         // the plotting rake moves the map
inline constexpr int Cannon = 12;          // a fighter attacks with cannon
inline constexpr int BombStick = 13;       // a stick of bombs, when the firestorm clip is not shown
inline constexpr int Siren = 14;           // the air-raid siren
inline constexpr int Crash = 15;           // an aircraft dives and crashes, when its clip is not shown
inline constexpr int FlakBursts = 16;      // flak bursts, when their clip is not shown
inline constexpr int Bell = 17;            // the other player is ready; a chat message
inline constexpr int RadarPickUp = 18;     // the radar picks up a new raid
inline constexpr int MachineGuns = 19;     // a fighter attacks with machine guns
inline constexpr int Searchlights = 20;    // searchlights expose
inline constexpr int FarBlast = 21;        // a bomber falls to a fighter
inline constexpr int BurningDescent = 23;  // an aircraft goes down burning, when its clip is not shown
inline constexpr int Blast = 24;           // a bomber hit by a night fighter
inline constexpr int SecondFarBlast = 25;  // a bomber hit by a night fighter
inline constexpr int SecondCrash = 26;     // an aircraft crashes (file 26b.wav)
inline constexpr int RafCannon = 39;       // the cannon of RAF night fighters
inline constexpr int EnginesStart = 40;    // a raid's engines start at its take-off

// Radio operators' keys in Morse.
inline constexpr int MorseR = 10;    // a Gruppe or Wilde Sau fighter acknowledges its order
inline constexpr int MorseK = 22;    // a night fighter acknowledges its interception or patrol
inline constexpr int MorseA = 27;    // a raid nears its target
inline constexpr int MorseN = 28;    // a raid nears its target
inline constexpr int MorseE = 29;    // a raid nears its target
inline constexpr int MorseQRT = 30;  // a raid nears its target
inline constexpr int MorseT = 33;    // a raid nears its target
inline constexpr int MorseAR = 34;   // a raid nears its target
inline constexpr int MorseRTB = 36;  // a Gruppe is ordered back to its base
inline constexpr int MorseSOS = 37;  // a fighter short of fuel is sent home
inline constexpr int MorseI = 38;    // an intruder raid nears its target

// Fanfares.
inline constexpr int GermanFanfare = 31;   // new German aircraft; the other player's settings are done
inline constexpr int BritishFanfare = 32;  // new British aircraft; game data arrives; RAF night fighters

// Stops the bomber stream's loop and plays nothing.
inline constexpr int StopBomberStream = 58;

// The screen's own sounds.
inline constexpr int Click = 35;         // the click of every button
inline constexpr int Teleprinter = 100;  // a command accepted or declined (file 100.wav)
inline constexpr int Buzzer = 101;       // a box opens: a question, a warning, a refusal (file 101.wav)

}  // namespace kav::Sound
