// The main window's timer ticks (see window_timers.h).
#include "windows/main/window_timers.h"

#include <string>

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/reports/messages.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/quit_game.h"
#include "windows/display/mission_panels.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

using namespace frmKAV;

// tmrBomb_Timer ends the burst when BombStep reaches this count, so a burst lasts 36 ticks.
constexpr int kBurstSteps = 36;
// Pictures cycle 1 to 9 through BombPicture % 9 + 1: a count of 9 wraps back to 1.
constexpr int kBurstPictures = 9;
// Odd counts show the flash colours and even ones restore the saved colours, so six ticks give
// three flashes.
constexpr int kFlashCounts = 6;
constexpr uint32_t kFlashBack = Rgb(255, 128, 0);
constexpr uint32_t kWindowBackground = Rgb(255, 255, 255);  // the system's window colour

// A blink counter goes 1, 2, 1, 2...: only odd and even matter, and a night of blinking never
// runs it past its 16 bits.
int16_t NextBlink(int16_t count) { return count == 1 ? int16_t{2} : int16_t{1}; }

}  // namespace

void tmrGSpeed_Timer(Game& g)
{
    // Any count other than 1 gives 1, so a fresh count of 0 starts on the fast picture.
    Windows(g).SpeedBlinkCount = NextBlink(Windows(g).SpeedBlinkCount);
    MainWindow(g).SetPicture(imgMMenu[CommandButton::Speed], Windows(g).SpeedBlinkCount == 1 ? Picture::SpeedFast : Picture::SpeedFastBlink);
}

void tmrTime_Timer(Game& g) { ++g.NightSeconds; }

void tmrMPStatus_Timer(Game& g)
{
    Windows(g).StatusBlinkCount = NextBlink(Windows(g).StatusBlinkCount);
    // The label is shown on count 1 and hidden on count 2, so it blinks at the timer's rate.
    MainWindow(g).SetVisible(lblMPStatus, Windows(g).StatusBlinkCount == 1);
}

void tmrFlash_Timer(Game& g)
{
    WindowControls window = MainWindow(g);
    // Colours are saved only on the first tick, so each even tick restores the label's own colours
    // and not the flash ones.
    if (Windows(g).FlashCount == 0) {
        Windows(g).FlashSavedBack = window.BackColour(lblCPoints);
        Windows(g).FlashSavedFore = window.ForeColour(lblCPoints);
    }
    ++Windows(g).FlashCount;
    if (Windows(g).FlashCount % 2 == 1) {
        window.SetBackColour(lblCPoints, kFlashBack);
        window.SetForeColour(lblCPoints, kWindowBackground);
        return;
    }
    window.SetBackColour(lblCPoints, Windows(g).FlashSavedBack);
    window.SetForeColour(lblCPoints, Windows(g).FlashSavedFore);
    // The reset to 0 makes the next run save the colours afresh.
    if (Windows(g).FlashCount >= kFlashCounts) {
        window.SetTimerEnabled(tmrFlash, false);
        Windows(g).FlashCount = 0;
    }
}

void tmrButtonP_Timer(Game& g)
{
    // The click sounds on every tick, even the one where RepeatAction 0 stops the timer.
    Play_Sound(g, Sound::Click);
    switch (Windows(g).RepeatAction) {
    case 0: MainWindow(g).SetTimerEnabled(tmrButtonP, false); break;
    case 1: Select_Previous_Unit(g); break;
    case 2: Select_Next_Unit(g); break;
    case 3: g.services.panels->imgMTime_Click(g, 0); break;
    case 4: g.services.panels->imgMTime_Click(g, 1); break;
    case 5:
        // One replacement aircraft: the information window's own handler of this timer carries
        // it out (Repeat_Replacement), since the unit commands live above the core.
        break;
    default: break;
    }
}

void tmrBomb_Timer(Game& g)
{
    WindowControls window = MainWindow(g);
    ++Windows(g).BombStep;
    // Four bursts are heard in the 36 steps.
    if (Windows(g).BombStep == 1 || Windows(g).BombStep == 10 || Windows(g).BombStep == 19 || Windows(g).BombStep == 27)
        Play_Sound(g, Sound::BombBurst);
    // This check comes before any picture loads, so the last step only parks both images, and the
    // reset to 0 lets the next burst start at step 1.
    if (Windows(g).BombStep >= kBurstSteps) {
        window.SetTimerEnabled(tmrBomb, false);
        Windows(g).BombStep = 0;
        window.Park(imgBombing);
        window.Park(imgBombing2);
        return;
    }
    // Step 1 restarts the cycle at burst1; steps 10 and 19, which also sound, come round to burst1
    // too.
    if (Windows(g).BombStep == 1) Windows(g).BombPicture = 0;
    Windows(g).BombPicture = static_cast<int16_t>(Windows(g).BombPicture % kBurstPictures + 1);
    // For picture 3 this gives "\bitmaps\burst3.png".
    const std::string picture = "\\bitmaps\\burst" + std::to_string(Windows(g).BombPicture) + ".png";
    for (Control<ControlKind::Image> burst : {imgBombing, imgBombing2}) {
        window.LoadPicture(burst, picture);
        window.BringToFront(burst);
    }
}

void Timer1_Timer(Game& g)
{
    // The timer is switched off before the work, so it acts once per enabling.
    MainWindow(g).SetTimerEnabled(Timer1, false);
    Reset_Messages_And_Speed(g);
    Return_To_Game_Setup(g);
}

void Timer3_Timer(Game& g)
{
    MainWindow(g).SetTimerEnabled(Timer3, false);
    // Only the two network types open a session window, the host's with true and the client's with
    // false; for other types the tick only stops the timer.
    if (g.GameType == GameTypeCode::NetworkHost) {
        g.services.mainWindow->Load_Cursor(kHourglass);
        g.InSession = false;
        g.services.dialogs->ShowSessionWindow(true);
    } else if (g.GameType == GameTypeCode::NetworkClient) {
        g.services.dialogs->ShowSessionWindow(false);
        g.InSession = false;
    }
}

void tmrClosing_Timer(Game& g)
{
    g.services.mainWindow->Load_Cursor(kArrowPointer);
    MainWindow(g).SetTimerEnabled(tmrClosing, false);
}

}  // namespace kav
