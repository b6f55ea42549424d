// The war-diary viewer: last night's diary under the side's header, with a print button.
// Shown without waiting; it stays above the other windows until the player closes it.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ui/controls/window_look.h"

class QPrinter;
class QTextEdit;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAVReport : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 464;
    static constexpr int kHeight = 461;

    // Loads the diary file at `path`; when it cannot be read the text view is hidden.
    frmKAVReport(Game& g, const QString& path, QWidget* parent = nullptr);

    // Where Print prints: the default printer unless a test gives another.
    std::function<std::unique_ptr<QPrinter>()> printerFor;

    // The print button: asks first, then prints the selection, or the whole diary when nothing
    // is selected, portrait on Letter paper. Where it could not be printed a notice says so.
    void Print();

    QLabel* Header() const { return lblHeader_; }
    QTextEdit* TextView() const { return RichTextBox1_; }
    PictureButton* PrintButton() const { return printButton_; }
    PictureButton* CloseMark() const { return closeMark_; }

private:
    Game& g_;
    QLabel* lblHeader_;
    QTextEdit* RichTextBox1_;
    PictureButton* printButton_;
    PictureButton* closeMark_;
};

// Prints `text` on `printer`, portrait on Letter paper; false when the printer would not
// start or failed.
bool PrintText(QPrinter& printer, const QString& text);

}  // namespace kav::ui
