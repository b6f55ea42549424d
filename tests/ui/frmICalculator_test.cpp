// The interception calculator on screen over the shipped aircraft file: its size and place in
// front of the main window, a widget for every control of its catalogue at the rows' places,
// the boxes a choice fills, a click emptying a box, typed list text doing nothing, and the main
// window staying usable beneath it.
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "devtools/rules/frmICalculator_controls.h"
#include "devtools/ui/frmICalculator.h"
#include "ports/numbers/numeric.h"
#include "tests/ui/started_window.h"

namespace kav::ui::testing {
namespace {

frmICalculator* OpenCalculator(Game& g)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<frmICalculator*>(w); c != nullptr && c->isVisible() && &c->game() == &g) return c;
    return nullptr;
}

class CalculatorOnScreen : public ::testing::Test {
protected:
    CalculatorOnScreen()
    {
        started.window.show();
        ShowInterceptionCalculator(started.game());
        calc = OpenCalculator(started.game());
    }
    ~CalculatorOnScreen() override { delete calc; }

    QComboBox* List(int n) const
    {
        return qobject_cast<QComboBox*>(calc->Control(kav::frmICalculator::cboPlane[n]));
    }
    QLineEdit* Box(int n) const
    {
        return qobject_cast<QLineEdit*>(calc->Control(kav::frmICalculator::txt1[n]));
    }
    QString Label(kav::ControlId label) const { return qobject_cast<QLabel*>(calc->Control(label))->text(); }
    void Choose(int n, int position)
    {
        List(n)->setCurrentIndex(position);
        emit List(n)->activated(position);
    }
    const AircraftType& Type(int id) { return started.game().AircraftTypes[id]; }

    test::StartedWindow started;
    frmICalculator* calc = nullptr;
};

TEST_F(CalculatorOnScreen, OpensCentredInFrontWithEveryControlAtItsPlace)
{
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->windowTitle(), "KAV Interception Calculator");
    EXPECT_EQ(calc->size(), QSize(382, 428));
    EXPECT_EQ(calc->minimumSize(), calc->maximumSize());
    EXPECT_EQ(calc->pos(), QPoint((1024 - 382) / 2, (768 - 428) / 2));
    const Qt::WindowFlags flags = calc->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    for (const CatalogueEntry& e : kav::frmICalculator::AllControls().controls)
        for (int i = e.IsArray() ? e.first : kNoIndex; i <= (e.IsArray() ? e.last : kNoIndex); ++i)
            EXPECT_NE(calc->Control(e.name, i), nullptr) << e.name << " " << i;

    EXPECT_EQ(calc->Control(kav::frmICalculator::cboPlane[0])->geometry(), QRect(160, 8, 137, 21));
    EXPECT_EQ(calc->Control(kav::frmICalculator::cboPlane[3])->geometry(), QRect(208, 85, 81, 21));
    EXPECT_EQ(calc->Control(kav::frmICalculator::cboPlane[8])->geometry(), QRect(240, 277, 49, 21));
    for (int row = 1; row <= 11; ++row) {
        EXPECT_EQ(calc->Control(kav::frmICalculator::lblModifier[row])->pos(),
                  QPoint(24, 64 + 24 * (row - 1)));
        EXPECT_EQ(Box(row - 1)->geometry(), QRect(296, 61 + 24 * (row - 1), 25, 19));
    }
    EXPECT_EQ(calc->Control(kav::frmICalculator::lblInterception)->pos(), QPoint(256, 336));
    EXPECT_EQ(calc->Control(kav::frmICalculator::lblKillDamage)->pos(), QPoint(256, 360));
    EXPECT_EQ(calc->Control(kav::frmICalculator::cmdPrint)->geometry(), QRect(56, 392, 121, 25));
    EXPECT_EQ(calc->Control(kav::frmICalculator::cmdCalculate)->geometry(), QRect(192, 392, 121, 25));
    EXPECT_EQ(Label(kav::frmICalculator::lblInterception), "0%");
    EXPECT_EQ(Label(kav::frmICalculator::lblKillDamage), "0%");

    // The load's lists: 52 names, type 12 chosen as attacker, type 1 shown as defender.
    EXPECT_EQ(List(0)->count(), 52);
    EXPECT_EQ(List(0)->currentText().toStdString(), Type(12).NAME.Trimmed());
    EXPECT_EQ(List(1)->currentText().toStdString(), Type(1).NAME.Trimmed());
    EXPECT_EQ(List(6)->currentText(), "Parity");
    EXPECT_EQ(List(8)->currentText(), "No");
    EXPECT_EQ(Box(3)->text().toStdString(), Str(Type(12).EW1));
    EXPECT_EQ(Box(4)->text(), "90");
}

// Every caption shows whole: each row's caption ends before the list or box to its right, and
// the two plane captions before their lists.
TEST_F(CalculatorOnScreen, EveryCaptionEndsBeforeTheControlBesideIt)
{
    ASSERT_NE(calc, nullptr);
    QList<const QLabel*> captions;
    for (int row = 1; row <= 11; ++row)
        captions.push_back(qobject_cast<QLabel*>(calc->Control(kav::frmICalculator::lblModifier[row])));
    for (int i = 0; i <= 1; ++i)
        captions.push_back(qobject_cast<QLabel*>(calc->Control(kav::frmICalculator::lblPlane[i])));
    for (const QLabel* caption : captions) {
        const int ends = caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->text());
        for (const QWidget* control : calc->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control == caption || !control->isVisible() || qobject_cast<const QLabel*>(control)) continue;
            const QRect place = control->geometry();
            if (place.top() > caption->geometry().bottom() || place.bottom() < caption->y()) continue;
            if (place.left() < caption->x()) continue;
            EXPECT_LE(ends, place.left()) << caption->text().toStdString() << " runs under "
                                          << control->objectName().toStdString();
        }
    }
}

TEST_F(CalculatorOnScreen, ChoicesFillTheSpeedAndRadarBoxesWhileTheMainWindowStaysUsable)
{
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(started.window.isEnabled());

    // Another night fighter and another bomber.
    Choose(0, 29 - 1);
    EXPECT_EQ(Box(3)->text().toStdString(), Str(Type(29).EW1));
    EXPECT_EQ(calc->Values().AttackerType, 29);
    Choose(1, 3 - 1);
    EXPECT_EQ(calc->Values().DefenderType, 3);
    InterceptionCalculator rules(started.game().AircraftTypes);
    rules.AttackerType = 29;
    rules.DefenderType = 3;
    EXPECT_EQ(Box(2)->text().toStdString(), Str(rules.SpeedD()));

    // The AI list's "Yes" takes the campaign's factor as it stands now.
    started.game().AiFighterFactor = 7;
    Choose(8, 1);
    EXPECT_EQ(Box(9)->text(), "7");

    // Typed text in a list does nothing; a click into a box empties it.
    List(6)->lineEdit()->setText("17");
    QTest::keyClick(List(6)->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Box(0)->text(), "9");
    QTest::mouseClick(Box(4), Qt::LeftButton);
    EXPECT_EQ(Box(4)->text(), "");

    // An empty morale box: the probability is 1.
    QTest::mouseClick(calc->Control(kav::frmICalculator::cmdCalculate), Qt::LeftButton);
    EXPECT_EQ(Label(kav::frmICalculator::lblInterception), "1.");

    // Opening it again brings the same window forward.
    ShowInterceptionCalculator(started.game());
    EXPECT_EQ(OpenCalculator(started.game()), calc);
    EXPECT_EQ(Box(4)->text(), "");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace kav::ui::testing
