// The planning menu (see planning_menu.h).
#include "windows/main/planning_menu.h"

#include <array>

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/campaign/demand_checks.h"
#include "rules/protocol/message_codec.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/dialogs/small_windows.h"
#include "windows/display/map_views.h"
#include "windows/display/window_state.h"
#include "windows/panels/campaign_status.h"

namespace kav {

namespace {

using namespace frmKAV;

constexpr int kFirstCityList = 1;      // the city list opens on the first target
constexpr int kFirstAirfieldList = 42;  // the airfield list on the first airfield

// The order gives each button its index 0..7, which both the click switch and the kPictures rows
// depend on. For example, Units must stay 5.
enum PlanningButton { Weather, Targets, RaidPlanner, Airfields, Campaign, Units, ExitPlanning, Research };

// The list kind is stored before View_Info runs. 0 is weather, 1 airfields, 2 targets and 3 units,
// as the click cases use them.
void ShowInfoList(Game& g, int kind)
{
    Windows(g).InfoListKind = static_cast<int16_t>(kind);
    g.services.panels->View_Info(g);
}

void OpenRaidPlanner(Game& g)
{
    WindowControls window = MainWindow(g);
    // Without command points the planner still opens; the flash and the sound are the warning.
    if (g.PlayerSide == SideCode::British && g.BritishCP <= 0) {
        window.SetTimerEnabled(tmrFlash, true);
        Play_Sound(g, Sound::Buzzer);
    }
    // The planner panel is shown and raised before Start_Planning runs.
    window.SetVisible(picBMission, true);
    window.BringToFront(picBMission);
    g.services.panels->Start_Planning(g);
    // The assistant opens only when PlanningAssistantWanted says so, after the planner is up.
    if (PlanningAssistantWanted(g)) g.services.dialogs->ShowPlanningAssistant();
}

void SetUnitStepToolTips(Game& g)
{
    WindowControls window = MainWindow(g);
    const bool british = g.PlayerSide == SideCode::British;
    // Example: British gives "Next Squadron"; any other side gives "Next Gruppe".
    window.SetToolTip(imgMMenu[CommandButton::NextUnit], british ? "Next Squadron" : "Next Gruppe");
    window.SetToolTip(imgMMenu[CommandButton::PreviousUnit], british ? "Previous Squadron" : "Previous Gruppe");
    // Only a side other than British shows the airfield labels.
    if (!british) Show_Airfield_Labels(g, -1);
}

}  // namespace

void imgPButton_Click(Game& g, int index)
{
    // Every click, even on an index outside 0..7, sounds and resets both label sets with 0 before
    // the switch. Targets and Airfields then show their own set with -1.
    Play_Sound(g, Sound::Click);
    Show_Airfield_Labels(g, 0);
    Show_City_Labels(g, 0);
    switch (index) {
    case Weather:
        // Nobody acts on the request; the weather list shows what this computer holds.
        if (g.GameType == GameTypeCode::NetworkClient)
            SendToPeer(g, kLiveMessage, Outgoing<MessageCode::WeatherRequest>());
        ShowInfoList(g, 0);
        break;
    case Targets:
        // The starting row is stored before the list is shown.
        Windows(g).SelectedTarget = kFirstCityList;
        Show_City_Labels(g, -1);
        ShowInfoList(g, 2);
        break;
    case RaidPlanner: OpenRaidPlanner(g); break;
    case Airfields:
        Windows(g).SelectedTarget = kFirstAirfieldList;
        ShowInfoList(g, 1);
        Show_Airfield_Labels(g, -1);
        break;
    case PlanningButton::Campaign:
        Ops_Briefing(g);
        break;
    case Units:
        SetUnitStepToolTips(g);
        ShowInfoList(g, 3);
        break;
    case ExitPlanning:
        // The end-of-planning checks run before the phase is left.
        Planning_End_Checks(g, PlanningEnd::MenuButton);
        g.services.panels->Exit_Planning(g);
        break;
    case Research:
        g.services.dialogs->ShowResearch();
        break;
    default: break;
    }
}

std::optional<int> PlanningButtonPicture(int index, int playerSide, bool pressed)
{
    struct Pair {
        int pressed;
        int released;
    };
    // The rows follow the PlanningButton order, each holding the pressed picture first.
    static constexpr std::array<Pair, 8> kPictures = {{
        {Picture::WeatherPressed, Picture::WeatherButton},
        {Picture::TargetsPressed, Picture::TargetsButton},
        {Picture::PlanRaidPressed, Picture::PlanRaidButton},
        {Picture::AirfieldsPressed, Picture::AirfieldsButton},
        {Picture::CampaignPressed, Picture::CampaignButton},
        {Picture::SquadronsPressed, Picture::SquadronsButton},
        {Picture::EndPlanningPressed, Picture::EndPlanningButton},
        {Picture::ResearchMenuPressed, Picture::ResearchMenuButton},
    }};
    // The range check comes before indexing, so an index of -1 or 8 returns nullopt without
    // touching the array.
    if (index < 0 || index > 7) return std::nullopt;
    Pair p = kPictures[static_cast<std::size_t>(index)];
    // Example: index 5 with a side other than British and pressed set gives GruppenPressed instead
    // of SquadronsPressed.
    if (index == Units && playerSide != SideCode::British) p = {Picture::GruppenPressed, Picture::GruppenButton};
    return pressed ? p.pressed : p.released;
}

}  // namespace kav
