/*
 * Drives the falling-text window with simulated mouse and keyboard input and compares its code box
 * with what buildFallingTextCode returns for the same text, mode, size and colour. The fixture
 * hands the window an int, and the window writes the chosen colour index back into it, so tests
 * read the choice there. Typing, colour clicks, arrow keys, the Big box, the size field and list
 * picks must each rebuild the code at once. The last test shows the main window keeps the colour
 * across closing and reopening the window.
 */
#include "falling_text/falling_text_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "common/colour_options.h"
#include "falling_text/falling_text_code.h"
#include "window_controls.h"

namespace quillbrook {
namespace {

// Expected code for a given input; the defaults match a fresh window, normal mode at size "1".
QString codeFor(const std::string& text, const char* colour,
                FallingTextMode mode = FallingTextMode::Normal, const std::string& size = "1") {
    return QString::fromStdString(buildFallingTextCode(text, mode, size, colour).code);
}

class FallingTextWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<Form11>(colourIndex);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void doubleClickRow(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        // Scrolling first keeps the row inside the viewport; later rows such as 42 may lie out of
        // sight, where the item's rect gives a point no click reaches.
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        // A plain click comes first so the row is current before the double-click arrives, as with
        // a real mouse.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    void clickRow(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    void clickOption(int index) { testing::clickMark(window->Option1[index]); }

    // Declared before window so it outlives it: the window writes each colour choice back into
    // this int, and the tests read it there.
    int colourIndex = 0;
    std::unique_ptr<Form11> window;
};

TEST_F(FallingTextWindow, OpensEmptyWithWhiteShownAndNothingBuilt) {
    Form11& w = *window;
    EXPECT_EQ(w.windowTitle(), "Falling Text Editor");
    // With the row for "Copy Code" and two lines for the readability note.
    EXPECT_EQ(w.size(), QSize(312, 483 + 38));
    EXPECT_EQ(w.Text1->toPlainText(), "");
    EXPECT_EQ(w.Text2->toPlainText(), "");
    EXPECT_EQ(w.Text3->text(), "1");
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Label5->text(), "");  // hidden, and read by nothing as "Label5"
    EXPECT_FALSE(w.Label5->isVisible());
    EXPECT_FALSE(w.sizeNote->isVisible());
    // Five colour options, with only the first, index 0, checked at start.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.Option1[i]->text(), kColourOptions[i]);
        EXPECT_EQ(w.Option1[i]->isChecked(), i == 0) << i;
    }
    ASSERT_EQ(w.List1->count(), 43);
    ASSERT_EQ(w.List2->count(), 43);
    EXPECT_EQ(w.List1->item(19)->text(), "&uml; ");
    EXPECT_EQ(w.List2->item(2)->text(), QString::fromUtf8("\u2660 black spade suit"));
    EXPECT_EQ(w.List2->item(9)->text(), QString::fromUtf8("\u2193 downward arrow"));
    EXPECT_EQ(w.List2->item(42)->text(), QString::fromUtf8("\u00BF inverted question mark "));
    EXPECT_EQ(w.findChild<QLabel*>("Label4")->text(), "Special Text, Double Click to add to code");
}

TEST_F(FallingTextWindow, FocusStartsInTheTextAndFollowsTheReadingOrder) {
    Form11& w = *window;
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.Text1);
    const QList<QWidget*> order = {w.Text1,      w.Check1,     w.Text3,      w.Option1[0],
                                   w.Option1[1], w.Option1[2], w.Option1[3], w.Option1[4],
                                   w.List1,      w.List2,      w.Text2};
    QWidget* at = w.Text1;
    // Walks the focus chain from Text1, skipping widgets that take no focus or are hidden, such as
    // labels and Label5, and checks each stop against the expected order.
    for (qsizetype i = 1; i < order.size(); ++i) {
        do at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus || !at->isVisible());
        EXPECT_EQ(at, order[i]) << "position " << i << ": " << at->objectName().toStdString();
    }
}

TEST_F(FallingTextWindow, TypingBuildsWithWhiteAndAColourClickRebuildsAtOnce) {
    Form11& w = *window;
    QTest::keyClicks(w.Text1, "H");
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("H", "White"));
    // Each character appears once per falling column, so one "H" shows up 24 times.
    EXPECT_EQ(w.Text2->toPlainText().count("<font color=White>H</font>"), 24);

    clickOption(4);
    EXPECT_EQ(colourIndex, 4);
    EXPECT_TRUE(w.Option1[4]->isChecked());
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("H", "Red"));

    // The arrow keys move through the group as clicks do.
    QTest::keyClick(w.Option1[4], Qt::Key_Left);
    // Left from option 4 lands on option 3, which moves the check and rewrites both the index and
    // the code.
    EXPECT_EQ(colourIndex, 3);
    EXPECT_TRUE(w.Option1[3]->isChecked());
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("H", "Green"));

    clickOption(1);
    // The colour chosen before typing sticks: the text grows to "Hi" and index 1 stays in force.
    QTest::keyClicks(w.Text1, "i");
    EXPECT_EQ(colourIndex, 1);
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("Hi", "Black"));
}

