// The notifications after which the window layer changes its own state: the map's click mode
// ends when an order is given or can no longer be paid for, the chat input holds the click mode
// while the player types, and the special events' card opens the information list on them.
#include "windows/main/window_notifications.h"

#include "ports/game.h"
#include "windows/display/window_state.h"

namespace kav {

void WindowNotifications::MapOrderEnded(Game& g) { Windows(g).MapClickMode = 0; }

void WindowNotifications::CommandPointsRanOut(Game& g) { Windows(g).MapClickMode = 0; }

void WindowNotifications::ChatTypingBegan(Game& g)
{
    WindowState& w = Windows(g);
    w.ChatSavedClickMode = w.MapClickMode;
    w.MapClickMode = kChatTypingClickMode;
}

void WindowNotifications::ChatTypingEnded(Game& g)
{
    WindowState& w = Windows(g);
    w.MapClickMode = w.ChatSavedClickMode;
}

void WindowNotifications::WeekEventDrawn(Game& g)
{
    Windows(g).InfoListKind = InfoList::SpecialEvents;
    g.services.panels->View_Info(g);
}

}  // namespace kav
