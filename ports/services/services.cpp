// The services a new game starts with (see services.h).
#include "ports/services/services.h"

#include "ports/services/do_nothing_services.h"

namespace kav {

// All ten pointers are set here, none left null, so a call made before a front end, headless
// runner or test assigns its own implementation to the public field reaches a do-nothing body
// instead.
Services::Services()
    : opponent(DoNothing<DoNothingOpponent>()),
      mainWindow(DoNothing<DoNothingMainWindow>()),
      display(DoNothing<DoNothingDisplay>()),
      panels(DoNothing<DoNothingPanels>()),
      dialogs(DoNothing<DoNothingDialogs>()),
      network(DoNothing<DoNothingNetwork>()),
      media(DoNothing<DoNothingMedia>()),
      platform(DoNothing<DoNothingPlatform>()),
      developerTools(DoNothing<DoNothingDeveloperTools>()),
      notifications(DoNothing<DoNothingNotifications>())
{
}

}  // namespace kav
