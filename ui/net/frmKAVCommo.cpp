// The chat window (see frmKAVCommo.h).
#include "ui/net/frmKAVCommo.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include "ports/controls/pictures.h"
#include "ports/game.h"
#include "rules/net/chat.h"
#include "ui/controls/named_controls.h"
#include "ui/core_entry.h"

namespace kav::ui {

namespace {
// The input's typed text is dark red and the incoming messages are green.
constexpr QRgb kInputText = qRgb(192, 0, 0);
constexpr QRgb kIncomingText = qRgb(0, 128, 0);

// The character code the game's key rules take: Enter 13, backspace 8, a typed character its
// Windows-1252 code; 0 for a key that types nothing.
int GameKeyCode(const QKeyEvent& event)
{
    // Both the main Return key and the keypad Enter key count as Enter.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ChatKey::Enter;
    case Qt::Key_Backspace: return ChatKey::Backspace;
    default: break;
    }
    const QString text = event.text();
    // A key with no text, or whose first character does not print (an arrow, for example), gives
    // 0. That key then gets the line edit's normal handling.
    if (text.isEmpty() || !text.at(0).isPrint()) return 0;
    // Only the first character is converted. A character with no byte in the game's text gives 0.
    const std::string bytes = ToGameText(text.left(1));
    // The byte is read as unsigned, so a code above 127 stays positive: 233 stays 233 and does not
    // become -23.
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front());
}

// The close mark and the send button share the object name "imgButton". This property carries
// their element number (0 and 1) so the two can be told apart.
void SetProperty(QWidget* widget, int index) { widget->setProperty("index", index); }
}  // namespace


// --- ChatInput ---

ChatInput::ChatInput(Game& g, QWidget* parent) : QLineEdit(parent), g_(g) {}

