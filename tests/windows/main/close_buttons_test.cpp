// The panels' close and size buttons: quitting, leaving the raid planner, closing the
// information window (the alert rule, the end of the week's special events) and the sizes.
#include "windows/display/window_state.h"
#include "windows/main/close_buttons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/unit.h"
#include "rules/savegame/game_file.h"
#include "tests/fakes/recording_services.h"
#include "tests/support/game_file_support.h"
#include "tests/support/sample_campaign.h"

namespace kav {
namespace {

using namespace frmKAV;

class CloseButtons : public ::testing::Test {
protected:
    // Members are built in declaration order, so fakes and game already exist here; the services
    // must be attached before any click, or nothing the tests read back would be recorded by the
    // fakes.
    CloseButtons()
    {
        g.services = fakes.AsServices();
        g.GameType = GameTypeCode::NetworkHost;
        g.PlayerSide = SideCode::British;
        WindowControls window(fakes.mainWindow);
        // Every control that Height reads gets a starting size of 100 by 10; without it
        // State(c).size would be empty and value() would throw std::bad_optional_access.
        window.SetSize(picMessages, 100, 10);
        window.SetSize(picInfo, 100, 10);
        window.SetSize(Shape1, 100, 10);
        window.SetSize(Shape2, 100, 10);
        window.SetSize(lstMessages, 100, 10);
        window.SetSize(lstInfo, 100, 10);
    }

    // A raid in `slot` with `aircraft` aircraft from squadron `squadron`, committed to it.
    void Raid(int slot, int16_t type, int16_t aircraft, int squadron = 0)
    {
        // The slot is an index into Missions; Activity 1 puts the raid in play for the British
        // side, and an aircraft count of 0 is what makes it an unmanned raid in the tests below.
        Mission& m = g.Missions[slot];
        m.Activity = 1;
        m.Side = SideCode::British;
        m.MissionType = type;
        m.Aircraft = aircraft;
        // A squadron of 0 means no unit is committed. Otherwise the unit's Mission field holds the
        // slot number, which is how a cancelled raid's squadron is found again.
        if (squadron > 0) {
            g.Units[squadron].Mission = static_cast<int16_t>(slot);
            g.Units[squadron].Status = StatusCode::Committed;
        }
    }

