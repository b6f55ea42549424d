// Starts the game: the main window at 1024x768.
#include "ui/application.h"
#include "ui/core_entry.h"
#include "ui/main/frmKAV.h"

int main(int argc, char** argv)
{
    kav::ui::GameApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::ui::frmKAV window;
    window.show();
    return app.exec();
}
