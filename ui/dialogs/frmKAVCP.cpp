// The research window (see frmKAVCP.h).
#include "ui/dialogs/frmKAVCP.h"

#include <QMouseEvent>
#include <functional>
#include <type_traits>

#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "ui/assets.h"
#include "ui/controls/lines_and_shapes.h"
#include "ui/controls/window_look.h"
#include "ui/core_entry.h"
#include "ui/dialogs/modal_windows.h"

namespace kav::ui {
namespace {

// White text for the header and every panel value.
const QColor kHighlightText(255, 255, 255);

// A picture whose press and release the window's rules answer.
class RulePicture : public QLabel {
public:
    using QLabel::QLabel;
    // Both are empty by default. Only the left button calls them, and an empty one does nothing.
    std::function<void()> pressed, released;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && pressed) pressed();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && released) released();
    }
};

}  // namespace

// ShapeItem needs constructor arguments, so it starts as a black, one-pixel, unfilled rectangle,
// and the caller may restyle it. Every other type is built from its parent alone. Register files
// the control under name and index before it is placed.
template <class W>
W* frmKAVCP::Add(QWidget* parent, const char* name, int index, QRect geometry)
{
    W* w = nullptr;
    if constexpr (std::is_same_v<W, ShapeItem>)
        w = new ShapeItem(parent, ShapeItem::Form::Rectangle, Qt::black, 1, QColor(), Qt::NoBrush);
    else
        w = new W(parent);
    Register(w, name, index)->setGeometry(geometry);
    return w;
}

// NamedControls is built on this same widget, so every control added through Add is registered
// with it. The pictures' handlers read `rules_` only when they are called, so it may stay empty
// until the end of the constructor.
frmKAVCP::frmKAVCP(Game& g, QWidget* parent)
    : GameWindow(parent, "frmKAVCP", QSize(kResearchWindowWidth, kResearchWindowHeight)),
      NamedControls(static_cast<QWidget&>(*this)),
      g_(g)
{
    SetBackgroundPicture(GamePictureFile("\\bitmaps\\window.png"));
    PlaceOnGame(*this, QPoint(kResearchWindowLeft, kResearchWindowTop));

    auto* header = Add<QLabel>(this, "lblHeader", kNoIndex, {0, 0, kResearchWindowWidth, 15});
    header->setText("  Research and Development");
    header->setFont(BoxFont());
    header->setAutoFillBackground(true);
    SetTextColour(header, kHighlightText);

    // The two side panels at one place; the player's comes to the front.
    auto* luftwaffe = Add<QLabel>(this, "picLuftwaffe", kNoIndex, {20, 56, 320, 144});
    luftwaffe->setPixmap(GamePictureFile("\\bitmaps\\research_luftwaffe.png"));
    auto* raf = Add<QLabel>(this, "picRAF", kNoIndex, {20, 56, 320, 144});
    raf->setPixmap(GamePictureFile("\\bitmaps\\research_raf.png"));
    BuildPanel(luftwaffe, false);
    BuildPanel(raf, true);

    auto* points = Add<QLabel>(this, "Label2", kNoIndex, {109, 29, 121, 17});
    points->setFont(BoxFont(7.5));  // the shipped face is wider than the design's
    SetTextColour(points, Qt::white);
    auto* results = Add<QLabel>(this, "lblResults", kNoIndex, {8, 29, 329, 17});
    results->setFont(BoxFont());
    results->setAlignment(Qt::AlignCenter);
    // Shape1 and the outline let mouse events through to whatever lies under them.
    auto* frame = Add<ShapeItem>(this, "Shape1", kNoIndex, {100, 24, 139, 23});
    frame->SetForm(ShapeItem::Form::Rectangle);
    frame->SetBorder(QColor(128, 128, 0), 1);
    frame->SetFill(QColor(), Qt::NoBrush);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Entries are in index order, so the Exit button (index 2) sits between Complete at 80 and
    // Cancel at 192.
    const char* tips[] = {"Complete R&D", "Cancel Current R&D", "Exit R&D Window"};
    const int lefts[] = {80, 192, 136};
    const auto& faces = Picture::ResearchButtons;
    for (int i = 0; i <= 2; ++i) {
        auto* b = Add<RulePicture>(this, "imgButton", i, {lefts[i], 216, 75, 28});
        b->setToolTip(tips[i]);
        b->setPixmap(GamePicture(faces[i]));
        b->pressed = [this, i] { CallCore(this, "Research", [&] { rules_->imgButton_MouseDown(i); }); };
        // The core's MouseUp says whether the window closes. If it throws, `close` stays false and
        // the window stays open.
        b->released = [this, i] {
            bool close = false;
            CallCore(this, "Research", [&] { close = rules_->imgButton_MouseUp(i); });
            if (close) accept();
        };
    }
    // Index 0 is the close mark at x 333. Index 8 is the help mark, 27 pixels from the right edge.
    for (int i : {0, 8}) {
        auto* box = Add<RulePicture>(this, "imgExit", i, {i == 0 ? 333 : kResearchWindowWidth - 27, 2, 11, 11});
        box->setPixmap(GamePicture(i == 0 ? Picture::CloseMark : Picture::HelpMark));
        box->setToolTip(i == 0 ? "Exit R&D Window" : "Help");
        box->pressed = [this, i] { CallCore(this, "Research", [&] { rules_->imgExit_MouseDown(i); }); };
        box->released = [this, i] {
            bool close = false;
            CallCore(this, "Research", [&] {
                // Release runs MouseUp and then Click, and only Click decides the close. The
                // window closes with reject here, against accept for the buttons.
                rules_->imgExit_MouseUp(i);
                close = rules_->imgExit_Click(i);
            });
            if (close) reject();
        };
    }
    auto* outline = Add<ShapeItem>(this, "shpWindow", kNoIndex, {0, 0, kResearchWindowWidth, kResearchWindowHeight});
    outline->SetForm(ShapeItem::Form::Rectangle);
    outline->SetBorder(Qt::black, 1);
    outline->SetFill(QColor(), Qt::NoBrush);
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i <= 3; ++i) {
        Register(new LineItem(this, Qt::black, 1), "linWindow", i)->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The rules are built only after every control is registered, and Form_Load runs right after.
    rules_ = std::make_unique<ResearchWindow>(g_, *this);
    rules_->Form_Load();
    // Raised after Form_Load, so whatever it brings forward, the frame lines and outline end up
    // drawn above it.
    for (int i = 0; i <= 3; ++i) Control("linWindow", i)->raise();
    outline->raise();
}

