// The window audit: the real main window and every window and panel it can show, put through the
// game states that change what they show, each reached by play (the calls the player's clicks
// make, the night run by its own timer handler, real saves and loads, real turn files, a real
// network session). Each window is drawn as the screen would draw it, and then every control the
// player can see is checked the way the player would look at it:
//   - a picture control has a picture and shows it whole;
//   - a label's text fits its label in its font, and its container does not cut it;
//   - no other control lies over it, unless the layout lays them over each other on purpose
//     (kIntendedOverlaps below); and a control laid over part of a label on purpose (a mark on
//     a title strip, the order buttons beside a Gruppe's lines) leaves the label's text clear:
//     no text runs under another control, unless that control hides the whole of it;
//   - a bar joined to a panel's top or foot keeps to the panel's width;
//   - a list is seen whole and shows its scroll bar when its rows do not fit; the night's
//     reports keep the newest in view; the file window's folder list shows its folder, and the
//     box above its lists names that folder;
//   - every line of a list, every item of a chooser's drop-down list and the text a chooser
//     shows are whole: not shortened with an ellipsis, cut at an edge or scrolled out of view;
//   - what the campaign chart places on its picture (the last week's values, the weeks'
//     illumination and bomb markers, the projected marker, the average die rolls) stays inside
//     the picture, in the rows the picture keeps for it (the values and markers inside the plot,
//     clear of the captions and the week axis under its zero line and of the header rows over
//     its frame), lies over nothing else placed, and leaves no slit beside another box where the
//     lines under them show as a mark beside a figure; and what the chart's picture writes (the
//     scales' numbers, the captions of the loss-rate line and of the victory levels) reads whole:
//     no line of the picture runs through a caption, no line or dot the game draws runs over
//     their letters, no value box cuts a number (it hides it whole or keeps clear of it) and no
//     marker or label lies over them;
//   - its place, size, colour and type, and its window's size, are those of the window's layout
//     (kLayout below);
//   - its text is of the game's Windows-1252 character set;
//   - a path that a box's text breaks over two lines is broken between its folders, not in the
//     middle of a folder's name;
//   - a notice that lies over the text of a card of the main window (the week's special events,
//     the information window) goes away at one click where it lies over that text;
//   - on the map shown, whatever the game places (icons, names, markers) stands on the map's
//     picture, inside the large map's view border and not in front of it; the airfields' and
//     cities' names read clear of each other, of the icons and of the map's edge
//     (CheckMapNames, tests/ui/map_names.h); and on either map, shown or not, no airfield's or
//     city's icon hides a quarter of another's picture or its middle.
// Every finding names the state, the window and the control. The test fails on any finding.
//
// The states, one process a test:
//   - the title, the set-up with its options and About box; the British week 1 with every
//     planning window (the information window's lists at both sizes, the unit commands'
//     choosers, the airplane data windows, the campaign status, the research window worked
//     through, the options), a raid planned with the planning assistant, its night at several
//     pulses, on the large map, paused and with its message list at both sizes; the weekly turn
//     and week 2 with the war diary; a save and its load; the same for the German side, with the
//     Gruppen list opened and closed over the large map, and at night a Gruppe sent out,
//     returning to base and readying its aircraft; the closing screen;
//   - a campaign the computer plays on both sides, headless, loaded in its second to fourth
//     weeks (the chart of the first three weeks), in a middle week and at its end for either side
//     (the status screen and its chart, the new-aircraft notice, a notice);
//   - a game by e-mail through both turn files and the British player's replay of the night,
//     a turn of another week and one of another campaign loaded;
//   - every box and notice no state above reaches, each shown by the game's own procedure with
//     its longest text (the weekly notices, also over the week's special events, a new ace, the
//     demand not met, the unit commands' messages, file errors on a path of long folder names, a
//     network game's boxes, the new-aircraft notice);
//   - the host, join, chat and status windows of one computer, and of two computers over a
//     session on this machine, with the box that tells the host the two computers disagree
//     (CTest label realtime).
// The game's waits run on a clock the test advances; the night's pulses are the game timer's own
// handler, called one after another. With KAV_SCREENSHOT_DIR set, a picture of every window
// audited is written there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "opponent/computer_opponent.h"
#include "ports/controls/frmKAVCP_controls.h"
#include "ports/controls/frmKAV_controls.h"
#include "ports/controls/net_windows_controls.h"
#include "ports/controls/session_windows_controls.h"
#include "ports/controls/setup_windows_controls.h"
#include "ports/game.h"
#include "ports/records/aircraft_type.h"
#include "ports/records/mission.h"
#include "ports/records/target.h"
#include "ports/records/unit.h"
#include "ports/services/do_nothing_services.h"
#include "rules/campaign/demand_checks.h"
#include "rules/campaign/force_recovery.h"
#include "rules/campaign/reinforcements.h"
#include "rules/campaign/replacements.h"
#include "rules/campaign/unit_rules.h"
#include "rules/files/file_helpers.h"
#include "rules/protocol/dispatcher.h"
#include "rules/protocol/message_codec.h"
#include "rules/protocol/session_layer.h"
#include "rules/savegame/file_transfer.h"
#include "rules/week/game_tick.h"
#include "tests/support/game_timer.h"
#include "tests/ui/catalogue_lookup.h"
#include "tests/ui/label_lines.h"
#include "tests/rules/net/network_pair_fixture.h"
#include "tests/ui/manual_clock_in_use.h"
#include "tests/ui/map_names.h"
#include "tests/ui/net/loopback_session.h"
#include "tests/ui/started_window.h"
#include "tools/campaign/campaign_runner.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/dialogs/frmPlayerSide.h"
#include "ui/dialogs/frmAMessage.h"
#include "ui/dialogs/frmKAVAbout.h"
#include "ui/dialogs/frmKAVReport.h"
#include "ui/dialogs/game_dialogs.h"
#include "ui/info/info_list_cells.h"
#include "ui/main/frmKAV.h"
#include "ui/net/frmKAVCommo.h"
#include "ui/net/frmKAVHost.h"
#include "ui/net/frmKAVJoin.h"
#include "ui/net/net_windows.h"
#include "ui/net/tcp_session.h"
#include "ui/platform.h"
#include "windows/dialogs/file_window.h"
#include "windows/dialogs/game_setup.h"
#include "windows/dialogs/session_windows.h"
#include "windows/display/map_scrolling.h"
#include "windows/display/window_state.h"
#include "windows/main/situation_display.h"
#include "windows/main/network_steps.h"
#include "windows/main/week_windows.h"
#include "windows/panels/campaign_chart.h"
#include "windows/panels/chart_layout.h"
#include "rules/net/chat.h"
#include "rules/protocol/receive.h"
#include "rules/reports/event_clips.h"
#include "rules/savegame/campaign_digest.h"
#include "windows/panels/game_panels.h"
#include "windows/panels/info_window.h"
#include "windows/panels/unit_commands.h"

