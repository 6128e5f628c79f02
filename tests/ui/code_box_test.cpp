/*
 * Drives a shown CodeBox through real key, mouse, context-menu, drag and drop events, then checks
 * the text, cursor, selection, clipboard, scrolling and wrapping that result. Each test builds its
 * box through shownBox, so the box has its size, focus and a laid-out viewport before any event is
 * sent. longLine builds the long one-line markup used to force wrapping and scrolling. Read-only
 * boxes are checked to refuse every change from the user while still selecting and copying, and
 * while setPlainText still works.
 */
#include "ui/code_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace quillbrook::ui {
namespace {

// A shown, focused box 300 x 120 pixels.
std::unique_ptr<CodeBox> shownBox(const QString& text) {
    auto box = std::make_unique<CodeBox>();
    box->resize(300, 120);
    box->setPlainText(text);
    box->show();
    box->activateWindow();
    box->setFocus();
    // Processing events lets show and focus take effect, so key events reach the box and the
    // viewport has its real width.
    QApplication::processEvents();
    return box;
}

// Code such as the builders write: one long line of tags and attributes.
QString longLine(int marquees) {
    QString code;
    for (int i = 0; i < marquees; ++i) {
        // Each repeat ends in a space, so a line made of them can be wrapped after any marquee.
        code += QStringLiteral(
            R"(<marquee behavior="scroll" direction="down" scrollamount="5" style="position:absolute; left:130px;"><font color=Red>Hi</font></marquee> )");
    }
    return code;
}

TEST(CodeBox, WrapsLongLinesAtSpacesWithinItsWidthAndKeepsTheTextAsGiven) {
    // A 700-character run with no space has no place to wrap at a space, so it must be cut inside
    // the run.
    const QString noSpaces(700, u'x');
    // The text mixes a CR LF and a bare LF, Cyrillic letters and a surrogate-pair emoji, and must
    // come back unchanged.
    const QString text = longLine(20) + "\r\n" + noSpaces + "\n" +
                         QStringLiteral(u"Привет, мир \U0001F600 ").repeated(12) + "\nlast";
    auto box = shownBox(text);
    EXPECT_EQ(box->toPlainText(), text);

    const QFontMetricsF metrics(box->font());
    // Each shown line, with the spaces that may hang past the edge trimmed off, must fit in the
    // viewport width less 8 pixels.
    const qreal room = box->viewport()->width() - 8;
    QString joined;
    int noSpaceLines = 0;
    for (int line = 0; line < box->lineCount(); ++line) {
        const QString shown = box->lineText(line);
        EXPECT_LE(metrics.horizontalAdvance(shown.trimmed()), room) << line;
        joined += shown;
        // Lines of x are pieces of the cut run; other lines must end in the space they broke at,
        // except where the next line starts the x run, the Cyrillic text or "last".
        if (shown.startsWith(u'x')) {
            ++noSpaceLines;
        } else if (line + 1 < box->lineCount() && !box->lineText(line + 1).startsWith(u'x') &&
                   box->lineText(line + 1) != "last" && !box->lineText(line + 1).startsWith(u'П')) {
            EXPECT_TRUE(shown.endsWith(u' ')) << "broken inside a word: " << shown.toStdString();
        }
    }
    EXPECT_GT(box->lineCount(), 20);
    EXPECT_GT(noSpaceLines, 2);  // a run with no space is broken anywhere
    EXPECT_EQ(box->lineText(box->lineCount() - 1), "last");
    // lineText leaves out line breaks, so all shown lines joined must equal the text with every CR
    // and LF removed.
    QString expected = text;
    expected.remove(u'\r').remove(u'\n');
    EXPECT_EQ(joined, expected);
}

TEST(CodeBox, RewrapsWhenResized) {
    auto box = shownBox(longLine(10));
    const int narrow = box->lineCount();
    box->resize(600, 120);
    QApplication::processEvents();
    // The same text at double the width needs fewer shown lines.
    EXPECT_LT(box->lineCount(), narrow);
}

TEST(CodeBox, TypingDeletingAndUndoingByKeys) {
    auto box = shownBox("");
    QSignalSpy changed(box.get(), &CodeBox::textChanged);
    QTest::keyClicks(box.get(), "abcd");
    EXPECT_EQ(box->toPlainText(), "abcd");
    // textChanged fires once for each typed character.
    EXPECT_EQ(changed.count(), 4);

    QTest::keyClick(box.get(), Qt::Key_Left);
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    QTest::keyClick(box.get(), Qt::Key_Home);
    QTest::keyClick(box.get(), Qt::Key_Delete);
    // From "abcd" with the cursor at 4: Left goes to 3, Backspace removes c, Home goes to 0 and
    // Delete removes a, leaving "bd".
    EXPECT_EQ(box->toPlainText(), "bd");
    QTest::keyClick(box.get(), Qt::Key_End);
    QTest::keyClick(box.get(), Qt::Key_Return);
    QTest::keyClicks(box.get(), "e");
    EXPECT_EQ(box->toPlainText(), "bd\ne");

    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);  // the typed "e"
    EXPECT_EQ(box->toPlainText(), "bd\n");
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);  // the line break
    EXPECT_EQ(box->toPlainText(), "bd");
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);  // the Delete
    EXPECT_EQ(box->toPlainText(), "abd");
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);  // the Backspace
    // The four typed letters come back as a single undo step, so two undos here empty the box.
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier);  // the typing, as one step
    EXPECT_EQ(box->toPlainText(), "");
    // Ctrl+Shift+Z redoes that typing and puts the cursor back at its end, 4.
    QTest::keyClick(box.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->toPlainText(), "abcd");
    EXPECT_EQ(box->cursorPosition(), 4);
}

