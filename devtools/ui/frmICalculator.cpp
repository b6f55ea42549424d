// The interception calculator on screen; see frmICalculator.h.
#include "devtools/ui/frmICalculator.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <type_traits>

#include "ports/game.h"
#include "rules/savegame/program_log.h"
#include "ui/application.h"
#include "ui/controls/window_look.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"

namespace kav::ui {
namespace {

// The calculator's lines go to the program log, one line each (only in a developer run).
void WriteToProgramLog(Game& g, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) Program_Log(g, line);
}

// The numbered rows' captions; row r stands at y 64 + 24 (r - 1).
constexpr const char* kRowCaptions[] = {
    "1.  Air-to-Air Technical Difference", "2.  Illumination", "3.  Speed Advantage", "4.  Nightfighter Radar",
    "5.  Morale", "6.  Experience", "7.  Small Raid Factor (< 25 a/c)", "8.  Ace Factor ", "9.  Handicap ",
    "10. AI Fighter Factor", "11. Additional Modifiers:"};

// Where each list stands: left, top, width.
struct ListPlace {
    int left, top, width;
};
constexpr ListPlace kListPlaces[kCalculatorListCount] = {
    {160, 8, 137}, {160, 32, 137}, {104, 85, 89}, {208, 85, 81}, {240, 205, 49},
    {240, 229, 49}, {208, 61, 81}, {240, 253, 49}, {240, 277, 49}};

// A row caption runs up to the first control to its right.
int RowCaptionWidth(int row)
{
    if (row == 1) return 208 - 24;
    if (row == 2) return 104 - 24;
    if (row >= 7 && row <= 10) return 240 - 24;
    return 296 - 24;
}

}  // namespace

template <class W>
W* frmICalculator::Add(const char* name, int index, QRect geometry)
{
    auto* w = new W(this);
    w->setObjectName(name);
    if (index != kNoIndex) w->setProperty("index", index);
    w->setGeometry(geometry);
    return w;
}

frmICalculator::frmICalculator(Game& g)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      g_(g),
      calc_(g.AircraftTypes)
{
    setObjectName("frmICalculator");
    setAttribute(Qt::WA_DeleteOnClose);
    // A developer window left open does not keep the program running after the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("KAV Interception Calculator");
    setFixedSize(kCalculatorWidth, kCalculatorHeight);

    Add<QLabel>("lblPlane", 0, {64, 11, 92, 17})->setText("Attacking Plane");
    Add<QLabel>("lblPlane", 1, {64, 37, 92, 17})->setText("Defending Plane");
    for (int row = 1; row <= kModifierBoxCount; ++row) {
        const int top = 64 + 24 * (row - 1);
        auto* caption = Add<QLabel>("lblModifier", row, {24, top, RowCaptionWidth(row), 17});
        caption->setText(kRowCaptions[row - 1]);
        // The shipped face is wider than the design's: a caption that would run under the list
        // beside it ("2.  Illumination") takes the condensed face at the same size.
        if (QFontMetrics(caption->font()).horizontalAdvance(caption->text()) > caption->width())
            caption->setFont(DesignFont("Small Fonts", 8.25));
        auto* box = Add<QLineEdit>("txt1", row - 1, {296, top - 3, 25, 19});
        box->setAlignment(Qt::AlignCenter);
        box->setTextMargins(0, 0, 0, 0);
        box->installEventFilter(this);
        txt1_[static_cast<std::size_t>(row - 1)] = box;
    }
    for (int n = 0; n < kCalculatorListCount; ++n) {
        const ListPlace& p = kListPlaces[n];
        auto* list = Add<QComboBox>("cboPlane", n, {p.left, p.top, p.width, 21});
        list->setEditable(true);
        // Only a choice from the list acts; typed text stays in the box and changes nothing.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr);
        connect(list, &QComboBox::activated, this, [this, n](int position) { cboPlane_Click(n, position); });
        cboPlane_[static_cast<std::size_t>(n)] = list;
    }

    const QFont results = DesignFont("MS Sans Serif", 9.75, true);
    // The shipped face is wider than the design's: the captions take a point less, so that the
    // longer one ends before its result label.
    const QFont captions = DesignFont("MS Sans Serif", 9, true);
    auto* caption = Add<QLabel>("lblResultName", 0, {40, 336, 214, 17});
    caption->setText("Probability of Interception:");
    caption->setFont(captions);
    caption = Add<QLabel>("lblResultName", 1, {40, 360, 214, 17});
    caption->setText("Probability of Kill / Damaged:");
    caption->setFont(captions);
    lblInterception_ = Add<QLabel>("lblInterception", kNoIndex, {256, 336, 120, 17});
    lblKillDamage_ = Add<QLabel>("lblKillDamage", kNoIndex, {256, 360, 120, 17});
    for (QLabel* label : {lblInterception_, lblKillDamage_}) {
        label->setText("0%");
        label->setFont(results);
    }

    auto* print = Add<QPushButton>("cmdPrint", kNoIndex, {56, 392, 121, 25});
    print->setText("Print Analysis");
    connect(print, &QPushButton::clicked, this, [this] { PrintAnalysis(); });
    auto* calculate = Add<QPushButton>("cmdCalculate", kNoIndex, {192, 392, 121, 25});
    calculate->setText("Calculate Results");
    connect(calculate, &QPushButton::clicked, this, [this] { CalculateResults(); });

    Form_Load();
}