namespace {

using kav::Game;
using kav::kNoIndex;
namespace GamePhaseCode = kav::GamePhaseCode;

// --- What the layout means to be so ---

// Controls the layout lays over others on purpose. `covered` names the control under, `covering`
// the one over it; a name ending in "/*" stands for that control and everything inside it. A
// control laid over a label leaves the label's text clear, unless it hides the whole of the text
// or `overText` says that it lies over the text on purpose.
struct IntendedOverlap {
    const char* covered;
    const char* covering;
    bool overText = false;
};
const IntendedOverlap kIntendedOverlaps[] = {
    // The campaign status screen covers the whole window while it is open.
    {"*", "picVStatus"},
    // The German player's unit panel lies over the lower part of the raid panel at night; the
    // interceptor list ends above it.
    {"picRaids", "picUnitData"},
    {"picRaids", "PicUnitData2"},
    // The German player's interceptor list lies over the raid's target and times, which he
    // must never see.
    {"lblMTarget", "picInterceptors"},
    {"Label7", "picInterceptors"},
    {"lblTakeoff", "picInterceptors"},
    {"Label6", "picInterceptors"},
    {"lblTOT", "picInterceptors"},
    {"Label3", "picInterceptors"},
    {"lblLanding", "picInterceptors"},
    {"lblTDistance", "picInterceptors"},
    // A German player's event clip plays at the top, over the operations panel.
    {"picOpns/*", "picVFrame"},
    // The raid planner opens over the planning menu.
    {"picPlanning/*", "picBMission"},
    // The cover picture lies over the planning menu's buttons while the menu is closed.
    {"imgPButton", "imgMenuOff"},
    // Close, help and size marks lie on their title strips, clear of the strip's text (a mark
    // over the text is found all the same); an enlarge and a reduce mark share one place, the
    // one that acts in front.
    {"lblMenu", "imgExit"},
    {"lblHeader", "imgExit"},
    {"lblPlanning", "imgExit"},
    {"lblTopic", "picExit"},
    {"Label9", "imgButton"},
    {"Label7", "imgButton"},
    {"imgExit", "imgExit"},
    // The information window opens over the map and, enlarged, over the title strip, the
    // picture strip, the command bar and the event clip, which come back when it closes.
    {"picParent/*", "picInfo"},
    {"PicParent2/*", "picInfo"},
    {"picPlane/*", "picInfo"},
    {"picVFrame/*", "picInfo"},
    {"imgTitle", "picInfo"},
    {"lblGameT", "picInfo"},
    {"picMainMenu/*", "picInfo"},
    {"picMenu3/*", "picInfo"},
    // At night the message panel takes the place of the title strip, over the map's top edge.
    {"imgTitle", "picMessages"},
    {"lblGameT", "picMessages"},
    {"PicParent2/*", "picMessages"},
    {"picParent/*", "picMessages"},
    {"picPlane/*", "picMessages"},
    // The message panel's size marks on its header, at the list's top right corner.
    {"Label1", "imgExit"},
    {"lstMessages", "imgExit"},
    // The information window's cards and panels share its place: the one shown lies in front
    // (the list, the forecast card, the special-events card, the airfield and flak panels; what
    // the panel behind holds must not show around the one in front).
    {"picIntel/*", "lstInfo"},
    {"picCPoints/*", "lstInfo"},
    {"picFlak/*", "lstInfo"},
    {"picAirfield/*", "lstInfo"},
    {"picIntel/*", "picCPoints"},
    {"picCPoints/*", "picIntel"},
    // The repair panel is opaque and hides the whole flak panel left under it.
    {"picFlak/*", "picAirfield"},
    // The type box of a change of type opens over the pool caption, which then lies wholly
    // under it.
    {"lblReplaceA", "cboReplaceA"},
    // The forecast card's lines stand 14 pixels apart in boxes 17 high; the text of each fits
    // its 14 pixels.
    {"lblWX", "lblWX"},
    {"lblWX", "lblEffects"},
    // The German planning menu has no raid planner: its exit button takes that button's place.
    {"imgPButton", "imgPButton"},
    // The campaign status screen's "Campaign Summary" bar lies across the chart.
    {"picChart", "Label24"},
    // The side panels open over the side's poster and picture; the event clip's panel plays
    // over the side panel.
    {"imgPoster", "*"},
    {"imgPicture", "*"},
    {"PicUnitData2/*", "picVFrame"},
    {"picUnitData/*", "picVFrame"},
    {"picRaids/*", "picVFrame"},
    {"picInfo/*", "picVFrame"},
    // The raid stepping buttons stand at the right end of the raid letter's box, which the short
    // "Raid C" or "Unknown" leaves free.
    {"lblRaidNumber", "imgMMenu"},
    // The German unit panel's order buttons stand at the right end of its first lines.
    {"lblStatus", "imgMMenu"},
    {"lblActivity", "imgMMenu"},
    {"lblMission", "imgMMenu"},
    {"lblAirfield", "imgMMenu"},
    // At night the unit's name is centred between the small badge and the stepping buttons.
    {"lblUName", "ImgUInsignia2"},
    {"lblUName", "imgMMenu"},
    // Below the German interceptor list, the raid panel's lower part (its landing time and
    // distance, under the list's box) lies under the unit panel.
    {"picInterceptors", "picUnitData"},
    {"picInterceptors", "PicUnitData2"},
    {"Label3", "picUnitData"},
    {"lblLanding", "picUnitData"},
    {"lblTDistance", "picUnitData"},
    // The campaign status screen's title and victory texts over their bars, the light bar in
    // its frame; the title is written twice, in light letters a step up and left of their dark
    // shadow.
    {"lblDate2", "lblDate", true},
    {"Label19", "Label23"},
    {"lblLight", "lblLight"},
    // The unit panel's choosers share one place; the one opened last lies in front.
    {"cboAirfield", "cboUStatus"},
    {"cboUStatus", "cboAirfield"},
    // The airplane data window opens over the map and the information window.
    {"picParent/*", "picPlaneData"},
    {"PicParent2/*", "picPlaneData"},
    {"picInfo/*", "picPlaneData"},
    // The host and join windows' title strips carry their titles in a label of their own.
    {"Label9", "Label10"},
    {"Label7", "Label10"},
    // The host window's first step runs 39 pixels below the top of the second, where it holds
    // nothing.
    {"PicHost1", "PicHost2"},
    // The host window's list of saved games opens in front of the two campaign buttons.
    {"imgScenario", "File1"},
    // The status window's message box lies under its status lines; nothing writes into it.
    {"txtMsg", "List1"},
    // The research window's two side panels share one place; the player's side's panel lies in
    // front of the other.
    {"picLuftwaffe/*", "picRAF"},
    {"picRAF/*", "picLuftwaffe"},
};

// Picture controls the layout shows without a picture.
const char* const kWithoutPicture[] = {
    "imgPicture",  // the side picture, shown empty until a clip's picture fills it
    "Image2",      // the flak panel's picture, which the layout leaves empty
};

// Picture controls the layout shows a part of: the campaign status screen's research panel
// shows the left 241 pixels of its 320-pixel research rows.
const char* const kPartlyShown[] = {"picRandD"};

// Places, colours and type of the windows' layouts that hold in every state where the control is
// seen. Positions are inside the control's container; kAny leaves a coordinate or a size
// unchecked. A line without a control name stands for the window itself (its size).
constexpr int kAny = std::numeric_limits<int>::min();
struct LayoutLine {
    const char* window;
    const char* name;
    int index;
    int x = kAny, y = kAny, width = kAny, height = kAny;
    QRgb text = 0;      // 0: not checked
    QRgb base = 0;      // a list's or a box's background; 0: not checked
    int pixelSize = 0;  // 0: not checked
    QRgb back = 0;      // a label's or a strip's own background; 0: not checked
};
constexpr QRgb kNeutral = qRgb(155, 176, 180);
constexpr QRgb kBlack = qRgb(0, 0, 0);  // opaque: told apart from 0, "not checked"
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);
const LayoutLine kLayout[] = {
    // The main window: the panels where the start-up and the phases put them.
    {"frmKAV", "", kNoIndex, kAny, kAny, 1024, kAny},
    {"frmKAV", "picParent", kNoIndex, 190, 70, 805, 690},
    {"frmKAV", "PicParent2", kNoIndex, 190, 70, 805, 690},
    {"frmKAV", "picMap2", kNoIndex, -80, -40, 920, 760},
    {"frmKAV", "picOpns", kNoIndex, 20, 0, 156, kAny},  // height by phase
    {"frmKAV", "lblCPoints", kNoIndex, 20, 100},
    {"frmKAV", "picPlanning", kNoIndex, 20, 120, 163, 279},
    {"frmKAV", "picBMission", kNoIndex, 20, 120, 164, 623},
    {"frmKAV", "picRaids", kNoIndex, 20, 193, 165},  // height by phase and side
    {"frmKAV", "picTarget", kNoIndex, 20, 665, 165, 68},
    {"frmKAV", "picMessages", kNoIndex, 187, -1},  // height reduced or enlarged
    {"frmKAV", "lblGameT", kNoIndex, 190, 52, 290},
    {"frmKAV", "picMainMenu", kNoIndex, 770, 5, 216, 27},
    {"frmKAV", "picVStatus", kNoIndex, 0, 0, 1024, 768},
    // The raid panel and the raid planner.
    {"frmKAV", "lblRaidNumber", kNoIndex, 10, 25, 73, 17, qRgb(255, 255, 0), 0, 11},
    {"frmKAV", "imgRaid", kNoIndex, 128, 14, 35, 35},
    {"frmKAV", "lblMType", kNoIndex, 10, 56, 145, 17, 0, 0, 11},
    {"frmKAV", "lblMAircraftN", kNoIndex, 10, 72, 147, 17, 0, 0, 11},
    {"frmKAV", "lblMHeading", kNoIndex, 10, 88, 121, 17, 0, 0, 11},
    {"frmKAV", "lblMTarget", kNoIndex, 10, 104, 121, 17, 0, 0, 11},
    {"frmKAV", "picInterceptors", kNoIndex, 0, 104, 153, 161},
    {"frmKAV", "lblInterceptors", kNoIndex, 10, 0, 132, 17, 0, 0, 11},
    {"frmKAV", "lstInterceptors", kNoIndex, 10, 18, 140, 28, 0, qRgb(0x40, 0x40, 0x40)},
    {"frmKAV", "imgNewM", kNoIndex, 120, 21, 29, 24},
    {"frmKAV", "lstAvailableU", kNoIndex, 10, 336, 137, 56},
    {"frmKAV", "lstAssignedU", kNoIndex, 10, 421, 137, 56},

    // The game-setup window.
    {"frmPlayerSide", "picGtype", kNoIndex, 409, 275, 200, 225},
    {"frmPlayerSide", "picSide", kNoIndex, 390, 270, 250, 230},
    {"frmPlayerSide", "picNgame", kNoIndex, 323, 273, 376, 225},
    {"frmPlayerSide", "imgMMenu", 15, 906, 5, 27, 27},
    {"frmPlayerSide", "imgMMenu", 17, 933, 5, 27, 27},
    {"frmPlayerSide", "imgMMenu", 21, 960, 5, 27, 27},
    {"frmPlayerSide", "imgExit", kNoIndex, 990, 5, 27, 27},

    // The scenario settings.
    {"frmGLevel", "", kNoIndex, kAny, kAny, 390, 252},
    {"frmGLevel", "lblTopic", kNoIndex, 0, 0, 390, 15, kBlack, 0, 0, kNeutral},
    {"frmGLevel", "cboHandicap", 0, 224, 40, 113, 21},
    {"frmGLevel", "cboHandicap", 1, 224, 64, 113, 21},
    {"frmGLevel", "cboHandicap", 2, 224, 88, 113, 21},
    {"frmGLevel", "cboHandicap", 3, 224, 112, 113, 21},
    {"frmGLevel", "cboHandicap", 4, 224, 136, 113, 21},
    {"frmGLevel", "cboHandicap", 5, 224, 160, 113, 21},
    {"frmGLevel", "imgButton", 0, 158, 208, 75, 28},

    // The options window.
    {"frmKAVOptions", "", kNoIndex, kAny, kAny, 253, 184},
    {"frmKAVOptions", "lblTopic", kNoIndex, 0, 0, 253, 15, kBlack, 0, 0, kNeutral},
    {"frmKAVOptions", "picExit", kNoIndex, 240, 2, 11, 11},
    {"frmKAVOptions", "chkOptions", 2, 56, 32, 15, 17},
    {"frmKAVOptions", "chkOptions", 3, 56, 52, 15, 17},
    {"frmKAVOptions", "chkOptions", 0, 56, 72, 15, 17},
    {"frmKAVOptions", "chkOptions", 4, 56, 92, 15, 17},
    {"frmKAVOptions", "chkOptions", 5, 56, 112, 15, 17},
    {"frmKAVOptions", "Label1", 2, 80, 35, 140, 17},
    {"frmKAVOptions", "Label1", 3, 80, 55, 140, 17},
    {"frmKAVOptions", "Label1", 0, 80, 75, 140, 17},
    {"frmKAVOptions", "Label1", 4, 80, 95, 140, 17},
    {"frmKAVOptions", "Label1", 5, 80, 115, 140, 17},
    {"frmKAVOptions", "imgButton", kNoIndex, 64, 144, 121, 28},

    // The research window; the rows of each side's panel at label tops 29, 61, 93, 125 and
    // button tops 24, 56, 88, 120.
    {"frmKAVCP", "", kNoIndex, kAny, kAny, 346, 258},
    {"frmKAVCP", "lblHeader", kNoIndex, 0, 0, 346, 15},
    {"frmKAVCP", "imgExit", 0, 333, 2, 11, 11},
    {"frmKAVCP", "imgExit", 8, 319, 2, 11, 11},
    {"frmKAVCP", "Label2", kNoIndex, 109, 29, 121, 17, qRgb(255, 255, 255)},
    {"frmKAVCP", "lblResults", kNoIndex, 8, 29, 329, 17},
    {"frmKAVCP", "picLuftwaffe", kNoIndex, 20, 56, 320, 144},
    {"frmKAVCP", "picRAF", kNoIndex, 20, 56, 320, 144},
    {"frmKAVCP", "imgButton", 0, 80, 216, 75, 28},
    {"frmKAVCP", "imgButton", 2, 136, 216, 75, 28},
    {"frmKAVCP", "imgButton", 1, 192, 216, 75, 28},
    {"frmKAVCP", "lblValue", 11, 192, 29, 20, 17}, {"frmKAVCP", "lblValue", 14, 192, 125, 20, 17},
    {"frmKAVCP", "lblValue", 41, 192, 29, 20, 17}, {"frmKAVCP", "lblValue", 44, 192, 125, 20, 17},
    {"frmKAVCP", "lblValue", 1, 216, 29, 20, 17},  {"frmKAVCP", "lblValue", 3, 216, 93, 20, 17},
    {"frmKAVCP", "lblValue", 31, 216, 29, 20, 17}, {"frmKAVCP", "lblValue", 33, 216, 93, 20, 17},
    {"frmKAVCP", "lblValue", 21, 288, 29, 20, 17}, {"frmKAVCP", "lblValue", 24, 288, 125, 20, 17},
    {"frmKAVCP", "lblValue", 51, 288, 29, 20, 17}, {"frmKAVCP", "lblValue", 54, 288, 125, 20, 17},
    {"frmKAVCP", "imgLess", 0, 244, 24, 19, 21},   {"frmKAVCP", "imgMore", 3, 264, 120, 19, 21},
    {"frmKAVCP", "imgLess", 4, 244, 24, 19, 21},   {"frmKAVCP", "imgMore", 7, 264, 120, 19, 21},

    // The question box and the notice (their message grows down for a longer text, and what
    // stands under it moves down with it).
    {"frmAnswer", "", kNoIndex, kAny, kAny, 389},
    {"frmAnswer", "lblTopic", kNoIndex, 0, 0, 389, 15},
    {"frmAnswer", "picExit", kNoIndex, 375, 2, 11, 11},
    {"frmAnswer", "lblMsg", kNoIndex, 16, 32, 353},
    {"frmAMessage", "", kNoIndex, kAny, kAny, 370},
    {"frmAMessage", "lblTopic", kNoIndex, 0, 0, 495, 15},
    {"frmAMessage", "picExit", kNoIndex, 357, 2, 11, 11},
    {"frmAMessage", "lblMsg", kNoIndex, 0, 32, 369},
    {"frmAMessage", "List1", kNoIndex, 96, kAny, 161, 30},

    // The new-aircraft notice, the war diary, the About box and the planning assistant.
    {"frmNAircraft", "", kNoIndex, kAny, kAny, 292, 103},
    {"frmNAircraft", "picExit", kNoIndex, 279, 2, 11, 11},
    {"frmNAircraft", "lblMsg", kNoIndex, -40, 32, 369, 17},
    {"frmNAircraft", "List1", kNoIndex, 72, 56, 145, 30},
    {"frmKAVReport", "", kNoIndex, kAny, kAny, 464, 461},
    {"frmKAVReport", "lblHeader", kNoIndex, 0, 0, 673, 15},
    {"frmKAVReport", "imgExit", 1, 437, 2, 11, 11},
    {"frmKAVReport", "imgExit", 0, 451, 2, 11, 11},
    {"frmKAVReport", "RichTextBox1", kNoIndex, 3, 16, 457, 441},
    {"frmKAVAbout", "", kNoIndex, kAny, kAny, 390, 235},
    {"frmKAVAbout", "lblTopic", kNoIndex, 0, 0, 423, 15, kBlack, 0, 0, kNeutral},
    {"frmKAVAbout", "picExit", kNoIndex, 376, 2, 11, 11},
    {"frmKAVAbout", "picIcon", kNoIndex, 60, 24, 262, 46},
    {"frmKAVAbout", "lblVersion", kNoIndex, 72, 96, 235, 15, qRgb(255, 255, 255)},
    {"frmKAVAbout", "imgButton", 1, 104, 192, 75, 28},
    {"frmKAVAbout", "imgButton", 0, 208, 192, 75, 28},
    {"frmPopUp", "", kNoIndex, kAny, kAny, 300, 110},
    {"frmPopUp", "lblHeader", kNoIndex, 0, 0, 673, 15},
    {"frmPopUp", "imgExit", 0, 284, 2, 11, 11},
    {"frmPopUp", "RichTextBox1", kNoIndex, 4, 16, 290, 89},

    // The chat bar and the status window of a network game.
    {"frmKAVCommo", "", kNoIndex, kAny, kAny, 734, 72},
    {"frmKAVCommo", "Label9", kNoIndex, 0, 0, 771, 15, 0, 0, 0, kBlack},
    {"frmKAVCommo", "imgButton", 0, 720, 2, 11, 11},
    {"frmKAVCommo", "txtOMsg", kNoIndex, 2, 16, 729, 21},
    {"frmKAVCommo", "lstIMsg", kNoIndex, 2, 40, 729, 30},
    {"frmKAVCommo", "imgButton", 1, 744, 16, 60, 11},
    {"frmKAVLobby", "", kNoIndex, kAny, kAny, 572},
    {"frmKAVLobby", "lstPlayers", kNoIndex, 0, 0, 193, 54, 0, qRgb(64, 64, 64)},
    {"frmKAVLobby", "List1", kNoIndex, 192, 0, 377, 56},
    {"frmKAVLobby", "txtMsg", kNoIndex, 200, 24, 369, 57},

    // The host window: its steps' panels, captions (yellow steps, green fields) and buttons.
    {"frmKAVHost", "", kNoIndex, kAny, kAny, 190, 333},
    {"frmKAVHost", "Label9", kNoIndex, 0, 0, 190, 15, 0, 0, 0, kNeutral},
    {"frmKAVHost", "Label10", kNoIndex, 7, 0},
    {"frmKAVHost", "imgButton", 0, 177, 2, 11, 11},
    {"frmKAVHost", "PicHost1", kNoIndex, 10, 16, 175, 199},
    {"frmKAVHost", "Label3", kNoIndex, 0, 8, kAny, kAny, kYellow},
    {"frmKAVHost", "lblHostNick", kNoIndex, 0, 48, kAny, kAny, kGreen},
    {"frmKAVHost", "txtHostNick", kNoIndex, 0, 64, 169, 19, 0, qRgb(64, 64, 64)},
    {"frmKAVHost", "imgButton", 1, 14, 104, 143, 28},
    {"frmKAVHost", "Label1", kNoIndex, 0, 88, kAny, kAny, kGreen},
    {"frmKAVHost", "lstPlayers", kNoIndex, 0, 104, 169, 41},
    {"frmKAVHost", "PicHost2", kNoIndex, 10, 176, 172, 143},
    {"frmKAVHost", "Label4", kNoIndex, 0, 0, kAny, kAny, kYellow},
    {"frmKAVHost", "imgScenario", 2, 22, 32, 51, 28},
    {"frmKAVHost", "imgScenario", 1, 94, 32, 51, 28},
    {"frmKAVHost", "File1", kNoIndex, 0, 24, 169, 54},
    {"frmKAVHost", "lblAdvice", kNoIndex, 0, 88, kAny, kAny, kYellow},
    {"frmKAVHost", "imgButton", 3, 14, 112, 143, 28},

    // The join window.
    {"frmKAVJoin", "", kNoIndex, kAny, kAny, 195, 493},
    {"frmKAVJoin", "Label7", kNoIndex, 0, 0, 195, 15, 0, 0, 0, kNeutral},
    {"frmKAVJoin", "Label10", kNoIndex, 8, 0},
    {"frmKAVJoin", "imgButton", 0, 182, 2, 11, 11},
    {"frmKAVJoin", "picJoin1", kNoIndex, 16, 16, 169, 209},
    {"frmKAVJoin", "Label4", kNoIndex, 0, 16, kAny, kAny, kYellow},
    {"frmKAVJoin", "lblNickName", kNoIndex, 4, 40, kAny, kAny, kGreen},
    {"frmKAVJoin", "txtNickName", kNoIndex, 4, 56, 153, 19, 0, qRgb(64, 64, 64)},
    {"frmKAVJoin", "Label3", kNoIndex, 4, 80, kAny, kAny, kGreen},
    {"frmKAVJoin", "lblIP", kNoIndex, 0, 96, kAny, kAny, kGreen},
    {"frmKAVJoin", "txtIP", kNoIndex, 4, 112, 153, 19, 0, qRgb(64, 64, 64)},
    {"frmKAVJoin", "Label5", kNoIndex, 0, 144, kAny, kAny, kYellow},
    {"frmKAVJoin", "imgButton", 1, 8, 168, 143, 28},
    {"frmKAVJoin", "Picture1", kNoIndex, 16, 224, 169, 249},
    {"frmKAVJoin", "Label2", kNoIndex, 0, 8, kAny, kAny, kYellow},
    {"frmKAVJoin", "lblSessions", kNoIndex, 4, 32, kAny, kAny, kGreen},
    {"frmKAVJoin", "lstSessions", kNoIndex, 4, 48, 153, 41, 0, qRgb(64, 64, 64)},
    {"frmKAVJoin", "imgButton", 2, 8, 120, 143, 28},
    {"frmKAVJoin", "Label1", kNoIndex, 4, 160, kAny, kAny, kYellow},
    {"frmKAVJoin", "lstPlayers", kNoIndex, 4, 176, 153, 28},
    {"frmKAVJoin", "Label8", kNoIndex, 0, 216, kAny, kAny, kYellow},
};

// --- The checks ---

struct Finding {
    std::string state;
    std::string window;
    std::string control;
    std::string check;
    std::string what;
};

std::string ControlName(const QWidget* w)
{
    std::string name = w->objectName().toStdString();
    const QVariant index = w->property("index");
    if (index.isValid()) name += "(" + std::to_string(index.toInt()) + ")";
    return name;
}

// The catalogue entry of a window's control, where the window keeps a catalogue.
const kav::CatalogueEntry* CatalogueEntryOf(const std::string& window, const std::string& control)
{
    static const std::map<std::string, kav::Catalogue> catalogues = {
        {"frmKAV", kav::frmKAV::AllControls()},
        {"frmKAVTitle", kav::frmKAVTitle::AllControls()},
        {"frmPlayerSide", kav::frmPlayerSide::AllControls()},
        {"frmGLevel", kav::frmGLevel::AllControls()},
        {"frmKAVOptions", kav::frmKAVOptions::AllControls()},
        {"frmNAircraft", kav::frmNAircraft::AllControls()},
        {"frmKAVFile", kav::frmKAVFile::AllControls()},
        {"frmKAVCP", kav::frmKAVCP::AllControls()},
        {"frmKAVCommo", kav::frmKAVCommo::AllControls()},
        {"frmKAVLobby", kav::frmKAVLobby::AllControls()},
        {"frmKAVHost", kav::frmKAVHost::AllControls()},
        {"frmKAVJoin", kav::frmKAVJoin::AllControls()},
    };
    const auto it = catalogues.find(window);
    return it == catalogues.end() ? nullptr : it->second.Find(control);
}

bool InWindows1252(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return true;
    static const std::set<char16_t> extra = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                             0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                             0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return extra.contains(u);
}

// The part of w inside all its containers, in the window's pixels.
QRect SeenRect(const QWidget* w, const QWidget* top)
{
    QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        r &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    return r & top->rect();
}

// The map pictures carry what the game places on them (icons, names, markers), which may lie
// over each other as the game moves them; the drawn lines and frames are figures, not controls.
bool OnAMap(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QString n = p->objectName();
        if (n == "picMap" || n == "picMap2" || n == "picWorld" || n == "picChart" || n == "picClock2") return true;
    }
    return false;
}

bool Named(const QWidget* w, const char* pattern)
{
    const std::string p(pattern);
    if (p == "*") return true;
    if (p.ends_with("/*")) {
        const QString n = QString::fromStdString(p.substr(0, p.size() - 2));
        for (const QWidget* a = w; a; a = a->parentWidget())
            if (a->objectName() == n) return true;
        return false;
    }
    return w->objectName() == QString::fromStdString(p);
}

class WindowAudit {
public:
    explicit WindowAudit(const Game& g) : game_(g) {}

    std::vector<Finding> findings;
    std::vector<std::string> states;