// Defined here, where ResearchWindow is a complete type, as unique_ptr's deletion requires.
frmKAVCP::~frmKAVCP() = default;

// Rows at label tops 29, 61, 93, 125 and button tops 24, 56, 88, 120; the columns of the own
// level, the opposing level, Less, More and the points placed.
void frmKAVCP::BuildPanel(QWidget* panel, bool british)
{
    for (int row = 1; row <= 4; ++row) {
        const int labelTop = 29 + 32 * (row - 1);
        const int buttonTop = 24 + 32 * (row - 1);
        auto value = [&](int index, int left) {
            auto* l = Add<QLabel>(panel, "lblValue", index, {left, labelTop, 20, 17});
            l->setAlignment(Qt::AlignCenter);
            l->setFont(BoxFont());
            SetTextColour(l, kHighlightText);
        };
        // Worked example, Luftwaffe row 1: value labels 11 at x 192, 1 at 216 and 21 at 288, with
        // button index 0. British row 4: labels 44 and 54 only, since the opposing level exists
        // for rows 1 to 3, with button index 7.
        value((british ? 40 : 10) + row, 192);
        if (row <= 3) value((british ? 30 : 0) + row, 216);
        value((british ? 50 : 20) + row, 288);
        // Less and More use indexes 0 to 3 for the Luftwaffe and 4 to 7 for the British.
        const int index = british ? row + 3 : row - 1;
        auto* less = Add<RulePicture>(panel, "imgLess", index, {244, buttonTop, 19, 21});
        auto* more = Add<RulePicture>(panel, "imgMore", index, {264, buttonTop, 19, 21});
        // Only the Luftwaffe panel's arrows get tooltips.
        if (!british) {
            less->setToolTip("Reduce R&D Investment");
            more->setToolTip("Increase R&D Investment");
        }
        less->pressed = [this, index] { CallCore(this, "Research", [&] { rules_->imgLess_MouseDown(index); }); };
        less->released = [this, index] { CallCore(this, "Research", [&] { rules_->imgLess_MouseUp(index); }); };
        more->pressed = [this, index] { CallCore(this, "Research", [&] { rules_->imgMore_MouseDown(index); }); };
        more->released = [this, index] { CallCore(this, "Research", [&] { rules_->imgMore_MouseUp(index); }); };
    }
}

void ShowResearchWindow(Game& g, QWidget* parent)
{
    // The window lives on the stack and is destroyed, with its rules, once ShowModal returns.
    frmKAVCP window(g, parent);
    ShowModal(g, window);
}

}  // namespace kav::ui
