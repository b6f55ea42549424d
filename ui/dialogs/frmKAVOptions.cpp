// The options window (see frmKAVOptions.h).
#include "ui/dialogs/frmKAVOptions.h"

#include <QApplication>
#include <QCheckBox>

#include "ports/controls/pictures.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "windows/dialogs/options_window.h"

namespace kav::ui {

// Builds the settings window: a tick box per entry of kOptionBoxes, whose clicks go straight to
// Options_Click so each flag changes at once, an OK button that runs Options_OK and then accepts,
// and a close mark that rejects without calling Options_OK.
frmKAVOptions::frmKAVOptions(Game& g, QWidget* parent)
    : GameWindow(parent, "frmKAVOptions", QSize(kWidth, kHeight)), g_(g)
{
    constexpr int W = kWidth;
    constexpr int H = kHeight;
    SetBackgroundPicture(GamePictureFile("bitmaps/window.png"));
    QLabel* title = AddTitleStrip("lblTopic", QRect(0, 0, W, kTitleHeight), "  Game Settings", QColor(kNeutralTitle),
                                  Qt::black);
    title->setFont(DesignFont("Tahoma", 8.25, true));

    // The caption colour comes from the application palette's highlighted-text colour rather than
    // a fixed white, so it follows the platform's palette.
    const QColor lit = QApplication::palette().color(QPalette::HighlightedText);
    // The design's bold Tahoma is narrower than the faces the game ships: the captions take the
    // condensed face at the design's size, in which "Display Gruppe Ranges" fits its 140 pixels.
    const QFont captionType = DesignFont("Small Fonts", 8.25, true);
    int top = 32;
    // Rows start at 32 and each sits 20 pixels below the last, so the third box is at y 72 and its
    // caption at 75; boxes_ is filled by option.index, and any slot no option names stays null.
    for (const OptionBox& option : kOptionBoxes) {
        auto* box = new QCheckBox(this);
        box->setObjectName("chkOptions");
        box->setProperty("index", option.index);
        box->setGeometry(56, top, 15, 17);
        box->setChecked(OptionTicked(g_, option.index));
        // The index is copied so the click handler keeps the number alone, not a reference into
        // the loop.
        const int index = option.index;
        connect(box, &QCheckBox::clicked, this, [this, index](bool ticked) {
            CallCore(this, "Changing an option", [&] { Options_Click(g_, index, ticked); });
        });
        boxes_[option.index] = box;

        auto* caption = new QLabel(FromGameText(option.caption), this);
        caption->setObjectName("Label1");
        caption->setProperty("index", option.index);
        caption->setGeometry(80, top + 3, 140, 17);
        caption->setFont(captionType);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, lit);
        caption->setPalette(palette);
        top += 20;
    }

    imgButton_ = new PictureButton(this, "imgButton", Picture::NoticeOk, Picture::NoticeOkPressed, QRect(64, 144, 121, 28));
    imgButton_->onAct = [this] {
        CallCore(this, "Saving the options", [&] { Options_OK(g_); });
        accept();
    };
    picExit_ = AddCloseMark("picExit", W - 13, 2);
    picExit_->onPress = [this] { Play_Sound(g_, Sound::Click); };
    picExit_->actAnywhere = true;
    picExit_->onAct = [this] { reject(); };

    // An outer outline, then an inner frame 2 pixels inside it, with its top at y 14 under the
    // title strip; for 253 x 184 its right line is at x 250 and its bottom at y 181.
    AddOutline(QRect(0, 0, W, H));
    AddLine(QLine(2, 14, W - 2, 14));
    AddLine(QLine(2, 14, 2, H - 3));
    AddLine(QLine(W - 3, 14, W - 3, H - 3));
    AddLine(QLine(2, H - 3, W - 3, H - 3));
    CentreOnGame(*this);
}

}  // namespace kav::ui