    void Audit(const std::string& state)
    {
        states.push_back(state);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) AuditWindow(state, top);
        CheckNoticesOverCards(state);
    }

    void AuditWindow(const std::string& state, QWidget* top)
    {
        const std::string window = top->objectName().isEmpty() ? top->metaObject()->className() : ControlName(top);
        Picture(state, window, top);
        CheckWindowSize(state, window, top);
        CheckText(state, window, top, top->windowTitle(), "title");
        std::vector<QWidget*> seen;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
            // A window the main window owns (a box, the network windows) is a window of its own.
            if (w->window() != top) continue;
            if (SeenRect(w, top).isEmpty()) continue;
            seen.push_back(w);
            CheckPicture(state, window, w);
            CheckLabel(state, window, top, w);
            CheckFolderNames(state, window, w);
            CheckTexts(state, window, w);
            CheckLayout(state, window, w);
            CheckList(state, window, top, w);
            CheckLines(state, window, w);
            CheckChooser(state, window, w);
        }
        CheckOverlaps(state, window, top, seen);
        CheckJoinedEdges(state, window, top, seen);
        CheckChart(state, window, top);
        if (window == "frmKAVFile") CheckFileWindow(state, window, top);
        if (window == "frmKAV") CheckWhatThePanelsTell(state, window, top);
        if (window == "frmKAV") CheckMapNames(state, window, top);
        if (window == "frmKAV") CheckMapPictures(state, window, top);
        if (window == "frmKAV") CheckMapIcons(state, window, top);
    }

