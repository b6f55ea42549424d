// The file window (see frmKAVFile.h).
#include "ui/dialogs/frmKAVFile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "ports/controls/sounds.h"
#include "ports/game.h"
#include "rules/reports/sounds_and_clips.h"
#include "ui/application.h"
#include "ui/assets.h"
#include "ui/core_entry.h"
#include "ui/game_text.h"
#include "windows/display/window_state.h"

namespace kav::ui {

namespace {

QLabel* Caption(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(BoxFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QString FromStd(const std::string& s) { return QString::fromLocal8Bit(s.data(), qsizetype(s.size())); }

}  // namespace

frmKAVFile::frmKAVFile(Game& g, QWidget* parent) : GameWindow(parent, "frmKAVFile", QSize(kWidth, 200)), g_(g)
{
    CallCore(this, "Opening the file window", [&] { look_ = FileWindow_Load(g_); });
    SetBackgroundPicture(GamePictureFile("bitmaps/window.png"));
    lblTopic_ = AddTitleStrip("lblTopic", QRect(0, 0, kWidth, kTitleHeight), FromGameText(look_.title),
                              look_.british ? FromBgr(kBritishTitle) : QColor(Qt::black), Qt::white);

    Caption(this, "Label5", FromGameText(look_.folderCaption), QRect(16, 22, 200, 15));
    // The box under "Look in..." or "Save in..." names the folder the lists are open on (a drive
    // alone, "/" on a system of one root, would read as the place the game goes); its list holds
    // the folders from the drive down to it and the other drives, and a choice there opens the
    // lists on it.
    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName("Drive1");
    Drive1_->setGeometry(16, 40, kWidth - 32, 21);

    int y = 66;
    Dir1_ = new QListWidget(this);
    Dir1_->setObjectName("Dir1");
    Dir1_->setGeometry(16, y, kWidth - 32, look_.folderListHeight);
    y += look_.folderListHeight + 6;
    File1_ = new QListWidget(this);
    File1_->setObjectName("File1");
    File1_->setGeometry(16, y, kWidth - 32, look_.fileListHeight);
    y += look_.fileListHeight + 8;

    auto* nameCaption = Caption(this, "Label2", "File name:", QRect(16, y + 3, 70, 15));
    txtFileName_ = new QLineEdit(this);
    txtFileName_->setObjectName("txtFileName");
    txtFileName_->setGeometry(90, y, 170, 21);
    txtFileName_->installEventFilter(this);
    lblFileX_ = Caption(this, "lblFileX", FromGameText(look_.extension), QRect(264, y + 3, 50, 15));
    nameCaption->setVisible(look_.nameRow);
    txtFileName_->setVisible(look_.nameRow);
    lblFileX_->setVisible(look_.nameRow);
    if (look_.nameRow) y += 26;

    auto* passwordCaption = Caption(this, "Label3", "Password:", QRect(16, y + 3, 70, 15));
    txtPassW_ = new QLineEdit(this);
    txtPassW_->setObjectName("txtPassW");
    txtPassW_->setGeometry(90, y, 170, 21);
    txtPassW_->setEchoMode(QLineEdit::Password);
    txtPassW_->installEventFilter(this);
    passwordCaption->setVisible(look_.passwordRow);
    txtPassW_->setVisible(look_.passwordRow);
    if (look_.passwordRow) y += 26;

    y += 4;
    struct ButtonDesign {
        int index, raised, pressed, x;
    };
    for (const ButtonDesign& b : {ButtonDesign{0, 104, 105, 80}, ButtonDesign{1, 106, 107, 175}}) {
        auto* button = new PictureButton(this, "imgAnswer", b.raised, b.pressed, QRect(b.x, y, 75, 28));
        button->setProperty("index", b.index);
        button->onPress = [this] { Play_Sound(g_, Sound::Click); };
        buttons_[b.index] = button;
    }
    buttons_[0]->onAct = [this] { Ok(); };
    buttons_[1]->onAct = [this] { Cancel(); };
    const int height = y + 28 + 10;
    setFixedSize(kWidth, height);

    AddOutline(QRect(0, 0, kWidth, height));
    AddLine(QLine(2, 15, kWidth - 2, 15));
    AddLine(QLine(2, 15, 2, height - 3));
    AddLine(QLine(kWidth - 3, 15, kWidth - 3, height - 3));
    AddLine(QLine(2, height - 3, kWidth - 3, height - 3));

    // The box's lines are made again for the folder chosen, once the choice has been handled.
    connect(Drive1_, &QComboBox::activated, this, [this](int index) {
        const QString place = Drive1_->itemData(index).toString();
        QMetaObject::invokeMethod(this, [this, place] { ShowFolder(place); }, Qt::QueuedConnection);
    });
    connect(Dir1_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowFolder(item->data(Qt::UserRole).toString()); });
    connect(File1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        CallCore(this, "Choosing a file", [&] {
            txtFileName_->setText(FromStd(FileWindow_Choose(g_, FolderText(), item->text().toStdString())));
        });
    });
    connect(File1_, &QListWidget::itemDoubleClicked, this, &frmKAVFile::DoubleClick);

