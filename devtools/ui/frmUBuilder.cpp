// The unit editor's window (see frmUBuilder.h).
#include "devtools/ui/frmUBuilder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "ports/game.h"
#include "ui/application.h"
#include "ui/core_entry.h"

namespace kav::ui {

namespace {

// The menu bar's height; the form widget starts this far down and takes the rest of the window, so
// every control Build places on the form is measured from the form's top, not the window's.
constexpr int kMenuHeight = 21;

}  // namespace

// Build must run before Connect, because Connect finds the widgets Build made again by their names
// and indexes.
frmUBuilder::frmUBuilder(Game& g, QWidget* parent) : EditorWindow(parent), g_(g)
{
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // Qt deletes the window once it has closed, so the UnitEditor held in rules_ goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kUnitEditorWidth, kUnitEditorHeight);
    setWindowTitle("Unit Builder");
    // The small lettering of the editors' design, so that the labels fit between their boxes.
    setFont(DesignFont("Small Fonts", kEditorPoints));
    rules_ = std::make_unique<UnitEditor>(g_, *this);
    Build();
    Connect();
}

// Defined here, where UnitEditor is a complete type, so that the unique_ptr can destroy the rules.
frmUBuilder::~frmUBuilder() = default;

// Every widget gets its catalogue name and, for arrays, an index through Add; Connect and BoxOf
// look them up again by these.
void frmUBuilder::Build()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setGeometry(0, 0, kUnitEditorWidth, kMenuHeight);
    QMenu* side = menuBar->addMenu("&Side");
    side->setObjectName("mnuSide");
    QAction* british = side->addAction("&British");
    british->setObjectName("mnuBritish");
    QAction* german = side->addAction("&German");
    german->setObjectName("mnuGerman");
    // The two actions differ only in the side code they hand to the same handler.
    connect(british, &QAction::triggered, this,
            [this] { CallCore(this, "Changing the side", [&] { rules_->mnuSide_Click(SideCode::British); }); });
    connect(german, &QAction::triggered, this,
            [this] { CallCore(this, "Changing the side", [&] { rules_->mnuSide_Click(SideCode::German); }); });

    auto* form = new QWidget(this);
    form->setObjectName("form");
    form->setGeometry(0, kMenuHeight, kUnitEditorWidth, kUnitEditorHeight - kMenuHeight);
    // Every line edit gets this window as its event filter, so that eventFilter sees the mouse
    // press that empties it.
    auto box = [&](QWidget* parent, const char* name, int index, QRect place, bool centred) {
        auto* b = Add<QLineEdit>(parent, name, index, place);
        if (centred) b->setAlignment(Qt::AlignCenter);
        b->installEventFilter(this);
        return b;
    };
    AddText(form, "Unit Name:", 8, 18);
    box(form, "txtUName", kNoIndex, {72, 16, 150, 19}, false);
    auto* last = Add<QPushButton>(form, "cmdLastU", kNoIndex, {232, 8, 33, 33});
    last->setText("<--");
    last->setToolTip("Last unit");
    auto* next = Add<QPushButton>(form, "cmdNextU", kNoIndex, {272, 8, 33, 33});
    next->setText("-->");
    next->setToolTip("Next unit");

    AddText(form, "Morale:", 8, 58);
    AddText(form, "Experience:", 8, 82);
    AddText(form, "Readiness:", 8, 106);
    box(form, "txtMorale", kNoIndex, {80, 56, 33, 19}, false);
    box(form, "txtExperience", kNoIndex, {80, 80, 33, 19}, false);
    // Qt's setText does not emit textEdited, so this starting "100" never reaches the rules'
    // Typed.
    box(form, "txtReadiness", kNoIndex, {80, 104, 33, 19}, true)->setText("100");
    AddText(form, "Arrival Turn:", 176, 58);
    AddText(form, "Departure Turn:", 176, 82);
    AddText(form, "Number of Aces:", 176, 106);
    box(form, "txtArrivalT", kNoIndex, {272, 56, 33, 19}, false);
    box(form, "txtDepartTurn", kNoIndex, {272, 80, 33, 19}, false);
    box(form, "txtNAces", kNoIndex, {272, 104, 33, 19}, false);

    auto* types = new QGroupBox("Aircraft Types", form);
    types->setObjectName("fraTypes");
    types->setGeometry(8, 128, 297, 252);
    AddText(types, "Aircraft                   Type                           Number", 24, 24);
    // The four rows lie 32 pixels apart (n 1 at top 48, n 4 at 144); n is the index shared by the
    // row's combo box and its two boxes.
    for (int n = 1; n <= 4; ++n) {
        const int top = 48 + 32 * (n - 1);
        AddText(types, QString("Type %1").arg(n), 24, top + 3);
        Add<QComboBox>(types, "cboACType", n, {80, top, 137, 21})->setEditable(true);
        box(types, "txtNumAC", n, {224, top, 33, 19}, true);
        box(types, "txtNumACd", n, {264, top, 25, 19}, true);
    }
    AddText(types, "Primary Aircraft Type (AI):", 8, 195);
    Add<QComboBox>(types, "cboPType", kNoIndex, {152, 192, 137, 21})->setEditable(true);
    AddText(types, "Unit Priority:", 8, 226);
    // The Unit Priority and AI Airfield boxes belong to the same txtNumACd array, as indexes 0 and
    // 5, around the rows' 1 to 4.
    box(types, "txtNumACd", 0, {96, 224, 33, 19}, true);
    AddText(types, "AI Airfield:", 160, 226);
    box(types, "txtNumACd", 5, {224, 224, 33, 19}, true);

