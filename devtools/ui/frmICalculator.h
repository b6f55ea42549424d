// The interception calculator frmICalculator: a 382 x 428 developer window, centred and in front
// of every other window, that leaves the main window usable. It holds a widget for every control
// of its catalogue (devtools/rules/frmICalculator_controls.h); its lists and boxes feed the
// calculator's rules (devtools/rules/interception_rules.h), whose figures it shows.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/rules/interception_rules.h"
#include "devtools/rules/interception_window.h"
#include "ports/controls/controls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kav {
struct Game;
}

namespace kav::ui {

inline constexpr int kCalculatorWidth = 382;
inline constexpr int kCalculatorHeight = 428;

class frmICalculator : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs its load.
    explicit frmICalculator(Game& g);

    Game& game() const { return g_; }
    const InterceptionCalculator& Values() const { return calc_; }
    // The control of that name and index (-1 outside an array); nullptr when none.
    QWidget* Control(std::string_view name, int index = -1) const;
    QWidget* Control(ControlId control) const { return Control(control.name, control.index); }

    // The buttons' work, as their clicks run it.
    void CalculateResults();
    void PrintAnalysis();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W>
    W* Add(const char* name, int index, QRect geometry);
    void Form_Load();
    void cboPlane_Click(int n, int position);
    void ShowBoxes(const std::vector<BoxText>& boxes);
    ModifierBoxTexts BoxTexts() const;

    Game& g_;
    InterceptionCalculator calc_;
    std::array<QComboBox*, kCalculatorListCount> cboPlane_{};
    std::array<QLineEdit*, kModifierBoxCount> txt1_{};
    QLabel* lblInterception_ = nullptr;
    QLabel* lblKillDamage_ = nullptr;
};

// Shows the calculator without blocking the main window, or brings the open one to the front.
void ShowInterceptionCalculator(Game& g);

}  // namespace kav::ui
