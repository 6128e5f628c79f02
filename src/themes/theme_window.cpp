/*
 * Runs the theme chooser dialog. reload rebuilds themes_ from listThemes, loaded_ from
 * loadSettingsFile and one list row per theme together, so a row index is also an index into both
 * vectors. Moving to a row hands that theme to apply_, which puts it in the main window's fields
 * at once; before_, read through current_ when the dialog opens, goes back through apply_ on
 * reject. Saving and removing change the files, then call reload.
 */
#include "themes/theme_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "settings_files/settings_file.h"
#include "ui/colour_swatch_palette.h"
#include "ui/controls.h"

namespace quillbrook {
namespace {

// The swatch row is 4 × 14 + 3 × 3 = 65 pixels wide and 14 high; the list's icon size is built
// from the same constants.
constexpr int kSwatch = 14, kSwatchGap = 3, kSwatches = 4;

// Background, text, link and link hover, as a row of small squares; a colour that does not
// read as one is left as an empty frame.
QIcon swatchesOf(const PageStyleSettings& s) {
    QPixmap row(kSwatches * kSwatch + (kSwatches - 1) * kSwatchGap, kSwatch);
    // Transparent, so the gaps and any empty square show the list behind.
    row.fill(Qt::transparent);
    QPainter painter(&row);
    int left = 0;
    for (const std::string* colour : {&s.BGC, &s.Text2, &s.Text3, &s.Text4}) {
        const QColor c = ColourSwatchPalette::colourOf(QString::fromStdString(*colour));
        if (c.isValid()) painter.fillRect(left, 0, kSwatch, kSwatch, c);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // A one-pixel pen draws a rectangle one pixel wider and taller than asked, so kSwatch - 1
        // makes the frame cover the same 14 by 14 square as the fill.
        painter.drawRect(left, 0, kSwatch - 1, kSwatch - 1);
        left += kSwatch + kSwatchGap;
    }
    return QIcon(row);
}

// The colours as a screen reader says them.
QString colourWords(const PageStyleSettings& s) {
    // The colours go in as stored, so an unset one is read out as nothing.
    return QString("Background %1, text %2, links %3, link hover %4")
        .arg(QString::fromStdString(s.BGC), QString::fromStdString(s.Text2),
             QString::fromStdString(s.Text3), QString::fromStdString(s.Text4));
}

QString fromPath(const std::string& path) {
    // The inverse of the QFile::encodeName calls in standardFolders, so a path shows as the text
    // it came from.
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

ThemeFolders ThemeWindow::standardFolders() {
    std::vector<std::string> data;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        // Each generic data location, in Qt's order, becomes a data folder for ourThemeFolders;
        // the writable one holds the user's folder.
        data.push_back(QFile::encodeName(folder).toStdString());
    }
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {ourThemeFolders(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                            data),
            QFile::encodeName(home).toStdString() + "/" + kUserThemesFolder};
}

// before_ is declared after current_, so current_ is already set when before_ calls it; before_
// keeps the fields as they were before any preview.
ThemeWindow::ThemeWindow(SettingsSource current, SettingsSink apply, QWidget* parent)
    : QDialog(parent),
      current_(std::move(current)),
      apply_(std::move(apply)),
      before_(current_()),
      folders_(standardFolders()) {
    setObjectName("ThemeWindow");
    ui::setUpWindow(this, "New from Theme", 7200, 6600);
    // The main window's fields stay as the list shows them until the choice is made.
    setWindowModality(Qt::WindowModal);

    auto* caption = new QLabel("&Themes:", this);
    ThemeList = new QListWidget(this);
    ThemeList->setObjectName("ThemeList");
    ThemeList->setAccessibleName("Themes");
    ThemeList->setIconSize(QSize(kSwatches * kSwatch + (kSwatches - 1) * kSwatchGap, kSwatch));
    ThemeList->setWordWrap(true);
    ThemeList->setSpacing(2);
    // With the buddy, Alt+T moves focus to the list.
    caption->setBuddy(ThemeList);

    Status = new QLabel(this);
    Status->setObjectName("Status");
    Status->setAccessibleName("Theme message");
    Status->setWordWrap(true);

    SaveTheme = new QPushButton("&Save as Theme...", this);
    SaveTheme->setObjectName("SaveTheme");
    RemoveTheme = new QPushButton("&Remove Theme", this);
    RemoveTheme->setObjectName("RemoveTheme");
    UseTheme = new QPushButton("&Use Theme", this);
    UseTheme->setObjectName("UseTheme");
    UseTheme->setDefault(true);
    CancelTheme = new QPushButton("Cancel", this);
    CancelTheme->setObjectName("CancelTheme");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SaveTheme);
    buttons->addWidget(RemoveTheme);
    buttons->addStretch();
    buttons->addWidget(UseTheme);
    buttons->addWidget(CancelTheme);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(ThemeList, 1);
    layout->addWidget(Status);
    layout->addLayout(buttons);

