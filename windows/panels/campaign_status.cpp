// The campaign status screen (see campaign_status.h).
#include "windows/panels/campaign_status.h"

#include <array>
#include <string>

#include "ports/controls/colours.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/campaign/calendar_weather.h"
#include "rules/campaign/command_points.h"
#include "rules/campaign/victory_status.h"
#include "windows/display/panel_layout.h"
#include "windows/display/window_state.h"
#include "windows/panels/campaign_chart.h"

namespace kav {
namespace {

// Background of the four title bars (lblDate2, Label19, Label23, Label24), picked by player side
// in ShowSideColours.
constexpr uint32_t kBritishBar = Rgb(107, 99, 74);
constexpr uint32_t kGermanBar = Rgb(0, 0, 0);
// The system's highlight-text colour, which frames the German player's bars.

constexpr int kTitleWidth = 758;

// One victory level's look: the picture number set on imgVStatus and the caption set on Label23,
// indexed by VictoryLevel.
struct VictoryLook {
    int picture;
    const char* text;
};

// By VictoryLevel 0..6.
constexpr std::array<VictoryLook, 7> kVictoryLooks = {{
    {622, "Decisive German Victory"},
    {623, "Major German Victory"},
    {624, "Minor German Victory"},
    {630, "Victory Level: Draw"},
    {625, "Minor British Victory"},
    {626, "Major British Victory"},
    {627, "Decisive British Victory"},
}};

// From kFirstWeekAfterCampaign on, the title names the end of the game; before it, the day's
// number, a space and MonthName follow the fixed words.
std::string Title(const Game& g)
{
    if (g.Week >= kFirstWeekAfterCampaign) return "End of Game Campaign Status";
    return "Campaign Status as of " + Str(g.DayOfMonth) + " " + g.MonthName;
}

// The research panel: the player's own four levels beside the opponent's three paired levels
// as the last weekly roll-over made them known.
void ShowResearch(const Game& g, WindowControls& window)
{
    const bool british = g.PlayerSide == SideCode::British;
    const std::array<int16_t, 4> own = british ? std::array<int16_t, 4>{g.BritishGroundRadarCM, g.BritishAirborneRadarCM,
                                                                        g.BritishDoctrine, g.BombingAccuracy}
                                               : std::array<int16_t, 4>{g.GermanGroundRadar, g.GermanAirborneRadar,
                                                                        g.GermanDoctrine, g.He219Production};
    const std::array<int16_t, 3> known =
        british ? std::array<int16_t, 3>{g.KnownGermanGroundRadar, g.KnownGermanAirborneRadar, g.KnownGermanDoctrine}
                : std::array<int16_t, 3>{g.KnownBritishGroundRadarCM, g.KnownBritishAirborneRadarCM,
                                         g.KnownBritishDoctrine};
    window.SetPicture(frmKAV::picRandD, british ? Picture::BritishResearch : Picture::GermanResearch);
    // Rows 0..2 pair the player's levels with the opponent's known ones: own values go to lblValue
    // 111..113, known ones to 211..213. The own array's fourth entry has no known counterpart and
    // goes alone to lblValue[0].
    for (int row = 0; row < 3; ++row) {
        window.SetCaption(frmKAV::lblValue[111 + row], Str(own[row]));
        window.SetCaption(frmKAV::lblValue[211 + row], Str(known[row]));
    }
    window.SetCaption(frmKAV::lblValue[0], Str(own[3]));
}

void ShowSideColours(const Game& g, WindowControls& window)
{
    const bool british = g.PlayerSide == SideCode::British;
    const uint32_t bar = british ? kBritishBar : kGermanBar;
    // The frame colour is black for the British player and the highlight-text colour for the
    // German; only the three ShpOpns frames take it.
    const uint32_t frame = british ? Rgb(0, 0, 0) : kHighlightText;
    window.SetBackColour(frmKAV::Label19, bar);
    window.SetBackColour(frmKAV::Label23, bar);
    window.SetBackColour(frmKAV::Label24, bar);
    window.SetBackColour(frmKAV::lblDate2, bar);
    for (int i = 0; i <= 2; ++i) window.SetBorderColour(frmKAV::ShpOpns[i], frame);
}

// A frame takes the place and size of the bar it outlines.
void FrameAround(WindowControls& window, Control<ControlKind::Shape> frame, int left, int top,
                 Control<ControlKind::Label> bar)
{
    // The size is read from the bar as it stands, so each bar must already be sized before its
    // frame is placed, as Ops_Briefing does.
    window.Move(frame, left, top);
    window.SetSize(frame, window.Width(bar), window.Height(bar));
}

}  // namespace

void Ops_Briefing(Game& g)
{
    // Victory_Status runs first so that VictoryLevel is current when the victory picture and
    // caption are chosen below.
    Victory_Status(g);
    WindowControls window = MainWindow(g);
    window.BringOut(frmKAV::picVStatus);

    window.Move(frmKAV::imgExit[12], 992, 5);
    window.Move(frmKAV::imgMMenu[CommandButton::HelpToo], 959, 5);
    for (int i = 0; i <= 5; ++i) window.Park(frmKAV::lblAAR[i]);

    const std::string title = Title(g);
    window.SetCaption(frmKAV::lblDate2, title);
    window.SetCaption(frmKAV::lblDate, title);
    // lblDate stands two pixels right of and above lblDate2, with the same text and width, and is
    // brought in front of it.
    window.Move(frmKAV::lblDate2, 133, 33);
    window.SetSize(frmKAV::lblDate2, kTitleWidth, window.Height(frmKAV::lblDate2));
    window.Move(frmKAV::lblDate, 135, 31);
    window.SetSize(frmKAV::lblDate, kTitleWidth, window.Height(frmKAV::lblDate));
    window.BringToFront(frmKAV::lblDate);

    ShowSideColours(g, window);
    ShowResearch(g, window);

    window.Move(frmKAV::Label19, 133, 115);
    window.SetSize(frmKAV::Label19, kTitleWidth, window.Height(frmKAV::Label19));
    // The 79 spaces carry the second heading along the bar, past the research panel at the left.
    window.SetCaption(frmKAV::Label19, "          Research and Development" + std::string(79, ' ') +
                                           "Summary of Last Week's Missions");
    window.Move(frmKAV::Label23, 415, 115);
    window.SetSize(frmKAV::Label23, 220, window.Height(frmKAV::Label23));
    window.Move(frmKAV::Label24, 133, 300);
    window.SetSize(frmKAV::Label24, kTitleWidth, window.Height(frmKAV::Label24));
    window.SetCaption(frmKAV::Label24, "Campaign Summary");

    window.Move(frmKAV::picChart, 118, 295);
    // The chart must take exactly kChartWidth by kChartHeight, the size its background picture and
    // plotting constants assume.
    window.SetSize(frmKAV::picChart, kChartWidth, kChartHeight);
    window.Move(frmKAV::picRandD, 133, 140);
    window.SetSize(frmKAV::picRandD, 241, 144);
    window.BringToFront(frmKAV::picRandD);
    window.Move(frmKAV::imgVStatus, 430, 140);
    window.BringToFront(frmKAV::imgVStatus);
    window.Move(frmKAV::picOpsBriefing, 655, 154);
    window.SetSize(frmKAV::picOpsBriefing, window.Width(frmKAV::picOpsBriefing), 125);
    window.BringOut(frmKAV::picOpsBriefing);

    // A level outside 0..6 leaves the picture and Label23 as they were.
    if (g.VictoryLevel >= 0 && g.VictoryLevel < static_cast<int>(kVictoryLooks.size())) {
        const VictoryLook& look = kVictoryLooks[static_cast<size_t>(g.VictoryLevel)];
        window.SetPicture(frmKAV::imgVStatus, look.picture);
        window.SetCaption(frmKAV::Label23, look.text);
    }

    // Each frame's position repeats the Move of its bar above, and comes after that bar's SetSize
    // so it picks up the final size.
    FrameAround(window, frmKAV::ShpOpns[0], 133, 33, frmKAV::lblDate2);
    FrameAround(window, frmKAV::ShpOpns[1], 133, 115, frmKAV::Label19);
    FrameAround(window, frmKAV::ShpOpns[2], 133, 300, frmKAV::Label24);
    window.BringToFront(frmKAV::ShpOpns[2]);

    // ShownResult 1 starts the results panel at the first raid; mode 1 is not 2, so
    // Mission_Results also redraws the chart.
    Windows(g).ShownResult = 1;
    Mission_Results(g, 1);
}

void EndofGame(Game& g)
{
    // Until Week runs past CampaignWeeks the call returns with nothing changed.
    if (g.Week <= CampaignWeeks) return;
    WindowControls window = MainWindow(g);
    window.SetVisible(frmKAV::imgExit[3], false);
    // Exit button 3 and planning buttons 0, 2, 6 and 7 are hidden; buttons 1, 3 and 5 move up 32
    // pixels apart, and button 4 stays put.
    for (int button : {0, 2, 6, 7}) window.SetVisible(frmKAV::imgPButton[button], false);
    // The buttons left close up under "Review Campaign Status".
    window.Move(frmKAV::imgPButton[1], kMenuButtonLeft, 56);
    window.Move(frmKAV::imgPButton[3], kMenuButtonLeft, 88);
    window.Move(frmKAV::imgPButton[5], kMenuButtonLeft, 120);
    // Command points are closed out before Ops_Briefing reruns Victory_Status and builds the final
    // screen.
    Close_Points_Of_Ended_Campaign(g);
    Ops_Briefing(g);
}

}  // namespace kav
