// The controls of a window by name and the core's setters on them (see named_controls.h).
#include "ui/controls/named_controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <variant>

#include "ui/assets.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/controls/picture_button.h"
#include "ui/game_text.h"
#include "ui/platform.h"

namespace kav::ui {

// A control the core names that the window lacks; the call is ignored.
Q_LOGGING_CATEGORY(lcControls, "kav.controls")

namespace {

// The property that holds a picture control's picture as shown, without anything drawn on it.
constexpr char kBasePicture[] = "kavPicture";
// The property of a control whose text dims while it is disabled.
constexpr char kDimsText[] = "kavDimsText";
// The property that holds whether the core has enabled a timer, apart from whether it runs.
constexpr char kTimerEnabled[] = "kavEnabled";
// The property that holds the height the game gave a list, which its container may cut.
constexpr char kListHeight[] = "kavListHeight";

QString Name(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QBrush FillOf(const std::optional<uint32_t>& fill) { return fill ? QBrush(FromBgr(*fill)) : QBrush(Qt::NoBrush); }

// Paints one figure; the painter draws without smoothing, so a colour lies exactly on its pixels.
struct PaintFigure {
    QPainter& p;

    void operator()(const Arc& arc) const
    {
        constexpr double kTwoPi = 6.283185307179586;
        constexpr double kSixteenthsPerRadian = 180.0 * 16.0 / 3.141592653589793;
        double span = std::fmod(arc.end - arc.start, kTwoPi);
        if (span < 0) span += kTwoPi;
        QPen pen(FromBgr(arc.colour), arc.penWidth);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Qt's angles also grow counter-clockwise on the screen, in sixteenths of a degree.
        p.drawArc(QRectF(arc.x - arc.radius, arc.y - arc.radius, 2.0 * arc.radius, 2.0 * arc.radius),
                  qRound(arc.start * kSixteenthsPerRadian), qRound(span * kSixteenthsPerRadian));
    }
    void operator()(const Circle& c) const
    {
        p.setPen(QPen(FromBgr(c.colour), c.penWidth));
        p.setBrush(FillOf(c.fillColour));
        p.drawEllipse(QPointF(c.x, c.y), c.radius, c.radius);
    }
    void operator()(const Box& b) const
    {
        p.setPen(QPen(FromBgr(b.colour), b.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(FillOf(b.fillColour));
        const QPointF a(std::min(b.x1, b.x2), std::min(b.y1, b.y2));
        const QPointF z(std::max(b.x1, b.x2), std::max(b.y1, b.y2));
        p.drawRect(QRectF(a, z));
    }
    void operator()(const Segment& l) const
    {
        p.setPen(QPen(FromBgr(l.colour), l.penWidth, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
};

// Lists and text boxes show their lines on their ground; every other control fills its
// background.
bool HasGround(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) != nullptr || qobject_cast<const QLineEdit*>(w) != nullptr;
}

// A list never reaches past the bottom of its container: what the container cut off would hide
// the list's last rows and the lower end of its scroll bar, so that neither could be seen. The
// list ends at the container's edge instead, where its scroll bar shows whole and scrolls its
// last row into view; the height the game gave it stays its height for the game.
void FitListToContainer(QListWidget* list)
{
    if (!list->property(kListHeight).isValid()) list->setProperty(kListHeight, list->height());
    int height = list->property(kListHeight).toInt();
    if (const QWidget* container = list->parentWidget()) height = std::min(height, std::max(0, container->height() - list->y()));
    if (height != list->height()) list->resize(list->width(), height);
}

// A list that changes its size keeps its current line in view: the newest message after the
// message list is reduced, the selected unit after the information window is enlarged.
void KeepCurrentLineInView(QListWidget* list)
{
    if (QListWidgetItem* current = list->currentItem()) list->scrollToItem(current);
}

void FitListsOf(QWidget* container)
{
    for (QObject* child : container->children())
        if (auto* list = qobject_cast<QListWidget*>(child)) {
            FitListToContainer(list);
            KeepCurrentLineInView(list);
        }
}

}  // namespace

QColor FromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

uint32_t ToBgr(const QColor& colour)
{
    return Rgb(static_cast<uint32_t>(colour.red()), static_cast<uint32_t>(colour.green()),
               static_cast<uint32_t>(colour.blue()));
}

void RunTimer(QTimer* t, bool run)
{
    if (ManualClock* clock = TheManualClock()) {
        t->stop();
        if (run) clock->Start(t);
        else clock->Stop(t);
    } else if (run) {
        t->start();
    } else {
        t->stop();
    }
}

bool TimerRuns(const QTimer* t)
{
    if (ManualClock* clock = TheManualClock()) return clock->Runs(t);
    return t->isActive();
}

void SetTextColour(QWidget* w, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    if (w->property(kDimsText).toBool()) p.setColor(QPalette::Disabled, QPalette::WindowText, colour.darker(150));
    w->setPalette(p);
}

void DimTextWhenDisabled(QWidget* w) { w->setProperty(kDimsText, true); }

void SetBackground(QWidget* w, QColor colour)
{
    QPalette p = w->palette();
    if (HasGround(w)) {
        p.setColor(QPalette::Base, colour);
    } else {
        p.setColor(QPalette::Window, colour);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

NamedControls::NamedControls(QWidget& window) : window_(window) {}

NamedControls::~NamedControls() = default;

void NamedControls::RegisterObject(QObject* control, const char* name, int index)
{
    control->setObjectName(name);
    if (index != kNoIndex) control->setProperty("index", index);
    QObject*& slot = controls_[{QString(name), index}];
    if (slot != control) delete slot;
    slot = control;
}

QTimer* NamedControls::AddTimer(const char* name, int intervalMs)
{
    auto* t = Register(new QTimer(&window_), name, kNoIndex);
    t->setInterval(intervalMs);
    t->setProperty(kTimerEnabled, false);
    return t;
}

QObject* NamedControls::FindControl(std::string_view name, int index) const
{
    const auto it = controls_.find({Name(name), index});
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* NamedControls::FindWidget(std::string_view name, int index) const
{
    return qobject_cast<QWidget*>(FindControl(name, index));
}

QTimer* NamedControls::Timer(std::string_view name) const { return qobject_cast<QTimer*>(FindControl(name)); }

QWidget* NamedControls::Need(std::string_view name, int index) const
{
    QWidget* w = FindWidget(name, index);
    if (!w)
        qCWarning(lcControls, "%s has no control %s(%d)", qPrintable(window_.objectName()), std::string(name).c_str(),
                  index);
    return w;
}

QTimer* NamedControls::NeedTimer(std::string_view name) const
{
    QTimer* t = Timer(name);
    if (!t) qCWarning(lcControls, "%s has no timer %s", qPrintable(window_.objectName()), std::string(name).c_str());
    return t;
}

void NamedControls::SetCaption(std::string_view control, int index, const std::string& text)
{
    QWidget* w = Need(control, index);
    const QString shown = FromGameText(text);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(combo->findText(shown));
        if (combo->isEditable()) combo->setEditText(shown);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(shown);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(shown);
    }
}

void NamedControls::ShowPicture(QLabel* box, const QPixmap& picture)
{
    box->setPixmap(picture);
    box->setProperty(kBasePicture, picture);
}

// A number without a picture on disk shows an empty picture.
void NamedControls::SetPicture(std::string_view control, int index, int pictureNumber)
{
    QWidget* w = Need(control, index);
    if (auto* button = qobject_cast<PictureButton*>(w)) button->SetFaces(pictureNumber, pictureNumber);
    else if (auto* box = qobject_cast<QLabel*>(w)) ShowPicture(box, GamePicture(pictureNumber));
}

QPixmap NamedControls::ShowPictureFile(std::string_view control, int index, const std::string& file)
{
    auto* box = qobject_cast<QLabel*>(Need(control, index));
    if (!box) return {};
    const QPixmap picture = GamePictureFile(file);
    if (!picture.isNull()) ShowPicture(box, picture);
    return picture;
}

void NamedControls::LoadPicture(std::string_view control, int index, const std::string& file)
{
    ShowPictureFile(control, index, file);
}

void NamedControls::Move(std::string_view control, int index, int left, int top)
{
    QWidget* w = Need(control, index);
    if (!w) return;
    w->move(left, top);
    if (auto* list = qobject_cast<QListWidget*>(w)) FitListToContainer(list);
}

void NamedControls::SetSize(std::string_view control, int index, int width, int height)
{
    QWidget* w = Need(control, index);
    if (!w) return;
    auto* list = qobject_cast<QListWidget*>(w);
    if (list) list->setProperty(kListHeight, height);
    w->resize(width, height);
    if (list) {
        FitListToContainer(list);
        KeepCurrentLineInView(list);
    } else {
        FitListsOf(w);
    }
}

void NamedControls::SetVisible(std::string_view control, int index, bool visible)
{
    if (QWidget* w = Need(control, index)) w->setVisible(visible);
}

void NamedControls::SetEnabled(std::string_view control, int index, bool enabled)
{
    if (QWidget* w = Need(control, index)) w->setEnabled(enabled);
}

void NamedControls::BringToFront(std::string_view control, int index)
{
    if (QWidget* w = Need(control, index)) w->raise();
}

void NamedControls::SendToBack(std::string_view control, int index)
{
    if (QWidget* w = Need(control, index)) w->lower();
}

void NamedControls::SetToolTip(std::string_view control, int index, const std::string& text)
{
    if (QWidget* w = Need(control, index)) w->setToolTip(FromGameText(text));
}

void NamedControls::SetBackColour(std::string_view control, int index, uint32_t colour)
{
    QWidget* w = Need(control, index);
    if (auto* shape = qobject_cast<ShapeItem*>(w)) shape->SetFill(FromBgr(colour), shape->FillStyle());
    else if (w) SetBackground(w, FromBgr(colour));
}

void NamedControls::SetBorderColour(std::string_view control, int index, uint32_t colour)
{
    QWidget* w = Need(control, index);
    if (auto* shape = qobject_cast<ShapeItem*>(w)) shape->SetBorder(FromBgr(colour), shape->BorderWidth());
    else if (auto* line = qobject_cast<LineItem*>(w)) line->SetColour(FromBgr(colour));
}

void NamedControls::SetForeColour(std::string_view control, int index, uint32_t colour)
{
    if (QWidget* w = Need(control, index)) SetTextColour(w, FromBgr(colour));
}

void NamedControls::SetAlignment(std::string_view control, int index, TextAlignment alignment)
{
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (auto* label = qobject_cast<QLabel*>(Need(control, index)))
        label->setAlignment(kAlign[static_cast<int>(alignment)] | Qt::AlignVCenter);
}

// The persistent drawing of the picture boxes (the maps, the world map, the campaign chart): what
// is drawn lies on the box's picture itself, under every control placed on the box; drawn once, it
// stays until a clear or a new picture. The picture as shown is kept aside, so that a clear wipes
// the drawing and leaves the picture.
void NamedControls::Draw(std::string_view control, int index, const Figure& figure)
{
    auto* box = qobject_cast<QLabel*>(Need(control, index));
    if (!box) return;
    QPixmap surface = box->pixmap();
    if (surface.isNull()) {
        surface = QPixmap(box->size());
        surface.fill(Qt::transparent);
    }
    // The box lets go of its copy first, so that a picture drawn on before is painted in place
    // rather than copied for every figure.
    box->setPixmap(QPixmap());
    {
        QPainter painter(&surface);
        std::visit(PaintFigure{painter}, figure);
    }
    box->setPixmap(surface);
}

void NamedControls::ClearDrawing(std::string_view control, int index)
{
    if (auto* box = qobject_cast<QLabel*>(Need(control, index)))
        box->setPixmap(box->property(kBasePicture).value<QPixmap>());
}

void NamedControls::SetLine(std::string_view control, int index, int x1, int y1, int x2, int y2)
{
    if (auto* line = qobject_cast<LineItem*>(Need(control, index))) line->SetEnds(x1, y1, x2, y2);
}

void NamedControls::ListClear(std::string_view control, int index)
{
    QWidget* w = Need(control, index);
    if (auto* list = qobject_cast<QListWidget*>(w)) list->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(w)) combo->clear();
}

void NamedControls::ListAddItem(std::string_view control, int index, const std::string& text)
{
    QWidget* w = Need(control, index);
    if (auto* list = qobject_cast<QListWidget*>(w)) list->addItem(FromGameText(text));
    else if (auto* combo = qobject_cast<QComboBox*>(w)) combo->addItem(FromGameText(text));
}

// The one item selected and current.
void NamedControls::ListSelect(std::string_view control, int index, int item)
{
    QWidget* w = Need(control, index);
    const QSignalBlocker quiet(w);
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->clearSelection();
        list->setCurrentRow(item, QItemSelectionModel::ClearAndSelect);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setCurrentIndex(item);
    }
}

// A line the list lacks is ignored.
void NamedControls::ListSetItem(std::string_view control, int index, int item, const std::string& text)
{
    auto* list = qobject_cast<QListWidget*>(Need(control, index));
    if (QListWidgetItem* line = list ? list->item(item) : nullptr) line->setText(FromGameText(text));
}

void NamedControls::SetTimerEnabled(std::string_view timer, bool enabled)
{
    if (QTimer* t = NeedTimer(timer)) {
        t->setProperty(kTimerEnabled, enabled);
        RunTimer(t, enabled && t->interval() > 0);
    }
}

void NamedControls::SetTimerInterval(std::string_view timer, int intervalMs)
{
    if (QTimer* t = NeedTimer(timer)) {
        t->setInterval(std::max(intervalMs, 0));
        RunTimer(t, t->property(kTimerEnabled).toBool() && intervalMs > 0);
    }
}

uint32_t NamedControls::BackColour(std::string_view control, int index)
{
    QWidget* w = Need(control, index);
    return w ? ToBgr(w->palette().color(QPalette::Window)) : 0;
}

uint32_t NamedControls::ForeColour(std::string_view control, int index)
{
    QWidget* w = Need(control, index);
    return w ? ToBgr(w->palette().color(QPalette::WindowText)) : 0;
}

int NamedControls::Width(std::string_view control, int index)
{
    QWidget* w = Need(control, index);
    return w ? w->width() : 0;
}

int NamedControls::Height(std::string_view control, int index)
{
    QWidget* w = Need(control, index);
    if (!w) return 0;
    const QVariant listHeight = w->property(kListHeight);
    return listHeight.isValid() ? listHeight.toInt() : w->height();
}

int NamedControls::Left(std::string_view control, int index)
{
    QWidget* w = Need(control, index);
    return w ? w->x() : 0;
}

int NamedControls::Top(std::string_view control, int index)
{
    QWidget* w = Need(control, index);
    return w ? w->y() : 0;
}

}  // namespace kav::ui
