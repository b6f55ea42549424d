// The main window's panels by phase and side (see panel_layout.h). The layouts are tables of
// settings, applied in their order, so that what each phase shows can be read in one place.
#include "windows/display/panel_layout.h"

#include <span>
#include <string_view>

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "windows/display/map_views.h"
#include "windows/display/mission_panels.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

using namespace frmKAV;

// One setting of a control. Places and sizes are pixels of the window; the panels of the left
// column all stand at x 20 and keep their widths.
enum class Set { Hide, Show, Enable, Disable, Front, Picture, Place, Size, Back, Caption, Centre };

struct Setting {
    Set what;
    ControlId control;
    int a = 0;  // picture number, left, width or colour
    int b = 0;  // top or height
    std::string_view text = {};
};

constexpr int kColumnLeft = 20;
constexpr int kUnitPanelWidth = 165;
constexpr int kClockPanelWidth = 156;

constexpr Setting kPlanningLayout[] = {
    {Set::Hide, PicUnitData2},
    {Set::Place, PicUnitData2, kColumnLeft, 310},
    {Set::Hide, picUnitData},
    {Set::Place, picUnitData, kColumnLeft, 120},
    {Set::Size, picUnitData, kUnitPanelWidth, 190},
    {Set::Picture, imgMMenu[CommandButton::Save], Picture::SaveButton},
    {Set::Enable, imgMMenu[CommandButton::Save]},
    {Set::Hide, imgMMenu[CommandButton::NextUnit]},
    {Set::Hide, imgMMenu[CommandButton::PreviousUnit]},
    {Set::Hide, imgMMenu[CommandButton::InterceptOrder]},
    {Set::Hide, imgMMenu[CommandButton::PatrolOrder]},
    {Set::Hide, imgMMenu[CommandButton::ReturnOrder]},
    {Set::Hide, imgMMenu[CommandButton::CityOrder]},
    {Set::Picture, imgMMenu[CommandButton::Pause], Picture::PauseGreyed},
    {Set::Disable, imgMMenu[CommandButton::Pause]},
    {Set::Picture, imgMMenu[CommandButton::Speed], Picture::SpeedGreyed},
    {Set::Disable, imgMMenu[CommandButton::Speed]},
    {Set::Hide, picAlert},
    {Set::Hide, picRaids},
    {Set::Place, picRaids, kColumnLeft, 193},
    {Set::Show, picPlanning},
    {Set::Enable, picPlanning},
    {Set::Front, picPlanning},
    {Set::Size, picOpns, kClockPanelWidth, 100},
    {Set::Show, picOpns},
    {Set::Front, picOpns},
    {Set::Show, lblCPoints},
    {Set::Hide, picMessages},
    {Set::Show, imgUInsignia},
    {Set::Hide, ImgUInsignia2},
    {Set::Hide, imgMenuOff},
    {Set::Show, shpStaffel},
    {Set::Centre, lblUName},
};

// The planning layout's side tables: British and German. The German "Exit Planning Phase" takes
// the place of the raid planner's button, which the German player has no use for.
constexpr Setting kPlanningBritish[] = {
    {Set::Back, Label1, static_cast<int>(Rgb(107, 99, 74))},
    {Set::Place, imgPButton[6], kMenuButtonLeft, 248},
    {Set::Size, PicUnitData2, kUnitPanelWidth, 250},
    {Set::Back, lblCPoints, static_cast<int>(Rgb(181, 115, 66))},
    {Set::Caption, lblMenu[5], 0, 0, "Squadron Status"},
    {Set::Hide, Image3},
    {Set::Hide, Image4},
};
constexpr Setting kPlanningGerman[] = {
    {Set::Back, Label1, static_cast<int>(Rgb(0, 0, 0))},
    {Set::Place, imgPButton[6], kMenuButtonLeft, 216},
    {Set::Size, PicUnitData2, kUnitPanelWidth, 350},
    {Set::Back, lblCPoints, static_cast<int>(Rgb(155, 176, 180))},
    {Set::Caption, lblMenu[5], 0, 0, "Gruppe Status"},
    {Set::Hide, Image3},
    {Set::Hide, Image4},
};

