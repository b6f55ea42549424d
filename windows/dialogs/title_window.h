// The title window as the game decides it: the splash with the title music, or the opening
// video; the Esc key; the closing screen; and the way back to the game set-up that the title's
// closing, the command bar's quit and the file window share.
#pragma once

#include <string>

namespace kav {

struct Game;

// The sound buffer of the title music ("\sounds\KAV.wav").
inline constexpr int kTitleMusicBuffer = 19;

// The splash picture's time, and the opening video's.
inline constexpr int kSplashMs = 5000;
inline constexpr int kOpeningVideoMs = 27000;

// The opening video, as the game names it.
inline constexpr const char* kOpeningVideo = "\\video\\KAV_Opening.avi";

enum class TitleScreen {
    Splash,        // the splash picture and the version, the title music when sound is on
    OpeningVideo,  // the video over the whole screen, no version
    Closing,       // the closing picture while the program ends
};

// What the window shows when it loads, and for how long (0: the closing timer of the main
// window decides).
struct TitleLoad {
    TitleScreen screen = TitleScreen::Splash;
    int timeMs = 0;
};

// The window's load: which screen it is and, for the splash, the title music once from the
// start at full volume when sound is on. For the video it sets VideoPath; the window then opens
// and plays it.
TitleLoad Title_Load(Game& g);

enum class TitleKey {
    Nothing,     // every key but Esc
    CloseTitle,  // Esc on the splash or the video: the music has stopped, the window closes now
    EndProgram,  // Esc on the closing screen: the main window closes and the program ends
};

// A key pressed on the title window (Windows key code; Esc is 27).
TitleKey Title_KeyDown(Game& g, int keyCode);

// Stops the title music: Esc on the title, or the scenario settings closing.
void StopTitleMusic(Game& g);

// The title's unload: the game set-up with a fresh campaign and the default pointer. The title
// music plays on.
void Title_Unload(Game& g);

}  // namespace kav
