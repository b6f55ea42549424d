// What the sound and video layer keeps of the game: whether an event clip is on show and which
// file was chosen last. Not saved; a clip on show belongs to this computer's screen.
#pragma once

#include <cstdint>
#include <string>

namespace kav {

struct MediaState {
    // -1 from the moment a clip is chosen until the video timer fires or the player clicks the
    // clip away; every other clip request is dropped meanwhile.
    int16_t VideoPlaying = 0;
    // The clip file last chosen, as the game names it ("\video\Radar.avi").
    std::string VideoPath;

    bool operator==(const MediaState&) const = default;
};

}  // namespace kav
