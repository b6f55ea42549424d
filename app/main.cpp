// Starts the game: the main window at 1024x768.
#include <QApplication>

#include "ui/application.h"
#include "ui/main/frmKAV.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kav::ui::SetUpApplication(app);
    kav::ui::frmKAV window;
    window.show();
    return app.exec();
}