private:
    // With KAV_SCREENSHOT_DIR set, a picture of each window audited (for looking at, not checked).
    void Picture(const std::string& state, const std::string& window, QWidget* top)
    {
        // The window is drawn whether or not the picture is kept: drawing it polishes its
        // controls and lays them out as the screen shows them, which the checks must see.
        const QPixmap picture = top->grab();
        const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
        if (out.isEmpty()) return;
        QString name = QString::fromStdString(state + " - " + window);
        name.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
        picture.save(QDir(out).filePath(QString("%1-%2.png").arg(++pictures_, 3, 10, QChar('0')).arg(name)));
    }
    int pictures_ = 0;

    const Game& game_;

    void Add(const std::string& state, const std::string& window, const QWidget* w, const char* check,
             const std::string& what)
    {
        Finding f{state, window, ControlName(w), check, what};
        for (const Finding& old : findings)
            if (old.window == f.window && old.control == f.control && old.check == f.check && old.what == f.what) return;
        findings.push_back(f);
    }

    void CheckPicture(const std::string& state, const std::string& window, const QWidget* w)
    {
        auto* label = qobject_cast<const QLabel*>(w);
        if (!label) return;
        const kav::CatalogueEntry* entry = CatalogueEntryOf(window, w->objectName().toStdString());
        const QPixmap picture = label->pixmap();
        const bool mayBeEmpty = std::any_of(std::begin(kWithoutPicture), std::end(kWithoutPicture),
                                            [&](const char* n) { return w->objectName() == n; });
        if (entry && entry->kind == kav::ControlKind::Image && picture.isNull() && label->text().isEmpty() && !mayBeEmpty)
            Add(state, window, w, "picture", "shown without a picture");
        // The maps are seen through their viewports, a part at a time.
        if (w->objectName() == "picMap" || w->objectName() == "picMap2") return;
        if (picture.isNull() || label->hasScaledContents()) return;
        if (std::any_of(std::begin(kPartlyShown), std::end(kPartlyShown),
                        [&](const char* n) { return w->objectName() == n; }))
            return;
        const QSize size = picture.deviceIndependentSize().toSize();
        const QSize room = label->contentsRect().size();
        if (size.width() > room.width() || size.height() > room.height()) {
            std::ostringstream s;
            s << "picture " << size.width() << "x" << size.height() << " cut to " << room.width() << "x" << room.height();
            Add(state, window, w, "picture", s.str());
        } else if (size != room && HoldsControls(w)) {
            // The controls laid on a picture stand where the picture's figures are drawn at
            // the box's size.
            std::ostringstream s;
            s << "picture " << size.width() << "x" << size.height() << " in its " << room.width() << "x" << room.height()
              << " box, under the controls laid on it";
            Add(state, window, w, "picture", s.str());
        }
    }

    static bool HoldsControls(const QWidget* w)
    {
        for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) return true;
        return false;
    }

    void CheckLabel(const std::string& state, const std::string& window, const QWidget* top, const QWidget* w)
    {
        auto* label = qobject_cast<const QLabel*>(w);
        if (!label || !label->pixmap().isNull()) return;
        // The information lists' header draws each column title at its column in the titles'
        // lettering, not its caption as one line; its titles are checked pixel by pixel by the
        // information window's own test.
        if (label->objectName() == "lblHeader") return;
        const QString text = label->text();
        if (text.trimmed().isEmpty() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            return;
        const QFontMetrics fm(label->font());
        QRect room = label->contentsRect();
        const int margin = label->margin() + std::max(0, label->indent());
        room.adjust(margin, margin, -margin, -margin);
        std::ostringstream s;
        if (label->wordWrap()) {
            const QRect need = fm.boundingRect(room, Qt::TextWordWrap | label->alignment(), text);
            if (need.height() > room.height() + 1)
                s << "\"" << text.toStdString() << "\" needs " << need.height() << " px down, has " << room.height();
            // A word wider than the label is not broken: it runs past the label's edges.
            else if (need.width() > room.width() + 1)
                s << "\"" << text.toStdString() << "\" needs " << need.width() << " px across, has " << room.width();
        } else {
            // Blanks before the text take room as they are drawn; blanks after it do not show.
            QString drawn = text;
            while (!drawn.isEmpty() && drawn.back().isSpace()) drawn.chop(1);
            const int width = fm.horizontalAdvance(drawn);
            if (width > room.width())
                s << "\"" << text.toStdString() << "\" needs " << width << " px, has " << room.width();
            else if (fm.ascent() + fm.descent() > room.height() + 2)
                s << "\"" << text.toStdString() << "\" needs " << fm.ascent() + fm.descent() << " px down, has "
                  << room.height();
            else if (!OnAMap(w)) {
                // The container cuts what the label would show (a name on a map is cut by the
                // edge of the view as the map scrolls: the names' own check reads them).
                const QRect seen = SeenRect(w, top);
                const QRect all(w->mapTo(top, QPoint(0, 0)), w->size());
                const bool left = label->alignment() & Qt::AlignLeft;
                if (left && seen.x() + seen.width() < all.left() + margin + width)
                    s << "\"" << text.toStdString() << "\" cut by its container after "
                      << seen.x() + seen.width() - all.left() << " px";
            }
        }
        if (!s.str().empty()) Add(state, window, w, "text fit", s.str());
    }

    void CheckText(const std::string& state, const std::string& window, const QWidget* w, const QString& text,
                   const char* where)
    {
        for (QChar c : text) {
            if (!InWindows1252(c)) {
                std::ostringstream s;
                s << where << " \"" << text.toStdString() << "\" holds U+" << std::hex << static_cast<int>(c.unicode());
                Add(state, window, w, "charset", s.str());
                return;
            }
        }
    }

    void CheckTexts(const std::string& state, const std::string& window, const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLabel*>(w)) CheckText(state, window, w, l->text(), "text");
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) CheckText(state, window, w, b->text(), "text");
        if (auto* e = qobject_cast<const QLineEdit*>(w)) CheckText(state, window, w, e->text(), "text");
        if (auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) CheckText(state, window, w, list->item(i)->text(), "line");
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) CheckText(state, window, w, combo->itemText(i), "item");
        if (!w->toolTip().isEmpty()) CheckText(state, window, w, w->toolTip(), "tool tip");
    }

    // The window's own size against the lines without a control name.
    void CheckWindowSize(const std::string& state, const std::string& window, const QWidget* top)
    {
        for (const LayoutLine& l : kLayout) {
            if (window != l.window || *l.name != '\0') continue;
            if ((l.width != kAny && top->width() != l.width) || (l.height != kAny && top->height() != l.height)) {
                std::ostringstream s;
                s << "window " << top->width() << "x" << top->height() << ", layout " << Coordinate(l.width) << "x"
                  << Coordinate(l.height);
                Add(state, window, top, "layout", s.str());
            }
        }
    }

    // A list is seen whole (its last row and its scroll bar are not cut by what holds it), and a
    // list whose rows do not all fit shows its scroll bar.
    void CheckList(const std::string& state, const std::string& window, const QWidget* top, const QWidget* w)
    {
        auto* list = qobject_cast<const QListWidget*>(w);
        if (list == nullptr) return;
        const int seen = SeenRect(w, top).height();
        std::ostringstream s;
        if (seen < w->height() - 1) s << "its foot cut: " << seen << " of " << w->height() << " px seen";
        const int row = list->count() > 0 ? list->sizeHintForRow(0) : 0;
        if (row > 0 && row * list->count() > list->viewport()->height() && !list->verticalScrollBar()->isVisible())
            s << list->count() << " rows of " << row << " px in " << list->viewport()->height() << " px, and no scroll bar";
        // The night's reports come in at the foot of their list, which keeps the newest in view.
        if (list->objectName() == "lstMessages" && list->count() > 0 &&
            !list->viewport()->rect().intersects(list->visualItemRect(list->item(list->count() - 1))))
            s << "the newest of " << list->count() << " reports is out of view";
        if (!s.str().empty()) Add(state, window, w, "list", s.str());
    }

    // The width a line of a list needs to show whole, as the list's own item painter measures it
    // (its text, margins and any picture).
    static int LineWidth(const QAbstractItemView* view, const QModelIndex& index)
    {
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.fontMetrics = QFontMetrics(view->font());
        option.widget = view;
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
        return view->itemDelegateForIndex(index)->sizeHint(option, index).width();
    }

    // Each line of a list whole: one wider than the list is given is shortened with an
    // ellipsis or cut at the list's edge, unless the list scrolls sideways to it.
    std::string ShortenedLines(const QAbstractItemView* view) const
    {
        const QAbstractItemModel* model = view->model();
        if (model == nullptr || view->horizontalScrollBar()->isVisible()) return {};
        std::ostringstream s;
        int shortened = 0;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            const QString text = index.data().toString();
            // The information lists draw the fields of a row in their columns, each cut at its
            // column's end.
            if (text.contains('\t')) {
                const QFontMetrics fm(view->font());
                for (const kav::ui::InfoListCell& cell : kav::ui::InfoListCells(text, view->visualRect(index))) {
                    const int needs = fm.horizontalAdvance(cell.text.trimmed());
                    if (needs <= cell.rect.width()) continue;
                    if (shortened++ < 3)
                        s << (shortened > 1 ? "; " : "") << "\"" << cell.text.toStdString() << "\" needs " << needs
                          << " px, its column " << cell.rect.width();
                }
                continue;
            }
            const int needs = LineWidth(view, index);
            const int has = std::min(view->viewport()->width(), view->visualRect(index).width());
            if (needs <= has) continue;
            if (shortened++ < 3) s << (shortened > 1 ? "; " : "") << "\"" << text.toStdString() << "\" needs " << needs << " px, has " << has;
        }
        if (shortened > 3) s << "; and " << shortened - 3 << " more";
        return s.str();
    }

    // A line painted by its view's own painter, `width` wide, unselected.
    static QImage PaintedLine(const QAbstractItemView* view, const QModelIndex& index, int width)
    {
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.state &= ~QStyle::State_Selected;
        option.state &= ~QStyle::State_HasFocus;
        option.font = view->font();
        option.fontMetrics = QFontMetrics(view->font());
        option.widget = view;
        option.rect = QRect(0, 0, width, view->visualRect(index).height());
        QImage line(option.rect.size(), QImage::Format_RGB32);
        line.fill(view->palette().color(QPalette::Base));
        QPainter painter(&line);
        view->itemDelegateForIndex(index)->paint(&painter, option, index);
        return line;
    }

    // The items of a chooser's open list, as the player sees them: each item painted at the width
    // the list gives it and at a far greater one. Where the two differ over that width, the item
    // was shortened with an ellipsis; where the wider one shows anything of it beyond that width,
    // the item was cut at the list's edge. (A chooser's list may draw its items as menu lines,
    // whose painter measures no text.)
    std::string ShortenedItems(const QAbstractItemView* view) const
    {
        constexpr int kBeyond = 400;
        std::ostringstream s;
        int shortened = 0;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            const int has = std::min(view->viewport()->width(), view->visualRect(index).width());
            if (has <= 0) continue;
            const QImage given = PaintedLine(view, index, has);
            const QImage wide = PaintedLine(view, index, has + kBeyond);
            bool whole = given.height() == wide.height();
            for (int y = 0; whole && y < given.height(); ++y) {
                for (int x = 0; whole && x < has; ++x) whole = given.pixel(x, y) == wide.pixel(x, y);
                // Beyond the given width the wide line holds only its ground, as at its far end.
                for (int x = has; whole && x < has + kBeyond / 2; ++x) whole = wide.pixel(x, y) == wide.pixel(has + kBeyond / 2, y);
            }
            if (whole) continue;
            if (shortened++ < 3)
                s << (shortened > 1 ? "; " : "") << "\"" << index.data().toString().toStdString() << "\" shortened in "
                  << has << " px";
        }
        if (shortened > 3) s << "; and " << shortened - 3 << " more";
        return s.str();
    }

    void CheckLines(const std::string& state, const std::string& window, const QWidget* w)
    {
        auto* list = qobject_cast<const QListWidget*>(w);
        if (list == nullptr) return;
        const std::string shortened = ShortenedLines(list);
        if (!shortened.empty()) Add(state, window, w, "whole lines", shortened);
    }

    // A chooser shows its text whole, from its first letter, and opened, each item of its
    // drop-down list whole.
    void CheckChooser(const std::string& state, const std::string& window, QWidget* w)
    {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (combo == nullptr) return;
        std::ostringstream s;
        if (QLineEdit* edit = combo->lineEdit()) {
            // Blanks after the text do not show; the text must begin at the box's left and end
            // inside it.
            QString text = edit->text();
            while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
            const QFontMetrics fm(edit->font());
            const QRect room = edit->contentsRect().marginsRemoved(edit->textMargins());
            const int cursorAt = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            const int startsAt = cursorAt - fm.horizontalAdvance(edit->text().left(edit->cursorPosition()));
            // The edit keeps a margin of two pixels at either side of its text.
            if (startsAt < room.left())
                s << "shows \"" << text.toStdString() << "\" with its first " << room.left() - startsAt
                  << " px scrolled out of view; ";
            else if (startsAt + fm.horizontalAdvance(text) > room.right() + 1)
                s << "shows \"" << text.toStdString() << "\" cut after " << room.right() + 1 - startsAt << " of "
                  << fm.horizontalAdvance(text) << " px; ";
        } else {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            option.currentText = combo->currentText();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            const int needs = combo->fontMetrics().horizontalAdvance(combo->currentText().trimmed());
            if (needs > field.width())
                s << "shows \"" << combo->currentText().toStdString() << "\" in " << field.width() << " of " << needs << " px; ";
        }
        if (combo->count() > 0) {
            combo->showPopup();
            QCoreApplication::processEvents();
            const std::string shortened = ShortenedItems(combo->view());
            combo->hidePopup();
            QCoreApplication::processEvents();
            if (!shortened.empty()) s << "its list: " << shortened;
        }
        if (!s.str().empty()) Add(state, window, w, "whole lines", s.str());
    }

    // A strip joined to a panel's top or foot along the same left edge (the command points bar
    // under the operations panel) keeps to the panel's width: a few pixels more stick out past the
    // panel's side.
    void CheckJoinedEdges(const std::string& state, const std::string& window, const QWidget* top,
                          const std::vector<QWidget*>& seen)
    {
        constexpr int kFew = 12;
        // A panel or a bar paints its ground: a colour of its own or a picture.
        const auto painted = [](const QWidget* w) {
            if (OnAMap(w) || qobject_cast<const kav::ui::LineItem*>(w) || qobject_cast<const kav::ui::ShapeItem*>(w)) return false;
            auto* label = qobject_cast<const QLabel*>(w);
            return w->autoFillBackground() || (label != nullptr && !label->pixmap().isNull());
        };
        std::vector<std::pair<const QWidget*, QRect>> strips;
        for (const QWidget* w : seen)
            if (painted(w)) strips.emplace_back(w, SeenRect(w, top));
        for (const auto& [upper, a] : strips) {
            for (const auto& [lower, b] : strips) {
                if (lower == upper || lower->parentWidget() != upper->parentWidget()) continue;
                if (b.top() != a.bottom() + 1 || std::abs(a.left() - b.left()) > 1) continue;
                const int out = b.right() - a.right();
                if (out == 0 || std::abs(out) > kFew) continue;
                const QWidget* wider = out > 0 ? lower : upper;
                const QWidget* panel = out > 0 ? upper : lower;
                Add(state, window, wider, "edge",
                    "sticks out " + std::to_string(std::abs(out)) + " px past the right edge of " + ControlName(panel) +
                        ", to which it is joined");
            }
        }
    }

    // What the chart places on its picture, in the window's pixels: a label with a background of
    // its own covers its box, any other label its text, a marker its picture. Each stands in the
    // rows of the picture kept for it: the weeks' illumination in its header row, the die rolls
    // beside their legend, everything else (the last week's values, the weeks' and the projected
    // bomb markers) in the plot, between its frame and its zero line; above the frame the picture
    // holds its header rows, under the zero line its scales' captions and the week axis. None
    // lies over another, and two boxes side by side leave no slit between them, where the lines
    // drawn under them show as a mark beside their text.
    void CheckChart(const std::string& state, const std::string& window, const QWidget* top)
    {
        const auto* chart = top->findChild<const QLabel*>("picChart");
        if (chart == nullptr || !chart->isVisible() || SeenRect(chart, top).isEmpty()) return;
        const QPoint origin = chart->mapTo(top, QPoint(0, 0));
        const QRect picture(origin, chart->pixmap().isNull() ? chart->size() : chart->pixmap().deviceIndependentSize().toSize());
        struct Rows {
            const char* name;  // nullptr: everything else
            int top, bottom;
            const char* what;
        };
        const Rows kRows[] = {
            {"Label18", 32, kav::kChartFrameY - 1, "the illumination row"},
            {"lblDieroll", 420, kav::kChartHeight - 1, "the legend"},
            {nullptr, kav::kChartFrameY + 1, static_cast<int>(kav::kChartZeroY) - 1, "the plot"},
        };
        struct Placed {
            const QLabel* label;
            QRect rect;
            bool box;  // a box of its own, opaque
        };
        std::vector<Placed> placed;
        for (const QLabel* l : chart->findChildren<const QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!l->isVisible() || (l->pixmap().isNull() && l->text().trimmed().isEmpty())) continue;
            const QRect box(l->mapTo(top, QPoint(0, 0)), l->size());
            if (!box.intersects(picture)) continue;  // parked
            const std::vector<QRect> text = TextRects(l, top);
            const bool opaque = l->autoFillBackground() || !l->pixmap().isNull() || text.empty();
            placed.push_back({l, opaque ? box : text.front(), l->autoFillBackground()});
        }
        const auto at = [&](const QRect& r) {
            std::ostringstream s;
            s << r.x() - origin.x() << "," << r.y() - origin.y() << " " << r.width() << "x" << r.height();
            return s.str();
        };
        const auto name = [](const Placed& p) {
            return p.label->pixmap().isNull() ? "\"" + p.label->text().toStdString() + "\"" : ControlName(p.label);
        };
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            const std::string what = name(p) + " at " + at(p.rect);
            const Rows* rows = &kRows[std::size(kRows) - 1];
            for (const Rows& r : kRows)
                if (r.name != nullptr && p.label->objectName() == r.name) rows = &r;
            const QRect kept(picture.x(), origin.y() + rows->top, picture.width(), rows->bottom - rows->top + 1);
            if (!picture.contains(p.rect)) Add(state, window, p.label, "chart", what + " leaves the chart's picture");
            else if (!kept.contains(p.rect))
                Add(state, window, p.label, "chart",
                    what + " leaves " + rows->what + " (rows " + std::to_string(rows->top) + " to " +
                        std::to_string(rows->bottom) + "), over the picture's captions");
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const Placed& q = placed[j];
                const QRect over = p.rect & q.rect;
                if (over.width() > 1 && over.height() > 1) {
                    Add(state, window, p.label, "chart",
                        what + " and " + name(q) + " (" + ControlName(q.label) + ") at " + at(q.rect) + " lie over each other");
                    continue;
                }
                if (!p.box || !q.box) continue;
                const int rows = std::min(p.rect.bottom(), q.rect.bottom()) - std::max(p.rect.top(), q.rect.top()) + 1;
                const int slit = std::max(p.rect.left(), q.rect.left()) - std::min(p.rect.right(), q.rect.right()) - 1;
                if (rows > 1 && slit >= 1 && slit <= 3)
                    Add(state, window, p.label, "chart",
                        what + " and " + name(q) + " (" + ControlName(q.label) + ") at " + at(q.rect) + " leave a " +
                            std::to_string(slit) + " px slit between them, where the chart's lines show beside their text");
            }
        }
        CheckChartLabels(state, window, chart, origin, placed);
    }

    // What the chart's picture writes on and beside its plot, as the player reads it: the scales'
    // numbers and the captions of the loss-rate line and the victory levels (windows/panels/
    // chart_layout.h says where). Each is read where its letters stand on the picture. No line of
    // the picture runs through a caption (a column or row of its patch marked from edge to edge),
    // no line or dot the game draws runs over letters that a box does not hide, no value box cuts
    // a number (it hides it whole or keeps clear of it), and no marker or other label lies over
    // letters.
    struct PictureLabel {
        std::string text;
        QRect letters;  // the picture's pixels that differ from the ground round them
        QRect patch;    // a caption's patch; empty for a number
    };
    const std::vector<PictureLabel>& PictureLabels(const QImage& base)
    {
        auto it = pictureLabels_.find(base.cacheKey());
        if (it != pictureLabels_.end()) return it->second;
        std::vector<PictureLabel> labels;
        // The letters in an area: what differs from the ground, but for a line across the whole
        // area (the zero line through the scales' noughts).
        const auto letters = [&](const QRect& area, QRgb ground) {
            const auto marked = [&](int x, int y) {
                const QRgb c = base.pixel(x, y);
                return std::abs(qRed(c) - qRed(ground)) + std::abs(qGreen(c) - qGreen(ground)) + std::abs(qBlue(c) - qBlue(ground)) > 60;
            };
            QRect found;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                bool across = true;
                for (int x = area.left(); across && x <= area.right(); ++x) across = marked(x, y);
                if (across) continue;
                for (int x = area.left(); x <= area.right(); ++x)
                    if (marked(x, y)) found |= QRect(x, y, 1, 1);
            }
            return found;
        };
        static const char* const kColumns[] = {"sorties", "loss rate", "acres", "points"};
        for (int column = 0; column < kav::kChartScaleColumns; ++column)
            for (int step = 0; step <= kav::kChartScaleSteps; ++step) {
                const kav::ChartBox b = kav::ChartScaleNumber(column, step);
                const QRect area = QRect(b.left, b.top, b.width, b.height).adjusted(-3, -1, 0, 1);
                const QRgb ground = base.pixel(column * kav::kChartScaleColumnWidth + 1, area.top());
                const std::string number = column == 1   ? std::to_string(step) + "%"
                                           : column == 2 ? (step == 0 ? "0" : std::to_string(step) + ",000")
                                                         : std::to_string(step * 100);
                labels.push_back({std::string(kColumns[column]) + " scale's number \"" + number + "\"", letters(area, ground), {}});
            }
        for (const kav::ChartCaption& c : kav::kChartCaptions) {
            const QRect patch(c.patch.left, c.patch.top, c.patch.width, c.patch.height);
            std::map<QRgb, int> count;
            for (int y = patch.top(); y <= patch.bottom(); ++y)
                for (int x = patch.left(); x <= patch.right(); ++x) ++count[base.pixel(x, y)];
            const QRgb ground = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
            labels.push_back({std::string("\"") + c.text + "\"", letters(patch, ground), patch});
        }
        return pictureLabels_.emplace(base.cacheKey(), std::move(labels)).first->second;
    }
    std::map<qint64, std::vector<PictureLabel>> pictureLabels_;

    template <class Placed>
    void CheckChartLabels(const std::string& state, const std::string& window, const QLabel* chart, QPoint origin,
                          const std::vector<Placed>& placed)
    {
        const QPixmap basePixmap = chart->property("kavPicture").value<QPixmap>();  // the picture without the drawing
        if (basePixmap.isNull()) return;
        const QImage base = basePixmap.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = chart->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != base.size()) return;
        const auto at = [](const QRect& r) {
            std::ostringstream s;
            s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            return s.str();
        };
        for (const PictureLabel& label : PictureLabels(base)) {
            if (label.letters.isEmpty()) continue;
            // A line of the picture through a caption: a column or a row of its patch marked all
            // along, where the letters leave gaps.
            if (!label.patch.isEmpty()) {
                const QRgb ground = base.pixel(label.patch.topLeft());
                const auto marked = [&](int x, int y) { return base.pixel(x, y) != ground; };
                for (int x = label.patch.left(); x <= label.patch.right(); ++x) {
                    bool all = true;
                    for (int y = label.patch.top(); all && y <= label.patch.bottom(); ++y) all = marked(x, y);
                    if (all) {
                        Add(state, window, chart, "chart", label.text + " at " + at(label.letters) + " struck through by a line of the picture at x " + std::to_string(x));
                        break;
                    }
                }
            }
            // What the game placed over the letters: a box that hides only part of a number, and
            // anything else.
            std::vector<QRect> hiding;
            for (const Placed& p : placed) {
                const QRect over = p.rect.translated(-origin);
                if (!over.intersects(label.letters)) continue;
                if (p.box && label.patch.isEmpty() && over.contains(label.letters)) {
                    hiding.push_back(over);
                    continue;
                }
                const std::string what = p.label->pixmap().isNull() ? "\"" + p.label->text().toStdString() + "\"" : ControlName(p.label);
                Add(state, window, p.label, "chart", what + " at " + at(over) + (p.box && label.patch.isEmpty() ? " cuts the " : " lies over the ") + label.text + " at " + at(label.letters));
            }
            // A line or dot the game drew over the letters, where no box hides them.
            for (int y = label.letters.top(); y <= label.letters.bottom(); ++y) {
                int x = label.letters.left();
                for (; x <= label.letters.right(); ++x)
                    if (shown.pixel(x, y) != base.pixel(x, y) &&
                        std::none_of(hiding.begin(), hiding.end(), [&](const QRect& h) { return h.contains(x, y); }))
                        break;
                if (x > label.letters.right()) continue;
                Add(state, window, chart, "chart", "a line drawn over the " + label.text + " at " + at(label.letters) + ", at " + std::to_string(x) + "," + std::to_string(y));
                break;
            }
        }
    }

    // A path that a box's text breaks over two lines is broken between its folders, not in the
    // middle of a folder's name: a break between two letters or digits whose blank-free run holds
    // a "/" (or a backslash) on the line before it, after which the line could have broken, and
    // on the line after it, which ends the folder's name.
    void CheckFolderNames(const std::string& state, const std::string& window, const QWidget* w)
    {
        auto* label = qobject_cast<const QLabel*>(w);
        if (!label || !label->wordWrap() || !label->pixmap().isNull() || label->text().isEmpty()) return;
        const kav::test::LabelLines shown = kav::test::LinesShown(*label);
        const auto inWord = [](QChar c) { return c.isLetterOrNumber() || c == '_'; };
        const auto inPath = [](const QString& run) { return run.contains('/') || run.contains('\\'); };
        for (std::size_t i = 0; i + 1 < shown.lines.size(); ++i) {
            QString before = shown.lines[i].text;
            const QString& after = shown.lines[i + 1].text;
            if (before.endsWith(QChar::LineSeparator)) before.chop(1);
            if (before.isEmpty() || after.isEmpty() || !inWord(before.back()) || !inWord(after.front()))
                continue;
            const QString runBefore = before.mid(before.lastIndexOf(' ') + 1);
            const QString runAfter = after.left(after.indexOf(' ') < 0 ? after.size() : after.indexOf(' '));
            if (!inPath(runBefore) || !inPath(runAfter)) continue;
            Add(state, window, w, "folder name",
                "\"" + runBefore.toStdString() + "|" + runAfter.toStdString() +
                    "\" breaks a folder's name where the line could break after a \"/\"");
        }
    }

    // A notice the player reads over a card of the main window (the information window, the
    // week's special events) goes away at one click where it lies over the card's text, as he
    // clicks what hides the text from him. Each part of the notice over a text of the card is
    // clicked, the notice's own surface last; a click that leaves it open is a finding.
    void CheckNoticesOverCards(const std::string& state)
    {
        QWidget* main = nullptr;
        std::vector<QPointer<QWidget>> notices;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            if (top->objectName() == "frmKAV") main = top;
            if (top->objectName() == "frmAMessage") notices.emplace_back(top);
        }
        QWidget* card = main ? main->findChild<QWidget*>("picInfo") : nullptr;
        if (card == nullptr || !card->isVisible()) return;
        for (const QPointer<QWidget>& notice : notices) {
            for (QLabel* label : card->findChildren<QLabel*>()) {
                if (notice.isNull() || !notice->isVisible()) break;
                if (!label->isVisible() || !label->pixmap().isNull() || label->text().trimmed().isEmpty())
                    continue;
                const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
                const QRect drawn = label->fontMetrics().boundingRect(
                    label->contentsRect(), int(label->alignment()) | wrap, label->text());
                const QRect over =
                    QRect(label->mapToGlobal(drawn.topLeft()), drawn.size()) & notice->geometry();
                if (over.isEmpty()) continue;
                std::vector<std::pair<QWidget*, QPoint>> parts;
                for (int y = over.top(); y <= over.bottom(); y += 2) {
                    for (int x = over.left(); x <= over.right(); x += 2) {
                        const QPoint at = notice->mapFromGlobal(QPoint(x, y));
                        QWidget* part = notice->childAt(at);
                        if (std::none_of(parts.begin(), parts.end(),
                                         [&](const auto& p) { return p.first == part; }))
                            parts.emplace_back(part, at);
                    }
                }
                std::stable_partition(parts.begin(), parts.end(),
                                      [](const auto& p) { return p.first != nullptr; });
                for (const auto& [part, at] : parts) {
                    QWidget* clicked = part ? part : notice.data();
                    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFrom(notice.data(), at));
                    if (notice.isNull() || !notice->isVisible()) break;
                    QWidget* named = clicked;
                    while (named != notice.data() && named->objectName().startsWith("qt_"))
                        named = named->parentWidget();
                    Add(state, "frmAMessage", named, "notice over a card",
                        "lies over frmKAV " + ControlName(label) + " \"" + label->text().toStdString() +
                            "\", and a click there leaves it open");
                }
            }
        }
    }

    // The file window: its lists' heights by mode (shorter to make room for the file name or the
    // password), and a folder list that shows the folder it looks in.
    void CheckFileWindow(const std::string& state, const std::string& window, const QWidget* top)
    {
        const bool shorter = game_.GameType == kav::GameTypeCode::PlayByEmail || Windows(game_).FileDialogMode == kav::FileWindowMode::Save;
        const std::pair<kav::ControlId, int> heights[] = {{kav::frmKAVFile::Dir1, shorter ? 96 : 156},
                                                          {kav::frmKAVFile::File1, shorter ? 123 : 175}};
        for (const auto& [control, height] : heights) {
            QWidget* list = kav::test::FindChildControl<QWidget>(*top, control);
            if (list == nullptr || list->height() == height) continue;
            Add(state, window, list, "layout", "height " + std::to_string(list->height()) + ", layout " + std::to_string(height));
        }
        auto* folders = kav::test::FindChildControl<QListWidget>(*top, kav::frmKAVFile::Dir1);
        const QString folder = QDir(QString::fromStdString(game_.SavedGamesFolder)).dirName();
        if (folders != nullptr && folders->findItems(folder, Qt::MatchContains).isEmpty())
            Add(state, window, folders, "list", "the folder list does not name the folder \"" + folder.toStdString() + "\"");
        // The box under "Look in..." or "Save in..." names the folder the lists are open on.
        auto* box = kav::test::FindChildControl<QComboBox>(*top, kav::frmKAVFile::Drive1);
        if (box != nullptr && folders != nullptr && folders->currentItem() != nullptr) {
            const QString open = folders->currentItem()->text().trimmed();
            if (!box->currentText().contains(open))
                Add(state, window, box, "list",
                    "shows \"" + box->currentText().toStdString() + "\" while the lists are open on the folder \"" +
                        open.toStdString() + "\"");
        }
    }

    // What the raid and unit panels tell the player, read as he reads them. The British raid
    // panel that shows no raid shows no raid's times either. At night the German player never
    // reads a raid's number of bombers, and his unit panel counts the aircraft ready tonight (not
    // "out of" those in repair as well, as in the planning) and shows its Gruppe's intercept
    // button, not the city button that shares its place.
    void CheckWhatThePanelsTell(const std::string& state, const std::string& window, const QWidget* top)
    {
        using namespace kav::frmKAV;
        auto shown = [&](kav::ControlId control) -> const QLabel* {
            const auto* w = kav::test::FindChildControl<QLabel>(*top, control);
            return w && w->isVisible() && !SeenRect(w, top).isEmpty() ? w : nullptr;
        };
        auto wrong = [&](const QLabel* w, const std::string& what) {
            Add(state, window, w, "panel text", "\"" + w->text().toStdString() + "\": " + what);
        };
        const bool night = game_.GamePhase == GamePhaseCode::PulseResolving || game_.GamePhase == GamePhaseCode::BetweenPulses;
        if (game_.PlayerSide == kav::SideCode::British) {
            const QLabel* raid = shown(lblRaidNumber);
            if (raid == nullptr || raid->text() != "Unknown") return;
            for (kav::ControlId time : {lblTakeoff, lblTOT, lblLanding})
                if (const QLabel* w = shown(time); w && w->text() != "TBD") wrong(w, "a raid's time with no raid shown");
            if (const QLabel* w = shown(lblTDistance); w && w->text() != "Total Distance: 0 miles ")
                wrong(w, "a raid's distance with no raid shown");
            return;
        }
        if (game_.PlayerSide != kav::SideCode::German || !night) return;
        if (const QLabel* w = shown(lblMAircraftN); w && !w->text().startsWith("Strength:"))
            wrong(w, "the German player reads a raid's strength only as its size");
        for (int k = 1; k <= 4; ++k)
            if (const QLabel* w = shown(lblAC[k]); w && w->text().contains(" out of"))
                wrong(w, "the planning's count of a Staffel at night");
        const int gruppe = game_.SelectedUnit;
        if (gruppe < 1 || gruppe > 30) return;
        const int kind = game_.Missions[gruppe].MissionType;
        const auto* city = kav::test::FindChildControl<QWidget>(*top, imgMMenu[12]);
        if ((kind == kav::TypeCode::GermanNightfighter || kind == kav::TypeCode::WildeSau) && city && city->isVisible() &&
            !SeenRect(city, top).isEmpty())
            Add(state, window, city, "panel text", "the city button where the Gruppe's intercept button belongs");
    }

    // What the game places on a map (its icons, names, markers and rings) is seen on the map's
    // picture: inside the picture, and on the large map inside the view's border, which frames
    // the part of the map in view. The border lies in front of everything on the map, so what
    // stands under it is out of view; whatever is drawn over it stands on the grey strip round
    // the map, outside its picture.
    void CheckMapPictures(const std::string& state, const std::string& window, const QWidget* top)
    {
        for (const char* name : {"picMap", "picMap2"}) {
            const auto* map = top->findChild<const QLabel*>(name);
            if (map == nullptr || !map->isVisible() || SeenRect(map, top).isEmpty()) continue;
            const QRect picture(QPoint(0, 0), map->pixmap().isNull() ? map->size() : map->pixmap().deviceIndependentSize().toSize());
            const QPoint origin = map->mapTo(top, QPoint(0, 0));
            const QWidget* border = nullptr;
            for (const auto* shape : map->findChildren<const kav::ui::ShapeItem*>(Qt::FindDirectChildrenOnly))
                if (shape->objectName() == "shpRCircle" && shape->property("index").toInt() == 0 && shape->isVisible())
                    border = shape;
            const int width = border ? static_cast<const kav::ui::ShapeItem*>(border)->BorderWidth() : 0;
            const QRect inView = border ? border->geometry().adjusted(width, width, -width, -width) : QRect();
            const QObjectList& stack = map->children();
            for (const QWidget* w : map->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w == border || !w->isVisible() || w->objectName().isEmpty() || qobject_cast<const kav::ui::LineItem*>(w))
                    continue;
                const QRect seen = SeenRect(w, top).translated(-origin);
                if (seen.isEmpty()) continue;
                std::ostringstream s;
                s << "at " << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();
                if (!picture.contains(seen)) {
                    s << ", outside the map's picture (" << picture.width() << "x" << picture.height() << ")";
                    Add(state, window, w, "map picture", s.str());
                } else if (border && stack.indexOf(w) > stack.indexOf(border) && !inView.contains(seen)) {
                    s << ", in front of the border of the view at " << inView.x() - width << "," << inView.y() - width
                      << ": on the grey strip round the map, outside its picture";
                    Add(state, window, w, "map picture", s.str());
                }
            }
        }
    }

    // The airfields' and cities' icons on both maps read clear of each other: no icon hides a
    // quarter of another's picture or its middle, where the player points at it. An icon hides
    // what its picture draws (an airfield's round mark, not the clear corners round it). The map
    // not shown is looked at too: it keeps its icons as they lie when the player turns to it.
    void CheckMapIcons(const std::string& state, const std::string& window, const QWidget* top)
    {
        const auto drawn = [](const QImage& picture, QPoint at) {
            return picture.rect().contains(at) && qAlpha(picture.pixel(at)) >= 128;
        };
        for (const char* name : {"picMap", "picMap2"}) {
            const QWidget* map = top->findChild<QWidget*>(name);
            if (map == nullptr) continue;
            const QString iconName = map->objectName() == "picMap" ? "imgTarget" : "imgTarget2";
            // The icons from the back of the map's stack to its front.
            std::vector<const QLabel*> icons;
            for (const QObject* o : map->children()) {
                auto* icon = qobject_cast<const QLabel*>(o);
                if (icon && icon->objectName() == iconName && icon->isVisibleTo(map) && !icon->pixmap().isNull() &&
                    icon->geometry().intersects(map->rect()))
                    icons.push_back(icon);
            }
            std::map<const QLabel*, QImage> pictures;
            const auto picture = [&](const QLabel* icon) -> const QImage& {
                auto it = pictures.find(icon);
                if (it == pictures.end()) it = pictures.emplace(icon, icon->pixmap().toImage()).first;
                return it->second;
            };
            for (std::size_t i = 0; i < icons.size(); ++i) {
                const QRect box = icons[i]->geometry();
                std::vector<const QLabel*> over;
                for (std::size_t j = i + 1; j < icons.size(); ++j)
                    if (icons[j]->geometry().intersects(box)) over.push_back(icons[j]);
                if (over.empty()) continue;
                const auto hiddenAt = [&](QPoint at) {
                    return std::any_of(over.begin(), over.end(), [&](const QLabel* front) {
                        return drawn(picture(front), box.topLeft() + at - front->geometry().topLeft());
                    });
                };
                int shown = 0, hidden = 0;
                for (int y = 0; y < box.height(); ++y)
                    for (int x = 0; x < box.width(); ++x)
                        if (drawn(picture(icons[i]), {x, y})) ++(hiddenAt({x, y}) ? hidden : shown);
                const QPoint middle(box.width() / 2, box.height() / 2);
                if (4 * hidden <= hidden + shown && !hiddenAt(middle)) continue;
                std::ostringstream s;
                s << "at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height() << ", "
                  << hidden << " of the " << hidden + shown << " pixels of its picture hidden"
                  << (hiddenAt(middle) ? ", its middle among them," : "") << " by";
                for (const QLabel* front : over) s << " " << ControlName(front) << " (" << front->toolTip().trimmed().toStdString() << ")";
                Add(state, window, icons[i], "map icons", s.str() + " on " + name + " (" + icons[i]->toolTip().trimmed().toStdString() + ")");
            }
        }
    }

    // The names on the map shown, read as the player reads them (tests/ui/map_names.h).
    void CheckMapNames(const std::string& state, const std::string& window, const QWidget* top)
    {
        for (const char* name : {"picMap", "picMap2"}) {
            const QWidget* map = top->findChild<QWidget*>(name);
            if (map == nullptr || !map->isVisible()) continue;
            for (const kav::test::MapNameProblem& p : kav::test::ReadMapNames(*map).problems) {
                Finding f{state, window, p.control, "map names", p.what};
                const bool known = std::any_of(findings.begin(), findings.end(), [&](const Finding& old) {
                    return old.window == f.window && old.control == f.control && old.what == f.what;
                });
                if (!known) findings.push_back(f);
            }
        }
    }

    static std::string Coordinate(int v) { return v == kAny ? "any" : std::to_string(v); }

    static bool Differs(QRgb seen, QRgb layout) { return layout != 0 && (seen & 0xFFFFFF) != (layout & 0xFFFFFF); }

    void CheckLayout(const std::string& state, const std::string& window, const QWidget* w)
    {
        for (const LayoutLine& l : kLayout) {
            if (window != l.window || w->objectName() != l.name) continue;
            const QVariant index = w->property("index");
            if ((index.isValid() ? index.toInt() : kNoIndex) != l.index) continue;
            std::ostringstream s;
            const QRect g = w->geometry();
            const auto off = [](int seen, int layout) { return layout != kAny && seen != layout; };
            if (off(g.x(), l.x) || off(g.y(), l.y) || off(g.width(), l.width) || off(g.height(), l.height))
                s << "at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << ", layout "
                  << Coordinate(l.x) << "," << Coordinate(l.y) << " " << Coordinate(l.width) << "x"
                  << Coordinate(l.height) << "; ";
            // The colours of the layout are those of a control in use; a step not yet open is
            // drawn dimmed.
            const auto colour = [&](QPalette::ColorRole role) { return w->palette().color(QPalette::Active, role).rgb(); };
            if (Differs(colour(QPalette::WindowText), l.text))
                s << "text colour " << std::hex << colour(QPalette::WindowText) << std::dec << "; ";
            if (Differs(colour(QPalette::Base), l.base))
                s << "background " << std::hex << colour(QPalette::Base) << std::dec << "; ";
            if (Differs(colour(QPalette::Window), l.back))
                s << "strip colour " << std::hex << colour(QPalette::Window) << std::dec << "; ";
            if (l.pixelSize && QFontInfo(w->font()).pixelSize() != l.pixelSize)
                s << "type " << QFontInfo(w->font()).pixelSize() << " px; ";
            if (!s.str().empty()) Add(state, window, w, "layout", s.str());
        }
        if (auto* leg = qobject_cast<const kav::ui::LineItem*>(w); leg && w->objectName().startsWith("linRaid")) {
            const int k = w->property("index").toInt();
            const QColor colour = k <= 4 ? QColor(0, 192, 0) : QColor(0, 64, 0);
            if (leg->Colour() != colour || leg->PenWidth() != 3) Add(state, window, w, "layout", "route leg's look");
        }
    }

    static const IntendedOverlap* Intended(const QWidget* covered, const QWidget* covering)
    {
        for (const IntendedOverlap& o : kIntendedOverlaps)
            if (Named(covered, o.covered) && Named(covering, o.covering)) return &o;
        return nullptr;
    }

    static bool IsMark(const QWidget* w)
    {
        const QString n = w->objectName();
        return (n == "imgExit" || n == "picExit" || n == "imgButton") && w->width() <= 27;
    }

    // Where a label's text stands, in the window's pixels: the information lists' header draws
    // its column titles at their columns in the titles' lettering; any other label its text as it
    // aligns it, without the blanks around it, a caption that sets its parts apart with runs of
    // blanks (a bar's two headings) a part at a time, and a wrapped text as its lines fill it.
    std::vector<QRect> TextRects(const QLabel* label, const QWidget* top) const
    {
        std::vector<QRect> rects;
        const QPoint at = label->mapTo(top, QPoint(0, 0));
        const QString text = label->text();
        if (text.trimmed().isEmpty() || !label->pixmap().isNull()) return rects;
        const std::vector<kav::HeaderTitle> titles = kav::Header_Titles(Windows(game_).InfoListKind);
        if (label->objectName() == "lblHeader" && !titles.empty()) {
            const auto* mask = label->parentWidget()->findChild<QLabel*>("lblMask");
            const QFontMetrics fm(mask ? mask->font() : label->font());
            for (const kav::HeaderTitle& t : titles) {
                const int width = fm.horizontalAdvance(QString::fromLatin1(t.caption.data(), qsizetype(t.caption.size())).trimmed());
                rects.emplace_back(at.x() + t.left, at.y(), width, label->height());
            }
            return rects;
        }
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect();
        const int margin = label->margin() + std::max(0, label->indent());
        if (label->wordWrap()) {
            const QRect r = fm.boundingRect(room.adjusted(margin, margin, -margin, -margin),
                                            int(label->alignment()) | Qt::TextWordWrap, text.trimmed());
            rects.push_back(r.translated(at));
            return rects;
        }
        // The line as it is drawn: blanks before the text take room, blanks after it do not.
        QString drawn = text;
        while (!drawn.isEmpty() && drawn.back().isSpace()) drawn.chop(1);
        const int width = fm.horizontalAdvance(drawn);
        const Qt::Alignment align = label->alignment();
        const int left = (align & Qt::AlignRight)     ? room.right() + 1 - margin - width
                         : (align & Qt::AlignHCenter) ? room.left() + (room.width() - width) / 2
                                                      : room.left() + margin;
        const QRect line = fm.boundingRect(room, int(align), text.trimmed());
        static const QRegularExpression part("\\S+(?:\\s{1,2}\\S+)*");
        for (auto it = part.globalMatch(drawn); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            rects.emplace_back(left + fm.horizontalAdvance(drawn.left(m.capturedStart())), line.y(),
                               fm.horizontalAdvance(m.captured()), line.height());
        }
        for (QRect& r : rects) r.translate(at);
        return rects;
    }

    // The part of a label's text that a control laid over the label hides. A mark on a title
    // strip and the buttons beside a panel's lines must leave the text clear; a control that
    // hides the whole of the text hides it on purpose (the German player's interceptor list over
    // the raid's target and times).
    QRect TextUnder(const QWidget* covered, const QWidget* covering, const QWidget* top) const
    {
        auto* label = qobject_cast<const QLabel*>(covered);
        if (label == nullptr) return {};
        const QRect over = SeenRect(covering, top);
        const QRect seen = SeenRect(covered, top);
        for (QRect text : TextRects(label, top)) {
            text &= seen;  // what its containers show of it
            const QRect hidden = text & over;
            // The text's box holds a pixel round its letters.
            if (hidden.width() <= 1 || hidden.height() <= 1 || (!IsMark(covering) && hidden.contains(text.adjusted(1, 1, -1, -1))))
                continue;
            return hidden;
        }
        return {};
    }

    // Whether a control in front of the label hides the whole of its text.
    bool TextHiddenWhole(const QWidget* covered, const std::vector<QWidget*>& controls, const QWidget* top) const
    {
        auto* label = qobject_cast<const QLabel*>(covered);
        if (label == nullptr) return false;
        std::vector<QRect> text;
        for (const QRect& r : TextRects(label, top))
            if (const QRect seen = r & SeenRect(covered, top); !seen.isEmpty()) text.push_back(seen);
        for (const QWidget* b : controls) {
            const QWidget* branch = nullptr;
            if (b == covered || b->isAncestorOf(covered) || !Above(b, covered, &branch)) continue;
            const QRect over = SeenRect(b, top);
            if (!text.empty() &&
                std::all_of(text.begin(), text.end(), [&](const QRect& r) { return over.contains(r.adjusted(1, 1, -1, -1)); }))
                return true;
        }
        return false;
    }

    // b lies over a when, below their nearest common container, b's branch is stacked above a's.
    static bool Above(const QWidget* b, const QWidget* a, const QWidget** bBranch)
    {
        std::vector<const QWidget*> aChain;
        for (const QWidget* p = a; p; p = p->parentWidget()) aChain.push_back(p);
        const QWidget* bb = b;
        for (const QWidget* p = b->parentWidget(); p; bb = p, p = p->parentWidget()) {
            auto it = std::find(aChain.begin(), aChain.end(), p);
            if (it == aChain.begin()) return false;  // b inside a
            if (it == aChain.end()) continue;
            const QWidget* ab = *(it - 1);
            const QObjectList& order = p->children();
            *bBranch = bb;
            return order.indexOf(bb) > order.indexOf(ab);
        }
        return false;
    }

    void CheckOverlaps(const std::string& state, const std::string& window, const QWidget* top,
                       const std::vector<QWidget*>& seen)
    {
        std::vector<QWidget*> controls;
        for (QWidget* w : seen) {
            if (qobject_cast<kav::ui::LineItem*>(w) || qobject_cast<kav::ui::ShapeItem*>(w) || OnAMap(w)) continue;
            if (w->testAttribute(Qt::WA_TransparentForMouseEvents) && !w->autoFillBackground()) continue;
            controls.push_back(w);
        }
        for (QWidget* a : controls) {
            const QRect ra = SeenRect(a, top);
            for (QWidget* b : controls) {
                if (a == b || b->isAncestorOf(a) || a->isAncestorOf(b)) continue;
                const QWidget* branch = nullptr;
                if (!Above(b, a, &branch) || branch != b) continue;  // reported once, for b's outermost part
                const QRect over = ra & SeenRect(b, top);
                // The layout's lines of text stand 16 pixels apart in boxes 17 high, and some
                // boxes meet their neighbours' edges: a shared row or column hides nothing.
                if (over.width() <= 1 || over.height() <= 1) continue;
                if (const IntendedOverlap* intended = Intended(a, b)) {
                    if (intended->overText) continue;
                    const QRect hidden = TextUnder(a, b, top);
                    if (hidden.isEmpty() || TextHiddenWhole(a, controls, top)) continue;
                    std::ostringstream s;
                    s << "its text \"" << static_cast<const QLabel*>(a)->text().toStdString() << "\" runs under "
                      << ControlName(b) << " over " << hidden.width() << "x" << hidden.height() << " at " << hidden.x()
                      << "," << hidden.y();
                    Add(state, window, a, "text under", s.str());
                    continue;
                }
                std::ostringstream s;
                s << "covered by " << ControlName(b) << " over " << over.width() << "x" << over.height() << " at "
                  << over.x() << "," << over.y();
                Add(state, window, a, "overlap", s.str());
            }
        }
    }
};

