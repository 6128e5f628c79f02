/*
 * Drives the friend editor with simulated clicks and typing and checks its 25 slot buttons, edit
 * panel, code box and list files against generateFriendListCode and friendListFileText. The
 * fixture builds each window on one HeldFriends that outlives it. Saved friends and the chosen
 * slot therefore survive a window being closed and opened again, while the grid and link fields
 * start afresh. Files go to a temporary folder; a failed load or save must show one modal error
 * box naming the path and reason, and leave the window and the held friends as they were.
 */
#include "friends/friend_editor_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>

#include "app/main_window.h"
#include "file_drop.h"
#include "file_failures.h"
#include "friends/friend_list_code.h"
#include "friends/friend_list_file.h"
#include "temp_dir.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

// Uses isVisibleTo the window, so the answer holds whether or not the window itself is on screen,
// and a button hidden by the grid counts as hidden.
std::set<int> shownButtons(const Form10& w) {
    std::set<int> shown;
    for (int i = 0; i < kFriendSlotCount; ++i) {
        if (w.Command1[i]->isVisibleTo(&w)) shown.insert(i);
    }
    return shown;
}

bool editPanelShown(const Form10& w) {
    // The seven widgets of the edit panel must appear and disappear together; a mismatch is
    // reported per widget, and the first widget's state is returned.
    const QWidget* panel[] = {w.Label4, w.Label5, w.Label6, w.Text1, w.Text2, w.Text3, w.Command2};
    const bool first = panel[0]->isVisibleTo(&w);
    for (const QWidget* part : panel)
        EXPECT_EQ(part->isVisibleTo(&w), first) << part->objectName().toStdString();
    return first;
}

using testing::retype;

std::string code(const Form10& w) { return w.Text4->toPlainText().toStdString(); }

// A button's caption as it is shown and read out, without Qt's shortcut marks.
QString shownCaption(QAbstractButton* button) {
    return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
}

class FriendEditorTest : public ::testing::Test {
  protected:
    void SetUp() override { open(); }
    // Drops the window before the members are destroyed, so it never outlives held or the
    // temporary folder.
    void TearDown() override { window.reset(); }

    void open() {
        // Each window is built on the same held friends; calling open() again is how the tests
        // reopen the editor.
        window = std::make_unique<Form10>(held);
        window->show();
    }

    std::string path(const std::string& name) const { return tmp / name; }

    // The text of the one error box the last action showed ("" when none); it is closed after
    // reading. The reason stands in the text, not behind "Show Details...".
    std::string takeError() {
        const auto boxes = window->findChildren<QMessageBox*>();
        if (boxes.isEmpty()) return "";
        EXPECT_EQ(boxes.size(), 1);
        QMessageBox* box = boxes.first();
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        const std::string text = box->text().toStdString();
        EXPECT_EQ(box->detailedText(), "");
        // Deleting the box removes it from the window's children, so the next call returns ""
        // unless a new box appears.
        delete box;
        return text;
    }

    // Opens a slot, replaces its three fields and saves: the whole user round trip for one friend.
    void edit(int slot, const QString& name, const QString& profile, const QString& image) {
        QTest::mouseClick(window->Command1[slot], Qt::LeftButton);
        retype(window->Text1, name);
        retype(window->Text2, profile);
        retype(window->Text3, image);
        QTest::mouseClick(window->Command2, Qt::LeftButton);
    }

    // Types the path into Text6 and presses Command4, the pair every loading test goes through.
    void load(const std::string& file) {
        retype(window->Text6, QString::fromStdString(file));
        QTest::mouseClick(window->Command4, Qt::LeftButton);
    }

    // Declared first so it outlives the window, which stores friends into it.
    HeldFriends held;
    std::unique_ptr<Form10> window;
    testing::TempDir tmp;
};

