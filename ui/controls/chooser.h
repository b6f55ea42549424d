// The drop-down choosers of the main window's panels (the raid's kind and target, the squadron
// filter, the unit's status, airfield and replacement type): boxes that show a text of their
// own besides their items and choose only by a pick from their list.
#pragma once

class QComboBox;

namespace kav::ui {

// Makes `combo` a chooser. Its text is the game's to set, never the player's to type: a click
// anywhere on the box opens its list, as on any drop-down list; only a pick from that list
// chooses, neither the box losing the focus, nor Return, nor a turn of the wheel over the
// closed box. It shows its text and every item whole, growing to the right within its panel
// where its design's width is too narrow.
void MakeChooser(QComboBox* combo);

}  // namespace kav::ui
