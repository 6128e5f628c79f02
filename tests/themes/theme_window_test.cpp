/*
 * Tests the New from Theme window through the main window, driving it with real clicks and keys.
 * It covers listing shipped and user themes with swatches, applying a theme while moving through
 * the list and undoing it on close, keeping a chosen theme, and saving, replacing and removing
 * user themes. A polling helper answers the modal dialogs the window raises. Each test points the
 * data folder variables at the build's themes and at a temporary user folder.
 */
#include "themes/theme_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <array>
#include <deque>
#include <filesystem>

#include "app/main_window.h"
#include "sample_settings.h"
#include "scoped_environment.h"
#include "settings_files/settings_file.h"
#include "temp_dir.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

using testing::control;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;
namespace fs = std::filesystem;

const std::string kOurs = std::string(QUILLBROOK_DATA_FOLDER) + "/" + kOurThemesFolder;

// Answers the modal dialogs that show, in turn, each with the next step given; keeps the text
// of each message box.
class DialogAnswers {
  public:
    using Step = std::function<void(QWidget*)>;
    // The timer polls every 10 ms for the active modal dialog and answers it with the next step;
    // it stops when this object goes, so each test scopes one object to the dialogs it expects.
    explicit DialogAnswers(std::deque<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            // Any other modal widget is passed over, and a dialog already answered is left alone
            // while it closes, so no step is spent twice on one dialog.
            if (steps_.empty() || dialog == nullptr || dialog->property("answered").toBool() ||
                !(qobject_cast<QMessageBox*>(dialog) || qobject_cast<QInputDialog*>(dialog))) {
                return;
            }
            dialog->setProperty("answered", true);
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) texts << box->text();
            // The step is copied before it is popped, since popping destroys the stored function.
            const Step step = steps_.front();
            steps_.pop_front();
            step(dialog);
        });
        timer_.start();
    }
    bool allAnswered() const { return steps_.empty(); }
    QStringList texts;

  private:
    std::deque<Step> steps_;
    QTimer timer_;
};

// Types a name into the name dialog and presses Enter.
DialogAnswers::Step typeName(const QString& name) {
    return [name](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

DialogAnswers::Step press(QMessageBox::StandardButton which) {
    return [which](QWidget* dialog) {
        QAbstractButton* button = qobject_cast<QMessageBox*>(dialog)->button(which);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

PageStyleSettings loaded(const std::string& path) {
    std::string error;
    std::optional<PageStyleSettings> s = loadSettingsFile(path, error);
    // A load failure is recorded and default settings are returned, so the test can go on
    // comparing.
    EXPECT_TRUE(s) << error;
    return s.value_or(PageStyleSettings{});
}

class ThemeWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Ours are found in the data folders as an installed program finds them; the user's
        // in a temporary data folder.
        environment.set("XDG_DATA_HOME", userData.path().c_str());
        environment.set("XDG_DATA_DIRS", QUILLBROOK_DATA_FOLDER);
        // The data folders must come from the variables above, not from Qt's test folders.
        QStandardPaths::setTestModeEnabled(false);
        form1.show();
    }
    // Restores the test mode that the rest of the run expects.
    void TearDown() override { QStandardPaths::setTestModeEnabled(true); }
    // Triggering the menu action opens the window; the test fails if form1 holds no theme window
    // afterwards.
    ThemeWindow* open() {
        form1.NewFromTheme->trigger();
        EXPECT_TRUE(form1.themeWindow);
        return form1.themeWindow;
    }
    std::string userThemes() const { return userData / "Quillbrook/themes"; }
    // The shipped themes in their index order, read straight from the folder, to compare with the
    // window's list.
    static std::vector<Theme> ours() { return listThemes({{kOurs}, "/nonexistent"}); }
    static QStringList names(const QListWidget* list) {
        QStringList out;
        // An item's text is its name and, on a second line, its description; only the name is
        // kept.
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text().section('\n', 0, 0);
        return out;
    }

    // Declared in this order so the user folder exists before the environment names it. On
    // destruction, form1 goes first, then the variables are restored, then the folder is removed.
    TempDir userData;
    testing::ScopedEnvironment environment;
    Form1 form1;
};

TEST_F(ThemeWindowTest, ListsOursWithTheirSwatchesAndDescriptionsThenTheUsers) {
    fs::create_directories(userThemes());
    writeFile(userThemes() + "/mine.mys", testing::kDefaultSettingsBytes);
    ThemeWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "New from Theme");
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    // The second File menu entry is expected to open this window.
    EXPECT_EQ(form1.File->actions().at(1)->text(), "New from Theme...");
    EXPECT_TRUE(window->actions().contains(form1.Preview)) << "F5 opens the preview from the list";

    const std::vector<Theme> shipped = ours();
    ASSERT_GE(shipped.size(), 10u);
    QStringList expected;
    for (const Theme& t : shipped) expected << QString::fromStdString(t.name);
    expected << "mine";
    EXPECT_EQ(names(window->ThemeList), expected);
    const QListWidgetItem* first = window->ThemeList->item(0);
    EXPECT_EQ(first->text(),
              QString::fromStdString(shipped[0].name + "\n" + shipped[0].description));
    // A user theme's second line marks it as the user's and gives its file's path.
    EXPECT_EQ(window->ThemeList->item(expected.size() - 1)->text(),
              "mine\nYour theme (" + QString::fromStdString(userThemes()) + "/mine.mys)");

    // The swatches: background, text, link and link hover, left to right.
    const PageStyleSettings s = loaded(shipped[0].path);
    const QImage row = first->icon().pixmap(window->ThemeList->iconSize()).toImage();
    for (int k = 0; k < 4; ++k) {
        // One point is sampled inside each swatch and must have that swatch's colour.
        const std::string* colour = std::array{&s.BGC, &s.Text2, &s.Text3, &s.Text4}[k];
        EXPECT_EQ(row.pixelColor(k * 17 + 7, 7), QColor(QString::fromStdString(*colour)))
            << *colour;
    }
    EXPECT_EQ(first->data(Qt::AccessibleDescriptionRole).toString(),
              QString::fromStdString("Background " + s.BGC + ", text " + s.Text2 + ", links " +
                                     s.Text3 + ", link hover " + s.Text4));

    // Nothing is chosen yet: the fields are still the user's own.
    EXPECT_EQ(window->ThemeList->currentRow(), -1);
    EXPECT_FALSE(window->UseTheme->isEnabled());
    EXPECT_FALSE(window->RemoveTheme->isEnabled());
    for (QWidget* w :
         std::initializer_list<QWidget*>{window->ThemeList, window->SaveTheme, window->RemoveTheme,
                                         window->UseTheme, window->CancelTheme}) {
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty())
            << w->objectName().toStdString();
    }
}