// --- The game played ---

// The platform with a clock the test advances: a wait moves the clock on and lets the windows
// handle what is pending, at once; the date is fixed.
class AdvancedClock : public kav::ui::QtPlatform {
public:
    void Wait_Ms(double ms) override
    {
        now_ += static_cast<int64_t>(ms);
        // Where the windows' timers run on a clock the test moves, a wait moves it too.
        if (kav::ui::ManualClock* manual = kav::ui::TheManualClock()) manual->Advance(static_cast<int64_t>(ms));
        QCoreApplication::processEvents();
        if (onWait) onWait();
    }
    // Runs after each wait: how a test looks at what a loop that waits (a replay) shows.
    std::function<void()> onWait;
    int64_t NowMs() override { return now_; }
    // One day and hour every run, so that the dice the start-up seeds from it play the same game.
    kav::LocalDateTime Now() override { return {2026, 1, 15, 20, 0, 0, 0}; }

private:
    int64_t now_ = 1000000;
};

// The game's windows, with each modal window audited while it is open and then answered as the
// player would: a question with "Yes", the scenario with its OK, the file window with the file
// the test names, any other window closed.
class AuditDialogs : public kav::ui::GameDialogs {
public:
    AuditDialogs(Game& g, QWidget* main, WindowAudit& audit) : GameDialogs(g, main), g_(g), audit_(audit) {}

