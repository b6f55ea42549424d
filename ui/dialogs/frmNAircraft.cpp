// The new-aircraft notice (see frmNAircraft.h).
#include "ui/dialogs/frmNAircraft.h"

#include <QListWidget>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/application.h"
#include "ui/assets.h"

namespace kav::ui {

namespace {
// The list's background: the colour of an inactive window border.
constexpr QRgb kInactiveBorder = qRgb(212, 208, 200);
}  // namespace

// Builds the notice as it loads: the background, a title strip in the side's colour, the side's
// fanfare (played here, before the window is shown), the close mark and one list row per name. An
// empty `names` leaves the list empty.
frmNAircraft::frmNAircraft(Game& g, int playerSide, const std::vector<std::string>& names, QWidget* parent)
    : GameWindow(parent, "frmNAircraft", QSize(kWidth, kHeight)), g_(g)
{
    SetBackgroundPicture(GamePictureFile("bitmaps/window.png"));
    // Any side code other than British, such as 2, gets a black strip and the German fanfare.
    const bool british = playerSide == SideCode::British;
    lblTopic_ = AddTitleStrip("lblTopic", QRect(0, 0, kWidth + 8, kTitleHeight), "  New Aircraft Aircraft Type",
                              british ? FromBgr(kBritishTitle) : QColor(Qt::black), Qt::white);
    lblTopic_->setFont(DesignFont("Tahoma", 8.25, true));
    Play_Sound(g_, british ? Sound::BritishFanfare : Sound::GermanFanfare);

    // The close mark's act plays the click and then accepts, so ShowModal returns
    // QDialog::Accepted.
    picExit_ = AddCloseMark("picExit", 279, 2);
    picExit_->onAct = [this] {
        Play_Sound(g_, Sound::Click);
        accept();
    };

    auto* lblMsg = new QLabel("The following new aircraft type is available:", this);
    lblMsg->setObjectName("lblMsg");
    // The label spans x from -40 to 329, so its centred text centres near x 145, close to the
    // middle of the 292-pixel window.
    lblMsg->setGeometry(-40, 32, 369, 17);
    lblMsg->setFont(DesignFont("Tahoma", 8.25, true));
    lblMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette white = lblMsg->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblMsg->setPalette(white);

    List1_ = new QListWidget(this);
    List1_->setObjectName("List1");
    List1_->setGeometry(72, 56, 145, 30);
    QPalette listPalette = List1_->palette();
    listPalette.setColor(QPalette::Base, QColor(kInactiveBorder));
    List1_->setPalette(listPalette);
    // One row per name in the given order; a name that appears twice gets two rows.
    for (const std::string& name : names) List1_->addItem(FromGameText(name));

    AddOutline(QRect(0, 0, kWidth, kHeight));
    // The inner outline starts below the title strip: 288 by 86 pixels from (2, 15).
    AddOutline(QRect(2, 15, kWidth - 4, kHeight - 17));
}

}  // namespace kav::ui