TEST_F(ThemeWindowTest, MovingThroughTheListFillsTheFieldsAndCancelPutsThemBack) {
    const std::vector<Theme> shipped = ours();
    // The window is closed in each of three ways, and each is expected to undo the changes shown
    // so far.
    const std::pair<const char*, std::function<void(ThemeWindow*)>> closers[] = {
        {"Cancel", [](ThemeWindow* w) { QTest::mouseClick(w->CancelTheme, Qt::LeftButton); }},
        {"Escape", [](ThemeWindow* w) { QTest::keyClick(w->ThemeList, Qt::Key_Escape); }},
        {"title bar", [](ThemeWindow* w) { w->close(); }},
    };
    for (const auto& [how, close] : closers) {
        SCOPED_TRACE(how);
        // Settings are reset each round, so every way of closing must restore these same values.
        form1.setSettings(testing::awkwardSettings());
        ThemeWindow* window = open();
        ASSERT_NE(window, nullptr);
        window->ThemeList->setFocus();
        // From no current row, Down selects the first theme, and the fields are expected to take
        // its settings at once, before anything is confirmed.
        QTest::keyClick(window->ThemeList, Qt::Key_Down);
        EXPECT_EQ(form1.settings(), loaded(shipped[0].path));
        QTest::keyClick(window->ThemeList, Qt::Key_Down);
        const PageStyleSettings second = loaded(shipped[1].path);
        EXPECT_EQ(form1.settings(), second);
        // The preview's page style code is expected to be rebuilt from the theme's settings too.
        EXPECT_EQ(form1.previewPieces()[PreviewPiece::PageStyle], generatePageStyleCode(second));
        EXPECT_TRUE(window->UseTheme->isEnabled());

        close(window);
        // No event loop runs here, so pending deferred deletions are carried out explicitly before
        // checking that form1 no longer holds the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(form1.themeWindow);
        EXPECT_EQ(form1.settings(), testing::awkwardSettings());
    }
}

TEST_F(ThemeWindowTest, UseThemeKeepsTheChosenTheme) {
    const std::vector<Theme> shipped = ours();
    ThemeWindow* window = open();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->ThemeList->viewport(), Qt::LeftButton, {},
                      window->ThemeList->visualItemRect(window->ThemeList->item(2)).center());
    EXPECT_EQ(form1.settings(), loaded(shipped[2].path));
    QTest::mouseClick(window->UseTheme, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form1.themeWindow);
    EXPECT_EQ(form1.settings(), loaded(shipped[2].path));

    // From the keyboard: Enter in the list presses Use Theme.
    window = open();
    ASSERT_NE(window, nullptr);
    window->ThemeList->setFocus();
    // A freshly opened window has no current row, so Down lands on the first theme.
    QTest::keyClick(window->ThemeList, Qt::Key_Down);
    QTest::keyClick(window->ThemeList, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form1.themeWindow);
    EXPECT_EQ(form1.settings(), loaded(shipped[0].path));
}

