// The main window of the game: a fixed 1024x768 layout that every panel and map sits in.
#pragma once

#include <QWidget>

namespace kav::ui {

class frmKAV : public QWidget {
    Q_OBJECT

public:
    static constexpr int LayoutWidth = 1024;
    static constexpr int LayoutHeight = 768;

    explicit frmKAV(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kav::ui
