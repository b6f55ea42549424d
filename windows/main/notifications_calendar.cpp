// How the windows show the calendar and weather, the command points, the messages, the event
// clips, the sounds' troubles and the session's lists (the notifications of that group).
#include <string>
#include <vector>

#include "ports/game.h"
#include "windows/display/calendar_panels.h"
#include "windows/main/window_notifications.h"

namespace kav {

// Each of these hands its notification, with its arguments unchanged, to a window procedure or
// dialog, and none keeps state of its own.
void WindowNotifications::SunTimesChanged(Game& g) { Show_Sun_Times_Labels(g); }

void WindowNotifications::WeatherChanged(Game& g) { Draw_Weather_Panel_Controls(g); }

// The new total arrives as `points`. CommandPointsSpent carries no value and only flashes the
// label.
void WindowNotifications::CommandPointsChanged(Game& g, int points) { Show_Command_Points_Label(g, points); }

void WindowNotifications::CommandPointsSpent(Game& g) { Flash_Command_Points_Label(g); }

void WindowNotifications::NewAircraftEntered(Game& g, const std::vector<std::string>& names)
{
    // The side played goes to the dialog along with the names.
    g.services.dialogs->ShowNewAircraft(g.PlayerSide, names);
}

void WindowNotifications::MessagePosted(Game& g) { Show_Message_List(g); }

void WindowNotifications::MessagesAndSpeedReset(Game& g) { Clear_Message_List_And_Speed(g); }

void WindowNotifications::ClipDue(Game& g) { Show_Clip_Label_Due(g); }

void WindowNotifications::ClipLoading(Game& g, int clip) { Show_Clip_Label_Loading(g, clip); }

void WindowNotifications::ClipBegan(Game& g, const std::string& caption) { Show_Clip_Panel(g, caption); }

// The clip timer armed here with playMs is stopped by ClipTimeOver. ClipEnded hides the panel that
// ClipBegan showed.
void WindowNotifications::ClipPlaying(Game& g, int playMs) { Arm_Clip_Timer(g, playMs); }

void WindowNotifications::ClipTimeOver(Game& g) { Stop_Clip_Timer(g); }

void WindowNotifications::ClipEnded(Game& g) { Hide_Clip_Panel(g); }

void WindowNotifications::SoundFileMissing(Game& g, const std::string& path)
{
    // The missing path is appended to the message. Fields left unnamed in the initializer keep
    // their defaults.
    g.services.dialogs->ShowAnswer({.title = "Kavrolund", .text = "Unable to find sound file: " + path, .buttons = "OK"});
}

void WindowNotifications::StatusListsChanged(Game& g) { g.services.dialogs->RefreshStatus(); }

// The names go to the host's window in the order given.
void WindowNotifications::SessionPlayersListed(Game& g, const std::vector<std::string>& names)
{
    Show_Host_Window_Players(g, names);
}

}  // namespace kav
