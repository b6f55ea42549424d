// Replacements and re-equipment from the pools: the Staffel choice in the unit panel, the type
// list, the "Assign One Replacement" button with its auto-repeat, and the pool counter (see
// unit_commands.h).
#include <array>

#include "ports/controls/answer_box.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/unit.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/unit_rules.h"
#include "rules/protocol/local_changes.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/unit_commands.h"
#include "rules/week/unit_upgrades.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/panel_steps.h"
#include "windows/panels/unit_commands.h"

namespace kav {

namespace {

using namespace frmKAV;

constexpr int kRepeatReplacement = 5;
constexpr int kButtonRepeatMs = 300;
constexpr int kBritishStrength = 24;
constexpr int kGermanStaffelStrength = 12;
constexpr int kSteadyRating = 70;

// The Staffel pictures' places in the unit panel, by Staffel 1..4.
constexpr int kStaffelPictureLeft = 16;
constexpr std::array<int, 4> kStaffelPictureTop{148, 198, 248, 298};

// The pool captions by aircraft family; empty for a family without a pool.
std::string_view PoolCaption(int family)
{
    switch (family) {
        case FamilyCode::WellingtonX: return "Available Wellington X: ";
        case FamilyCode::StirlingIII: return "Available Stirling III: ";
        case FamilyCode::Halifax: return "Available Halifax II: ";
        case FamilyCode::LancasterIII: return "Available Lancaster III: ";
        case FamilyCode::Mosquito: return "Available Mosquito: ";
        case FamilyCode::FortressIII: return "Available Fortress III: ";
        case FamilyCode::Do217: return "Available Do 217: ";
        case FamilyCode::Bf110: return "Available Bf 110: ";
        case FamilyCode::Ju88: return "Available Ju 88: ";
        case FamilyCode::He219: return "Available He 219: ";
        case FamilyCode::Bf109: return "Available Bf 109: ";
        case FamilyCode::Fw190: return "Available Fw 190: ";
        default: return {};
    }
}

void ShowPool(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetCaption(lblReplaceA[1], Trim(Windows(g).PoolLabel));
    window.SetCaption(lblReplaceA[0], Str(Windows(g).PoolCount));
}

// The type of the British list's item at `position`; 0 for none.
int BritishChoice(const Game& g, int position)
{
    switch (position) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 4:
            // The scenario's night-fighter squadrons fly the night-fighter Mosquito.
            if (g.SelectedUnit >= FirstScenarioNightfighterSquadron && g.SelectedUnit <= LastScenarioNightfighterSquadron)
                return g.Week <= 30 ? 6 : 7;
            return 5;
        case 5: return 9;
        default: return 0;
    }
}

int WildeSauChoice(const Game& g, int position)
{
    if (position == 0) return g.Week <= 23 ? 47 : 48;
    if (position == 1) return g.Week <= 23 ? 49 : 50;
    return 0;
}

int NightfighterChoice(const Game& g, int position)
{
    const int w = g.Week;
    switch (position) {
        case 0: return w <= 3 ? 12 : 14;
        case 1: return w <= 5 ? 26 : w <= 9 ? 29 : w <= 14 ? 30 : 31;
        case 2: return w <= 22 ? 34 : w <= 35 ? 36 : 37;
        case 3: return w <= 9 ? 38 : w <= 27 ? 39 : 42;
        default: return 0;
    }
}

int Strength(const Unit& unit, int staffel)
{
    return staffel >= 1 && staffel <= 4 ? unit.Ready(staffel) + unit.Repair(staffel) : 0;
}

// A British squadron whose slot-1 type carries forward guns is a night-fighter squadron: it
// can only become a night-fighter Mosquito, whatever type was chosen.
int FinalType(const Game& g, const Unit& unit, int proposed)
{
    if (unit.Side != SideCode::British) return proposed;
    const bool nightfighter = g.AircraftTypes.IsValid(unit.SlotType1) && g.AircraftTypes[unit.SlotType1].GUN1 > 0;
    if (!nightfighter) return proposed;
    return g.Week >= 1 && g.Week <= 20 ? 6 : 7;
}

// Each aircraft assigned moves experience a step toward steady and lifts a morale below it.
void MoveTowardSteady(int& experience, int& morale)
{
    if (experience < kSteadyRating) ++experience;
    else if (experience > kSteadyRating) --experience;
    if (morale < kSteadyRating) ++morale;
}

void ShowUnit(Game& g)
{
    Unit_Info(g);
    MainWindow(g).SetVisible(picPlaneData, false);
}

}  // namespace

void ID_Replacements(Game& g, int family, int delta)
{
    if (!g.ReplacementPool(family)) return;
    Windows(g).PoolCount = static_cast<int16_t>(ChangeReplacementPool(g, family, delta));
    Windows(g).PoolLabel = std::string(PoolCaption(family));
}

void imgAirplane_MouseDown(Game& g, int i, int button)
{
    if (i < 1 || i > 4) return;
    WindowControls window = MainWindow(g);
    Windows(g).SelectedStaffel = static_cast<int16_t>(i);
    window.Move(shpStaffel, kStaffelPictureLeft - 2, kStaffelPictureTop[static_cast<std::size_t>(i - 1)] - 2);
    if (g.Units.IsValid(g.SelectedUnit) && g.SelectedUnit >= 1) Windows(g).PlaneDataType = g.Units[g.SelectedUnit].SlotType(i);
    if (button == MouseButton::Right) {
        Windows(g).PlaneDataProposedType = Windows(g).PlaneDataType;
        Plane_Data(g, 1);
    } else {
        window.SetVisible(picPlaneData, false);
    }
    HideReplacementControls(window);
}

