// The research window's rules (see research_window.h).
#include "windows/dialogs/research_window.h"

#include <algorithm>
#include <string>

#include "ports/controls/colours.h"
#include "ports/controls/frmKAVCP_controls.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/campaign/research.h"
#include "rules/campaign/research_round.h"
#include "rules/reports/sounds_and_clips.h"
#include "windows/display/calendar_panels.h"

namespace kav {
namespace {

using namespace frmKAVCP;

// Passed to the main window's menu click, so the help box here opens the command bar's help.
constexpr int kHelpButton = 17;  // the command bar's help

// Light red for the failed-results line; a success is shown in yellow.
constexpr uint32_t kFailedRed = Rgb(255, 128, 128);


// The command points a side may place in a week over all openings: at two, Form_Load shows only
// Exit and Display_TechButtons greys every More.
constexpr int kMaxWeeklyPoints = 2;

// The label and button indexes of row 1..4 on each side's panel.
int ButtonIndex(bool british, int row) { return british ? row + 3 : row - 1; }
// Rows 1..4 map to British buttons 4..7 and German buttons 0..3; labels add 40, 30 or 50 for the
// British and 10, 0 or 20 for the Germans, e.g. British row 2 uses button 5 and labels 42, 32 and
// 52.
int OwnLabel(bool british, int row) { return (british ? 40 : 10) + row; }
int KnownLabel(bool british, int row) { return (british ? 30 : 0) + row; }
int PointsLabel(bool british, int row) { return (british ? 50 : 20) + row; }
// Maps a button back to its row for either side: 5 % 4 + 1 and 1 % 4 + 1 both give row 2.
int RowOfButton(int index) { return index % 4 + 1; }

}  // namespace

bool ResearchWindow::British() const { return g_.PlayerSide == SideCode::British; }
int16_t ResearchWindow::SideCP() { return Research_Side_Points(g_); }

void ResearchWindow::Form_Load()
{
    // The balances are brought up to date first, because RowLocked reads them when
    // Display_TechButtons runs below.
    Update_Tech_Balance(g_);
    completed_ = false;
    // Both side panels go to the same spot, so the one brought out covers the other.
    window_.Move(picLuftwaffe, 20, 56);
    window_.Move(picRAF, 20, 56);

    window_.SetBackColour(lblHeader, British() ? kBritishTitle : kGermanTitle);
    window_.BringOut(British() ? picRAF : picLuftwaffe);
    window_.SetCaption(Label2, "Command Points: " + Str(SideCP()));
    Begin_Research_Round(g_);

    window_.SetVisible(imgExit[0], true);
    window_.Move(imgExit[8], kResearchWindowWidth - 27, 2);
    window_.Move(shpWindow, 0, 0);
    window_.SetSize(shpWindow, kResearchWindowWidth, kResearchWindowHeight);
    constexpr int w = kResearchWindowWidth, h = kResearchWindowHeight;
    // Four lines draw an inner frame two pixels in from the edges, starting below the 15-pixel
    // title strip.
    window_.SetLine(linWindow[0], 2, 15, w - 2, 15);
    window_.SetLine(linWindow[1], 2, 15, 2, h - 3);
    window_.SetLine(linWindow[2], w - 3, 15, w - 3, h - 3);
    window_.SetLine(linWindow[3], 2, h - 3, w - 3, h - 3);

    // With the week's points used up, Complete and Cancel are hidden and only the third button,
    // Exit, is shown.
    const bool weekUsedUp = g_.ResearchPointsUsed >= kMaxWeeklyPoints;
    window_.SetVisible(imgButton[0], !weekUsedUp);
    window_.SetVisible(imgButton[1], !weekUsedUp);
    window_.SetVisible(imgButton[2], weekUsedUp);
    window_.SetVisible(lblResults, false);

    // Row counts start at zero on each opening, before the buttons read them, so points placed in
    // an earlier opening are not shown.
    areaPoints_.fill(0);
    Display_TechButtons();

    for (int row = 1; row <= 4; ++row) {
        // Both sides' own levels are filled in whichever side plays: German labels 11..14 show
        // areas 5..8, British labels 41..44 show areas 1..4.
        window_.SetCaption(lblValue[OwnLabel(false, row)], Str(ResearchLevel(g_, row + 4)));
        window_.SetCaption(lblValue[OwnLabel(true, row)], Str(ResearchLevel(g_, row)));
    }
    // Only three areas have a known opponent level, so the known label of row 4 is left as it is.
    const int16_t known[3] = {British() ? g_.KnownGermanGroundRadar : g_.KnownBritishGroundRadarCM,
                              British() ? g_.KnownGermanAirborneRadar : g_.KnownBritishAirborneRadarCM,
                              British() ? g_.KnownGermanDoctrine : g_.KnownBritishDoctrine};
    for (int row = 1; row <= 3; ++row) window_.SetCaption(lblValue[KnownLabel(British(), row)], Str(known[row - 1]));
    ShowPoints();

    window_.SetVisible(Label2, true);
    window_.Move(Shape1, 100, 24);
    window_.SetSize(Shape1, 139, 23);
}

// A British row locks when its balance falls below -2 (e.g. -3), a German one when it rises above
// 2; row 4 locks on bombing accuracy above 3 for the British, and on He 219 production above 3 or
// any He 219 availability for the Germans.
bool ResearchWindow::RowLocked(int row) const
{
    const GameState& g = g_;
    if (British()) {
        switch (row) {
        case 1: return g.GroundRadarBalance < -2;
        case 2: return g.AirborneRadarBalance < -2;
        case 3: return g.DoctrineBalance < -2;
        default: return g.BombingAccuracy > 3;
        }
    }
    switch (row) {
    case 1: return g.GroundRadarBalance > 2;
    case 2: return g.AirborneRadarBalance > 2;
    case 3: return g.DoctrineBalance > 2;
    default: return g.He219Production > 3 || g.He219Availability > 0;
    }
}

void ResearchWindow::Display_TechButtons()
{
    std::array<bool, 8> less{};
    std::array<bool, 8> more{};
    more.fill(true);
    const int used = g_.ResearchPointsUsed;
    for (int index = 0; index <= 7; ++index) {
        const bool holdsPoints = areaPoints_[static_cast<size_t>(RowOfButton(index))] > 0;
        const auto i = static_cast<size_t>(index);
        // Less works only once one or two points are placed this week, and only on a row holding
        // points from this opening; e.g. with one point used and row 3 holding 1, British button 6
        // is enabled.
        if (used == 1 || used == 2) less[i] = holdsPoints;
        // More goes grey at two used points, and on any negative count.
        if (used >= 2 || used < 0) more[i] = false;
    }
    // Locks switch off only the player's side's buttons, found through ButtonIndex.
    for (int row = 1; row <= 4; ++row) {
        if (!RowLocked(row)) continue;
        const auto i = static_cast<size_t>(ButtonIndex(British(), row));
        less[i] = false;
        more[i] = false;
    }
    for (int index = 0; index <= 7; ++index) {
        const auto i = static_cast<size_t>(index);
        window_.SetEnabled(imgLess[index], less[i]);
        window_.SetPicture(imgLess[index], less[i] ? Picture::LessButton : Picture::LessGreyed);
        window_.SetEnabled(imgMore[index], more[i]);
        window_.SetPicture(imgMore[index], more[i] ? Picture::MoreButton : Picture::MoreGreyed);
    }
}

void ResearchWindow::ShowPoints()
{
    // Refreshes the row counts, then the points left both on this window's label and on the main
    // window's.
    for (int row = 1; row <= 4; ++row)
        window_.SetCaption(lblValue[PointsLabel(British(), row)], Str(areaPoints_[static_cast<size_t>(row)]));
    window_.SetCaption(Label2, "Command Points: " + Str(SideCP()));
    Show_Command_Points_Label(g_, SideCP());
}

// A press without command points left buys nothing and counts nothing against the week.
void ResearchWindow::More(int row)
{
    // Only a point the rules accepted is counted on the row; the buttons are redrawn either way to
    // follow the week's count.
    if (Place_Research_Point(g_)) {
        areaPoints_[static_cast<size_t>(row)] += 1;
        ShowPoints();
    }
    Display_TechButtons();
}

void ResearchWindow::Less(int row)
{
    int16_t& points = areaPoints_[static_cast<size_t>(row)];
    // A row with no points gives nothing back, so taking back never goes past what this opening
    // placed.
    if (points > 0) {
        points -= 1;
        Take_Back_Research_Point(g_);
    }
    ShowPoints();
    Display_TechButtons();
}

void ResearchWindow::Get_Results()
{
    const ResearchRound round = Complete_Research_Round(g_, areaPoints_);
    for (int row = 1; row <= 4; ++row) {
        const auto r = static_cast<size_t>(row);
        // A row that failed keeps its earlier level and colour.
        if (!round.success[r]) continue;
        // The labels show the level the roll reached, not the cut on a pair's lead.
        const auto label = lblValue[OwnLabel(British(), row)];
        window_.SetCaption(label, Str(round.level[r]));
        window_.SetForeColour(label, kYellow);
    }
    window_.SetCaption(lblResults, round.anySuccess ? "Results:  Combat development was successful!"
                                                    : "Results:  Combat development failed!");
    window_.SetForeColour(lblResults, round.anySuccess ? kYellow : kFailedRed);
    // Every Less and More is greyed whatever the locks, so nothing can be changed after the roll.
    for (int index = 0; index <= 7; ++index) {
        window_.SetEnabled(imgLess[index], false);
        window_.SetPicture(imgLess[index], Picture::LessGreyed);
        window_.SetEnabled(imgMore[index], false);
        window_.SetPicture(imgMore[index], Picture::MoreGreyed);
    }
}

void ResearchWindow::Complete()
{
    window_.SetPicture(imgButton[0], Picture::ResearchButtons[0]);
    window_.SetVisible(imgButton[0], false);
    window_.SetVisible(imgButton[1], false);
    window_.SetVisible(imgButton[2], true);
    window_.SetVisible(lblResults, true);
    window_.SetVisible(Label2, false);
    // The frame is widened from around the points label to span the results line.
    window_.Move(Shape1, 12, 24);
    window_.SetSize(Shape1, 321, 23);
    // completed_ is set only after the results are shown; from then on Less, More, Complete and
    // Cancel are ignored.
    Get_Results();
    completed_ = true;
}

void ResearchWindow::Cancel()
{
    int sum = 0;
    // The placed points are handed back as one sum and zeroed, so a later Cancel gives back
    // nothing.
    for (int row = 1; row <= 4; ++row) sum += areaPoints_[static_cast<size_t>(row)];
    Give_Up_Research_Round(g_, sum);
    areaPoints_.fill(0);
    Show_Command_Points_Label(g_, SideCP());
}

void ResearchWindow::imgButton_MouseDown(int index)
{
    if (index < 0 || index > 2) return;
    Play_Sound(g_, Sound::Click);
    window_.SetPicture(imgButton[index], Picture::ResearchButtonsPressed[index]);
}

bool ResearchWindow::imgButton_MouseUp(int index)
{
    if (index < 0 || index > 2) return false;
    // Complete keeps the window open to show the results; Cancel and Exit close it, and Cancel
    // hands points back only before completion.
    if (index == 0) {
        if (!completed_) Complete();
        return false;
    }
    window_.SetPicture(imgButton[index], Picture::ResearchButtons[index]);
    if (index == 1 && !completed_) Cancel();
    return true;
}

void ResearchWindow::imgLess_MouseDown(int index)
{
    if (index < 0 || index > 7) return;
    Play_Sound(g_, Sound::Click);
    window_.SetPicture(imgLess[index], Picture::LessPressed);
}

void ResearchWindow::imgLess_MouseUp(int index)
{
    // Presses after completion change nothing.
    if (index < 0 || index > 7 || completed_) return;
    window_.SetPicture(imgLess[index], Picture::LessButton);
    Less(RowOfButton(index));
}

void ResearchWindow::imgMore_MouseDown(int index)
{
    if (index < 0 || index > 7) return;
    Play_Sound(g_, Sound::Click);
    window_.SetPicture(imgMore[index], Picture::MorePressed);
}

void ResearchWindow::imgMore_MouseUp(int index)
{
    if (index < 0 || index > 7 || completed_) return;
    window_.SetPicture(imgMore[index], Picture::MoreButton);
    More(RowOfButton(index));
}

void ResearchWindow::imgExit_MouseDown(int index)
{
    if (index == 0) window_.SetPicture(imgExit[0], Picture::CloseMarkPressed);
    if (index == 8) window_.SetPicture(imgExit[8], Picture::HelpMarkPressed);
}

void ResearchWindow::imgExit_MouseUp(int index)
{
    if (index == 0) window_.SetPicture(imgExit[0], Picture::CloseMark);
    if (index == 8) window_.SetPicture(imgExit[8], Picture::HelpMark);
}

bool ResearchWindow::imgExit_Click(int index)
{
    if (index != 0 && index != 8) return false;
    Play_Sound(g_, Sound::Click);
    // The help box keeps the window open; the close box hands back points not yet rolled and
    // closes it.
    if (index == 8) {
        g_.services.mainWindow->imgMMenu_Click(kHelpButton);
        return false;
    }
    if (!completed_) Cancel();
    return true;
}

}  // namespace kav
