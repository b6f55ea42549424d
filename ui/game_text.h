// The one conversion between the game's texts (Windows-1252 bytes, as its files, its rules and
// its peers hold them) and the screen's: every window shows game text through it and hands
// what the player typed or chose back through it.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kav::ui {

// A text of the game (Windows-1252 bytes) for the screen.
QString FromGameText(std::string_view text);
// A text of the screen as the game's Windows-1252 bytes; a character that has none becomes "?".
std::string ToGameText(const QString& text);

}  // namespace kav::ui