TEST_F(FriendEditorTest, OpensWithTwoRowsOfFourAndTheEditPanelClosed) {
    Form10& w = *window;
    EXPECT_EQ(w.windowTitle(), "Friend Editor");
    EXPECT_EQ(w.size(), QSize(468, 556));  // with the row for "Copy Code"
    EXPECT_EQ(w.Combo1->currentText(), "2");
    EXPECT_EQ(w.Combo2->currentText(), "4");
    EXPECT_EQ(w.Combo1->count(), 5);
    EXPECT_EQ(w.Combo2->itemText(4), "5");
    // Slot i sits in column i / 5 at row i % 5 within it; two rows of four shows the slots whose i
    // % 5 is below 2 and whose i / 5 is below 4.
    EXPECT_EQ(shownButtons(w), (std::set<int>{0, 1, 5, 6, 10, 11, 15, 16}));
    for (QPushButton* button : w.Command1) EXPECT_EQ(button->text(), "Edit Friend");
    EXPECT_FALSE(editPanelShown(w));
    EXPECT_EQ(w.Text7->text(), "");
    EXPECT_EQ(code(w), generateFriendListCode(FriendGrid{}));

    // Buttons stand in columns of five: a column holds the positions of one row.
    EXPECT_EQ(w.findChild<QPushButton*>("Command1(0)"), w.Command1[0]);
    // Buttons step 88 pixels across and 32 down from (16, 64): slot 7 is column 1, row 2, so (104,
    // 128), and slot 24 lands at (368, 192).
    EXPECT_EQ(w.Command1[0]->geometry(), QRect(16, 64, 81, 25));
    EXPECT_EQ(w.Command1[4]->geometry(), QRect(16, 192, 81, 25));
    EXPECT_EQ(w.Command1[7]->geometry(), QRect(104, 128, 81, 25));
    EXPECT_EQ(w.Command1[24]->geometry(), QRect(368, 192, 81, 25));
    EXPECT_EQ(w.Text4->geometry(), QRect(8, 408, 449, 105));
    EXPECT_FALSE(w.Text4->isReadOnly());
}

TEST_F(FriendEditorTest, ShowsTheButtonsOfTheChosenGrid) {
    struct Case {
        const char* rows;
        const char* perRow;
        std::set<int> shown;
    };
    std::set<int> all;
    for (int i = 0; i < kFriendSlotCount; ++i) all.insert(i);
    // Rows "3" by "2" shows i % 5 < 3 and i / 5 < 2, that is 0, 1, 2, 5, 6, 7; "7" by "12" shows
    // all 25, and an empty or non-numeric size shows none, while the code still gets the raw
    // texts.
    for (const Case& c :
         {Case{"1", "1", {0}}, Case{"5", "5", all}, Case{"3", "2", {0, 1, 2, 5, 6, 7}},
          Case{"", "4", {}}, Case{"7", "12", all}, Case{"2", "x", {}},
          Case{"1", "4", {0, 5, 10, 15}}}) {
        retype(window->Combo1, c.rows);
        retype(window->Combo2, c.perRow);
        EXPECT_EQ(shownButtons(*window), c.shown) << c.rows << " x " << c.perRow;
        FriendGrid expected;
        expected.rows = c.rows;
        expected.friendsPerRow = c.perRow;
        EXPECT_EQ(code(*window), generateFriendListCode(expected)) << c.rows << " x " << c.perRow;
    }
}

TEST_F(FriendEditorTest, EveryFieldRebuildsTheCode) {
    Form10& w = *window;
    using Change = testing::FieldChange<FriendGrid>;
    // Picking from the list and typing are separate paths into each combo box, so both are
    // covered; the last step saves Ann into slot 1.
    testing::expectEachChangeRebuilds(
        w.Text4, FriendGrid{}, generateFriendListCode,
        {Change{"Combo1 picked", [&] { testing::pickFromList(w.Combo1, "3"); },
                [](FriendGrid& g) { g.rows = "3"; }},
         Change{"Combo2 picked", [&] { testing::pickFromList(w.Combo2, "5"); },
                [](FriendGrid& g) { g.friendsPerRow = "5"; }},
         Change{"Combo1 typed", [&] { retype(w.Combo1, "1"); },
                [](FriendGrid& g) { g.rows = "1"; }},
         Change{"Combo2 typed", [&] { retype(w.Combo2, "2"); },
                [](FriendGrid& g) { g.friendsPerRow = "2"; }},
         Change{"Text7 typed", [&] { testing::typeInto(w.Text7, "http://all"); },
                [](FriendGrid& g) { g.viewAllLink = "http://all"; }},
         Change{"Save Friend",
                [&] {
                    QTest::mouseClick(w.Command1[1], Qt::LeftButton);
                    testing::typeInto(w.Text1, "Ann");
                    testing::typeInto(w.Text2, "http://p/ann");
                    testing::typeInto(w.Text3, "http://i/ann");
                    QTest::mouseClick(w.Command2, Qt::LeftButton);
                },
                [](FriendGrid& g) {
                    g.friendSlots[1] = {"Ann", "http://p/ann", "http://i/ann"};
                }}});
}

