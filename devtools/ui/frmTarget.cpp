// The target editor's window (see frmTarget.h).
#include "devtools/ui/frmTarget.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ports/game.h"
#include "ports/records/target.h"
#include "ui/application.h"
#include "ui/controls/window_look.h"
#include "ui/core_entry.h"

namespace kav::ui {

frmTarget::frmTarget(Game& g, QWidget* parent) : EditorWindow(parent), g_(g)
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing destroys the window, which ends DeveloperTools' modal wait and clears its pointer to
    // this editor.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kTargetEditorWidth, kTargetEditorHeight);
    setWindowTitle("Target");
    // The small lettering of the editors' design, so that the labels fit between their boxes.
    setFont(DesignFont("Small Fonts", kEditorPoints));
    // The rules are built before the widgets and the wiring, because Connect's handlers call
    // rules_. Form_Load is left to the caller, which runs it after sizing and centring the window.
    rules_ = std::make_unique<TargetEditor>(g_, *this);
    Build();
    Connect();
}

frmTarget::~frmTarget() = default;

void frmTarget::Build()
{
    AddText(this, "Name:", 11, 18);
    AddText(this, "Type:", 11, 50);
    AddText(this, "FlaK Strength:", 8, 86);
    AddText(this, "FlaK Max:", 8, 112);
    Add<QLineEdit>(this, "txtTName", kNoIndex, {56, 16, 113, 19});
    auto* type = Add<QComboBox>(this, "cboTtype", kNoIndex, {56, 48, 113, 21});
    type->setEditable(true);
    type->setEditText("Airfield");
    // Number boxes are centred, start with the design's text and are filtered so that their
    // double-clicks reach Number_DblClick.
    auto number = [&](QWidget* parent, const char* name, int index, QRect place, const char* design) {
        auto* box = Add<QLineEdit>(parent, name, index, place);
        box->setAlignment(Qt::AlignCenter);
        box->setText(design);
        box->installEventFilter(this);
        return box;
    };
    number(this, "txtFlakS", kNoIndex, {80, 84, 25, 19}, "");
    number(this, "txtFuel", kNoIndex, {80, 112, 25, 19}, "");

    auto* airfield = Add<QGroupBox>(this, "fraAirfield", kNoIndex, {8, 144, 169, 49});
    airfield->setTitle("Airfield Properties");
    AddText(airfield, "Damage:", 16, 26);
    number(airfield, "txtDamage", kNoIndex, {120, 24, 25, 19}, "");

    auto* radar = Add<QGroupBox>(this, "fraRadar", kNoIndex, {8, 200, 169, 81});
    radar->setTitle("Radar");
    AddText(radar, "Radar Effectiveness:", 16, 26);
    AddText(radar, "Radar Range:", 16, 50);
    number(radar, "txtRadar", kNoIndex, {120, 24, 25, 19}, "");
    number(radar, "txtRange", kNoIndex, {120, 48, 25, 19}, "");

    auto* industry = Add<QGroupBox>(this, "fraIndustry", kNoIndex, {192, 8, 281, 273});
    industry->setTitle("City Properties");
    auto* heading = Add<QLabel>(industry, "Label3", kNoIndex, {16, 24, 260, 14});
    heading->setText("Industry Type                                        Initial    Current");
    // Rows are numbered from 1, matching the index passed to cboIndustry_Click. Row k stands at 40
    // + 24(k - 1), so row 3 is at 88.
    for (int k = 1; k <= IndustrySlots; ++k) {
        const int top = 40 + 24 * (k - 1);
        auto* list = Add<QComboBox>(industry, "cboIndustry", k, {8, top, 177, 21});
        list->setEditable(true);
        list->setEditText("None");
        number(industry, "txtIvalue", k, {200, top, 25, 19}, "999");
        number(industry, "txtCvalue", k, {240, top, 25, 19}, "999");
    }
    AddText(industry, "Original City Size:                     Acres", 8, 232);
    AddText(industry, "Current City Size:                     Acres", 8, 251);
    // These boxes are raised above the acre caption labels added just before them, which run
    // underneath the boxes at x 96.
    number(industry, "txtAcres", kNoIndex, {96, 229, 49, 19}, "9999")->raise();
    number(industry, "txtAcresC", kNoIndex, {96, 248, 49, 19}, "9999")->raise();

    Add<QPushButton>(this, "cmdLastT", kNoIndex, {104, 288, 33, 25})->setText("<---");
    Add<QPushButton>(this, "cmdKillT", kNoIndex, {160, 288, 73, 25})->setText("Delete");
    Add<QPushButton>(this, "cmdClose", kNoIndex, {256, 288, 73, 25})->setText("Close");
    Add<QPushButton>(this, "cmdNextT", kNoIndex, {352, 288, 33, 25})->setText("--->");
    // The name box is not made by the number helper, so it needs its own filter for the focus-out
    // naming.
    Control("txtTName")->installEventFilter(this);
}

