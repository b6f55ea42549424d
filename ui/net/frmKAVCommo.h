// The chat window: a bar at the bottom of the screen in which the two players of a network game
// type one-line messages to each other. Its rules are the core's (rules/net/chat.h); the window
// hands them its keys, clicks and timer ticks and shows what they leave.
#pragma once

#include <QLineEdit>
#include <QPoint>
#include <string>
#include <vector>

#include "ui/controls/window_look.h"

class QListWidget;
class QTimer;

namespace kav {
struct Game;
}

namespace kav::ui {

// The chat input: every typed character and click goes to the core first.
class ChatInput : public QLineEdit {
    Q_OBJECT

public:
    ChatInput(Game& g, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Game& g_;
};

class frmKAVCommo : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 734;
    static constexpr int kHeight = 72;
    // Where it stands on the 1024 x 768 screen when it is loaded.
    static constexpr QPoint kHome{225, 693};
    // The incoming list's two colours of the blink: the system's menu and window colours.
    static constexpr QRgb kMenuColour = qRgb(212, 208, 200);
    static constexpr QRgb kWindowColour = qRgb(255, 255, 255);

    frmKAVCommo(Game& g, QWidget* parent = nullptr);

    // The incoming list cleared and filled with `rows`.
    void List(const std::vector<std::string>& rows);
    void StartBlink();
    // Sends the input as the send button does.
    void Send();
    // One tick of the blink timer.
    void BlinkTick();

    QLabel* Title() const { return Label9_; }
    ChatInput* Input() const { return txtOMsg_; }
    QListWidget* Incoming() const { return lstIMsg_; }
    PictureButton* CloseButton() const { return close_; }
    PictureButton* SendButton() const { return send_; }
    QTimer* BlinkTimer() const { return Timer1_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetIncomingBackground(QRgb colour);

    Game& g_;
    QLabel* Label9_;
    PictureButton* close_;
    ChatInput* txtOMsg_;
    QListWidget* lstIMsg_;
    PictureButton* send_;
    QTimer* Timer1_;
    QPoint dragFrom_;
};


}  // namespace kav::ui