TEST_F(FriendEditorTest, PickingFromTheListRebuildsEvenWhenTheTextStaysTheSame) {
    Form10& w = *window;
    // The set-up leaves the text "2" while the list index stays on "1"; a stale code box and a
    // hidden button show whether a rebuild runs.
    w.Combo1->setCurrentIndex(0);  // "1", the list's first entry
    retype(w.Combo1, "2");         // typed; the list still stands on "1"
    w.Text4->setPlainText("stale");
    w.Command1[0]->hide();
    w.Combo1->setFocus();
    // Down moves the index to "2" without changing the text, so only a reaction to the pick itself
    // can restore the buttons and code.
    QTest::keyClick(w.Combo1, Qt::Key_Down);  // picks "2" from the list: same text, a pick
    ASSERT_EQ(w.Combo1->currentIndex(), 1);
    EXPECT_EQ(shownButtons(w), (std::set<int>{0, 1, 5, 6, 10, 11, 15, 16}));
    EXPECT_EQ(code(w), generateFriendListCode(FriendGrid{}));
}

TEST_F(FriendEditorTest, EditFriendAndSaveFriendStoreTheSlotAndCaption) {
    Form10& w = *window;
    QTest::mouseClick(w.Command1[5], Qt::LeftButton);
    EXPECT_TRUE(editPanelShown(w));
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(w.Text3->text(), "");
    // The ampersand and quotes are stored and shown as typed, with no escaping.
    QTest::keyClicks(w.Text1, "Tom & \"T\"");
    QTest::keyClicks(w.Text2, "http://p/tom");
    QTest::keyClicks(w.Text3, "http://i/tom.jpg");
    QTest::mouseClick(w.Command2, Qt::LeftButton);

    EXPECT_FALSE(editPanelShown(w));
    EXPECT_EQ(shownCaption(w.Command1[5]), "Tom & \"T\"");
    EXPECT_EQ(held.friendSlots[5], (FriendSlot{"Tom & \"T\"", "http://p/tom", "http://i/tom.jpg"}));
    // Saving marks slot 5 as the selected slot in the held state.
    EXPECT_EQ(held.selectedSlot, 5);
    FriendGrid expected;
    expected.friendSlots[5] = held.friendSlots[5];
    EXPECT_EQ(code(w), generateFriendListCode(expected));

    // Opening it again shows what is stored.
    QTest::mouseClick(w.Command1[5], Qt::LeftButton);
    EXPECT_EQ(w.Text1->text(), "Tom & \"T\"");
    EXPECT_EQ(w.Text3->text(), "http://i/tom.jpg");
}

TEST_F(FriendEditorTest, SavingEmptyBoxesStoresEmptyTextsAndAnEmptyCaption) {
    QTest::mouseClick(window->Command1[0], Qt::LeftButton);
    QTest::mouseClick(window->Command2, Qt::LeftButton);
    EXPECT_EQ(held.friendSlots[0], (FriendSlot{"", "", ""}));
    // Saving empty boxes gives an empty caption, while the untouched slot 1 keeps "Edit Friend".
    EXPECT_EQ(window->Command1[0]->text(), "");
    EXPECT_EQ(window->Command1[1]->text(), "Edit Friend");
}

