// The command bar's buttons (imgMMenu) and the planning menu's (imgPButton) in the main window:
// where they sit, their design pictures and tooltips, and their mouse handlers, which hand the
// press, the release and the click to the core (windows/main/command_bar.h, planning_menu.h).
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <functional>
#include <set>

#include "ports/game.h"
#include "ports/records/handler_gate.h"
#include "rules/protocol/wait.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "ui/main/frmKAV.h"
#include "windows/main/command_bar.h"
#include "windows/main/planning_menu.h"

namespace kav::ui {

namespace {

// Command numbers of the handler gate: the bar's buttons by index, the planning menu's after.
constexpr int kPlanningCommandBase = 100;

struct BarButton {
    int index;
    const char* panel;
    QRect geometry;
    const char* toolTip;
    int picture;  // the design picture
};

// The bar's eight buttons side by side, clear of the window buttons' box at the screen's top right
// corner; the others in their panels.
const BarButton kBarButtons[] = {
    {1, "picMainMenu", {0, 0, 27, 27}, "Save Game", 336},
    {2, "picMainMenu", {27, 0, 27, 27}, "Zoom-In (Click or Press \"C\")", 332},
    {3, "picMainMenu", {54, 0, 27, 27}, "Send Message", 342},
    {15, "picMainMenu", {81, 0, 27, 27}, "Game Options", 344},
    {17, "picMainMenu", {108, 0, 27, 27}, "Help", 593},
    {16, "picMainMenu", {135, 0, 27, 27}, "Pause Game (Click or Press \"SPC\")", 591},
    {18, "picMainMenu", {162, 0, 27, 27}, "Run Simulation (Click or Press \"D\")", 609},
    {13, "picMainMenu", {189, 0, 27, 27}, "Quit This Game", 340},
    {5, "picRaids", {66, 20, 29, 24}, "Previous Raid (Click or Press \"Q\")", 437},
    {4, "picRaids", {96, 20, 29, 24}, "Next Raid (Click or Press \"W\")", 439},
    {7, "picUnitData", {106, 19, 29, 24}, "Previous Gruppe (Click ror Press \"Z\")", 437},
    {6, "picUnitData", {136, 19, 29, 24}, "Next Gruppe (Click or Press \"X\")", 439},
    {8, "PicUnitData2", {138, 10, 27, 27}, "Intercept a Raid (Click or Press \"A\")", 474},
    {12, "PicUnitData2", {138, 10, 27, 27}, "Intercept a Raid", 480},
    {9, "PicUnitData2", {138, 38, 27, 27}, "Patrol (Click or press \"S\")", 476},
    {10, "PicUnitData2", {138, 66, 27, 27}, "Return Gruppe to Base (Click or Press \"R\")", 478},
    {20, "picVStatus", {990, 8, 27, 27}, "Help", 593},
};

const char* const kPlanningToolTips[] = {"Get Weather Forecast",       "Review Target Status",
                                         "Plan RAF Raid",              "Review NJG Airfield Status ",
                                         "Review Campaign Status",     "Review Unit Status",
                                         "Exit Planning Phase",        "Conduct Research and Development"};

// Carries out a click on a command through the handler gate (rules/protocol/wait.h): now, or,
// while a peer's message is carried out, after it. A click that waited is carried out only if
// it still `reaches` its button then: the message may have ended the phase the button belongs
// to, or covered it, and a click then would not have reached it.
void CarryOutClick(frmKAV& window, int gateNumber, const QString& what, std::function<bool()> reaches,
                   std::function<void(Game&)> command)
{
    CallCore(&window, what, [&] {
        RunGatedHandler(window.game(), GatedHandler::Command, gateNumber,
                        [&window, what, reaches = std::move(reaches), command = std::move(command)] {
                            if (!reaches()) return;
                            CallCore(&window, what, [&] { command(window.game()); });
                        });
    });
}

// Whether a click at `at` on `button` reaches it: the button shows, takes clicks and is what lies
// uppermost there.
bool Reaches(const QPointer<QLabel>& button, QPoint at)
{
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    QWidget* top = button->window();
    return top->childAt(button->mapTo(top, at)) == button;
}

}  // namespace

// The mouse of the command bar's and planning menu's buttons: press, release, and the click a
// release over the button makes; the speed button's tooltip as the pointer comes over it.
class ButtonEvents : public QObject {
public:
    explicit ButtonEvents(frmKAV& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The second press of a quick double click comes as a double click: it is a press like
        // the first, so that every click of a player who clicks fast is carried out.
        const QEvent::Type type =
            event->type() == QEvent::MouseButtonDblClick ? QEvent::MouseButtonPress : event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::Enter &&
            type != QEvent::MouseMove && type != QEvent::ToolTip)
            return false;
        auto* button = qobject_cast<QLabel*>(watched);
        if (!button) return false;
        // A disabled button, or one in a disabled panel (the planning menu under the week's card,
        // the pause button before the night), gives no command: the filter sees the mouse before
        // the button is asked whether it takes it.
        if (!button->isEnabled() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) return true;
        const int index = button->property("index").toInt();
        const bool bar = button->objectName() == "imgMMenu";
        Game& g = window_.game();
        switch (type) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            if (bar) CallCore(&window_, "Pressing a command button", [&] { imgMMenu_MouseDown(g, index); });
            else SetPlanningPicture(button, index, true);
            return true;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            const QPoint at = mouse->position().toPoint();
            const bool over = button->rect().contains(at);
            auto reaches = [button = QPointer<QLabel>(button), at] { return Reaches(button, at); };
            if (bar) {
                CallCore(&window_, "Releasing a command button", [&] { imgMMenu_MouseUp(g, index); });
                if (over) ClickBar(index, reaches);
            } else {
                SetPlanningPicture(button, index, false);
                if (over)
                    CarryOutClick(window_, kPlanningCommandBase + index, "Carrying out the planning command", reaches,
                                  [index](Game& game) { kav::imgPButton_Click(game, index); });
            }
            return true;
        }
        case QEvent::Enter:
        case QEvent::MouseMove:
        case QEvent::ToolTip:
            if (bar && index == 18) button->setToolTip(FromGameText(SpeedButtonToolTip(g)));
            return false;
        default: return false;
        }
    }

