// The recording fakes that the engine's tests lean on: they must keep the latest state of
// every control apart by name and index, answer boxes as scripted, and log calls in order.
#include "tests/fakes/recording_services.h"

#include "ports/controls/controls.h"

#include "ports/game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "ports/controls/frmKAV_controls.h"
#include "ports/numbers/checked_array.h"

namespace kav::fakes {
namespace {

// Every service of a default-built Services can be called, and its answers are neutral: an empty
// answer, no raid size, no point in any area, a passed morale check, and "." as the installation
// folder.
TEST(DefaultServices, EveryServiceCanBeCalledAndDoesNothing)
{
    auto game = std::make_unique<Game>();
    Game& g = *game;
    Services s;
    // WindowControls takes the typed controls of frmKAV and passes them on to the window's own
    // calls, which take a name and an index.
    WindowControls(*s.mainWindow).SetCaption(frmKAV::lblTime, "1600 hrs");
    s.display->Get_Raid(g, 31);
    s.network->Send(6, "5\xA6");
    s.media->Play_SoundBuffer(18, true, false);
    s.platform->Wait_Ms(300);
    EXPECT_EQ(s.dialogs->ShowAnswer({"  File Error!", "Cannot open file", "OK", 0}), "");
    EXPECT_EQ(s.opponent->Estimate_Raid_Size(g, 31), std::nullopt);
    EXPECT_FALSE(s.opponent->PointInMapArea(1, 10, 10));
    EXPECT_TRUE(s.panels->MoraleCheckPassed(g));
    s.media->OpenClip("\\video\\BombRun.avi");
    EXPECT_EQ(s.platform->InstallationFolder(), ".");
    // Two games share the same quiet instances.
    EXPECT_EQ(Services{}.mainWindow, s.mainWindow);
}

// State is kept per control element, keyed by name and index: a second caption replaces the first,
// imgMission and imgMission2 at index 5 stay apart, and a getter gives std::nullopt for anything
// never set.
TEST(FakeMainWindow, KeepsTheLatestStatePerControlAndIndex)
{
    FakeMainWindow w;
    WindowControls c(w);
    c.SetCaption(frmKAV::lblTakeOffP, "1750 hrs");
    c.SetCaption(frmKAV::lblTakeOffP, "1840 hrs");
    c.Move(frmKAV::imgMission[5], 100, 200);
    // Moving to kParked, kParked is what IsParked reports, while a real position such as 100, 200
    // does not count as parked.
    c.Move(frmKAV::imgMission[6], kParked, kParked);
    c.Move(frmKAV::imgMission2[5], 50, 100);
    c.SetVisible(frmKAV::imgMission[5], true);
    // A picture set by number is stored as its text, "610", in the same slot that LoadPicture
    // fills with a path.
    c.SetPicture(frmKAV::imgMMenu[18], 610);
    c.LoadPicture(frmKAV::imgMission[5], "\\icons\\rafraid1.ico");
    c.SetLine(frmKAV::linFacing[5], 100, 200, 100, 170);
    c.SetBackColour(frmKAV::lblMPStatus, 0x000000FF);

    EXPECT_EQ(w.Caption(frmKAV::lblTakeOffP), "1840 hrs");
    EXPECT_EQ(w.Caption(frmKAV::lblTOTP), std::nullopt);
    EXPECT_EQ(w.PositionOf(frmKAV::imgMission[5]), (Position{100, 200}));
    EXPECT_EQ(w.PositionOf(frmKAV::imgMission2[5]), (Position{50, 100}));
    EXPECT_FALSE(w.IsParked(frmKAV::imgMission[5]));
    EXPECT_TRUE(w.IsParked(frmKAV::imgMission[6]));
    EXPECT_EQ(w.Visible(frmKAV::imgMission[5]), true);
    EXPECT_EQ(w.Visible(frmKAV::imgMission[6]), std::nullopt);
    EXPECT_EQ(w.Picture(frmKAV::imgMMenu[18]), "610");
    EXPECT_EQ(w.Picture(frmKAV::imgMMenu[16]), std::nullopt);
    EXPECT_EQ(w.Picture(frmKAV::imgMission[5]), "\\icons\\rafraid1.ico");
    EXPECT_EQ(w.Line(frmKAV::linFacing[5]), (LineEnds{100, 200, 100, 170}));
    EXPECT_EQ(w.State(frmKAV::lblMPStatus).backColour, 0x000000FFu);
    // Each element of an array holds its own state.
    c.SetCaption(frmKAV::lblAlert[0], "12");
    EXPECT_EQ(w.Caption(frmKAV::lblAlert[1]), std::nullopt);
    EXPECT_EQ(w.Caption(frmKAV::lblAlert[0]), "12");
}

// Each BringToFront gives a higher front order than any before it, so bringing imgCP[1] forward
// again puts it above imgCP[2]; a control never brought forward keeps 0.
TEST(FakeMainWindow, FrontOrderListsTimersAndSizes)
{
    FakeMainWindow w;
    WindowControls c(w);
    c.BringToFront(frmKAV::imgCP[1]);
    c.BringToFront(frmKAV::imgCP[2]);
    c.BringToFront(frmKAV::imgCP[1]);
    EXPECT_GT(w.State(frmKAV::imgCP[1]).frontOrder, w.State(frmKAV::imgCP[2]).frontOrder);
    EXPECT_EQ(w.State(frmKAV::imgCP[3]).frontOrder, 0);

    // ListClear empties the stored items, so only the two lines added after it remain, in the
    // order they were added.
    c.ListAddItem(frmKAV::lstMessages, "old");
    c.ListClear(frmKAV::lstMessages);
    c.ListAddItem(frmKAV::lstMessages, "1610 Raid detected");
    c.ListAddItem(frmKAV::lstMessages, "1620 Flak over Essen");
    EXPECT_EQ(w.State(frmKAV::lstMessages).listItems,
              (std::vector<std::string>{"1610 Raid detected", "1620 Flak over Essen"}));

    // A timer keeps its last enabled value and its interval, and a timer never touched reports no
    // enabled value at all.
    c.SetTimerInterval(frmKAV::tmrGame, 1000);
    c.SetTimerEnabled(frmKAV::tmrGame, false);
    c.SetTimerEnabled(frmKAV::tmrGame, true);
    EXPECT_EQ(w.Timer(frmKAV::tmrGame).enabled, true);
    EXPECT_EQ(w.Timer(frmKAV::tmrGame).intervalMs, 1000);
    EXPECT_EQ(w.Timer(frmKAV::tmrGSpeed).enabled, std::nullopt);

    EXPECT_EQ(c.Width(frmKAV::imgMission[1]), 0);
    c.SetSize(frmKAV::imgMission[1], 32, 24);
    EXPECT_EQ(c.Width(frmKAV::imgMission[1]), 32);
    EXPECT_EQ(c.Height(frmKAV::imgMission[1]), 24);

    w.Load_Cursor(2);
    EXPECT_EQ(w.Cursor(), 2);
}

// The log holds one line per call, in call order. An indexed control appears as name(index), a
// caption in quotes and a boolean as on or off, while a colour is written as &H and eight hex
// digits, so 0x00FFFF becomes &H0000FFFF.
TEST(FakeMainWindow, LogsReadableLines)
{
    FakeMainWindow w;
    WindowControls c(w);
    w.Load_Cursor(2);
    c.SetCaption(frmKAV::lblCPoints, " Command Points:  5");
    c.Move(frmKAV::imgMission[31], -300, -300);
    c.SetEnabled(frmKAV::imgMMenu[18], false);
    c.SetBorderColour(frmKAV::linFacing[3], 0x00FFFF);
    c.SetTimerEnabled(frmKAV::tmrTime, true);
    EXPECT_EQ(w.calls.Entries(), (std::vector<std::string>{
                                     "Load_Cursor 2",
                                     "SetCaption lblCPoints \" Command Points:  5\"",
                                     "Move imgMission(31) -300 -300",
                                     "SetEnabled imgMMenu(18) off",
                                     "SetBorderColour linFacing(3) &H0000FFFF",
                                     "SetTimerEnabled tmrTime on",
                                 }));
}

// The setters that do not fit a control's kind do not compile.
template <class C, class... A>
concept CanSetCaption = requires(WindowControls w, C c, A... a) { w.SetCaption(c, a...); };
template <class C>
concept CanSetLine = requires(WindowControls w, C c) { w.SetLine(c, 0, 0, 0, 0); };
template <class C>
concept CanMove = requires(WindowControls w, C c) { w.Move(c, 0, 0); };
// lblTime takes a caption while imgMoon and linRaid[1] do not; linRaid[1] takes SetLine while
// imgCP[1] does not; neither linRaid[1] nor tmrGame can be moved.
static_assert(CanSetCaption<decltype(frmKAV::lblTime), std::string>);
static_assert(!CanSetCaption<decltype(frmKAV::imgMoon), std::string>);
static_assert(!CanSetCaption<decltype(frmKAV::linRaid[1]), std::string>);
static_assert(CanSetLine<decltype(frmKAV::linRaid[1])>);
static_assert(!CanSetLine<decltype(frmKAV::imgCP[1])>);
static_assert(!CanMove<decltype(frmKAV::linRaid[1])>);
static_assert(!CanMove<decltype(frmKAV::tmrGame)>);
// A bare array is not a control: an element must be named.
static_assert(!CanMove<decltype(frmKAV::imgMission)>);

TEST(ControlCatalogue, AnIndexOutsideTheArraysRangeIsRefusedWhereItIsNamed)
{
    struct Case { long long index; bool valid; };
    // The index is checked when the array is indexed, before any window is involved, and an
    // accepted element carries the very index it was given.
    for (auto c : {Case{0, true}, Case{45, true}, Case{46, false}, Case{-1, false}}) {
        if (c.valid)
            EXPECT_EQ(frmKAV::imgMission[c.index].index, c.index);
        else
            EXPECT_THROW(frmKAV::imgMission[c.index], IndexError) << c.index;
    }
    EXPECT_THROW(frmKAV::linRaid[0], IndexError) << "the route's legs are 1..8";
    EXPECT_THROW(frmKAV::imgCP[7], IndexError) << "the waypoint markers are 1..6";
}

TEST(ControlCatalogue, ListsEveryControlOnceUnderOneSpelling)
{
    // Names are lowered before going into the set, so two entries that differ only in case fail
    // the insert. Find must return the listed entry itself, and it matches the exact spelling
    // only.
    const Catalogue catalogue = frmKAV::AllControls();
    std::set<std::string, std::less<>> lowered;
    for (const CatalogueEntry& e : catalogue.controls) {
        std::string name(e.name);
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(lowered.insert(name).second) << e.name << " is listed twice, perhaps in another case";
        EXPECT_EQ(catalogue.Find(e.name), &e);
    }
    EXPECT_EQ(catalogue.Find("imgLClouds"), nullptr) << "the low-cloud picture is ImgLClouds";
}

// The window's own calls take a name and an index, so they check both against the catalogue
// itself. An unlisted name, an index past the array, an array given no index, and an index on a
// single control all throw UnknownControl.
TEST(FakeMainWindow, RefusesAControlOrAnIndexTheCatalogueDoesNotList)
{
    FakeMainWindow w;
    // The names and indexes a window could only get by going round the typed controls.
    EXPECT_THROW(w.SetCaption("lblTimer", kNoIndex, "1600 hrs"), fakes::UnknownControl);
    EXPECT_THROW(w.Move("imgMission", 46, 0, 0), fakes::UnknownControl);
    EXPECT_THROW(w.Move("imgMission", kNoIndex, 0, 0), fakes::UnknownControl);
    EXPECT_THROW(w.SetCaption("lblTime", 1, "1600 hrs"), fakes::UnknownControl);
    EXPECT_THROW(w.SetTimerEnabled("tmrGames", true), fakes::UnknownControl);
    EXPECT_THROW(w.Width("lblLigth", 1), fakes::UnknownControl);
    EXPECT_TRUE(w.calls.Entries().empty()) << "nothing refused is recorded";
}

// Scripted answers are used up in order. After that, ShowAnswer answers with the first of the
// slash-separated buttons, or with an empty string for "" and "None"; every box is recorded either
// way, so seven calls leave seven boxes.
TEST(FakeDialogs, AnswersAsScriptedThenWithTheFirstButton)
{
    FakeDialogs d;
    d.answers = {"No", "Cancel"};
    EXPECT_EQ(d.ShowAnswer({"  Kavrolund", "Quit this game?", "Yes/No", 0}), "No");
    EXPECT_EQ(d.ShowAnswer({"  Kavrolund", "Overwrite?", "OK/Cancel", 0}), "Cancel");
    struct Case { const char* buttons; const char* expected; };
    const Case cases[] = {{"OK", "OK"}, {"Yes/No", "Yes"}, {"OK/Cancel", "OK"}, {"", ""}, {"None", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(d.ShowAnswer({"  t", "x", c.buttons, 1}), c.expected) << c.buttons;

    ASSERT_EQ(d.answerBoxes.size(), 7u);
    EXPECT_EQ(d.answerBoxes[0].title, "  Kavrolund");
    EXPECT_EQ(d.answerBoxes[0].text, "Quit this game?");
    EXPECT_EQ(d.calls.Entries()[1], "ShowAnswer \"  Kavrolund\" \"Overwrite?\" \"OK/Cancel\" 0");
}

// AsServices installs the fakes into a Services, and they all write to one shared log, so the
// order across services is kept. Each fake also keeps its own log and state, such as the network's
// texts per number, with Texts() giving all of them.
TEST(FakeServices, ShareOneLogInCallOrderAndInstallIntoServices)
{
    FakeServices fakes;
    Services s = fakes.AsServices();
    s.media->Play_SoundBuffer(18, true, false);
    s.network->Send(6, "240\xA6 35\xA6");
    s.network->Send(5, "12\xA6" "2\xA6");
    s.mainWindow->Load_Cursor(1);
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
    EXPECT_EQ(fakes.media.calls.Entries(), (std::vector<std::string>{"Play_SoundBuffer 18 restart once"}));
    EXPECT_EQ(fakes.calls.CountStartingWith("Send "), 2);
    EXPECT_LT(fakes.calls.IndexOf("Play_SoundBuffer 18 restart once"), fakes.calls.IndexOf("Load_Cursor 1"));
}

TEST(FakePlatform, WaitsMoveAVirtualClockAndLetATestActMeanwhile)
{
    FakeServices fakes;
    int64_t seenDuringWait = -1;
    fakes.platform.onCall = [&](const std::string& call) {
        if (call == "Wait_Ms 1000")
            seenDuringWait = fakes.platform.NowMs();
    };
    fakes.platform.Wait_Ms(300);
    fakes.platform.Wait_Ms(0);
    fakes.platform.Wait_Ms(1000);
    fakes.platform.Wait_Ms(-5);
    fakes.platform.Wait_Ms(0.5);
    EXPECT_EQ(seenDuringWait, 1300);
    EXPECT_EQ(fakes.platform.NowMs(), 1300);
    EXPECT_EQ(fakes.calls.CountStartingWith("Wait_Ms"), 5);
}

// Stop_All_Sounds stops buffers 1..32 only, and a buffer keeps the volume set before it played;
// CloseClip both stops the clip and clears its file name.
TEST(FakeMedia, BuffersAndClips)
{
    FakeMedia m;
    m.SetBufferVolume(6, -3000);
    m.Play_SoundBuffer(6, true, true);
    m.Play_SoundBuffer(33, true, false);
    m.Stop_All_Sounds();
    EXPECT_FALSE(m.buffers[6].playing);
    EXPECT_EQ(m.buffers[6].volume, -3000);
    EXPECT_TRUE(m.buffers[33].playing) << "only buffers 1..32 are stopped";

    m.OpenClip("\\video\\BombRun.avi");
    m.PlayClip();
    EXPECT_TRUE(m.clipPlaying);
    m.CloseClip();
    EXPECT_FALSE(m.clipPlaying);
    EXPECT_EQ(m.clipFile, "");
}

// An area is the union of its rectangles, and a rectangle's right edge lies outside it: (99,49) is
// inside the first rectangle, while (100,49) is outside it and also below the second's bottom of
// 20. Areas with no rectangles contain nothing.
TEST(FakeOpponent, RegionsContainTheirRectanglesAndScriptedSizesRunOut)
{
    FakeOpponent o;
    auto game = std::make_unique<Game>();
    Game& g = *game;
    o.AddMapAreaRect(1, 0, 0, 100, 50);
    o.AddMapAreaRect(1, 100, 0, 150, 20);
    struct Case { int area, x, y; bool inside; };
    const Case cases[] = {
        {1, 0, 0, true}, {1, 99, 49, true}, {1, 100, 49, false}, {1, 120, 10, true},
        {1, -1, 10, false}, {2, 10, 10, false}, {9, 10, 10, false}, {0, 10, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(o.PointInMapArea(c.area, c.x, c.y), c.inside) << c.area << " " << c.x << "," << c.y;
    // Areas are numbered 1..9: a region 0 is a caller's mistake.
    EXPECT_THROW(o.AddMapAreaRect(0, 0, 0, 10, 10), IndexError);
    EXPECT_THROW(o.AddMapAreaRect(10, 0, 0, 10, 10), IndexError);

    // raidSizes are served in order, a nullopt one included, and once they run out every estimate
    // is nullopt; each call is logged with its second argument.
    o.raidSizes = {3, std::nullopt};
    EXPECT_EQ(o.Estimate_Raid_Size(g, 31), 3);
    EXPECT_EQ(o.Estimate_Raid_Size(g, 32), std::nullopt);
    EXPECT_EQ(o.Estimate_Raid_Size(g, 33), std::nullopt);
    EXPECT_EQ(o.calls.Entries().back(), "Estimate_Raid_Size 33");
}

}  // namespace
}  // namespace kav::fakes