TEST_F(FriendEditorTest, ASecondEditFriendDropsUnstoredTyping) {
    Form10& w = *window;
    edit(1, "Ann", "http://p/ann", "");
    QTest::mouseClick(w.Command1[0], Qt::LeftButton);
    QTest::keyClicks(w.Text1, "typed, not stored");
    // Opening slot 1 throws away the text typed for slot 0 and loads Ann's stored fields.
    QTest::mouseClick(w.Command1[1], Qt::LeftButton);
    EXPECT_EQ(w.Text1->text(), "Ann");
    EXPECT_EQ(w.Text2->text(), "http://p/ann");
    QTest::mouseClick(w.Command1[0], Qt::LeftButton);
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(held.friendSlots[0], FriendSlot{});
    // The selected slot follows the last Edit Friend click, whether or not it was saved.
    EXPECT_EQ(held.selectedSlot, 0);
}

TEST_F(FriendEditorTest, TypingInTheEditBoxesDoesNotRebuild) {
    Form10& w = *window;
    QTest::mouseClick(w.Command1[0], Qt::LeftButton);
    // Hand-written text in the code box shows whether anything rebuilt; only Save and grid or link
    // changes may overwrite it.
    w.Text4->setPlainText("the user's own text");
    QTest::keyClicks(w.Text1, "Name");
    QTest::keyClicks(w.Text2, "http://p");
    QTest::keyClicks(w.Text3, "http://i");
    QTest::keyClicks(w.Text5, "/tmp/a");
    QTest::keyClicks(w.Text6, "/tmp/b");
    EXPECT_EQ(code(w), "the user's own text");
    EXPECT_EQ(held.friendSlots[0], FriendSlot{});
}

TEST_F(FriendEditorTest, EveryChangeOfTheViewAllBoxRebuilds) {
    Form10& w = *window;
    FriendGrid expected;
    for (const char* key : {"h", "t"}) {
        // Resetting the box before each key proves that every single keystroke rebuilds, not just
        // the last.
        w.Text4->setPlainText("stale");
        QTest::keyClicks(w.Text7, key);
        expected.viewAllLink += key;
        EXPECT_EQ(code(w), generateFriendListCode(expected));
    }
    w.Text4->setPlainText("stale");
    retype(w.Text7, "");
    EXPECT_EQ(code(w), generateFriendListCode(FriendGrid{}));
}

TEST_F(FriendEditorTest, EditPanelStaysOpenAcrossGridChangesAndStoresIntoItsSlot) {
    Form10& w = *window;
    QTest::mouseClick(w.Command1[16], Qt::LeftButton);
    QTest::keyClicks(w.Text1, "Hidden");
    // Cutting the grid to one row hides button 16, since 16 % 5 is 1, yet the panel stays open and
    // Save still writes slot 16.
    retype(w.Combo1, "1");
    retype(w.Text7, "http://all");
    EXPECT_TRUE(editPanelShown(w));
    EXPECT_EQ(w.Text1->text(), "Hidden");
    EXPECT_FALSE(w.Command1[16]->isVisibleTo(&w));
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(held.friendSlots[16].name, "Hidden");

    // Growing the grid again shows the button with its caption.
    retype(w.Combo1, "2");
    EXPECT_TRUE(w.Command1[16]->isVisibleTo(&w));
    EXPECT_EQ(w.Command1[16]->text(), "Hidden");
}

TEST_F(FriendEditorTest, ReopeningShowsStartValuesAndTheFriendsStillHeld) {
    edit(6, "Zed", "http://p/zed", "http://i/zed");
    retype(window->Combo1, "5");
    retype(window->Text7, "http://all");
    QTest::mouseClick(window->Command1[20], Qt::LeftButton);
    // Destroying the window keeps held, with Zed in slot 6 and slot 20 selected.
    window.reset();

    open();
    Form10& w = *window;
    EXPECT_EQ(w.Combo1->currentText(), "2");
    EXPECT_EQ(w.Combo2->currentText(), "4");
    EXPECT_EQ(w.Text7->text(), "");
    // A reopened window does not restore captions from held, yet its code includes Zed from the
    // held friends.
    EXPECT_EQ(w.Command1[6]->text(), "Edit Friend");
    EXPECT_FALSE(editPanelShown(w));
    EXPECT_EQ(held.selectedSlot, 20);
    FriendGrid expected;
    expected.friendSlots[6] = {"Zed", "http://p/zed", "http://i/zed"};
    EXPECT_EQ(code(w), generateFriendListCode(expected));
}

