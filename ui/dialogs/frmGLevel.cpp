// The scenario settings window (see frmGLevel.h).
#include "ui/dialogs/frmGLevel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>

#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "windows/dialogs/scenario_window.h"

namespace kav::ui {

namespace {
// The rows' tops, and the grey of a caption that cannot be changed.
constexpr int kRowTop[6] = {40, 64, 88, 112, 136, 160};
// Caption colour for the difficulty row that is not the player's own.
constexpr QRgb kWorkspaceGrey = qRgb(171, 171, 171);
}  // namespace

frmGLevel::frmGLevel(Game& g, QWidget* parent) : GameWindow(parent, "frmGLevel", QSize(kWidth, kHeight)), g_(g)
{
    setWindowTitle(" Scenario Settings");
    SetBackgroundPicture(GamePictureFile("bitmaps/window.png"));
    lblTopic_ = AddTitleStrip("lblTopic", QRect(0, 0, kWidth, kTitleHeight), " Scenario Settings",
                              QColor(kNeutralTitle), Qt::black);

    // If the load throws, the box is shown and the window goes on with `view` as it was
    // constructed.
    ScenarioView view;
    CallCore(this, "Showing the scenario", [&] { view = ScenarioSettings_Load(g_); });

    const QColor lit = QApplication::palette().color(QPalette::HighlightedText);
    for (int i = 0; i < kScenarioLists; ++i) {
        auto* caption = new QLabel(FromGameText(ScenarioCaptions[i]), this);
        caption->setObjectName("Label2");
        caption->setProperty("index", i);
        caption->setGeometry(8, kRowTop[i] + 3, 208, 15);
        QFont font = DesignFont("Tahoma", 8.25, true);
        caption->setFont(font);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette palette = caption->palette();
        // Rows 0 and 1 are the two difficulty lists, and only the one equal to
        // view.ownDifficultyList is lit. With ownDifficultyList 1, row 0 is grey and row 1 is lit.
        // Rows 2 to 5 are always lit.
        const bool difficulty = i <= 1;
        palette.setColor(QPalette::WindowText,
                         !difficulty || i == view.ownDifficultyList ? lit : QColor(kWorkspaceGrey));
        caption->setPalette(palette);
        Label2_[i] = caption;

        auto* list = new QComboBox(this);
        list->setObjectName("cboHandicap");
        list->setProperty("index", i);
        list->setGeometry(224, kRowTop[i], 113, 21);
        list->setFont(DesignFont("MS Sans Serif", 8.25));
        for (std::string_view choice : ScenarioChoices(i))
            list->addItem(FromGameText(choice));
        // The index is set before the connection below, and `activated` fires only on the player's
        // choice, so filling the lists never calls ScenarioSettings_Choose.
        list->setCurrentIndex(view.position[i]);
        list->setEnabled(view.enabled[i]);
        connect(list, &QComboBox::activated, this, [this, i](int position) {
            // The core gets the row `i` and the chosen position. A throw leaves the list showing
            // the player's pick.
            CallCore(this, "Changing the scenario", [&] { ScenarioSettings_Choose(g_, i, position); });
        });
        cboHandicap_[i] = list;
    }

    imgButton_ = new PictureButton(this, "imgButton", Picture::OkButton, Picture::OkPressed, QRect(158, 208, 75, 28));
    imgButton_->setProperty("index", 0);
    // The click sounds on the press. The core's OK then decides whether to close, by calling the
    // callback it is given.
    imgButton_->onPress = [this] { Play_Sound(g_, Sound::Click); };
    imgButton_->onAct = [this] {
        CallCore(this, "Confirming the scenario", [&] { ScenarioSettings_OK(g_, [this] { CloseWindow(); }); });
    };

    AddOutline(QRect(0, 0, kWidth, kHeight));
    AddOutline(QRect(2, 15, 386, 235));
    CentreOnGame(*this);
}

// Closing by OK and closing the window both set `unloaded_`. Whichever comes first runs
// ScenarioSettings_Unload, and the other skips it.
void frmGLevel::CloseWindow()
{
    if (!unloaded_) {
        unloaded_ = true;
        CallCore(this, "Closing the scenario", [&] { ScenarioSettings_Unload(g_); });
    }
    done(0);
}

// Every other key goes to the base window as usual.
void frmGLevel::keyPressEvent(QKeyEvent* event)
{
    // The window has no key of its own: Esc does not close it.
    if (event->key() == Qt::Key_Escape) return;
    GameWindow::keyPressEvent(event);
}

void frmGLevel::closeEvent(QCloseEvent* event)
{
    if (!unloaded_) {
        unloaded_ = true;
        // A throw from the unload is caught, and the close still goes on to the base handler.
        CallCore(this, "Closing the scenario", [&] { ScenarioSettings_Unload(g_); });
    }
    GameWindow::closeEvent(event);
}

}  // namespace kav::ui
