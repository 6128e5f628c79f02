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

// A caption is the buddy of its field and names it for assistive tools, in every way a window
// places it.
TEST(Caption, TiesItselfToItsFieldAndNamesIt) {
    QWidget window;
    QLineEdit* edit = ui::addLineEdit(&window, "Text1", 2040, 600, 1215, 285);
    QCheckBox* check = ui::addCheckBox(&window, "Check1", "Bold", 2040, 960, 1215, 255);
    QLineEdit* named = ui::addLineEdit(&window, "Text2", 2040, 1320, 1215, 285);
    const struct {
        QLabel* label;
        QWidget* field;
        const char* objectName;
        const char* accessibleName;  // of the field afterwards
    } cases[] = {
        {ui::addCaption(&window, "Background Color", edit, {120, 1905, 600}), edit,
         "label:Background Color", "Background Color"},
        // A check box is named by its own text, which the caption must not replace.
        {ui::addCaption(&window, "Text Style", check, {120, 1905, 960}), check, "label:Text Style",
         ""},
        // A label the window's code names keeps that name; a closing colon is not spoken.
        {ui::addCaption(&window, "Code :", named, {120, 1215, 1320}, "Label2"), named, "Label2",
         "Code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        EXPECT_EQ(c.label->objectName(), c.objectName);
        EXPECT_EQ(c.label->buddy(), c.field);
        EXPECT_EQ(c.field->accessibleName(), c.accessibleName);
    }
    EXPECT_EQ(cases[0].label->geometry(), QRect(8, 40, 127, 17));

    // A unit after a box is a caption of nothing.
    QLabel* unit = ui::addCaption(&window, "px", nullptr, {3300, 375, 630});
    EXPECT_EQ(unit->objectName(), "label:px");
    EXPECT_EQ(unit->buddy(), nullptr);
}

// A caption drawn taller than the gap above its field stays under the field, so a click there
// still reaches the field.
TEST(Caption, StaysUnderTheFieldItOverlaps) {
    QWidget window;
    window.resize(500, 500);
    QLineEdit* field = ui::addLineEdit(&window, "Text7", 2880, 5280, 2535, 285);
    ui::addCaption(&window, "View all of My Friends Link", field, {2880, 1935, 4920, 495});
    window.show();
    const QPoint inBoth = field->geometry().topLeft() + QPoint(4, 2);
    EXPECT_EQ(window.childAt(inBoth), field);
}

// Beside its field, a caption is centred on the field's height and wraps rather than being
// cut off.
TEST(Caption, BesideItsFieldCentresAndWraps) {
    QWidget window;
    QLineEdit* field = ui::addLineEdit(&window, "Combo2", 2400, 1560, 1815, 315);
    QLabel* shortCaption = ui::addCaption(&window, "Opacity", field, {120, 2220});
    EXPECT_EQ(shortCaption->x(), ui::px(120));
    EXPECT_EQ(shortCaption->width(), ui::px(2220));
    EXPECT_LE(std::abs(shortCaption->geometry().center().y() - field->geometry().center().y()), 1);

    // Wide enough for about two thirds of the caption: two lines.
    const QString text = "Background Image Position";
    const int twips = shortCaption->fontMetrics().horizontalAdvance(text) * 15 * 2 / 3;
    QLabel* longCaption = ui::addCaption(&window, text, field, {120, twips});
    EXPECT_TRUE(longCaption->wordWrap());
    EXPECT_GT(longCaption->heightForWidth(longCaption->width()),
              longCaption->fontMetrics().height());
    EXPECT_GE(longCaption->height(), longCaption->heightForWidth(longCaption->width()));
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