// The inputs of buildFallingTextCode as the window holds them; colour indexes kColourOptions, and
// the default values match a fresh window.
struct FallingFields {
    std::string text;
    bool big = false;
    std::string size = "1";
    std::size_t colour = 0;
};

TEST_F(FallingTextWindow, EveryFieldRebuildsTheCode) {
    Form11& w = *window;
    auto build = [](const FallingFields& f) {
        return buildFallingTextCode(f.text, f.big ? FallingTextMode::Big : FallingTextMode::Normal,
                                    f.size, kColourOptions[f.colour])
            .code;
    };
    using Change = testing::FieldChange<FallingFields>;
    // Each change pairs a user action with the edit it makes to the expected fields; the steps
    // build on one another, so the List2 step appends "&clubs;" to the "Hi" typed before, and the
    // second Check1 click returns to normal mode.
    testing::expectEachChangeRebuilds(
        w.Text2, FallingFields{}, build,
        {Change{"Text1 typed", [&] { testing::typeInto(w.Text1, "Hi"); },
                [](FallingFields& f) { f.text = "Hi"; }},
         Change{"Option1(4) clicked", [&] { clickOption(4); },
                [](FallingFields& f) { f.colour = 4; }},
         Change{"Check1 ticked", [&] { testing::clickMark(w.Check1); },
                [](FallingFields& f) { f.big = true; }},
         Change{"Text3 typed", [&] { testing::retype(w.Text3, "3"); },
                [](FallingFields& f) { f.size = "3"; }},
         Change{"Option1(2) clicked", [&] { clickOption(2); },
                [](FallingFields& f) { f.colour = 2; }},
         Change{"List2 entry chosen",
                [&] {
                    clickRow(w.List2, 3);
                    QTest::keyClick(w.List2, Qt::Key_Return);
                },
                [](FallingFields& f) { f.text += "&clubs;"; }},
         Change{"Check1 cleared", [&] { testing::clickMark(w.Check1); },
                [](FallingFields& f) { f.big = false; }}});
}

TEST_F(FallingTextWindow, ALineBreakFallsInEveryColumn) {
    Form11& w = *window;
    QTest::keyClicks(w.Text1, "up");
    QTest::keyClick(w.Text1, Qt::Key_Return);
    QTest::keyClicks(w.Text1, "down");
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("up\ndown", "White"));
    // Exactly 24 line feeds: the typed break reaches each column, and the code adds no other line
    // feeds for this text.
    EXPECT_EQ(w.Text2->toPlainText().count('\n'), 24);
}

TEST_F(FallingTextWindow, TheTextGoesInCharacterForCharacter) {
    Form11& w = *window;
    // A no-break space and a line separator stay what they are; toPlainText() would make
    // them a space and a line break.
    QApplication::clipboard()->setText(QString::fromUtf8("a\u00A0b\u2028c"));
    QTest::keyClick(w.Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("a\u00A0b\u2028c", "White"));
    // 24 no-break spaces, one per column, show the pasted character survived into every copy.
    EXPECT_EQ(w.Text2->toPlainText().count(QChar(0x00A0)), 24);
}

TEST_F(FallingTextWindow, ListsFollowEachOthersRow) {
    Form11& w = *window;
    // Rows 5 and 30 move both lists to the same row, whichever list is clicked.
    clickRow(w.List1, 5);
    EXPECT_EQ(w.List2->currentRow(), 5);
    clickRow(w.List2, 30);
    EXPECT_EQ(w.List1->currentRow(), 30);
    EXPECT_EQ(w.List2->currentRow(), 30);
    EXPECT_EQ(w.Text1->toPlainText(), "");  // a single click adds nothing
}

TEST_F(FallingTextWindow, DoubleClickAppendsTheEntityNameAndRebuilds) {
    struct Case {
        bool secondList;
        int row;
        QString appended;
    };
    // Both lists give the same name for a row: List2 row 42 shows the character and its
    // description, yet "&iquest;" is appended; List1 row 19 carries a trailing space, and that
    // space is appended too.
    for (const Case& c :
         {Case{false, 0, "&dagger;"}, Case{true, 0, "&dagger;"}, Case{false, 19, "&uml; "},
          Case{true, 19, "&uml; "}, Case{true, 42, "&iquest;"}}) {
        SCOPED_TRACE(
            QStringLiteral("List%1 row %2").arg(c.secondList ? 2 : 1).arg(c.row).toStdString());
        Form11& w = *window;
        // The window is shared across cases, so the text is reset to "a" each time.
        w.Text1->setPlainText("a");
        // The caret's place does not matter: names go at the end.
        QTextCursor start = w.Text1->textCursor();
        start.setPosition(0);
        w.Text1->setTextCursor(start);
        doubleClickRow(c.secondList ? w.List2 : w.List1, c.row);
        EXPECT_EQ(w.List1->currentRow(), c.row);
        EXPECT_EQ(w.List2->currentRow(), c.row);
        EXPECT_EQ(w.Text1->toPlainText(), "a" + c.appended);
        EXPECT_EQ(w.Text2->toPlainText(), codeFor(("a" + c.appended).toStdString(), "White"));
    }
}

