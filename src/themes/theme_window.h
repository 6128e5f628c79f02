#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

#include "style/page_style.h"
#include "themes/theme_list.h"

namespace quillbrook {

// "New from Theme": the themes, each with its colours and description. Moving through the list
// puts the theme in the main window's fields at once, so the preview shows it; "Use Theme"
// keeps it, Cancel (or Escape, or closing) puts back the fields as they were when it opened.
// "Save as Theme..." keeps the current fields as a theme of the user's, which "Remove Theme"
// takes away again.
class ThemeWindow : public QDialog {
    Q_OBJECT
  public:
    using SettingsSource = std::function<PageStyleSettings()>;
    using SettingsSink = std::function<void(const PageStyleSettings&)>;

    ThemeWindow(SettingsSource current, SettingsSink apply, QWidget* parent);

    // Ours where the program is run from or installed, or in the data folders; the user's in
    // the user's data folder.
    static ThemeFolders standardFolders();

    QListWidget* ThemeList;
    QLabel* Status;  // why a theme cannot be shown, or what was saved or removed
    QPushButton *SaveTheme, *RemoveTheme, *UseTheme, *CancelTheme;

    void reject() override;

  private:
    void reload(const QString& select);
    void themeChosen(int row);
    void saveAsTheme();
    void removeTheme();

    SettingsSource current_;
    SettingsSink apply_;
    PageStyleSettings before_;
    ThemeFolders folders_;
    std::vector<Theme> themes_;
    std::vector<std::optional<PageStyleSettings>> loaded_;  // nothing: it cannot be read
};

}  // namespace quillbrook