void frmTarget::Connect()
{
    auto core = [this](const char* what, std::function<void()> body) { CallCore(this, what, body); };
    // The wiring covers every text box in the catalogue except the name box. An array is wired
    // index by index from first to last; a single box is wired once with kNoIndex. textEdited
    // fires only on typing, so text the core writes into a box does not come back as a change.
    for (const CatalogueEntry& e : kav::frmTarget::AllControls().controls) {
        if (e.kind != ControlKind::TextBox || e.name == "txtTName") continue;
        const int first = e.IsArray() ? e.first : kNoIndex;
        const int last = e.IsArray() ? e.last : kNoIndex;
        for (int i = first; i <= last; ++i) {
            auto* box = qobject_cast<QLineEdit*>(Control(e.name, i));
            const TargetEditor::TextBox id{e.name, i};
            connect(box, &QLineEdit::textEdited, this, [this, core, id](const QString& text) {
                core("Storing the typed number", [&] { rules_->Number_Change(id, ToGameText(text)); });
            });
        }
    }
    // activated fires only on a user's choice, so the core's own setting of a list does not change
    // the target's kind.
    connect(qobject_cast<QComboBox*>(Control("cboTtype")), &QComboBox::activated, this, [this, core](int position) {
        core("Changing the target's kind", [&] { rules_->cboTtype_Click(position); });
    });
    for (int k = 1; k <= IndustrySlots; ++k) {
        connect(qobject_cast<QComboBox*>(Control("cboIndustry", k)), &QComboBox::activated, this,
                [this, core, k](int position) {
                    core("Changing the industry", [&] { rules_->cboIndustry_Click(k, position); });
                });
    }
    auto button = [&](const char* name, auto act) {
        connect(qobject_cast<QPushButton*>(Control(name)), &QPushButton::clicked, this, act);
    };
    button("cmdKillT", [this, core] {
        // The window closes once the deletion's core call has returned.
        core("Deleting the target", [&] { rules_->cmdKillT_Click(); });
        close();
    });
    button("cmdClose", [this] { close(); });
    // Stepping goes through the rules, which load the neighbouring target into the same window.
    button("cmdLastT", [this, core] { core("Stepping to the previous target", [&] { rules_->cmdLastT_Click(); }); });
    button("cmdNextT", [this, core] { core("Stepping to the next target", [&] { rules_->cmdNextT_Click(); }); });
}

void frmTarget::Form_Load()
{
    CallCore(this, "Loading the target", [&] { rules_->Form_Load(); });
}

bool frmTarget::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Events for anything other than a line edit go straight to the base filter.
    if (!box) return EditorWindow::eventFilter(watched, event);
    const std::string name = box->objectName().toStdString();
    const QVariant index = box->property("index");
    // The id takes its name from the catalogue entry found for the box's object name, and kNoIndex
    // when the box has no index property.
    const TargetEditor::TextBox id{kav::frmTarget::AllControls().Find(name)->name, index.isValid() ? index.toInt() : kNoIndex};
    // Focus leaving the name box hands its text to the rules. A double-click on any other box asks
    // the rules whether to empty it.
    if (event->type() == QEvent::FocusOut && name == "txtTName") {
        CallCore(this, "Naming the target", [&] { rules_->txtTName_LostFocus(ToGameText(box->text())); });
    } else if (event->type() == QEvent::MouseButtonDblClick && name != "txtTName") {
        bool emptied = false;
        // emptied stays false unless the rules' call returns true. Returning true keeps the
        // double-click from reaching the box itself.
        CallCore(this, "Emptying the box", [&] { emptied = rules_->Number_DblClick(id); });
        if (emptied) return true;
    }
    return EditorWindow::eventFilter(watched, event);
}

}  // namespace kav::ui