    std::string state;
    std::string fileName = "Audit.btl";

    std::string ShowAnswer(const kav::AnswerBox& box) override
    {
        WhenOpen("question \"" + box.text + "\"", [](QWidget* w) { w->close(); });
        GameDialogs::ShowAnswer(box);
        return "Yes";
    }
    void ShowNotice(const kav::NoticeBox& notice) override
    {
        if (notice.modal) WhenOpen("notice", [](QWidget* w) { w->close(); });
        GameDialogs::ShowNotice(notice);
    }
    void ShowNewAircraft(int side, const std::vector<std::string>& names) override
    {
        WhenOpen("new aircraft", [](QWidget* w) { w->close(); });
        GameDialogs::ShowNewAircraft(side, names);
    }
    void ShowScenario() override
    {
        WhenOpen("scenario", [](QWidget* w) {
            if (auto* ok = kav::test::FindChildControl<QWidget>(*w, kav::frmGLevel::imgButton[0]))
                QTest::mouseClick(ok, Qt::LeftButton, {}, {5, 5});
            if (w->isVisible()) w->close();
        });
        GameDialogs::ShowScenario();
    }
    void ShowOptions() override
    {
        WhenOpen("options", [](QWidget* w) { w->close(); });
        GameDialogs::ShowOptions();
    }
    // The research window as the player works it: a point placed on the first area of his side,
    // the research completed, the window left by its exit button.
    void ShowResearch() override
    {
        const std::string now = state + " / research";
        WhenOpen("research", [this, now](QWidget* w) {
            const bool british = g_.PlayerSide == kav::SideCode::British;
            Press(w, kav::frmKAVCP::imgMore[british ? 4 : 0]);
            audit_.AuditWindow(now + ", a point placed", w);
            Press(w, kav::frmKAVCP::imgButton[0]);
            audit_.AuditWindow(now + ", completed", w);
            Press(w, kav::frmKAVCP::imgButton[2]);
            if (w->isVisible()) w->close();
        });
        GameDialogs::ShowResearch();
    }
    void ShowWarDiary(const std::string& path) override
    {
        GameDialogs::ShowWarDiary(path);
        QCoreApplication::processEvents();
        if (QWidget* diary = OpenWarDiary()) {
            audit_.AuditWindow(state + " / war diary", diary);
            diary->close();
        }
    }
    bool ShowFileWindow(bool saveMode) override
    {
        WhenOpen(saveMode ? "file window, save" : "file window, load", [this, saveMode](QWidget* w) {
            if (saveMode)
                kav::FileWindow_SaveOk(g_, g_.SavedGamesFolder, g_.SavedGamesDrive, fileName.substr(0, fileName.size() - 4), "");
            else
                kav::FileWindow_DoubleClick(g_, g_.SavedGamesFolder, g_.SavedGamesDrive, fileName, "");
            // The window closes as after its own OK or double-click: closed any other way, it
            // would be left as Cancel leaves it.
            if (w->isVisible()) static_cast<QDialog*>(w)->accept();
        });
        return GameDialogs::ShowFileWindow(saveMode);
    }

private:
    // A press and release of a window's picture button, as the player's click.
    static void Press(QWidget* window, kav::ControlId control)
    {
        QWidget* button = kav::test::FindChildControl<QWidget>(*window, control);
        ASSERT_NE(button, nullptr) << control.name;
        QTest::mousePress(button, Qt::LeftButton, {}, {5, 5});
        QTest::mouseRelease(button, Qt::LeftButton, {}, {5, 5});
    }

    // Once the modal window is open (it opens as the caller's wait begins), it is audited and
    // answered. A window opened from inside another's answer is looked for until it is up.
    void WhenOpen(const std::string& what, std::function<void(QWidget*)> answer, int looks = 0)
    {
        const std::string now = state + " / " + what;
        QTimer::singleShot(0, [this, now, what, answer, looks] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->property("audited").toBool()) {
                ASSERT_LT(looks, 1000) << "no modal window opened for " << now;
                WhenOpen(what, answer, looks + 1);
                return;
            }
            modal->setProperty("audited", true);
            audit_.AuditWindow(now, modal);
            answer(modal);
        });
    }

    Game& g_;
    WindowAudit& audit_;
};

struct PlayedGame {
    // The windows' timers run on the test's clock, which the game's waits move on: what a timer
    // does happens where the game's time lets it, however loaded the machine.
    kav::test::ManualClockInUse manual;
    kav::test::InstallationCopy folder;
    Game game;
    kav::ui::frmKAV window{game};
    WindowAudit audit{game};
    AdvancedClock clock;
    kav::SituationDisplay display;
    kav::GamePanels panels;
    AuditDialogs dialogs{game, &window, audit};
    kav::ComputerOpponent opponent;

    PlayedGame()
    {
        game.services.display = &display;
        game.services.panels = &panels;
        game.services.dialogs = &dialogs;
        game.services.opponent = &opponent;
        game.services.platform = &clock;
        window.SetProcessEnd([] {});
    }

    // A moment passes before the player looks: what the windows left to a timer of their own
    // (the way back to the set-up, a change after the current event) has happened.
    void Audit(const std::string& state)
    {
        dialogs.state = state;
        manual.Advance(1);
        QCoreApplication::processEvents();
        audit.Audit(state);
    }

    // With KAV_SCREENSHOT_DIR set, a picture of the main window (for looking at, not checked).
    void Shoot(const std::string& name)
    {
        const QString out = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
        if (out.isEmpty()) return;
        QCoreApplication::processEvents();
        window.grab().save(QDir(out).filePath(QString::fromStdString(name) + ".png"));
    }

    kav::ui::frmPlayerSide& SetUp() { return *dialogs.OpenPlayerSide(); }

    // The host of a network game over `session`, started from the set-up window: the main
    // window's one-shot timer opens the host window (on the test's clock).
    static constexpr kav::session::SessionKey kSessionKey = [] {
        kav::session::SessionKey key{};
        for (auto& b : key) b = 7;
        return key;
    }();
    kav::ui::frmKAVHost* HostOver(kav::ui::TcpSession& session)
    {
        game.services.network = &session;
        dialogs.SetSession(&session, kSessionKey);
        window.Form_Load();
        window.CloseTitle();
        kav::PlayerSide_GameType(game, SetUp(), kav::GameTypeCode::NetworkHost);
        manual.Advance(10);
        return dialogs.HostWindow();
    }

    // A saved game of the Saved Games folder loaded from the set-up window for `side`, through
    // the file window (the scenario settings follow, read only after week 1). The German e-mail
    // player goes from his side straight to the file window.
    void LoadFromSetUp(int side, const std::string& file, const std::string& state,
                       int16_t type = kav::GameTypeCode::SinglePlayer)
    {
        dialogs.fileName = file;
        dialogs.state = state;
        kav::PlayerSide_GameType(game, SetUp(), type);
        kav::PlayerSide_Side(game, SetUp(), side);
        if (type != kav::GameTypeCode::PlayByEmail || side == kav::SideCode::British)
            kav::PlayerSide_NewOrSaved(game, SetUp(), 1);
        QCoreApplication::processEvents();
    }

    // The set-up window's options and About box, opened by their buttons and closed again.
    void SetUpMenu(const std::string& state)
    {
        dialogs.state = state;
        for (int button : {15, 21}) {
            QWidget* b = kav::test::FindChildControl<QWidget>(SetUp(), kav::frmPlayerSide::imgMMenu[button]);
            ASSERT_NE(b, nullptr);
            QTest::mouseClick(b, Qt::LeftButton, {}, {5, 5});
        }
        ASSERT_NE(dialogs.OpenAbout(), nullptr);
        Audit(state + ", About box");
        dialogs.OpenAbout()->close();
    }

    // A new game against the computer, or by e-mail, from the set-up window.
    void NewGame(int side, int16_t type = kav::GameTypeCode::SinglePlayer)
    {
        ASSERT_NE(dialogs.OpenPlayerSide(), nullptr);
        kav::PlayerSide_GameType(game, SetUp(), type);
        kav::PlayerSide_Side(game, SetUp(), side);
        Audit(std::string("set-up, ") + (side == kav::SideCode::British ? "British" : "German") + " side chosen");
        kav::PlayerSide_NewOrSaved(game, SetUp(), 0);
        QCoreApplication::processEvents();
    }

    // An event clip plays for a few seconds: by the next pulse, eight seconds on, or by the next
    // planning week it has ended as its player ends it.
    void ClipEnds()
    {
        if (Find(kav::frmKAV::picVFrame)->isVisible()) kav::MMControl1_Done(game);
    }

    // One firing of the game timer, as its event runs it.
    void Pulse()
    {
        ClipEnds();
        kav::testing::FireGameTimer(game);
        // The test fires the timer itself: it does not run on between the firings.
        if (auto* t = qobject_cast<QTimer*>(window.FindControl(kav::frmKAV::tmrGame))) {
            t->stop();
            manual.clock.Stop(t);
        }
        QCoreApplication::processEvents();
        if (!burstShot && Find(kav::frmKAV::imgBombing2)->x() > kav::kParked) {
            burstShot = true;
            Shoot(std::string(game.PlayerSide == kav::SideCode::British ? "british" : "german") + "-bomb-burst");
        }
    }
    bool burstShot = false;
    bool NightRuns() const
    {
        return game.GamePhase == GamePhaseCode::PulseResolving || game.GamePhase == GamePhaseCode::BetweenPulses;
    }