TEST_F(FriendEditorTest, SaveListAsWritesTheListOrSaysError) {
    Form10& w = *window;
    edit(0, "Ann", "", "");
    retype(w.Combo2, "3");
    retype(w.Text7, "http://all");
    const std::string file = path("list.txt");
    retype(w.Text5, QString::fromStdString(file));
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(takeError(), "");
    FriendGrid expected;
    expected.friendSlots[0] = {"Ann", "", ""};
    expected.friendsPerRow = "3";
    expected.viewAllLink = "http://all";
    EXPECT_EQ(readFile(file), friendListFileText(expected));

    // A text the file cannot hold is refused, naming where it is; nothing is written.
    edit(11, "\"Q\"", "", "");
    const std::string before = code(w);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    const std::string refused = takeError();
    EXPECT_EQ(refused.rfind("Could not save \"" + file + "\": ", 0), 0u) << refused;
    EXPECT_NE(refused.find("name of slot 11"), std::string::npos) << refused;
    EXPECT_EQ(readFile(file), friendListFileText(expected));
    EXPECT_EQ(code(w), before);

    retype(w.Text5, "");
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    // An empty path has a fixed message; a missing folder's reason comes from the system, so only
    // the prefix is checked there.
    EXPECT_EQ(takeError(), "Could not save \"\": No file name was given");
    // Renaming slot 11 to a plain "Q" first keeps the quote refusal from masking the folder error.
    edit(11, "Q", "", "");
    retype(w.Text5, QString::fromStdString(path("no/folder/list.txt")));
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    const std::string noFolder = takeError();
    EXPECT_EQ(noFolder.rfind("Could not save \"" + path("no/folder/list.txt") + "\": ", 0), 0u)
        << noFolder;

    // After failures, saving works again.
    edit(11, "Q", "", "");
    retype(w.Text5, QString::fromStdString(file));
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(takeError(), "");
    expected.friendSlots[11] = {"Q", "", ""};
    EXPECT_EQ(readFile(file), friendListFileText(expected));
}

TEST_F(FriendEditorTest, LoadListSetsSlotsGridLinkAndAll25Captions) {
    FriendGrid saved;
    // Every even slot gets a name, F0 to F24, and slot 3 has only a profile address.
    for (int i = 0; i < kFriendSlotCount; i += 2)
        saved.friendSlots[i].name = "F" + std::to_string(i);
    saved.friendSlots[3] = {"", "http://p/3", ""};
    saved.rows = "3";
    saved.friendsPerRow = "5";
    saved.viewAllLink = "";
    const std::string file = path("list.txt");
    ASSERT_EQ(saveFriendList(file, saved), std::nullopt);

    Form10& w = *window;
    retype(w.Text7, "http://old");
    QTest::mouseClick(w.Command1[1], Qt::LeftButton);
    QTest::keyClicks(w.Text1, "typing kept");
    // The load runs while slot 1's panel is open with unsaved typing.
    load(file);

    EXPECT_EQ(takeError(), "");
    // A slot without a name keeps the caption of an empty slot.
    for (int i = 0; i < kFriendSlotCount; ++i) {
        const std::string name = shownText(saved.friendSlots[i].name);
        EXPECT_EQ(shownCaption(w.Command1[i]).toStdString(), name.empty() ? "Edit Friend" : name)
            << i;
    }
    EXPECT_EQ(held.friendSlots, saved.friendSlots);
    EXPECT_EQ(w.Combo1->currentText(), "3");
    EXPECT_EQ(w.Combo2->currentText(), "5");
    EXPECT_EQ(w.Text7->text(), "");
    // Three rows of five show 15 buttons.
    EXPECT_EQ(shownButtons(w).size(), 15u);
    EXPECT_EQ(code(w), generateFriendListCode(saved));
    // The edit panel and the path boxes are left as they were.
    EXPECT_TRUE(editPanelShown(w));
    EXPECT_EQ(w.Text1->text(), "typing kept");
    EXPECT_EQ(held.selectedSlot, 1);
    EXPECT_EQ(w.Text6->text().toStdString(), file);
}