// Each key that gives the game a code goes to the core first, with the box's text in game
// encoding. The core may rewrite that text and decides whether the key itself goes in.
void ChatInput::keyPressEvent(QKeyEvent* event)
{
    const int key = GameKeyCode(*event);
    if (key == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    std::string input = ToGameText(text());
    const std::string before = input;
    bool goesIn = false;
    CallCore(this, "Typing a chat line", [&] { goesIn = Chat_KeyPress(g_, key, input); });
    // The box is rewritten only when the core changed the text, so a key the core leaves alone
    // does not disturb it.
    if (input != before) setText(FromGameText(input));
    // The line edit inserts the character only after the core's change, so the character lands in
    // the rewritten text.
    if (goesIn) QLineEdit::keyPressEvent(event);
}

// A click also lets the core change the text first. The text is set back even when unchanged, and
// then the default handling places the cursor.
void ChatInput::mousePressEvent(QMouseEvent* event)
{
    std::string input = ToGameText(text());
    CallCore(this, "Starting a chat line", [&] { Chat_InputClicked(g_, input); });
    setText(FromGameText(input));
    QLineEdit::mousePressEvent(event);
}

// --- frmKAVCommo ---

frmKAVCommo::frmKAVCommo(Game& g, QWidget* parent) : GameWindow(parent, "frmKAVCommo", QSize(kWidth, kHeight)), g_(g)
{
    // The window is fixed at 734 by 72.
    setWindowTitle("Multi-player Communications");
    // The title runs past the window's right edge, as it was laid out.
    Label9_ = AddTitleStrip("Label9", QRect(0, 0, 771, kTitleHeight), "  Network Radio", Qt::black,
                            palette().color(QPalette::HighlightedText));
    // The title is watched for presses and moves so that it can drag the window.
    Label9_->installEventFilter(this);

    // The close mark sits at x 720, y 2, near the right edge of the 734-wide window.
    close_ = AddCloseMark("imgButton", 720, 2);
    SetProperty(close_, 0);
    close_->onAct = [this] { close(); };

    txtOMsg_ = new ChatInput(g_, this);
    txtOMsg_->setObjectName("txtOMsg");
    txtOMsg_->setGeometry(2, 16, 729, 21);
    txtOMsg_->setFont(BoxFont(8.25, false));
    QPalette input = txtOMsg_->palette();
    input.setColor(QPalette::Text, QColor(kInputText));
    txtOMsg_->setPalette(input);
    // The prompt is real text in the box, not a placeholder, so it is what the core sees on the
    // first key or click.
    txtOMsg_->setText("Type Message Here, and then Press RETURN to Send");

    lstIMsg_ = new QListWidget(this);
    lstIMsg_->setObjectName("lstIMsg");
    lstIMsg_->setGeometry(2, 40, 729, 30);
    lstIMsg_->setFont(BoxFont(8.25, false));
    // The list never takes focus, so the keyboard stays with the input.
    lstIMsg_->setFocusPolicy(Qt::NoFocus);
    QPalette list = lstIMsg_->palette();
    list.setColor(QPalette::Text, QColor(kIncomingText));
    lstIMsg_->setPalette(list);
    // The list starts in the menu colour. That is also where the blink rests when it stops.
    SetIncomingBackground(kMenuColour);
    lstIMsg_->addItem("Read Incoming Messages Here");

    // Beyond the right edge: sending is done with Enter.
    send_ = new PictureButton(this, "imgButton", Picture::SendButton, Picture::SendPressed, QRect(744, 16, 60, 11));
    SetProperty(send_, 1);
    send_->onAct = [this] { Send(); };

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    // The timer is only set up here; StartBlink starts it.
    Timer1_->setInterval(kChatBlinkIntervalMs);
    connect(Timer1_, &QTimer::timeout, this, &frmKAVCommo::BlinkTick);
}

void frmKAVCommo::List(const std::vector<std::string>& rows)
{
    // The list is cleared first, so an empty `rows` leaves it empty and removes even the opening
    // line.
    lstIMsg_->clear();
    for (const std::string& row : rows) lstIMsg_->addItem(FromGameText(row));
}

void frmKAVCommo::StartBlink() { RunTimer(Timer1_, true); }

void frmKAVCommo::Send()
{
    std::string input = ToGameText(txtOMsg_->text());
    CallCore(this, "Sending a chat line", [&] { Chat_Send(g_, input); });
    // The core may rewrite or empty the input after sending, and whatever it leaves is put back
    // into the box.
    txtOMsg_->setText(FromGameText(input));
}

void frmKAVCommo::BlinkTick()
{
    // The result starts as Unchanged, so nothing happens unless the core answers otherwise.
    ChatBlink blink = ChatBlink::Unchanged;
    CallCore(this, "The chat window's blink", [&] { blink = Chat_BlinkTick(g_); });
    switch (blink) {
    case ChatBlink::WindowColour: SetIncomingBackground(kWindowColour); break;
    case ChatBlink::MenuColour: SetIncomingBackground(kMenuColour); break;
    // The last step of a blink sets the resting menu colour and stops the timer. A later
    // StartBlink begins a new blink.
    case ChatBlink::MenuColourAndStop:
        SetIncomingBackground(kMenuColour);
        RunTimer(Timer1_, false);
        break;
    case ChatBlink::Unchanged: break;
    }
}

void frmKAVCommo::SetIncomingBackground(QRgb colour)
{
    // The Base role is the list's background behind its rows.
    QPalette list = lstIMsg_->palette();
    list.setColor(QPalette::Base, QColor(colour));
    lstIMsg_->setPalette(list);
}

// Dragging the title moves the window, as its missing title bar would.
bool frmKAVCommo::eventFilter(QObject* watched, QEvent* event)
{
    // Only the title is handled here; every other watched object goes to the base class.
    if (watched != Label9_) return GameWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press stores where the pointer sits relative to the window's corner. For example, a
        // press at (300, 700) on a window at (225, 693) stores (75, 7). False is returned so the
        // title still receives the press.
        if (mouse->button() == Qt::LeftButton) dragFrom_ = mouse->globalPosition().toPoint() - pos();
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The window follows the pointer and keeps that offset: a move to (400, 710) puts it at
        // (325, 703). Each move over the title is consumed, whether or not the button is held.
        if (mouse->buttons() & Qt::LeftButton) move(mouse->globalPosition().toPoint() - dragFrom_);
        return true;
    }
    return GameWindow::eventFilter(watched, event);
}

}  // namespace kav::ui