    // The aces' frame lies beyond the window's right edge (x 320 in a window whose frame
    // took the rest) and is never seen.
    auto* aces = new QGroupBox("Aces", form);
    aces->setObjectName("fraAces");
    aces->setGeometry(kUnitEditorWidth, 128, 150, 140);
    // Four ace choices, 28 pixels apart, indexed 1 to 4 like the aircraft rows.
    for (int k = 1; k <= 4; ++k) Add<QComboBox>(aces, "cboAce", k, {8, 16 + 28 * (k - 1), 130, 21});

    Add<QPushButton>(form, "cmNewUnit", kNoIndex, {8, 400, 89, 25})->setText("New Unit");
    auto* ok = Add<QPushButton>(form, "cmdOK", kNoIndex, {112, 400, 89, 25});
    ok->setText("OK");
    // OK gets no click handler; the save runs from eventFilter when the button takes the focus.
    ok->installEventFilter(this);
    auto* kill = Add<QPushButton>(form, "cmdKill", kNoIndex, {216, 400, 89, 25});
    kill->setText("Delete");
    kill->setToolTip("Destroy unit");
}

void frmUBuilder::Connect()
{
    // Wraps a UnitEditor member called through rules_ inside CallCore, with `what` naming the
    // step; `what` points to a string literal, so capturing the pointer is enough.
    auto act = [this](const char* name, const char* what, void (UnitEditor::*handler)()) {
        connect(qobject_cast<QPushButton*>(Control(name)), &QPushButton::clicked, this,
                [this, what, handler] { CallCore(this, what, [&] { (rules_.get()->*handler)(); }); });
    };
    act("cmdLastU", "Showing the previous unit", &UnitEditor::cmdLastU_Click);
    act("cmdNextU", "Showing the next unit", &UnitEditor::cmdNextU_Click);
    act("cmNewUnit", "Making a new unit", &UnitEditor::cmNewUnit_Click);
    act("cmdKill", "Deleting the unit", &UnitEditor::cmdKill_Click);
    for (int n = 1; n <= 4; ++n) {
        // Qt emits activated only for the user's choice, so filling a list does not call the
        // rules; p is the chosen row, n the combo box's index.
        connect(qobject_cast<QComboBox*>(Control("cboACType", n)), &QComboBox::activated, this, [this, n](int p) {
            CallCore(this, "Choosing the aircraft type", [&] { rules_->cboACType_Click(n, p); });
        });
        connect(qobject_cast<QComboBox*>(Control("cboAce", n)), &QComboBox::activated, this, [this, n](int p) {
            CallCore(this, "Choosing the ace", [&] { rules_->cboAce_Click(n, p); });
        });
    }
    connect(qobject_cast<QComboBox*>(Control("cboPType")), &QComboBox::activated, this, [this](int p) {
        CallCore(this, "Choosing the primary type", [&] { rules_->cboPType_Click(p); });
    });
    // Walks the catalogue, not the widgets: each text box entry is connected once with kNoIndex,
    // and each array entry once for every index from first to last.
    for (const CatalogueEntry& e : kav::frmUBuilder::AllControls().controls) {
        if (e.kind != ControlKind::TextBox) continue;
        const int first = e.IsArray() ? e.first : kNoIndex;
        const int last = e.IsArray() ? e.last : kNoIndex;
        for (int i = first; i <= last; ++i) {
            const UnitEditor::TextBox id{e.name, i};
            connect(qobject_cast<QLineEdit*>(Control(e.name, i)), &QLineEdit::textEdited, this,
                    [this, id](const QString& text) { rules_->Typed(id, ToGameText(text)); });
        }
    }
}

// Kept apart from the constructor, so the caller runs the load once the window exists.
void frmUBuilder::Form_Load()
{
    CallCore(this, "Opening the unit editor", [&] { rules_->Form_Load(); });
}

// Turns a widget back into the rules' box id: the name is the catalogue's own string_view, so it
// outlives the temporary objectName string; a widget without an "index" property gets kNoIndex,
// and a name not in the catalogue gives an empty name.
UnitEditor::TextBox frmUBuilder::BoxOf(QObject* box) const
{
    const CatalogueEntry* e = kav::frmUBuilder::AllControls().Find(box->objectName().toStdString());
    const QVariant index = box->property("index");
    return {e ? e->name : std::string_view(), index.isValid() ? index.toInt() : kNoIndex};
}

bool frmUBuilder::eventFilter(QObject* watched, QEvent* event)
{
    // The save is tied to OK gaining the focus, whether by click or keyboard.
    if (watched->objectName() == "cmdOK" && event->type() == QEvent::FocusIn) {
        CallCore(this, "Saving the unit", [&] { rules_->cmdOK_GotFocus(); });
    } else if (qobject_cast<QLineEdit*>(watched) && event->type() == QEvent::MouseButtonPress) {
        const UnitEditor::TextBox id = BoxOf(watched);
        // A box whose name BoxOf could not find is skipped.
        if (!id.name.empty()) CallCore(this, "Emptying the box", [&] { rules_->Box_Click(id); });
    }
    // The event still goes to EditorWindow's filter, whose answer decides whether the widget gets
    // it.
    return EditorWindow::eventFilter(watched, event);
}

void frmUBuilder::closeEvent(QCloseEvent* event)
{
    // Form_Unload runs before the close is accepted, and so before Qt deletes the window.
    CallCore(this, "Closing the unit editor", [&] { rules_->Form_Unload(); });
    event->accept();
}

}  // namespace kav::ui