    // The height is the second member of the stored width and height pair.
    int Height(ControlId c) const { return fakes.mainWindow.State(c).size.value().second; }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    // A reference to the heap-held Game; it must stay declared after game, since it is bound to
    // *game when the fixture is built.
    Game& g = *game;
};

// Raid 31 has 120 aircraft, while raids 34 and 37 have none. Button 6 asks before leaving the
// planner: "No" changes nothing, and "Yes" cancels only the two empty raids.
TEST_F(CloseButtons, LeavingThePlannerCancelsEveryUnmannedRaidOnYesOnly)
{
    // -1 sets the raid-plan-complete flag on, so the question comes only from the empty raids.
    Windows(g).RaidPlanComplete = -1;
    g.BritishCP = 10;
    Raid(31, TypeCode::MainForce, 120);
    Raid(34, TypeCode::Spoof, 0, 50);
    Raid(37, TypeCode::MainForce, 0);

    // The fake dialogs take one queued answer for each answer box they show.
    fakes.dialogs.answers = {"No"};
    imgExit_Click(g, 6);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(fakes.dialogs.answerBoxes[0].text, "Raid planning is incomplete - Are you sure you want to exit?");
    EXPECT_EQ(g.Missions[34].Activity, 1);
    EXPECT_EQ(g.Missions[37].Activity, 1);
    EXPECT_TRUE(fakes.network.Texts().empty());
    EXPECT_EQ(g.BritishCP, 10);

    fakes.dialogs.answers = {"Yes"};
    imgExit_Click(g, 6);
    EXPECT_EQ(g.Missions[31].Aircraft, 120);
    EXPECT_EQ(g.Missions[34].Activity, 0);
    EXPECT_EQ(g.Missions[37].Activity, 0);
    // One message with code 46 goes out for each cancelled slot, in slot order. The points rise by
    // 4, from 10 to 14, for the two cancelled raids.
    EXPECT_EQ(fakes.network.Texts(), (std::vector<std::string>{"46\xA6 34\xA6", "46\xA6 37\xA6"}));
    EXPECT_EQ(g.BritishCP, 14);
    // The empty raid's squadron waits on alert again, given to nothing.
    EXPECT_EQ(g.Units[50].Status, StatusCode::Alert);
    EXPECT_EQ(g.Units[50].Mission, 0);
    EXPECT_EQ(fakes.mainWindow.Cursor(), 0);
}

// With raid 31 manned and the flag on, leaving the planner asks nothing and stops the map-move
// timer. MapShown is cleared first so the exit starts from a known map state.
TEST_F(CloseButtons, ACompletePlanClosesWithoutAQuestionAndAFreshRaidAsks)
{
    Windows(g).RaidPlanComplete = -1;
    Raid(31, TypeCode::MainForce, 120);
    Windows(g).MapShown = 0;
    imgExit_Click(g, 6);
    EXPECT_TRUE(fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(fakes.mainWindow.Timer(tmrMapMove).enabled, false);

    // Right after "Create a Raid": no kind, no squadrons, and the flag off.
    Windows(g).RaidPlanComplete = 0;
    // A raid with no kind and no aircraft counts as unmanned even with the flag off. Only slot 32
    // is cancelled, and raid 31 stays in play.
    Raid(32, TypeCode::None, 0);
    fakes.dialogs.answers = {"Yes"};
    imgExit_Click(g, 6);
    EXPECT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    EXPECT_EQ(g.Missions[32].Activity, 0);
    EXPECT_EQ(g.Missions[31].Activity, 1);
    // Only one text was sent in the whole test, so the first exit, which asked nothing, sent
    // nothing.
    EXPECT_EQ(fakes.network.Texts(), (std::vector<std::string>{"46\xA6 32\xA6"}));
}

// Button 1 is quit. The box uses style 1 and top mode 1. ClosingScreen stays 0 on "No" and becomes
// -1 on "Yes", which also starts tmrClosing at 5000 ms.
TEST_F(CloseButtons, TheQuitQuestionStandsHighAndYesStartsTheClosingScreen)
{
    fakes.dialogs.answers = {"No"};
    imgExit_Click(g, 1);
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    const AnswerBox& box = fakes.dialogs.answerBoxes[0];
    EXPECT_EQ(box.text, "Are you sure you want to quit Kavrolund?");
    EXPECT_EQ(box.title, "  Kavrolund");
    EXPECT_EQ(box.style, 1);
    EXPECT_EQ(box.topMode, 1);
    EXPECT_EQ(Windows(g).ClosingScreen, 0);

    fakes.dialogs.answers = {"Yes"};
    imgExit_Click(g, 1);
    EXPECT_EQ(Windows(g).ClosingScreen, -1);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrClosing).enabled, true);
    EXPECT_EQ(fakes.mainWindow.Timer(tmrClosing).intervalMs, 5000);
}

TEST_F(CloseButtons, SizesOfTheMessageListAndTheInformationWindow)
{
    // Button 4 enlarges the message list and button 5 shrinks it. The frame and list follow the
    // panel: 141 gives 123 and 121, and 75 gives 58 and 56.
    imgExit_Click(g, 4);
    EXPECT_EQ(Height(picMessages), 141);
    EXPECT_EQ(Height(Shape1), 141);
    EXPECT_EQ(Height(Shape2), 123);
    EXPECT_EQ(Height(lstMessages), 121);
    imgExit_Click(g, 5);
    EXPECT_EQ(Height(picMessages), 75);
    EXPECT_EQ(Height(Shape1), 75);
    EXPECT_EQ(Height(Shape2), 58);
    EXPECT_EQ(Height(lstMessages), 56);

    struct Case {
        int16_t side;
        int panel, list;
    };
    // Button 9 enlarges the information window to a height that depends on the side, with the list
    // 4 below the panel (762 and 758, or 214 and 210). Button 10 returns it to 72 and 56 for
    // either side.
    for (const Case& c : {Case{SideCode::British, 762, 758}, Case{SideCode::German, 214, 210}}) {
        g.PlayerSide = c.side;
        imgExit_Click(g, 9);
        EXPECT_EQ(Height(picInfo), c.panel);
        EXPECT_EQ(Height(lstInfo), c.list);
        // The two buttons are stacked, and the one in front is the size not currently shown.
        EXPECT_GT(fakes.mainWindow.State(imgExit[10]).frontOrder, fakes.mainWindow.State(imgExit[9]).frontOrder);
        imgExit_Click(g, 10);
        EXPECT_EQ(Height(picInfo), 72);
        EXPECT_EQ(Height(lstInfo), 56);
        EXPECT_GT(fakes.mainWindow.State(imgExit[9]).frontOrder, fakes.mainWindow.State(imgExit[10]).frontOrder);
    }
}

// List kind 3 is the unit list. Listed units 4 and 5 are committed and resting, so closing the
// window is refused with a notice. Unit 6 is on alert but does not count, because only UnitListMap
// rows are checked.
TEST_F(CloseButtons, TheGermanUnitListStaysWhileNoListedGruppeIsOnAlert)
{
    g.PlayerSide = SideCode::German;
    Windows(g).InfoListKind = 3;
    g.UnitListCount = 2;
    g.UnitListMap.At(1) = 4;
    g.UnitListMap.At(2) = 5;
    g.Units[4].Status = StatusCode::Committed;
    g.Units[5].Status = StatusCode::Rest;
    g.Units[6].Status = StatusCode::Alert;  // on alert, but not listed
    imgExit_Click(g, 11);
    ASSERT_EQ(fakes.dialogs.notices.size(), 1u);
    EXPECT_EQ(fakes.dialogs.notices[0].text, " At least one gruppen must be on alert!");
    EXPECT_EQ(fakes.dialogs.notices[0].width, 5550);
    // An empty optional means the refused close never set the panel's visibility, and InfoListKind
    // stays 3.
    EXPECT_FALSE(fakes.mainWindow.Visible(picInfo).has_value());
    EXPECT_EQ(Windows(g).InfoListKind, 3);

    // Never refused: a listed Gruppe on alert, the British unit list, another German list.
    struct Case {
        int16_t side, kind, status;
    };
    for (const Case& c : {Case{SideCode::German, 3, StatusCode::Alert}, Case{SideCode::British, 3, StatusCode::Rest},
                          Case{SideCode::German, 1, StatusCode::Rest}}) {
        g.PlayerSide = c.side;
        Windows(g).InfoListKind = c.kind;
        g.Units[5].Status = c.status;
        // The panel is shown again on each pass, so each close is seen hiding it afresh.
        WindowControls(fakes.mainWindow).SetVisible(picInfo, true);
        imgExit_Click(g, 7);
        EXPECT_EQ(fakes.mainWindow.Visible(picInfo), false) << c.side << " " << c.kind;
        EXPECT_EQ(fakes.mainWindow.Visible(picPlanning), true);
        EXPECT_EQ(Windows(g).InfoListKind, 0);
    }
    // The count is still the one notice from the refusal, so none of the three cases was refused.
    EXPECT_EQ(fakes.dialogs.notices.size(), 1u);
    EXPECT_TRUE(fakes.mainWindow.IsParked(shpID));
    EXPECT_EQ(fakes.mainWindow.Visible(imgExit[7]), false);
}

// Adds a scratch installation with a Saved Games folder and a filled sample campaign, played
// single-player as German. List kind 5 is the special events window, and aircraft type 20 is
// German with ATURN set to 1.
class SpecialEventsClose : public CloseButtons {
protected:
    SpecialEventsClose()
    {
        // The folder must exist for the autosave to be written; the failure test removes it again.
        std::filesystem::create_directories(folder.Path() / "Saved Games");
        fakes.platform.installationFolder = folder.Path().string();
        sample::FillCampaign(g);
        g.GameType = GameTypeCode::SinglePlayer;
        g.PlayerSide = SideCode::German;
        Windows(g).InfoListKind = 5;
        g.AircraftTypes.Writable()[20].ATURN = 1;
        g.AircraftTypes.Writable()[20].SIDE = SideCode::German;
    }
    std::string AutoSave() const { return (folder.Path() / "Saved Games" / "AutoSave2.btl").string(); }