constexpr Setting kNightLayout[] = {
    {Set::Hide, picPlanning},
    {Set::Disable, picPlanning},
    {Set::Place, picUnitData, kColumnLeft, 350},
    {Set::Size, picUnitData, kUnitPanelWidth, 60},
    {Set::Place, PicUnitData2, kColumnLeft, 410},
    {Set::Size, PicUnitData2, kUnitPanelWidth, 345},
    {Set::Picture, imgMMenu[CommandButton::Save], Picture::SaveGreyed},
    {Set::Disable, imgMMenu[CommandButton::Save]},
    {Set::Show, imgMMenu[CommandButton::NextUnit]},
    {Set::Show, imgMMenu[CommandButton::PreviousUnit]},
    {Set::Show, imgMMenu[CommandButton::InterceptOrder]},
    {Set::Show, imgMMenu[CommandButton::PatrolOrder]},
    {Set::Show, imgMMenu[CommandButton::ReturnOrder]},
    {Set::Show, imgMMenu[CommandButton::CityOrder]},
    {Set::Picture, imgMMenu[CommandButton::Pause], Picture::PauseButton},
    {Set::Enable, imgMMenu[CommandButton::Pause]},
    {Set::Size, picOpns, kClockPanelWidth, 190},
    {Set::Show, picOpns},
    {Set::Front, picOpns},
    {Set::Front, lblMenu[5]},
    {Set::Hide, lblCPoints},
    {Set::Show, picMessages},
    {Set::Front, picMessages},
    {Set::Hide, imgUInsignia},
    {Set::Show, ImgUInsignia2},
    {Set::Hide, shpStaffel},
    {Set::Centre, lblUName},
};

// At night the British player has the raid panel alone, taller; the German player's unit panel
// lies over the lower part of his raid panel (which reaches down to 443, the unit panel starts
// at 350).
constexpr Setting kNightBritish[] = {
    {Set::Hide, picUnitData},
    {Set::Hide, PicUnitData2},
    {Set::Place, picRaids, kColumnLeft, 193},
    {Set::Size, picRaids, kUnitPanelWidth, 320},
    {Set::Show, picRaids},
    {Set::Front, picRaids},
    {Set::Hide, picInterceptors},
};
constexpr Setting kNightGerman[] = {
    {Set::Show, picUnitData},
    {Set::Front, picUnitData},
    {Set::Show, PicUnitData2},
    {Set::Front, PicUnitData2},
    {Set::Show, picAlert},
    {Set::Place, picRaids, kColumnLeft, 193},
    {Set::Size, picRaids, kUnitPanelWidth, 250},
    {Set::Show, picRaids},
    {Set::Show, picInterceptors},
    {Set::Show, imgMMenu[CommandButton::ReturnOrder]},
};

// The planning menu's buttons that the end of the campaign hides, back in place.
constexpr Setting kPlanningButtons[] = {
    {Set::Show, imgExit[3]},
    {Set::Show, imgPButton[0]},
    {Set::Show, imgPButton[2]},
    {Set::Show, imgPButton[6]},
    {Set::Show, imgPButton[7]},
    {Set::Place, imgPButton[1], kMenuButtonLeft, 120},
    {Set::Place, imgPButton[3], kMenuButtonLeft, 152},
    {Set::Place, imgPButton[5], kMenuButtonLeft, 184},
};

void Apply(MainWindowService& w, std::span<const Setting> settings)
{
    for (const Setting& s : settings) {
        const std::string_view n = s.control.name;
        const int i = s.control.index;
        switch (s.what) {
        case Set::Hide: w.SetVisible(n, i, false); break;
        case Set::Show: w.SetVisible(n, i, true); break;
        case Set::Enable: w.SetEnabled(n, i, true); break;
        case Set::Disable: w.SetEnabled(n, i, false); break;
        case Set::Front: w.BringToFront(n, i); break;
        case Set::Picture: w.SetPicture(n, i, s.a); break;
        case Set::Place: w.Move(n, i, s.a, s.b); break;
        case Set::Size: w.SetSize(n, i, s.a, s.b); break;
        case Set::Back: w.SetBackColour(n, i, static_cast<uint32_t>(s.a)); break;
        case Set::Caption: w.SetCaption(n, i, std::string(s.text)); break;
        case Set::Centre: w.SetAlignment(n, i, TextAlignment::Centre); break;
        }
    }
}

void PlanningLayout(Game& g)
{
    WindowControls window = MainWindow(g);
    Apply(window.Service(), kPlanningLayout);
    if (g.PlayerSide == SideCode::British || g.PlayerSide == SideCode::German) {
        const bool british = g.PlayerSide == SideCode::British;
        Apply(window.Service(), british ? std::span<const Setting>(kPlanningBritish) : kPlanningGerman);
        // Str's leading blank gives two blanks after the colon.
        window.SetCaption(lblCPoints, " Command Points: " + Str(british ? g.BritishCP : g.GermanCP));
        // Each side names its own objects on the map: the British player his targets, the
        // German player his airfields.
        Show_City_Labels(g, british ? -1 : 0);
        Show_Airfield_Labels(g, british ? 0 : -1);
    }
    // Once the campaign is over only the campaign status is left to look at.
    const bool campaignRuns = g.Week <= CampaignWeeks;
    for (Control<ControlKind::PictureBox> panel : {picPlanning, picOpns, picMainMenu}) {
        window.SetVisible(panel, campaignRuns);
        if (campaignRuns) window.BringToFront(panel);
    }
}

