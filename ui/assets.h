// The one way the front end finds a picture, icon, pointer, sound or clip of the installation
// folder: by bitmap number or by the game's own name for the file ("\icons\KAVMouse3.ico", in
// any case). Only files the staged manifests list (data/assets/*.tsv) are found, so a name the
// game has no asset for is caught by the Qt tests instead of showing nothing in play.
#pragma once

#include <QCursor>
#include <QLoggingCategory>
#include <QPixmap>
#include <QString>
#include <optional>
#include <string>

namespace kav::ui {

// Lookups of a name no manifest lists are reported in this category ("kav.assets"); the Qt tests
// fail on any such report they did not expect.
Q_DECLARE_LOGGING_CATEGORY(lcAssets)

// The full path of a listed file, from its name as the game writes it: "\icons\city1.bmp",
// "icons/City1.BMP" and "bitmaps/300.png" all work. Empty, and reported, when no manifest lists
// the name (or the name climbs out of the installation folder). The file itself may still be
// missing from the disk; the caller's loader then falls back.
QString AssetPath(const std::string& gameName);

// A numbered picture ("bitmaps/<n>.png"); a null pixmap when unlisted, missing or unreadable.
// A picture still in use elsewhere is not loaded again: the copy shares its pixels.
QPixmap GamePicture(int number);
// A picture file by the game's name; a null pixmap when unlisted, missing or unreadable.
QPixmap GamePictureFile(const std::string& gameName);
// A pointer picture by the game's name; nothing when unlisted, missing or unreadable, so the
// caller can fall back to the arrow.
std::optional<QCursor> GameCursorFile(const std::string& gameName);

}  // namespace kav::ui
