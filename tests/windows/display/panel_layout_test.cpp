// The main window's panels by phase and side, the planning buttons by week, the game-type
// caption, and the closing screen, read back from the recording main window.
#include "windows/display/panel_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "tests/fakes/recording_services.h"
#include "windows/display/window_state.h"

namespace kav {
namespace {

using fakes::Position;
using namespace frmKAV;

class PanelLayout : public ::testing::Test {
protected:
    // Every test starts as a single-player game in week 12, with 14 British and 7 German command
    // points.
    PanelLayout()
    {
        g.services = fakes.AsServices();
        g.GameType = GameTypeCode::SinglePlayer;
        g.Week = 12;
        g.BritishCP = 14;
        g.GermanCP = 7;
        // One airfield and one city, for the map labels.
        g.Targets[3].Kind = KindCode::Airfield;
        // Target 3 is an airfield and target 4 a city, giving the layout one map label of each
        // kind to show or hide.
        g.Targets[4].Kind = KindCode::City;
    }

    const fakes::ControlState& State(ControlId c) const { return fakes.mainWindow.State(c); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

// What a layout leaves on one control. Visibility unset: the layout must not touch it (the map
// labels excepted, which the table always names); any other unset field is not looked at.
struct Expect {
    // Each optional left at {} skips its check. height is compared only with the second member of
    // the recorded size.
    ControlId control;
    std::optional<bool> visible = {};
    std::optional<Position> at = {};
    std::optional<int> height = {};
    std::optional<std::string> picture = {};
    std::optional<bool> enabled = {};
};

// One phase and side to lay out, with the controls to read back afterwards.
struct LayoutCase {
    int16_t phase;
    int16_t side;
    std::vector<Expect> expected;
};

TEST_F(PanelLayout, PlacesHeightsVisibilityAndPicturesByPhaseAndSide)
{
    // The raid panel keeps its place at 20,193 in every case that places it; only its height
    // changes.
    const Position column193{20, 193};
    // German planning places the unit panels but hides them, and shows only the airfield label.
    // The British raid planner moves button 6 down 32, to 248, and shows the city label on the
    // second map. During a pulse the raid panel is 320 high and the unit panels move down. Between
    // pulses on the German side the raid panel is 250 high and the unit panels show.
    const LayoutCase cases[] = {
        {GamePhaseCode::Planning, SideCode::German,
         {{imgPButton[6], true, Position{10, 216}},
          {PicUnitData2, false, Position{20, 310}, 350},
          {picUnitData, false, Position{20, 120}, 190},
          {picRaids, false, column193},
          {picPlanning, true, {}, {}, {}, true},
          {picOpns, true, {}, 100},
          {picMainMenu, true},
          {lblCPoints, true},
          {picMessages, false},
          {picAlert, false},
          {imgMMenu[1], {}, {}, {}, "336", true},
          {imgMMenu[8], false},
          {imgMMenu[16], {}, {}, {}, "591", false},
          {imgMMenu[18], {}, {}, {}, "609", false},
          {imgUInsignia, true},
          {ImgUInsignia2, false},
          {shpStaffel, true},
          {lblTarget[3], true},
          {lblTarget[4], false}}},
        {GamePhaseCode::RaidPlanner, SideCode::British,
         {{imgPButton[6], true, Position{10, 248}},
          {PicUnitData2, false, {}, 250},
          {picPlanning, true},
          {imgMMenu[1], {}, {}, {}, "336", true},
          {lblTarget[3], false},
          {lblTarget2[4], true}}},
        {GamePhaseCode::PulseResolving, SideCode::British,
         {{picRaids, true, column193, 320},
          {picUnitData, false, Position{20, 350}, 60},
          {PicUnitData2, false, Position{20, 410}, 345},
          {picInterceptors, false},
          {picPlanning, false, {}, {}, {}, false},
          {picOpns, true, {}, 190},
          {lblCPoints, false},
          {picMessages, true},
          {imgMMenu[1], {}, {}, {}, "347", false},
          {imgMMenu[9], true},
          {imgMMenu[16], {}, {}, {}, "544", true},
          {ImgUInsignia2, true},
          {shpStaffel, false},
          {lblTarget[3], false},
          {lblTarget[4], false}}},
        {GamePhaseCode::BetweenPulses, SideCode::German,
         {{picRaids, true, column193, 250},
          {picUnitData, true, Position{20, 350}, 60},
          {PicUnitData2, true, Position{20, 410}, 345},
          {picAlert, true},
          {picInterceptors, true},
          {imgMMenu[10], true},
          {picMessages, true}}},
        // A replay keeps the panels of the phase before; only the names leave the map.
        {GamePhaseCode::Replay, SideCode::German,
         {{picPlanning, std::nullopt},
          {picRaids, std::nullopt},
          {lblTarget[3], false},
          {lblTarget2[4], false}}},
    };
    for (const LayoutCase& c : cases) {
        // Fresh services for each case, so every state read back was set by this one Setup_GUI.
        fakes::FakeServices local;
        g.services = local.AsServices();
        g.GamePhase = c.phase;
        g.PlayerSide = c.side;
        Setup_GUI(g);
        for (const Expect& e : c.expected) {
            const fakes::ControlState& s = local.mainWindow.State(e.control);
            const std::string where = "phase " + std::to_string(c.phase) + " side " + std::to_string(c.side) + ": " +
                                      std::string(e.control.name) + "(" + std::to_string(e.control.index) + ")";
            if (e.visible) {
                EXPECT_EQ(s.visible, e.visible) << where;
            }
            // !e.visible is true only when no value was given, so a row expecting false is not
            // checked here. The map labels are skipped by name.
            if (!e.visible && e.control.name != lblTarget.name && e.control.name != lblTarget2.name) {
                EXPECT_EQ(s.visible, std::nullopt) << where;
            }
            if (e.at) {
                EXPECT_EQ(s.position, e.at) << where;
            }
            if (e.height) {
                // A height check stops at once when the layout set no size, since there is then
                // nothing to dereference.
                ASSERT_TRUE(s.size) << where;
                EXPECT_EQ(s.size->second, *e.height) << where;
            }
            if (e.picture) {
                EXPECT_EQ(s.picture, e.picture) << where;
            }
            if (e.enabled) {
                EXPECT_EQ(s.enabled, e.enabled) << where;
            }
        }
    }
}

TEST_F(PanelLayout, GermanUnitPanelLiesOverTheRaidPanelAtNight)
{
    g.GamePhase = GamePhaseCode::PulseResolving;
    g.PlayerSide = SideCode::German;
    Setup_GUI(g);
    // A higher front order lies nearer the front: the first unit panel covers the raids panel and
    // the second covers the first.
    EXPECT_GT(State(picUnitData).frontOrder, State(picRaids).frontOrder);
    EXPECT_GT(State(PicUnitData2).frontOrder, State(picUnitData).frontOrder);
}

// The two intercept buttons share one place and the night's layout shows both, at the night's
// start, at its first pulse and, on a network client, at every phase the host reports: the
// Gruppe on the unit panel keeps the one its sortie uses in front, never the city button. Night
// fighters use the intercept button; a Wilde Sau Gruppe hunts by sight and has neither.
TEST_F(PanelLayout, AtNightTheShownGruppeKeepsItsOwnInterceptButton)
{
    Unit& gruppe = g.Units[5];
    gruppe.Side = SideCode::German;
    gruppe.Status = StatusCode::Alert;
    g.PlayerSide = SideCode::German;
    g.SelectedUnit = 5;
    struct Case {
        int16_t phase;
        int16_t kind;
        bool intercept;
    };
    for (const Case& c : {Case{GamePhaseCode::PulseResolving, TypeCode::GermanNightfighter, true},
                          Case{GamePhaseCode::BetweenPulses, TypeCode::GermanNightfighter, true},
                          Case{GamePhaseCode::BetweenPulses, TypeCode::WildeSau, false}}) {
        SCOPED_TRACE(c.kind);
        g.GamePhase = c.phase;
        g.Missions[5].MissionType = c.kind;
        Setup_GUI(g);
        // Button 8 follows the mission kind. Button 12 stays hidden in every case, whatever the
        // phase.
        EXPECT_EQ(State(imgMMenu[8]).visible, c.intercept);
        EXPECT_EQ(State(imgMMenu[12]).visible, false);
    }
}

TEST_F(PanelLayout, CommandPointsBarBySideWithTwoBlanksAfterTheColon)
{
    g.GamePhase = GamePhaseCode::Planning;
    g.PlayerSide = SideCode::British;
    Setup_GUI(g);
    // The fixture's 14 and 7 points are read back with a leading blank. The bar colour and the
    // status menu's wording change with the side.
    EXPECT_EQ(fakes.mainWindow.Caption(lblCPoints), " Command Points:  14");
    EXPECT_EQ(State(lblCPoints).backColour, Rgb(181, 115, 66));
    EXPECT_EQ(fakes.mainWindow.Caption(lblMenu[5]), "Squadron Status");

    g.PlayerSide = SideCode::German;
    Setup_GUI(g);
    EXPECT_EQ(fakes.mainWindow.Caption(lblCPoints), " Command Points:  7");
    EXPECT_EQ(State(lblCPoints).backColour, Rgb(155, 176, 180));
    EXPECT_EQ(fakes.mainWindow.Caption(lblMenu[5]), "Gruppe Status");
}

TEST_F(PanelLayout, OnlyTheKnownSidesGetASideLook)
{
    g.GamePhase = GamePhaseCode::Planning;
    // Side 0 is neither side. No points caption, button position, caption colour or map label
    // visibility is set, yet button 6 is still made visible.
    g.PlayerSide = 0;
    Setup_GUI(g);
    EXPECT_EQ(fakes.mainWindow.Caption(lblCPoints), std::nullopt);
    EXPECT_EQ(State(imgPButton[6]).position, std::nullopt);
    EXPECT_EQ(State(imgPButton[6]).visible, true);  // the planning buttons' step still runs
    EXPECT_EQ(State(lblGameT).foreColour, std::nullopt);
    EXPECT_EQ(State(lblTarget[3]).visible, std::nullopt);
}

// The end of the campaign hides the planning menu; a campaign loaded at week 44 afterwards in the
// same run gets its planning buttons back, or it could never be planned or ended.
TEST_F(PanelLayout, PlanningButtonsComeBackUpToTheLastWeek)
{
    g.GamePhase = GamePhaseCode::Planning;
    g.PlayerSide = SideCode::British;
    // Week 45 is past the last week. The three planning panels are hidden and their buttons are
    // left alone.
    g.Week = 45;
    Setup_GUI(g);
    EXPECT_EQ(State(picPlanning).visible, false);
    EXPECT_EQ(State(picOpns).visible, false);
    EXPECT_EQ(State(picMainMenu).visible, false);
    EXPECT_EQ(State(imgPButton[2]).visible, std::nullopt);
    EXPECT_EQ(State(imgExit[3]).visible, std::nullopt);

    // Button 2 is hidden first, so its visibility after the second layout shows that the layout
    // set it.
    WindowControls(fakes.mainWindow).SetVisible(imgPButton[2], false);
    g.Week = 44;
    Setup_GUI(g);
    EXPECT_EQ(State(picPlanning).visible, true);
    for (int b : {0, 2, 6, 7}) EXPECT_EQ(State(imgPButton[b]).visible, true) << b;
    EXPECT_EQ(State(imgExit[3]).visible, true);
    // Buttons 1, 3 and 5 are placed 32 apart from 120, the same step that puts button 6 at 216 in
    // German planning.
    EXPECT_EQ(State(imgPButton[1]).position, (Position{10, 120}));
    EXPECT_EQ(State(imgPButton[3]).position, (Position{10, 152}));
    EXPECT_EQ(State(imgPButton[5]).position, (Position{10, 184}));
}

struct CaptionCase {
    int16_t gameType;
    int16_t side;
    int16_t british;
    int16_t german;
    std::optional<std::string> caption;
};

TEST_F(PanelLayout, GameTypeCaptionNamesTheDifficultyAsThePlayerFeelsIt)
{
    // The same German value of 4 reads Very Easy for the British player but Very Hard for the
    // German player when the British value is 0. Both values at 0 read Historical. Values with no
    // name here, such as 7 or 5, and an unknown side leave the game type followed by a blank. An
    // unknown game type gives no caption at all. The host and client names are spelt differently.
    const CaptionCase cases[] = {
        {GameTypeCode::NetworkHost, SideCode::German, 3, 2, "Multi-player (Host) - Easy"},
        {GameTypeCode::PlayByEmail, SideCode::German, 0, 4, "Play-by-Email - Very Hard"},
        {GameTypeCode::SinglePlayer, SideCode::British, 3, 0, "Single-player - Hard"},
        {GameTypeCode::SinglePlayer, SideCode::British, 3, 2, "Single-player - Hard"},
        {GameTypeCode::SinglePlayer, SideCode::British, 3, 4, "Single-player - Very Easy"},
        {GameTypeCode::SinglePlayer, SideCode::British, 0, 0, "Single-player - Historical"},
        {GameTypeCode::NetworkClient, SideCode::British, 1, 1, "Multiplayer (Caller) - Very Hard"},
        {GameTypeCode::NetworkClient, SideCode::British, 0, 7, "Multiplayer (Caller) "},
        {GameTypeCode::SinglePlayer, SideCode::German, 0, 5, "Single-player "},
        {GameTypeCode::SinglePlayer, 0, 2, 2, "Single-player "},
        {GameTypeCode::None, SideCode::British, 2, 2, std::nullopt},
    };
    for (const CaptionCase& c : cases) {
        g.GameType = c.gameType;
        g.PlayerSide = c.side;
        g.BritishDifficulty = c.british;
        g.GermanDifficulty = c.german;
        EXPECT_EQ(GameTypeCaption(g), c.caption) << c.gameType << " " << c.side << " " << c.british << " " << c.german;
    }
}

TEST_F(PanelLayout, CaptionLabelKeepsItsTextForAnUnknownGameTypeAndTakesTheSidesColour)
{
    g.GamePhase = GamePhaseCode::None;
    g.PlayerSide = SideCode::German;
    g.GameType = GameTypeCode::None;
    Setup_GUI(g);
    // An unknown game type leaves the caption unset, yet the label still takes the German colour.
    // A known type writes the caption and the British colour.
    EXPECT_EQ(fakes.mainWindow.Caption(lblGameT), std::nullopt);
    EXPECT_EQ(State(lblGameT).foreColour, Rgb(155, 176, 180));

    g.PlayerSide = SideCode::British;
    g.GameType = GameTypeCode::SinglePlayer;
    Setup_GUI(g);
    EXPECT_EQ(fakes.mainWindow.Caption(lblGameT), "Single-player - Historical");
    EXPECT_EQ(State(lblGameT).foreColour, Rgb(184, 157, 110));
}

// Play by e-mail saves only turn files: the save button is greyed in every phase.
TEST_F(PanelLayout, PlayByEmailSaveButtonIsGreyedEvenWhilePlanning)
{
    g.GameType = GameTypeCode::PlayByEmail;
    g.PlayerSide = SideCode::British;
    for (int16_t phase : {GamePhaseCode::Planning, GamePhaseCode::PulseResolving, GamePhaseCode::Replay}) {
        fakes::FakeServices local;
        g.services = local.AsServices();
        g.GamePhase = phase;
        Setup_GUI(g);
        // Picture 347, disabled, even in planning, where the layout table shows other game types
        // getting 336, enabled.
        EXPECT_EQ(local.mainWindow.Picture(imgMMenu[1]), "347") << phase;
        EXPECT_EQ(local.mainWindow.Enabled(imgMMenu[1]), false) << phase;
    }
}

TEST_F(PanelLayout, ClosingScreenStopsTheSoundsAndStartsTheFiveSecondTimer)
{
    // One call does all of this. The timer is read back for both its interval and being enabled.
    Closing_Screen(g);
    EXPECT_EQ(Windows(g).ClosingScreen, -1);
    EXPECT_EQ(fakes.mainWindow.Cursor(), 2);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrClosing).intervalMs, 5000);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrClosing).enabled, true);
    EXPECT_TRUE(fakes.calls.Contains("Stop_All_Sounds"));
}

}  // namespace
}  // namespace kav
