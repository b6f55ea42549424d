// The network status window (see frmKAVLobby.h).
#include "ui/net/frmKAVLobby.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include "ports/game.h"
#include "ui/controls/window_look.h"

namespace kav::ui {

namespace {
constexpr QRgb kDarkGrey = qRgb(64, 64, 64);

void DarkWithWhiteText(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, QColor(kDarkGrey));
    palette.setColor(QPalette::Text, Qt::white);
    widget->setPalette(palette);
}

// A list of the window: long rows are cut at its edge, as the list boxes always did.
QListWidget* AddList(QWidget* parent, const char* name, QRect geometry)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    return list;
}

void Fill(QListWidget* list, const std::vector<std::string>& rows)
{
    list->clear();
    for (const std::string& row : rows) list->addItem(FromGameText(row));
}
}  // namespace

frmKAVLobby::frmKAVLobby(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      g_(g)
{
    setObjectName("frmKAVLobby");
    setWindowTitle("Multi-player Status");
    setFixedSize(kWidth, kHeight);
    setFont(BoxFont(8.25, false));

    // Behind the status lines, which cover it; it stays empty.
    txtMsg_ = new QPlainTextEdit(this);
    txtMsg_->setObjectName("txtMsg");
    txtMsg_->setGeometry(200, 24, 369, 57);
    txtMsg_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DarkWithWhiteText(txtMsg_);

    lstPlayers_ = AddList(this, "lstPlayers", QRect(0, 0, 193, 54));
    DarkWithWhiteText(lstPlayers_);
    List1_ = AddList(this, "List1", QRect(192, 0, 377, 56));

    Refresh();
}

void frmKAVLobby::Refresh()
{
    Fill(lstPlayers_, g_.statusPlayers);
    Fill(List1_, g_.peerStatusLines);
}

}  // namespace kav::ui
