// The main window's keys (see keyboard.h).
#include "windows/main/keyboard.h"

#include <algorithm>

#include "ports/controls/main_window.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/airfield_display.h"
#include "windows/display/map_scrolling.h"
#include "windows/display/mouse_buttons.h"
#include "windows/display/window_state.h"
#include "windows/main/command_bar.h"
#include "windows/main/developer_keys.h"

namespace kav {

namespace {

constexpr int kViewStep = 5;     // pixels of the world map
constexpr int kViewEnd = 15;     // how near the world map's edge the centre may come
constexpr int kTransferCommand = 1;  // the unit panel's "Transfer Gruppe"

bool NightTicks(const Game& g)
{
    return g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses;
}

bool GermanAtNight(const Game& g) { return NightTicks(g) && g.PlayerSide == SideCode::German; }

// The view centre moved one step and kept on the world map; a step off one end comes back in at
// 15 from it. With two modifiers held the step is not taken, but the clamp and the re-centring
// are.
void MoveView(Game& g, int key, bool step)
{
    WindowControls window = MainWindow(g);
    const float worldW = static_cast<float>(window.Width(frmKAV::picWorld));
    const float worldH = static_cast<float>(window.Height(frmKAV::picWorld));
    const float d = step ? kViewStep : 0;
    switch (key) {
    case KeyCode::Left:
        Windows(g).ViewCentreX -= d;
        if (Windows(g).ViewCentreX <= 0) Windows(g).ViewCentreX = kViewEnd;
        break;
    case KeyCode::Right:
        Windows(g).ViewCentreX += d;
        if (Windows(g).ViewCentreX >= worldW) Windows(g).ViewCentreX = worldW - kViewEnd;
        break;
    case KeyCode::Up:
        Windows(g).ViewCentreY -= d;
        if (Windows(g).ViewCentreY <= 0) Windows(g).ViewCentreY = kViewEnd;
        break;
    case KeyCode::Down:
        Windows(g).ViewCentreY += d;
        if (Windows(g).ViewCentreY >= worldH) Windows(g).ViewCentreY = worldH - kViewEnd;
        break;
    default: return;
    }
    picWorld_MouseUp(g, 0, 0, Windows(g).ViewCentreX, Windows(g).ViewCentreY);
}

// The row above or below the highlighted one, counted from 1 and kept within the list. The list
// moves its own highlight after the key; the window only shows what lies there.
void StepList(Game& g, int key, const InfoListRows& list)
{
    int row = key == KeyCode::Up ? std::max(list.highlighted, 1) : std::max(std::min(list.highlighted + 2, list.count), 1);
    if (Windows(g).InfoListKind == 3) {
        if (!g.UnitListMap.IsPosition(row)) return;
        g.SelectedUnit = g.UnitListMap.At(row);
        g.services.display->Get_Unit(g, g.SelectedUnit, 0);
        g.services.panels->Unit_Stats(g, g.SelectedUnit);
        g.services.panels->imgAirplane_MouseDown(g, 1, MouseButton::Left);
    } else {
        if (!g.TargetListMap.IsPosition(row)) return;
        Windows(g).SelectedTarget = g.TargetListMap.At(row);
        if (!g.Targets.IsValid(Windows(g).SelectedTarget)) return;
        if (g.PlayerSide == SideCode::German) {
            if (Windows(g).InfoListKind == 1) Show_Airfield(g, Windows(g).SelectedTarget);
            else Show_City(g, Windows(g).SelectedTarget);
        }
        Highlight_Target(g, Windows(g).SelectedTarget);
        if (Windows(g).InfoListKind == 2) g.services.panels->Show_City_Flak(g, Windows(g).SelectedTarget);
    }
    Play_Sound(g, Sound::Click);
}

void KeyA(Game& g)
{
    if (NightTicks(g)) {
        const int u = g.SelectedUnit;
        if (u >= FirstGermanUnit && u <= LastGermanUnit && Has_Wilde_Sau_Aircraft(g, u))
            Play_Sound(g, Sound::Teleprinter);
        else if (g.PlayerSide == SideCode::German) imgMMenu_Click(g, CommandButton::InterceptOrder);
    }
    if (g.PlayerSide == SideCode::German && Windows(g).InfoListKind == 3 && (g.Week == 1 || g.GermanCP > 0))
        g.services.panels->imgUnitS_Click(g, kTransferCommand);
}

// The status keys set every selected unit of the list to Alert, Training or Rest; a unit in
// recovery shown in the panel keeps the key from acting.
void StatusKey(Game& g, int key, const InfoListRows& list)
{
    if (Windows(g).InfoListKind != 3) return;
    const int u = g.SelectedUnit;
    if (g.Units.IsValid(u) && g.Units[u].Status == StatusCode::Recovery) return;
    g.services.panels->Set_Selected_Status(g, key - KeyCode::Digit1, list.selected);
}

void KeyC(Game& g)
{
    if (Windows(g).MapShown == 0) {
        g.services.display->Switch_Maps(g);
        Zoom_In(g, Windows(g).ZoomPointX, Windows(g).ZoomPointY);
    } else if (Windows(g).MapShown == 1) {
        g.services.display->Switch_Maps(g);
    }
}

int GermanNightButton(int key)
{
    switch (key) {
    case KeyCode::Q: return CommandButton::PreviousRaid;
    case KeyCode::W: return CommandButton::NextRaid;
    case KeyCode::S: return CommandButton::PatrolOrder;
    case KeyCode::R: return CommandButton::ReturnOrder;
    case KeyCode::X: return CommandButton::NextUnit;
    case KeyCode::Z: return CommandButton::PreviousUnit;
    default: return 0;
    }
}

}  // namespace

KeyResult Form_KeyDown(Game& g, int key, int shift, const InfoListRows& list)
{
    if (Developer_KeyDown(g, key, shift)) return KeyResult::Done;
    if (shift == kShiftKey || shift == kCtrlKey || shift == kAltKey) return KeyResult::Done;
    const bool viewMoves = shift == 0;
    switch (key) {
    case KeyCode::Escape:
        if (Windows(g).ClosingScreen != 0) return KeyResult::Unload;
        g.services.mainWindow->imgExit_Click(1);
        break;
    case KeyCode::Left:
    case KeyCode::Right:
        if (Windows(g).MapShown == 1) MoveView(g, key, viewMoves);
        break;
    case KeyCode::Up:
    case KeyCode::Down:
        if (Windows(g).InfoListKind >= 1 && Windows(g).InfoListKind <= 3) StepList(g, key, list);
        else if (Windows(g).MapShown == 1) MoveView(g, key, viewMoves);
        break;
    case KeyCode::Digit1:
    case KeyCode::Digit2:
    case KeyCode::Digit3: StatusKey(g, key, list); break;
    case KeyCode::A: KeyA(g); break;
    case KeyCode::C: KeyC(g); break;
    case KeyCode::D:
        if (NightTicks(g)) imgMMenu_Click(g, CommandButton::Speed);
        break;
    default:
        if (const int button = GermanNightButton(key); button != 0 && GermanAtNight(g)) imgMMenu_Click(g, button);
        break;
    }
    return KeyResult::Done;
}

void Form_KeyUp(Game& g, int key, int)
{
    const bool night = NightTicks(g) || g.GamePhase == GamePhaseCode::Replay;
    if (key == KeyCode::Space && night) imgMMenu_Click(g, CommandButton::Pause);
}

}  // namespace kav