    testing::ScratchFolder folder;
};

// In week 1, closing shows the new-aircraft list once and writes no autosave.
TEST_F(SpecialEventsClose, WeekOneAnnouncesTheNewAircraftAndSavesNothing)
{
    g.Week = 1;
    imgExit_Click(g, 11);
    EXPECT_EQ(fakes.dialogs.newAircraftLists.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(AutoSave()));
    EXPECT_EQ(Windows(g).InfoListKind, 0);
}

// From week 2, the close writes AutoSave2.btl, which a second game then loads and saves under
// another name.
TEST_F(SpecialEventsClose, FromWeekTwoTheSecondAutosaveLoadsBackToTheSameCampaign)
{
    g.Week = 2;
    g.AircraftTypes.Writable()[20].ATURN = 2;
    imgExit_Click(g, 7);
    EXPECT_EQ(fakes.dialogs.newAircraftLists.size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(AutoSave()));
    // The wait over, the planning's default pointer.
    EXPECT_EQ(fakes.mainWindow.Cursor(), kDefaultPointer);

    // Loaded and saved again elsewhere, it gives the same file back but for the path it holds.
    testing::FakedGame loaded;
    loaded.fakes.platform.installationFolder = folder.Path().string();
    SetGameFilePath(loaded.g(), AutoSave());
    ASSERT_TRUE(Game_File(loaded.g(), GameFileMode::Load));
    EXPECT_EQ(loaded.g().Week, 2);
    SetGameFilePath(loaded.g(), folder.File("again.btl"));
    ASSERT_TRUE(Game_File(loaded.g(), GameFileMode::Save));
    std::vector<std::string> again = testing::Lines(testing::ReadFile(folder.File("again.btl")));
    std::vector<std::string> saved = testing::Lines(testing::ReadFile(AutoSave()));
    // The size check keeps two near-empty files from passing the comparison. Only each file's
    // first line is dropped before the rest are compared.
    ASSERT_GT(saved.size(), 100u);
    again.erase(again.begin());
    saved.erase(saved.begin());
    EXPECT_EQ(again, saved);
}

// With Saved Games removed, the save fails and shows a "File Error!" box, yet picInfo is still
// hidden and the list kind is reset.
TEST_F(SpecialEventsClose, AFailedAutosaveShowsItsBoxAndTheWindowClosesAllTheSame)
{
    g.Week = 6;
    std::filesystem::remove_all(folder.Path() / "Saved Games");
    WindowControls(fakes.mainWindow).SetVisible(picInfo, true);
    imgExit_Click(g, 11);
    EXPECT_FALSE(fakes.dialogs.answerBoxes.empty());
    EXPECT_EQ(fakes.dialogs.answerBoxes.back().title, "  File Error!");
    EXPECT_EQ(fakes.mainWindow.Visible(picInfo), false);
    EXPECT_EQ(Windows(g).InfoListKind, 0);
}

TEST_F(CloseButtons, PressedAndReleasedPictures)
{
    struct Case {
        int index;
        const char* pressed;
        const char* released;
    };
    // Pictures are named by number, with pressed one above released. Buttons 4 and 9, 5 and 10,
    // and 6 and 0 share their pairs.
    for (const Case& c : {Case{1, "634", "633"}, Case{4, "361", "360"}, Case{9, "361", "360"}, Case{5, "363", "362"},
                          Case{10, "363", "362"}, Case{8, "616", "615"}, Case{12, "321", "320"},
                          Case{6, "365", "364"}, Case{0, "365", "364"}}) {
        imgExit_MouseDown(g, c.index);
        EXPECT_EQ(fakes.mainWindow.Picture(imgExit[c.index]), c.pressed) << c.index;
        imgExit_MouseUp(g, c.index);
        EXPECT_EQ(fakes.mainWindow.Picture(imgExit[c.index]), c.released) << c.index;
    }
    // Letting go of one of the stacked pair offers the other size.
    imgExit_MouseUp(g, 4);
    EXPECT_GT(fakes.mainWindow.State(imgExit[5]).frontOrder, fakes.mainWindow.State(imgExit[4]).frontOrder);
    imgExit_MouseUp(g, 5);
    EXPECT_GT(fakes.mainWindow.State(imgExit[4]).frontOrder, fakes.mainWindow.State(imgExit[5]).frontOrder);
}

}  // namespace
}  // namespace kav