QWidget* frmICalculator::Control(std::string_view name, int index) const
{
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (QWidget* w : findChildren<QWidget*>(wanted, Qt::FindDirectChildrenOnly)) {
        const QVariant i = w->property("index");
        if ((i.isValid() ? i.toInt() : kNoIndex) == index) return w;
    }
    return nullptr;
}

void frmICalculator::Form_Load()
{
    const std::vector<BoxText> boxes = LoadCalculator(calc_);
    ShowBoxes(boxes);
    for (int n = 0; n < kCalculatorListCount; ++n) {
        QComboBox* list = cboPlane_[static_cast<std::size_t>(n)];
        list->clear();
        for (const std::string& entry : CalculatorListEntries(calc_, n)) list->addItem(FromGameText(entry));
        list->setCurrentIndex(-1);
        list->setEditText(FromGameText(CalculatorListTextAtLoad(calc_, n)));
    }
    // The load chooses the attacker list's entry of type 12, as a developer's choice would.
    cboPlane_[0]->setCurrentIndex(kLoadAttackerPosition);
    cboPlane_Click(0, kLoadAttackerPosition);
}

void frmICalculator::cboPlane_Click(int n, int position)
{
    CallCore(this, "The interception calculator's choice",
             [&] { ShowBoxes(ChooseInCalculatorList(calc_, n, position, g_.AiFighterFactor)); });
}

void frmICalculator::ShowBoxes(const std::vector<BoxText>& boxes)
{
    for (const BoxText& b : boxes) txt1_.at(static_cast<std::size_t>(b.box))->setText(FromGameText(b.text));
}

ModifierBoxTexts frmICalculator::BoxTexts() const
{
    ModifierBoxTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = ToGameText(txt1_[i]->text());
    return texts;
}

void frmICalculator::CalculateResults()
{
    CallCore(this, "Calculating the interception", [&] {
        std::vector<std::string> log;
        const InterceptionResults r = calc_.CalculateResults(ReadModifierBoxes(BoxTexts()), log);
        lblInterception_->setText(FromGameText(r.interception));
        lblKillDamage_->setText(FromGameText(r.killDamage));
        WriteToProgramLog(g_, log);
    });
}

void frmICalculator::PrintAnalysis()
{
    CallCore(this, "Printing the interception analysis", [&] {
        std::vector<std::string> log;
        calc_.PrintAnalysis(ReadModifierBoxes(BoxTexts()), log);
        WriteToProgramLog(g_, log);
    });
}

// A click into a box empties it, ready for a new value.
bool frmICalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) box->clear();
    }
    return QWidget::eventFilter(watched, event);
}

void ShowInterceptionCalculator(Game& g)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* open = qobject_cast<frmICalculator*>(w);
        if (open != nullptr && &open->game() == &g && open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    auto* window = new frmICalculator(g);
    CentreOnGame(*window);
    window->show();
}

}  // namespace kav::ui
