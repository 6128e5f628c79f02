/*
 * Tests the Save and Load windows that Form1 opens from its menu, driving them with the mouse and
 * keyboard and then checking the messages, the files on disk and Form1's settings. Each test gets
 * a fresh temporary folder holding three settings files in different cases, one text file and a
 * subfolder, and that folder is made the current one. The helpers open a window by triggering its
 * menu action, click entries in the folder and file lists, type a name and press the action
 * button. closed() checks whether the window object has been deleted. Failure cases check that the
 * window stays open, that no file changed and that the settings are as they were.
 */
#include "settings_files/file_browser_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <cerrno>
#include <filesystem>

#include "app/code_window.h"
#include "app/main_window.h"
#include "file_failures.h"
#include "message_catcher.h"
#include "sample_settings.h"
#include "settings_files/settings_file.h"
#include "temp_dir.h"
#include "wheel.h"
#include "window_controls.h"

// Readable failure output for Qt's string lists.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '"' << list.join("\", \"").toStdString() << '"';
}

namespace quillbrook {
namespace {

using testing::awkwardSettings;
// Bytes of a settings file with the defaults. Tests use them to seed files and to prove a file was
// left untouched.
const QByteArray kDefaultBytes = QByteArray::fromStdString(testing::kDefaultSettingsBytes);

// The system's text for an error, in the language the tests run in, as the windows show it.
QString systemText(int errorNumber) {
    // Returned as a QString so it can be joined straight into the expected message texts.
    return QString::fromStdString(testing::systemText(errorNumber));
}

// A file that cannot be opened gives a marker text that none of the expected contents here equals,
// so a missing file fails the comparison instead of passing quietly.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The ASSERT here leaves only this helper, because ASSERT in a void function just returns from it;
// the calling test keeps running after the failure is recorded.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Keeps the list's own order, so the comparisons also check the order in which the window sorts
// its files.
QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

using testing::MessageCatcher;

// Members are declared in the order their setup needs. The temporary folder exists before folder
// reads its path, and form1 is destroyed first, before the folder goes.
class FileBrowserWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The subfolder must exist before sub/inner.mys is written, or that writeBytes fails.
        QDir(folder).mkpath("sub");
        writeBytes(path("style.mys"), kDefaultBytes);
        writeBytes(path("Other.MYS"), kDefaultBytes);
        writeBytes(path("notes.txt"), "not settings");
        writeBytes(path("sub/inner.mys"), kDefaultBytes);
        // The earlier folder is kept so that TearDown can switch back before the temporary folder
        // is removed.
        previousFolder = QDir::currentPath();
        // The windows open at the current folder, as the first test checks, so this makes the
        // starting listing known.
        QDir::setCurrent(folder);
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    // Uses the canonical folder so that paths built here compare equal to the paths the windows
    // report, even when the temporary folder is reached through a link.
    QString path(const QString& name) const { return folder + "/" + name; }

    // Form1 keeps the Save window in form3 and the Load window in form4. Triggering the action
    // again returns the window already shown instead of a new one.
    FileBrowserWindow* open(QAction* item) {
        item->trigger();
        return item == form1.Save ? form1.form3 : form1.form4;
    }

    // Matches every entry of the tree with the wildcard, then picks the one whose stored full path
    // equals the target. If none matches, the failure is recorded but the test goes on.
    static void openFolder(FolderList* list, const QString& target) {
        const QList<QTreeWidgetItem*> found =
            list->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive);
        for (QTreeWidgetItem* item : found) {
            if (item->data(0, Qt::UserRole).toString() != target) continue;
            // Scrolled into view first so that the item's rectangle lies inside the viewport and
            // the clicks land on it.
            list->scrollToItem(item);
            // As a user does it: the first click, then the press that makes it a double-click.
            const QPoint centre = list->visualItemRect(item).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
            return;
        }
        ADD_FAILURE() << "no entry for " << target.toStdString();
    }

    // The name must match exactly one entry, or the helper stops before clicking.
    static void clickFile(QListWidget* list, const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
    }

    // Types the name and presses the action button.
    static void act(FileBrowserWindow* window, const QString& name) {
        // Cleared first so the typed name replaces whatever a click or an earlier case left in the
        // box.
        window->Text1->clear();
        QTest::keyClicks(window->Text1, name);
        QTest::mouseClick(window->Command1, Qt::LeftButton);
    }

