// The gate that keeps the window's handlers out of a wait: a tick, a peer message or a second
// click on a running command that arrives while the night waits must not run inside it, and the
// player's clicks and keys during a peer's message follow it, each once.
#include "rules/protocol/wait.h"

#include "rules/reports/messages.h"

#include "ports/records/handler_gate.h"
#include "tests/rules/night/night_fixture.h"

namespace kav::testing {
namespace {

class HandlerGateTest : public NightFixture {
protected:
    std::vector<std::string> ran;

    // What the window's event processing tries during every wait of the fake platform.
    void DuringEveryWait(std::function<void()> events)
    {
        fakes.platform.onCall = [events = std::move(events)](const std::string& call) {
            if (call.rfind("Wait_Ms", 0) == 0) events();
        };
    }
    std::function<void()> Note(std::string what)
    {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(HandlerGateTest, NoGatedHandlerRunsInsideAWaitAndHeldMessagesFollowInOrder)
{
    std::vector<bool> accepted;
    DuringEveryWait([&] {
        accepted.push_back(RunGatedHandler(*g, GatedHandler::GameTick, 0, Note("tick")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::PeerMessage, 0, Note("message 1")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::Command, 16, Note("pause")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::PeerMessage, 0, Note("message 2")));
    });
    // The pulse of a tick posts a message and waits 300 ms.
    RunGatedHandler(*g, GatedHandler::GameTick, 0, [&] {
        ran.push_back("pulse");
        Post_Message(*g, "Raid detected");
        ran.push_back("pulse ends");
    });
    EXPECT_EQ(accepted, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(ran, (std::vector<std::string>{"pulse", "pulse ends", "message 1", "message 2"}))
        << "the tick and the click are dropped, the messages held until the pulse is over";
    EXPECT_EQ(fakes.platform.calls.CountStartingWith("Wait_Ms"), 1);
}

TEST_F(HandlerGateTest, OutsideAWaitOnlyTheSameCommandOrASecondTickIsShutOut)
{
    fakes.platform.onCall = nullptr;
    RunGatedHandler(*g, GatedHandler::Command, 1, [&] {
        EXPECT_FALSE(RunGatedHandler(*g, GatedHandler::Command, 1, Note("save again")));
        EXPECT_TRUE(RunGatedHandler(*g, GatedHandler::Command, 18, Note("speed")));
        EXPECT_TRUE(RunGatedHandler(*g, GatedHandler::GameTick, 0, [&] {
            EXPECT_FALSE(RunGatedHandler(*g, GatedHandler::GameTick, 0, Note("second tick")));
        }));
        EXPECT_FALSE(RunGatedHandler(*g, GatedHandler::PeerMessage, 0, Note("message")));
        ran.push_back("save");
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"speed", "save", "message"}));
    EXPECT_TRUE(RunGatedHandler(*g, GatedHandler::Command, 1, Note("save later")));
}

// A peer's message may wait a second on its sound, and a peer may send them one after another:
// the player's click that comes meanwhile was dropped, and with a flood every click was. It is
// carried out once the message is over, before the next message, each click once: two clicks on
// one button are two commands. The raid and Gruppe stepping, which the night's own waits let
// through, waits for the message as well, in its turn.
TEST_F(HandlerGateTest, AClickWhileAPeerMessageWaitsFollowsItBeforeTheNextMessage)
{
    std::vector<bool> accepted;
    g->gate->commandsThroughWaits.insert(6);
    DuringEveryWait([&] {
        accepted.push_back(RunGatedHandler(*g, GatedHandler::Command, 2, Note("zoom")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::Command, 2, Note("zoom again")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::Command, 6, Note("next Gruppe")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::PeerMessage, 0, Note("message 2")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::Command, 2, Note("zoom a third time")));
    });
    RunGatedHandler(*g, GatedHandler::PeerMessage, 0, [&] {
        ran.push_back("message 1");
        Wait_Ms(*g, 1000);
        ran.push_back("message 1 ends");
    });
    EXPECT_EQ(accepted, (std::vector<bool>(5, false)));
    EXPECT_EQ(ran, (std::vector<std::string>{"message 1", "message 1 ends", "zoom", "zoom again", "next Gruppe",
                                             "message 2", "zoom a third time"}));
    EXPECT_FALSE(PeerMessagesWait(*g));
}

// A key is held as a click is while a peer message is carried out, in its turn among the clicks.
// Any other wait lets the keys through at once, as it always has: the night's reports are
// waits, and the player steps through his Gruppen with X and Z while they show.
TEST_F(HandlerGateTest, AKeyWaitsForAPeerMessageAsAClickDoesAndForNothingElse)
{
    std::vector<bool> accepted;
    DuringEveryWait([&] {
        accepted.push_back(RunGatedHandler(*g, GatedHandler::Key, 'X', Note("X")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::Command, 2, Note("zoom")));
        accepted.push_back(RunGatedHandler(*g, GatedHandler::Key, 'X', Note("X again")));
    });
    RunGatedHandler(*g, GatedHandler::PeerMessage, 0, [&] {
        ran.push_back("message");
        Wait_Ms(*g, 1000);
        ran.push_back("message ends");
    });
    EXPECT_EQ(accepted, (std::vector<bool>(3, false)));
    EXPECT_EQ(ran, (std::vector<std::string>{"message", "message ends", "X", "zoom", "X again"}));

    ran.clear();
    accepted.clear();
    RunGatedHandler(*g, GatedHandler::GameTick, 0, [&] {
        ran.push_back("pulse");
        Wait_Ms(*g, 300);
        ran.push_back("pulse ends");
    });
    EXPECT_EQ(accepted, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ran, (std::vector<std::string>{"pulse", "X", "X again", "pulse ends"})) << "the click is dropped";
    EXPECT_FALSE(PeerMessagesWait(*g));
}

// Once the message is over, what the player gave during it is carried out, and a button's
// release waits a moment while the window works on. What he gives in that moment, a key or the
// mouse, follows what is still held from the message instead of slipping in before it; the
// click the release gives is its own and is carried out at once.
TEST_F(HandlerGateTest, WhatThePlayerGivesWhileHisHeldInputIsCarriedOutFollowsIt)
{
    int waits = 0;
    std::vector<bool> accepted;
    DuringEveryWait([&] {
        if (++waits == 1) {  // the message's sound
            RunGatedHandler(*g, GatedHandler::Mouse, 0, Note("press"));
            RunGatedHandler(*g, GatedHandler::Mouse, 0, [&] {
                ran.push_back("release");
                Wait_Ms(*g, 200);
                accepted.push_back(RunGatedHandler(*g, GatedHandler::Command, 2, Note("zoom")));
            });
            RunGatedHandler(*g, GatedHandler::Mouse, 0, Note("press again"));
            EXPECT_TRUE(PlayersInputWaits(*g));
        } else if (waits == 2) {  // the release's moment
            EXPECT_TRUE(PlayersInputWaits(*g));
            accepted.push_back(RunGatedHandler(*g, GatedHandler::Key, 'X', Note("X")));
            accepted.push_back(RunGatedHandler(*g, GatedHandler::Mouse, 0, Note("press a third time")));
        }
    });
    RunGatedHandler(*g, GatedHandler::PeerMessage, 0, [&] {
        ran.push_back("message");
        Wait_Ms(*g, 1000);
        ran.push_back("message ends");
    });
    EXPECT_EQ(accepted, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ran, (std::vector<std::string>{"message", "message ends", "press", "release", "zoom", "press again", "X",
                                             "press a third time"}));
    EXPECT_FALSE(PlayersInputWaits(*g));
    EXPECT_EQ(g->gate->playersHeld, 0);
}

TEST_F(HandlerGateTest, AHandlerThatThrowsLeavesTheGateOpen)
{
    EXPECT_THROW(RunGatedHandler(*g, GatedHandler::GameTick, 0, [&] { Zero_Unit(*g, 201); }), IndexError);
    EXPECT_TRUE(RunGatedHandler(*g, GatedHandler::GameTick, 0, Note("tick")));
    EXPECT_EQ(g->gate->waitDepth, 0);
    EXPECT_EQ(g->gate->handlersRunning, 0);
}

// A modal window holds the peer's messages however it was opened; they follow in order when
// the last one closes, or when the handler that opened it ends.
TEST_F(HandlerGateTest, PeerMessagesWaitForEveryModalWindowToClose)
{
    fakes.platform.onCall = nullptr;
    ModalWindowOpened(*g);
    ModalWindowOpened(*g);
    EXPECT_FALSE(RunGatedHandler(*g, GatedHandler::PeerMessage, 0, Note("message 1")));
    EXPECT_TRUE(RunGatedHandler(*g, GatedHandler::GameTick, 0, Note("tick")));
    EXPECT_FALSE(RunGatedHandler(*g, GatedHandler::PeerMessage, 0, Note("message 2")));
    ModalWindowClosed(*g);
    EXPECT_EQ(ran, (std::vector<std::string>{"tick"}));
    ModalWindowClosed(*g);
    EXPECT_EQ(ran, (std::vector<std::string>{"tick", "message 1", "message 2"}));

    RunGatedHandler(*g, GatedHandler::Command, 1, [&] {
        ModalWindowOpened(*g);
        EXPECT_FALSE(RunGatedHandler(*g, GatedHandler::PeerMessage, 0, Note("message 3")));
        ModalWindowClosed(*g);
        ran.push_back("save");
    });
    EXPECT_EQ(ran.back(), "message 3");
    EXPECT_EQ(g->gate->modalWindowsOpen, 0);
}

}  // namespace
}  // namespace kav::testing
