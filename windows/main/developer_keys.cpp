// The developer tool bar's place and the developer keys (see developer_keys.h).
#include "windows/main/developer_keys.h"

#include "ports/controls/main_window.h"
#include "ports/game.h"
#include "rules/savegame/program_log.h"
#include "windows/display/side_look.h"
#include "windows/main/key_codes.h"

namespace kav {

namespace {

// Key codes of the letters B, G and I, compared with the key Developer_KeyDown receives.
constexpr int kKeyB = 66;
constexpr int kKeyG = 71;
constexpr int kKeyI = 73;

// A developer run means LogLevel equals LogLevelCode::Developer exactly; every other level counts
// as play.
bool DeveloperRun(const Game& g) { return g.LogLevel == LogLevelCode::Developer; }

// The side is stored in g.PlayerSide before Select_Side runs, so Select_Side sees the new side.
void PlaySide(Game& g, int16_t side)
{
    g.PlayerSide = side;
    Select_Side(g);
}

}  // namespace

// The program logs are opened on every start. Outside a developer run the tool bar is parked and
// hidden.
void Developer_Start_Up(Game& g)
{
    Open_Program_Logs(g);
    if (DeveloperRun(g)) {
        Show_Developer_Tool_Bar(g);
        return;
    }
    WindowControls window = MainWindow(g);
    window.Park(frmKAV::picMenu1);
    window.SetVisible(frmKAV::picMenu1, false);
}

void Show_Developer_Tool_Bar(Game& g)
{
    if (!DeveloperRun(g)) return;
    WindowControls window = MainWindow(g);
    window.Move(frmKAV::picMenu1, kToolBarLeft, kToolBarTop);
    window.SetSize(frmKAV::picMenu1, kToolBarWidth, kToolBarHeight);
    window.BringOut(frmKAV::picMenu1);
}

bool Developer_KeyDown(Game& g, int key, int shift)
{
    // Shift must be exactly kCtrlKey, so Ctrl together with Shift or Alt is not a developer key.
    // Returning false lets Form_KeyDown go on handling the key.
    if (shift != kCtrlKey || !DeveloperRun(g)) return false;
    switch (key) {
    case kKeyB: PlaySide(g, SideCode::British); return true;
    case kKeyG: PlaySide(g, SideCode::German); return true;
    case kKeyI:
        Show_Developer_Tool_Bar(g);
        g.services.dialogs->ShowStatus();
        return true;
    default: return false;
    }
}

}  // namespace kav