    QWidget* Find(kav::ControlId control) { return window.FindWidget(control); }
    void Click(kav::ControlId control)
    {
        QWidget* w = Find(control);
        ASSERT_NE(w, nullptr) << control.name;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // The planning menu's windows, each opened and closed by its buttons; the information
    // window at both its sizes, the campaign status with the last night's raids stepped through
    // and its war diary; then the research window and the options.
    void PlanningWindows(const std::string& week)
    {
        struct Window {
            int button;
            int close;
            const char* name;
        };
        for (const Window& w : {Window{0, 11, "weather forecast"}, {1, 11, "target status"}, {3, 11, "airfield status"},
                                {5, 7, "unit status"}, {4, 12, "campaign status"}}) {
            dialogs.state = week + ", " + w.name;
            window.imgPButton_Click(w.button);
            Audit(week + ", " + w.name);
            BothSizes(week + ", " + w.name);
            if (w.button == 5) UnitCommands(week + ", " + w.name);
            if (w.button == 4 && game.Week > 1) {
                kav::imgChange_Click(game, 1);
                Audit(week + ", campaign status, the next raid's result");
                dialogs.state = week + ", campaign status";
                kav::imgChange_Click(game, 2);
            }
            window.imgExit_Click(w.close);
        }
        dialogs.state = week + ", planning";
        window.imgPButton_Click(7);
        window.imgMMenu_Click(15);
    }

    // The unit command panel's choosers, each opened by its button (the Gruppe transfer for the
    // German player), and the airplane data window of the first Staffel, opened by its right
    // button and closed again. A transfer left pending is cancelled by a right click on the map.
    void UnitCommands(const std::string& state)
    {
        struct Command {
            int button;
            const char* name;
        };
        const bool german = game.PlayerSide == kav::SideCode::German;
        // The German player picks the Gruppe on the airfield of the longest name in his list,
        // the longest text the transfer chooser shows.
        if (german) {
            int row = 0;
            std::size_t longest = 0;
            for (int r = 1; r <= game.UnitListCount; ++r) {
                const int base = game.Units[game.UnitListMap.At(r)].BaseAirfield;
                if (base < 1 || !game.Targets.IsValid(base)) continue;
                if (game.Targets[base].Name.Trimmed().size() > longest) {
                    longest = game.Targets[base].Name.Trimmed().size();
                    row = r;
                }
            }
            if (row > 0) kav::lstInfo_MouseUp(game, row - 1);
        }
        for (const Command& c : {Command{1, "the transfer chooser"}, {2, "the status chooser"}, {3, "replacements"},
                                 {4, "re-equipment"}}) {
            if (c.button == 1 && !german) continue;
            kav::imgUnitS_Click(game, c.button);
            Audit(state + ", " + c.name);
        }
        if (Windows(game).MapClickMode != 0) {
            QWidget* map = Find(Windows(game).MapShown == 0 ? kav::frmKAV::picMap2 : kav::frmKAV::picMap);
            QTest::mouseClick(map, Qt::RightButton, {}, {400, 300});
        }
        kav::imgAirplane_MouseDown(game, 1, kav::MouseButton::Right);
        Audit(state + ", airplane data");
        window.imgExit_Click(13);
    }

    // The information window reduced and enlarged by its size marks, where it shows them.
    void BothSizes(const std::string& what)
    {
        for (int mark : {10, 9}) {
            QWidget* w = Find(kav::frmKAV::imgExit[mark]);
            if (w == nullptr || !w->isVisible()) continue;
            window.imgExit_Click(mark);
            Audit(what + (mark == 10 ? ", reduced" : ", enlarged"));
        }
    }

    // In the open raid planner: a new raid of the first kind on the first target with the first
    // squadron available.
    void PlanARaid()
    {
        Click(kav::frmKAV::imgNewM);
        ASSERT_EQ(game.SelectedMission, 31);
        // A choice in a list shows the item chosen, then tells the window.
        auto* kind = static_cast<QComboBox*>(Find(kav::frmKAV::CboMissionT));
        kind->setCurrentIndex(0);
        kind->activated(0);
        auto* targets = static_cast<QComboBox*>(Find(kav::frmKAV::cboTargets));
        ASSERT_GT(targets->count(), 0);
        targets->setCurrentIndex(0);
        targets->activated(0);
        auto* available = static_cast<QListWidget*>(Find(kav::frmKAV::lstAvailableU));
        ASSERT_GT(available->count(), 0);
        available->itemClicked(available->item(0));
    }

    // The night at these pulses after its first.
    void NightAt(const std::string& side, std::initializer_list<int> pulses)
    {
        const int first = game.Pulse;
        for (int p : pulses) {
            while (NightRuns() && game.Pulse < first + p) Pulse();
            if (!NightRuns()) return;
            Audit(side + " night, pulse " + std::to_string(game.Pulse));
            std::string shot = side + "-night-pulse-" + std::to_string(game.Pulse);
            std::replace(shot.begin(), shot.end(), ' ', '-');
            Shoot(shot);
        }
    }
    // The planning ended by the planning menu's button, and the night's first moments audited as
    // the player first sees them: at the first wait of the first pulse (its weather report, a
    // line at a time), before the pulse's end has refreshed the panels.
    void EndPlanningWatchingTheFirstPulse(const std::string& side)
    {
        bool looked = false;
        clock.onWait = [&] {
            if (looked || !NightRuns() || game.Pulse < 1) return;
            looked = true;
            Audit(side + " night, the first pulse");
            std::string shot = side + "-night-first-pulse";
            std::replace(shot.begin(), shot.end(), ' ', '-');
            Shoot(shot);
        };
        window.imgPButton_Click(6);
        clock.onWait = nullptr;
        EXPECT_TRUE(looked) << "the first pulse waited nowhere";
    }

    // The night on the large map, and paused, each by its command-bar button and back.
    void LargeMapAndPause(const std::string& state)
    {
        if (!NightRuns()) return;
        window.imgMMenu_Click(2);
        Audit(state + ", the large map");
        window.imgMMenu_Click(2);
        window.imgMMenu_Click(16);
        Audit(state + ", paused");
        window.imgMMenu_Click(16);
    }

    // The night's message list reduced and enlarged by its size marks.
    void MessageListSizes(const std::string& state)
    {
        if (!NightRuns()) return;
        window.imgExit_Click(5);
        Audit(state + ", the message list reduced");
        window.imgExit_Click(4);
        Audit(state + ", the message list enlarged");
    }

    // The German player's large map with the Gruppen list opened over it and closed again: the
    // list names the airfields on the maps and brings their icons forward. The list is opened
    // once to choose its Gruppe; then the view is scrolled, as a click on the small world map
    // scrolls it, so that an airfield lies under the view's top border while the airfield of the
    // list's Gruppe stays well inside the view (the list does not scroll the map to it then), and
    // the list is opened and closed again.
    void LargeMapAfterTheGruppenList(const std::string& week)
    {
        window.imgMMenu_Click(2);
        ASSERT_EQ(Windows(game).MapShown, 1);
        dialogs.state = week + ", the Gruppen list over the large map";
        window.imgPButton_Click(5);
        window.imgExit_Click(7);
        const QWidget* map = Find(kav::frmKAV::picMap);
        const QWidget* view = Find(kav::frmKAV::picParent);
        const QWidget* world = Find(kav::frmKAV::picWorld);
        const int base = game.Units[game.SelectedUnit].BaseAirfield;
        ASSERT_TRUE(game.Targets.IsValid(base));
        const kav::Target& shown = game.Targets[base];
        const int w = view->width(), h = view->height();
        int scrollX = -1, scrollY = -1;
        for (int t = kav::FirstTarget; t <= kav::LastTarget && scrollX < 0; ++t) {
            const QWidget* icon = Find(kav::frmKAV::imgTarget[t]);
            if (t == base || game.Targets[t].Kind != kav::KindCode::Airfield || icon == nullptr) continue;
            const int y = icon->y() + 4;  // the icon's top 4 pixels above the view, the rest under its border
            const int x = std::clamp(icon->x() - w / 2, 0, map->width() - w);
            if (y > map->height() - h) continue;
            const auto inside = [](float at, int from, int length) { return at - 17 >= from + 30 && at - 17 <= from + length - 30; };
            if (!inside(shown.X, x, w) || !inside(shown.Y, y, h)) continue;
            scrollX = x;
            scrollY = y;
        }
        ASSERT_GE(scrollX, 0) << "no view with an airfield under its top border";
        kav::picWorld_MouseUp(game, 1, 0, (scrollX + w / 2.0f) * world->width() / map->width(),
                              (scrollY + h / 2.0f) * world->height() / map->height());
        ASSERT_EQ(-map->y(), scrollY);
        window.imgPButton_Click(5);
        Audit(week + ", the Gruppen list over the large map");
        window.imgExit_Click(7);
        ASSERT_EQ(-map->y(), scrollY) << "the list scrolled the map";
        Audit(week + ", the large map after the Gruppen list");
        Shoot("german-large-map-after-the-gruppen-list");
        window.imgMMenu_Click(2);
    }

    // The German player's shown Gruppe sent on patrol, by its order button and a click on the
    // overview beside its airfield, and called home once it is up: its panel reads "Returning to
    // Base", and once it has landed, "Readying Aircraft".
    void GruppeOutAndHome(const std::string& side)
    {
        if (!NightRuns()) return;
        const int gruppe = game.SelectedUnit;
        const int base = game.Units[gruppe].BaseAirfield;
        ASSERT_TRUE(game.Targets.IsValid(base));
        window.imgMMenu_Click(9);
        QWidget* overview = Find(kav::frmKAV::picMap2);
        QTest::mouseClick(overview, Qt::LeftButton, {},
                          QPoint(static_cast<int>(game.Targets[base].X / 2) + 40, static_cast<int>(game.Targets[base].Y / 2)));
        const kav::Mission& sortie = game.Missions[gruppe];
        const auto airborne = [&] { return sortie.Activity >= kav::ActivityCode::Flying && sortie.Activity < kav::ActivityCode::Returning; };
        for (int guard = 0; guard < 400 && NightRuns() && !airborne(); ++guard) Pulse();
        ASSERT_TRUE(airborne()) << "activity " << sortie.Activity;
        window.imgMMenu_Click(10);
        ASSERT_EQ(game.Units[gruppe].Status, kav::StatusCode::ReturningToBase);
        Audit(side + " night, a Gruppe returning to base");
        Shoot("german-gruppe-returning");
        for (int guard = 0; guard < 400 && NightRuns() && game.Units[gruppe].Status != kav::StatusCode::ReadyingAircraft; ++guard)
            Pulse();
        ASSERT_EQ(game.Units[gruppe].Status, kav::StatusCode::ReadyingAircraft);
        ASSERT_EQ(game.SelectedUnit, gruppe);
        Audit(side + " night, a Gruppe readying its aircraft");
        Shoot("german-gruppe-readying");
    }

    void RunOutTheNight()
    {
        for (int guard = 0; guard < 2000 && NightRuns(); ++guard) Pulse();
        ClipEnds();
    }
};

std::string Report(const std::vector<Finding>& findings)
{
    std::ostringstream s;
    for (const Finding& f : findings)
        s << "[" << f.state << "] " << f.window << " " << f.control << " (" << f.check << "): " << f.what << "\n";
    return s.str();
}

// Every finding fails the audit, but those whose mends are on other branches.
void ExpectNoOpenFindings(const WindowAudit& audit)
{
    std::cout << audit.states.size() << " states audited, " << audit.findings.size() << " findings\n";
    EXPECT_TRUE(audit.findings.empty()) << Report(audit.findings);
}

TEST(WindowAudit, EveryControlTheWindowsShowInPlayedStates)
{
    PlayedGame p;
    Game& g = p.game;
    p.window.Form_Load();
    p.Audit("title");
    p.window.CloseTitle();
    p.Audit("set-up");
    p.SetUpMenu("set-up");

    // The British week 1: the planning menu's windows, a raid planned, the night.
    p.NewGame(kav::SideCode::British);
    ASSERT_TRUE(p.window.isVisible());
    p.Audit("British week 1, planning");
    p.PlanningWindows("British week 1");
    p.window.imgPButton_Click(2);
    p.Audit("British week 1, raid planner open");
    p.PlanARaid();
    p.Audit("British week 1, raid planned");
    p.Shoot("british-raid-planned-overview");
    p.window.imgMMenu_Click(2);
    p.Shoot("british-raid-planned-large-map");
    p.window.imgMMenu_Click(2);
    // A second raid begun and left without squadrons: the planner's exit asks, and cancels it.
    p.Click(kav::frmKAV::imgNewM);
    p.Audit("British week 1, a second raid begun");
    p.dialogs.state = "British week 1, leaving the raid planner";
    p.window.imgExit_Click(6);
    p.Audit("British week 1, planning, a raid planned");
    p.EndPlanningWatchingTheFirstPulse("British week 1");
    ASSERT_TRUE(p.NightRuns());
    p.NightAt("British week 1", {0, 8});
    p.MessageListSizes("British week 1 night");
    p.LargeMapAndPause("British week 1 night");
    p.NightAt("British week 1", {12, 32});
    p.RunOutTheNight();
    ASSERT_EQ(g.Week, 2);
    p.Audit("British week 2, weekly turn");
    p.BothSizes("British week 2, special events");
    p.window.imgExit_Click(11);  // the special events
    p.Audit("British week 2, planning");
    p.PlanningWindows("British week 2");

    // A save and its load from the set-up window.
    p.window.imgMMenu_Click(1);
    p.window.imgMMenu_Click(13);  // quit this game: back to the set-up
    p.Audit("set-up after quitting");
    p.LoadFromSetUp(kav::SideCode::British, "Audit.btl", "set-up after quitting");
    EXPECT_EQ(g.Week, 2);
    p.Audit("British week 2, saved game loaded");

    // The German week 1 and its night.
    p.window.imgMMenu_Click(13);
    p.NewGame(kav::SideCode::German);
    p.Audit("German week 1, planning");
    p.PlanningWindows("German week 1");
    p.LargeMapAfterTheGruppenList("German week 1");
    p.EndPlanningWatchingTheFirstPulse("German week 1");
    ASSERT_TRUE(p.NightRuns());
    p.NightAt("German week 1", {0, 3, 10});
    p.GruppeOutAndHome("German week 1");
    p.MessageListSizes("German week 1 night");
    p.LargeMapAndPause("German week 1 night");
    p.NightAt("German week 1", {15, 30, 50});
    p.RunOutTheNight();
    p.Audit("German week 2, weekly turn");
    p.BothSizes("German week 2, special events");
    p.window.imgExit_Click(11);
    p.Audit("German week 2, planning");
    p.PlanningWindows("German week 2");

    // The end of the program from the set-up window: its question, then the closing screen.
    p.dialogs.state = "German week 2, quitting";
    p.window.imgMMenu_Click(13);
    p.dialogs.state = "set-up, the end of the program";
    kav::PlayerSide_Exit(g);
    QCoreApplication::processEvents();
    p.Audit("the closing screen");

    ExpectNoOpenFindings(p.audit);
}

// The campaign status screen and its chart in the first weeks, in a middle week and at the
// campaign's end, for both sides, and the planning windows of that middle week: a campaign the
// computer plays on both sides, headless, leaves its autosaves of those weeks and its final game,
// which the player then loads from the set-up window.
TEST(WindowAuditOfTheCampaign, InItsMiddleWeekAndAtItsEnd)
{
    // A week in which a German aircraft type enters service: the German unit list shows the
    // new-aircraft notice.
    constexpr int kMiddleWeek = 23;
    // The chart of the first weeks, whose lines and boxes stand among the scales' numbers: the
    // status screens of weeks 3 and 4 show the first two and three weeks (the played audit's week
    // 2 shows the first).
    constexpr int kFirstWeeksCharted = 3;
    PlayedGame p;
    Game& g = p.game;
    const QString saved = p.folder.Path("Saved Games");
    QTemporaryDir out;
    kav::tools::CampaignOptions campaign;
    campaign.seed = 1943;
    campaign.installationFolder = KAV_STAGE_DIR;
    campaign.outputFolder = out.path().toStdString();
    campaign.scratchFolder = out.path().toStdString();
    campaign.afterWeek = [&](const Game& played) {
        if (played.Week != kMiddleWeek && (played.Week < 3 || played.Week > kFirstWeeksCharted + 1)) return;
        const QString autosave = QString::fromStdString(played.services.platform->InstallationFolder()) +
                                 "/Saved Games/AutoSave2.btl";
        const QString copy = played.Week == kMiddleWeek ? "/Middle.btl" : QString("/Week%1.btl").arg(played.Week);
        ASSERT_TRUE(QFile::copy(autosave, saved + copy));
    };
    const kav::tools::CampaignOutcome outcome = kav::tools::RunCampaign(campaign);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    ASSERT_TRUE(QFile::copy(out.filePath("final.btl"), saved + "/Final.btl"));

    p.window.Form_Load();
    p.window.CloseTitle();
    for (int week = 3; week <= kFirstWeeksCharted + 1; ++week) {
        const std::string state = "British week " + std::to_string(week);
        p.LoadFromSetUp(kav::SideCode::British, "Week" + std::to_string(week) + ".btl", "set-up, " + state);
        ASSERT_EQ(g.Week, week);
        p.dialogs.state = state + ", campaign status";
        p.window.imgPButton_Click(4);
        p.Audit(state + ", campaign status");
        p.window.imgExit_Click(12);
        p.window.imgMMenu_Click(13);
    }
    for (int side : {kav::SideCode::British, kav::SideCode::German}) {
        const std::string name = side == kav::SideCode::British ? "British" : "German";
        const std::string middle = name + " week " + std::to_string(kMiddleWeek);
        p.LoadFromSetUp(side, "Middle.btl", "set-up, " + middle);
        ASSERT_EQ(g.Week, kMiddleWeek);
        p.Audit(middle + ", planning");
        p.PlanningWindows(middle);
        if (side == kav::SideCode::German) {
            // Every Gruppe sent to training by the status key: the unit list will not close.
            p.window.imgPButton_Click(5);
            static_cast<QListWidget*>(p.Find(kav::frmKAV::lstInfo))->selectAll();
            p.window.Form_KeyDown('2', 0);
            p.dialogs.state = middle + ", every Gruppe in training";
            p.window.imgExit_Click(7);
        }
        p.window.imgMMenu_Click(13);

        p.LoadFromSetUp(side, "Final.btl", "set-up, " + name + " campaign's end");
        ASSERT_GT(g.Week, 44);
        p.Audit(name + " campaign's end");
        kav::imgChange_Click(g, 1);
        p.Audit(name + " campaign's end, the next raid's result");
        p.window.imgMMenu_Click(13);
    }

    ExpectNoOpenFindings(p.audit);
}

// A game by e-mail: the British week 1 planned and its turn file saved, the German player's load
// of it, his night and his turn file, and the British player's load of that with the night
// played back; the file windows in their e-mail form at each step.
TEST(WindowAuditByEmail, BothTurnFilesAndTheReplay)
{
    PlayedGame p;
    Game& g = p.game;
    p.window.Form_Load();
    p.window.CloseTitle();

    p.NewGame(kav::SideCode::British, kav::GameTypeCode::PlayByEmail);
    p.Audit("British e-mail week 1, planning");
    p.window.imgPButton_Click(2);
    p.PlanARaid();
    p.window.imgExit_Click(6);
    p.dialogs.fileName = "Mail.raf";
    p.dialogs.state = "British e-mail week 1, end of planning";
    p.window.imgPButton_Click(6);
    ASSERT_TRUE(QFile::exists(p.folder.Path("Saved Games/Mail.raf")));
    p.Audit("set-up after the British turn file");

    p.LoadFromSetUp(kav::SideCode::German, "Mail.raf", "set-up, German e-mail", kav::GameTypeCode::PlayByEmail);
    ASSERT_EQ(g.PlayerSide, kav::SideCode::German);
    p.Audit("German e-mail week 1, planning");
    p.EndPlanningWatchingTheFirstPulse("German e-mail week 1");
    ASSERT_TRUE(p.NightRuns());
    p.NightAt("German e-mail week 1", {0, 20});
    p.dialogs.fileName = "Mail.njg";
    p.dialogs.state = "German e-mail, end of the night";
    p.RunOutTheNight();
    ASSERT_TRUE(QFile::exists(p.folder.Path("Saved Games/Mail.njg")));
    p.Audit("set-up after the German turn file");

    // The replay waits between the recorded ticks; the audit looks at it at some of them.
    int waits = 0;
    p.clock.onWait = [&] {
        if (g.ReplayActive != -1) return;
        ++waits;
        if (waits == 1) p.Audit("British e-mail replay, its start");
        if (waits == 40 || waits == 200) p.Audit("British e-mail replay, wait " + std::to_string(waits));
    };
    p.LoadFromSetUp(kav::SideCode::British, "Mail.njg", "set-up, British e-mail", kav::GameTypeCode::PlayByEmail);
    p.clock.onWait = nullptr;
    p.ClipEnds();
    EXPECT_GT(waits, 200);
    EXPECT_EQ(g.Week, 2);
    p.Audit("British e-mail week 2, after the replay");

    // The British turn of week 2 sent, and then the German turn of week 1 loaded again: the
    // file window asks whether a turn of another week is loaded all the same.
    p.dialogs.fileName = "Mail2.raf";
    p.dialogs.state = "British e-mail week 2, end of planning";
    p.window.imgPButton_Click(6);
    ASSERT_TRUE(QFile::exists(p.folder.Path("Saved Games/Mail2.raf")));
    p.LoadFromSetUp(kav::SideCode::British, "Mail.njg", "set-up, British e-mail, a turn of another week",
                    kav::GameTypeCode::PlayByEmail);
    p.ClipEnds();

    // A second campaign by e-mail, its turns sent from a folder of their own. Its German reply,
    // put beside the first campaign's turns, is of a campaign the British player sent no turn of
    // from there: the file window asks whether it is loaded all the same, its longest question.
    const std::string first = g.SavedGamesFolder;
    ASSERT_TRUE(QDir(QString::fromStdString(first)).mkpath("Second"));
    p.dialogs.state = "British e-mail week 2, quitting";
    p.window.imgMMenu_Click(13);
    g.SavedGamesFolder = first + "/Second";
    p.NewGame(kav::SideCode::British, kav::GameTypeCode::PlayByEmail);
    p.dialogs.fileName = "Second.raf";
    p.dialogs.state = "second British e-mail campaign, end of planning";
    p.window.imgPButton_Click(6);
    p.LoadFromSetUp(kav::SideCode::German, "Second.raf", "set-up, second German e-mail campaign",
                    kav::GameTypeCode::PlayByEmail);
    // No raid flies: the night ends as it begins, and the German turn file is saved.
    p.dialogs.fileName = "Second.njg";
    p.dialogs.state = "second German e-mail campaign, end of the night";
    p.window.imgPButton_Click(6);
    p.RunOutTheNight();
    ASSERT_TRUE(QFile::copy(QString::fromStdString(first + "/Second/Second.njg"), QString::fromStdString(first + "/Second.njg")));
    g.SavedGamesFolder = first;
    p.LoadFromSetUp(kav::SideCode::British, "Second.njg", "set-up, British e-mail, a turn of another campaign",
                    kav::GameTypeCode::PlayByEmail);
    p.ClipEnds();

    ExpectNoOpenFindings(p.audit);
}

// The unit of `first`..`last` with the longest name among those `eligible` admits; 0 for none.
template <class Eligible>
int LongestNamedUnit(const Game& g, int first, int last, Eligible eligible)
{
    int longest = 0;
    for (int u = first; u <= last; ++u)
        if (g.Units[u].Active > 0 && eligible(u) &&
            (longest == 0 || g.Units[u].Name.Trimmed().size() > g.Units[longest].Name.Trimmed().size()))
            longest = u;
    return longest;
}

// The week of the campaign in which the most units of `side` arrive.
int16_t WeekOfMostArrivals(const Game& g, int side)
{
    int16_t best = 1;
    int most = 0;
    for (int16_t week = 1; week <= 44; ++week) {
        int arrivals = 0;
        for (int u : g.Units.Indices())
            if (g.Units[u].Active > 0 && g.Units[u].ArrivalTurn == week && g.Units[u].Side == side) ++arrivals;
        if (arrivals > most) {
            most = arrivals;
            best = week;
        }
    }
    return best;
}

// The boxes and notices the game shows that no played state above reaches, each made to appear
// by the game's own procedure in a state where it appears, with the inputs that make its text
// the longest it can be: the week that brings the most squadrons, the squadron and the Gruppe
// with the longest names, the city with the longest name, the longest reason of a file error on
// a file of a long name, the last week of the campaign.
TEST(WindowAuditOfTheBoxes, EveryBoxAndNoticeWithItsLongestText)
{
    PlayedGame p;
    Game& g = p.game;
    p.window.Form_Load();
    p.window.CloseTitle();

    // From the set-up window: the About box's system information, the help file not found,
    // and a saved game of a long name that is not a game file, in a folder of a long name
    // without a blank, as a long installation path gives one.
    p.dialogs.state = "set-up, the About box";
    {
        QWidget* about = kav::test::FindChildControl<QWidget>(p.SetUp(), kav::frmPlayerSide::imgMMenu[21]);
        ASSERT_NE(about, nullptr);
        QTest::mouseClick(about, Qt::LeftButton, {}, {5, 5});
        ASSERT_NE(p.dialogs.OpenAbout(), nullptr);
        p.dialogs.OpenAbout()->StartSysInfo();
        p.dialogs.OpenAbout()->close();
    }
    p.dialogs.state = "set-up, the help";
    kav::Load_Document(g, "\\Help\\No such help file.chm");
    const std::string damaged = "The winter campaign of the Pathfinder Force, saved again.btl";
    {
        const QString longFolder =
            p.folder.Path("Saved Games/campaigns_kept_for_testing_the_boxes/of_the_winter_1943_44");
        ASSERT_TRUE(QDir().mkpath(longFolder));
        g.SavedGamesFolder = longFolder.toStdString();
        QFile file(QDir(longFolder).filePath(QString::fromStdString(damaged)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Not a game file\r\n");
    }
    p.LoadFromSetUp(kav::SideCode::British, damaged, "set-up, a damaged saved game");

    // The British planning week.
    p.NewGame(kav::SideCode::British);
    ASSERT_EQ(g.PlayerSide, kav::SideCode::British);
    const std::string british = "British planning";

    // The weekly notice: the arrivals of the week that brings the most squadrons, then, in the
    // same window, the squadron with the longest name transferred from his command.
    g.Week = WeekOfMostArrivals(g, kav::SideCode::British);
    p.dialogs.state = british + ", week " + std::to_string(g.Week);
    kav::Reinforcements(g, kav::ReinforcementMode::Arrivals);
    p.Audit(british + ", week " + std::to_string(g.Week) + ", the units assigned to his command");
    // The week's special events open under the notice, as at the start of a week.
    Windows(g).InfoListKind = kav::InfoList::SpecialEvents;
    g.services.panels->View_Info(g);
    p.Audit(british + ", week " + std::to_string(g.Week) + ", the units assigned, over the special events");
    p.window.imgExit_Click(11);
    if (p.dialogs.OpenNotice() != nullptr) p.dialogs.OpenNotice()->close();
    QCoreApplication::processEvents();
    g.Week = 5;
    const int leaving = LongestNamedUnit(g, kav::FirstBritishUnit, kav::FirstBritishUnit + 62,
                                         [&](int u) { return kav::Unit_Is_Available(g, u, kav::SideCode::British); });
    ASSERT_NE(leaving, 0);
    g.dice.Script({(leaving - kav::FirstBritishUnit + 0.5) / 63.0});
    p.dialogs.state = british + ", week 5";
    kav::Reinforcements(g, kav::ReinforcementMode::Withdrawals);
    g.dice.Seed(1943);
    ASSERT_NE(p.dialogs.OpenNotice(), nullptr);
    p.Audit(british + ", week 5, the units transferred from his command");
    p.dialogs.OpenNotice()->close();
    QCoreApplication::processEvents();
    g.Week = 1;

    // A new ace of the squadron and of the Gruppe with the longest names, each in its side's
    // notice.
    for (int side : {kav::SideCode::British, kav::SideCode::German}) {
        const int first = side == kav::SideCode::British ? kav::FirstBritishUnit : 1;
        const int last = side == kav::SideCode::British ? kav::LastBritishUnit : kav::FirstBritishUnit - 1;
        const int ace = LongestNamedUnit(g, first, last, [&](int u) { return g.Units[u].Side == side; });
        ASSERT_NE(ace, 0);
        p.dialogs.state = british + ", a new ace";
        kav::ShowNewAce(g, g.Units[ace]);
    }

    // The warning that too few bombers fly to the demanded city, the one of the longest name.
    int city = 0;
    for (int t : g.Targets.Indices())
        if (g.Targets[t].Kind == kav::KindCode::City &&
            (city == 0 || g.Targets[t].Name.Trimmed().size() > g.Targets[city].Name.Trimmed().size()))
            city = t;
    g.DemandedTarget = static_cast<int16_t>(city);
    g.DemandedBombers = 30000;
    p.dialogs.state = british + ", the demand not met";
    kav::IsPellbrook_Happy(g);
    g.DemandedTarget = 0;

    // The unit commands' messages: a squadron at its authorized strength, and a replacement for
    // a squadron without an aircraft type.
    p.window.imgPButton_Click(5);
    kav::Unit& squadron = g.Units[g.SelectedUnit];
    const kav::Unit kept = squadron;
    Windows(g).SelectedStaffel = 1;
    p.dialogs.state = british + ", unit status";
    kav::imgUnitS_Click(g, 3);
    squadron.Ready1 = 24;
    kav::imgRAc_Click(g);
    squadron.SlotType1 = 0;
    kav::imgUnitS_Click(g, 3);
    squadron = kept;
    p.window.imgExit_Click(7);

    // A raid begun in the raid planner without command points; then a save, over a file of that
    // name.
    p.window.imgPButton_Click(2);
    const int16_t points = g.BritishCP;
    g.BritishCP = 0;
    p.dialogs.state = british + ", raid planner without command points";
    p.Click(kav::frmKAV::imgNewM);
    g.BritishCP = points;
    p.window.imgExit_Click(6);
    p.dialogs.fileName = damaged;
    p.dialogs.state = british + ", saved over a file";
    p.window.imgMMenu_Click(1);

    // A recorded night that could not be replayed.
    p.dialogs.state = british + ", the replay";
    kav::ShowReplayGivenUp(g);

    // In a network game: the other player gone, and the two computers' campaigns found apart in
    // the campaign's last week, on the client, whose copy is saved under the longest name.
    kav::DoNothingNetwork network;
    g.services.network = &network;
    for (int16_t type : {kav::GameTypeCode::NetworkHost, kav::GameTypeCode::NetworkClient}) {
        g.GameType = type;
        g.PeerGoneTold = false;
        p.dialogs.state = british + ", network game";
        kav::ShowPeerQuitBox(g);
    }
    g.Week = 44;
    kav::Process_Net_Message(g, kav::NetMessage(kav::MessageCode::CampaignDigest)
                                    .Number(3)
                                    .Number(44)
                                    .Number(1)
                                    .Number(2)
                                    .Finish());
    g.Week = 1;
    g.AwaitingHostCopy = false;
    // A game file the other computer sent, kept under another name than its own, the longest a
    // received file may have and without a blank to break it at; and the refusals of a join.
    const std::string longestName = std::string(kav::kLongestReceivedName - 8, 'W') + " (2).btl";
    kav::Show_File_Kept_Under_Other_Name(g, "Received game saved", longestName);
    for (uint32_t flag : {0x1u, 0x20u}) kav::ShowSessionBox(g, kav::JoinFlagsRefusal(flag));
    g.GameType = kav::GameTypeCode::SinglePlayer;
    g.services.network = nullptr;

    // The German planning week: a Staffel at its authorized strength, and the notice of the new
    // aircraft of the week that brings the most types.
    p.window.imgMMenu_Click(13);
    p.NewGame(kav::SideCode::German);
    const std::string german = "German planning";
    p.window.imgPButton_Click(5);
    Windows(g).SelectedStaffel = 1;
    p.dialogs.state = german + ", unit status";
    kav::imgUnitS_Click(g, 3);
    g.Units[g.SelectedUnit].Ready1 = 12;
    kav::imgRAc_Click(g);
    p.window.imgExit_Click(7);
    int16_t newTypesWeek = 1;
    int most = 0;
    for (int16_t week = 1; week <= 44; ++week) {
        int types = 0;
        for (int t = 1; t <= 52; ++t)
            if (g.AircraftTypes[t].ATURN == week && g.AircraftTypes[t].SIDE == kav::SideCode::German) ++types;
        if (types > most) {
            most = types;
            newTypesWeek = week;
        }
    }
    g.Week = newTypesWeek;
    p.dialogs.state = german + ", week " + std::to_string(newTypesWeek);
    kav::New_Aircraft_Check(g);
    g.Week = 1;

    ExpectNoOpenFindings(p.audit);
}

// The network windows of one computer: the host window before and after it opens its session
// (and its refusal of a campaign without a second player), the chat bar shown from the command
// bar with a line typed into it, the status window, and the join window. The session listens on
// this machine only; no second player comes, so nothing waits for the network.
TEST(WindowAuditOfNetworkPlay, HostJoinChatAndStatusWindows)
{
    PlayedGame p;
    Game& g = p.game;
    kav::ui::TcpSession session(kav::testing::LoopbackPorts());
    p.dialogs.state = "host";
    kav::ui::frmKAVHost* host = p.HostOver(session);
    ASSERT_NE(host, nullptr);
    p.Audit("host window, the session's details");
    host->StartSession();
    ASSERT_TRUE(g.InSession);
    p.Audit("host window, waiting for the second player");
    host->CampaignClick(1);  // refused: one player only

    p.window.imgMMenu_Click(3);  // the chat bar
    kav::ui::frmKAVCommo* chat = p.dialogs.Net().Chat();
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(chat->isVisible());
    p.Audit("host, the chat bar");
    QTest::mouseClick(chat->Input(), Qt::LeftButton, {}, {5, 5});
    QTest::keyClicks(chat->Input(), "Night fighters are up, good hunting.");
    QTest::keyClick(chat->Input(), Qt::Key_Return);
    p.Audit("host, a chat line sent");
    p.dialogs.ShowStatus();
    p.Audit("host, the status window");

    p.dialogs.state = "host, quitting";
    host->CloseClicked();
    QCoreApplication::processEvents();
    ASSERT_FALSE(g.InSession);

    p.dialogs.state = "join";
    kav::PlayerSide_GameType(g, p.SetUp(), kav::GameTypeCode::NetworkClient);
    p.manual.Advance(10);
    kav::ui::frmKAVJoin* join = p.dialogs.JoinWindow();
    ASSERT_NE(join, nullptr);
    p.Audit("join window, the player's details");
    p.dialogs.state = "join, quitting";
    join->CloseClicked();

    ExpectNoOpenFindings(p.audit);
}

// The network windows of two computers in one process over a real session on this machine: the
// join window with the host's session found and then joined, the host window with both players
// and its list of saved games, its scenario settings and the game ready to start, and a chat line
// arriving at the host. The session's sockets bring what the other computer sent as events, so
// this test waits for them (CTest label realtime).
TEST(WindowAuditOverTcp, TheHostAndJoinWindowsOfTwoComputers)
{
    PlayedGame p;
    Game& g = p.game;
    kav::ui::TcpSession hostSession(kav::testing::LoopbackPorts());
    kav::ui::frmKAVHost* host = p.HostOver(hostSession);
    ASSERT_NE(host, nullptr);
    host->StartSession();
    ASSERT_TRUE(g.InSession);

    // The other computer: the game's core with recording windows, and the real join window.
    kav::testing::PeerComputer client("client", kav::GameTypeCode::NetworkClient, hostSession);
    client.fakes.platform.computerName = "BRAVO";
    kav::ui::TcpSession clientSession(kav::testing::LoopbackPorts(hostSession.SearchPort()));
    client.g->services.network = &clientSession;
    kav::ui::frmKAVJoin join(*client.g, clientSession, PlayedGame::kSessionKey);
    join.show();
    const auto pump = [&] {
        QCoreApplication::processEvents();
        while (kav::Receive_Net_Message(g)) {}
        client.ReceiveAll();
    };
    const auto until = [&](const std::function<bool()>& done) {
        return kav::testing::UntilEvents([&] {
            pump();
            return done();
        });
    };
    const auto auditJoin = [&](const std::string& state) {
        QCoreApplication::processEvents();
        p.audit.AuditWindow(state, &join);
    };

    join.Connect();
    ASSERT_TRUE(until([&] { return !clientSession.FoundSessions().empty(); }));
    p.manual.Advance(kav::ui::frmKAVJoin::kSecondRequestMs);
    p.manual.Advance(kav::ui::frmKAVJoin::kAnswersMs);
    ASSERT_TRUE(until([&] { return join.Control(kav::frmKAVJoin::imgButton[2])->isEnabled(); }));
    auditJoin("join window, the host's session found");
    join.Join();
    ASSERT_TRUE(until([&] {
        host->TimerTick();
        join.TimerTick();
        return client.g->InSession && g.PlayerCount == 2;
    }));
    auditJoin("join window, joined");
    p.Audit("host window, both players in the session");

    p.dialogs.state = "host window, a saved game";
    host->CampaignClick(2);
    p.Audit("host window, the saved games listed");
    p.dialogs.state = "host window, a new campaign";
    host->CampaignClick(1);
    p.Audit("host window, ready to start");

    kav::SendChatLine(*client.g, "Bombers crossing the coast near Egmond, 1920 hrs.");
    ASSERT_TRUE(until([&] {
        const kav::ui::frmKAVCommo* chat = p.dialogs.Net().Chat();
        return chat != nullptr && chat->isVisible() && chat->Incoming()->count() > 0 &&
               chat->Incoming()->item(0)->text().contains("Egmond");
    }));
    p.Audit("host, a chat line received");

    // The two computers find that they no longer hold the same campaign, late in the campaign and
    // after a week's roll-over: the box that tells the host's player shows its longest text, the
    // copies' names included, every line of it whole.
    client.g->GermanCP = static_cast<int16_t>(g.GermanCP + 3);
    g.Week = 44;
    p.dialogs.state = "host, the computers disagree";
    kav::Send_Campaign_Digest(g, kav::DigestPoint::AfterRollOver);
    ASSERT_TRUE(until([&] {
        return QFile::exists(p.folder.Path(QString::fromStdString(
            "Saved Games/" + kav::DisagreementCopyName(44, kav::DigestPoint::AfterRollOver, true))));
    }));
    pump();

    p.dialogs.state = "host, quitting";
    host->CloseClicked();
    pump();

    ExpectNoOpenFindings(p.audit);
}

}  // namespace