TEST_F(ThemeWindowTest, SaveAsThemeKeepsTheFieldsAfterOursAndRemoveTakesItAwayOnceConfirmed) {
    const PageStyleSettings mine = testing::awkwardSettings();
    form1.setSettings(mine);
    ThemeWindow* window = open();
    ASSERT_NE(window, nullptr);
    const int shipped = window->ThemeList->count();
    {
        // Each DialogAnswers lives in its own block, so its timer stops before the next one is
        // made.
        DialogAnswers answers({typeName("My Look")});
        QTest::mouseClick(window->SaveTheme, Qt::LeftButton);
        EXPECT_TRUE(answers.allAnswered());
    }
    std::string error;
    const std::string path = userThemes() + "/My Look.mys";
    // The saved file must hold exactly the form's settings as the settings file writer renders
    // them.
    EXPECT_EQ(readFile(path), *settingsFileBytes(mine, error));
    ASSERT_EQ(window->ThemeList->count(), shipped + 1);
    EXPECT_EQ(names(window->ThemeList).last(), "My Look");
    // The new theme is expected last and current, so Remove works on it straight away.
    EXPECT_EQ(window->ThemeList->currentRow(), shipped);
    EXPECT_EQ(window->Status->text(), "Saved your theme \"My Look\".");
    EXPECT_TRUE(window->RemoveTheme->isEnabled());
    EXPECT_EQ(form1.settings(), mine);

    {
        DialogAnswers answers({press(QMessageBox::No)});
        QTest::mouseClick(window->RemoveTheme, Qt::LeftButton);
        EXPECT_EQ(answers.texts, QStringList{"Remove your theme \"My Look\"?"});
    }
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(window->ThemeList->count(), shipped + 1);
    {
        DialogAnswers answers({press(QMessageBox::Yes)});
        QTest::mouseClick(window->RemoveTheme, Qt::LeftButton);
        EXPECT_TRUE(answers.allAnswered());
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(window->ThemeList->count(), shipped);
    EXPECT_EQ(window->Status->text(), "Removed your theme \"My Look\".");

    // Ours cannot be removed.
    window->ThemeList->setCurrentRow(0);
    EXPECT_FALSE(window->RemoveTheme->isEnabled());
}

TEST_F(ThemeWindowTest, SaveAsThemeRefusesBadNamesAndOursAndAsksBeforeReplacing) {
    fs::create_directories(userThemes());
    writeFile(userThemes() + "/Kept.mys", testing::kDefaultSettingsBytes);
    form1.setSettings(testing::awkwardSettings());
    ThemeWindow* window = open();
    ASSERT_NE(window, nullptr);
    // Lower case shows that a shipped theme's name is refused without regard to case.
    const QString ourName = QString::fromStdString(ours()[0].name).toLower();
    struct Case {
        QString name;
        std::deque<DialogAnswers::Step> more;
        QString message;
    };
    // Each case types a name and answers one message box. The names are one with a slash, a
    // shipped theme's name, and an existing user theme's name in other case, whose replacement is
    // declined; that box names the stored theme.
    const Case cases[] = {
        {"a/b", {press(QMessageBox::Ok)}, "a theme's name cannot hold a \"/\""},
        {ourName,
         {press(QMessageBox::Ok)},
         "\"" + ourName + "\" is the name of one of Quillbrook's themes"},
        {"kept", {press(QMessageBox::No)}, "Replace your theme \"Kept\"?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        std::deque<DialogAnswers::Step> steps = c.more;
        // The name dialog comes first, so its answer goes in front of the case's own steps.
        steps.push_front(typeName(c.name));
        DialogAnswers answers(steps);
        QTest::mouseClick(window->SaveTheme, Qt::LeftButton);
        EXPECT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.texts, QStringList{c.message});
    }
    // None of the refused saves may write anything: Kept.mys is unchanged and no other file
    // appears, so "kept" did not make a second file differing only in case.
    EXPECT_EQ(readFile(userThemes() + "/Kept.mys"), testing::kDefaultSettingsBytes);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(userThemes())) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"Kept.mys"});

    // Yes replaces it.
    DialogAnswers answers({typeName("Kept"), press(QMessageBox::Yes)});
    QTest::mouseClick(window->SaveTheme, Qt::LeftButton);
    std::string error;
    EXPECT_EQ(readFile(userThemes() + "/Kept.mys"),
              *settingsFileBytes(testing::awkwardSettings(), error));
}

}  // namespace
}  // namespace quillbrook
