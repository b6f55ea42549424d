// A window whose controls the core sets by name (see catalogue_window.h).
#include "ui/net/catalogue_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>

#include "ui/assets.h"
#include "ui/main/map_items.h"

namespace kav::ui {
namespace {

QColor FromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
uint32_t ToBgr(QColor c) { return Rgb(static_cast<uint32_t>(c.red()), static_cast<uint32_t>(c.green()), static_cast<uint32_t>(c.blue())); }
QString Name(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

void SetTextColour(QWidget* w, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::Disabled, QPalette::WindowText, colour.darker(150));
    w->setPalette(p);
}

int PressedFace(int raised)
{
    switch (raised) {
    case 364: return 365;
    case 492: return 495;
    case 491: return 497;
    case 598: return 599;
    case 601: return 602;
    case 498: return 501;
    case 499: return 502;
    default: return raised;
    }
}

QLabel* CatalogueWindow::AddLabel(QWidget* parent, const char* name, int index, QRect geometry, const QString& text,
                                  QColor colour)
{
    auto* l = Register(new QLabel(text, parent), name, index, geometry);
    // The design's lettering is narrower than the shipped face at its size.
    l->setFont(BoxFont(7.5));
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(l, colour);
    return l;
}

PictureButton* CatalogueWindow::AddButton(QWidget* parent, const char* name, int index, QRect geometry, int raised)
{
    return Register(new PictureButton(parent, name, raised, PressedFace(raised), geometry), name, index, geometry);
}

void CatalogueWindow::DarkBox(QWidget* w, QColor text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(64, 64, 64));
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
    w->setFont(BoxFont(8.25, false));
}

void CatalogueWindow::AddTitle(const char* strip, const char* label, int textLeft, const QString& text)
{
    auto* s = Register(new QLabel(this), strip, kNoIndex, {0, 0, width(), kTitleHeight});
    s->setAutoFillBackground(true);
    QPalette p = s->palette();
    p.setColor(QPalette::Window, QColor(kNeutralTitle));
    s->setPalette(p);
    AddLabel(this, label, kNoIndex, {textLeft, 0, width() - textLeft - 16, kTitleHeight}, text, Qt::black);
}

void CatalogueWindow::AddFrame()
{
    Register(new ShapeItem(this, ShapeItem::Form::Rectangle, Qt::black, 1, QColor(), Qt::NoBrush), "shpWindow",
             kNoIndex, rect())
        ->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i <= 3; ++i)
        Register(new LineItem(this, Qt::black, 1), "linWindow", i, rect())->setAttribute(Qt::WA_TransparentForMouseEvents);
}

CatalogueWindow::CatalogueWindow(QWidget* parent, const char* name, QSize size) : GameWindow(parent, name, size) {}

QWidget* CatalogueWindow::Control(std::string_view name, int index) const
{
    auto it = controls_.find({Name(name), index});
    return it == controls_.end() ? nullptr : it->second;
}

QTimer* CatalogueWindow::Timer(std::string_view name) const
{
    auto it = timers_.find(Name(name));
    return it == timers_.end() ? nullptr : it->second;
}

QTimer* CatalogueWindow::AddTimer(const char* name, int intervalMs)
{
    auto* t = new QTimer(this);
    t->setObjectName(name);
    t->setInterval(intervalMs);
    timers_[QString(name)] = t;
    return t;
}

void CatalogueWindow::SetCaption(std::string_view control, int index, const std::string& text)
{
    QWidget* w = Control(control, index);
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(FromGameText(text));
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(FromGameText(text));
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(FromGameText(text));
}

void CatalogueWindow::SetPicture(std::string_view control, int index, int pictureNumber)
{
    if (auto* b = qobject_cast<PictureButton*>(Control(control, index))) b->SetFaces(pictureNumber, pictureNumber);
    else if (auto* l = qobject_cast<QLabel*>(Control(control, index))) l->setPixmap(GamePicture(pictureNumber));
}

void CatalogueWindow::Move(std::string_view control, int index, int left, int top)
{
    if (QWidget* w = Control(control, index)) w->move(left, top);
}

