// The main window as the program's start and end: the load handler that starts the game before
// the event loop, the title window it puts up, and the unload handler that ends the program.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "opponent/map_areas.h"
#include "ports/game.h"
#include "rules/night/clock.h"
#include "rules/reports/messages.h"
#include "rules/savegame/start_up.h"
#include "rules/week/new_game.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/core_entry.h"
#include "ui/dialogs/frmKAVTitle.h"
#include "ui/main/frmKAV.h"
#include "windows/dialogs/title_window.h"
#include "windows/main/developer_keys.h"

namespace kav::ui {

void frmKAV::Form_Load()
{
    startUpRunning_ = true;
    Load_Cursor(kHourglass);  // the hourglass until the title window closes
    hide();
    CallCore(this, "Reading the preferences", [&] { StartUpPreferences(game_); });
    // A developer run keeps the desktop's screen mode.
    if (layers_.initDisplay && game_.LogLevel > 0) {
        layers_.initDisplay();
        // The game's screen is where the display mode put the window: on a larger screen the
        // 1024 x 768 area in its middle.
        screenCorner_ = pos();
    }
    CallCore(this, "Seeding the dice", [&] { SeedDiceAtStartUp(game_); });
    bool soundReady = true;
    if (layers_.initSound) CallCore(this, "Loading the sounds", [&] { soundReady = layers_.initSound(); });
    if (!soundReady) {
        // A sound file is missing: its box has told the player which; the game cannot run.
        startUpRunning_ = false;
        Form_Unload();
        return;
    }
    ShowTitle();
    LayOut();
    CallCore(this, "Opening the developers' tools", [&] { Developer_Start_Up(game_); });
    CallCore(this, "Reading the reference files", [&] { StartUpReferenceData(game_); });
    imgMaxW_Click();
    CallCore(this, "Starting a new campaign", [&] {
        Initialize_Game_Data(game_);
        New_Game(game_);
        Init_Map_Areas(game_);
    });
    startUpRunning_ = false;
    // The title's time ran out under a box of the start-up: the set-up opens only now.
    if (titleClosePending_) QTimer::singleShot(0, this, &frmKAV::CloseTitle);
}

void frmKAV::ShowTitle()
{
    auto* title = new frmKAVTitle(game_, this);
    title_ = title;
    // The title's own time, or Esc on it: the hand-over to the game set-up, which waits for
    // the start-up when the title closed under one of its boxes.
    title->onUnload = [this] {
        title_ = nullptr;
        if (unloaded_) return;
        if (startUpRunning_) {
            titleClosePending_ = true;
            return;
        }
        TitleUnload();
    };
    title->ShowTitle();
}

void frmKAV::CloseTitle()
{
    if (startUpRunning_) {
        titleClosePending_ = true;
        return;
    }
    const bool pending = titleClosePending_;
    titleClosePending_ = false;
    if (title_) {
        title_->close();
    } else if (pending) {
        TitleUnload();
    }
}

// The title window's unload: the campaign of the start-up is replaced by a fresh one before
// anybody plays it, and the game set-up opens in place of the main window.
void frmKAV::TitleUnload()
{
    CallCore(this, "Starting a new campaign", [&] { Title_Unload(game_); });
}

void frmKAV::Form_Unload()
{
    if (unloaded_) return;
    unloaded_ = true;
    CallCore(this, "Ending the game", [&] { ShutDownGame(game_); });
    if (layers_.release) layers_.release();
    // No timer of the window ticks again, and the title goes with it.
    for (QTimer* timer : findChildren<QTimer*>()) RunTimer(timer, false);
    if (title_) title_->close();
    if (processEnd_) processEnd_();
    else QCoreApplication::exit(0);
}

void frmKAV::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

}  // namespace kav::ui
