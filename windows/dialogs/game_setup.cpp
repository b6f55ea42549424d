// The game-setup window (see game_setup.h).
#include "windows/dialogs/game_setup.h"

#include "ports/controls/answer_box.h"
#include "ports/controls/main_window.h"
#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/files/file_helpers.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/week/email_dice.h"
#include "rules/week/turn_replay.h"
#include "windows/display/map_views.h"
#include "windows/display/panel_layout.h"
#include "windows/display/side_look.h"
#include "windows/display/window_state.h"

namespace kav {

namespace {

constexpr int kChatButton = 3;

// The main window puts the side's title picture (BritishTitle or GermanTitle) at its top.
void ShowSideTitlePicture(Game& g, int picture) { MainWindow(g).SetPicture(frmKAV::imgTitle, picture); }

// The main window's one-shot Timer3, which opens the host or the join window.
void StartTimer3(Game& g) { MainWindow(g).SetTimerEnabled(frmKAV::Timer3, true); }

bool IsEmailGame(const Game& g) { return g.GameType == GameTypeCode::PlayByEmail; }

// The window closes: its unload runs, and the window leaves the screen.
void CloseSetup(Game& g, PlayerSideWindow& window)
{
    PlayerSide_Unload(g, window);
    window.Hide();
}

bool LoadWasRefused(const Game& g) { return g.NewGameFlag == -1 && Windows(g).ReturnToSetup == -1; }

void OpenFileWindowToLoad(Game& g)
{
    Windows(g).FileDialogMode = 1;
    g.services.dialogs->ShowFileWindow(false);
}

void PlaceCommandBar(WindowControls& main)
{
    main.Move(frmKAV::picMainMenu, 770, 5);
    main.SetSize(frmKAV::picMainMenu, 216, 27);
    main.BringToFront(frmKAV::picMainMenu);
}

}  // namespace

// The main window takes the player's side.
void MainWindowTakesSide(Game& g) { Select_Side(g); }

ButtonFaces GameTypeFaces(int option)
{
    switch (option) {
    case 1: return {Picture::VersusComputerPressed, Picture::VersusComputer};
    case 2: return {Picture::HostNetworkPressed, Picture::HostNetwork};
    case 3: return {Picture::JoinNetworkPressed, Picture::JoinNetwork};
    case 4: return {Picture::PlayByMailPressed, Picture::PlayByMail};
    case 6: return {Picture::SetUpQuitPressed, Picture::SetUpQuit};
    default: return {0, 0};
    }
}

ButtonFaces SideFaces(int side)
{
    return side == SideCode::German ? ButtonFaces{Picture::GermanSidePressed, Picture::GermanSide}
                                    : ButtonFaces{Picture::BritishSidePressed, Picture::BritishSide};
}

ButtonFaces NewOrSavedFaces(int button, int side)
{
    if (side == SideCode::German)
        return button == 0 ? ButtonFaces{Picture::GermanNewCampaignPressed, Picture::GermanNewCampaign}
                           : ButtonFaces{Picture::GermanLoadCampaignPressed, Picture::GermanLoadCampaign};
    return button == 0 ? ButtonFaces{Picture::BritishNewCampaignPressed, Picture::BritishNewCampaign}
                       : ButtonFaces{Picture::BritishLoadCampaignPressed, Picture::BritishLoadCampaign};
}

int SideEmblem(int side) { return side == SideCode::German ? Picture::GermanEmblem : Picture::BritishEmblem; }

ButtonFaces MenuFaces(int button)
{
    switch (button) {
    case 15: return {Picture::OptionsPressed, Picture::OptionsButton};
    case 17: return {Picture::HelpPressed, Picture::HelpButton};
    case 21: return {Picture::AboutPressed, Picture::AboutButton};
    default: return {0, 0};
    }
}

void PlayerSide_GameType(Game& g, PlayerSideWindow& window, int option)
{
    Play_Sound(g, Sound::Click);
    g.GameType = static_cast<int16_t>(option);
    // The computer steers a side only in a game against it: a network or e-mail game after
    // such a game must not leave the German fighters to the computer.
    if (option == GameTypeCode::NetworkHost || option == GameTypeCode::NetworkClient ||
        option == GameTypeCode::PlayByEmail)
        g.ComputerSide = ComputerSideCode::None;
    if (option == GameTypeCode::SinglePlayer || option == GameTypeCode::PlayByEmail) {
        window.ShowPanel(SetupPanel::Side);
        return;
    }
    window.HidePanels();
    if (option == GameTypeCode::NetworkHost || option == GameTypeCode::NetworkClient) {
        CloseSetup(g, window);
    } else if (option == GameTypeCode::SetupQuit) {
        CloseSetup(g, window);
        Closing_Screen(g);
    }
}

void PlayerSide_Side(Game& g, PlayerSideWindow& window, int side)
{
    Play_Sound(g, Sound::Click);
    g.PlayerSide = static_cast<int16_t>(side);
    const bool british = side == SideCode::British;
    window.ShowSideLook(side);
    ShowSideTitlePicture(g, british ? Picture::BritishTitle : Picture::GermanTitle);
    Show_City_Labels(g, british ? -1 : 0);
    Show_Airfield_Labels(g, british ? 0 : -1);
    g.SelectedUnit = british ? 31 : 1;
    window.HidePanels();

    if (g.GameType == GameTypeCode::SinglePlayer) {
        g.ComputerSide = british ? ComputerSideCode::German : ComputerSideCode::British;
        window.PlaceMapAreas();
        window.ShowPanel(SetupPanel::NewOrSaved);
    } else if (IsEmailGame(g) && british) {
        window.ShowPanel(SetupPanel::NewOrSaved);
    } else if (IsEmailGame(g)) {
        // The German player always goes on from the British player's turn file.
        OpenFileWindowToLoad(g);
        CloseSetup(g, window);
        MainWindowTakesSide(g);
    }
}

void PlayerSide_NewOrSaved(Game& g, PlayerSideWindow& window, int button)
{
    Play_Sound(g, Sound::Click);
    if (button == 0) {
        g.NewGameFlag = -1;
        g.services.dialogs->ShowScenario();
    } else {
        g.NewGameFlag = 0;
        window.HidePanels();
        OpenFileWindowToLoad(g);
        MainWindowTakesSide(g);
    }
    CloseSetup(g, window);
}

void PlayerSide_Menu(Game& g, int button)
{
    if (button != 17) return;
    g.services.mainWindow->Load_Cursor(kDefaultPointer);
    Windows(g).MapClickMode = 0;
    Load_Document(g, kHelpDocument);
}

void PlayerSide_Exit(Game& g)
{
    if (ShowAnswerBox(g, "  Kavrolund", "Are you sure you want to quit Kavrolund?", "Yes/No", 1) == "Yes")
        Closing_Screen(g);
}

bool PlayerSide_PassesKey(int keyCode, bool shift, bool ctrl, bool alt)
{
    const int held = int(shift) + int(ctrl) + int(alt);
    return keyCode == 27 && held != 1;
}

void PlayerSide_Unload(Game& g, PlayerSideWindow& window)
{
    WindowControls main = MainWindow(g);
    if (g.IsNetworkGame()) {
        StartTimer3(g);
        main.SetPicture(frmKAV::imgMMenu[kChatButton], Picture::ChatButton);
        main.SetEnabled(frmKAV::imgMMenu[kChatButton], true);
        PlaceCommandBar(main);
        main.Move(frmKAV::lblMPStatus, 800, 40);
        main.SetBackColour(frmKAV::lblMPStatus, Rgb(255, 255, 128));
        main.SetVisible(frmKAV::lblMPStatus, false);
    } else {
        g.GamePhase = GamePhaseCode::Planning;
        main.SetPicture(frmKAV::imgMMenu[kChatButton], Picture::ChatGreyed);
        main.SetEnabled(frmKAV::imgMMenu[kChatButton], false);
        PlaceCommandBar(main);
    }
    MainWindowTakesSide(g);
    window.ShowMainWindow();

    if (IsEmailGame(g) && g.PlayerSide == SideCode::British) {
        window.Hide();
        if (g.NewGameFlag != 0) return;  // a new campaign: the British planning of week 1
        if (g.Week > 1) g.services.dialogs->ShowScenario();
        ShowAnswerBox(g, "  Kavrolund PBEM", "Press OK when you are ready to play-back PBEM file.", "OK");
        Replay_Recorded_Turn(g);
    } else if (IsEmailGame(g)) {
        window.Hide();
        // A cancelled load or a wrong password: the file window has started the way back.
        if (LoadWasRefused(g)) return;
        // The British computer drew the week's points and event at its roll-over; they come
        // with the turn file and are shown, not drawn again. The rest of the week is drawn from
        // the seed the turn file carries.
        Take_British_Turn(g);
        g.services.dialogs->ShowScenario();
    } else {
        // A new campaign has been through the scenario settings already, and a network game
        // chooses its campaign in the host window.
        if (g.Week == 1) return;
        window.Hide();
        if (LoadWasRefused(g)) return;
        g.services.dialogs->ShowScenario();
    }
}

}  // namespace kav
