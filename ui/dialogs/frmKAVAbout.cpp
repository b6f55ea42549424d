// The About box (see frmKAVAbout.h).
#include "ui/dialogs/frmKAVAbout.h"

#include <QApplication>

#include "ports/controls/pictures.h"
#include "ports/controls/answer_box.h"
#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/protocol/wait.h"
#include "rules/reports/sounds_and_clips.h"
#include "rules/savegame/program_log.h"
#include "ui/assets.h"
#include "ui/game_text.h"
#include "windows/dialogs/small_windows.h"

namespace kav::ui {

namespace {

// Makes a white, word-wrapping label owned by `parent`. It returns the label so the caller can
// name it, as with lblVersion.
QLabel* WhiteText(QWidget* parent, const QString& text, QRect geometry, const QFont& font, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(align);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmKAVAbout::frmKAVAbout(Game& g, QWidget* parent) : GameWindow(parent, "frmKAVAbout", QSize(kWidth, kHeight)), g_(g)
{
    AddTitleStrip("lblTopic", QRect(0, 0, 423, kTitleHeight), " About Kavrolund", QColor(kNeutralTitle), Qt::black);
    // The close mark closes at once, with no click sound and no pause.
    closeMark_ = AddCloseMark("picExit", 376, 2);
    closeMark_->onAct = [this] { close(); };

    auto* logo = new QLabel(this);
    logo->setObjectName("picIcon");
    logo->setGeometry(60, 24, 262, 46);
    logo->setPixmap(GamePictureFile("\\bitmaps\\about_logo.png"));

    WhiteText(this, "A game of the night air war, 1943-44", QRect(72, 72, 235, 15), BoxFont(8.25, false, true),
              Qt::AlignHCenter | Qt::AlignTop);
    // The version line comes from VersionText through FromGameText. It is the only text label kept
    // as a member.
    lblVersion_ = WhiteText(this, FromGameText(VersionText),
                            QRect(72, 96, 235, 15), BoxFont(9.75), Qt::AlignHCenter | Qt::AlignTop);
    lblVersion_->setObjectName("lblVersion");
    WhiteText(this,
              "Bomber Command plans the raids; the Nachtjagd hunts them in the dark. "
              "Forty-four weeks, one night each, from August to May.",
              QRect(24, 120, 345, 55), BoxFont(), Qt::AlignLeft | Qt::AlignTop);
    // A white rule 2 pixels thick separates the text from the buttons.
    AddLine(QLine(8, 176, 378, 176), Qt::white, 2);

    // Both buttons click as they are pressed and act on the release, wherever it comes.
    const auto makeButton = [this](int index, int raised, int pressed, int x) {
        auto* button = new PictureButton(this, "imgButton", raised, pressed, QRect(x, 192, 75, 28));
        // The index property is 1 for System and 0 for OK.
        button->setProperty("index", index);
        button->actAnywhere = true;
        button->onPress = [this] { Play_Sound(g_, Sound::Click); };
        return button;
    };
    systemButton_ = makeButton(1, Picture::SystemButton, Picture::SystemPressed, 104);
    okButton_ = makeButton(0, Picture::OkButton, Picture::OkPressed, 208);
    // Pauses kAfterClickMs after the release before the box closes.
    okButton_->onAct = [this] {
        Wait_Ms(g_, kAfterClickMs);
        close();
    };
    // After the same pause, the System button leaves the About box open and shows the notice over
    // it.
    systemButton_->onAct = [this] {
        Wait_Ms(g_, kAfterClickMs);
        StartSysInfo();
    };

    AddOutline(QRect(0, 0, kWidth, kHeight));
    AddOutline(QRect(2, 15, 386, 218));

    // Centred only after every child is placed, at the fixed size.
    CentreOnGame(*this);
}

// Style 1 makes frmAnswer use the neutral title strip with black text instead of the side's
// colours. "OK" shows only button 1.
void frmKAVAbout::StartSysInfo()
{
    // The desktop this game runs on has no system-information tool to start.
    ShowAnswerBox(g_, "  Kavrolund", "System Information Is Unavailable At This Time", "OK", 1);
}

}  // namespace kav::ui
