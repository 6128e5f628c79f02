#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <optional>

#include "style/page_style.h"

namespace quillbrook {

// The folder list: the chain of folders down to the current one, then its subfolders.
// Opening an entry (double-click or Enter) makes it the current folder.
class FolderList : public QTreeWidget {
    Q_OBJECT
  public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // Moves to folder; returns the reason when it cannot be read, and stays where it was.
    std::optional<QString> setPath(const QString& folder);

  signals:
    void pathChanged(const QString& path);
    void unreadable(const QString& folder, const QString& reason);

  protected:
    // Enter opens the folder and goes no further: it is not the window's Save or Load.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void open(QTreeWidgetItem* item);
    void rebuild();

    QString path_;
};

// Form3 "Save" and Form4 "Load": pick a folder and a file name for a settings file.
class FileBrowserWindow : public QWidget {
    Q_OBJECT
  public:
    using SettingsSource = std::function<PageStyleSettings()>;
    using SettingsSink = std::function<void(const PageStyleSettings&)>;

    static FileBrowserWindow* saveWindow(SettingsSource settings, QWidget* parent);
    static FileBrowserWindow* loadWindow(SettingsSink apply, QWidget* parent);

    FolderList* Dir1;
    QListWidget* File1;     // the folder's "*.mys" files
    QComboBox* Drive1;      // mounted file systems' roots
    QLineEdit* Text1;       // the file name
    QPushButton* Command2;  // "Cancel"
    QPushButton* Command1;  // "Save" or "Load"

  private:
    enum class Action { Save, Load };
    FileBrowserWindow(Action action, QWidget* parent);

    void driveChanged(int index);             // Drive1 Change
    void folderChanged();                     // Dir1 Change
    void fileClicked(QListWidgetItem* item);  // File1 Click
    void act();                               // Command1 Click
    void showDriveOf(const QString& folder);
    void save(QString path);
    void load(const QString& path);
    void complain(const QString& text);

    Action action_;
    SettingsSource source_;
    SettingsSink sink_;
};

}  // namespace quillbrook
