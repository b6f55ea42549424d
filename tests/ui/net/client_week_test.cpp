// A network game's week as the client's player sees it, the host's night and roll-over coming
// over a real session on 127.0.0.1 (tests/ui/net/network_game.h: the client the real main
// window, the host the game's core holding the client's campaign): the week's special-events
// card reads the points the panel reads, with the planning menu beneath it shut, and the night's
// first reports are stamped with the host's time. The sockets bring the messages as events, so
// these tests wait for them (CTest label realtime).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "ports/records/mission.h"
#include "rules/week/night_opening.h"
#include "windows/panels/game_panels.h"
#include "tests/ui/net/network_game.h"

namespace kav::testing {
namespace {

std::string Caption(NetworkGame& n, ControlId control)
{
    auto* label = qobject_cast<QLabel*>(n.Find(control));
    return label ? label->text().toStdString() : "<no label>";
}

// The host's player has the German side of the campaign the client's player plans, as after
// the game's start. The host's panels are the game's own (on its recording window): its week's
// card carries out the week's event, a research gain among them, as the client's does, or the
// two campaigns would differ after the roll-over.
Game& HostWithTheClientsCampaign(NetworkGame& n, GamePanels& hostPanels)
{
    Game& host = *n.host().g;
    host.services.panels = &hostPanels;
    static_cast<GameState&>(host) = static_cast<const GameState&>(n.client());
    host.GameType = GameTypeCode::NetworkHost;
    host.PlayerSide = SideCode::German;
    return host;
}

// The client's player has his week's card open at the start of week 2: the host's night of
// week 1, with no raid planned, ended at its first pulse and the host rolled the week over.
// The client has taken (and answered) the host's digest of the week's roll-over, the last
// message of it: what its player does from here is his week's.
void TheClientsWeekTwoBegins(NetworkGame& n, GamePanels& hostPanels)
{
    OpenNight(HostWithTheClientsCampaign(n, hostPanels));
    const std::string rollOverDigest = "170\xA6 3\xA6";  // the digest of point 3
    ASSERT_TRUE(n.Until([&] {
        const auto& taken = n.client().TurnTranscript;
        return std::any_of(taken.begin(), taken.end(), [&](const std::string& m) { return m.starts_with(rollOverDigest); });
    }));
    ASSERT_EQ(n.client().Week, 2);
    ASSERT_TRUE(n.Find(frmKAV::picCPoints)->isVisible());
}

// The week's card is on the client's screen, and its line of points reads what the panel's
// label reads, the points the client holds.
void ExpectCardAndPanelAgree(NetworkGame& n, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_TRUE(n.Find(frmKAV::picInfo)->isVisible());
    const std::string points = Str(n.client().BritishCP);
    EXPECT_EQ(Caption(n, frmKAV::Label14), "Available Command Points: " + points);
    EXPECT_EQ(Caption(n, frmKAV::lblCPoints), " Command Points: " + points);
}

// The British client's card: the planning menu beneath it takes no press, on its buttons or its
// close mark. Its Plan RAF Raid
// once opened the planner under the card, and a raid made there left the card with the week's
// points while the panel showed them spent. (How the card follows every spend, on both
// computers, is in tests/rules/net/week_over_the_pair_test.cpp.)
TEST(ClientOverTcp, TheWeeksCardShutsThePlanningMenuAndReadsThePointsThePanelReads)
{
    ModalWindows boxes;
    GamePanels hostPanels;
    NetworkGame n;
    TheClientsWeekTwoBegins(n, hostPanels);
    Game& client = n.client();
    ExpectCardAndPanelAgree(n, "as the week begins");
    const int16_t weekPoints = client.BritishCP;

    QTest::mouseClick(n.Find(frmKAV::imgPButton[2]), Qt::LeftButton);
    EXPECT_FALSE(n.Find(frmKAV::picBMission)->isVisible()) << "the raid planner opened under the card";
    if (n.Find(frmKAV::imgNewM)->isVisible()) QTest::mouseClick(n.Find(frmKAV::imgNewM), Qt::LeftButton);
    EXPECT_EQ(client.BritishCP, weekPoints);
    ExpectCardAndPanelAgree(n, "after the player's press on the planning menu");
    // Nor does the menu's own close mark end the planning from under the card.
    QTest::mouseClick(n.Find(frmKAV::imgExit[3]), Qt::LeftButton);
    n.Until([] { return false; }, 100);
    EXPECT_EQ(boxes.unexpected, std::vector<std::string>{}) << "the end of planning asked from under the card";
    EXPECT_EQ(client.PlanningHandover, 0);

    // Closed, the card leaves the menu to the player: his raid costs its points.
    Click(n.Find(frmKAV::imgExit[11]));
    Click(n.Find(frmKAV::imgPButton[2]));
    ASSERT_TRUE(n.Find(frmKAV::picBMission)->isVisible());
    Click(n.Find(frmKAV::imgNewM));
    EXPECT_EQ(Caption(n, frmKAV::lblCPoints), " Command Points: " + Str(weekPoints - 2));
    EXPECT_EQ(boxes.unexpected, std::vector<std::string>{});
}

std::vector<std::string> ClientsReports(NetworkGame& n)
{
    std::vector<std::string> lines;
    if (auto* list = qobject_cast<QListWidget*>(n.Find(frmKAV::lstMessages)))
        for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

// The night's first pulse posts the weather report on the host, and the client shows each line
// as it comes, stamped with its own clock: at the night's start that clock stood at the
// morning's 0900 until the host's first advance, where the host's reports read 1600.
TEST(ClientOverTcp, TheNightsFirstReportsCarryTheHostsTime)
{
    ModalWindows boxes;
    GamePanels hostPanels;
    NetworkGame n;
    // A raid slot taking off at the third pulse, as the client's planning left it on both: the
    // night goes on past its first pulse.
    n.client().Missions[FirstRaidSlot].TakeoffPulse = 3;
    Game& host = HostWithTheClientsCampaign(n, hostPanels);
    OpenNight(host);
    const std::vector<std::string>& hostReports = n.host().fakes.mainWindow.State(frmKAV::lstMessages).listItems;
    ASSERT_FALSE(hostReports.empty());
    ASSERT_EQ(hostReports.front().rfind("1600:  ", 0), 0u) << hostReports.front();
    ASSERT_TRUE(n.Until([&] { return ClientsReports(n).size() >= hostReports.size(); }));
    EXPECT_EQ(ClientsReports(n), hostReports);
    EXPECT_EQ(boxes.unexpected, std::vector<std::string>{});
}

}  // namespace
}  // namespace kav::testing
