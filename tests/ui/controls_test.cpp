#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "common/text_file.h"
#include "wheel.h"

using namespace quillbrook;

// Types text one key at a time, as a keyboard layout with these characters does (keyClicks
// takes only ASCII).
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The windows rebuild their code from a combo's text on every change, so a typed text must
// reach them exactly as typed, never completed from the list.
TEST(Combo, TypedTextIsNotCompletedFromTheList) {
    QWidget window;
    QComboBox* combo =
        ui::addCombo(&window, "Combo5", {"Arial", "Verdana"}, "Normal", 0, 0, 1815, 315);
    window.show();
    QApplication::setActiveWindow(&window);
    combo->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->clearEditText();
    QSignalSpy changes(combo, &QComboBox::editTextChanged);

    QTest::keyClicks(combo, "A");
    EXPECT_EQ(combo->currentText().toStdString(), "A");
    QTest::keyClicks(combo, "r");
    EXPECT_EQ(combo->currentText().toStdString(), "Ar");
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0][0].toString().toStdString(), "A");
    EXPECT_EQ(changes[1][0].toString().toStdString(), "Ar");
}

// A combo starts editable, showing its given text over its whole list with no item chosen, and
// completes nothing; the list is there when it drops down.
TEST(Combo, StartsWithItsTextOverTheWholeList) {
    QWidget window;
    QComboBox* combo =
        ui::addCombo(&window, "Combo4", {"Normal", "8pt", "10pt"}, "12pt", 0, 0, 1815, 315);
    ASSERT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText().toStdString(), "12pt");
    EXPECT_EQ(combo->lineEdit()->text().toStdString(), "12pt");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->completer(), nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2).toStdString(), "10pt");
    EXPECT_EQ(combo->view()->model()->rowCount(), 3);

    QComboBox* other = ui::addCombo(&window, "Combo5", {"Arial"}, "", 0, 400, 1815, 315);
    EXPECT_EQ(other->completer(), nullptr);
    EXPECT_EQ(other->currentText().toStdString(), "");
    EXPECT_EQ(combo->completer(), nullptr);
}

// Scrolling past a closed combo must not change a setting by accident; one the user has
// clicked or tabbed into turns as usual.
TEST(Combo, TheWheelTurnsOnlyAComboWithTheFocus) {
    QWidget window;
    QLineEdit* before = ui::addLineEdit(&window, "Text1", 0, 0, 1815, 285);
    QComboBox* combo = ui::addCombo(&window, "Combo5", {"Arial", "Verdana", "Tahoma"}, "Normal", 0,
                                    400, 1815, 315);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy picks(combo, &QComboBox::activated);

    for (QWidget* over : {static_cast<QWidget*>(combo), static_cast<QWidget*>(combo->lineEdit())}) {
        quillbrook::testing::turnWheel(over, -1);
        EXPECT_EQ(combo->currentText().toStdString(), "Normal");
        EXPECT_FALSE(combo->hasFocus());
    }
    EXPECT_EQ(picks.size(), 0);

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(combo->hasFocus());
    quillbrook::testing::turnWheel(combo, -1);
    EXPECT_EQ(combo->currentText().toStdString(), "Arial");
    quillbrook::testing::turnWheel(combo, -1);
    EXPECT_EQ(combo->currentText().toStdString(), "Verdana");
    EXPECT_EQ(picks.size(), 2);

    // Focus elsewhere, the combo is left alone again; a click on its text brings it back.
    QTest::mouseClick(before, Qt::LeftButton);
    ASSERT_FALSE(combo->hasFocus());
    quillbrook::testing::turnWheel(combo, 1);
    EXPECT_EQ(combo->currentText().toStdString(), "Verdana");
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(combo->hasFocus());
    quillbrook::testing::turnWheel(combo, 1);
    EXPECT_EQ(combo->currentText().toStdString(), "Arial");
}

// Qt cuts a field at 32,767 characters unless told otherwise; a long data: address must go
// in whole, typed, pasted or set from a file.
TEST(Fields, TakeTheLongestTextWhole) {
    QWidget window;
    QLineEdit* edit = ui::addLineEdit(&window, "Text1", 0, 0, 1815, 285);
    QComboBox* combo = ui::addCombo(&window, "Combo1", {"a"}, "", 0, 400, 1815, 315);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString longest = "data:," + QString(kLongestFieldText - 6, 'x');
    QApplication::clipboard()->setText(longest);
    for (QLineEdit* field : {edit, combo->lineEdit()}) {
        SCOPED_TRACE(field->parent()->objectName().toStdString());
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text().size(), longest.size());
        EXPECT_EQ(field->text(), longest);
        field->setText(longest + "more");
        EXPECT_EQ(field->text(), longest);  // the longest a file stores
    }
    EXPECT_EQ(combo->currentText(), longest);
}

// The box's text reaches the builders character for character.
TEST(TextBox, TypedTextKeepsEveryCharacter) {
    QWidget window;
    QPlainTextEdit* box = ui::addTextBox(&window, "Text1", 0, 0, 3495, 765);
    window.show();
    QApplication::setActiveWindow(&window);
    box->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // A no-break space and a line separator typed, then a paragraph separator and a line feed
    // pasted: both of those become the box's own line breaks.
    typeText(box, QString::fromUtf8("a\u00A0b\u2028c"));
    QApplication::clipboard()->setText(QString::fromUtf8("\u00A0d\u2029e\nf"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui::typedText(box).toStdString(), "a\u00A0b\u2028c\u00A0d\ne\nf");
    EXPECT_EQ(box->blockCount(), 3);
}
