// The host quits its game while the client's player is somewhere in his: the host's quit comes
// over a real session on 127.0.0.1, the client's receive pump takes it as the program does, and
// the client's player is back at the game set-up with a fresh campaign, from whichever window
// he had open and whatever state his game was in, with nothing of the game left open for the
// next. A modal window keeps the quit waiting until the player closes it. The two computers are
// those of tests/ui/net/network_game.h: the client the real main window, the host the game's core
// (CTest label realtime).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "ports/controls/frmKAVCP_controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "rules/protocol/message_codec.h"
#include "tests/ui/catalogue_lookup.h"
#include "tests/ui/net/network_game.h"
#include "ui/dialogs/frmAnswer.h"
#include "ui/dialogs/frmGLevel.h"
#include "ui/dialogs/frmKAVFile.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/frmPopUp.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/main/frmKAV.h"
#include "ui/net/frmKAVCommo.h"
#include "ui/net/net_windows.h"
#include "windows/display/window_state.h"

namespace kav::testing {
namespace {

using namespace std::string_literals;

struct State {
    const char* name;
    // Puts the client's player there, through the windows; a box on the way is answered through
    // `modal`.
    std::function<void(NetworkGame&, ModalWindows& modal)> enter;
    // For a modal window: how the player closes it, once the quit waits behind it.
    std::function<void(QWidget*)> close;
    bool settingsDone = true;  // false: the scenario settings of the game's start are still open
};

void PlanningButton(NetworkGame& n, int button) { Click(n.Find(frmKAV::imgPButton[button])); }

TEST(PeerQuitOverTcp, TheHostsQuitBringsTheClientsPlayerToTheSetUpFromWherever)
{
    const State states[] = {
        {"the scenario settings at the game's start", [](NetworkGame&, ModalWindows&) {}, nullptr, false},
        {"the raid planner, a raid being planned",
         [](NetworkGame& n, ModalWindows&) {
             PlanningButton(n, 2);
             Click(n.Find(frmKAV::imgNewM));
             PickFirst(qobject_cast<QComboBox*>(n.Find(frmKAV::CboMissionT)));
             ASSERT_EQ(n.client().GamePhase, GamePhaseCode::RaidPlanner);
         },
         nullptr},
        {"the city list", [](NetworkGame& n, ModalWindows&) { PlanningButton(n, 1); }, nullptr},
        {"the unit list", [](NetworkGame& n, ModalWindows&) { PlanningButton(n, 5); }, nullptr},
        {"the week's special events card",
         [](NetworkGame& n, ModalWindows&) {
             n.client().services.notifications->WeekEventDrawn(n.client());
             ASSERT_TRUE(n.Find(frmKAV::picInfo)->isVisible());
         },
         nullptr},
        {"the chat, typing a line",
         [](NetworkGame& n, ModalWindows&) {
             Click(n.Find(frmKAV::imgMMenu[3]));
             ui::frmKAVCommo* chat = n.dialogs().Net().Chat();
             ASSERT_NE(chat, nullptr);
             Click(chat->Input());
             QTest::keyClicks(chat->Input(), "Hold on");
         },
         nullptr},
        {"waiting for the host after the planning",
         [](NetworkGame& n, ModalWindows& modal) {
             modal.WhenOpen([](QWidget* box) { Click(static_cast<ui::frmAnswer*>(box)->Button(2)); });
             PlanningButton(n, 6);
             ASSERT_EQ(n.client().PlanningHandover, 1);
         },
         nullptr},
        {"the night",
         [](NetworkGame& n, ModalWindows&) {
             n.HostSends(Control(SessionControlCode::NightReset));
             n.HostSends(Control(SessionControlCode::NightEnter));
             n.HostSends(NetMessage(MessageCode::NightStart).Finish());
             ASSERT_TRUE(n.Until([&] { return n.client().GamePhase == GamePhaseCode::PulseResolving; }));
         },
         nullptr},
        {"the night, paused",
         [](NetworkGame& n, ModalWindows&) {
             n.HostSends(Control(SessionControlCode::NightEnter));
             n.HostSends(NetMessage(MessageCode::PauseState).Number(1).Finish());
             ASSERT_TRUE(n.Until([&] { return n.client().Running == kPaused; }));
         },
         nullptr},
        {"the question box of the planning's end", [](NetworkGame& n, ModalWindows&) { PlanningButton(n, 6); },
         [](QWidget* box) { Click(static_cast<ui::frmAnswer*>(box)->Button(3)); }},
        {"the research window", [](NetworkGame& n, ModalWindows&) { PlanningButton(n, 7); },
         [](QWidget* research) { Click(test::FindChildControl<QWidget>(*research, frmKAVCP::imgExit[0])); }},
        {"the file window", [](NetworkGame& n, ModalWindows&) { Click(n.Find(frmKAV::imgMMenu[1])); },
         [](QWidget* file) { Click(static_cast<ui::frmKAVFile*>(file)->CancelButton()); }},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        ModalWindows modal;
        NetworkGame n(s.settingsDone);
        if (s.close) {
            // The quit comes while the window is open: it waits behind it, and the game with it.
            modal.WhenOpen([&](QWidget* open) {
                n.HostQuits();
                ASSERT_TRUE(n.Until([&] { return n.clientSession().MessagesWaiting() > 0; }));
                QTest::qWait(50);
                EXPECT_TRUE(n.client().InSession) << "the quit is taken only once the window is closed";
                EXPECT_TRUE(open->isVisible());
                s.close(open);
            });
        }
        s.enter(n, modal);
        if (!s.close) n.HostQuits();

        ASSERT_TRUE(n.Until([&] { return !n.client().InSession; })) << "the client stayed in the game";
        ASSERT_TRUE(n.Until([&] {
            const ui::frmPlayerSide* setUp = n.dialogs().OpenPlayerSide();
            return setUp != nullptr && setUp->isVisible();
        }));
        Game& g = n.client();
        EXPECT_FALSE(n.window().isVisible());
        EXPECT_EQ(g.GamePhase, GamePhaseCode::Planning);
        EXPECT_EQ(g.Week, 1);
        EXPECT_EQ(g.Running, kRunning) << "no pause of the game left";
        EXPECT_EQ(modal.unexpected, std::vector<std::string>{}) << "a box stood in the quit's way";
        // Nothing of the game the player had open stays for the next one.
        for (ControlId panel : {ControlId(frmKAV::picBMission), ControlId(frmKAV::picInfo), ControlId(frmKAV::imgMenuOff)})
            EXPECT_FALSE(n.Find(panel)->isVisibleTo(&n.window())) << panel.name;
        EXPECT_TRUE(n.Find(frmKAV::picPlanning)->isEnabled());
        EXPECT_EQ(Windows(g).InfoListKind, 0);
        EXPECT_EQ(Windows(g).MapClickMode, 0);
        EXPECT_EQ(n.dialogs().Net().Chat(), nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<ui::frmGLevel*>(w) && w->isVisible()) << "the scenario settings stay open";
        EXPECT_TRUE(n.dialogs().OpenPlanningAssistant() == nullptr || !n.dialogs().OpenPlanningAssistant()->isVisible());
    }
}

}  // namespace
}  // namespace kav::testing