TEST(CodeBox, TakesACrLfLineBreakAsOneStep) {
    auto box = shownBox("one\r\ntwo");
    QTest::keyClick(box.get(), Qt::Key_Down);
    QTest::keyClick(box.get(), Qt::Key_Home);
    // Down then Home lands at the start of "two", past "one" and the two-character break.
    EXPECT_EQ(box->cursorPosition(), 5);
    QTest::keyClick(box.get(), Qt::Key_Left);
    EXPECT_EQ(box->cursorPosition(), 3);  // before the CR, never between CR and LF
    QTest::keyClick(box.get(), Qt::Key_Right);
    // Right from 3 steps over the CR LF to 5, so Backspace removes both characters at once.
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    EXPECT_EQ(box->toPlainText(), "onetwo");
}

TEST(CodeBox, SelectsCopiesCutsAndPastesThroughTheClipboard) {
    auto box = shownBox("one\r\ntwo three");
    QClipboard* clipboard = QApplication::clipboard();

    QTest::keyClick(box.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "one\r\ntwo three");  // CR LF handed out as it stands

    // Ctrl+End goes to offset 14, and five Shift+Left presses select the last word.
    QTest::keyClick(box.get(), Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 5; ++i) QTest::keyClick(box.get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), "three");
    QTest::keyClick(box.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "three");
    EXPECT_EQ(box->toPlainText(), "one\r\ntwo ");

    QTest::keyClick(box.get(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box.get(), Qt::Key_V, Qt::ControlModifier);
    // The cut word is pasted at the start, where Ctrl+Home put the cursor.
    EXPECT_EQ(box->toPlainText(), "threeone\r\ntwo ");

    // Offsets 0 to 5 cover the pasted "three".
    box->setSelection(0, 5);
    QTest::keyClicks(box.get(), "3");  // typing replaces the selection
    EXPECT_EQ(box->toPlainText(), "3one\r\ntwo ");
}

