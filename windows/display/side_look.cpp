// The main window's look by side (see side_look.h).
#include "windows/display/side_look.h"

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/campaign/unit_rules.h"
#include "windows/display/raid_route_display.h"
#include "windows/display/map_markers.h"
#include "windows/display/map_views.h"

namespace kav {

namespace {

using namespace frmKAV;

// One side's column of the look.
struct SideLook {
    int title;
    int titleTop;
    int planeStrip;
    int unitsButton;
    int poster;
    bool raidPlanner;
    uint32_t titleColour;
    int nextUnitPicture;
    int previousUnitPicture;
    const char* unitStatusCaption;
    int menuCover;
};

constexpr int kTitleLeft = 190;

// The British titles take the colour of the raid planner's title bar.
constexpr SideLook kBritishLook{Picture::BritishTitle, 15, Picture::BritishPlaneStrip, Picture::SquadronsButton,
                                Picture::BritishPoster, true, Rgb(107, 99, 74), Picture::NextSquadron,
                                Picture::PreviousSquadron, "Squadron Status", Picture::BritishMenuCover};
constexpr SideLook kGermanLook{Picture::GermanTitle, 13, Picture::GermanPlaneStrip, Picture::GruppenButton,
                               Picture::GermanPoster, false, Rgb(0, 0, 0), Picture::NextGruppe,
                               Picture::PreviousGruppe, "Gruppe Status", Picture::GermanMenuCover};

void ApplyLook(Game& g, const SideLook& look)
{
    WindowControls window = MainWindow(g);
    window.SetPicture(imgTitle, look.title);
    window.Move(imgTitle, kTitleLeft, look.titleTop);
    window.SetPicture(picPlane, look.planeStrip);
    window.SetPicture(imgPButton[5], look.unitsButton);
    window.SetPicture(imgPoster, look.poster);
    // The German player never sees a British route.
    if (g.PlayerSide == SideCode::German && g.SelectedMission >= 1 && g.SelectedMission <= 45)
        Draw_Route_On_Maps(g, g.SelectedMission, kHideRoute);
    Show_City_Labels(g, 0);
    Show_Airfield_Labels(g, 0);
    window.SetEnabled(imgPButton[2], look.raidPlanner);
    g.services.display->Update_Airfield_Icons(g);
    window.SetBackColour(lblMenu[2], look.titleColour);
    window.SetBackColour(lblMenu[5], look.titleColour);
    window.SetBackColour(lblPlanning, look.titleColour);
    window.SetBorderColour(shpWorld, look.titleColour);
    window.SetPicture(imgMMenu[CommandButton::NextUnit], look.nextUnitPicture);
    window.SetPicture(imgMMenu[CommandButton::PreviousUnit], look.previousUnitPicture);
    window.SetCaption(lblMenu[5], look.unitStatusCaption);
    window.SetPicture(imgMenuOff, look.menuCover);
}

// The first Gruppe of the German player that can be given orders tonight.
void SelectFirstGruppe(Game& g)
{
    g.SelectedUnit = 0;
    for (int u = FirstGermanUnit; u <= LastGermanUnit; ++u) {
        const int status = g.Units[u].Status;
        if (!Unit_Is_Available(g, u, g.PlayerSide)) continue;
        if (status != StatusCode::Alert && status != StatusCode::Committed) continue;
        g.SelectedUnit = static_cast<int16_t>(u);
        g.services.display->Get_Unit(g, u, 0);
        g.services.panels->Unit_Stats(g, u);
        return;
    }
}

}  // namespace

void Select_Side(Game& g)
{
    const bool british = g.PlayerSide == SideCode::British;
    const bool german = g.PlayerSide == SideCode::German;
    if (british) {
        ApplyLook(g, kBritishLook);
        // A British player never sees a Gruppe's reach; a ring still on the maps was drawn for the
        // German side this window played before (a game or a host's session left for this one).
        Clear_RangeRing(g);
    }
    if (german) ApplyLook(g, kGermanLook);

    g.services.display->Setup_GUI(g);
    if (!british && !german) return;

    if (german) SelectFirstGruppe(g);
    g.SelectedMission = FirstRaidSlot;
    if (g.Missions[FirstRaidSlot].MissionType > 0) g.services.display->Get_Raid(g, FirstRaidSlot);
}

}  // namespace kav
