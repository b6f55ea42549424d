// The orders that wait for a click on the map (MapClickMode): what the next click on a map's
// background or on a target icon is for. The play's orders are served by map_clicks.h, the
// developers' modes by developer_clicks.h.
#pragma once

#include <cstdint>

namespace kav::MapClickCode {

inline constexpr int16_t None = 0;
inline constexpr int16_t PatrolPoint = 16;
inline constexpr int16_t MoveMission = 19;  // developer: moves the selected mission
inline constexpr int16_t RaidToIntercept = 50;
inline constexpr int16_t WildeSauCity = 51;
inline constexpr int16_t RaidTarget = 90;
inline constexpr int16_t TargetEditor = 100;  // developer: the target editor, or a new airfield
inline constexpr int16_t MoveTarget = 101;    // developer: picks a target and moves it
inline constexpr int16_t Transfer = 120;
inline constexpr int16_t Chat = 600;  // the chat window's input line has the keyboard

}  // namespace kav::MapClickCode