void imgAirplane_MouseMove(Game& g, int i)
{
    if (i < 1 || i > 4) return;
    std::string tip = std::to_string(i) + ". Staffel";
    if (i == 1 && g.PlayerSide == SideCode::British) tip.clear();
    MainWindow(g).SetToolTip(imgAirplane[i], tip);
}

void cboReplaceA_Click(Game& g, int position)
{
    Play_Sound(g, Sound::Click);
    int type = 0;
    if (g.PlayerSide == SideCode::British) type = BritishChoice(g, position);
    else if (g.Units.IsValid(g.SelectedUnit) && g.SelectedUnit >= 1 && Has_Wilde_Sau_Aircraft(g, g.SelectedUnit))
        type = WildeSauChoice(g, position);
    else type = NightfighterChoice(g, position);
    if (type != 0) Windows(g).ProposedType = static_cast<int16_t>(type);
    Windows(g).PlaneDataProposedType = Windows(g).ProposedType;
    Plane_Data(g, 2);
    ID_Replacements(g, FamilyOfType(g, Windows(g).ProposedType), 0);
    ShowPool(g);
}

void imgRAc_Click(Game& g)
{
    const int u = g.SelectedUnit;
    if (!g.Units.IsValid(u) || u < 1) return;
    Unit& unit = g.Units[u];
    const int s = Windows(g).SelectedStaffel;
    const bool hasSlot = s >= 1 && s <= 4;
    const int strength = hasSlot ? Strength(unit, s) : 0;
    const bool british = g.PlayerSide == SideCode::British;
    const bool firstReequip = Windows(g).ReplaceMode == ReplaceModeCode::ChangeType && Windows(g).ReequipPending == -1;
    if ((Windows(g).ReplaceMode == ReplaceModeCode::Replacement || Windows(g).ReequipPending == 0) &&
        strength > (british ? kBritishStrength : kGermanStaffelStrength) - 1) {
        ShowAnswerBox(g, "  Command Message",
                      british ? "   Squadron is currently at authorized strength!"
                              : "   Staffel is currently at authorized strength!",
                      "OK", 0);
        return;
    }
    // The pool this assignment draws from: the new type's in a first re-equipment (a night-fighter
    // squadron's final type, not the one chosen), else the pool in use. A family without a pool
    // hands out nothing, whatever the counter of the pool shown before says.
    const bool changesType = firstReequip && Windows(g).ProposedType != Windows(g).StaffelType;
    const int finalType = changesType ? FinalType(g, unit, Windows(g).ProposedType) : Windows(g).ProposedType;
    const int drawFamily = changesType ? FamilyOfType(g, finalType) : Windows(g).PoolClass;
    const int16_t* pool = g.ReplacementPool(drawFamily);
    if (!pool || *pool < 1 || !hasSlot) {
        MainWindow(g).SetCaption(lblReplaceA[0], "0");
        Play_Sound(g, Sound::Buzzer);
        ShowUnit(g);
        return;
    }
    // The unit's changes are the replacement's own steps, on this computer and the peer alike: a
    // type above 0 is a new type (the slot's old aircraft go back to their pool and it starts
    // empty); a re-equipment to the Staffel's own type is a plain replacement.
    Replacement r{.unit = u, .slot = s, .experience = unit.Experience, .morale = unit.Morale, .added = 1};
    if (firstReequip) {
        Windows(g).ReequipPending = 0;
        if (changesType) {
            Play_Sound(g, Sound::Teleprinter);
            r.oldPool = Windows(g).PoolClass;
            Spend_Command_Points(g, g.PlayerSide, 1);
            Windows(g).ProposedType = static_cast<int16_t>(finalType);
            Windows(g).PoolClass = static_cast<int16_t>(drawFamily);
            r.newType = finalType;
        } else if (strength > kGermanStaffelStrength - 1) {
            return;  // the same type for a full Staffel: nothing to do and nothing spent
        }
        const bool highOrBad = r.experience > 64 || r.experience < 0;
        if (unit.Side == SideCode::British && highOrBad) r.experience = 65;
        else if (unit.Side == SideCode::German && highOrBad) r.experience -= 10;
    } else {
        Play_Sound(g, Sound::Click);
        Windows(g).ProposedType = 0;
    }
    MoveTowardSteady(r.experience, r.morale);
    r.pool = Windows(g).PoolClass;
    Replace_Aircraft(g, r);
    ID_Replacements(g, Windows(g).PoolClass, 0);
    ShowPool(g);
    ShowUnit(g);
}

void imgRAc_MouseDown(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetPicture(imgRAc, Picture::AssignReplacementPressed);
    Windows(g).RepeatAction = kRepeatReplacement;
    window.SetTimerInterval(tmrButtonP, kButtonRepeatMs);
    window.SetTimerEnabled(tmrButtonP, true);
}

void imgRAc_MouseUp(Game& g)
{
    WindowControls window = MainWindow(g);
    window.SetPicture(imgRAc, Picture::AssignReplacement);
    Windows(g).RepeatAction = 0;
    window.SetTimerEnabled(tmrButtonP, false);
}

void Repeat_Replacement(Game& g)
{
    // The held button's timer has played its click already.
    if (Windows(g).RepeatAction != kRepeatReplacement) return;
    imgRAc_Click(g);
}

}  // namespace kav