TEST(CodeBox, ReadOnlyBoxSelectsAndCopiesButNeverChanges) {
    auto box = shownBox("code");
    box->setReadOnly(true);
    QApplication::clipboard()->setText("pasted");
    // Typing, Backspace, paste and Return all leave a read-only box unchanged.
    QTest::keyClicks(box.get(), "typed");
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    QTest::keyClick(box.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box.get(), Qt::Key_Return);
    EXPECT_EQ(box->toPlainText(), "code");

    QTest::keyClick(box.get(), Qt::Key_A, Qt::ControlModifier);
    // Cut does nothing in a read-only box, but the selection stays and Copy still fills the
    // clipboard.
    QTest::keyClick(box.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), "code");
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "code");

    box->setPlainText("new code");  // the program itself still writes into it
    EXPECT_EQ(box->toPlainText(), "new code");
}

TEST(CodeBox, MouseClicksDragsAndDoubleClicksSelect) {
    const QString text = "<font color=Red>Hi</font>";
    auto box = shownBox(text);
    QWidget* view = box->viewport();
    const int colour = text.indexOf("color");
    const auto pointAt = [&](int position) {
        // One pixel right of a position's left edge and half a line down lands inside the
        // character at that position.
        return box->positionToPoint(position) + QPoint(1, box->fontMetrics().height() / 2);
    };

    QTest::mouseClick(view, Qt::LeftButton, {}, pointAt(colour));
    EXPECT_EQ(box->cursorPosition(), colour);
    EXPECT_FALSE(box->hasSelection());

    QTest::mousePress(view, Qt::LeftButton, {}, pointAt(colour));
    // Dragging from the start of "color" nine characters on selects "color=Red".
    QTest::mouseMove(view, pointAt(colour + 9));
    QTest::mouseRelease(view, Qt::LeftButton, {}, pointAt(colour + 9));
    EXPECT_EQ(box->selectedText(), "color=Red");
    // A click inside a selection clears it and places the cursor, rather than starting a drag.
    QTest::mouseClick(view, Qt::LeftButton, {}, pointAt(colour + 1));  // on the selection
    EXPECT_FALSE(box->hasSelection());
    EXPECT_EQ(box->cursorPosition(), colour + 1);

    // A double click selects the word around the click, stopping at the "=".
    QTest::mouseDClick(view, Qt::LeftButton, {}, pointAt(colour + 2));
    EXPECT_EQ(box->selectedText(), "color");

    QTest::mouseClick(view, Qt::LeftButton, {}, pointAt(text.indexOf("Hi")));
    // A Shift click extends from the cursor of the previous click, which stays as the anchor.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, pointAt(text.size()));
    EXPECT_EQ(box->selectedText(), "Hi</font>");
    EXPECT_EQ(box->anchorPosition(), text.indexOf("Hi"));
}