TEST_F(FriendEditorTest, LoadingAListWithTheSameGridTextsStillShowsItsFriends) {
    FriendGrid saved;
    saved.friendSlots[0] = {"Same", "http://p", "http://i"};
    const std::string file = path("same.txt");
    ASSERT_EQ(saveFriendList(file, saved), std::nullopt);
    // The file holds the default grid texts, so the combo boxes see no change; the load must still
    // rebuild the code and the captions.
    load(file);
    EXPECT_EQ(code(*window), generateFriendListCode(saved));
    EXPECT_EQ(window->Command1[0]->text(), "Same");
    EXPECT_EQ(window->Command1[1]->text(), "Edit Friend");
}

TEST_F(FriendEditorTest, OldListsKeepTheViewAllLink) {
    const std::string file = path("old.txt");
    // A version "1.4" file of 78 lines: "Old" names slot 0, and with the 74 empty lines after it
    // fills 75 lines, three per slot for 25 slots, then the two grid sizes follow with no link
    // line.
    std::string text = "\"1.4\"\r\n\"Old\"\r\n";
    for (int i = 0; i < 74; ++i) text += "\r\n";
    writeFile(file, text + "\"1\"\r\n\"1\"\r\n");
    retype(window->Text7, "http://kept");
    load(file);
    EXPECT_EQ(takeError(), "");
    // With no link in the file, the link already typed stays and goes into the code.
    EXPECT_EQ(window->Text7->text(), "http://kept");
    FriendGrid expected;
    expected.friendSlots[0].name = "Old";
    expected.rows = expected.friendsPerRow = "1";
    expected.viewAllLink = "http://kept";
    EXPECT_EQ(code(*window), generateFriendListCode(expected));
}

TEST_F(FriendEditorTest, AFailedLoadChangesNothingAndTheNextLoadWorks) {
    Form10& w = *window;
    edit(0, "Mine", "http://p/mine", "");
    retype(w.Combo1, "1");
    retype(w.Text7, "http://mine");
    const std::string before = code(w);
    const FriendSlots slotsBefore = held.friendSlots;

    FriendGrid other;
    other.friendSlots[0].name = "Theirs";
    other.rows = "5";
    other.friendsPerRow = "5";
    const std::string full = friendListFileText(other);
    const std::string cut = full.substr(0, full.rfind("\"\"\r\n"));  // ends after line 78
    const std::string cutFile = path("cut.txt"), badVersion = path("v.txt"), good = path("ok.txt");
    writeFile(cutFile, cut);
    // Same content, but with "1.4.2" in place of the first line's version.
    writeFile(badVersion, "\"1.4.2\"" + full.substr(full.find("\r\n")));
    writeFile(good, full);

    // A cut file, an unknown version, a missing file and an empty path must each fail with the
    // path in the message and leave grid, link, captions and code alone.
    for (const std::string& file : {cutFile, badVersion, path("missing.txt"), std::string()}) {
        load(file);
        const std::string message = takeError();
        EXPECT_EQ(message.rfind("Could not load \"" + file + "\": ", 0), 0u) << message;
        EXPECT_EQ(held.friendSlots, slotsBefore) << file;
        EXPECT_EQ(w.Combo1->currentText(), "1") << file;
        EXPECT_EQ(w.Combo2->currentText(), "4") << file;
        EXPECT_EQ(w.Text7->text(), "http://mine") << file;
        EXPECT_EQ(w.Command1[0]->text(), "Mine") << file;
        EXPECT_EQ(code(w), before) << file;
    }

    // After four failures a good file still loads: 5 by 5 shows all 25 buttons.
    load(good);
    EXPECT_EQ(takeError(), "");
    EXPECT_EQ(w.Command1[0]->text(), "Theirs");
    EXPECT_EQ(shownButtons(w).size(), 25u);
    EXPECT_EQ(code(w), generateFriendListCode(other));
}

