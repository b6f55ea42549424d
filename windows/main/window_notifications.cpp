// The window layer's notifications. Each group's notifications are shown by the window
// procedures of that group; what every group shares is here.
#include "windows/main/window_notifications.h"

#include "ports/game.h"

namespace kav {

void WindowNotifications::WaitBegan(Game& g) { g.services.mainWindow->Load_Cursor(kHourglass); }

void WindowNotifications::WaitEnded(Game& g) { g.services.mainWindow->Load_Cursor(kDefaultPointer); }

}  // namespace kav