    // Watches the QPointer by reference until it becomes null, which means the window was deleted,
    // not just hidden. Failure cases pass 200 ms, so a window that stays open costs only a short
    // wait.
    bool closed(QAction* item, int waitMs = 2000) {
        QPointer<FileBrowserWindow>& slot = item == form1.Save ? form1.form3 : form1.form4;
        return QTest::qWaitFor([&] { return slot.isNull(); }, waitMs);
    }

    // Hidden entries are listed too, so a leftover hidden file from a failed save shows up as a
    // difference.
    QStringList folderEntries() const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // Must stay above folder: members are built in declaration order, and folder's initializer
    // reads tmp.path().
    testing::TempDir tmp;
    QString folder = QDir(QString::fromStdString(tmp.path())).canonicalPath();
    QString previousFolder;
    Form1 form1;
};

// Both menu actions open their own window, and triggering one again shows the same window.
TEST_F(FileBrowserWindowTest, BothWindowsOpenAtTheCurrentFolderWithTheirLayout) {
    struct Case {
        QAction* item;
        const char* name;
        const char* caption;
    };
    for (const Case& c : {Case{form1.Save, "Form3", "Save"}, Case{form1.Load, "Form4", "Load"}}) {
        SCOPED_TRACE(c.caption);
        EXPECT_TRUE(c.item->isEnabled());
        FileBrowserWindow* window = open(c.item);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), c.name);
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(window->Command1->text(), c.caption);
        EXPECT_EQ(window->Command2->text(), "Cancel");
        EXPECT_TRUE(window->isWindow());
        EXPECT_FALSE(window->isModal());
        EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(window->size(), QSize(312, 226));
        EXPECT_EQ(window->File1->geometry(), QRect(168, 8, 137, 136));

        EXPECT_EQ(window->Dir1->path(), folder);
        EXPECT_EQ(window->Dir1->currentItem()->data(0, Qt::UserRole).toString(), folder);
        // Only the .mys files are listed, in any case (Other.MYS is there), while notes.txt and
        // the subfolder are not.
        EXPECT_EQ(texts(window->File1), QStringList({"Other.MYS", "style.mys"}));
        EXPECT_EQ(window->Drive1->itemText(0), "/");
        EXPECT_EQ(window->Text1->text(), "");

        // A second menu command shows the same window.
        EXPECT_EQ(open(c.item), window);
    }
    // Save and Load never share a window.
    EXPECT_NE(form1.form3.data(), static_cast<QWidget*>(form1.form4.data()));
}

// A double-click on a folder entry changes both the folder shown and the file listing.
TEST_F(FileBrowserWindowTest, OpeningAFolderListsItsSettingsFiles) {
    FileBrowserWindow* window = open(form1.Load);
    openFolder(window->Dir1, path("sub"));
    EXPECT_EQ(window->Dir1->path(), path("sub"));
    EXPECT_EQ(texts(window->File1), QStringList({"inner.mys"}));

    // The folder above is in the chain and opens the same way.
    openFolder(window->Dir1, folder);
    EXPECT_EQ(window->Dir1->path(), folder);
    EXPECT_EQ(texts(window->File1), QStringList({"Other.MYS", "style.mys"}));
}

TEST_F(FileBrowserWindowTest, PickingADriveMovesTheFolderList) {
    FileBrowserWindow* window = open(form1.Save);
    openFolder(window->Dir1, path("sub"));
    QComboBox* drives = window->Drive1;
    // This test's folder stands in for a second drive, so the files listed are known.
    drives->addItem(folder);
    testing::pickFromList(drives, folder);
    EXPECT_EQ(window->Dir1->path(), folder);
    EXPECT_EQ(texts(window->File1), QStringList({"Other.MYS", "style.mys"}));

    testing::pickFromList(drives, "/");
    EXPECT_EQ(window->Dir1->path(), "/");
}

// The folder exists when the window opens, so it has an entry in the list, and is removed before
// the entry is opened, so opening it fails.
TEST_F(FileBrowserWindowTest, AFolderThatCannotBeReadIsReportedAndTheWindowStaysUsable) {
    QDir(folder).mkpath("gone");
    FileBrowserWindow* window = open(form1.Load);
    QDir(folder).rmdir("gone");
    MessageCatcher messages;
    openFolder(window->Dir1, path("gone"));
    EXPECT_EQ(messages.texts(), QStringList({"Could not open the folder \"" + path("gone") +
                                             "\": No such file or directory"}));
    EXPECT_EQ(window->Dir1->path(), folder);
    EXPECT_EQ(texts(window->File1), QStringList({"Other.MYS", "style.mys"}));
    openFolder(window->Dir1, path("sub"));
    EXPECT_EQ(window->Dir1->path(), path("sub"));
}

