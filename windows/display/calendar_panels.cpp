// The week's and the night's panels of the main window (see calendar_panels.h).
#include "windows/display/calendar_panels.h"

#include <algorithm>
#include <cstdint>

#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/session_windows_controls.h"
#include "ports/game.h"
#include "ports/numbers/fixed_text.h"
#include "ports/numbers/numeric.h"
#include "rules/campaign/calendar_weather.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

// The video timer gives a clip this long beyond its play time before the next may play.
constexpr int kClipGraceMs = 2000;
// The caption strip in the British colours (red 107, green 99, blue 74), or black for the German.
constexpr uint32_t kBritishCaption = 0x004A636B;
constexpr uint32_t kGermanCaption = 0x00000000;

// The frame sits by the player's side: low on the screen for the British player, at the top
// for the German. With no side chosen it stays where and as it is.
void PlaceFrame(Game& g, WindowControls& w)
{
    if (g.PlayerSide == SideCode::British) {
        w.Move(frmKAV::picVFrame, 20, 400);
        w.SetBackColour(frmKAV::lblVideo, kBritishCaption);
    } else if (g.PlayerSide == SideCode::German) {
        w.Move(frmKAV::picVFrame, 20, 5);
        w.SetBackColour(frmKAV::lblVideo, kGermanCaption);
    } else {
        return;
    }
    w.BringOut(frmKAV::picVFrame);
}

}  // namespace

void Show_Sun_Times_Labels(Game& g)
{
    MainWindow(g).SetCaption(frmKAV::lblSunset, "Sunset: " + g.SunsetText);
    MainWindow(g).SetCaption(frmKAV::lblSunrise, "Sunrise: " + g.SunriseText);
}

void Draw_Weather_Panel_Controls(Game& g)
{
    WindowControls window = MainWindow(g);
    const bool cloudsKnown[2] = {!CloudName(g.HighCloud).empty(), !CloudName(g.LowCloud).empty()};
    const int lightHeight = window.Height(frmKAV::lblLight[1]);

    if (g.DayNightText == "Day") {
        window.SetPicture(frmKAV::imgMoon, Picture::DayMoon);
        window.SetCaption(frmKAV::lblLowClouds, "Low Clouds: ");
        window.SetCaption(frmKAV::lblIllumination, "Illumination: 100%");
        window.SetSize(frmKAV::lblLight[1], 80, lightHeight);
        if (cloudsKnown[0]) window.SetPicture(frmKAV::imgClouds, Picture::DayHighCloudBase + g.HighCloud);
        if (cloudsKnown[1]) window.SetPicture(frmKAV::ImgLClouds, Picture::DayLowCloudBase + g.LowCloud);
        window.SetBorderColour(frmKAV::shpWorld, g.PlayerSide == SideCode::British ? Rgb(107, 99, 74) : Rgb(0, 0, 0));
    } else {
        if (g.MoonPhase >= 1 && g.MoonPhase <= 4) window.SetPicture(frmKAV::imgMoon, Picture::NightMoonBase + g.MoonPhase);
        if (cloudsKnown[0]) window.SetPicture(frmKAV::imgClouds, Picture::NightHighCloudBase + g.HighCloud);
        if (cloudsKnown[1]) window.SetPicture(frmKAV::ImgLClouds, Picture::NightLowCloudBase + g.LowCloud);
        window.SetVisible(frmKAV::imgClouds, true);
        window.SetVisible(frmKAV::ImgLClouds, true);
        window.SetVisible(frmKAV::imgMoon, true);
        window.SetCaption(frmKAV::lblIllumination, "Illumination: " + Str(g.Illumination) + "%");
        const int width = g.Illumination == 0 ? 0 : std::max<int>(0, Store16(g.Illumination * 0.8 - 2));
        window.SetSize(frmKAV::lblLight[1], width, lightHeight);
        window.SetBorderColour(frmKAV::shpWorld, Rgb(255, 128, 0));
    }

    window.BringToFront(frmKAV::imgClouds);
    window.BringToFront(frmKAV::ImgLClouds);
    if (cloudsKnown[0]) window.SetCaption(frmKAV::lblCloud, HighCloudText(g.HighCloud));
    if (cloudsKnown[1]) window.SetCaption(frmKAV::lblLowClouds, LowCloudText(g.LowCloud));
    // The sun times belong to the panel too: a loaded campaign shows its own week's here.
    Show_Sun_Times_Labels(g);
}

void Show_Command_Points_Label(Game& g, int points)
{
    MainWindow(g).SetCaption(frmKAV::lblCPoints, " Command Points: " + Str(points));
    if (Windows(g).InfoListKind == InfoList::SpecialEvents) Show_Card_Command_Points(g, points);
}

void Show_Card_Command_Points(Game& g, int points)
{
    MainWindow(g).SetCaption(frmKAV::Label14, "Available Command Points: " + Str(points));
}

void Flash_Command_Points_Label(Game& g) { MainWindow(g).SetTimerEnabled(frmKAV::tmrFlash, true); }

void Show_Message_List(Game& g)
{
    WindowControls window = MainWindow(g);
    window.ListClear(frmKAV::lstMessages);
    int shown = 0;
    for (int i : g.MessageLines.Indices()) {
        if (g.MessageLines[i].InUse == 0) continue;
        window.ListAddItem(frmKAV::lstMessages, Trim(g.MessageLines[i].Text));
        ++shown;
    }
    if (shown > 0) window.ListSelect(frmKAV::lstMessages, shown - 1);
}

void Clear_Message_List_And_Speed(Game& g)
{
    WindowControls window = MainWindow(g);
    window.ListClear(frmKAV::lstMessages);
    window.SetTimerInterval(frmKAV::tmrGame, g.TickInterval);
}

void Show_Clip_Label_Due(Game& g) { MainWindow(g).SetCaption(frmKAV::Label2, "Video - Error"); }

void Show_Clip_Label_Loading(Game& g, int clip) { MainWindow(g).SetCaption(frmKAV::Label2, "Video - " + Str(clip)); }

void Show_Clip_Panel(Game& g, const std::string& caption)
{
    WindowControls w = MainWindow(g);
    PlaceFrame(g, w);
    w.SetCaption(frmKAV::lblVideo, caption);
    w.SetSize(frmKAV::picVideo, 164, 140);
    w.BringOut(frmKAV::picVideo);
}

void Arm_Clip_Timer(Game& g, int playMs)
{
    WindowControls w = MainWindow(g);
    w.SetTimerInterval(frmKAV::tmrVideo, playMs + kClipGraceMs);
    w.SetTimerEnabled(frmKAV::tmrVideo, true);
}

void Stop_Clip_Timer(Game& g) { MainWindow(g).SetTimerEnabled(frmKAV::tmrVideo, false); }

void Hide_Clip_Panel(Game& g) { MainWindow(g).SetVisible(frmKAV::picVFrame, false); }

void Show_Host_Window_Players(Game& g, const std::vector<std::string>& names)
{
    // The host window names the first two players in its side step; a third has no label.
    if (MainWindowService* host = g.services.dialogs->OpenHostWindow()) {
        WindowControls window(*host);
        for (std::size_t i = 0; i < names.size() && i < 2; ++i)
            window.SetCaption(frmKAVHost::lblPlayer[static_cast<int>(i) + 1], std::string(Trim(names[i])));
    }
}

}  // namespace kav