void CatalogueWindow::SetSize(std::string_view control, int index, int width, int height)
{
    if (QWidget* w = Control(control, index)) w->resize(width, height);
}

void CatalogueWindow::SetVisible(std::string_view control, int index, bool visible)
{
    if (QWidget* w = Control(control, index)) w->setVisible(visible);
}

void CatalogueWindow::SetEnabled(std::string_view control, int index, bool enabled)
{
    if (QWidget* w = Control(control, index)) w->setEnabled(enabled);
}

void CatalogueWindow::BringToFront(std::string_view control, int index)
{
    if (QWidget* w = Control(control, index)) w->raise();
}

void CatalogueWindow::SendToBack(std::string_view control, int index)
{
    if (QWidget* w = Control(control, index)) w->lower();
}

void CatalogueWindow::SetToolTip(std::string_view control, int index, const std::string& text)
{
    if (QWidget* w = Control(control, index)) w->setToolTip(FromGameText(text));
}

void CatalogueWindow::SetBackColour(std::string_view control, int index, uint32_t colour)
{
    if (QWidget* w = Control(control, index)) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, FromBgr(colour));
        p.setColor(QPalette::Base, FromBgr(colour));
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void CatalogueWindow::SetBorderColour(std::string_view control, int index, uint32_t colour)
{
    QWidget* w = Control(control, index);
    if (auto* s = qobject_cast<ShapeItem*>(w)) s->SetBorder(FromBgr(colour), s->BorderWidth());
    else if (auto* l = qobject_cast<LineItem*>(w)) l->SetColour(FromBgr(colour));
}

void CatalogueWindow::SetForeColour(std::string_view control, int index, uint32_t colour)
{
    if (QWidget* w = Control(control, index)) SetTextColour(w, FromBgr(colour));
}

void CatalogueWindow::SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2)
{
    if (auto* l = qobject_cast<LineItem*>(Control(control, index))) l->SetEnds(x1, y1, x2, y2);
}

void CatalogueWindow::ListClear(std::string_view control, int index)
{
    QWidget* w = Control(control, index);
    if (auto* l = qobject_cast<QListWidget*>(w)) l->clear();
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->clear();
}

void CatalogueWindow::ListAddItem(std::string_view control, int index, const std::string& text)
{
    QWidget* w = Control(control, index);
    if (auto* l = qobject_cast<QListWidget*>(w)) l->addItem(FromGameText(text));
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->addItem(FromGameText(text));
}

void CatalogueWindow::ListSelect(std::string_view control, int index, int item)
{
    QWidget* w = Control(control, index);
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const QSignalBlocker quiet(l);
        l->setCurrentRow(item);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(item);
    }
}

void CatalogueWindow::ListSetItem(std::string_view control, int index, int item, const std::string& text)
{
    if (auto* l = qobject_cast<QListWidget*>(Control(control, index)))
        if (QListWidgetItem* i = l->item(item)) i->setText(FromGameText(text));
}

uint32_t CatalogueWindow::BackColour(std::string_view control, int index)
{
    QWidget* w = Control(control, index);
    return w ? ToBgr(w->palette().color(QPalette::Window)) : 0;
}

uint32_t CatalogueWindow::ForeColour(std::string_view control, int index)
{
    QWidget* w = Control(control, index);
    return w ? ToBgr(w->palette().color(QPalette::WindowText)) : 0;
}

void CatalogueWindow::SetTimerEnabled(std::string_view control, bool enabled)
{
    if (QTimer* t = Timer(control)) {
        if (enabled && !t->isActive()) t->start();
        if (!enabled) t->stop();
    }
}

void CatalogueWindow::SetTimerInterval(std::string_view control, int intervalMs)
{
    if (QTimer* t = Timer(control)) t->setInterval(intervalMs);
}

int CatalogueWindow::Width(std::string_view control, int index)
{
    QWidget* w = Control(control, index);
    return w ? w->width() : 0;
}

int CatalogueWindow::Height(std::string_view control, int index)
{
    QWidget* w = Control(control, index);
    return w ? w->height() : 0;
}

}  // namespace kav::ui
