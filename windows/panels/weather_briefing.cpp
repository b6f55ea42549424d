// The forecast card (see weather_briefing.h).
#include "windows/panels/weather_briefing.h"

#include <string>

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ports/numbers/numeric.h"
#include "rules/campaign/calendar_weather.h"
#include "windows/panels/info_window.h"

namespace kav {
namespace {

// The height of the bar; IlluminationBarWidth gives its width.
constexpr int kBarHeight = 6;     // the illumination bar inside its 80 x 9 frame

// Turns the information window into the card: the planning picture and the list are hidden,
// picInfo and picIntel are set to 163 x 185, the header gets the forecast title, and exit button
// 11 is the only one shown.
void LayOutCard(WindowControls& window)
{
    window.SetVisible(frmKAV::picPlanning, false);
    window.SetVisible(frmKAV::lstInfo, false);
    window.Move(frmKAV::picInfo, 20, 120);
    window.SetSize(frmKAV::picInfo, 163, 185);
    window.BringOut(frmKAV::picInfo);
    window.Move(frmKAV::picIntel, 0, 15);
    window.SetSize(frmKAV::picIntel, 163, 185);
    window.BringOut(frmKAV::picIntel);
    window.Move(frmKAV::lblHeader, 0, 0);
    window.SetCaption(frmKAV::lblHeader, " Tonight's Forecast");
    window.BringToFront(frmKAV::lblHeader);
    window.SetVisible(frmKAV::imgExit[9], false);
    window.SetVisible(frmKAV::imgExit[10], false);
    window.Move(frmKAV::imgExit[11], 150, kInfoCloseTop);
    window.BringOut(frmKAV::imgExit[11]);
}

// A cloud value without a name counts as no cover, so its picture and caption are left alone.
bool IsCloudCover(int cloud) { return !CloudName(cloud).empty(); }

}  // namespace

// Example: 100 gives 100 * 0.8 - 2 = 78, and 50 gives 38. Zero or negative light gives no bar.
int IlluminationBarWidth(int illumination)
{
    if (illumination <= 0) return 0;
    return Store16(illumination * 0.8 - 2);
}

void WX_Briefing(Game& g)
{
    WindowControls window = MainWindow(g);
    LayOutCard(window);

    // A value outside its table leaves the picture or word as it was.
    if (g.MoonPhase >= 1 && g.MoonPhase <= 4) window.SetPicture(frmKAV::ImgMoon2, Picture::NightMoonBase + g.MoonPhase);
    if (IsCloudCover(g.HighCloud)) window.SetPicture(frmKAV::imgClouds2, Picture::NightHighCloudBase + g.HighCloud);
    if (IsCloudCover(g.LowCloud)) window.SetPicture(frmKAV::imgLClouds2, Picture::NightLowCloudBase + g.LowCloud);
    window.BringToFront(frmKAV::imgClouds2);

    // The low-cloud caption is reset to the bare label first, so a night without low cover does
    // not keep the earlier text. The high-cloud caption has no such reset.
    window.SetCaption(frmKAV::lblWX[4], "Low Clouds: ");
    window.SetCaption(frmKAV::lblWX[5], "Illumination: " + Str(g.Illumination) + "%");
    window.SetCaption(frmKAV::lblWX[1], "Sunset: " + g.SunsetText);
    window.SetCaption(frmKAV::lblWX[2], "Sunrise: " + g.SunriseText);
    window.SetSize(frmKAV::lblLight[2], IlluminationBarWidth(g.Illumination), kBarHeight);

    if (IsCloudCover(g.HighCloud)) window.SetCaption(frmKAV::lblWX[3], "High Clouds: " + std::string(CloudName(g.HighCloud)));
    if (IsCloudCover(g.LowCloud)) window.SetCaption(frmKAV::lblWX[4], "Low Clouds: " + std::string(CloudName(g.LowCloud)));

    // The card's table starts at 0: anything below it falls to its last row, like anything above 80.
    window.SetCaption(frmKAV::lblEffects[4],
                      g.Illumination < 0 ? std::string("Excellent") : std::string(InterceptionRating(g.Illumination)));
    // A bombing value outside 0..100 leaves the previous rating caption unchanged.
    if (g.BombingWeather >= 0 && g.BombingWeather <= 100)
        window.SetCaption(frmKAV::lblEffects[5], std::string(BombingRating(g.BombingWeather)));
    // The landing weather is shown as stored, with no table.
    window.SetCaption(frmKAV::lblEffects[6], g.LandingWeather);
}

}  // namespace kav
