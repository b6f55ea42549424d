// How the windows show what the calendar, weather, command points, message and clip rules tell
// them: the controls each notification sets on the main window.
#include "windows/display/calendar_panels.h"
#include "windows/display/window_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/controls/frmKAV_controls.h"
#include "ports/game.h"
#include "rules/campaign/calendar_weather.h"
#include "tests/fakes/recording_services.h"
#include "windows/main/window_notifications.h"

namespace kav::testing {
namespace {

// Each test has one Game wired to the recording fakes, and one WindowNotifications whose calls are
// what is checked.
class CalendarPanels : public ::testing::Test {
protected:
    CalendarPanels() { g->services = fakes.AsServices(); }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    WindowNotifications windows;
};

TEST_F(CalendarPanels, TheWeatherPanelByDayAndByNightWithTheSunTimes)
{
    // One weather state per row. By day, the moon picture and "Illumination: 100%" are the same
    // whatever the phase and illumination, and the frame colour follows the player's side. By
    // night the real illumination is shown after two spaces, and the frame colour is the same for
    // both sides.
    struct Case {
        const char* dayNight;
        int16_t playerSide;
        int phase, high, low, illumination;
        const char* moon;
        const char* highPicture;
        const char* lowPicture;
        const char* illuminationText;
        int light;
        uint32_t frame;
    } cases[] = {
        {"Day", 1, 3, 1, 2, 100, "488", "450", "455", "Illumination: 100%", 80, 0x004A636B},
        {"Day", 2, 1, 4, 4, 0, "488", "453", "457", "Illumination: 100%", 80, 0x00000000},
        {"Night", 1, 1, 4, 1, 0, "458", "465", "466", "Illumination:  0%", 0, 0x000080FF},
        {"Night", 2, 1, 3, 3, 10, "458", "464", "468", "Illumination:  10%", 6, 0x000080FF},
        {"Night", 1, 4, 2, 2, 60, "461", "463", "467", "Illumination:  60%", 46, 0x000080FF},
        {"Night", 1, 3, 1, 4, 100, "460", "462", "469", "Illumination:  100%", 78, 0x000080FF},
    };
    // These are set once, before the loop; every weather change shows the sun times again, which
    // each row's last two checks rely on.
    g->SunsetText = "1951";
    g->SunriseText = "0420";
    for (const Case& c : cases) {
        g->DayNightText = c.dayNight;
        g->PlayerSide = c.playerSide;
        g->MoonPhase = static_cast<int16_t>(c.phase);
        g->HighCloud = static_cast<int16_t>(c.high);
        g->LowCloud = static_cast<int16_t>(c.low);
        g->Illumination = static_cast<int16_t>(c.illumination);
        windows.WeatherChanged(*g);
        SCOPED_TRACE(::testing::Message() << c.dayNight << " moon " << c.phase << " clouds " << c.high << "/" << c.low);
        const auto& w = fakes.mainWindow;
        EXPECT_EQ(w.Picture(frmKAV::imgMoon), c.moon);
        EXPECT_EQ(w.Picture(frmKAV::imgClouds), c.highPicture);
        EXPECT_EQ(w.Picture(frmKAV::ImgLClouds), c.lowPicture);
        EXPECT_EQ(w.Caption(frmKAV::lblIllumination), c.illuminationText);
        EXPECT_EQ(w.State(frmKAV::lblLight[1]).size->first, c.light);
        EXPECT_EQ(w.State(frmKAV::shpWorld).borderColour, c.frame);
        EXPECT_EQ(w.Caption(frmKAV::lblCloud), "High Clouds: " + std::string(CloudName(c.high)));
        EXPECT_EQ(w.Caption(frmKAV::lblLowClouds), "Low Clouds: " + std::string(CloudName(c.low)));
        // The low clouds' picture must be in front of the high clouds' picture.
        EXPECT_GT(w.State(frmKAV::ImgLClouds).frontOrder, w.State(frmKAV::imgClouds).frontOrder);
        EXPECT_EQ(w.Caption(frmKAV::lblSunset), "Sunset: 1951");
        EXPECT_EQ(w.Caption(frmKAV::lblSunrise), "Sunrise: 0420");
    }

    // SunTimesChanged alone puts the new sun times on the labels, with no weather change.
    g->SunsetText = "1635";
    g->SunriseText = "0651";
    windows.SunTimesChanged(*g);
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblSunset), "Sunset: 1635");
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblSunrise), "Sunrise: 0651");
}

// High cloud 0 and low cloud 7 are off the scale, so the captions and the high-cloud picture keep
// what the first update set from 2 and 3.
TEST_F(CalendarPanels, ACloudOffTheScaleLeavesItsLabelAndPictureAsTheyWere)
{
    g->DayNightText = "Night";
    g->MoonPhase = 2;
    g->HighCloud = 2;
    g->LowCloud = 3;
    windows.WeatherChanged(*g);
    g->HighCloud = 0;
    g->LowCloud = 7;
    windows.WeatherChanged(*g);
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblCloud), "High Clouds: Scattered");
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblLowClouds), "Low Clouds: Broken");
    EXPECT_EQ(fakes.mainWindow.Picture(frmKAV::imgClouds), "463");
}

TEST_F(CalendarPanels, TheCommandPointsLabelItsFlashAndTheWeeksEvent)
{
    // The count follows "Command Points:" and two spaces, even when it is 0. Setting the points
    // never touches tmrFlash; only spending them starts it.
    windows.CommandPointsChanged(*g, 12);
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblCPoints), " Command Points:  12");
    windows.CommandPointsChanged(*g, 0);
    EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::lblCPoints), " Command Points:  0");
    EXPECT_EQ(fakes.mainWindow.Timer(frmKAV::tmrFlash).enabled, std::nullopt);
    windows.CommandPointsSpent(*g);
    EXPECT_EQ(fakes.mainWindow.Timer(frmKAV::tmrFlash).enabled, true);

    // The information window opens on the special events.
    windows.WeekEventDrawn(*g);
    EXPECT_EQ(Windows(*g).InfoListKind, 5);
    EXPECT_TRUE(fakes.panels.calls.Contains("View_Info"));
}

