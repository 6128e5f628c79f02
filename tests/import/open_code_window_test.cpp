/*
 * Drives the Open Code window (Form16) through a real main window (Form1), the way a user would.
 * The fixture shows Form1, triggers its OpenCode action and keeps the Form16 that Form1 then
 * holds. pasteAndOpen replaces the box's text by keystrokes and clicks Open. Each test builds code
 * with the real generators, reads it back, and checks two things: the findings listed in List1,
 * and the fields of the windows the reading opened or left alone. The tests tell an unopened
 * window by its Form1 pointer staying null, and also reach the box through a chosen file, a drop
 * and Form1's settings-file path.
 */
#include "import/open_code_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <cerrno>

#include "addons/cursor_code.h"
#include "addons/cursor_window.h"
#include "addons/music_window.h"
#include "addons/scroll_bar_code.h"
#include "addons/scroll_bars_window.h"
#include "addons/table_code.h"
#include "addons/tables_window.h"
#include "app/main_window.h"
#include "falling_text/falling_text_code.h"
#include "falling_text/falling_text_window.h"
#include "file_drop.h"
#include "file_failures.h"
#include "friends/friend_editor_window.h"
#include "friends/friend_list_code.h"
#include "message_catcher.h"
#include "temp_dir.h"

namespace quillbrook {
namespace {

// Collects every row of the findings list in display order, so a test can compare the whole list,
// order included, against one QStringList.
QStringList listed(const Form16* window) {
    QStringList lines;
    for (int i = 0; i < window->List1->count(); ++i) lines << window->List1->item(i)->text();
    return lines;
}

class OpenCodeWindow : public ::testing::Test {
  protected:
    // Form1 is shown before the action fires, and the action is what leaves form16 set. A fatal
    // assert in SetUp skips the test body, so no test dereferences a null window.
    void SetUp() override {
        form1_.show();
        form1_.OpenCode->trigger();
        window_ = form1_.form16;
        ASSERT_NE(window_, nullptr);
    }

    // Pastes text into the box with the keyboard and presses "Open" with the mouse.
    void pasteAndOpen(const std::string& text) {
        // Select-all then Delete empties the box through the same key handling a user would use,
        // so the paste that follows replaces nothing.
        window_->Text1->setFocus();
        QTest::keyClick(window_->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window_->Text1, Qt::Key_Delete);
        // An empty text skips the clipboard entirely and leaves the box empty, which is how a test
        // reaches the nothing-found message.
        if (!text.empty()) {
            QApplication::clipboard()->setText(QString::fromStdString(text));
            QTest::keyClick(window_->Text1, Qt::Key_V, Qt::ControlModifier);
        }
        // Checked before Open is clicked, so a failure here points at the paste and not at the
        // reading.
        ASSERT_EQ(window_->Text1->toPlainText().toStdString(), text);
        QTest::mouseClick(window_->Command1, Qt::LeftButton);
    }