    QString start = FromStd(g_.SavedGamesFolder);
    if (start.isEmpty() || !QDir(start).exists()) start = InstallationFolder();
    ShowFolder(start);
    const QRect game = GameArea(this);
    move(game.left() + (game.width() - width()) / 2, game.top() + (game.height() - height) / 2);
}

void frmKAVFile::ShowFolder(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists()) return;
    folder_ = dir.absolutePath();
    QStringList path;
    for (QDir up(folder_);;) {
        path.prepend(up.absolutePath());
        if (!up.cdUp()) break;
    }
    root_ = path.front();
    // The box: the folders from the drive down to the open one, which it shows, then the other
    // drives.
    Drive1_->clear();
    for (const QString& step : path) Drive1_->addItem(FolderName(step), step);
    Drive1_->setCurrentIndex(Drive1_->count() - 1);
    for (const QFileInfo& drive : QDir::drives())
        if (QDir(drive.absoluteFilePath()) != QDir(root_)) Drive1_->addItem(FolderName(drive.absoluteFilePath()), drive.absoluteFilePath());
    // The folder list names the folder it is in: the folders from the drive down to it, one a
    // line and each a step further in, the open one selected; then its own folders, a step
    // further in again. Opening a line (a double-click) moves the lists to that folder.
    Dir1_->clear();
    int depth = 0;
    QListWidgetItem* open = nullptr;
    for (const QString& step : path) open = AddFolderLine(step, depth++);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        AddFolderLine(dir.absoluteFilePath(sub), depth);
    Dir1_->setCurrentItem(open);
    Dir1_->scrollToItem(open);
    FillFiles();
}

QString frmKAVFile::FolderName(const QString& folder)
{
    return QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
}

QListWidgetItem* frmKAVFile::AddFolderLine(const QString& folder, int depth)
{
    auto* line = new QListWidgetItem(QString(2 * depth, ' ') + FolderName(folder), Dir1_);
    line->setData(Qt::UserRole, folder);
    return line;
}

void frmKAVFile::FillFiles()
{
    File1_->clear();
    // File names are matched without regard to letter case.
    QDir dir(folder_);
    dir.setNameFilters({FromStd(look_.pattern)});
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) File1_->addItem(file);
}

std::string frmKAVFile::FolderText() const { return folder_.toStdString(); }

std::string frmKAVFile::DriveText() const { return QDir::toNativeSeparators(root_).toStdString(); }

void frmKAVFile::Ok()
{
    bool close = true;
    CallCore(this, "Loading or saving the game", [&] {
        if (Windows(g_).FileDialogMode == FileWindowMode::Save) {
            const SaveResult result = FileWindow_SaveOk(g_, FolderText(), DriveText(),
                                                        txtFileName_->text().toStdString(),
                                                        ToGameText(txtPassW_->text()));
            if (result == SaveResult::NotConfirmed) txtFileName_->clear();
            close = result == SaveResult::Saved;
            wrote_ = wrote_ || close;
        } else {
            FileWindow_LoadOk(g_, FolderText(), DriveText(), ToGameText(txtPassW_->text()));
        }
    });
    if (close) done(1);
}

void frmKAVFile::Cancel()
{
    CallCore(this, "Closing the file window", [&] { FileWindow_Cancel(g_); });
    done(0);
}

void frmKAVFile::DoubleClick(QListWidgetItem* item)
{
    CallCore(this, "Loading or saving the game", [&] {
        if (FileWindow_DoubleClick(g_, FolderText(), DriveText(), item->text().toStdString(),
                                   ToGameText(txtPassW_->text())))
            wrote_ = true;
    });
    done(1);
}

bool frmKAVFile::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == txtFileName_ || watched == txtPassW_)) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        const char c = text.size() == 1 ? text.at(0).toLatin1() : '\0';
        const bool refused = watched == txtFileName_ ? RefusedInFileName(c) : RefusedInPassword(c);
        if (refused) {
            CallCore(this, "A key", [&] { Play_Sound(g_, Sound::Buzzer); });
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && watched == txtPassW_) txtPassW_->clear();
    return GameWindow::eventFilter(watched, event);
}

void frmKAVFile::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool one = mods == Qt::ShiftModifier || mods == Qt::ControlModifier || mods == Qt::AltModifier;
    if (one) return;
    // Esc leaves the window as Cancel does: a load left so goes back to the set-up rather
    // than starting the campaign in memory.
    if (event->key() == Qt::Key_Escape) Cancel();
}

void frmKAVFile::reject()
{
    if (unloaded_) {
        GameWindow::reject();
        return;
    }
    Cancel();
}

void frmKAVFile::done(int result)
{
    // Every way of closing runs the window's closing steps once.
    if (!unloaded_) {
        unloaded_ = true;
        CallCore(this, "Closing the file window", [&] { FileWindow_Unload(g_); });
    }
    GameWindow::done(result);
}

}  // namespace kav::ui
