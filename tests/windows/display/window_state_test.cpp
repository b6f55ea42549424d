// The window layer's own state: no member of the game, so a rule, which sees the game alone,
// cannot name it; one for each game; and left as the windows left it by a save, a load and a new
// campaign, which neither write nor reset it.
#include "tests/support/own_installation.h"
#include "windows/display/window_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ports/game.h"
#include "rules/reference/binary_data_files.h"
#include "rules/savegame/game_file.h"
#include "rules/week/new_game.h"
#include "tests/fakes/recording_services.h"
#include "windows/main/window_notifications.h"

namespace kav {
namespace {

// Each of these is the window layer's: a member of WindowState, none of the game or its state.
#define KAV_WINDOWS_OWN(member)                                                         \
    template <class T>                                                                  \
    concept Names_##member = requires(T& t) { t.member; };                              \
    static_assert(Names_##member<WindowState> && !Names_##member<Game> && !Names_##member<GameState>, \
                  #member " is the window layer's own state")

KAV_WINDOWS_OWN(MapClickMode);
KAV_WINDOWS_OWN(WaypointDrag);
KAV_WINDOWS_OWN(ChatSavedClickMode);
KAV_WINDOWS_OWN(PlaneFilter);
KAV_WINDOWS_OWN(InfoListKind);
KAV_WINDOWS_OWN(SelectedTarget);
KAV_WINDOWS_OWN(MapShown);
KAV_WINDOWS_OWN(FileDialogMode);
KAV_WINDOWS_OWN(RepeatAction);
KAV_WINDOWS_OWN(InfoSortColumn);
KAV_WINDOWS_OWN(SelectedStaffel);
KAV_WINDOWS_OWN(ReplaceMode);
#undef KAV_WINDOWS_OWN

// The game's handle lets nobody but Windows(g) at the state, not even to drop it.
template <class T>
concept OpensTheHandle = requires(T& g) { g.windowState.state_; };
static_assert(!OpensTheHandle<Game>);

// A click into the chat input saves the map's click mode; sending the line puts it back (0 when
// the input was never clicked).
TEST(WindowState, ChatTypingSavesTheClickModeAndSendingPutsItBack)
{
    Game g;
    WindowNotifications windows;
    Windows(g).MapClickMode = 19;
    windows.ChatTypingEnded(g);
    EXPECT_EQ(Windows(g).MapClickMode, 0) << "never clicked: the saved mode is 0";

    Windows(g).MapClickMode = 19;
    windows.ChatTypingBegan(g);
    EXPECT_EQ(Windows(g).MapClickMode, kChatTypingClickMode);
    windows.ChatTypingEnded(g);
    EXPECT_EQ(Windows(g).MapClickMode, 19);
}

// A map order carried out or refused, or a side out of points, ends the map click waiting for it.
TEST(WindowState, AMapOrderEndedOrPointsRunOutDropTheMapClick)
{
    Game g;
    WindowNotifications windows;
    for (int mode : {2, 3, 4}) {
        Windows(g).MapClickMode = mode;
        windows.MapOrderEnded(g);
        EXPECT_EQ(Windows(g).MapClickMode, 0) << mode;
        Windows(g).MapClickMode = mode;
        windows.CommandPointsRanOut(g);
        EXPECT_EQ(Windows(g).MapClickMode, 0) << mode;
    }
}

TEST(WindowState, EachGameHasItsOwnMadeOnFirstUse)
{
    // The host's and the client's games of one process, as the network tests hold them.
    auto host = std::make_unique<Game>();
    auto client = std::make_unique<Game>();
    WindowState& hostWindows = Windows(*host);
    EXPECT_EQ(hostWindows, WindowState{}) << "a game's windows start with nothing chosen";
    hostWindows.MapClickMode = 7;
    hostWindows.FileWindowChoice = "host.btl";

    EXPECT_EQ(&Windows(*host), &hostWindows) << "made once, then the same";
    EXPECT_EQ(&Windows(static_cast<const Game&>(*host)), &hostWindows);
    EXPECT_NE(&Windows(*client), &hostWindows);
    EXPECT_EQ(Windows(*client), WindowState{});

    // A game's whole state handed to the other computer's game leaves each its own windows.
    static_cast<GameState&>(*client) = static_cast<const GameState&>(*host);
    EXPECT_EQ(Windows(*client), WindowState{});
    EXPECT_EQ(Windows(*host).MapClickMode, 7);
}

class WindowStateOfACampaign : public ::testing::Test {
protected:
    WindowStateOfACampaign()
    {
        fakes.platform.installationFolder = kav::testing::OwnInstallation();
        g.services = fakes.AsServices();
        g.AircraftFilePath = std::string(KAV_STAGE_DIR) + "/data/aircraft.dat";
        Binary_Data_Files(g, BinaryDataOperation::LoadAircraft);
        Binary_Data_Files(g, BinaryDataOperation::LoadEvents);
        g.GameType = GameTypeCode::SinglePlayer;
        g.PlayerSide = SideCode::British;
        g.ComputerSide = ComputerSideCode::German;
        g.dice.Seed(11);
        New_Game(g);
    }

    // What a player left on the windows in the middle of the week's planning.
    void PlanOnTheWindows()
    {
        WindowState& w = Windows(g);
        w.MapClickMode = 3;
        w.WaypointDrag = 4;
        w.PlaneFilter = 6;
        w.InfoListKind = InfoList::Cities;
        w.SelectedTarget = 40;
        w.MapShown = 1;
        w.ViewCentreX = 321.5f;
        w.FileWindowChoice = "week3.btl";
        w.InfoSortColumn = SortColumn::CitySize;
        w.SelectedStaffel = 2;
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
};

TEST_F(WindowStateOfACampaign, ASaveALoadAndANewCampaignLeaveIt)
{
    const std::string untouched = CampaignToGameFile(g).value();
    PlanOnTheWindows();
    const WindowState planned = Windows(g);
    EXPECT_EQ(CampaignToGameFile(g).value(), untouched) << "the game file holds nothing of the windows";

    g.Week = 9;
    ASSERT_TRUE(LoadCampaignFromGameFile(g, untouched));
    EXPECT_EQ(g.Week, 1);
    EXPECT_EQ(Windows(g), planned);

    New_Game(g);
    EXPECT_EQ(Windows(g), planned);
}

}  // namespace
}  // namespace kav
