// The unit panel and the stepping through the Gruppen (see mission_panels.h).
#include <exception>
#include <optional>
#include <string>

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "rules/night/german_sorties.h"
#include "rules/night/mission_movement.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/airfield_display.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

using namespace frmKAV;

constexpr int kBadgeTop = 45;
constexpr int kBadgeLeft = 24;

bool InPlanning(const Game& g) { return g.GamePhase <= GamePhaseCode::LastPlanning; }
bool InNightPhase(const Game& g)
{
    return g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses;
}

// A Gruppe on alert, committed, returning or readying: one that has a sortie class and orders.
// Training, rest and recovery keep a Gruppe out of the night.
bool CanFlyTonight(int status)
{
    return status == StatusCode::Alert || status == StatusCode::Committed || status == StatusCode::ReturningToBase ||
           status == StatusCode::ReadyingAircraft;
}

// One step of the panel that may fail on the records it reads: the failure skips the step and
// the panel goes on with the next one, so one bad record never leaves the panel half written.
template <class Step>
void Guarded(Step&& step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Losses per hundred sorties, cut (not rounded) to one decimal: 2 in 3 is 66.6.
std::string LossRateText(const Unit& unit)
{
    float rate = 0.0f;
    if (unit.TotalSorties > 0) {
        const float perThousand = unit.TotalLosses / static_cast<float>(unit.TotalSorties) * 1000.0f;
        rate = static_cast<float>(Int(perThousand)) / 10.0f;
    }
    return StrTrim(rate) + "%";
}

void ShowCommonLines(WindowControls& window, const Unit& unit)
{
    window.SetCaption(lblUName, unit.Name.Trimmed());
    window.SetCaption(lblStatus, "Status: " + std::string(Unit_Status_Text(unit.Status)));
    window.SetCaption(lblNkills, "Total Kills: " + Str(unit.TotalKills));
    window.SetCaption(lblNLosses, "Total Losses : " + Str(unit.TotalLosses) + "   (" + LossRateText(unit) + ")");
    window.SetCaption(lblNSorties, "Total Sorties: " + Str(unit.TotalSorties));
}

// The selection squares on the Gruppe's airfield: framed while planning for a Gruppe on the
// ground, taken away otherwise.
void PlaceSelectionSquares(Game& g, WindowControls& window, int unit)
{
    const Unit& gruppe = g.Units[unit];
    const bool canFly = gruppe.Status == StatusCode::Alert || gruppe.Status == StatusCode::Committed;
    const bool selectedOnGround = g.Missions.IsValid(g.SelectedUnit) && g.Missions[g.SelectedUnit].Activity == 0;
    const bool frame = InPlanning(g) && canFly && selectedOnGround && g.Targets.IsValid(gruppe.BaseAirfield);
    if (frame) {
        Highlight_Target(g, gruppe.BaseAirfield);
        return;
    }
    if (InPlanning(g) || (canFly && selectedOnGround)) {
        window.Park(shpID);
        window.Park(shpID2);
    }
}

// Makes the sortie class the unit filter.
void lblAlert_Click(Game& g, WindowControls& window, int sortieClass)
{
    g.UnitFilter = static_cast<int16_t>(sortieClass);
    // The filter's picture in picAlert is the unit command panel's to show.
    window.Service().lblAlert_Click(sortieClass);
}

void ShowGermanLines(Game& g, WindowControls& window, int unit)
{
    const Unit& gruppe = g.Units[unit];
    Mission& sortie = g.Missions[unit];
    Guarded([&] { window.SetCaption(lblActivity, "Activity: " + std::string(Mission_Status_Text(sortie.Activity))); });
    // A Gruppe without an airfield (the first week of a German setup the player directs) names
    // none, so the previous Gruppe's airfield does not stay on the panel.
    Guarded([&] {
        const bool hasAirfield = g.Targets.IsValid(gruppe.BaseAirfield);
        window.SetCaption(lblAirfield, "Airfield: " + (hasAirfield ? g.Targets[gruppe.BaseAirfield].Name.Trimmed() : "None"));
    });
    Guarded([&] {
        window.SetCaption(lblFuel, "Fuel: Full");
        Fuel_Check(g, unit);
    });
    Guarded([&] {
        const int raid = sortie.TargetRaid;
        const bool hunting = raid >= 1 && g.Missions.IsValid(raid);
        window.SetCaption(lblMission, hunting ? "Raid: " + g.Missions[raid].Name : std::string("Raid: None"));
    });
    Guarded([&] {
        const int a = sortie.Activity;
        if ((a >= 1 && a <= 6) || a == ActivityCode::Returning) {
            window.Move(imgD, Store32(sortie.DestX - 8.0f), Store32(sortie.DestY - 8.0f));
            window.BringToFront(imgD);
            window.Move(ImgD2, Store32(sortie.DestX / 2.0f - 8.0f), Store32(sortie.DestY / 2.0f - 8.0f));
            window.BringToFront(ImgD2);
        } else {
            window.Park(imgD);
            window.Park(ImgD2);
        }
    });
    Guarded([&] { window.Service().Draw_RangeRing(unit); });
    Guarded([&] { PlaceSelectionSquares(g, window, unit); });
    Guarded([&] { Update_Alert_Counts(g); });
    Guarded([&] {
        const std::optional<int> sortieClass = Sortie_Class(g, unit);
        if (g.Week >= gruppe.ArrivalTurn && g.Week <= gruppe.DepartureTurn && sortieClass)
            lblAlert_Click(g, window, *sortieClass);
    });
    Guarded([&] {
        if (Windows(g).MapShown == 1) Center_Object(g, sortie.X - 17.0f, sortie.Y - 17.0f);
    });
}

void ShowBritishLines(WindowControls& window)
{
    window.SetCaption(lblMission, "Mission: None");
    window.SetCaption(lblActivity, "Activity: None");
    window.SetCaption(lblFuel, "Fuel: Full");
    window.SetCaption(lblAirfield, "Airfield: England");
}

void ShowStaffelLines(Game& g, WindowControls& window, const Unit& unit)
{
    for (int k : StaffelSlots) {
        const int type = unit.SlotType(k);
        if (type < 1 || !g.AircraftTypes.IsValid(type)) {
            window.SetVisible(lblAC[k], false);
            window.SetVisible(imgAirplane[k], false);
            continue;
        }
        const AircraftType& aircraft = g.AircraftTypes[type];
        window.SetVisible(lblAC[k], true);
        window.SetVisible(imgAirplane[k], true);
        // A picture that cannot be found leaves the one shown before.
        if (const std::optional<int> picture = AircraftPictureNumber(aircraft)) window.SetPicture(imgAirplane[k], *picture);
        std::string line = Str(unit.Ready(k)) + " x " + aircraft.NAME.Trimmed();
        // While planning the aircraft under repair count too: they may be ready by the night.
        if (g.GamePhase < GamePhaseCode::PulseResolving) line += " out of" + Str(unit.Ready(k) + unit.Repair(k));
        window.SetCaption(lblAC[k], line);
    }
}

void ShowBadges(Game& g, WindowControls& window, int unit)
{
    if (g.PlayerSide == SideCode::German) {
        if (unit < FirstGermanUnit || unit > LastGermanUnit) return;
        const bool early = unit <= 23;
        window.SetPicture(ImgUInsignia2, early ? Picture::GruppeBadgeSmall : Picture::LateGruppeBadgeSmall);
        window.SetPicture(imgUInsignia, early ? Picture::GruppeBadge : Picture::LateGruppeBadge);
        window.Move(imgUInsignia, kBadgeLeft, kBadgeTop);
        return;
    }
    window.Move(imgUInsignia, kBadgeLeft, kBadgeTop);
    const int insignia = g.Units[unit].Insignia;
    window.SetPicture(imgUInsignia, insignia >= 1 ? insignia : Picture::SquadronBadge);
}

void ShowOrderButtons(Game& g, WindowControls& window, int unit)
{
    const int status = g.Units[unit].Status;
    if (!CanFlyTonight(status)) return;
    const Mission& sortie = g.Missions[unit];
    const int a = sortie.Activity;
    auto set = [&](int button, int picture, bool enabled) {
        window.SetPicture(imgMMenu[button], picture);
        window.SetEnabled(imgMMenu[button], enabled);
    };
    if (a == 0) {
        // On the ground there is nothing to return from.
        set(8, Picture::InterceptOrder, true);
        set(9, Picture::PatrolOrder, true);
        set(10, Picture::ReturnOrderGreyed, false);
        set(12, Picture::CityOrder, true);
    } else if (a >= 1 && a <= 16) {
        set(8, Picture::InterceptOrder, true);
        set(9, Picture::PatrolOrder, true);
        set(10, Picture::ReturnOrder, true);
        set(12, Picture::CityOrder, true);
    } else if (a >= 17 && a <= 50) {
        set(8, Picture::InterceptOrderGreyed, false);
        set(9, Picture::PatrolOrderGreyed, false);
        set(10, Picture::ReturnOrderGreyed, false);
        set(12, Picture::CityOrderGreyed, false);
    }
    if (sortie.MissionType == TypeCode::GermanNightfighter) {
        window.SetVisible(imgMMenu[8], InNightPhase(g));
        window.SetVisible(imgMMenu[12], false);
    } else if (sortie.MissionType == TypeCode::WildeSau) {
        // Wilde Sau fighters hunt over the cities by sight, not by the raid's track.
        window.SetVisible(imgMMenu[8], false);
        window.SetVisible(imgMMenu[12], false);
    }
}

// One step of the unit stepping: back or forward, wrapping at both ends.
int StepUnit(int unit, int direction)
{
    unit += direction;
    if (unit < FirstGermanUnit) return LastBritishUnit;
    if (unit > LastBritishUnit) return FirstGermanUnit;
    return unit;
}

void SelectUnit(Game& g, int direction)
{
    if (g.GamePhase == GamePhaseCode::Planning) return;
    if (g.SelectedUnit < FirstGermanUnit || g.SelectedUnit > LastBritishUnit) return;
    if (g.GamePhase == GamePhaseCode::UnitEditor) {
        for (int tries = 0; tries < LastBritishUnit; ++tries) {
            g.SelectedUnit = static_cast<int16_t>(StepUnit(g.SelectedUnit, direction));
            const Unit& unit = g.Units[g.SelectedUnit];
            if (unit.Active > 0 && unit.Side == g.PlayerSide) {
                Get_Unit(g, g.SelectedUnit);
                return;
            }
        }
        return;
    }
    g.PreviousUnit = g.SelectedUnit;
    for (int tries = 0; tries < LastBritishUnit; ++tries) {
        g.SelectedUnit = static_cast<int16_t>(StepUnit(g.SelectedUnit, direction));
        const int u = g.SelectedUnit;
        // Only Gruppen have a sortie and so a class; a squadron is never stepped to.
        const std::optional<int> sortieClass = Sortie_Class(g, u);
        if (sortieClass && *sortieClass == g.UnitFilter && Unit_Is_Available(g, u, g.PlayerSide)) {
            Set_Mission_Icon(g, g.PreviousUnit);
            Get_Unit(g, u);
            return;
        }
    }
}

}  // namespace

