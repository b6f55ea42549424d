// The planning assistant: a small window of raid-planning hints that the raid planner brings
// up in the first week of an easy campaign. It can be dragged by its header.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

#include "ui/controls/window_look.h"

class QTextEdit;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmPopUp : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 110;
    static constexpr QPoint kPlace{200, 80};

    // Loads the hints from `path`; when they cannot be read the text view is hidden.
    frmPopUp(Game& g, const QString& path, QWidget* parent = nullptr);

    QLabel* Header() const { return lblHeader_; }
    QTextEdit* TextView() const { return RichTextBox1_; }
    PictureButton* CloseMark() const { return closeMark_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& g_;
    QLabel* lblHeader_;
    QTextEdit* RichTextBox1_;
    PictureButton* closeMark_;
    std::optional<QPoint> dragOffset_;
};

}  // namespace kav::ui
