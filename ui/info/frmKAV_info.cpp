// The information window inside the main window: the list with its column header and yellow
// title mask, the unit command panel, the airfield repair and flak panels and the airplane data
// window. The widgets only draw and pass the player's clicks to the core's procedures.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/controls/chooser.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "ui/info/info_list_cells.h"
#include "ui/main/frmKAV.h"
#include "ui/main/mouse_hook.h"
#include "windows/display/window_state.h"
#include "windows/panels/info_window.h"
#include "windows/panels/unit_commands.h"

namespace kav::ui {

namespace {

// The header: each column title drawn where its column begins. The yellow title of the sort
// column, `lblMask`, lies over its title in the same lettering; the title under it is left out,
// so that no white edge of it shows around the yellow one. A caption without titles (an empty
// one) is drawn as it is.
class HeaderLabel : public QLabel {
public:
    HeaderLabel(QWidget* parent, const Game& game) : QLabel(parent), game_(game) {}
    // The yellow title, which is drawn in the titles' lettering. The header's own font is the
    // cards' title (the forecast, the special events), which is wider than the columns allow.
    void SetMask(QLabel* mask, const QFont& titles)
    {
        mask_ = mask;
        titles_ = titles;
        mask->setFont(titles);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const std::vector<HeaderTitle> titles = Header_Titles(Windows(game_).InfoListKind);
        if (titles.empty() || text().isEmpty()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(titles_);
        for (const HeaderTitle& t : titles) {
            const QString caption = FromGameText(t.caption);
            if (mask_ && mask_->isVisible() && mask_->x() == t.left && mask_->text() == caption) continue;
            painter.drawText(QRect(t.left, 0, width() - t.left, height()), Qt::AlignLeft | Qt::AlignVCenter, caption);
        }
    }

private:
    const Game& game_;
    const QLabel* mask_ = nullptr;
    QFont titles_;
};

// The list's rows: the tab-separated fields drawn in their columns under the header's titles.
class ColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        plain.text.clear();
        QStyle* style = plain.widget ? plain.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        painter->save();
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                              : option.palette.color(QPalette::Text));
        for (const InfoListCell& cell : InfoListCells(text, option.rect))
            painter->drawText(cell.rect, Qt::AlignLeft | Qt::AlignVCenter, cell.text);
        painter->restore();
    }
};

}  // namespace

void frmKAV::lblAlert_Click(int index)
{
    CallCore(this, "Choosing the unit filter", [&] { kav::lblAlert_Click(game_, index); });
}