std::optional<int> Sortie_Class(const Game& g, int u)
{
    if (u < FirstGermanUnit || u > LastGermanUnit) return std::nullopt;
    const int status = g.Units[u].Status;
    if (!CanFlyTonight(status)) return std::nullopt;
    const int a = g.Missions[u].Activity;
    if (a == 0) return 0;
    if ((a >= 1 && a <= 6) || (a >= 10 && a <= 12)) return 1;
    return 2;  // on the way back, landing, landed, refuelling
}

void Get_Unit(Game& g, int unit)
{
    if (unit < FirstGermanUnit || unit > LastBritishUnit || g.Units[unit].Side != g.PlayerSide) {
        Play_Sound(g, Sound::Buzzer);
        return;
    }
    const Unit& shown = g.Units[unit];
    // A German unit's sortie is the mission slot of its own index, which only Gruppen have.
    const bool hasSortie = g.Missions.IsValid(unit);
    Set_Sortie_Kind(g, unit);
    WindowControls window = MainWindow(g);
    ShowCommonLines(window, shown);
    if (g.PlayerSide == SideCode::German) {
        if (!hasSortie) return;
        ShowGermanLines(g, window, unit);
    } else {
        ShowBritishLines(window);
    }
    Guarded([&] { ShowStaffelLines(g, window, shown); });
    Guarded([&] { ShowBadges(g, window, unit); });
    const bool germanGruppe = shown.Side == SideCode::German;
    Guarded([&] {
        if (germanGruppe && InNightPhase(g) && g.Missions[unit].Order >= 1) Set_Mission_Icon(g, unit);
    });
    Guarded([&] {
        if (!germanGruppe) {
            window.Park(shpID);
            return;
        }
        const bool hasAirfield = g.Targets.IsValid(shown.BaseAirfield);
        if (hasAirfield) Show_Airfield(g, shown.BaseAirfield);
        // Beside the unit list the airfield panel is the Gruppe's airfield; a Gruppe not yet
        // placed (the first week of a German set-up the player directs) has no panel there, so
        // the airfield of the Gruppe shown before does not pass for its own.
        if (Windows(g).InfoListKind == InfoList::Units) window.SetVisible(picTarget, hasAirfield);
    });
    Guarded([&] {
        if (germanGruppe) ShowOrderButtons(g, window, unit);
    });
}

void Show_Order_Buttons(Game& g, int unit)
{
    if (unit < FirstGermanUnit || unit > LastGermanUnit || g.Units[unit].Side != SideCode::German) return;
    WindowControls window = MainWindow(g);
    ShowOrderButtons(g, window, unit);
}

void Select_Previous_Unit(Game& g) { SelectUnit(g, -1); }
void Select_Next_Unit(Game& g) { SelectUnit(g, +1); }

}  // namespace kav
