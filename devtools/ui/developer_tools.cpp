// The developers' tools on the main window (see developer_tools.h).
#include "devtools/ui/developer_tools.h"

#include <QComboBox>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include "devtools/rules/developer_tool_bar.h"
#include "devtools/ui/frmICalculator.h"
#include "devtools/ui/frmTarget.h"
#include "devtools/ui/frmUBuilder.h"
#include "ports/game.h"
#include "rules/week/test_series.h"
#include "ui/assets.h"
#include "ui/controls/window_look.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "ui/main/frmKAV.h"
#include "windows/main/week_windows.h"

namespace kav::ui {

namespace {

// DeveloperRunRequested compares each argument whole against this text, so an argument with
// anything added to it or in another case does not ask for a developer run.
constexpr const char* kDeveloperSwitch = "--developer-run";

// The tool bar's buttons: name, index, caption, tool tip and place inside the bar.
struct ToolButton {
    const char* name;
    int index;
    const char* caption;
    const char* toolTip;
    QRect place;
};
// LayOutToolBar walks these rows in order and skips any row whose widget the window does not have.
// Command19 and Command13 each appear twice, once for index 1 and once for index 2. The Command13
// rows have no caption because LayOutToolBar gives those two buttons side icons instead.
const ToolButton kToolButtons[] = {
    {"Command3", kNoIndex, "Target Editor", "", {8, 24, 73, 25}},
    {"Command5", kNoIndex, "Unit Editor", "", {8, 56, 73, 25}},
    {"Command1", kNoIndex, "Move Target", "Move a Target", {88, 24, 73, 25}},
    {"Command18", kNoIndex, "Place Unit", "Place and Air Unit", {88, 56, 73, 25}},
    {"Command19", 1, "AI-Off", "", {168, 24, 49, 25}},
    {"Command19", 2, "AI-On", "", {168, 56, 49, 25}},
    {"Command20", kNoIndex, "Test", "", {224, 24, 65, 25}},
    {"cmdPlay", kNoIndex, "Play Logger", "", {224, 56, 65, 25}},
    {"Command13", 2, "", "Chnage to Luftwaffe ", {296, 24, 73, 25}},
    {"Command13", 1, "", "Change to RAF", {296, 56, 73, 25}},
    {"Command21", kNoIndex, "Next Week", "Advance One Week", {376, 24, 73, 25}},
    {"Command16", kNoIndex, "Planning", "Got to Planning Mode", {376, 56, 73, 25}},
    {"Command12", kNoIndex, "Next Pulse", "Next Pulse", {456, 24, 73, 25}},
    {"Command2", kNoIndex, "Pulse Length", "Adjust Pulse Length", {456, 56, 73, 25}},
    // Placed below the visible height of their panels, so that they never show.
    {"Command4", kNoIndex, "Magic Move", "", {0, 48, 89, 25}},
    {"Command10", kNoIndex, "Start Email", "", {24, 288, 107, 28}},
};

}  // namespace

DeveloperTools::DeveloperTools(frmKAV& window) : window_(window)
{
    // Layout and wiring both find the widgets by name and index on the window, so a widget the
    // window lacks is left out of both without an error.
    LayOutToolBar();
    ConnectToolBar();
}

DeveloperTools::~DeveloperTools() = default;

void DeveloperTools::LayOutToolBar()
{
    QWidget* bar = window_.FindWidget("picMenu1");
    // Without picMenu1 nothing is laid out: not the title, not the buttons, not the side icons and
    // not Combo1.
    if (!bar) return;
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, QColor(115, 115, 115));
    bar->setPalette(p);
    if (auto* frame = qobject_cast<QLabel*>(bar)) frame->setFrameShape(QFrame::NoFrame);
    if (auto* title = qobject_cast<QLabel*>(window_.FindWidget("lblMenu", 0))) {
        // The title label is moved into the bar and sent below the bar's other children. Its
        // lettering takes the palette's highlighted-text colour, set against the dark green fill.
        title->setParent(bar);
        title->setGeometry(0, 0, 569, 15);
        title->setText("  Developer Tool");
        title->setFont(BoxFont(8.25, true));
        title->setAutoFillBackground(true);
        QPalette t = title->palette();
        t.setColor(QPalette::Window, QColor(0, 64, 0));
        t.setColor(QPalette::WindowText, t.color(QPalette::HighlightedText));
        title->setPalette(t);
        title->show();
        title->lower();
    }
    for (const ToolButton& b : kToolButtons) {
        auto* button = qobject_cast<QPushButton*>(window_.FindWidget(b.name, b.index));
        if (!button) continue;
        button->setGeometry(b.place);
        button->setText(b.caption);
        button->setToolTip(b.toolTip);
        // The buttons take no keyboard focus, so clicking a tool leaves the focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
    }
    // Indexes 1 and 2 are the two Command13 buttons. The index equal to SideCode::British gets the
    // RAF icon and the other gets the Luftwaffe icon. A picture that fails to load leaves that
    // button without an icon.
    for (int side : {1, 2}) {
        auto* button = qobject_cast<QPushButton*>(window_.FindWidget("Command13", side));
        const QPixmap ensign =
            GamePictureFile(side == SideCode::British ? "\\icons\\RAF.ico" : "\\icons\\Luftwaffe.ico");
        if (button && !ensign.isNull()) {
            button->setIcon(QIcon(ensign));
            button->setIconSize({20, 20});
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(window_.FindWidget("Combo1"))) {
        combo->setGeometry(533, 24, 33, 21);
        combo->setEditable(true);
        combo->clear();
        for (std::string_view choice : kTestGameChoices) combo->addItem(FromGameText(choice));
        // Setting the edit text selects no entry and does not emit activated, so Combo1_Click does
        // not run during layout.
        combo->setEditText("0");
    }
    // imgExit is raised to the top of its siblings after all the changes above, so it stays in
    // front.
    if (QWidget* close = window_.FindWidget("imgExit", 0)) close->raise();
}

void DeveloperTools::ConnectToolBar()
{
    Game& g = window_.game();
    // Each handler runs through CallCore, with the description passed here as what. The handler
    // reaches the Game that the window held at wiring time. A button the window lacks gets no
    // connection.
    auto click = [&](const char* name, int index, const char* what, std::function<void(Game&)> act) {
        auto* button = qobject_cast<QPushButton*>(window_.FindWidget(name, index));
        if (!button) return;
        connect(button, &QPushButton::clicked, this, [this, what, act, &g] { CallCore(&window_, what, [&] { act(g); }); });
    };
    click("Command3", kNoIndex, "Opening the target editor's mode", Command3_Click);
    click("Command5", kNoIndex, "Opening the unit editor", Command5_Click);
    click("Command1", kNoIndex, "Moving a target", Command1_Click);
    click("Command18", kNoIndex, "Placing a unit", Command18_Click);
    click("Command19", 1, "Switching the computer off", [](Game& game) { Command19_Click(game, 1); });
    click("Command19", 2, "Switching the computer on", [](Game& game) { Command19_Click(game, 2); });
    click("Command20", kNoIndex, "Opening the interception calculator", ShowInterceptionCalculator);
    click("cmdPlay", kNoIndex, "Playing the recorded night", cmdPlay_Click);
    click("Command13", 1, "Playing the British side", [](Game& game) { Command13_Click(game, 1); });
    click("Command13", 2, "Playing the German side", [](Game& game) { Command13_Click(game, 2); });
    click("Command21", kNoIndex, "Advancing one week", Command21_Click);
    click("Command16", kNoIndex, "Going to planning", Command16_Click);
    click("Command12", kNoIndex, "Running one pulse", Command12_Click);
    click("Command2", kNoIndex, "Adjusting the pulse length", Command2_Click);
    click("Command4", kNoIndex, "Moving a mission", Command4_Click);
    click("Command10", kNoIndex, "Starting the mail program", Command10_Click);
    if (auto* combo = qobject_cast<QComboBox*>(window_.FindWidget("Combo1"))) {
        // Only activated is connected, so Combo1_Click runs only on a user's choice in the list,
        // with that choice's position.
        connect(combo, &QComboBox::activated, this, [this, &g](int position) {
            CallCore(&window_, "Choosing the test series", [&] { Combo1_Click(g, position); });
        });
    }
    struct Tick {
        const char* timer;
        int intervalMs;
        const char* what;
        void (*tick)(Game&);
    };
    // Each timer gets only its interval and its handler here, and none of them is started. A timer
    // the window lacks is skipped.
    for (const Tick& t : {Tick{"tmrTest", kTestNightDelayMs, "Starting the test night", &tmrTest_Timer},
                          Tick{"tmrNewGame", kTestNewGameDelayMs, "Starting the next test game", &tmrNewGame_Timer}}) {
        auto* timer = qobject_cast<QTimer*>(window_.FindControl(t.timer));
        if (!timer) continue;
        timer->setInterval(t.intervalMs);
        connect(timer, &QTimer::timeout, this, [this, t, &g] { CallCore(&window_, t.what, [&] { t.tick(g); }); });
    }
}

void DeveloperTools::ShowTargetEditor(Game& g, bool modal)
{
    // When the editor is already open, it is brought forward and shown the game's current
    // TargetIndex. In that case modal is ignored.
    if (targetEditor_) {
        targetEditor_->raise();
        targetEditor_->activateWindow();
        targetEditor_->Rules().Get_Target(g.TargetIndex);
        return;
    }
    targetEditor_ = new frmTarget(g, &window_);
    targetEditor_->resize(kTargetEditorWidth, kTargetEditorHeight);
    CentreOnGame(*targetEditor_);
    // Form_Load runs before show, so the window first appears holding the loaded target.
    targetEditor_->Form_Load();
    if (modal) targetEditor_->setWindowModality(Qt::ApplicationModal);
    targetEditor_->show();
    if (!modal) return;
    // A modal call runs a local event loop until the editor is destroyed, so the call returns only
    // after the editor closes. The editor deletes itself on close, which also clears
    // targetEditor_, so the next call builds a new editor.
    QEventLoop loop;
    connect(targetEditor_, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void DeveloperTools::Get_Target(Game&, int index)
{
    // When no target editor is open, the request is dropped.
    if (targetEditor_) targetEditor_->Rules().Get_Target(index);
}

void DeveloperTools::ShowUnitEditor(Game&)
{
    if (unitEditor_) {
        unitEditor_->raise();
        unitEditor_->activateWindow();
        return;
    }
    // The Game parameter is not used; the editor is given the window's own game, and it keeps the
    // size its constructor gave it.
    unitEditor_ = new frmUBuilder(window_.game(), &window_);
    CentreOnGame(*unitEditor_);
    unitEditor_->Form_Load();
    unitEditor_->show();
}

// The QPointer turns to nullptr once the window is destroyed, so a closed editor reads as nullptr.
frmTarget* DeveloperTools::TargetEditor() const { return targetEditor_.data(); }

frmUBuilder* DeveloperTools::UnitEditor() const { return unitEditor_.data(); }

std::unique_ptr<DeveloperTools> InstallDeveloperTools(frmKAV& window)
{
    auto tools = std::make_unique<DeveloperTools>(window);
    // The service keeps only a raw pointer, while the returned pointer owns the tools. The caller
    // must therefore keep the returned pointer alive for as long as the game can reach the
    // service.
    window.game().services.developerTools = tools.get();
    return tools;
}

bool DeveloperRunRequested(int argc, char** argv)
{
    // The scan starts at 1, so the program's own name in argv[0] is never taken as a switch.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kDeveloperSwitch) == 0) return true;
    return false;
}

}  // namespace kav::ui