void frmKAV::BuildInfoControls()
{
    QWidget* info = FindWidget("picInfo");
    QWidget* planeData = FindWidget("picPlaneData");
    if (!info || !planeData) return;
    Game& g = game_;
    auto core = [this](const char* what, std::function<void()> body) { CallCore(this, what, body); };
    auto label = [&](QWidget* container, const char* name, int index, QRect geometry) {
        auto* l = Add<QLabel>(container, name, index);
        l->setGeometry(geometry);
        return l;
    };
    auto panel = [&](QWidget* container, const char* name, QRect geometry) {
        auto* p = Add<QLabel>(container, name, kNoIndex);
        p->setGeometry(geometry);
        p->hide();
        return p;
    };
    auto shape = [&](QWidget* container, const char* name, int index, QRect geometry, QColor border) {
        auto* s = Add<ShapeItem>(container, name, index, ShapeItem::Form::Rectangle, QColor(border), 1, QColor(), Qt::NoBrush);
        s->setGeometry(geometry);
        s->setAttribute(Qt::WA_TransparentForMouseEvents);
        return s;
    };
    auto combo = [&](QWidget* container, const char* name, QRect geometry) {
        auto* c = Add<QComboBox>(container, name, kNoIndex);
        c->setGeometry(geometry);
        MakeChooser(c);
        c->hide();
        return c;
    };
    // The design's Tahoma 8.25 is narrower than the fonts we ship: the condensed face at 10
    // pixels keeps each title inside its column.
    QFont bold("DejaVu Sans Condensed");
    bold.setPixelSize(10);
    bold.setBold(true);
    QFont plain = bold;
    plain.setBold(false);

    // The column header, its yellow title and the list.
    auto* header = Register(new HeaderLabel(info, game_), "lblHeader", kNoIndex);
    header->setGeometry(0, 0, 280, 15);
    header->setFont(bold);
    SetTextColour(header, Qt::white);
    SetBackground(header, Qt::black);
    // The yellow title sizes itself to its caption.
    QLabel* mask = label(info, "lblMask", kNoIndex, {3, 0, 60, 15});
    header->SetMask(mask, bold);
    SetTextColour(mask, Qt::yellow);
    mask->setAttribute(Qt::WA_TransparentForMouseEvents);
    mask->hide();
    auto* list = Add<QListWidget>(info, "lstInfo", kNoIndex);
    list->setGeometry(0, 15, 280, 212);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFont(plain);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setItemDelegate(new ColumnDelegate(list));
    new MouseHook(list->viewport(), [this, list, core](QEvent::Type type, Qt::MouseButton, QPoint) {
        if (type == QEvent::MouseButtonRelease)
            core("Choosing a row of the list", [&] { lstInfo_MouseUp(game_, list->currentRow()); });
    });
    new MouseHook(header, [this, core](QEvent::Type type, Qt::MouseButton, QPoint at) {
        if (type == QEvent::MouseButtonPress)
            core("Sorting the list", [&] { lblHeader_MouseDown(game_, at.x() * 15); });
    });
    shape(info, "Shape3", kNoIndex, {0, 0, 0, 0}, Qt::yellow);
    label(info, "RichTextBox1", kNoIndex, {0, 15, 280, 212})->hide();

    // The unit command panel.
    // Always shown: the narrower airfield and city lists leave it outside the window.
    QLabel* unitPanel = panel(info, "picUInfo", {661, 15, 176, 753});
    // A panel of the window's cards, its ground drawn to its full height: the British list is as
    // tall as the screen, and the panel beside it holds its buttons at its top and bottom.
    unitPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowPicture(unitPanel, GamePictureFile("bitmaps/commands.png"));
    unitPanel->show();
    const QPoint buttonPlaces[] = {{4, 0}, {140, 0}, {106, 0}, {38, 0}, {72, 0}, {106, 240}, {140, 240}};
    const char* tips[] = {"Increase Effectiveness",
                          "Transfer Gruppe (Click or Press \"A\")",
                          "Change Unit Status (Click or Press \"1, 2, or 3\")",
                          "Add Replacement Aircraft and Crews",
                          "Upgrade Aircraft Type",
                          "Add Replacement Aircraft and Crews  - Computer Assisted",
                          "Upgrade Aircraft Type - Computer Assisted"};
    for (int i = 0; i <= 6; ++i) {
        QLabel* button = label(unitPanel, "imgUnitS", i, {buttonPlaces[i], QSize(33, 28)});
        button->setToolTip(tips[i]);
        button->setPixmap(GamePicture(Picture::UnitCommands[static_cast<std::size_t>(i)]));
        new MouseHook(button, [this, i, core](QEvent::Type type, Qt::MouseButton, QPoint) {
            if (type == QEvent::MouseButtonPress) core("A unit command", [&] { imgUnitS_MouseDown(game_, i); });
            if (type == QEvent::MouseButtonRelease)
                core("A unit command", [&] {
                    imgUnitS_MouseUp(game_, i);
                    imgUnitS_Click(game_, i);
                });
        });
    }
    QComboBox* status = combo(unitPanel, "cboUStatus", {4, 32, 110, 21});
    status->addItems({"Alert", "Training", "Rest"});
    status->setToolTip("Change Unit Status (Click or Press \"1, 2, or 3\")");
    connect(status, &QComboBox::activated, this, [this, list, core](int chosen) {
        std::vector<int> selected;
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->isSelected()) selected.push_back(r);
        core("Changing the units' status", [&] { cboUStatus_Click(game_, chosen, selected); });
    });
    QComboBox* airfields = combo(unitPanel, "cboAirfield", {4, 56, 110, 21});
    connect(airfields, &QComboBox::activated, this, [this, airfields, core](int chosen) {
        const std::string text = ToGameText(airfields->itemText(chosen));
        core("Transferring the Gruppe", [&] { cboAirfield_Click(game_, text); });
    });
    QComboBox* types = combo(unitPanel, "cboReplaceA", {4, 88, 110, 21});
    connect(types, &QComboBox::activated, this,
            [this, core](int chosen) { core("Choosing an aircraft type", [&] { cboReplaceA_Click(game_, chosen); }); });
    QLabel* assign = label(unitPanel, "imgRAc", kNoIndex, {144, 56, 18, 18});
    assign->setToolTip("Assign One Replacement");
    assign->setPixmap(GamePicture(Picture::AssignReplacement));
    assign->hide();
    new MouseHook(assign, [this, core](QEvent::Type type, Qt::MouseButton, QPoint) {
        if (type == QEvent::MouseButtonPress) core("Assigning a replacement", [&] { imgRAc_MouseDown(game_); });
        if (type == QEvent::MouseButtonRelease)
            core("Assigning a replacement", [&] {
                imgRAc_MouseUp(game_);
                imgRAc_Click(game_);
            });
    });
    // The count ends where the "Assign One Replacement" button begins, so that the button takes
    // every click on it.
    QLabel* count = label(unitPanel, "lblReplaceA", 0, {140, 36, 26, 15});
    // The pool caption ("Available Lancaster III:") stands left of its count in the condensed
    // face. The type box of a change of type opens over it, 110 wide from 4: the caption, placed
    // at 7, then ends under the box, so that it shows whole or not at all.
    QLabel* caption = label(unitPanel, "lblReplaceA", 1, {8, 248, 107, 15});
    caption->setFont(plain);
    for (QLabel* l : {count, caption}) {
        SetTextColour(l, Qt::yellow);
        l->hide();
    }

    // The German side panels of the airfield and city lists.
    QLabel* repairPanel = panel(info, "picAirfield", {0, 225, 280, 46});
    // A picture box of its own ground: it hides the flak panel that lies under it.
    SetBackground(repairPanel, Qt::black);
    QLabel* repair = label(repairPanel, "imgRepair", kNoIndex, {110, 13, 60, 20});
    repair->setPixmap(GamePicture(Picture::RepairButton));
    repair->setToolTip("Repair Airfield");
    new MouseHook(repair, [this, core](QEvent::Type type, Qt::MouseButton, QPoint) {
        if (type == QEvent::MouseButtonPress) core("Repairing the airfield", [&] { imgRepair_MouseDown(game_); });
        if (type == QEvent::MouseButtonRelease) core("Repairing the airfield", [&] { imgRepair_MouseUp(game_); });
    });
    shape(repairPanel, "Shape4", kNoIndex, {0, 1, 275, 41}, Qt::white);
    // Shown as designed: the airfield list's repair panel covers it, the British city list's
    // height leaves it outside the window.
    QLabel* flakPanel = panel(info, "picFlak", {0, 227, 365, 70});
    flakPanel->show();
    label(flakPanel, "Image2", kNoIndex, {8, 8, 48, 48});
    label(flakPanel, "lblFlak", kNoIndex, {64, 8, 200, 15});
    label(flakPanel, "LblFlakR", kNoIndex, {64, 26, 200, 15});
    label(flakPanel, "lblFlakMove", kNoIndex, {64, 44, 200, 15});
    const char* flakTips[] = {"Add Flak to City", "Remove Flak From City"};
    const int flakPictures[] = {Picture::AddFlak, Picture::RemoveFlak};
    for (int i = 0; i <= 1; ++i) {
        QLabel* button = label(flakPanel, "imgChangeFlak", i, {290 + 30 * i, 22, 19, 21});
        button->setPixmap(GamePicture(flakPictures[i]));
        button->setToolTip(flakTips[i]);
        new MouseHook(button, [this, i, core](QEvent::Type type, Qt::MouseButton, QPoint) {
            if (type == QEvent::MouseButtonPress) core("Moving flak", [&] { imgChangeFlak_MouseDown(game_, i); });
            if (type == QEvent::MouseButtonRelease)
                core("Moving flak", [&] {
                    imgChangeFlak_MouseUp(game_, i);
                    imgChangeFlak_Click(game_, i);
                });
        });
    }
    shape(flakPanel, "Shape5", kNoIndex, {0, 1, 360, 65}, Qt::white);

    // The title-bar buttons of the window and of the airplane data window.
    const char* exitTips[] = {"Exit Unit Status", "Help", "Enlarge Information Window", "Reduce Information Window",
                              "Close Information Window"};
    for (int i = 7; i <= 11; ++i) {
        QLabel* exit = label(info, "imgExit", i, {kParked, kParked, 13, 13});
        exit->setToolTip(exitTips[i - 7]);
        SetBackground(exit, QColor(0x5a5a5a));
        exit->setText(i == 8 ? "?" : i == 9 ? "+" : i == 10 ? "-" : "x");
        exit->setAlignment(Qt::AlignCenter);
        new MouseHook(exit, [this, i](QEvent::Type type, Qt::MouseButton, QPoint) {
            if (type == QEvent::MouseButtonRelease) imgExit_Click(i);
        });
    }
    QLabel* closeData = label(planeData, "imgExit", 13, {138, 1, 13, 13});
    closeData->setToolTip("Close Information Window");
    closeData->setText("x");
    closeData->setAlignment(Qt::AlignCenter);
    new MouseHook(closeData, [this](QEvent::Type type, Qt::MouseButton, QPoint) {
        if (type == QEvent::MouseButtonRelease) imgExit_Click(13);
    });

    // The airplane data window.
    if (QWidget* title = FindWidget("lblMenu", 6)) {
        title->setGeometry(0, 0, 315, 15);
        static_cast<QLabel*>(title)->setText("  Airplane Data");
        SetTextColour(title, Qt::white);
    }
    label(planeData, "imgPData", 1, {16, 30, 120, 32});
    label(planeData, "imgPData", 2, {152, 30, 120, 32});
    const int rightOrder[] = {11, 9, 8, 7, 6, 10};
    for (int k = 0; k < 6; ++k) {
        label(planeData, "lblPData", k, {8, 65 + 15 * k, 136, 15});
        label(planeData, "lblPData", rightOrder[k], {144, 65 + 15 * k, 136, 15});
    }
    shape(planeData, "Shape6", 0, {0, 0, 152, 158}, Qt::black);
    shape(planeData, "Shape6", 1, {2, 15, 148, 141}, Qt::gray);

    // The unit panel's Staffel pictures and the raid panel's interceptors answer clicks here.
    for (int k = 1; k <= 4; ++k) {
        if (QWidget* staffel = FindWidget("imgAirplane", k)) {
            new MouseHook(staffel, [this, k, core](QEvent::Type type, Qt::MouseButton button, QPoint) {
                if (type == QEvent::MouseButtonPress) {
                    const int pressed = GameMouseButton(button);
                    core("Choosing a Staffel", [&] { imgAirplane_MouseDown(game_, k, pressed); });
                }
                if (type == QEvent::Enter) core("Choosing a Staffel", [&] { imgAirplane_MouseMove(game_, k); });
            });
        }
    }
    if (auto* interceptors = qobject_cast<QListWidget*>(FindWidget("lstInterceptors"))) {
        connect(interceptors, &QListWidget::itemClicked, this, [this, core](QListWidgetItem* item) {
            const std::string text = ToGameText(item->text());
            core("Choosing a Gruppe", [&] { lstInterceptors_Click(game_, text); });
        });
    }
    (void)g;
}

}  // namespace kav::ui
