// What the rules and the window procedures ask of the game's boxes and set-up windows: the rules
// show the answer and notice boxes (ports/controls/answer_box.h, notice_box.h) and open the game
// set-up after a campaign; the window procedures open the rest. The caller fills the dialog
// variables of the game first and passes their values; a modal box returns when the player has
// closed it.
#pragma once

#include <string>
#include <vector>

namespace kav {

class MainWindowService;

// The message and question box `frmAnswer`. `buttons`: "OK", "Yes/No" or "OK/Cancel"; any
// other text shows no answer button. `style` non-zero: the neutral title colours; 0: those of
// the player's side (black before a side is chosen).
struct AnswerBox {
    std::string title;
    std::string text;
    std::string buttons;
    int style = 0;
    // Where the box stands from the main window's top, as a Dialog_Top mode: 0 centred.
    int topMode = 0;
};

// The notice box `frmAMessage`. Style 0 shows `listLines` under the text and colours the
// title by the player's side; 1 and 2 colour it British or German and show no list. Size and
// position in twips, as the caller computed them with Dialog_Left and Dialog_Top.
struct NoticeBox {
    std::string title;
    std::string text;
    int style = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool modal = true;
    std::vector<std::string> listLines;
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // Shows the box modally, centred on the main window, and returns the answer: "OK", "Cancel", "Yes" or
    // "No", or the empty text when the player closed it with its close mark.
    virtual std::string ShowAnswer(const AnswerBox& box) = 0;
    // Shows the notice; a modal one returns when the player has closed it. A notice shown
    // without waiting replaces the text and list of one still open in the same window.
    virtual void ShowNotice(const NoticeBox& notice) = 0;
    // The new-aircraft notice, modal and centred, listing the names of this week's new types
    // for the player's side (1 British, 2 German).
    virtual void ShowNewAircraft(int playerSide, const std::vector<std::string>& aircraftNames) = 0;
    // The load and save window, modal; returns when it has closed, true when a file was written.
    virtual bool ShowFileWindow(bool saveMode) = 0;
    // The war-diary viewer, not modal, reading the closed war-diary file at `path`.
    virtual void ShowWarDiary(const std::string& path) = 0;
    // The game-setup window at its game-type panel, full screen, not modal, in place of the main
    // window, which it hides.
    virtual void ShowPlayerSide() = 0;
    // The scenario window: modal, except on a network client, where it opens without waiting.
    virtual void ShowScenario() = 0;
    // The planning assistant, not modal, at its place (or brought back into view).
    virtual void ShowPlanningAssistant() = 0;
    // Closes the planning assistant when it is open.
    virtual void ClosePlanningAssistant() = 0;
    // The title window with the closing picture, in front of everything, while the program ends.
    virtual void ShowClosingScreen() = 0;
    // The scenario window, shown without waiting (the host's start of a network game opens it on
    // the client).
    virtual void ShowScenarioWithoutWaiting() = 0;
    // The scenario window shown without waiting taken away, if it is open, without its own closing
    // steps (the game was left).
    virtual void CloseScenario() = 0;
    // The options window, modal (the set-up's and the command bar's options button).
    virtual void ShowOptions() = 0;
    // The research window, modal (the planning menu's research button).
    virtual void ShowResearch() = 0;
    // Hides the notice box shown without waiting, if one is open.
    virtual void HideNotice() = 0;

    // The chat window frmKAVCommo, not modal: loaded if need be (loading puts it at 225, 693),
    // and shown. With `home` a window that is not visible is moved to 225, 693 first.
    virtual void ShowChat(bool home) = 0;
    // Its incoming list cleared and filled with `rows`, top to bottom.
    virtual void ListChat(const std::vector<std::string>& rows) = 0;
    // Its blink timer switched on (rules/net/chat.h runs the ticks).
    virtual void StartChatBlink() = 0;
    // The status window frmKAVLobby shows the game's player and status lists again; the first
    // call loads it, hidden.
    virtual void RefreshStatus() = 0;
    // The status window moved to 333, 533 and shown (the developer key).
    virtual void ShowStatus() = 0;
    // The chat and the status window unloaded (the quit of a network game).
    virtual void UnloadNetWindows() = 0;
    // The host window (`host`) or the join window, not modal, at its place.
    virtual void ShowSessionWindow(bool host) = 0;
    // The host and the join window closed, if open (a quit, or the host's start of the game on
    // the client).
    virtual void CloseSessionWindows() = 0;
    // The open host window's controls (ports/controls/session_windows_controls.h), or null.
    virtual MainWindowService* OpenHostWindow() = 0;
};

}  // namespace kav
