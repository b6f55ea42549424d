// The title window (see title_window.h).
#include "windows/dialogs/title_window.h"

#include "ports/game.h"
#include "rules/reports/messages.h"
#include "rules/week/quit_game.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {
// The Windows key code of the Esc key.
constexpr int kEscape = 27;
}

TitleLoad Title_Load(Game& g)
{
    // The closing screen is tested first. Its time is 0, so the main window's closing timer
    // decides how long it shows.
    if (Windows(g).ClosingScreen != 0) return {TitleScreen::Closing, 0};
    // A developer run always has the splash, never the opening video.
    if (g.OpeningVideoOn != 0 && g.LogLevel > 0) {
        g.VideoPath = kOpeningVideo;
        return {TitleScreen::OpeningVideo, kOpeningVideoMs};
    }
    if (g.SoundOn != 0) {
        MediaService& media = *g.services.media;
        // The music buffer is set and stopped before it plays, so each load starts the music
        // afresh.
        media.SetBufferVolume(kTitleMusicBuffer, 0);
        media.StopBuffer(kTitleMusicBuffer);
        media.Play_SoundBuffer(kTitleMusicBuffer, true, false);
    }
    return {TitleScreen::Splash, kSplashMs};
}

TitleKey Title_KeyDown(Game& g, int keyCode)
{
    if (keyCode != kEscape) return TitleKey::Nothing;
    // Esc on the closing screen ends the program and leaves the music alone. On the other screens
    // the music stops before the window closes.
    if (Windows(g).ClosingScreen != 0) return TitleKey::EndProgram;
    StopTitleMusic(g);
    return TitleKey::CloseTitle;
}

void StopTitleMusic(Game& g) { g.services.media->StopBuffer(kTitleMusicBuffer); }

void Title_Unload(Game& g)
{
    Reset_Messages_And_Speed(g);
    Return_To_Game_Setup(g);
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
}

}  // namespace kav