void NightLayout(Game& g)
{
    WindowControls window = MainWindow(g);
    Apply(window.Service(), kNightLayout);
    if (g.PlayerSide == SideCode::British) Apply(window.Service(), kNightBritish);
    if (g.PlayerSide == SideCode::German) {
        Apply(window.Service(), kNightGerman);
        // The layout shows both intercept buttons, which share one place; the Gruppe the unit
        // panel shows keeps the one its sortie uses in front of the player, not the city
        // button, until the panel is next filled.
        Show_Order_Buttons(g, g.SelectedUnit);
    }
    Show_City_Labels(g, 0);
    Show_Airfield_Labels(g, 0);
}

std::string_view DifficultyText(int code)
{
    static constexpr std::string_view kTexts[] = {"- Historical", "- Very Easy", "- Easy", "- Hard", "- Very Hard"};
    return code >= 0 && code <= 4 ? kTexts[code] : std::string_view{};
}

// The player's own difficulty against a historical opponent; otherwise the opponent's, turned
// round to how hard the game is for the player (an opponent playing "Very Easy" makes it very
// hard for him).
std::string_view PlayerDifficultyText(const Game& g)
{
    int own = 0;
    int opponent = 0;
    if (g.PlayerSide == SideCode::British) {
        own = g.BritishDifficulty;
        opponent = g.GermanDifficulty;
    } else if (g.PlayerSide == SideCode::German) {
        own = g.GermanDifficulty;
        opponent = g.BritishDifficulty;
    } else {
        return {};
    }
    if (opponent == 0) return DifficultyText(own);
    if (opponent < 1 || opponent > 4) return {};
    return DifficultyText(5 - opponent);
}

}  // namespace

std::optional<std::string> GameTypeCaption(const Game& g)
{
    std::string_view type;
    switch (g.GameType) {
    case GameTypeCode::SinglePlayer: type = "Single-player "; break;
    case GameTypeCode::NetworkHost: type = "Multi-player (Host) "; break;
    case GameTypeCode::NetworkClient: type = "Multiplayer (Caller) "; break;
    case GameTypeCode::PlayByEmail: type = "Play-by-Email "; break;
    default: return std::nullopt;
    }
    return std::string(type) + std::string(PlayerDifficultyText(g));
}

void Setup_GUI(Game& g)
{
    const int16_t phase =
        g.GamePhase == GamePhaseCode::UnitEditor ? Windows(g).PhaseUnderUnitEditor : g.GamePhase;
    switch (phase) {
    case GamePhaseCode::Planning:
    case GamePhaseCode::RaidPlanner: PlanningLayout(g); break;
    case GamePhaseCode::PulseResolving:
    case GamePhaseCode::BetweenPulses: NightLayout(g); break;
    case GamePhaseCode::Replay:
        // A replayed night keeps the panels of the phase before; only the names leave the map.
        Show_City_Labels(g, 0);
        Show_Airfield_Labels(g, 0);
        break;
    default: break;
    }

    WindowControls window = MainWindow(g);
    // The planning buttons come back for every week of the campaign, the last one included: a
    // campaign loaded at week 44 after another one ended in this run must still be plannable.
    if (g.Week <= CampaignWeeks) Apply(window.Service(), kPlanningButtons);

    if (const std::optional<std::string> caption = GameTypeCaption(g)) {
        window.SetCaption(lblGameT, *caption);
        // A play-by-e-mail game is saved only as turn files, never from the command bar.
        if (g.GameType == GameTypeCode::PlayByEmail) {
            window.SetPicture(imgMMenu[CommandButton::Save], Picture::SaveGreyed);
            window.SetEnabled(imgMMenu[CommandButton::Save], false);
        }
    }
    if (g.PlayerSide == SideCode::British) window.SetForeColour(lblGameT, Rgb(184, 157, 110));
    if (g.PlayerSide == SideCode::German) window.SetForeColour(lblGameT, Rgb(155, 176, 180));
}

void Closing_Screen(Game& g)
{
    g.services.media->Stop_All_Sounds();
    Windows(g).ClosingScreen = -1;
    g.services.mainWindow->Load_Cursor(kHourglass);
    WindowControls window = MainWindow(g);
    window.SetTimerInterval(tmrClosing, 5000);
    window.SetTimerEnabled(tmrClosing, true);
    g.services.dialogs->ShowClosingScreen();
}

}  // namespace kav
