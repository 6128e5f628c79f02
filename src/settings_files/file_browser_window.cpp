#include "settings_files/file_browser_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStorageInfo>
#include <QStyle>

#include "common/text_file.h"
#include "settings_files/settings_file.h"
#include "ui/controls.h"

namespace quillbrook {
namespace {

constexpr int kPathRole = Qt::UserRole;

// Why a folder cannot be listed, or nothing.
std::optional<QString> unreadableReason(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists()) return QStringLiteral("No such file or directory");
    if (!info.isDir()) return QStringLiteral("Not a directory");
    if (!info.isReadable() || !info.isExecutable()) return QStringLiteral("Permission denied");
    return std::nullopt;
}

// Folder and name joined by exactly one separator, also at the root.
QString joinPath(const QString& folder, const QString& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The mounted file systems' roots, "/" first.
QStringList driveRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Bind-mounted single files are volumes too, but nothing to browse.
        if (volume.isValid() && volume.isReady() && QFileInfo(root).isDir() &&
            !roots.contains(root)) {
            roots << root;
        }
    }
    roots.removeAll(QStringLiteral("/"));
    roots.sort();
    roots.prepend(QStringLiteral("/"));
    return roots;
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(8);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { open(item); });
}

std::optional<QString> FolderList::setPath(const QString& folder) {
    if (auto reason = unreadableReason(folder)) return reason;
    path_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    rebuild();
    emit pathChanged(path_);
    return std::nullopt;
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

void FolderList::open(QTreeWidgetItem* item) {
    const QString folder = item->data(0, kPathRole).toString();
    if (folder == path_) return;
    if (auto reason = setPath(folder)) emit unreadable(folder, *reason);
}

void FolderList::rebuild() {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [](QTreeWidgetItem* item, const QString& text, const QString& path,
                  const QIcon& icon) {
        item->setText(0, text);
        item->setData(0, kPathRole, path);
        item->setIcon(0, icon);
        return item;
    };

    // The chain of open folders from the root down to the current one.
    QTreeWidgetItem* current = add(new QTreeWidgetItem(this), "/", "/", openIcon);
    QString walked = QStringLiteral("/");
    for (const QString& part : path_.split('/', Qt::SkipEmptyParts)) {
        walked = joinPath(walked, part);
        current = add(new QTreeWidgetItem(current), part, walked, openIcon);
    }
    const QStringList subfolders =
        QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders) {
        add(new QTreeWidgetItem(current), name, joinPath(path_, name), closedIcon);
    }
    expandAll();
    setCurrentItem(current);
    scrollToItem(current);
}

FileBrowserWindow* FileBrowserWindow::saveWindow(SettingsSource settings, QWidget* parent) {
    auto* window = new FileBrowserWindow(Action::Save, parent);
    window->source_ = std::move(settings);
    return window;
}

FileBrowserWindow* FileBrowserWindow::loadWindow(SettingsSink apply, QWidget* parent) {
    auto* window = new FileBrowserWindow(Action::Load, parent);
    window->sink_ = std::move(apply);
    return window;
}