    // A fresh main window per test, so windows opened by one test never leak into the next.
    Form1 form1_;
    Form16* window_ = nullptr;
};

// Five generated pieces are mixed with free text and blank lines. Each piece must be found and
// sent to its own window, and the findings must be listed in the order the pieces appear. Page
// style goes to the main window's settings rather than to an editor window.
TEST_F(OpenCodeWindow, FillsTheWindowOfEachPiece) {
    PageStyleSettings page;
    page.BGC = "000000";
    page.Text3 = "FF0066";
    page.Combo6 = "12pt";
    page.Check6 = 1;
    TableFields table;
    table.Text2 = "FFFFFF";
    table.Combo1 = "dotted";
    table.Text5 = "3";
    FriendGrid friends;
    friends.rows = "1";
    friends.friendsPerRow = "2";
    friends.friendSlots[0] = {"Tom", "http://x/tom", "http://x/tom.jpg"};
    // Slot 5 carries quotes and an empty picture, to check that quoting and an empty field survive
    // the trip through the code and back into the editor.
    friends.friendSlots[5] = {"Ann \"A\"", "http://x/ann", ""};
    const std::string falling =
        buildFallingTextCode("Hi \xC3\xA9t\xC3\xA9", FallingTextMode::Big, "2", "Red").code;
    const std::string cursor = generateCursorCode("");
    const std::string pageCode = generatePageStyleCode(page);
    const std::string tableCode = generateTableCode(table);
    const std::string friendCode = generateFriendListCode(friends);

    // The table code and the falling text code are joined with no separator, so the reader must
    // find where one piece ends and the next begins without a line break between them.
    pasteAndOpen("About me!\n" + pageCode + "\n" + tableCode + falling + "\n\n" + cursor +
                 "\nand my friends:\n" + friendCode);

    EXPECT_EQ(
        listed(window_),
        QStringList({"Page style: the main window's settings are set; Get Code shows this code",
                     "Tables: opened with the fields of this code",
                     "Falling Text Editor: opened with the fields of this code",
                     "Cursor: opened with the fields of this code",
                     "Friend Editor: opened with the fields of this code"}));
    // The page style read back must equal the whole settings struct that produced the code, not
    // just the fields that were set.
    EXPECT_EQ(form1_.settings(), page);
    EXPECT_EQ(form1_.form8->Text4->toPlainText().toStdString(), tableCode);
    EXPECT_EQ(form1_.form8->Combo1->currentText(), "dotted");
    ASSERT_NE(form1_.form11, nullptr);
    EXPECT_EQ(form1_.form11->Text1->toPlainText(), QString::fromUtf8("Hi \xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(form1_.form11->Check1->value(), 1);
    EXPECT_EQ(form1_.form11->Text3->text(), "2");
    // The colour is checked as an index into the falling text window's colour list rather than by
    // its name.
    EXPECT_EQ(form1_.form11ColourIndex, 4);
    // Each editor's code box holds the piece exactly as it was generated, byte for byte.
    EXPECT_EQ(form1_.form11->Text2->toPlainText().toStdString(), falling);
    EXPECT_EQ(form1_.form6->Text2->toPlainText().toStdString(), cursor);
    ASSERT_NE(form1_.form10, nullptr);
    EXPECT_EQ(form1_.form10->Text4->toPlainText().toStdString(), friendCode);
    EXPECT_EQ(form1_.form10->Command1[0]->text(), "Tom");
    EXPECT_EQ(form1_.form10->Command1[5]->text(), "Ann \"A\"");
    // Only slots 0 and 5 were filled. Slot 5 shows although it lies past one row of two, and slot
    // 1 stays hidden, so visibility follows which slots hold a friend.
    EXPECT_TRUE(form1_.form10->Command1[5]->isVisible());
    EXPECT_FALSE(form1_.form10->Command1[1]->isVisible());
    // Windows without a piece are not opened.
    EXPECT_EQ(form1_.form5, nullptr);
    EXPECT_EQ(form1_.form9, nullptr);
}

// Opening a cursor code must not reset anything it does not carry: the typed scroll bar field, a
// held friend slot and the main window's colour all keep their values.
TEST_F(OpenCodeWindow, LeavesOtherWindowsAndSlotsAsTheyWere) {
    form1_.Scroll->trigger();
    QTest::keyClicks(form1_.form9->Text1, "123456");
    // The slot is set on heldFriends directly, without opening the friend editor. form10 staying
    // null, with the name kept, shows that a reading without friend code leaves the slots alone.
    form1_.heldFriends.friendSlots[20].name = "kept?";
    form1_.BGC->setText("FFFF00");
    const std::string cursor = generateCursorCode("7");

    pasteAndOpen(cursor);

    EXPECT_EQ(listed(window_), QStringList({"Cursor: opened with the fields of this code"}));
    EXPECT_EQ(form1_.form6->Text1->text(), "7");
    EXPECT_EQ(form1_.form9->Text1->text(), "123456");
    EXPECT_EQ(form1_.BGC->text(), "FFFF00");
    EXPECT_EQ(form1_.form10, nullptr);
    EXPECT_EQ(form1_.heldFriends.friendSlots[20].name, "kept?");
}

// Each damaged piece is one line naming the window whose code it resembles and where it
// changed; clicking the line selects the piece in the box.
TEST_F(OpenCodeWindow, ListsEachDamagedPieceOnceAndShowsItWhenClicked) {
    // The designated initializer sets only BGC, so the table code keeps the generator's defaults
    // for every other field.
    std::string damaged = generateTableCode({.BGC = "000000"});
    const std::size_t changed = damaged.find("background");
    // Only one byte changes, so the piece still begins like table code but stops matching at that
    // point; this is what the test expects to see reported.
    damaged[changed] = 'B';
    const std::string cursor = generateCursorCode("3");
    // The prefix is six bytes but four characters (two two-byte characters, 't' and the newline),
    // so start is 4. This shows that positions are counted in characters, not bytes.
    const std::string before = "\xC3\xA9t\xC3\xA9\n";  // two characters of two bytes each
    pasteAndOpen(before + damaged + cursor);
    const int start = 4, end = start + static_cast<int>(damaged.size());
    EXPECT_EQ(listed(window_),
              QStringList({QStringLiteral("Not recognised: characters %1 to %2 begin like the "
                                          "table style code of the Tables window but changed "
                                          "near character %3 (line 2, column %4): not read")
                               .arg(start)
                               .arg(end)
                               .arg(start + static_cast<int>(changed))
                               .arg(1 + static_cast<int>(changed)),
                           "Cursor: opened with the fields of this code"}));
    // A damaged piece is only reported; the Tables window is never opened for it.
    EXPECT_EQ(form1_.form8, nullptr);

    // Clicking the finding's row must select exactly the damaged piece: the anchor goes at its
    // start and the cursor at its end.
    QListWidgetItem* finding = window_->List1->item(0);
    QTest::mouseClick(window_->List1->viewport(), Qt::LeftButton, {},
                      window_->List1->visualItemRect(finding).center());
    EXPECT_EQ(window_->Text1->anchorPosition(), start);
    EXPECT_EQ(window_->Text1->cursorPosition(), end);
    EXPECT_EQ(window_->Text1->selectedText().toStdString(), damaged);

    // An empty box yields the single not-found line instead of an empty list.
    pasteAndOpen("");
    EXPECT_EQ(listed(window_), QStringList({"No Quillbrook code found"}));
}

// The windows a reading brings up over Open Code's list go where they leave it in view;
// windows already open stay where the user put them.
TEST_F(OpenCodeWindow, LeavesItsListInView) {
    // Opening the scroll bars window first makes it an already-open window, whose position must
    // survive the reading.
    form1_.Scroll->trigger();
    const QPoint scrollBarsAt = form1_.form9->pos();
    const QRect area = window_->screen()->availableGeometry();
    pasteAndOpen(generateCursorCode("3") + generateScrollBarCode({"000000", "", "", ""}));
    ASSERT_NE(form1_.form6, nullptr);
    // The list's rectangle is taken in global coordinates so it can be compared with frame
    // geometries on the same screen.
    const QRect list(window_->List1->mapToGlobal(QPoint(0, 0)), window_->List1->size());
    // Centred, as windows come up, the cursor window would cover part of the list.
    QRect centred(QPoint(), form1_.form6->frameGeometry().size());
    centred.moveCenter(area.center());
    // This precondition makes sure that the default centred placement really would overlap the
    // list; without it, the next checks could pass for any placement.
    ASSERT_TRUE(centred.intersects(list));
    EXPECT_TRUE(form1_.form6->isVisible());
    EXPECT_FALSE(form1_.form6->frameGeometry().intersects(list));
    // The cursor window moves off the list yet stays wholly inside the screen's available area.
    EXPECT_TRUE(area.contains(form1_.form6->frameGeometry()));
    EXPECT_EQ(form1_.form9->pos(), scrollBarsAt);
}

// A saved page read from a file: chosen through "Open File..." or dropped on the window (also
// on the box, which would otherwise take the file's address as text).
TEST_F(OpenCodeWindow, ReadsAFileChosenOrDropped) {
    // The standalone window takes three arguments. The first callback turns each read piece into
    // its list line, here the generator's name, so Open lists just "cursor". The last is the file
    // chooser, which returns whatever chosen holds; it captures chosen by reference, so each click
    // of Command2 sees the current value.
    const testing::TempDir dir;
    const std::string cursor = generateCursorCode("5");
    // The single byte "\xE9" is not valid UTF-8. The expectations show it arrives in the box as
    // the two bytes "\xC3\xA9", while the cursor code keeps its own bytes.
    std::string page = "<p>Caf\xE9</p>" + cursor;  // Windows-1252, as an older browser saves
    const std::string path = dir / "page.html";
    testing::writeFile(path, page);
    QString chosen;
    Form16 standalone(
        [](const ReadPiece& p, const std::string&) { return QString::fromStdString(p.generator); },
        nullptr, [&](QWidget*) { return chosen; });
    standalone.show();

    chosen = QString::fromStdString(path);
    QTest::mouseClick(standalone.Command2, Qt::LeftButton);
    EXPECT_EQ(standalone.Text1->toPlainText().toStdString(), "<p>Caf\xC3\xA9</p>" + cursor);
    // Choosing a file only fills the box and says so; reading waits for Open.
    EXPECT_EQ(listed(&standalone), QStringList({"page.html is in the box: press Open to read it"}));
    QTest::mouseClick(standalone.Command1, Qt::LeftButton);
    EXPECT_EQ(listed(&standalone), QStringList({"cursor"}));

    // A folder, or nothing chosen, leaves the box as it was.
    chosen = QString::fromStdString(dir.path());
    QTest::mouseClick(standalone.Command2, Qt::LeftButton);
    EXPECT_EQ(listed(&standalone),
              QStringList({"Cannot open " + QFileInfo(chosen).fileName() + ": " +
                           QString::fromStdString(testing::systemText(EISDIR))}));
    // An empty choice stands for a cancelled dialog: nothing is listed, and the box still holds
    // the file read earlier.
    chosen.clear();
    QTest::mouseClick(standalone.Command2, Qt::LeftButton);
    EXPECT_EQ(standalone.Text1->toPlainText().toStdString(), "<p>Caf\xC3\xA9</p>" + cursor);

    // The box is cleared first, so the later check can only pass if the drop put the file's text
    // there rather than its path.
    window_->Text1->clear();
    ASSERT_TRUE(testing::dropFile(window_->Text1, QString::fromStdString(path)));
    EXPECT_EQ(window_->Text1->toPlainText().toStdString(), "<p>Caf\xC3\xA9</p>" + cursor);
}

// quillbrook page.html: a file that is not a settings file but holds our code is said to be so
// in plain words, and offered to Open Code; one without our code keeps the settings message.
TEST_F(OpenCodeWindow, OffersAPageGivenAsASettingsFile) {
    const testing::TempDir dir;
    const std::string page = "<p>hi</p>" + generateCursorCode("5");
    const std::string path = dir / "page.html";
    testing::writeFile(path, page);
    // The window is closed first, so the visibility check below proves that the settings path
    // showed it again.
    window_->close();
    {
        // Scoped so this catcher records only the first file's messages; the second catcher below
        // starts empty.
        testing::MessageCatcher catcher;
        EXPECT_FALSE(form1_.openSettingsFile(QString::fromStdString(path)));
        EXPECT_EQ(catcher.texts(),
                  QStringList({"page.html is not a Quillbrook settings file, but holds Quillbrook "
                               "code. Open it with Open Code?"}));
    }
    ASSERT_NE(form1_.form16, nullptr);
    EXPECT_TRUE(form1_.form16->isVisible());
    EXPECT_EQ(form1_.form16->Text1->toPlainText().toStdString(), page);

    const std::string words = dir / "words.html";
    testing::writeFile(words, "<p>nothing of ours</p>");
    testing::MessageCatcher catcher;
    EXPECT_FALSE(form1_.openSettingsFile(QString::fromStdString(words)));
    // A file with none of the program's code gets exactly one message, and it must not offer Open
    // Code.
    ASSERT_EQ(catcher.texts().size(), 1);
    EXPECT_FALSE(catcher.texts()[0].contains("Quillbrook code"))
        << catcher.texts()[0].toStdString();
}

// Two cursor pieces compete for one window. The later one is opened and the earlier one is
// reported with both character ranges; for example, pieces of 40 and 41 characters read
// "characters 0 to 40 … as characters 40 to 81".
TEST_F(OpenCodeWindow, OfTwoPiecesForOneWindowOpensTheLater) {
    const std::string first = generateCursorCode("3"), second = generateCursorCode("14");
    pasteAndOpen(first + second);
    const QString n = QString::number(first.size()),
                  end = QString::number(first.size() + second.size());
    EXPECT_EQ(listed(window_),
              QStringList({"Not opened: characters 0 to " + n +
                               " hold code for the same window as characters " + n + " to " + end,
                           "Cursor: opened with the fields of this code"}));
    EXPECT_EQ(form1_.form6->Text1->text(), "14");
}

}  // namespace
}  // namespace quillbrook