    // Each change of current row previews at once; reload blocks this signal while it rebuilds.
    connect(ThemeList, &QListWidget::currentRowChanged, this, &ThemeWindow::themeChosen);
    connect(SaveTheme, &QPushButton::clicked, this, &ThemeWindow::saveAsTheme);
    connect(RemoveTheme, &QPushButton::clicked, this, &ThemeWindow::removeTheme);
    // accept applies nothing more: the chosen theme went into the fields when its row became
    // current.
    connect(UseTheme, &QPushButton::clicked, this, &ThemeWindow::accept);
    connect(CancelTheme, &QPushButton::clicked, this, &ThemeWindow::reject);
    // No row is current at first, so the fields stay as they were and Use and Remove stay off
    // until a theme is chosen.
    reload({});
}

void ThemeWindow::reload(const QString& select) {
    // Without the blocker, clear and setCurrentRow would call themeChosen while themes_ and
    // loaded_ are half rebuilt, and would apply a theme nobody moved to.
    const QSignalBlocker quiet(ThemeList);
    ThemeList->clear();
    themes_ = listThemes(folders_);
    loaded_.clear();
    int selected = -1;
    for (const Theme& theme : themes_) {
        std::string error;
        // A file that cannot be read leaves an empty entry and no swatches; its reason is sought
        // only when its row is chosen.
        loaded_.push_back(loadSettingsFile(theme.path, error));
        const QString name = QString::fromStdString(theme.name);
        const QString description = theme.ours
                                        ? QString::fromStdString(theme.description)
                                        : QString("Your theme (%1)").arg(fromPath(theme.path));
        auto* item = new QListWidgetItem(name + "\n" + description, ThemeList);
        item->setData(Qt::AccessibleTextRole, name + ": " + description);
        if (loaded_.back()) {
            item->setIcon(swatchesOf(*loaded_.back()));
            item->setData(Qt::AccessibleDescriptionRole, colourWords(*loaded_.back()));
        }
        // Only a theme of the user's with exactly that name is selected, never one of ours.
        if (!select.isEmpty() && !theme.ours && name == select) selected = ThemeList->count() - 1;
    }
    ThemeList->setCurrentRow(selected);
    RemoveTheme->setEnabled(selected >= 0);
    UseTheme->setEnabled(selected >= 0);
}

void ThemeWindow::themeChosen(int row) {
    const bool chosen = row >= 0 && row < static_cast<int>(themes_.size());
    // row is -1 when no row is current; the && keeps both vectors from being indexed with it.
    RemoveTheme->setEnabled(chosen && !themes_[row].ours);
    UseTheme->setEnabled(chosen && loaded_[row].has_value());
    if (!chosen) return;
    if (!loaded_[row]) {
        // Read again, for the reason or in case the file was mended since the list was made.
        std::string error;
        loaded_[row] = loadSettingsFile(themes_[row].path, error);
        if (!loaded_[row]) {
            Status->setText(QString::fromStdString(cannotLoadMessage(themes_[row].path, error)));
            return;
        }
        // The read succeeded this time, so the theme can now be used.
        UseTheme->setEnabled(true);
    }
    Status->clear();
    apply_(*loaded_[row]);
}

void ThemeWindow::reject() {
    // The fields are put back before the dialog closes.
    apply_(before_);
    QDialog::reject();
}

void ThemeWindow::saveAsTheme() {
    bool ok = false;
    const QString name = QInputDialog::getText(this, "Save as Theme",
                                               "Theme name:", QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    const std::string chosen = name.toStdString();
    if (auto why = badThemeName(chosen)) {
        QMessageBox::warning(this, "Save as Theme", QString::fromStdString(*why));
        return;
    }
    // findTheme ignores case, so "dark" meets an existing "Dark"; ours are listed first, so a name
    // shared with one of ours is always refused.
    const Theme* taken = findTheme(themes_, chosen);
    if (taken != nullptr && taken->ours) {
        QMessageBox::warning(this, "Save as Theme",
                             "\"" + name + "\" is the name of one of Quillbrook's themes");
        return;
    }
    if (taken != nullptr &&
        QMessageBox::question(this, "Save as Theme",
                              "Replace your theme \"" + QString::fromStdString(taken->name) +
                                  "\"?") != QMessageBox::Yes) {
        return;
    }
    // A replaced theme keeps its file, whatever the letter case typed.
    const QString saved = taken != nullptr ? QString::fromStdString(taken->name) : name;
    // current_ is read now, so what is saved is the fields as they stand, a previewed theme
    // included.
    if (auto why = saveUserTheme(folders_, saved.toStdString(), current_())) {
        QMessageBox::warning(this, "Save as Theme", QString::fromStdString(*why));
        return;
    }
    // Selects the saved theme without applying it, since the fields already hold it.
    reload(saved);
    Status->setText("Saved your theme \"" + saved + "\".");
}

void ThemeWindow::removeTheme() {
    const int row = ThemeList->currentRow();
    if (row < 0 || themes_[row].ours) return;
    // A copy, since reload replaces themes_.
    const Theme theme = themes_[row];
    const QString name = QString::fromStdString(theme.name);
    if (QMessageBox::question(this, "Remove Theme", "Remove your theme \"" + name + "\"?") !=
        QMessageBox::Yes) {
        return;
    }
    if (auto why = removeUserTheme(theme)) {
        QMessageBox::warning(this, "Remove Theme", QString::fromStdString(*why));
        return;
    }
    // No row is current afterwards, so the fields keep the removed theme's preview until another
    // is chosen.
    reload({});
    Status->setText("Removed your theme \"" + name + "\".");
}

}  // namespace quillbrook