TEST_F(FileBrowserWindowTest, ClickingAFileFillsTheNameBox) {
    FileBrowserWindow* window = open(form1.Save);
    clickFile(window->File1, "style.mys");
    EXPECT_EQ(window->Text1->text(), "style.mys");
    QTest::keyClicks(window->Text1, "x");
    clickFile(window->File1, "style.mys");  // the same file again takes its name back
    EXPECT_EQ(window->Text1->text(), "style.mys");
    clickFile(window->File1, "Other.MYS");
    EXPECT_EQ(window->Text1->text(), "Other.MYS");
}

// Each press joins the folder shown and the box's text at that moment. Typed in the test folder,
// then sub opened, then the root set: three different paths, with "/no-such-settings" at the root
// and no doubled separator. Enter acts like the button, and an empty box gives the prompt.
TEST_F(FileBrowserWindowTest, TheButtonActsOnTheFolderShownAndTheNameTypedThen) {
    FileBrowserWindow* window = open(form1.Load);
    MessageCatcher messages;
    QTest::keyClicks(window->Text1, "no-such-settings");
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    // A folder opened after typing counts at once.
    openFolder(window->Dir1, path("sub"));
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    // At the root the folder already ends in the separator: no second one.
    window->Dir1->setPath("/");
    QTest::keyClick(window->Text1, Qt::Key_Enter);
    window->Text1->clear();
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    const QString missing = "\": " + systemText(ENOENT);
    EXPECT_EQ(messages.texts(),
              QStringList({"Could not load \"" + path("no-such-settings") + missing,
                           "Could not load \"" + path("sub/no-such-settings") + missing,
                           "Could not load \"/no-such-settings" + missing,
                           "Type a file name, or pick a file from the list."}));
    EXPECT_TRUE(window->isVisible());
}