FileBrowserWindow::FileBrowserWindow(Action action, QWidget* parent)
    : QWidget(parent), action_(action) {
    const bool saving = action == Action::Save;
    setObjectName(saving ? "Form3" : "Form4");

    Dir1 = new FolderList(this);
    Dir1->setObjectName("Dir1");
    ui::place(Dir1, 120, 120, 2295, 2115);
    File1 = new QListWidget(this);
    File1->setObjectName("File1");
    ui::place(File1, 2520, 120, 2055, 2040);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName("Drive1");
    Drive1->addItems(driveRoots());
    for (int i = 0; i < Drive1->count(); ++i) {
        Drive1->setItemIcon(i, style()->standardIcon(QStyle::SP_DriveHDIcon));
    }
    ui::wheelOnlyWhenFocused(Drive1);
    ui::place(Drive1, 120, 2280, 2295, 315);
    Text1 = ui::addLineEdit(this, "Text1", 2520, 2280, 2055, 285);
    Command2 = ui::addButton(this, "Command2", "Cancel", 120, 2760, 1215, 375);
    Command1 = ui::addButton(this, "Command1", saving ? "Save" : "Load", 3360, 2760, 1215, 375);

    connect(Drive1, &QComboBox::activated, this, &FileBrowserWindow::driveChanged);
    connect(Dir1, &FolderList::pathChanged, this, &FileBrowserWindow::folderChanged);
    connect(Dir1, &FolderList::unreadable, this, [this](const QString& folder, const QString& why) {
        complain(QStringLiteral("Could not open the folder \"%1\": %2").arg(folder, why));
    });
    // Only the user's choice names the file: a click, or the keyboard moving the selection.
    // The row the list makes current when it takes the focus is no choice and selects nothing.
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = File1->selectedItems();
        if (!chosen.isEmpty()) fileClicked(chosen.front());
    });
    // Clicking the already chosen file again takes its name back after an edit; Enter on a
    // file takes its name before the window acts on it.
    connect(File1, &QListWidget::itemClicked, this, &FileBrowserWindow::fileClicked);
    connect(File1, &QListWidget::itemActivated, this, &FileBrowserWindow::fileClicked);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &FileBrowserWindow::act);
    // Enter anywhere but on Cancel acts, as a click on the action button does.
    Command1->setDefault(true);

    // Named as the user sees them: the lists and the drives by what they hold.
    Dir1->setAccessibleName("Folders");
    File1->setAccessibleName("Files");
    ui::nameField(Drive1, "Drives");
    Text1->setAccessibleName("File name");
    // Reading order; the focus starts in the name box (below).
    setTabOrder(Dir1, File1);
    setTabOrder(File1, Drive1);
    setTabOrder(Drive1, Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);

    ui::setUpWindow(this, saving ? "Save" : "Load", 4680, 3390, ui::Placement::SystemDefault);
    // After the window is set up, which would otherwise leave the focus to the first control.
    Text1->setFocus();

    // Start where the program was started from.
    if (Dir1->setPath(QDir::currentPath())) Dir1->setPath(QDir::rootPath());
}

void FileBrowserWindow::driveChanged(int index) {
    const QString root = Drive1->itemText(index);
    if (auto reason = Dir1->setPath(root)) {
        showDriveOf(Dir1->path());
        complain(QStringLiteral("Could not open the drive \"%1\": %2").arg(root, *reason));
    }
}

void FileBrowserWindow::folderChanged() {
    File1->clear();
    File1->addItems(
        QDir(Dir1->path()).entryList({"*.mys"}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    showDriveOf(Dir1->path());
}

void FileBrowserWindow::showDriveOf(const QString& folder) {
    const int index = Drive1->findText(QStorageInfo(folder).rootPath());
    if (index >= 0) Drive1->setCurrentIndex(index);
}

void FileBrowserWindow::fileClicked(QListWidgetItem* item) {
    if (item != nullptr) Text1->setText(item->text());
}

void FileBrowserWindow::act() {
    if (Text1->text().isEmpty()) {
        complain(QStringLiteral("Type a file name, or pick a file from the list."));
        return;
    }
    // The folder shown and the name typed at the moment of the click.
    const QString path = joinPath(Dir1->path(), Text1->text());
    if (action_ == Action::Save) {
        save(path);
    } else {
        load(path);
    }
}

void FileBrowserWindow::save(QString path) {
    if (!path.endsWith(QStringLiteral(".mys"), Qt::CaseInsensitive)) path += QStringLiteral(".mys");
    const PageStyleSettings settings = source_();
    std::string reason;
    const std::optional<std::string> bytes = settingsFileBytes(settings, reason);
    if (!bytes) {
        if (auto bad = findUnstorableText(settings)) {
            // Name the field as the main window labels it.
            const QWidget* field =
                parentWidget()
                    ? parentWidget()->findChild<QWidget*>(QString::fromStdString(bad->field))
                    : nullptr;
            if (field != nullptr && !field->accessibleName().isEmpty()) {
                bad->field = field->accessibleName().toStdString() + " (" + bad->field + ")";
            }
            reason = bad->message();
        }
        complain(QString::fromStdString(cannotSaveMessage(path.toStdString(), reason)));
        return;
    }
    if (auto why = writeFileAtomically(localPath(path), *bytes)) {
        complain(QString::fromStdString(cannotSaveMessage(path.toStdString(), *why)));
        return;
    }
    close();
}

void FileBrowserWindow::load(const QString& path) {
    std::string reason;
    const std::optional<PageStyleSettings> settings = loadSettingsFile(localPath(path), reason);
    if (!settings) {
        complain(QString::fromStdString(cannotLoadMessage(path.toStdString(), reason)));
        return;
    }
    sink_(*settings);
    close();
}

void FileBrowserWindow::complain(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    // Paths and names are shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace quillbrook