TEST_F(FriendEditorTest, ADroppedListLoadsAsLoadListDoesAndABadOneChangesNothing) {
    Form10& w = *window;
    FriendGrid saved;
    saved.friendSlots[4] = {"Dropped", "http://p/4", "http://i/4"};
    saved.rows = "1";
    saved.friendsPerRow = "5";
    saved.viewAllLink = "http://all";
    const std::string good = path("dropped list"), bad = path("bad.txt");
    ASSERT_EQ(saveFriendList(good, saved), std::nullopt);
    writeFile(bad, "\"1.4.2\"\r\n");

    // Dropped on a text box it loads too, instead of the box taking the path as text.
    ASSERT_TRUE(testing::dropFile(w.Text7, QString::fromStdString(good)));
    EXPECT_EQ(takeError(), "");
    EXPECT_EQ(held.friendSlots, saved.friendSlots);
    EXPECT_EQ(w.Command1[4]->text(), "Dropped");
    // The slots the list leaves empty keep the caption, and so the name, of an empty slot.
    for (int i : {0, 1, 3, 24}) {
        EXPECT_EQ(w.Command1[i]->text(), "Edit Friend") << i;
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.Command1[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(QAccessible::Name), "Edit Friend") << i;
    }
    EXPECT_EQ(w.Text7->text(), "http://all");
    EXPECT_EQ(shownButtons(w).size(), 5u);
    EXPECT_EQ(code(w), generateFriendListCode(saved));
    // A drop loads the file without writing its path into Text6.
    EXPECT_EQ(w.Text6->text(), "");

    const std::string before = code(w);
    // Dropped on the window itself, a file with only a bad version line fails as Load List would.
    ASSERT_TRUE(testing::dropFile(&w, QString::fromStdString(bad)));
    const std::string message = takeError();
    EXPECT_EQ(message.rfind("Could not load \"" + bad + "\": ", 0), 0u) << message;
    EXPECT_EQ(held.friendSlots, saved.friendSlots);
    EXPECT_EQ(code(w), before);
}

TEST_F(FriendEditorTest, CaptionsShowNamesWithAmpersandsAsTheyAre) {
    Form10& w = *window;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    edit(0, "R&B", "", "");
    EXPECT_EQ(shownCaption(w.Command1[0]), "R&B");
    // The name brings no Alt+B shortcut with it, so the keys open no edit panel.
    QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
    // Waits half a second for the panel, which must not appear.
    EXPECT_FALSE(QTest::qWaitFor([&] { return w.Text1->isVisibleTo(&w); }, 500));

    FriendGrid saved;
    // Doubled and trailing ampersands must reach the caption unchanged after a round trip through
    // a file.
    saved.friendSlots[1].name = "Tom && Jerry &";
    ASSERT_EQ(saveFriendList(path("list.txt"), saved), std::nullopt);
    load(path("list.txt"));
    EXPECT_EQ(takeError(), "");
    EXPECT_EQ(shownCaption(w.Command1[1]), "Tom && Jerry &");
}

