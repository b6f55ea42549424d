// The forecast card: the pictures and words of tonight's weather, the illumination bar and the
// three ratings by their bands, and what a value outside its table leaves alone.
#include "windows/panels/weather_briefing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ports/game.h"
#include "tests/fakes/recording_services.h"

namespace kav {
namespace {

// The fixture's sky: moon phase 3, high cloud 2, low cloud 4, illumination 70, bombing weather 85
// and fair landing weather.
class ForecastCard : public ::testing::Test {
protected:
    ForecastCard()
    {
        g->services = fakes.AsServices();
        g->MoonPhase = 3;
        g->HighCloud = 2;
        g->LowCloud = 4;
        g->Illumination = 70;
        g->BombingWeather = 85;
        g->LandingWeather = "Fair";
        g->SunsetText = "1842";
        g->SunriseText = "0614";
    }

    std::string Caption(ControlId c) const { return fakes.mainWindow.Caption(c).value_or("<unset>"); }
    // Reads the width of the illumination bar, lblLight[2]; for example, an illumination of 70
    // gives a width of 54.
    int BarWidth() const { return fakes.mainWindow.State(frmKAV::lblLight[2]).size->first; }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
};

TEST_F(ForecastCard, ShowsTonightsSkyOnTheCard)
{
    WX_Briefing(*g);
    const auto& w = fakes.mainWindow;
    EXPECT_EQ(w.Visible(frmKAV::picPlanning), false);
    EXPECT_EQ(w.Visible(frmKAV::lstInfo), false);
    EXPECT_EQ(w.PositionOf(frmKAV::picInfo), (fakes::Position{20, 120}));
    EXPECT_EQ(w.State(frmKAV::picInfo).size, (std::pair{163, 185}));
    EXPECT_EQ(w.PositionOf(frmKAV::picIntel), (fakes::Position{0, 15}));
    EXPECT_EQ(Caption(frmKAV::lblHeader), " Tonight's Forecast");
    EXPECT_EQ(w.Visible(frmKAV::imgExit[9]), false);
    EXPECT_EQ(w.Visible(frmKAV::imgExit[10]), false);
    // Only the close button stays visible on this card, moved to left 150.
    EXPECT_EQ(w.PositionOf(frmKAV::imgExit[11])->left, 150);
    EXPECT_EQ(w.Picture(frmKAV::ImgMoon2), "460");
    EXPECT_EQ(w.Picture(frmKAV::imgClouds2), "463");
    EXPECT_EQ(w.Picture(frmKAV::imgLClouds2), "469");
    EXPECT_EQ(Caption(frmKAV::lblWX[1]), "Sunset: 1842");
    EXPECT_EQ(Caption(frmKAV::lblWX[2]), "Sunrise: 0614");
    EXPECT_EQ(Caption(frmKAV::lblWX[3]), "High Clouds: Scattered");
    EXPECT_EQ(Caption(frmKAV::lblWX[4]), "Low Clouds: Overcast");
    EXPECT_EQ(Caption(frmKAV::lblWX[5]), "Illumination:  70%");
    EXPECT_EQ(BarWidth(), 54);
    EXPECT_EQ(Caption(frmKAV::lblEffects[4]), "Very Good");
    EXPECT_EQ(Caption(frmKAV::lblEffects[5]), "Very Good");
    EXPECT_EQ(Caption(frmKAV::lblEffects[6]), "Fair");
}

TEST_F(ForecastCard, IlluminationGivesTheBarAndTheInterceptionRating)
{
    struct Case {
        int16_t illumination;
        int bar;
        const char* interception;
    };
    // The bands change at 21, 41, 61 and 81; a negative value gets width 0 and falls into the top
    // rating, "Excellent".
    for (const Case c : {Case{0, 0, "Very Poor"}, Case{10, 6, "Very Poor"}, Case{20, 14, "Very Poor"},
                         Case{21, 15, "Poor"}, Case{40, 30, "Poor"}, Case{41, 31, "Good"}, Case{60, 46, "Good"},
                         Case{61, 47, "Very Good"}, Case{80, 62, "Very Good"}, Case{81, 63, "Excellent"},
                         Case{100, 78, "Excellent"}, Case{-10, 0, "Excellent"}}) {
        g->Illumination = c.illumination;
        WX_Briefing(*g);
        EXPECT_EQ(BarWidth(), c.bar) << c.illumination;
        EXPECT_EQ(Caption(frmKAV::lblEffects[4]), c.interception) << c.illumination;
    }
    g->Illumination = 0;
    WX_Briefing(*g);
    EXPECT_EQ(Caption(frmKAV::lblWX[5]), "Illumination:  0%");
}

TEST_F(ForecastCard, BombingWeatherBandsAndValuesOutsideThemKeepTheLabel)
{
    struct Case {
        int16_t weather;
        const char* rating;
    };
    // 101 and −1 belong to no band, so the label keeps the previous case's "Poor"; the order of
    // the cases is part of the test.
    for (const Case c : {Case{0, "Very Poor"}, Case{59, "Very Poor"}, Case{60, "Poor"}, Case{69, "Poor"}, Case{101, "Poor"}, Case{-1, "Poor"},
                         Case{70, "Good"}, Case{84, "Good"}, Case{85, "Very Good"}, Case{99, "Very Good"},
                         Case{100, "Excellent"}}) {
        g->BombingWeather = c.weather;
        WX_Briefing(*g);
        EXPECT_EQ(Caption(frmKAV::lblEffects[5]), c.rating) << c.weather;
    }
}

TEST_F(ForecastCard, CloudAndMoonOutsideTheirTablesLeaveThePicturesAndWords)
{
    // The first briefing sets the pictures and words; the second, with every value outside its
    // table, leaves the pictures and the high-cloud word, while the low-cloud word becomes empty.
    WX_Briefing(*g);
    g->MoonPhase = 0;
    g->HighCloud = 5;
    g->LowCloud = 0;
    WX_Briefing(*g);
    const auto& w = fakes.mainWindow;
    EXPECT_EQ(w.Picture(frmKAV::ImgMoon2), "460");
    EXPECT_EQ(w.Picture(frmKAV::imgClouds2), "463");
    EXPECT_EQ(w.Picture(frmKAV::imgLClouds2), "469");
    EXPECT_EQ(Caption(frmKAV::lblWX[3]), "High Clouds: Scattered");
    EXPECT_EQ(Caption(frmKAV::lblWX[4]), "Low Clouds: ");
}

}  // namespace
}  // namespace kav
