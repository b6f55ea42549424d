// The recording fakes that the engine's tests lean on: they must keep the latest state of
// every control apart by name and index, answer boxes as scripted, and log calls in order.
#include "tests/fakes/recording_services.h"

#include <gtest/gtest.h>

#include "engine/core/checked_array.h"

namespace kav::fakes {
namespace {

TEST(DefaultServices, EveryServiceCanBeCalledAndDoesNothing)
{
    Services s;
    s.mainWindow->SetCaption("lblTime", kNoIndex, "1600 hrs");
    s.display->Get_Raid(31);
    s.network->Send(6, "5\xA6");
    s.media->Play_SoundBuffer(18, true, false);
    s.platform->Wait_Ms(300);
    // The quiet dialogs answer an empty string even for an "OK" box, unlike FakeDialogs, which
    // falls back to the first button.
    EXPECT_EQ(s.dialogs->ShowAnswer({"  File Error!", "Cannot open file", "OK", 0}), "");
    EXPECT_EQ(s.opponent->Estimate_Raid_Size(31), std::nullopt);
    EXPECT_FALSE(s.opponent->PointInMapArea(1, 10, 10));
    // Check_MoralFibre is the one quiet query shown answering true; the other yes/no queries here
    // answer false.
    EXPECT_TRUE(s.panels->Check_MoralFibre());
    EXPECT_FALSE(s.media->ShowClip(50, "Lancaster"));
    EXPECT_EQ(s.platform->InstallationFolder(), ".");
    // Two games share the same quiet instances.
    EXPECT_EQ(Services{}.mainWindow, s.mainWindow);
}

// Each setter overwrites what was stored for its name and index, so the second caption replaces
// the first and imgMission(5) stays apart from imgMission2(5).
TEST(FakeMainWindow, KeepsTheLatestStatePerControlAndIndex)
{
    FakeMainWindow w;
    w.SetCaption("lblTakeOffP", kNoIndex, "1750 hrs");
    w.SetCaption("lblTakeOffP", kNoIndex, "1840 hrs");
    w.Move("imgMission", 5, 100, 200);
    w.Move("imgMission", 6, kParked, kParked);
    w.Move("imgMission2", 5, 50, 100);
    w.SetVisible("imgMission", 5, true);
    w.SetPicture("imgMMenu", 18, 610);
    // LoadPicture stores its path where Picture reads it back, just as SetPicture's number 610
    // comes back as the text "610".
    w.LoadPicture("imgMission", 5, "\\icons\\rafraid1.ico");
    w.SetLine("linFacing", 5, 100, 200, 100, 170);
    w.SetBackColour("lblMPStatus", kNoIndex, 0x000000FF);

    EXPECT_EQ(w.Caption("lblTakeOffP"), "1840 hrs");
    // A control that was never set answers nullopt rather than an empty caption, which lets a test
    // tell "never set" from "set to nothing".
    EXPECT_EQ(w.Caption("lblTOTP"), std::nullopt);
    EXPECT_EQ(w.PositionOf("imgMission", 5), (Position{100, 200}));
    EXPECT_EQ(w.PositionOf("imgMission2", 5), (Position{50, 100}));
    EXPECT_FALSE(w.IsParked("imgMission", 5));
    EXPECT_TRUE(w.IsParked("imgMission", 6));
    EXPECT_EQ(w.Visible("imgMission", 5), true);
    // Index 6 was only moved, and a move does not record visibility, so Visible still answers
    // nullopt.
    EXPECT_EQ(w.Visible("imgMission", 6), std::nullopt);
    EXPECT_EQ(w.Picture("imgMMenu", 18), "610");
    EXPECT_EQ(w.Picture("imgMMenu", 16), std::nullopt);
    EXPECT_EQ(w.Picture("imgMission", 5), "\\icons\\rafraid1.ico");
    EXPECT_EQ(w.Line("linFacing", 5), (LineEnds{100, 200, 100, 170}));
    EXPECT_EQ(w.Control("lblMPStatus").backColour, 0x000000FFu);
    // A single control and element 0 of an array are different controls.
    w.SetCaption("lblAlert", 0, "12");
    // With no index given, Caption asks for the single control, so element 0's caption is not
    // found.
    EXPECT_EQ(w.Caption("lblAlert"), std::nullopt);
    EXPECT_EQ(w.Caption("lblAlert", 0), "12");
}

TEST(FakeMainWindow, FrontOrderListsTimersAndSizes)
{
    FakeMainWindow w;
    w.BringToFront("imgCP", 1);
    w.BringToFront("imgCP", 2);
    // Bringing imgCP(1) forward again gives it a later order than imgCP(2); a control never
    // brought forward keeps order 0.
    w.BringToFront("imgCP", 1);
    EXPECT_GT(w.Control("imgCP", 1).frontOrder, w.Control("imgCP", 2).frontOrder);
    EXPECT_EQ(w.Control("imgCP", 3).frontOrder, 0);

    w.ListAddItem("lstMessages", kNoIndex, "old");
    // ListClear drops "old", so only the items added after it remain, in the order they were
    // added.
    w.ListClear("lstMessages", kNoIndex);
    w.ListAddItem("lstMessages", kNoIndex, "1610 Raid detected");
    w.ListAddItem("lstMessages", kNoIndex, "1620 Flak over Essen");
    EXPECT_EQ(w.Control("lstMessages").listItems,
              (std::vector<std::string>{"1610 Raid detected", "1620 Flak over Essen"}));

    w.SetTimerInterval("tmrGame", 1000);
    // The latest enabled state wins and the interval survives the toggling; a timer never touched
    // answers nullopt.
    w.SetTimerEnabled("tmrGame", false);
    w.SetTimerEnabled("tmrGame", true);
    EXPECT_EQ(w.Timer("tmrGame").enabled, true);
    EXPECT_EQ(w.Timer("tmrGame").intervalMs, 1000);
    EXPECT_EQ(w.Timer("tmrGSpeed").enabled, std::nullopt);

    // Unlike the optional getters, Width answers 0 for a control that was never sized.
    EXPECT_EQ(w.Width("imgMission", 1), 0);
    w.SetSize("imgMission", 1, 32, 24);
    EXPECT_EQ(w.Width("imgMission", 1), 32);
    EXPECT_EQ(w.Height("imgMission", 1), 24);

    w.Load_Cursor(2);
    EXPECT_EQ(w.Cursor(), 2);
}

TEST(FakeMainWindow, LogsReadableLines)
{
    FakeMainWindow w;
    w.Load_Cursor(2);
    w.SetCaption("lblCPoints", kNoIndex, " Command Points:  5");
    w.Move("imgMission", 31, -300, -300);
    w.SetEnabled("imgMMenu", 18, false);
    // A colour is logged as &H with eight hex digits, so 0x00FFFF appears as &H0000FFFF; kNoIndex
    // leaves out the bracketed index, and booleans log as on/off.
    w.SetBorderColour("linFacing", 3, 0x00FFFF);
    w.SetTimerEnabled("tmrTime", true);
    EXPECT_EQ(w.calls.Entries(), (std::vector<std::string>{
                                     "Load_Cursor 2",
                                     "SetCaption lblCPoints \" Command Points:  5\"",
                                     "Move imgMission(31) -300 -300",
                                     "SetEnabled imgMMenu(18) off",
                                     "SetBorderColour linFacing(3) &H0000FFFF",
                                     "SetTimerEnabled tmrTime on",
                                 }));
}

TEST(FakeDialogs, AnswersAsScriptedThenWithTheFirstButton)
{
    FakeDialogs d;
    d.answers = {"No", "Cancel"};
    EXPECT_EQ(d.ShowAnswer({"  Kavrolund", "Quit this game?", "Yes/No", 0}), "No");
    EXPECT_EQ(d.ShowAnswer({"  Kavrolund", "Overwrite?", "OK/Cancel", 0}), "Cancel");
    struct Case { const char* buttons; const char* expected; };
    // After the script runs out, the answer is the first button of the slash-separated list; ""
    // and "None" both give an empty answer.
    const Case cases[] = {{"OK", "OK"}, {"Yes/No", "Yes"}, {"OK/Cancel", "OK"}, {"", ""}, {"None", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(d.ShowAnswer({"  t", "x", c.buttons, 1}), c.expected) << c.buttons;

    // All seven boxes are kept, the two scripted ones included, in the order they were shown.
    ASSERT_EQ(d.answerBoxes.size(), 7u);
    EXPECT_EQ(d.answerBoxes[0].title, "  Kavrolund");
    EXPECT_EQ(d.answerBoxes[0].text, "Quit this game?");
    // The log line quotes the title, text and buttons, then gives the last field as a bare number.
    EXPECT_EQ(d.calls.Entries()[1], "ShowAnswer \"  Kavrolund\" \"Overwrite?\" \"OK/Cancel\" 0");
}

TEST(FakeServices, ShareOneLogInCallOrderAndInstallIntoServices)
{
    FakeServices fakes;
    Services s = fakes.AsServices();
    s.media->Play_SoundBuffer(18, true, false);
    // The network keeps each send with its channel: Texts(6) returns only channel 6, and Texts()
    // returns both sends.
    s.network->Send(6, "240\xA6 35\xA6");
    s.network->Send(5, "12\xA6" "2\xA6");
    s.mainWindow->Load_Cursor(1);
    // A notice whose flag is true is logged with "modal" after its quoted title and text.
    s.dialogs->ShowNotice({"  Kavrolund", " A new ace joins the ranks of JG 1", 2, 5550, 930, 4905, 5295, true, {}});

    EXPECT_EQ(fakes.calls.Entries(), (std::vector<std::string>{
                                         "Play_SoundBuffer 18 restart once",
                                         "Send 6 \"240\xA6 35\xA6\"",
                                         "Send 5 \"12\xA6" "2\xA6\"",
                                         "Load_Cursor 1",
                                         "ShowNotice \"  Kavrolund\" \" A new ace joins the ranks of JG 1\" modal",
                                     }));
    EXPECT_EQ(fakes.network.Texts(6), (std::vector<std::string>{"240\xA6 35\xA6"}));
    EXPECT_EQ(fakes.network.Texts().size(), 2u);
    // Besides the shared log, each fake keeps its own, which holds only its own calls.
    EXPECT_EQ(fakes.media.calls.Entries(), (std::vector<std::string>{"Play_SoundBuffer 18 restart once"}));
    EXPECT_EQ(fakes.calls.CountStartingWith("Send "), 2);
    EXPECT_LT(fakes.calls.IndexOf("Play_SoundBuffer 18 restart once"), fakes.calls.IndexOf("Load_Cursor 1"));
}

TEST(FakePlatform, WaitsMoveAVirtualClockAndLetATestActMeanwhile)
{
    FakeServices fakes;
    int64_t seenDuringWait = -1;
    // The callback runs once the wait's entry is recorded, and by then the clock already includes
    // that wait: 300 + 1000 = 1300.
    fakes.platform.onCall = [&](const std::string& call) {
        if (call == "Wait_Ms 1000")
            seenDuringWait = fakes.platform.NowMs();
    };
    fakes.platform.Wait_Ms(300);
    fakes.platform.Wait_Ms(0);
    fakes.platform.Wait_Ms(1000);
    // The negative and fractional waits leave the clock at 1300, yet each is still logged, which
    // makes five Wait_Ms entries.
    fakes.platform.Wait_Ms(-5);
    fakes.platform.Wait_Ms(0.5);
    EXPECT_EQ(seenDuringWait, 1300);
    EXPECT_EQ(fakes.platform.NowMs(), 1300);
    EXPECT_EQ(fakes.calls.CountStartingWith("Wait_Ms"), 5);
}

TEST(FakeMedia, BuffersAndClips)
{
    FakeMedia m;
    m.SetBufferVolume(6, -3000);
    m.Play_SoundBuffer(6, true, true);
    m.Play_SoundBuffer(33, true, false);
    m.Stop_All_Sounds();
    EXPECT_FALSE(m.buffers[6].playing);
    EXPECT_EQ(m.buffers[6].volume, -3000);
    // Stopping every sound keeps buffer 6's volume, and the message states that only buffers 1..32
    // are stopped.
    EXPECT_TRUE(m.buffers[33].playing) << "only buffers 1..32 are stopped";

    EXPECT_TRUE(m.ShowClip(50, "No. 97 Squadron"));
    m.clipsCanBeShown = false;
    // When clips cannot be shown, ShowClip answers false and records nothing, so only the first
    // clip is in clipsShown.
    EXPECT_FALSE(m.ShowClip(55, "II./NJG 1"));
    EXPECT_EQ(m.clipsShown.size(), 1u);
}

TEST(FakeOpponent, RegionsContainTheirRectanglesAndScriptedSizesRunOut)
{
    FakeOpponent o;
    o.AddMapAreaRect(1, 0, 0, 100, 50);
    o.AddMapAreaRect(1, 100, 0, 150, 20);
    struct Case { int area, x, y; bool inside; };
    // An area is the union of its rectangles, with the left and top edges inside and the right and
    // bottom edges outside: (100,49) is past the first rectangle's right edge and below the
    // second's bottom edge.
    const Case cases[] = {
        {1, 0, 0, true}, {1, 99, 49, true}, {1, 100, 49, false}, {1, 120, 10, true},
        {1, -1, 10, false}, {2, 10, 10, false}, {9, 10, 10, false}, {0, 10, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(o.PointInMapArea(c.area, c.x, c.y), c.inside) << c.area << " " << c.x << "," << c.y;
    // Areas are numbered 1..9: a region 0 is a caller's mistake.
    EXPECT_THROW(o.AddMapAreaRect(0, 0, 0, 10, 10), IndexError);
    EXPECT_THROW(o.AddMapAreaRect(10, 0, 0, 10, 10), IndexError);

    // Scripted sizes are used up in order, one per call; once the list runs out the answer is
    // nullopt, and every call is still logged with its raid number.
    o.raidSizes = {3, std::nullopt};
    EXPECT_EQ(o.Estimate_Raid_Size(31), 3);
    EXPECT_EQ(o.Estimate_Raid_Size(32), std::nullopt);
    EXPECT_EQ(o.Estimate_Raid_Size(33), std::nullopt);
    EXPECT_EQ(o.calls.Entries().back(), "Estimate_Raid_Size 33");
}

}  // namespace
}  // namespace kav::fakes
