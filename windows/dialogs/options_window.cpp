// The options window (see options_window.h).
#include "windows/dialogs/options_window.h"

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/reference/binary_data_files.h"
#include "rules/reports/sounds_and_clips.h"

namespace kav {

// Listed top to bottom as the window shows them; the index is the box's control index, so it does
// not follow that order, and no box has index 1.
const std::array<OptionBox, 5> kOptionBoxes{{
    {2, "PlaySound Effects", &PreferenceFlags::SoundOn},
    {3, "Play Game Videos", &PreferenceFlags::VideosOn},
    {0, "Play Opening Video", &PreferenceFlags::OpeningVideoOn},
    {4, "Display Gruppe Ranges", &PreferenceFlags::ShowRanges},
    {5, "German Pause Feature", &PreferenceFlags::GermanPause},
}};

namespace {

// Searches the table by control index; an index not in it, such as 1, gives nullptr, and every
// caller then treats the box as one that does nothing.
const OptionBox* FindBox(int index)
{
    for (const OptionBox& box : kOptionBoxes)
        if (box.index == index) return &box;
    return nullptr;
}

}  // namespace

bool OptionTicked(const Game& g, int index)
{
    const OptionBox* box = FindBox(index);
    // Only -1 counts as on, so a flag holding 1 or any other non-zero value loads as clear.
    return box != nullptr && static_cast<const PreferenceFlags&>(g).*(box->flag) == -1;
}

void Options_Click(Game& g, int index, bool ticked)
{
    const OptionBox* box = FindBox(index);
    if (box == nullptr) return;
    if (index == 3) {
        // The game videos switch by the step that switches them on the peer, which a network game
        // then tells.
        Carry_Local_Change(g, Outgoing<MessageCode::VideoOption>().Videos(Bare(ticked ? 1 : 0)), kLiveMessage);
    } else {
        static_cast<PreferenceFlags&>(g).*(box->flag) = ticked ? -1 : 0;
    }
    // Sounds stop only when the box is cleared; ticking it starts nothing.
    if (index == 2 && !ticked) g.services.media->Stop_All_Sounds();
    // The ring is redrawn only when a German Gruppe is selected.
    if (index == 5 && g.SelectedUnit >= FirstGermanUnit && g.SelectedUnit <= LastGermanUnit)
        g.services.mainWindow->Draw_RangeRing(g.SelectedUnit);
}

void Options_OK(Game& g)
{
    Play_Sound(g, Sound::Click);
    Binary_Data_Files(g, BinaryDataOperation::SavePreferences);
}

}  // namespace kav
