// The file window: drive, folder and file lists filtered by the mode's pattern, the file-name
// row when saving and the password row in a game by e-mail, OK and Cancel. What OK, Cancel and a
// double-click do to the campaign is decided by the core (windows/dialogs/file_window.h); the
// window passes it the folder, drive, name and password.
#pragma once

#include <QString>

#include "ui/controls/window_look.h"
#include "windows/dialogs/file_window.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace kav {
struct Game;
}

namespace kav::ui {

class frmKAVFile : public GameWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 330;

    // Loads the window for the mode in FileDialogMode, opening on SavedGamesFolder.
    frmKAVFile(Game& g, QWidget* parent = nullptr);

    // The folder the lists show, and moving them to another.
    QString Folder() const { return folder_; }
    void ShowFolder(const QString& folder);

    QListWidget* Folders() const { return Dir1_; }
    QListWidget* Files() const { return File1_; }
    QLineEdit* NameBox() const { return txtFileName_; }
    QLineEdit* PasswordBox() const { return txtPassW_; }
    QLabel* Title() const { return lblTopic_; }
    QLabel* Extension() const { return lblFileX_; }
    PictureButton* OkButton() const { return buttons_[0]; }
    PictureButton* CancelButton() const { return buttons_[1]; }

    // True once the window has written a game or turn file.
    bool Wrote() const { return wrote_; }

    // Closes the window; its closing steps run once, whichever way it closes.
    void done(int result) override;
    // The window manager's close (and any other refusal of the window) is the Cancel button's.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillFiles();
    // A folder as the lists name it: a drive by its path, any other folder by its own name.
    static QString FolderName(const QString& folder);
    // A line of the folder list for `folder`, `depth` steps in from the drive.
    QListWidgetItem* AddFolderLine(const QString& folder, int depth);
    void Ok();
    void Cancel();
    void DoubleClick(QListWidgetItem* item);
    std::string FolderText() const;
    std::string DriveText() const;

    Game& g_;
    FileWindowLook look_;
    QString folder_;
    QString root_;  // the drive the open folder is on
    bool unloaded_ = false;
    bool wrote_ = false;
    QLabel* lblTopic_;
    QComboBox* Drive1_;
    QListWidget* Dir1_;
    QListWidget* File1_;
    QLineEdit* txtFileName_;
    QLabel* lblFileX_;
    QLineEdit* txtPassW_;
    PictureButton* buttons_[2] = {};
};

}  // namespace kav::ui
