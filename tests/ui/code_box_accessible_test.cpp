/*
 * Checks what a shown, read-only CodeBox reports to assistive tools: its role, read-only and
 * multi-line state, its full text, and a text interface that counts characters, hands out ranges,
 * sets and reads the selection, and maps between offsets and screen points. It also checks that
 * accessibleCodeBox gives nothing for a widget of another class.
 */
#include "ui/code_box_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "ui/code_box.h"

namespace quillbrook::ui {
namespace {

TEST(CodeBoxAccessible, ShowsAssistiveToolsItsTextSelectionAndCursor) {
    CodeBox box;
    box.resize(300, 120);
    box.setPlainText("one\r\ntwo");
    box.show();
    QApplication::processEvents();
    box.setReadOnly(true);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_EQ(accessible->text(QAccessible::Value), "one\r\ntwo");

    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    // The CR and LF each count as one character, so "one\r\ntwo" has 8, and "two" runs from offset
    // 5 to 8.
    EXPECT_EQ(text->characterCount(), 8);
    EXPECT_EQ(text->text(5, 8), "two");
    // The selection set through the interface must show up in the box itself.
    text->setSelection(0, 5, 8);
    EXPECT_EQ(box.selectedText(), "two");
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(5, 8));
    // After selecting 5 to 8 the cursor sits at the selection's end, 8.
    EXPECT_EQ(text->cursorPosition(), 8);
    const QRect w = text->characterRect(6);
    // A point one pixel inside the left edge of character 6, halfway down its rectangle, must map
    // back to offset 6.
    EXPECT_EQ(text->offsetAtPoint(w.topLeft() + QPoint(1, w.height() / 2)), 6);
}

TEST(CodeBoxAccessible, AnswersOnlyForCodeBoxes) {
    QWidget other;
    EXPECT_EQ(accessibleCodeBox("QWidget", &other), nullptr);
}

}  // namespace
}  // namespace quillbrook::ui