TEST(CodeBox, KeepsTheCursorInViewAndKeepsItsColumnGoingUpAndDown) {
    // Forty marquees wrap to more than 30 shown lines, more than the box shows at once.
    auto box = shownBox(longLine(40));
    ASSERT_GT(box->lineCount(), 30);
    QTest::keyClick(box.get(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(box->cursorPosition(), box->toPlainText().size());
    EXPECT_GT(box->firstVisibleLine(), 0);
    // Ctrl+End scrolls as far down as the vertical scroll bar goes.
    EXPECT_EQ(box->firstVisibleLine(), box->verticalScrollBar()->maximum());

    QTest::keyClick(box.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(box->firstVisibleLine(), 0);
    for (int i = 0; i < 8; ++i) QTest::keyClick(box.get(), Qt::Key_Right);
    const int column = box->positionToPoint(box->cursorPosition()).x();
    for (int i = 0; i < 20; ++i) QTest::keyClick(box.get(), Qt::Key_Down);
    EXPECT_GT(box->firstVisibleLine(), 0);
    // Twenty Down presses keep the cursor within 8 pixels of the column it started in, even though
    // line contents differ.
    EXPECT_NEAR(box->positionToPoint(box->cursorPosition()).x(), column, 8);
    // Three PageUp presses go back past the top of the text.
    QTest::keyClick(box.get(), Qt::Key_PageUp);
    QTest::keyClick(box.get(), Qt::Key_PageUp);
    QTest::keyClick(box.get(), Qt::Key_PageUp);
    EXPECT_EQ(box->firstVisibleLine(), 0);
}

TEST(CodeBox, ContextMenuOffersWhatTheBoxCanDo) {
    // The same steps run once for an editable box and once for a read-only one.
    for (const bool readOnly : {false, true}) {
        auto box = shownBox("code");
        box->setReadOnly(readOnly);
        box->setSelection(0, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                box->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(box->viewport(), &event);
        // The menu is found as a child of the box, so it must be created with the box as parent.
        auto* menu = box->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        QStringList enabled;
        for (QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator()) {
                // Only the label before a tab is kept, dropping any shortcut text.
                enabled << action->text().section('\t', 0, 0);
            }
        }
        if (readOnly) {
            // A read-only box enables only Copy and Select All, in that order.
            EXPECT_EQ(enabled, QStringList({"&Copy", "Select All"}));
        } else {
            EXPECT_TRUE(enabled.contains("Cu&t") && enabled.contains("Delete")) << readOnly;
        }
        // Select All is the last action in both menus.
        menu->actions().last()->trigger();  // Select All
        EXPECT_EQ(box->selectedText(), "code");
        menu->close();
    }
}

// A press shortly after a double click, where it was, selects the whole line.
TEST(CodeBox, TripleClickSelectsTheLineUpToItsBreaks) {
    // The second text line, the markup, is the one the triple click should select.
    auto box = shownBox("first\n" + longLine(3) + "\r\nlast");
    QWidget* view = box->viewport();
    // Offset 10 falls inside the markup line, after "first" and its LF.
    const QPoint at = box->positionToPoint(10) + QPoint(1, box->fontMetrics().height() / 2);
    const auto send = [&](QEvent::Type type, quint64 timestamp) {
        QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The timestamps set here, not the clock, decide whether a press counts as a third click.
        event.setTimestamp(timestamp);
        QApplication::sendEvent(view, &event);
    };
    send(QEvent::MouseButtonDblClick, 1000);
    send(QEvent::MouseButtonRelease, 1010);
    // A press 90 after the release, at the same spot, selects the whole markup line without its CR
    // LF.
    send(QEvent::MouseButtonPress, 1100);
    EXPECT_EQ(box->selectedText(), longLine(3));

    box->verticalScrollBar()->setValue(0);  // selecting scrolled to the line's end
    send(QEvent::MouseButtonDblClick, 5000);
    send(QEvent::MouseButtonRelease, 5010);
    // About 5000 after the double click is too late, so this press and release act as a plain
    // click.
    send(QEvent::MouseButtonPress, 5000 + 5000);  // too late: a plain click
    send(QEvent::MouseButtonRelease, 5000 + 5010);
    EXPECT_FALSE(box->hasSelection());
    // The plain click leaves the cursor where it was pressed, at 10.
    EXPECT_EQ(box->cursorPosition(), 10);
}

TEST(CodeBox, TakesDroppedTextWhereItIsDroppedUnlessReadOnly) {
    for (const bool readOnly : {false, true}) {
        auto box = shownBox("<font>");
        box->setReadOnly(readOnly);
        QMimeData data;
        data.setText("Hi");
        // Position 6 is the end of "<font>", so a drop there appends.
        const QPoint at = box->positionToPoint(6) + QPoint(1, 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &enter);
        // A drag is accepted on entering only when the box can be edited.
        EXPECT_EQ(enter.isAccepted(), !readOnly);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->viewport(), &drop);
        EXPECT_EQ(box->toPlainText(), readOnly ? "<font>" : "<font>Hi");
    }
}

}  // namespace
}  // namespace quillbrook::ui