TEST_F(CalendarPanels, TheMessageListShowsTheLinesInUseTrimmedWithTheNewestSelected)
{
    g->MessageLines[1] = MessageLine{1, "2130:    Raid A bombs Kassel "};
    g->MessageLines[2] = MessageLine{0, "a line no longer in use"};
    g->MessageLines[3] = MessageLine{1, "2131:  Raid B turns"};
    windows.MessagePosted(*g);
    const auto& list = fakes.mainWindow.State(frmKAV::lstMessages);
    EXPECT_EQ(list.listItems, (std::vector<std::string>{"2130:    Raid A bombs Kassel", "2131:  Raid B turns"}));
    EXPECT_EQ(list.selectedItem, 1);

    // The reset clears the list and copies TickInterval into tmrGame's interval.
    g->TickInterval = 1000;
    windows.MessagesAndSpeedReset(*g);
    EXPECT_TRUE(fakes.mainWindow.State(frmKAV::lstMessages).listItems.empty());
    EXPECT_EQ(fakes.mainWindow.Timer(frmKAV::tmrGame).intervalMs, 1000);
}

// The panel by the player's side, the surface and the timer that lets the next clip in.
TEST_F(CalendarPanels, AClipsPanelBySideItsLabelAndItsTimer)
{
    // The expected place of the frame and colour of the caption, by side; nullopt means the calls
    // must leave them unset.
    struct Case {
        int16_t playerSide;
        std::optional<fakes::Position> frameAt;
        std::optional<uint32_t> captionColour;
    };
    const Case cases[] = {
        {1, fakes::Position{20, 400}, 0x004A636Bu},
        {2, fakes::Position{20, 5}, 0x00000000u},
        {0, std::nullopt, std::nullopt},  // no side chosen: the frame is neither moved nor shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerSide);
        // The window is reset for each row, so the side-0 row's nullopt checks see only that row's
        // calls.
        fakes.mainWindow = fakes::FakeMainWindow{};
        g->PlayerSide = c.playerSide;

        // ClipDue shows "Video - Error" until ClipLoading replaces it with the percentage after
        // two spaces.
        windows.ClipDue(*g);
        EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::Label2), "Video - Error");
        windows.ClipLoading(*g, 70);
        EXPECT_EQ(fakes.mainWindow.Caption(frmKAV::Label2), "Video -  70");
        windows.ClipBegan(*g, "Kassel");
        windows.ClipPlaying(*g, 11100);

        const auto& w = fakes.mainWindow;
        EXPECT_EQ(w.Caption(frmKAV::lblVideo), "Kassel");
        EXPECT_EQ(w.PositionOf(frmKAV::picVFrame), c.frameAt);
        EXPECT_EQ(w.Visible(frmKAV::picVFrame), c.frameAt ? std::optional(true) : std::nullopt);
        EXPECT_EQ(w.State(frmKAV::lblVideo).backColour, c.captionColour);
        EXPECT_EQ(w.State(frmKAV::picVideo).size, (std::pair{164, 140}));
        EXPECT_TRUE(w.Visible(frmKAV::picVideo).value_or(false));
        EXPECT_GT(w.State(frmKAV::picVideo).frontOrder, w.State(frmKAV::picVFrame).frontOrder);
        // The timer runs 2000 ms past the clip's length: 11100 + 2000 = 13100.
        EXPECT_EQ(w.Timer(frmKAV::tmrVideo).intervalMs, 11100 + 2000);
        EXPECT_EQ(w.Timer(frmKAV::tmrVideo).enabled, true);
    }

    // The timer's end leaves the panel; the clip's end takes it away.
    g->PlayerSide = SideCode::German;
    // A clip is begun again so that ClipTimeOver acts on a shown panel. The timer stops but the
    // frame stays visible until ClipEnded.
    windows.ClipBegan(*g, "Kassel");
    windows.ClipTimeOver(*g);
    EXPECT_EQ(fakes.mainWindow.Timer(frmKAV::tmrVideo).enabled, false);
    EXPECT_TRUE(fakes.mainWindow.Visible(frmKAV::picVFrame).value_or(false));
    windows.ClipEnded(*g);
    EXPECT_FALSE(fakes.mainWindow.Visible(frmKAV::picVFrame).value_or(true));
}

TEST_F(CalendarPanels, AMissingSoundFileAndTheNewAircraftAreShownInTheirBoxes)
{
    // The path follows the message text as given; the box has the program's title and one OK
    // button.
    windows.SoundFileMissing(*g, "/opt/kav/sounds/33.wav");
    ASSERT_EQ(fakes.dialogs.answerBoxes.size(), 1u);
    const AnswerBox& box = fakes.dialogs.answerBoxes[0];
    EXPECT_EQ(box.text, "Unable to find sound file: /opt/kav/sounds/33.wav");
    EXPECT_EQ(box.title, "Kavrolund");
    EXPECT_EQ(box.buttons, "OK");

    // The names reach the new-aircraft list in the order they were passed.
    windows.NewAircraftEntered(*g, {"He 219 A-2", "Bf 109 G-14"});
    ASSERT_EQ(fakes.dialogs.newAircraftLists.size(), 1u);
    EXPECT_EQ(fakes.dialogs.newAircraftLists[0], (std::vector<std::string>{"He 219 A-2", "Bf 109 G-14"}));
}

}  // namespace
}  // namespace kav::testing