TEST_F(FallingTextWindow, EnterInAListAppendsLikeADoubleClick) {
    Form11& w = *window;
    clickRow(w.List2, 3);
    QTest::keyClick(w.List2, Qt::Key_Return);
    EXPECT_EQ(w.Text1->toPlainText(), "&clubs;");
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("&clubs;", "White"));
}

TEST_F(FallingTextWindow, BigModeKeepsTheOutputWhileTheSizeIsNotANumber) {
    Form11& w = *window;
    QTest::keyClicks(w.Text1, "Hi");
    testing::clickMark(w.Check1);
    ASSERT_TRUE(w.Check1->isChecked());
    // At size 1 the preview in Label5 wraps the text in one <big>; at size 3 below it nests three.
    const QString bigOne = codeFor("Hi", "White", FallingTextMode::Big, "1");
    EXPECT_EQ(w.Text2->toPlainText(), bigOne);
    EXPECT_EQ(w.Label5->text(), "<big>Hi</big>");

    // Clearing the size to type a new one.
    w.Text3->selectAll();
    // With the size field empty, the code keeps the last size-1 output while Label5 is cleared.
    QTest::keyClick(w.Text3, Qt::Key_Backspace);
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_EQ(w.Text2->toPlainText(), bigOne);
    EXPECT_EQ(w.Label5->text(), "");

    QTest::keyClicks(w.Text3, "3");
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("Hi", "White", FallingTextMode::Big, "3"));
    EXPECT_EQ(w.Label5->text(), "<big><big><big>Hi</big></big></big>");

    // Backspace removes the "3", and "x" leaves a size that is not a number; unticking then builds
    // normal code regardless.
    QTest::keyClick(w.Text3, Qt::Key_Backspace);
    QTest::keyClicks(w.Text3, "x");
    testing::clickMark(w.Check1);
    ASSERT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("Hi", "White"));
    EXPECT_EQ(w.Label5->text(), "");  // normal runs leave the buffer alone
}

TEST_F(FallingTextWindow, SizesAbove100CountAs100WithANote) {
    Form11& w = *window;
    QTest::keyClicks(w.Text1, "Hi");
    w.Check1->click();
    w.Text3->selectAll();
    // Typing over the selected "1" ends at "500", which builds as if "100" were given and shows
    // the note.
    QTest::keyClicks(w.Text3, "500");
    EXPECT_TRUE(w.sizeNote->isVisible());
    EXPECT_EQ(w.Text2->toPlainText(), codeFor("Hi", "White", FallingTextMode::Big, "100"));

    QTest::keyClick(w.Text3, Qt::Key_Backspace);  // "50"
    EXPECT_FALSE(w.sizeNote->isVisible());
    // At 50 no clamp applies: 24 columns times 50 wrappers gives 1200 <big> tags.
    EXPECT_EQ(w.Text2->toPlainText().count("<big>"), 24 * 50);
}

TEST(FallingTextMenu, TheColourChosenLastSurvivesClosingTheWindow) {
    Form1 main;
    main.show();
    ASSERT_TRUE(main.Ftext->isEnabled());
    main.Ftext->trigger();
    // QPointer turns null once the window is deleted, which the test uses to see the close take
    // effect.
    QPointer<Form11> first = main.form11;
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->Option1[0]->isChecked());
    QTest::keyClicks(first->Text1, "a");
    EXPECT_EQ(first->Text2->toPlainText().count("color=White>"), 24);

    main.Ftext->trigger();  // already open: stays as it is
    EXPECT_EQ(main.form11, first);
    EXPECT_EQ(first->Text1->toPlainText(), "a");

    first->Option1[4]->click();
    first->close();
    // Closing queues the window's deletion; delivering deferred deletes here lets the QPointer
    // show it is gone before the menu opens a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull());

    main.Ftext->trigger();
    Form11* second = main.form11;
    ASSERT_NE(second, nullptr);
    // The new window starts on Red, index 4, but with empty text: only the colour is carried over.
    EXPECT_TRUE(second->Option1[4]->isChecked());
    EXPECT_FALSE(second->Option1[0]->isChecked());
    EXPECT_EQ(second->Text1->toPlainText(), "");
    EXPECT_EQ(second->Text2->toPlainText(), "");
    QTest::keyClicks(second->Text1, "a");
    EXPECT_EQ(second->Text2->toPlainText().count("color=Red>"), 24);
    second->close();
}

}  // namespace
}  // namespace quillbrook