TEST_F(FriendEditorTest, LongAddressesAreLoadedEditedPastedAndSavedWhole) {
    // Far beyond the 32,767 characters a Qt field takes unless told otherwise.
    FriendGrid saved;
    // The image address, the link and the pasted profile address run to 100,000, 50,000 and 70,000
    // characters; each must reach the field, the code and the file unshortened.
    saved.friendSlots[0] = {"Ann", "http://p/ann",
                            "data:image/png;base64," + std::string(100000, 'A')};
    saved.viewAllLink = "http://all/" + std::string(50000, 'v');
    ASSERT_EQ(saveFriendList(path("long.txt"), saved), std::nullopt);
    load(path("long.txt"));
    ASSERT_EQ(takeError(), "");
    Form10& w = *window;
    EXPECT_EQ(w.Text7->text().toStdString(), saved.viewAllLink);

    QTest::mouseClick(w.Command1[0], Qt::LeftButton);
    EXPECT_EQ(w.Text3->text().toStdString(), saved.friendSlots[0].imageUrl);
    const std::string pasted = "http://p/" + std::string(70000, 'p');
    QApplication::clipboard()->setText(QString::fromStdString(pasted));
    w.Text2->setFocus();
    w.Text2->selectAll();
    // Select-all then paste replaces the profile address in the field.
    QTest::keyClick(w.Text2, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(w.Command2, Qt::LeftButton);

    FriendGrid expected = saved;
    expected.friendSlots[0].profileUrl = pasted;
    EXPECT_EQ(held.friendSlots, expected.friendSlots);
    EXPECT_EQ(code(w), generateFriendListCode(expected));
    retype(w.Text5, QString::fromStdString(path("again.txt")));
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(takeError(), "");
    EXPECT_EQ(readFile(path("again.txt")), friendListFileText(expected));
}

TEST_F(FriendEditorTest, SaveListKeepsTheKindOfFileAndLoadListReadsOnlyFiles) {
    Form10& w = *window;
    fs::create_directory(path("real"));
    writeFile(path("real/list.txt"), "old");
    // Pins the target to owner read and write, so the check after saving can tell the mode was
    // kept.
    ASSERT_EQ(::chmod(path("real/list.txt").c_str(), 0600), 0);
    // A relative link target resolves from the link's own folder, pointing link.txt at
    // real/list.txt.
    fs::create_symlink("real/list.txt", path("link.txt"));
    edit(0, "Ann", "", "");
    retype(w.Text5, QString::fromStdString(path("link.txt")));
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    EXPECT_EQ(takeError(), "");
    // Saving through the link writes the target and leaves the link in place.
    EXPECT_TRUE(fs::is_symlink(path("link.txt")));
    EXPECT_EQ(readFile(path("real/list.txt")), friendListFileText(w.grid()));
    EXPECT_EQ(fs::status(path("real/list.txt")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    const FriendSlots before = held.friendSlots;
    struct Case {
        std::string file;
        std::string reason;
    };
    // Loading refuses what is not a regular file: a missing file gives the system's text for
    // ENOENT, while a named pipe and a device get their own reasons, and the held friends stay
    // unchanged.
    for (const Case& c : {Case{path("nope.txt"), testing::systemText(ENOENT)},
                          Case{path("pipe"), "Is a named pipe, not a file"},
                          Case{"/dev/zero", "Is a device, not a file"}}) {
        load(c.file);
        EXPECT_EQ(takeError(), "Could not load \"" + c.file + "\": " + c.reason);
        EXPECT_EQ(held.friendSlots, before);
    }
}

TEST(FriendEditorMenu, FriendsMenuShowsOneEditorThatKeepsItsFriends) {
    Form1 main;
    ASSERT_TRUE(main.Friends->isEnabled());
    main.Friends->trigger();
    QPointer<Form10> first = main.form10;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    // The editor opens as its own top-level window, not inside the main window.
    EXPECT_TRUE(first->isWindow());
    QTest::mouseClick(first->Command1[0], Qt::LeftButton);
    QTest::keyClicks(first->Text1, "Kept");
    QTest::mouseClick(first->Command2, Qt::LeftButton);

    main.Friends->trigger();
    EXPECT_EQ(main.form10, first);  // no second instance

    first->close();
    // Closing queues deletion; delivering it here lets the QPointer confirm the first editor is
    // gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    main.Friends->trigger();
    ASSERT_TRUE(main.form10);
    // The new editor shows the default caption, yet its code includes Kept, so the friends outlive
    // the window.
    EXPECT_EQ(main.form10->Command1[0]->text(), "Edit Friend");
    FriendGrid expected;
    expected.friendSlots[0] = {"Kept", "", ""};
    EXPECT_EQ(main.form10->Text4->toPlainText().toStdString(), generateFriendListCode(expected));
}

}  // namespace
}  // namespace quillbrook