// Each case seeds the target with "earlier" so a real replacement is checked. .mys is added only
// when the name lacks it in any case ("Upper.MyS" stays as it is), and a relative subfolder is
// honoured.
TEST_F(FileBrowserWindowTest, SaveWritesTheFileAndClosesTheWindow) {
    struct Case {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"mine", "mine.mys"},
        {"style.mys", "style.mys"},  // an existing file is replaced, no second extension
        {"Upper.MyS", "Upper.MyS"},
        {"sub/inner", "sub/inner.mys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        writeBytes(path(c.written), "earlier");
        form1.setSettings(awkwardSettings());
        act(open(form1.Save), c.typed);
        EXPECT_TRUE(closed(form1.Save));
        std::string error;
        const auto loaded = loadSettingsFile(path(c.written).toStdString(), error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(*loaded, awkwardSettings());
        EXPECT_FALSE(QFile::exists(path(c.written) + ".mys"));
    }
    // No extra file appears beside the ones written: no doubled extension and nothing left from
    // the writes.
    EXPECT_EQ(folderEntries(),
              QStringList({"Other.MYS", "Upper.MyS", "mine.mys", "notes.txt", "style.mys", "sub"}));
}

// New empties the settings, so the Load that follows must bring back every value, including the
// partly checked box.
TEST_F(FileBrowserWindowTest, SaveThenLoadRestoresEverySetting) {
    form1.setSettings(awkwardSettings());
    act(open(form1.Save), "round");
    ASSERT_TRUE(closed(form1.Save));

    form1.New->trigger();
    ASSERT_EQ(form1.settings(), PageStyleSettings::emptied());
    FileBrowserWindow* window = open(form1.Load);
    clickFile(window->File1, "round.mys");
    QTest::mouseClick(window->Command1, Qt::LeftButton);
    EXPECT_TRUE(closed(form1.Load));
    EXPECT_EQ(form1.settings(), awkwardSettings());
    EXPECT_EQ(form1.Check[1]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(form1.Check[0]->checkState(), Qt::Checked);
}

// A file literally named style, with a black background, sits beside style.mys, which holds the
// defaults. Loading "style" must read the former, so Load never adds .mys.
TEST_F(FileBrowserWindowTest, LoadUsesTheNameAsTyped) {
    QByteArray bytes = kDefaultBytes;
    bytes.replace(0, 2, "\"000000\"");
    writeBytes(path("style"), bytes);  // beside style.mys, which holds the defaults
    form1.New->trigger();
    act(open(form1.Load), "style");
    EXPECT_TRUE(closed(form1.Load));
    PageStyleSettings expected;
    expected.BGC = "000000";
    EXPECT_EQ(form1.settings(), expected);
}

// taken.mys is a folder, so saving to "taken" fails with EISDIR. In the double quote case the
// target is style.mys, which must keep its default bytes.
TEST_F(FileBrowserWindowTest, FailedSaveReportsKeepsTheWindowAndWritesNothing) {
    QDir(folder).mkpath("taken.mys");
    struct Case {
        const char* what;
        QString typed;
        QString combo5;
        QString message;
    };
    const Case cases[] = {
        {"empty name", "", "Arial", "Type a file name, or pick a file from the list."},
        {
            "double quote",
            "style",
            "Say \"hi\"",
            "Could not save \"" + path("style.mys") +
                "\": Text Font (Combo5) cannot be saved: it holds a double quote",
        },
        {
            "outside the code page",
            "fresh",
            "\u2603",
            "Could not save \"" + path("fresh.mys") +
                "\": Text Font (Combo5) cannot be saved: it holds the character \"\u2603\", which "
                "the file cannot store",
        },
        {"a folder", "taken", "Arial",
         "Could not save \"" + path("taken.mys") + "\": " + systemText(EISDIR)},
        {"missing folder", "nowhere/style", "Arial",
         "Could not save \"" + path("nowhere/style.mys") + "\": " + systemText(ENOENT)},
        {"name too long", QString(300, 'n'), "Arial",
         "Could not save \"" + path(QString(300, 'n') + ".mys") +
             "\": " + systemText(ENAMETOOLONG)},
    };
    // Captured after taken.mys was made, so each case must leave the listing exactly like this.
    const QStringList entries = folderEntries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changes Form1's settings before they are captured, so before already holds the value
        // that cannot be saved.
        form1.Combo5->setEditText(c.combo5);
        const PageStyleSettings before = form1.settings();
        FileBrowserWindow* window = open(form1.Save);
        MessageCatcher messages;
        act(window, c.typed);
        EXPECT_EQ(messages.texts(), QStringList({c.message}));
        EXPECT_FALSE(closed(form1.Save, 200));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(form1.settings(), before);
        EXPECT_EQ(folderEntries(), entries);
        EXPECT_EQ(readBytes(path("style.mys")), kDefaultBytes);
    }
}

// The size limit lasts only for the scope. The write stops at 16 bytes with EFBIG, and after the
// scope the same save succeeds.
TEST_F(FileBrowserWindowTest, ASaveFailingPartwayKeepsTheEarlierFile) {
    writeBytes(path("style.mys"), "earlier");
    const QStringList entries = folderEntries();
    form1.setSettings(awkwardSettings());
    FileBrowserWindow* window = open(form1.Save);
    MessageCatcher messages;
    {
        testing::FileSizeLimit sixteenBytes(16);  // as a disk that fills up during the write
        act(window, "style");
    }
    EXPECT_EQ(messages.texts(),
              QStringList({"Could not save \"" + path("style.mys") + "\": " + systemText(EFBIG)}));
    ASSERT_FALSE(closed(form1.Save, 200));
    EXPECT_EQ(readBytes(path("style.mys")), "earlier");
    EXPECT_EQ(folderEntries(), entries);  // no half-written file left beside it

    // Once there is room again, the same save goes through.
    act(window, "style");
    EXPECT_TRUE(closed(form1.Save));
    std::string error;
    const auto saved = loadSettingsFile(path("style.mys").toStdString(), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(*saved, awkwardSettings());
}

TEST_F(FileBrowserWindowTest, FailedLoadReportsKeepsTheWindowAndChangesNothing) {
    // Dropping the last three bytes leaves 24 settings, as the expected message says. Putting
    // "7\r\n" back in their place makes item 25 hold 7.
    writeBytes(path("short.mys"), kDefaultBytes.left(kDefaultBytes.size() - 3));
    writeBytes(path("badcheck.mys"), kDefaultBytes.left(kDefaultBytes.size() - 3) + "7\r\n");
    struct Case {
        QString typed;
        QString message;
    };
    const Case cases[] = {
        {"", "Type a file name, or pick a file from the list."},
        {"style", "Could not load \"" + path("style") + "\": " + systemText(ENOENT)},
        {"sub", "Could not load \"" + path("sub") + "\": " + systemText(EISDIR)},
        {"short.mys", "Could not load \"" + path("short.mys") +
                          "\": it holds 24 of the 25 settings a settings file has"},
        {"badcheck.mys", "Could not load \"" + path("badcheck.mys") +
                             "\": item 25 (Check12) is \"7\", not 0, 1 or 2"},
        // Only regular files are read; the rest is refused at once.
        {"pipe.mys", "Could not load \"" + path("pipe.mys") + "\": Is a named pipe, not a file"},
        {"zero.mys", "Could not load \"" + path("zero.mys") + "\": Is a device, not a file"},
    };
    // A named pipe and a link to a device check that Load refuses anything that is not a regular
    // file. Only mkfifo's result is asserted.
    ASSERT_EQ(::mkfifo(path("pipe.mys").toLocal8Bit().constData(), 0600), 0);
    QFile::link("/dev/zero", path("zero.mys"));
    // Settings that differ from the defaults, so any partial load would show as a change.
    form1.setSettings(awkwardSettings());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        FileBrowserWindow* window = open(form1.Load);
        MessageCatcher messages;
        act(window, c.typed);
        EXPECT_EQ(messages.texts(), QStringList({c.message}));
        EXPECT_FALSE(closed(form1.Load, 200));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(form1.settings(), awkwardSettings());
    }
}

// The tags reach both the message texts and what the catcher reports as shown exactly as typed, so
// they are never read as markup.
TEST_F(FileBrowserWindowTest, MessagesShowPathsAsTyped) {
    FileBrowserWindow* window = open(form1.Save);
    MessageCatcher messages;
    act(window, "nowhere/<b>bold</b>");
    const QString message =
        "Could not save \"" + path("nowhere/<b>bold</b>.mys") + "\": " + systemText(ENOENT);
    EXPECT_EQ(messages.texts(), QStringList({message}));
    EXPECT_EQ(messages.shown(), QStringList({message}));
}

// Replacing a file keeps its permissions, and a name that is a symlink stays a link while its
// target gets the new content. A link to a missing file is refused, and its missing folder is not
// created.
TEST_F(FileBrowserWindowTest, SaveKeepsTheKindOfFileItReplaces) {
    namespace fs = std::filesystem;
    const std::string base = folder.toStdString();
    ::chmod((base + "/style.mys").c_str(), 0600);
    fs::create_directory(base + "/real");
    writeBytes(path("real/target.mys"), "old");
    ::chmod((base + "/real/target.mys").c_str(), 0640);
    // A relative link target, resolved against the link's own folder.
    fs::create_symlink("real/target.mys", base + "/linked.mys");
    fs::create_symlink(base + "/gone/target.mys", base + "/dangling.mys");
    form1.setSettings(awkwardSettings());
    std::string error;
    for (const char* name : {"style.mys", "linked.mys"}) {
        SCOPED_TRACE(name);
        act(open(form1.Save), name);
        EXPECT_TRUE(closed(form1.Save));
        EXPECT_EQ(loadSettingsFile(base + "/" + name, error), awkwardSettings()) << error;
    }
    EXPECT_EQ(fs::status(base + "/style.mys").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(fs::is_symlink(base + "/linked.mys"));
    EXPECT_EQ(fs::status(base + "/real/target.mys").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    FileBrowserWindow* window = open(form1.Save);
    MessageCatcher messages;
    act(window, "dangling.mys");
    EXPECT_EQ(messages.texts(),
              QStringList({"Could not save \"" + path("dangling.mys") + "\": Is a link to \"" +
                           path("gone/target.mys") + "\", which does not exist"}));
    EXPECT_FALSE(closed(form1.Save, 200));
    EXPECT_TRUE(fs::is_symlink(base + "/dangling.mys"));
    EXPECT_FALSE(fs::exists(base + "/gone"));
}

TEST_F(FileBrowserWindowTest, TabbingIntoTheFileListKeepsTheTypedName) {
    // Opens the window, types the name and tabs on to the file list: from the name box to
    // Cancel, the action button, then round to the folder list and the files.
    auto typeAndTabToTheFiles = [this](QAction* item) {
        FileBrowserWindow* window = open(item);
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        window->Text1->setFocus();
        QTest::keyClicks(window->Text1, "mine");
        // The focused widget is looked up at each press because every Tab moves the focus.
        for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window->File1);
        return window;
    };
    for (QAction* item : {form1.Save, form1.Load}) {
        FileBrowserWindow* window = typeAndTabToTheFiles(item);
        EXPECT_EQ(window->Text1->text(), "mine");

        // Moving through the list is the user's choice.
        QTest::keyClick(window->File1, Qt::Key_Down);
        // Moving through the list fills the name box with the selected file, starting from the
        // first entry after Down.
        EXPECT_EQ(window->Text1->text(), "style.mys");
        QTest::keyClick(window->File1, Qt::Key_Up);
        EXPECT_EQ(window->Text1->text(), "Other.MYS");
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        ASSERT_TRUE(closed(item));
    }

    // Saving after tabbing through writes the typed name, and the listed file is untouched.
    QTest::mouseClick(typeAndTabToTheFiles(form1.Save)->Command1, Qt::LeftButton);
    EXPECT_TRUE(closed(form1.Save));
    EXPECT_TRUE(QFile::exists(path("mine.mys")));
    EXPECT_EQ(readBytes(path("Other.MYS")), kDefaultBytes);
}

TEST_F(FileBrowserWindowTest, TheWheelTurnsTheDriveListOnlyWhenItHasTheFocus) {
    FileBrowserWindow* window = open(form1.Load);
    QComboBox* drives = window->Drive1;
    // With one mounted file system there is no other drive to turn to.
    if (drives->count() < 2) GTEST_SKIP() << "only one file system is mounted";
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    openFolder(window->Dir1, path("sub"));
    window->Text1->setFocus();
    // Towards a drive that exists from the one shown.
    const int notch = drives->currentIndex() == drives->count() - 1 ? 1 : -1;

    testing::turnWheel(drives, notch);
    // Without focus, the wheel leaves the drive and the folder as they were.
    EXPECT_EQ(window->Dir1->path(), path("sub"));
    EXPECT_FALSE(drives->hasFocus());

    MessageCatcher messages;  // in case the next drive cannot be read
    // Tabbed into (from the name box: buttons, folder and file lists, then the drives), it
    // turns.
    for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(drives->hasFocus());
    testing::turnWheel(drives, notch);
    EXPECT_NE(window->Dir1->path(), path("sub"));
    // With focus, the turn changes the drive and the folder list follows the drive's text.
    EXPECT_EQ(window->Dir1->path(), drives->currentText());
}

// Cancel closes either window without writing a file, touching style.mys or changing the settings.
TEST_F(FileBrowserWindowTest, CancelClosesAndTouchesNothing) {
    const QStringList entries = folderEntries();
    form1.setSettings(awkwardSettings());
    for (QAction* item : {form1.Save, form1.Load}) {
        FileBrowserWindow* window = open(item);
        QTest::keyClicks(window->Text1, "style.mys");
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        EXPECT_TRUE(closed(item));
    }
    EXPECT_EQ(folderEntries(), entries);
    EXPECT_EQ(readBytes(path("style.mys")), kDefaultBytes);
    EXPECT_EQ(form1.settings(), awkwardSettings());

    // The next showing starts afresh.
    EXPECT_EQ(open(form1.Save)->Text1->text(), "");
}

// Gcode opens the code window as form2. A load changes BGC, but the text already shown there stays
// as it was.
TEST_F(FileBrowserWindowTest, LoadDoesNotRebuildAnOpenCodeWindow) {
    form1.Gcode->trigger();
    ASSERT_FALSE(form1.form2.isNull());
    const QString code = form1.form2->Text1->toPlainText();
    QByteArray bytes = kDefaultBytes;
    bytes.replace(0, 2, "\"000000\"");
    writeBytes(path("black.mys"), bytes);
    act(open(form1.Load), "black.mys");
    ASSERT_TRUE(closed(form1.Load));
    EXPECT_EQ(form1.BGC->text(), "000000");
    EXPECT_EQ(form1.form2->Text1->toPlainText(), code);
}

}  // namespace
}  // namespace quillbrook