private:
    void ClickBar(int index, std::function<bool()> reaches)
    {
        // The raid and Gruppe stepping buttons change only what the panels show; their keys
        // and a held button's repeat step inside a wait too. Their click is let through a wait
        // as well (unless the same button's click still runs): a second quick click comes while
        // the first one's release waits, and a click in the middle of the night's reports would
        // be lost. A peer's message they wait for, as every click does.
        const bool stepping = index >= 4 && index <= 7;
        std::set<int>& throughWaits = window_.game().gate->commandsThroughWaits;
        const bool added = stepping && throughWaits.insert(index).second;
        CarryOutClick(window_, index, "Carrying out the command", std::move(reaches),
                      [index](Game& game) { kav::imgMMenu_Click(game, index); });
        if (added) throughWaits.erase(index);
    }

    void SetPlanningPicture(QLabel* button, int index, bool pressed)
    {
        if (const std::optional<int> n = PlanningButtonPicture(index, window_.game().PlayerSide, pressed))
            button->setPixmap(GamePicture(*n));
    }

    frmKAV& window_;
};

void frmKAV::BuildCommandBar()
{
    auto* events = new ButtonEvents(*this);
    for (const BarButton& b : kBarButtons) {
        auto* button = qobject_cast<QLabel*>(FindWidget("imgMMenu", b.index));
        QWidget* panel = FindWidget(b.panel);
        if (!button || !panel) continue;
        button->setParent(panel);
        button->setGeometry(b.geometry);
        button->setToolTip(b.toolTip);
        button->setPixmap(GamePicture(b.picture));
        button->setMouseTracking(b.index == 18);
        button->installEventFilter(events);
        button->show();
    }
    // The pause button waits for the night.
    if (QWidget* pause = FindWidget("imgMMenu", 16)) pause->setEnabled(false);
    // The array has no buttons 11, 14 and 19.
    for (int missing : {11, 14, 19})
        if (QWidget* w = FindWidget("imgMMenu", missing)) w->hide();
    // The German orders and the unit stepping show only at night.
    for (int night : {6, 7, 8, 9, 10, 12})
        if (QWidget* w = FindWidget("imgMMenu", night)) w->hide();

    for (int i = 0; i <= 7; ++i) {
        auto* button = qobject_cast<QLabel*>(FindWidget("imgPButton", i));
        if (!button) continue;
        button->setToolTip(kPlanningToolTips[i]);
        button->setPixmap(GamePicture(*PlanningButtonPicture(i, SideCode::British, false)));
        button->installEventFilter(events);
    }
    if (QWidget* menu = FindWidget("picPlanning")) {
        auto* title = Add<QLabel>(menu, "lblPlanning", kNoIndex);
        title->setGeometry(0, 0, 163, 16);
        title->setText("Planning Phase");
        title->setAlignment(Qt::AlignCenter);
        QFont bold = DesignFont("MS Sans Serif", 8.25, true);
        title->setFont(bold);
        QPalette p = title->palette();
        p.setColor(QPalette::WindowText, QColor(Qt::white));
        title->setPalette(p);
        title->setAutoFillBackground(true);
        title->show();
    }
}

// The other window procedures' call: it runs inside their own entry into the core.
void frmKAV::imgMMenu_Click(int index) { kav::imgMMenu_Click(game_, index); }

void frmKAV::imgPButton_Click(int index)
{
    CarryOutClick(*this, kPlanningCommandBase + index, "Carrying out the planning command", [] { return true; },
                  [index](Game& game) { kav::imgPButton_Click(game, index); });
}

}  // namespace kav::ui
