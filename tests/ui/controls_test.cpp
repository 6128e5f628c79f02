#include "ui/controls.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace quillbrook;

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
