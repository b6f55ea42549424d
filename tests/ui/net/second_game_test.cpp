// Two network games one after the other in the same two programs, over a real session on
// 127.0.0.1: however the first game's ends of planning stood when it was quit, the second game's
// planning ends as a first game's does. The host sends its end and waits for the client's; the
// client's end of planning is its own and starts no night; and the night comes on both once both
// players have ended their planning. The two computers are those of tests/ui/net/network_game.h:
// the client the real main window, the host the game's core on its own panels (CTest label
// realtime).
#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/records/mission.h"
#include "rules/protocol/message_codec.h"
#include "tests/ui/net/network_game.h"
#include "ui/dialogs/frmAnswer.h"
#include "windows/main/planning_menu.h"
#include "windows/panels/game_panels.h"

namespace kav::testing {
namespace {

constexpr int kEndPlanningButton = 6;

bool InTheNight(const Game& g)
{
    return g.GamePhase == GamePhaseCode::PulseResolving || g.GamePhase == GamePhaseCode::BetweenPulses;
}

bool Received(const Game& g, const std::string& text)
{
    return std::find(g.peerStatusLines.begin(), g.peerStatusLines.end(), text) != g.peerStatusLines.end();
}

// The two computers, the host's player on his own panels.
class TwoGames {
public:
    TwoGames()
    {
        n.host().g->services.panels = &hostPanels_;
        HostPlaysTheClientsCampaign(true);
    }

    // The host's player has the German side of the campaign the client's player plans, which the
    // host's new campaign put on both computers. In the first game the host's program starts as
    // the client's did; in the next it keeps whatever its last game left it.
    void HostPlaysTheClientsCampaign(bool firstGame)
    {
        Game& host = *n.host().g;
        // A raid slot taking off at the third pulse, as the client's planning left it on both: the
        // night goes on past its first pulse.
        n.client().Missions[FirstRaidSlot].TakeoffPulse = 3;
        if (firstGame) {
            static_cast<GameState&>(host) = static_cast<const GameState&>(n.client());
        } else {
            static_cast<Campaign&>(host) = static_cast<const Campaign&>(n.client());
            static_cast<CampaignFigures&>(host) = static_cast<const CampaignFigures&>(n.client());
        }
        host.GameType = GameTypeCode::NetworkHost;
        host.PlayerSide = SideCode::German;
        host.InSession = true;
    }

    // The host's player presses END PLANNING and answers its question "Yes".
    void HostEndsPlanning() { imgPButton_Click(*n.host().g, kEndPlanningButton); }

    // The client's player presses END PLANNING and answers its question "Yes".
    void ClientEndsPlanning()
    {
        modal.WhenOpen([](QWidget* box) { Click(static_cast<ui::frmAnswer*>(box)->Button(2)); });
        Click(n.Find(frmKAV::imgPButton[kEndPlanningButton]));
    }

    // The client's player quits through his command bar.
    void ClientQuits() { Click(n.Find(frmKAV::imgMMenu[CommandButton::Quit])); }

    std::string ClientStatus()
    {
        auto* label = qobject_cast<QLabel*>(n.Find(frmKAV::lblMPStatus));
        return label ? label->text().toStdString() : "<no label>";
    }

    ModalWindows modal;  // before the game, so that it looks out for boxes all along

private:
    GamePanels hostPanels_;

public:
    NetworkGame n;
};

struct FirstGame {
    const char* name;
    // The first game's ends of planning, up to its end.
    std::function<void(TwoGames&)> play;
    // In the next game the client's player ends his planning first, else the host's.
    bool clientFirstNext;
};

TEST(SecondGameOverTcp, TheNextGamesPlanningEndsAsTheFirstGamesDoesWhateverTheLastGameLeft)
{
    const FirstGame firstGames[] = {
        {"the host ended his planning and quit",
         [](TwoGames& t) {
             t.HostEndsPlanning();
             ASSERT_TRUE(t.n.Until([&] { return Received(t.n.client(), Control(SessionControlCode::HostPlanningDone)); }));
             t.n.HostQuits();
         },
         true},
        {"the host took the client's end of planning and quit",
         [](TwoGames& t) {
             t.ClientEndsPlanning();
             ASSERT_TRUE(t.n.Until([&] { return Received(*t.n.host().g, Control(SessionControlCode::ClientPlanningDone)); }));
             t.n.HostQuits();
         },
         false},
        {"the client took the host's end of planning and quit",
         [](TwoGames& t) {
             t.HostEndsPlanning();
             ASSERT_TRUE(t.n.Until([&] { return Received(t.n.client(), Control(SessionControlCode::HostPlanningDone)); }));
             t.ClientQuits();
         },
         true},
    };
    for (const FirstGame& first : firstGames) {
        SCOPED_TRACE(first.name);
        TwoGames t;
        first.play(t);
        t.n.NextGame();
        t.HostPlaysTheClientsCampaign(false);
        Game& host = *t.n.host().g;
        Game& client = t.n.client();
        host.peerStatusLines.clear();
        client.peerStatusLines.clear();

        if (first.clientFirstNext) {
            t.ClientEndsPlanning();
            ASSERT_TRUE(t.n.Until([&] {
                return Received(host, Control(SessionControlCode::ClientPlanningDone)) ||
                       Received(host, Control(SessionControlCode::BothPlanningDone));
            }));
            EXPECT_FALSE(Received(host, Control(SessionControlCode::BothPlanningDone)))
                << "the client's end of planning told the host that both were done";
            t.n.Until([] { return false; }, 100);
            EXPECT_EQ(host.GamePhase, GamePhaseCode::Planning) << "the client's end started the host's night";
            EXPECT_EQ(client.GamePhase, GamePhaseCode::Planning);
            EXPECT_EQ(t.ClientStatus(), "Host is still planning...");
            t.HostEndsPlanning();
        } else {
            t.HostEndsPlanning();
            EXPECT_EQ(host.GamePhase, GamePhaseCode::Planning) << "the host's end started its night at once";
            EXPECT_TRUE(t.n.Until([&] { return Received(client, Control(SessionControlCode::HostPlanningDone)); }))
                << "the host's end of planning did not come";
            EXPECT_EQ(t.ClientStatus(), "Host is Ready...");
            t.ClientEndsPlanning();
        }
        EXPECT_TRUE(t.n.Until([&] { return InTheNight(host) && InTheNight(client); }))
            << "the host in phase " << host.GamePhase << ", the client in phase " << client.GamePhase;
        EXPECT_EQ(t.modal.unexpected, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace kav::testing
